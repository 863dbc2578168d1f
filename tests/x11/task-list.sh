# The Task List on the screen: Ctrl+Esc opens it, Esc closes it; a double click on the desktop
# opens it again, and a double click on the line of the minimized Notepad (second, after
# Program Manager) switches to it: Notepad comes back.
source "$(dirname "$0")/lib.sh"

start_display
script session.dvs \
  'boot' \
  'start C:\WINDOWS\NOTEPAD.EXE' \
  'minimize C:\WINDOWS\NOTEPAD.EXE' \
  'await box "Task List" Notepad' \
  'desktop' \
  'await no-box' \
  'desktop' \
  'await box "Task List" Notepad' \
  'desktop' \
  'await window C:\WINDOWS\NOTEPAD.EXE normal' \
  'await no-box'
start_dorvalet session.dvs

wait_window progman "Program Manager"
until_true "Notepad is not an icon yet" transcript_has '> minimize' 1
xdotool key ctrl+Escape
wait_window box "Task List"
wait_desktop 1
answer "$box" key:Escape
wait_desktop 2
# A point of the desktop below Program Manager and right of the icons.
xdotool mousemove 600 460 click --repeat 2 --delay 80 1
wait_window box "Task List"
wait_desktop 3
# The box's client area starts at (170, 145), its list 8 pixels in, a line 16 pixels high.
xdotool mousemove 220 178 click --repeat 2 --delay 80 1
expect_exit 0
finish
