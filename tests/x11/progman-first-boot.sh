# A fresh world's first boot on a large screen, 1024 x 768, with the host's applications: Program
# Manager's window reaches across the screen, and the group of the host's applications takes the
# room that Main and Accessories leave below them, hiding neither. A group of so many items has
# a vertical scroll bar: a click on its down arrow scrolls it by a line, and its thumb dragged
# past the bottom of the bar shows the last items.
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
  'picture line.svg' \
  'answer Cancel' \
  'desktop' \
  'await box "Task List" "Program Manager"' \
  'picture dragged.svg' \
  'answer Cancel' \
  'end-session'
start_dorvalet session.dvs
wait_desktop 1
# The group's frame of 4 and caption of 20 leave its scroll bar at 985..1002 and 185..610 on
# the screen: the down arrow at its bottom, the thumb just below the up arrow. The Task List
# that Ctrl+Esc opens after each act tells the script that the act has been taken.
wait_window progman "Program Manager"
xdotool mousemove 993 601 click 1
xdotool key ctrl+Escape
wait_desktop 2
wait_gone "Task List"
# A line of 16 moved the thumb by 12 of its 376 pixels of travel over the range of 487.
xdotool mousemove 993 221 mousedown 1 mousemove 993 500 mousemove 993 760 mouseup 1
xdotool key ctrl+Escape
expect_exit 0
# Where a title stands in a picture ("" where it is not drawn).
title_top() {
  grep -o "<text[^>]*>$2</text>" "$1" | grep -o ' y="[0-9-]*"' | tr -dc '0-9-'
}
before=$(title_top before.svg "Program 001")
after=$(title_top line.svg "Program 001")
[ -n "$before" ] && [ "$after" = "$((before - 16))" ] ||
  fail "the first item's title stood at $before, and at $after after a click on the down arrow"
[ -n "$(title_top dragged.svg "Program 200")" ] && [ -z "$(title_top dragged.svg "Program 001")" ] ||
  fail "the thumb dragged to the bottom does not show the last item alone"
finish
