# The Run box from the keyboard: Alt+F and R open it, the name typed goes into its Command Line,
# Alt+M checks Run Minimized (its underlined letter), and Enter starts xlogo as an icon. Before
# it, a click in the Main group (on Clock, its icon's centre at 49, 93 of the window), Alt+F and N
# open the Program Item Properties box: the letters typed go to the edit that has the focus, Tab
# moves it on to the Command Line and the Working Directory, and the item is written to MAIN.GRP.
source "$(dirname "$0")/lib.sh"

start_display
script session.dvs \
  'boot' \
  'await window Z:\USR\BIN\XLOGO minimized'
start_dorvalet session.dvs

wait_window progman "Program Manager"
wait_focus "$progman"
click "$progman" 49 93
wait_focus "$progman"
xdotool key alt+f
wait_window menu File
xdotool key n
wait_window properties "Program Item Properties"
wait_focus "$properties"
xdotool type Logo
xdotool key Tab
xdotool type xlogo
xdotool key Tab
xdotool type 'C:\TOOLS'
xdotool key Return
wait_gone "Program Item Properties"

wait_focus "$progman"
xdotool key alt+f
wait_window menu File
xdotool key r
wait_window box Run
wait_focus "$box"
xdotool type xlogo
xdotool key alt+m Return
expect_exit 0
MAIN_GRP=$WORLD/drives/C/WINDOWS/MAIN.GRP
expect_in "$MAIN_GRP" 'Description=Logo'
expect_in "$MAIN_GRP" 'Command=xlogo'
expect_in "$MAIN_GRP" 'Directory=C:\TOOLS'
finish
