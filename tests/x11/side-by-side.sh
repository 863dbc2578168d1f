# The restore side by side: eight programs that each take 1.5 s before their first window are
# started together, and each window comes back at its record, in the order of the save, none
# shown before it is placed: every frame is first mapped where it stays, and mapped once.
source "$(dirname "$0")/lib.sh"
FAULT_CLIENT=$(realpath "$2")
MAP_WATCHER=$(realpath "$3")
mkdir -p bin
cp "$FAULT_CLIENT" bin/FAULT
records=()
order=()
for n in 1 2 3 4 5 6 7 8; do
  printf '#!/bin/sh\nsleep 1.5\nexec %s --title Slow%s\n' "$SCRATCH/bin/FAULT" "$n" >"bin/SLOW$n"
  chmod +x "bin/SLOW$n"
  program=$(dos_path "bin/SLOW$n")
  left=$((n * 40))
  top=$((n * 30))
  records+=("profile-write Dorvalet Win$((n - 1)) \"$program 1 $left $top $((left + 200)) $((top + 150))\"")
  places+=("await window $program normal $left $top $((left + 200)) $((top + 150))")
  # Top-most first: the last key was on top.
  order=("$program" "${order[@]}")
done

start_display
"$MAP_WATCHER" >watch.log 2>watch.err &
WATCHER=$!
until_true "the watcher did not start" grep -q watching watch.log
script session.dvs \
  "${records[@]}" \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  "${places[@]}" \
  "expect order ${order[*]}" \
  'desktop' \
  "await window ${order[0]} minimized"
start_dorvalet session.dvs
wait_desktop 1
# The watcher has seen the restore; the person then minimizes the top window, and the session
# ends.
kill -TERM "$WATCHER" 2>/dev/null
wait "$WATCHER" 2>/dev/null
wait_window top Slow8
xdotool windowminimize "$top"
expect_exit 0
for n in 1 2 3 4 5 6 7 8; do
  expect_in out "  started $(dos_path "bin/SLOW$n") on the host"
done
# Each frame of a restored window: first mapped at its record, never moved nor unmapped after.
awk '
  $1 == "create" || $1 == "configure" { place[$2] = $3 " " $4 " " $5 " " $6 }
  $1 == "map" && ($2 in mapped) { print "mapped twice: " $2 }
  $1 == "map" { mapped[$2] = place[$2]; split(place[$2], p, " "); if (p[1] % 40 == 0 && p[1] > 0) ours++ }
  $1 == "unmap" && ($2 in mapped) { print "unmapped again: " $2 }
  END {
    for (w in mapped) if (mapped[w] != place[w]) print "moved after it was mapped: " w " from " mapped[w] " to " place[w]
    if (ours < 8) print ours + 0 " windows first mapped at a record, not 8"
  }
' watch.log >watch.faults
[ -s watch.faults ] && fail "the watcher saw: $(cat watch.faults)"
finish
