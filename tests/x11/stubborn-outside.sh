# A program started from a terminal on the display that ignores WM_DELETE_WINDOW: the machine
# cannot signal a process it did not start, so when SIGTERM would be due its client is cut off
# the display (XKillClient), and no client of the session outlives it; Windows then ends.
source "$(dirname "$0")/lib.sh"
FAULT_CLIENT=$(realpath "$2")
mkdir -p bin
cp "$FAULT_CLIENT" bin/OUTSIDE
outside=$(dos_path bin/OUTSIDE)

start_display
script session.dvs \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'desktop' \
  "await windows $outside 1" \
  'end-session'
start_dorvalet session.dvs
wait_desktop 1
bin/OUTSIDE --ignore-delete --title Stubborn >outside.out 2>&1 &
outside_pid=$!
expect_exit 0
expect_in out 'Windows ends'
# Cut off, the client finds its connection broken (the fault client's exit code 3).
sleep "$DEADLINE" &
limit=$!
wait_for "$outside_pid" "$limit"
if [ "$ENDED" = "$outside_pid" ]; then
  wait "$outside_pid"
  status=$?
  [ "$status" -eq 3 ] || fail "the program started outside ended with $status, not 3 (cut off)"
else
  fail "the program started outside still runs after the session ended"
fi
kill -KILL "$limit" "$outside_pid" 2>/dev/null
finish
