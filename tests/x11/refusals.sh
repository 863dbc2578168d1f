# What dorvalet x11 refuses, with a message that names the display: a display that another
# window manager (a dorvalet already) manages, exit 2; a display that cannot be opened, exit 1;
# `dorvalet x11 end` where no session of dorvalet runs, or where one ran and ended, exit 1. The
# session that runs is not disturbed by the refused one, and once it ended another may start.
source "$(dirname "$0")/lib.sh"

start_display

run 1 x11 end --display "$DISPLAY_NAME"
expect_in run.err "no Windows session of dorvalet runs on the X display $DISPLAY_NAME"

script session.dvs \
  'boot' \
  'start C:\WINDOWS\NOTEPAD.EXE' \
  'await window C:\WINDOWS\NOTEPAD.EXE minimized'
start_dorvalet session.dvs
wait_window notepad Notepad

run 2 x11 --display "$DISPLAY_NAME" --world "$WORLD" session.dvs
expect_in run.err "another window manager runs on the X display $DISPLAY_NAME"
[ -s run.out ] && fail "the refused dorvalet wrote a transcript: $(cat run.out)"
run 2 x11 --display "$DISPLAY_NAME" --world "$WORLD"
expect_in run.err "another window manager runs on the X display $DISPLAY_NAME"

# The first one still manages the display: a tool's request to make Notepad an icon reaches it.
xdotool windowminimize "$notepad"
expect_exit 0

# The session ended with the script: its check window went with it, whatever the root says.
run 1 x11 end --display "$DISPLAY_NAME"
expect_in run.err "no Windows session of dorvalet runs on the X display $DISPLAY_NAME"
script again.dvs 'boot' 'expect running C:\WINDOWS\PROGMAN.EXE 1'
start_dorvalet again.dvs
expect_exit 0

# No display at all.
for call in "x11 --display :99999 --world $WORLD" "x11 end --display :99999"; do
  run 1 $call
  expect_in run.err 'cannot open the X display :99999'
done
env -u DISPLAY "$DORVALET" x11 end >run.out 2>run.err </dev/null
status=$?
[ "$status" -eq 1 ] || fail "dorvalet x11 end without a display exited with $status"
expect_in run.err 'no X display: give --display :N'
finish
