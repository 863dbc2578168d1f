# The system menu of a program that draws its own title bar (a GTK 3 header bar): Alt+Space
# opens it at the window's top-left corner, where our system-menu box would be, and it offers
# what applies to such a window: Move, Size, Minimize, Maximize and Close (Restore grayed while
# it is normal). Minimize there minimizes it. And a box that comes to ask the person while a
# menu is open ("Save this session?" at the end of the session) closes the menu and takes the
# keyboard: Return answers it.
source "$(dirname "$0")/lib.sh"
host_program GTKAPP "$(dirname "$0")/clients/gtk_app.py"
module=$MODULE
export APP_WORDS=headerbar
OWN_TITLE_MENU=(Restore Move Size Minimize Maximize - Close - "Switch To...")

start_display
script session.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  "start $module" \
  'desktop' \
  "await window $module minimized" \
  "restore $module" \
  'desktop' \
  "$AWAIT_PERSON" \
  'end-session' \
  'expect box Dorvalet "Save this session?"' \
  'await no-box'
start_dorvalet session.dvs
wait_desktop 1
wait_window main "GTK Main"
frame=$(frame_of "$main")
until_true "the window is not active" active_is "$main"
xdotool key alt+space
wait_window menu "System Menu"
geometry "$frame"
at="$X $Y"
geometry "$menu"
[ "$X $Y" = "$at" ] || fail "the menu opens at $X $Y, not at the window's top-left corner $at"
choose Minimize "${OWN_TITLE_MENU[@]}"
wait_desktop 2
# The person opens the menu again, and the end of the session comes while it is open.
click "$main" 200 150
until_true "the window is not active again" active_is "$main"
xdotool key alt+space
wait_window menu "System Menu"
person_done
wait_window box Dorvalet
wait_gone "System Menu"
answer "$box" key:Return
expect_exit 0
grep -q "^Win[0-9]*=$(printf '%s' "$module" | sed 's/\\/\\\\/g') 1 " "$WIN_INI" ||
  fail "the session was not saved by the answer: $(grep '^Win' "$WIN_INI")"
finish
