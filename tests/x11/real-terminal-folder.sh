# A terminal comes back where its shell was: the person starts an xterm, changes its shell's
# folder with cd, and minimizes it; the save records the folder of the shell in the terminal's
# foreground (not the xterm's own, which stays in /usr/bin), and the xterm that Dorvalet starts
# the next day has its shell in that folder, with the terminal's arguments and its normal place.
source "$(dirname "$0")/lib.sh"

mkdir -p project
project="$SCRATCH/project"
project_folder=$(printf 'Z:%s' "$project" | tr '/' '\\' | tr '[:lower:]' '[:upper:]')

# The terminal's shell reads no start-up files of the person's, so that what is typed is read at
# once.
export SHELL=/bin/sh
start_display
script day1.dvs \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'start Z:\USR\BIN\XTERM -T worker' \
  'move Z:\USR\BIN\XTERM 40 40 436 292' \
  'desktop' \
  'await window Z:\USR\BIN\XTERM minimized' \
  'end-session'
start_dorvalet day1.dvs
wait_desktop 1

shell_of() { pgrep -P "$1" | head -1; }
shell_in() { # shell_in XTERM_PID FOLDER
  local shell
  shell=$(shell_of "$1")
  [ -n "$shell" ] && [ "$(readlink "/proc/$shell/cwd")" = "$2" ]
}
wait_window worker worker
xterm_pid=$(xprop -id "$worker" _NET_WM_PID | awk '{ print $3 }')
until_true "the xterm's shell did not start in /usr/bin" shell_in "$xterm_pid" /usr/bin
xdotool windowfocus "$worker"
xdotool type --delay 20 "cd $project"
xdotool key Return
until_true "the shell did not change its folder" shell_in "$xterm_pid" "$project"
xdotool windowminimize "$worker"
expect_exit 0
grep -qF "=Z:\\USR\\BIN\\XTERM 7 " "$WIN_INI" &&
  grep -qF " normal=40,40,436,292 dir=$project_folder args=-T worker" "$WIN_INI" ||
  fail "the xterm is not recorded with its shell's folder: $(cat "$WIN_INI")"

script day2.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'expect window Z:\USR\BIN\XTERM minimized' \
  "expect started-in Z:\\USR\\BIN\\XTERM $project_folder" \
  'open Z:\USR\BIN\XTERM' \
  'expect window Z:\USR\BIN\XTERM normal 40 40 436 292' \
  'desktop' \
  'await window Z:\USR\BIN\XTERM minimized'
start_dorvalet day2.dvs
wait_desktop 1
wait_window worker worker
xterm_pid=$(xprop -id "$worker" _NET_WM_PID | awk '{ print $3 }')
until_true "the restored xterm's shell does not work in $project" shell_in "$xterm_pid" "$project"
xdotool windowminimize "$worker"
expect_exit 0
finish
