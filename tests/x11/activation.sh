# Focus-stealing prevention: a program that asks to come to the top on its own (a GTK program
# that sends _NET_ACTIVE_WINDOW once another window covers it, as featherpad and gnome-calculator
# do once shown) keeps the place the restore gave it, under the window recorded above it; the
# same request is honoured when it follows the person's own action in that program: a click the
# window manager sees, or keys typed in it that the program tells of (_NET_WM_USER_TIME).
source "$(dirname "$0")/lib.sh"
host_program GTKAPP "$(dirname "$0")/clients/gtk_app.py"
module=$MODULE
export APP_WORDS=insist

start_display
# The record of yesterday: the GTK program under xlogo, which covers part of it.
script session.dvs \
  "profile-write Dorvalet Win0 \"$module 1 96 77 504 404\"" \
  'profile-write Dorvalet Win1 "Z:\USR\BIN\XLOGO 1 200 150 400 350"' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'await windows C:\WINDOWS\SYSTEM\USER.EXE 1' \
  "expect order Z:\\USR\\BIN\\XLOGO $module" \
  'desktop' \
  "await order $module Z:\\USR\\BIN\\XLOGO" \
  'desktop' \
  "await order Z:\\USR\\BIN\\XLOGO $module" \
  'desktop' \
  "await order $module Z:\\USR\\BIN\\XLOGO" \
  'desktop' \
  'profile-write Dorvalet Autosave 1' \
  'end-session'
start_dorvalet session.dvs
wait_desktop 1
# The person answers in the program's dialog: then its request is theirs.
wait_window dialog "GTK Insisted"
click "$dialog" 20 10
xdotool key Return
wait_desktop 2
# The person's last click goes to Program Manager, and a tool brings xlogo to the top. The tool
# then gives the program's dialog the keyboard, with no click the window manager sees: the
# program says in _NET_WM_USER_TIME that the person typed in it, and its request after that
# Enter is theirs too.
wait_window progman "Program Manager"
click "$progman" 20 100
wait_window logo xlogo
xdotool windowactivate "$logo"
wait_desktop 3
xdotool windowactivate "$dialog"
until_true "the tool did not give the dialog the keyboard" active_is "$dialog"
xdotool key Return
wait_desktop 4
expect_exit 0
finish
