# A program that draws its own frame with invisible margins around it (client-side shadows, which
# it declares in _GTK_FRAME_EXTENTS) is placed, recorded and restored by what the person sees of
# it: the margins lie outside the machine's window, which clips them, and the record holds the
# visible window.
source "$(dirname "$0")/lib.sh"
FAULT_CLIENT=$(realpath "$2")
mkdir -p bin
# Its client is 300 x 200, of which 20 on the left and right, 10 above and 30 below are shadow.
printf '#!/bin/sh\nexec %q --size 300x200 --shadow 20,20,10,30 --title Shadowed\n' \
  "$FAULT_CLIENT" >bin/SHADOWED
chmod +x bin/SHADOWED
module="Z:$(cd bin && pwd | tr '/' '\\' | tr '[:lower:]' '[:upper:]')\\SHADOWED"

# client_place ID: where a client stands on the screen, as "X Y WIDTH HEIGHT".
client_place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
place_is() { [ "$(client_place "$1")" = "$2" ]; }

start_display
# A thin border of 1 around the visible 260 x 160: the frame is 262 x 162.
script day1.dvs \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  "start $module" \
  "expect window $module normal 50 50 312 212" \
  'move '"$module"' 100 120 362 282' \
  'desktop' \
  'await window C:\WINDOWS\PROGMAN.EXE minimized' \
  'end-session' \
  "expect profile Dorvalet Win1 \"$module 1 100 120 362 282\""
start_dorvalet day1.dvs
wait_desktop 1
wait_window client Shadowed
# The client reaches past its frame by its margins, less the border.
until_true "the client does not stand with its margins outside its frame" \
  place_is "$client" "81 111 300 200"
wait_window progman "Program Manager"
xdotool windowminimize "$progman"
expect_exit 0

script day2.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  "expect window $module normal 100 120 362 282" \
  'desktop' \
  'end-session'
start_dorvalet day2.dvs
wait_desktop 1
expect_exit 0
finish
