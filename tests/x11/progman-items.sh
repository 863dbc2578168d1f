# A person's day on a fresh world: `dorvalet x11` alone boots Windows with Dorvalet (Autoload is
# on) and Program Manager; a double click on the Clock item of the Main group starts Clock; Exit
# through Program Manager's Close asks, Dorvalet asks, Yes saves; the next day `dorvalet x11`
# alone brings Clock back where it was.
source "$(dirname "$0")/lib.sh"

start_display
rm -rf "$WORLD" # the default world, with Dorvalet in load=
start_dorvalet

wait_window progman "Program Manager"
wait_window dorvalet "Session Saver"
# Program Manager stands at the machine's second cascade place (30, 30), after Dorvalet's; its
# Main group's first item, Clock, has its icon's centre at (79, 123) on the screen.
double_click "$progman" 49 93
wait_window clock Clock
wait_geometry "$clock" "50 50 320 200"
until_true "Clock is not active" active_is "$clock"

click "$progman" 160 $((FRAME + CAPTION_BUTTON / 2))
until_true "Program Manager is not active" active_is "$progman"
xdotool key alt+F4
wait_window box "Program Manager"
answer "$box" key:Return
wait_window question Dorvalet
answer "$question" click:0
expect_exit 0
expect_in "$WIN_INI" 'C:\WINDOWS\CLOCK.EXE 1 50 50 370 250'

# The next day: Dorvalet, started by Windows, brings Clock back.
start_dorvalet
wait_window clock Clock
wait_geometry "$clock" "50 50 320 200"
run 0 x11 end --display "$DISPLAY_NAME"
wait_window question Dorvalet
answer "$question" click:1
expect_exit 0
finish
