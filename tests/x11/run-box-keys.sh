# The Run box from the keyboard: Alt+F and R open it, the name typed goes into its Command Line,
# Alt+M checks Run Minimized (its underlined letter), and Enter starts xlogo as an icon.
source "$(dirname "$0")/lib.sh"

start_display
script session.dvs \
  'boot' \
  'await window Z:\USR\BIN\XLOGO minimized'
start_dorvalet session.dvs

wait_window progman "Program Manager"
wait_focus "$progman"
xdotool key alt+f
wait_window menu File
xdotool key r
wait_window box Run
wait_focus "$box"
xdotool type xlogo
xdotool key alt+m Return
expect_exit 0
finish
