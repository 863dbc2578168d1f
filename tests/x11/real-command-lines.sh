# Real programs come back doing what they did: an xterm started with a title of two words and a
# command (top) comes back running it under that title; xmessage given a file with a blank in its
# name comes back with the same argv, byte for byte; a "#!" script started from a terminal on the
# display is recorded under its script, with its own arguments and the folder it worked in, and
# comes back so; and xlogo, saved maximized, comes back maximized with its normal place, so that
# Restore shrinks it to where it stood before it was maximized.
source "$(dirname "$0")/lib.sh"

mkdir -p bin
printf 'A note in a file\nwhose name has a blank.\n' >"my notes.txt"
notes="$SCRATCH/my notes.txt"
# The interpreter shows the script's path and its arguments as its message.
printf '#!/usr/bin/xmessage\n' >bin/SHOWNOTE
chmod +x bin/SHOWNOTE
dos() { printf 'Z:%s' "$1" | tr '/' '\\' | tr '[:lower:]' '[:upper:]'; }
script_module=$(dos "$SCRATCH/bin/SHOWNOTE")
scratch_folder=$(dos "$SCRATCH")

start_display
script day1.dvs \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'start Z:\USR\BIN\XTERM -T "two words" -e top' \
  'move "two words" 20 20 416 259' \
  "start Z:\\USR\\BIN\\XMESSAGE -file \"$notes\"" \
  'start Z:\USR\BIN\XLOGO' \
  'move Z:\USR\BIN\XLOGO 20 300 220 460' \
  'maximize Z:\USR\BIN\XLOGO' \
  'desktop' \
  "await windows $script_module 1" \
  'end-session'
start_dorvalet day1.dvs
wait_desktop 1
# From a terminal on the display, as a person would start it, in the scratch folder.
"$SCRATCH/bin/SHOWNOTE" hello "two words" >shownote.out 2>&1 &
expect_exit 0

record_has() { # the WIN.INI line of a window key with this value
  grep -qxF -- "$1" <(sed -n 's/^Win[0-9]*=//p' "$WIN_INI" | tr -d '\r')
}
record_has 'Z:\USR\BIN\XTERM 1 20 20 416 259 args=-T "two words" -e top' ||
  fail "the xterm is not recorded with its command tail: $(cat "$WIN_INI")"
grep -q "^Win[0-9]*=Z:\\\\USR\\\\BIN\\\\XMESSAGE 1 [-0-9 ]* args=-file \"$(printf '%s' "$notes" | sed 's/[.]/\\./g')\"" "$WIN_INI" ||
  fail "xmessage is not recorded with its file: $(cat "$WIN_INI")"
record_has 'Z:\USR\BIN\XLOGO 3 -4 -4 644 484 normal=20,300,220,460' ||
  fail "xlogo is not recorded with its normal place: $(cat "$WIN_INI")"
grep -qF "=$script_module 1 " "$WIN_INI" && grep -qF " dir=$scratch_folder args=hello \"two words\"" "$WIN_INI" ||
  fail "the script is not recorded under its own name, folder and arguments: $(cat "$WIN_INI")"

script day2.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'expect window "two words" normal 20 20 416 259' \
  'expect window Z:\USR\BIN\XLOGO maximized -4 -4 644 484' \
  'restore Z:\USR\BIN\XLOGO' \
  'expect window Z:\USR\BIN\XLOGO normal 20 300 220 460' \
  "expect windows $script_module 1" \
  "expect started-in $script_module $scratch_folder" \
  'desktop' \
  'await window "two words" minimized'
start_dorvalet day2.dvs
wait_desktop 1

# Each program runs as it ran: the same argv, from the same folder.
argv_of() { tr '\0' '\n' <"/proc/$1/cmdline"; }
runs_top() { pgrep -x top -P "$1" >/dev/null; }
wait_window xterm 'two words'
xterm_pid=$(xprop -id "$xterm" _NET_WM_PID | awk '{ print $3 }')
until_true "the xterm does not run top" runs_top "$xterm_pid"
# Its own xmessage: another story on the machine may run one too.
message_pid=$(pgrep -n -f -- "xmessage -file $SCRATCH/")
[ "$(argv_of "$message_pid" | tail -n +2)" = "$(printf -- '-file\n%s' "$notes")" ] &&
  [ "$(readlink "/proc/$message_pid/cwd")" = /usr/bin ] ||
  fail "xmessage came back as: $(argv_of "$message_pid" | tr '\n' ' ')"
shownote_pid=$(pgrep -n -f -- "$SCRATCH/bin/SHOWNOTE")
[ "$(argv_of "$shownote_pid" | tail -2)" = "$(printf 'hello\ntwo words')" ] &&
  [ "$(readlink "/proc/$shownote_pid/cwd")" = "$SCRATCH" ] ||
  fail "the script came back as: $(argv_of "$shownote_pid" | tr '\n' ' ') in $(readlink "/proc/$shownote_pid/cwd")"
xdotool windowminimize "$xterm"
expect_exit 0
finish
