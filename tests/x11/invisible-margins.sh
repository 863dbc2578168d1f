# A program that draws its own frame with invisible margins around it (client-side shadows, which
# it declares in _GTK_FRAME_EXTENTS) is placed, recorded and restored by what the person sees of
# it: the margins lie outside the machine's window, which clips them, and the record holds the
# visible window (and no command tail: the script that starts it was given none).
source "$(dirname "$0")/lib.sh"
FAULT_CLIENT=$(realpath "$2")
# Its client is 300 x 200, of which 20 on the left and right, 10 above and 30 below are shadow.
printf '#!/bin/sh\nexec %q --size 300x200 --shadow 20,20,10,30 --title Shadowed\n' \
  "$FAULT_CLIENT" >shadowed.sh
host_program SHADOWED shadowed.sh
module=$MODULE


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
  "$AWAIT_PERSON" \
  'end-session' \
  "expect profile Dorvalet Win1 \"$module 1 100 120 362 282\""
start_dorvalet day1.dvs
wait_desktop 1
wait_window client Shadowed
# The client reaches past its frame by its margins, less the border.
until_true "the client does not stand with its margins outside its frame" \
  place_is "$client" "81 111 300 200"
person_done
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
