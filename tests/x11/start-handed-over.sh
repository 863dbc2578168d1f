# A start knows its windows however they come: Dorvalet restores three programs whose windows
# are not shown by the process it started. A launcher that runs the program as its child and
# waits for it; one that starts it in a session of its own and exits at once, the program naming
# the start it was handed in its window (_NET_STARTUP_ID), as a single-instance program does for
# a start it takes over; and a plain one whose process shows its window itself. Each window comes
# back at its own record, in the order of the save, and the first two are recorded again.
source "$(dirname "$0")/lib.sh"
FAULT_CLIENT=$(realpath "$2")
mkdir -p bin
cp "$FAULT_CLIENT" bin/FAULT
printf '#!/bin/sh\n%s --title Child\n' "$SCRATCH/bin/FAULT" >bin/CHILD
printf '#!/bin/sh\nsetsid -f %s --startup-id --title Handed\nexit 0\n' "$SCRATCH/bin/FAULT" >bin/HANDER
chmod +x bin/CHILD bin/HANDER
child=$(dos_path bin/CHILD)
hander=$(dos_path bin/HANDER)

start_display
script session.dvs \
  'profile-write Dorvalet Autosave 1' \
  "profile-write Dorvalet Win0 \"$child 1 10 10 210 160\"" \
  "profile-write Dorvalet Win1 \"$hander 1 100 100 300 250\"" \
  'profile-write Dorvalet Win2 "Z:\USR\BIN\XLOGO 1 200 150 400 350"' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  "await window $child normal 10 10 210 160" \
  "await window $hander normal 100 100 300 250" \
  'await window Z:\USR\BIN\XLOGO normal 200 150 400 350' \
  "expect order Z:\\USR\\BIN\\XLOGO $hander $child" \
  "expect started $hander 1" \
  'end-session'
run 0 x11 --display "$DISPLAY_NAME" --world "$WORLD" session.dvs
[ -s run.err ] && fail "dorvalet wrote errors: $(cat run.err)"
for program in "$child" "$hander"; do
  grep -q "^Win[0-9]*=$(printf '%s' "$program" | sed 's/\\/\\\\/g') 1 " "$WIN_INI" ||
    fail "$program is not recorded again: $(cat "$WIN_INI")"
done
finish
