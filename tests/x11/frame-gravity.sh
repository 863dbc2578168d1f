# Where a program puts its own window, and the sizes it grows by. A program's own position is its
# frame's, by the gravity its size hints give (xterm's -geometry: +0+0 puts the frame's top-left
# corner, caption and all, at the screen's, -0-0 the frame's bottom-right corner at the
# screen's). A program that grows by steps (an editor's lines, a terminal's character cells) is
# given whole steps, so that a window restored at the size it was recorded with keeps that size,
# day after day, even when its program asks for one more step whenever it is given less.
source "$(dirname "$0")/lib.sh"
host_program GTKAPP "$(dirname "$0")/clients/gtk_app.py"
module=$MODULE

# frame_place_is CLIENT WHAT: the frame of the client stands so on the screen of 640 x 480.
frame_place_is() {
  geometry "$(frame_of "$1")"
  case $2 in
  top-left) [ "$X $Y" = "0 0" ] ;;
  bottom-right) [ "$((X + WIDTH)) $((Y + HEIGHT))" = "640 480" ] ;;
  bottom-left) [ "$X $((Y + HEIGHT))" = "0 480" ] ;;
  top-right) [ "$((X + WIDTH)) $Y" = "640 0" ] ;;
  esac
}

start_display
# The position asked, and the corner of the screen that the frame's same corner is at.
for entry in "+0+0 top-left" "-0-0 bottom-right" "+0-0 bottom-left" "-0+0 top-right"; do
  read -r position corner <<<"$entry"
  script session.dvs \
    'boot' \
    "start Z:\\USR\\BIN\\XTERM -geometry 40x10$position -T Placed" \
    'desktop' \
    "$AWAIT_PERSON" \
    'end-session'
  start_dorvalet session.dvs
  wait_desktop 1
  wait_window placed Placed
  frame_place_is "$placed" "$corner" ||
    fail "xterm -geometry $position: its frame stands at $X $Y, $WIDTH x $HEIGHT"
  person_done
  expect_exit 0
done

# The program grows by 9 x 22 over 20 x 20; its frame reaches 4 past its client on each side and
# 23 above it. The record of yesterday holds a client of 492 x 323, between two steps: it is given
# 488 x 306, and so recorded, and the next day again.
export APP_WORDS=steps
script restore.dvs \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  "await window $module normal 100 100 596 433" \
  'end-session'
run_day() {
  start_dorvalet restore.dvs
  expect_exit 0
  expect_in "$WIN_INI" "$module 1 100 100 596 433"
}
script yesterday.dvs "profile-write Dorvalet Win0 \"$module 1 100 100 600 450\""
run 0 run --world "$WORLD" yesterday.dvs
run_day
run_day
finish
