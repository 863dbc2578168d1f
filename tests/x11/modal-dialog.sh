# A modal dialog (_NET_WM_STATE_MODAL, as GTK marks a file chooser or a "Save changes?" box): a
# click on the window that waits for it gives the activation and the keyboard to the dialog, as
# Windows does for a window whose modal dialog is up, so that no key goes to a window that takes
# none.
source "$(dirname "$0")/lib.sh"
host_program GTKAPP "$(dirname "$0")/clients/gtk_app.py"
module=$MODULE
export APP_WORDS="dialog=200x100+0+0 modal"
logged() { grep -qx "$1" bin/gtk.log 2>/dev/null; }

start_display
script session.dvs \
  'boot' \
  "start $module" \
  'await windows C:\WINDOWS\SYSTEM\USER.EXE 1' \
  'desktop' \
  "$AWAIT_PERSON" \
  'end-session'
start_dorvalet session.dvs
wait_desktop 1
wait_window dialog "GTK Dialog"
wait_window main "GTK Main"
until_true "the modal dialog is not active when it maps" active_is "$dialog"
click "$main" 10 280
xdotool type waited
xdotool key Return
until_true "the keys did not go to the modal dialog" logged "typed waited in GTK Dialog"
# The program has read the keys typed after the click: the window manager has long taken it.
active_is "$dialog" || fail "a click on the window that waits for its modal dialog activated it"
person_done
expect_exit 0
finish
