# A machine with hundreds of applications, at 640 x 480: Program Manager's group of them holds
# all 300 entries, far more than its window shows, so it has a vertical scroll bar; the group
# stands below Main and Accessories, hiding neither; the script's open-item scrolls the group as
# a person would until the 300th shows, and its program starts.
source "$(dirname "$0")/lib.sh"

start_display 640x480
applications=$XDG_DATA_DIRS/applications
for number in $(seq -w 1 300); do
  program=/usr/bin/xlogo
  [ "$number" = 300 ] && program=/usr/bin/xclock
  printf '%s\n' '[Desktop Entry]' 'Type=Application' "Name=Program $number" \
    "Exec=$program" 'Icon=xterm-color' >"$applications/program-$number.desktop"
done
script session.dvs \
  'boot' \
  'expect child "Program Manager" Applications normal 18 161 622 326' \
  'open-item "Program Manager" "Program 300"' \
  'await running Z:\USR\BIN\XCLOCK 1' \
  'picture hundreds.png' \
  'desktop' \
  'end-session'
start_dorvalet session.dvs
wait_desktop 1
expect_exit 0
expect_not_in out 'Z:\USR\BIN\XLOGO'
finish
