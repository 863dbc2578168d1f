# Terminals of a daemon (rxvt-unicode: urxvtc asks urxvtd, which Windows starts from load=, to
# open each window): every window is the daemon's process's, but carries the startup id of the
# urxvtc that asked for it, and is recorded as that start, with its own command tail, never as
# the daemon. The next morning Windows starts the daemon again and the restore starts the
# terminals, each where it was.
source "$(dirname "$0")/lib.sh"
export RXVT_SOCKET=$SCRATCH/urxvt-socket

records_are() { # the records of urxvtc's windows, by their tails, sorted
  [ "$(tr -d '\r' <"$WIN_INI" | grep -F '=Z:\USR\BIN\URXVTC 1 ' | sed -n 's/.* args=//p' |
    sort | tr '\n' ' ')" = "-T One -T Two " ]
}

start_display
script day1.dvs \
  'profile-write windows load Z:\USR\BIN\URXVTD' \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'start Z:\USR\BIN\URXVTC -T One' \
  'move "One" 20 20 420 300' \
  'start Z:\USR\BIN\URXVTC -T Two' \
  'move "Two" 200 150 600 430' \
  'end-session'
start_dorvalet day1.dvs
expect_exit 0
records_are || fail "the terminals are recorded so: $(grep '^Win' "$WIN_INI")"
! grep -q '^Win[0-9]*=Z:\\USR\\BIN\\URXVTD' "$WIN_INI" ||
  fail "the daemon is recorded: $(grep '^Win' "$WIN_INI")"

script day2.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'await windows Z:\USR\BIN\URXVTC 2' \
  'desktop' \
  'end-session'
start_dorvalet day2.dvs
wait_window one One
wait_window two Two
expect_exit 0
records_are || fail "the next day the terminals are recorded so: $(grep '^Win' "$WIN_INI")"
finish
