# A program that starts as an icon (WM_HINTS) and later leaves it by itself, as Tk's
# `wm deiconify` does by mapping its window again, comes back as a normal window where it asked.
source "$(dirname "$0")/lib.sh"
host_program TKAPP "$(dirname "$0")/clients/tk_app.tcl"
module=$MODULE
export APP_WORDS=iconic

start_display
script session.dvs \
  'boot' \
  "start $module" \
  "await window $module minimized" \
  'desktop' \
  "await window $module normal 100 100 508 427" \
  'end-session'
start_dorvalet session.dvs
wait_desktop 1
# The program is told to leave its icon.
touch bin/deiconify
expect_exit 0
finish
