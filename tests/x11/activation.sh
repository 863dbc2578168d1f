# Focus-stealing prevention: a program that asks to come to the top on its own (a GTK program
# that sends _NET_ACTIVE_WINDOW once another window covers it, as featherpad and gnome-calculator
# do once shown) keeps the place the restore gave it, under the window recorded above it; the
# same request is honoured when it follows the person's own action in that program.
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
  'profile-write Dorvalet Autosave 1' \
  'end-session'
start_dorvalet session.dvs
wait_desktop 1
# The person answers in the program's dialog: then its request is theirs.
wait_window dialog "GTK Insisted"
click "$dialog" 20 10
xdotool key Return
wait_desktop 2
expect_exit 0
finish
