# A program of two top-level windows comes back as two: Dorvalet restores a session of a
# program's two windows and xlogo. The second record says that its window came from the same
# start as the first (with=0, as the save writes it), so the restore starts the program once and
# both records wait for that start's windows: a plain X program whose two windows ask at once,
# and one that works half a second on the CPU before it makes the second.
source "$(dirname "$0")/lib.sh"
FAULT_CLIENT=$(realpath "$2")
mkdir -p bin
cp "$FAULT_CLIENT" bin/FAULT
printf '#!/bin/sh\nexec %s --windows 2 --title Two\n' "$SCRATCH/bin/FAULT" >bin/TWO
printf '#!/bin/sh\nexec %s --windows 2 --busy 500 --title Late\n' "$SCRATCH/bin/FAULT" >bin/LATE
chmod +x bin/TWO bin/LATE

start_display
for name in TWO LATE; do
  program=$(dos_path "bin/$name")
  world_without_dorvalet
  script session.dvs \
    'profile-write Dorvalet Autosave 1' \
    "profile-write Dorvalet Win0 \"$program 1 10 10 214 137\"" \
    "profile-write Dorvalet Win1 \"$program 1 230 10 434 137 with=0\"" \
    'profile-write Dorvalet Win2 "Z:\USR\BIN\XLOGO 1 300 200 500 400"' \
    'boot' \
    'start C:\DORVALET\DORVALET.EXE' \
    'wait' \
    "expect started $program 1" \
    "expect windows $program 2" \
    'expect windows Z:\USR\BIN\XLOGO 1' \
    'expect window Z:\USR\BIN\XLOGO normal 300 200 500 400' \
    'desktop'
  run 0 x11 --display "$DISPLAY_NAME" --world "$WORLD" session.dvs
  mv run.out "$name.out"
  [ -s run.err ] && fail "$name: dorvalet wrote errors: $(cat run.err)"
done
finish
