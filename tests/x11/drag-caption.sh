# A stand-in's window dragged by its caption with the mouse moves as far as the pointer went;
# dragged by a corner of its frame it is sized, the other corner staying. The script sees the
# new rectangle and so does the X window. A drag that ends where it began moves nothing.
source "$(dirname "$0")/lib.sh"

start_display
script session.dvs \
  'boot' \
  'start C:\WINDOWS\NOTEPAD.EXE' \
  'expect window C:\WINDOWS\NOTEPAD.EXE normal 30 30 350 230' \
  'await window C:\WINDOWS\NOTEPAD.EXE normal 130 90 450 290' \
  'desktop' \
  'await window C:\WINDOWS\NOTEPAD.EXE normal 130 90 490 320' \
  'desktop' \
  'await window C:\WINDOWS\NOTEPAD.EXE normal 100 60 490 320'
start_dorvalet session.dvs

wait_window notepad Notepad
# The caption bar, away from its buttons, dragged by 100 60.
drag "$notepad" 160 12 100 60
wait_desktop 1
wait_geometry "$notepad" "130 90 320 200"

# Back and forth: the window stays where it was.
drag "$notepad" 160 12 0 0
# The bottom right corner, 2 pixels inside the frame, dragged by 40 30.
drag "$notepad" 318 198 40 30
wait_desktop 2
wait_geometry "$notepad" "130 90 360 230"

# The top left corner, dragged by -30 -30.
drag "$notepad" 1 1 -30 -30
expect_exit 0
finish
