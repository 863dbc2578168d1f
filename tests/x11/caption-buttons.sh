# The caption's buttons of a stand-in's window: maximize fills the screen with the frame outside
# it, the same button restores, minimize makes an icon along the bottom, and a double click on
# the icon opens the window again as it was before, normal or maximized. The script sees each
# state, and xprop shows it in _NET_WM_STATE and WM_STATE.
source "$(dirname "$0")/lib.sh"

start_display
script session.dvs \
  'boot' \
  'start C:\WINDOWS\NOTEPAD.EXE' \
  'await window C:\WINDOWS\NOTEPAD.EXE maximized -4 -4 644 484' \
  'desktop' \
  'await window C:\WINDOWS\NOTEPAD.EXE normal 30 30 350 230' \
  'desktop' \
  'await window C:\WINDOWS\NOTEPAD.EXE minimized' \
  'desktop' \
  'await window C:\WINDOWS\NOTEPAD.EXE normal 30 30 350 230' \
  'desktop' \
  'await window C:\WINDOWS\NOTEPAD.EXE maximized -4 -4 644 484' \
  'desktop' \
  'await window C:\WINDOWS\NOTEPAD.EXE minimized' \
  'desktop' \
  'await window C:\WINDOWS\NOTEPAD.EXE maximized -4 -4 644 484'
start_dorvalet session.dvs

wait_window notepad Notepad
click_maximize "$notepad"
wait_desktop 1
wait_state "$notepad" _NET_WM_STATE_MAXIMIZED_VERT
wait_state "$notepad" _NET_WM_STATE_MAXIMIZED_HORZ
wait_geometry "$notepad" "-4 -4 648 488"

click_maximize "$notepad"
wait_desktop 2
wait_no_state "$notepad" _NET_WM_STATE_MAXIMIZED_VERT
wait_no_state "$notepad" _NET_WM_STATE_MAXIMIZED_HORZ
wait_geometry "$notepad" "30 30 320 200"

# The icon takes the first place along the bottom, its title under it.
click_minimize "$notepad"
wait_desktop 3
wait_state "$notepad" _NET_WM_STATE_HIDDEN
wait_wm_state "$notepad" Iconic
until_true "the icon does not stand at the bottom" eval 'geometry "$notepad"; [ "$Y" -eq 405 ]'

double_click_icon "$notepad"
wait_desktop 4
wait_no_state "$notepad" _NET_WM_STATE_HIDDEN
wait_wm_state "$notepad" Normal
wait_geometry "$notepad" "30 30 320 200"

# A maximized window made an icon opens maximized again.
click_maximize "$notepad"
wait_desktop 5
click_minimize "$notepad"
wait_desktop 6
wait_state "$notepad" _NET_WM_STATE_HIDDEN
wait_no_state "$notepad" _NET_WM_STATE_MAXIMIZED_VERT
double_click_icon "$notepad"
expect_exit 0
finish
