# A fresh world's first boot on a large screen, 1024 x 768, with the host's applications: Program
# Manager's window reaches across the screen, and the group of the host's applications takes the
# room that Main and Accessories leave below them, hiding neither; a group of so many items has
# a vertical scroll bar, and a click on its down arrow scrolls it by a line.
source "$(dirname "$0")/lib.sh"

start_display 1024x768
for number in $(seq -w 1 200); do
  printf '%s\n' '[Desktop Entry]' 'Type=Application' "Name=Program $number" 'Exec=/usr/bin/xlogo' \
    >"$XDG_DATA_DIRS/applications/program-$number.desktop"
done
script session.dvs \
  'boot' \
  'expect window C:\WINDOWS\PROGMAN.EXE normal 10 10 1014 693' \
  'expect child "Program Manager" Main normal 18 57 254 157' \
  'expect child "Program Manager" Accessories normal 258 57 494 157' \
  'expect child "Program Manager" Applications normal 18 161 1006 614' \
  'picture before.svg' \
  'desktop' \
  'await box "Task List" "Program Manager"' \
  'picture after.svg' \
  'answer Cancel' \
  'end-session'
start_dorvalet session.dvs
wait_desktop 1
# The group's frame of 4 leaves its scroll bar at 985..1002, the down arrow at its bottom. The
# Task List that Ctrl+Esc opens after the click tells the script that the click has been taken.
wait_window progman "Program Manager"
xdotool mousemove 993 601 click 1
xdotool key ctrl+Escape
expect_exit 0
# The first item's title stands a line of 16 pixels higher in the group scrolled by it.
title_top() {
  grep -o '<text[^>]*>Program 001</text>' "$1" | grep -o ' y="[0-9-]*"' | tr -dc '0-9-'
}
before=$(title_top before.svg)
after=$(title_top after.svg)
[ -n "$before" ] && [ "$after" = "$((before - 16))" ] ||
  fail "the first item's title stood at $before, and at $after after a click on the down arrow"
finish
