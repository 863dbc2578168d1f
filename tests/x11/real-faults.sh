# Real programs that misbehave, each played by a small X client of the tests: one that exits at
# once, one that never opens a window, one that opens 50, one that crashes during the restore,
# one that ignores WM_DELETE_WINDOW, one whose _NET_WM_PID lies, size hints and geometries of
# 0 x 0 and 100000 x 100000, titles of 10 KB and of bytes that are not UTF-8; and recorded Z:
# paths that are a folder, not executable, a loop of symbolic links, or longer than a module
# file name may be. Each gets Windows' result code or a clear line, nothing crashes, nothing is
# lost, and no program is left running when the session has ended.
source "$(dirname "$0")/lib.sh"
FAULT_CLIENT=$(realpath "$2")

# The programs live in a folder of the test's own, as host files of drive Z:.
mkdir -p bin
cp "$FAULT_CLIENT" bin/FAULT
folder=$(cd bin && pwd)
dos() { # the Z: name of a host path: Z: and the path with backslashes, upper case
  printf 'Z:%s' "$(printf '%s' "$1" | tr '/' '\\' | tr '[:lower:]' '[:upper:]')"
}
F=$(dos "$folder/FAULT")
wrapper() { # wrapper NAME OPTIONS...: a program that is the fault client with those options
  printf '#!/bin/sh\nexec %s %s\n' "$folder/FAULT" "${*:2}" >"bin/$1"
  chmod +x "bin/$1"
}
wrapper CRASH --crash-after 300 --title Crasher
wrapper STUBBORN --ignore-delete --title Stubborn
printf 'not a program\n' >bin/PLAIN
ln -s LOOP bin/LOOP
deep=$folder/$(printf 'D%.0s' {1..30})/$(printf 'E%.0s' {1..30})
mkdir -p "$deep"
cp "$FAULT_CLIENT" "$deep/DEEP"

start_display

# Started by the user: each fault gets its answer, and the machine goes on.
script starts.dvs \
  'boot' \
  "start \"$F --exit-after 0 --exit-code 7\"" \
  "await exit $F 7" \
  "expect windows $F 0" \
  "start \"$F --no-window\"" \
  "expect running $F 1" \
  "expect windows $F 0" \
  "start \"$F --windows 50 --title Many\"" \
  "await windows $F 50" \
  "start \"$F --lie-pid 1 --title Liar\"" \
  'expect window "Liar" normal' \
  "start \"$F --size 0x0 --min 0x0 --title Tiny\"" \
  'desktop' \
  "start \"$F --size 100000x100000 --max 100000x100000 --title Huge\"" \
  'desktop' \
  "start \"$F --min 300x200 --title Limited\"" \
  'move "Limited" 10 10 50 50' \
  'expect window "Limited" normal 10 10 318 237' \
  "start \"$F --long-title 10240\"" \
  'desktop' \
  "start \"$F --bad-title\"" \
  'expect window "bad ?? title ?" normal' \
  "start \"$F --icon --title Iconic\"" \
  'minimize "Iconic"' \
  'picture icons.svg' \
  "start $(dos "$folder/PLAIN")" \
  "start $(dos "$folder/LOOP")" \
  "start $(dos "$folder")"
run 0 x11 --display "$DISPLAY_NAME" --world "$WORLD" starts.dvs
expect_in run.out "started $F on the host"
expect_in run.out "ended $F, exit code 7"
expect_in run.out "WinExec gives 11"
expect_in run.out "WinExec gives 2"
long=$(printf 'x%.0s' {1..255})
expect_in run.out "\"$long\" normal visible"
expect_not_in run.out "\"${long}x\""
grep -q 'Huge" normal visible' run.out || fail "the huge window is not on the desktop"
[ -s run.err ] && fail "the starts wrote to standard error: $(cat run.err)"
# A host window's icon is its _NET_WM_ICON: the red one of 48 pixels, not the blue one of 16.
# Only the icon's own window counts: Program Manager's groups show icons of their own.
awk '/<g class="window"/ { inside = 0 } /data-kind="icon"/ { inside = 1 } inside' icons.svg \
  >iconic.svg
grep -qi 'fill="#FF0000"' iconic.svg || fail "the icon drawn is not the program's own"
grep -qi 'fill="#0000FF"' iconic.svg && fail "the icon drawn is the small one"
pgrep -f "$folder/" >/dev/null && fail "a fault client still runs after the session"

# Recorded and restored: the crash, the folder, the file that is no program, the loop and the
# program that is gone each get Dorvalet's box; xlogo still comes back.
script restore.dvs \
  'profile-write Dorvalet Autosave 0' \
  "profile-write Dorvalet Win0 \"$(dos "$folder/CRASH") 1 10 10 210 160\"" \
  "profile-write Dorvalet Win1 \"$(dos "$folder") 1 10 10 210 160\"" \
  "profile-write Dorvalet Win2 \"$(dos "$folder/PLAIN") 1 10 10 210 160\"" \
  "profile-write Dorvalet Win3 \"$(dos "$folder/LOOP") 1 10 10 210 160\"" \
  "profile-write Dorvalet Win4 \"$(dos "$folder/GONE") 1 10 10 210 160\"" \
  'profile-write Dorvalet Win5 "Z:\USR\BIN\XLOGO 1 300 100 500 300"' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait 100' \
  "expect box \"Dorvalet Error!\" \"Error executing '$(dos "$folder")': Damaged or Invalid .EXE\"" \
  'answer OK' \
  "expect box \"Dorvalet Error!\" \"Error executing '$(dos "$folder/PLAIN")': Damaged or Invalid .EXE\"" \
  'answer OK' \
  "expect box \"Dorvalet Error!\" \"Error executing '$(dos "$folder/LOOP")': File not found\"" \
  'answer OK' \
  "expect box \"Dorvalet Error!\" \"Error executing '$(dos "$folder/GONE")': File not found\"" \
  'answer OK' \
  'wait' \
  'expect window Z:\USR\BIN\XLOGO normal 300 100 500 300' \
  'wait 1000' \
  "await exit $(dos "$folder/CRASH") 134" \
  "expect windows $(dos "$folder/CRASH") 0"
run 0 x11 --display "$DISPLAY_NAME" --world "$WORLD" restore.dvs

# A program that ignores WM_DELETE_WINDOW is ended all the same, and one whose DOS name is too
# long for a module file name runs but is never recorded, so no cut name is saved.
script end.dvs \
  'profile-delete Dorvalet' \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  "start $(dos "$folder/STUBBORN")" \
  'expect window "Stubborn" normal' \
  "start $(dos "$deep/DEEP")" \
  'expect window "Fault Client" normal' \
  'end-session' \
  'expect keys Dorvalet Autosave Autoload Win0 Win1'
run 0 x11 --display "$DISPLAY_NAME" --world "$WORLD" end.dvs
expect_in "$WIN_INI" "Win1=$(dos "$folder/STUBBORN") 1 "
pgrep -f "$folder/" >/dev/null && fail "a program still runs after the session ended"
finish
