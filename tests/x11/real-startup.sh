# Real programs that Windows starts by itself, and one started outside the machine: Windows
# starts Z:\USR\BIN\XCLOCK from load= as an icon, and Dorvalet's restore leaves it out as it does
# any program Windows starts; a program started from a terminal on the display is a task of the
# machine too, its module named by its Z: path, and is recorded with the others.
source "$(dirname "$0")/lib.sh"
FAULT_CLIENT=$(realpath "$2")
mkdir -p bin
cp "$FAULT_CLIENT" bin/OUTSIDE
folder=$(cd bin && pwd)
outside="Z:$(printf '%s' "$folder/OUTSIDE" | tr '/' '\\' | tr '[:lower:]' '[:upper:]')"
# Windows starts the programs of load= from its own directory, which is not on Z:, so they work
# in the user's home, and their records say so.
home="Z:$(printf '%s' "$HOME" | tr '/' '\\' | tr '[:lower:]' '[:upper:]')"

start_display
script session.dvs \
  'profile-write windows load Z:\USR\BIN\XCLOCK' \
  'profile-write Dorvalet Autosave 1' \
  'profile-write Dorvalet Win0 "Z:\USR\BIN\XCLOCK 7 21 405 53 437"' \
  'profile-write Dorvalet Win1 "Z:\USR\BIN\XLOGO 1 300 100 500 300"' \
  'boot' \
  'await window Z:\USR\BIN\XCLOCK minimized' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'expect started Z:\USR\BIN\XCLOCK 1' \
  'expect windows Z:\USR\BIN\XCLOCK 1' \
  'expect window Z:\USR\BIN\XLOGO normal 300 100 500 300' \
  'desktop' \
  "await windows $outside 1" \
  "expect running $outside 1" \
  'end-session'
start_dorvalet session.dvs
wait_desktop 1
# From a terminal on the display, as a person would start it.
"$folder/OUTSIDE" --title Outside >outside.out 2>&1 &
outside_pid=$!
expect_exit 0
# Its normal place is where the machine cascaded it, which depends on when its window came.
tr -d '\r' <"$WIN_INI" |
  grep -q "^Win0=Z:\\\\USR\\\\BIN\\\\XCLOCK 7 21 405 53 437 normal=[0-9,]* dir=$(printf '%s' "$home" | sed 's/\\/\\\\/g')$" ||
  fail "xclock is not recorded as an icon in its folder: $(cat "$WIN_INI")"
grep -q "^Win[0-9]*=$(printf '%s' "$outside" | sed 's/\\/\\\\/g') 1 " "$WIN_INI" ||
  fail "the program started outside is not recorded: $(cat "$WIN_INI")"
# The end of the session asked it to close, and it did.
wait "$outside_pid" 2>/dev/null
finish
