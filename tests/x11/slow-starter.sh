# A slow starter comes back at its record: Dorvalet restores a program whose first window comes
# 7 s after its start, beside xlogo. The restore shows xlogo once its wait for the slow one is
# over, and places the slow window at its record when it comes, under xlogo, which was recorded
# above it; it never stands anywhere else on the screen. The next save records it again.
source "$(dirname "$0")/lib.sh"
FAULT_CLIENT=$(realpath "$2")
MAP_WATCHER=$(realpath "$3")
mkdir -p bin
cp "$FAULT_CLIENT" bin/FAULT
# The same process opens its window 7 s after its start.
printf '#!/bin/sh\nsleep 7\nexec %s --title Slow\n' "$SCRATCH/bin/FAULT" >bin/SLOW
chmod +x bin/SLOW
slow=$(dos_path bin/SLOW)

start_display
"$MAP_WATCHER" >watch.log 2>watch.err &
WATCHER=$!
until_true "the watcher did not start" grep -q watching watch.log
script session.dvs \
  'profile-write Dorvalet Autosave 1' \
  "profile-write Dorvalet Win0 \"$slow 1 100 100 300 250\"" \
  'profile-write Dorvalet Win1 "Z:\USR\BIN\XLOGO 1 200 150 400 350"' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'await window Z:\USR\BIN\XLOGO normal 200 150 400 350' \
  "expect windows $slow 0" \
  "await window $slow normal 100 100 300 250" \
  "expect order Z:\\USR\\BIN\\XLOGO $slow" \
  'end-session'
run 0 x11 --display "$DISPLAY_NAME" --world "$WORLD" session.dvs
[ -s run.err ] && fail "dorvalet wrote errors: $(cat run.err)"
expect_in run.out "  started $slow on the host"
grep -q "^Win[0-9]*=$(printf '%s' "$slow" | sed 's/\\/\\\\/g') 1 100 100 300 250" "$WIN_INI" ||
  fail "the slow starter is not recorded again at its place: $(cat "$WIN_INI")"
# The watcher's view: the slow window's frame stood at its record when it was first mapped.
kill -TERM "$WATCHER" 2>/dev/null
wait "$WATCHER" 2>/dev/null
awk '
  $1 == "create" || $1 == "configure" { place[$2] = $3 " " $4 }
  $1 == "map" && !($2 in mapped) { mapped[$2] = place[$2] }
  END { for (w in mapped) if (mapped[w] == "100 100") found = 1; if (!found) print "no window was first mapped at 100 100" }
' watch.log >watch.faults
[ -s watch.faults ] && fail "the watcher saw: $(cat watch.faults)"
finish
