# A slow starter is never hidden for good: Dorvalet restores a program whose first window comes
# after WinExec stopped waiting for it (5 s). The hidden start can no longer be shown by anyone,
# so the window comes on the screen as its program asks, framed and managed, and the next save
# records it again.
source "$(dirname "$0")/lib.sh"
FAULT_CLIENT=$(realpath "$2")
mkdir -p bin
cp "$FAULT_CLIENT" bin/FAULT
# The same process opens its window 6 s after its start.
printf '#!/bin/sh\nsleep 6\nexec %s --title Slow\n' "$SCRATCH/bin/FAULT" >bin/SLOW
chmod +x bin/SLOW
slow=$(dos_path bin/SLOW)

start_display
script session.dvs \
  'profile-write Dorvalet Autosave 1' \
  "profile-write Dorvalet Win0 \"$slow 1 100 100 300 250\"" \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait 100' \
  "expect windows $slow 0" \
  'await window "Slow" normal' \
  'desktop' \
  'await window "Slow" normal 90 70 298 247' \
  'end-session'
start_dorvalet session.dvs
wait_desktop 1
# It came where the machine cascades a new window, and the person drags it by its caption.
wait_window window Slow
drag "$window" 60 -12 40 20
expect_exit 0
expect_in out "  started $slow on the host"
grep -q "^Win[0-9]*=$(printf '%s' "$slow" | sed 's/\\/\\\\/g') 1 " "$WIN_INI" ||
  fail "the slow starter is not recorded again: $(cat "$WIN_INI")"
finish
