# The keys of the window manager: Alt+Tab brings the window that was active before to the top;
# Alt+Space opens the active window's system menu under its system-menu box, where Esc closes it
# and a letter chooses the item it underlines (Mi&nimize); Alt+F4 closes the active window. The
# script sees the order and the states, and xprop the active window.
source "$(dirname "$0")/lib.sh"

start_display
script session.dvs \
  'program C:\APPS\EDIT.EXE title=Edit' \
  'boot' \
  'start C:\APPS\EDIT.EXE' \
  'start C:\WINDOWS\NOTEPAD.EXE' \
  'await order C:\APPS\EDIT.EXE C:\WINDOWS\NOTEPAD.EXE' \
  'desktop' \
  'await order C:\WINDOWS\NOTEPAD.EXE C:\APPS\EDIT.EXE' \
  'desktop' \
  'await window C:\WINDOWS\NOTEPAD.EXE minimized' \
  'desktop' \
  'await running C:\APPS\EDIT.EXE 0' \
  'expect window C:\WINDOWS\NOTEPAD.EXE minimized'
start_dorvalet session.dvs

wait_window edit Edit
wait_window notepad Notepad
until_true "Notepad is not the active window" active_is "$notepad"
wait_focus "$notepad"

xdotool key alt+Tab
wait_desktop 1
until_true "Alt+Tab did not make Edit active" active_is "$edit"
xdotool key alt+Tab
wait_desktop 2
until_true "Alt+Tab did not make Notepad active again" active_is "$notepad"

xdotool key alt+space
wait_window menu "System Menu"
geometry "$notepad"
below_box="$((X + FRAME)) $((Y + FRAME + CAPTION_BUTTON + 1))"
geometry "$menu"
[ "$X $Y" = "$below_box" ] || fail "Notepad's menu opens at $X $Y, not under its box at $below_box"
xdotool key Escape
wait_gone "System Menu"
xdotool key alt+space
wait_window menu "System Menu"
xdotool key n
wait_desktop 3
wait_gone "System Menu"

until_true "Edit is not active after Notepad became an icon" active_is "$edit"
xdotool key alt+F4
expect_exit 0
finish
