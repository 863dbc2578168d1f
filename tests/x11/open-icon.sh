# A double click on an icon opens it when its program lets it: Notepad, started as an icon from
# load=, opens as a normal window, active, as xprop sees too; Dorvalet's icon stays an icon, and
# the menu that its first click opened goes with the second. Alt+F4 then closes Notepad.
source "$(dirname "$0")/lib.sh"

start_display
script session.dvs \
  'profile-write windows load C:\WINDOWS\NOTEPAD.EXE' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'expect window C:\WINDOWS\NOTEPAD.EXE minimized' \
  'desktop' \
  'await window C:\WINDOWS\NOTEPAD.EXE normal' \
  'expect window C:\DORVALET\DORVALET.EXE minimized' \
  'desktop' \
  'await running C:\WINDOWS\NOTEPAD.EXE 0' \
  'expect window C:\DORVALET\DORVALET.EXE minimized'
start_dorvalet session.dvs

wait_window dorvalet "Session Saver"
wait_window notepad Notepad
wait_desktop 1
wait_state "$notepad" _NET_WM_STATE_HIDDEN

double_click_icon "$dorvalet"
wait_gone "System Menu"
double_click_icon "$notepad"
wait_desktop 2
wait_no_state "$notepad" _NET_WM_STATE_HIDDEN
wait_wm_state "$notepad" Normal
until_true "the opened Notepad is not the active window" active_is "$notepad"
wait_state "$dorvalet" _NET_WM_STATE_HIDDEN

xdotool key alt+F4
expect_exit 0
finish
