# What a client says of itself is no proof of which process it is. A window's process is what
# the X server knows of its local connection, confirmed by /proc; a window without that proof is
# an outside client of its own, recorded under no program and cut off the display at the end.
# A signal goes only to a process the machine started, and only once its windows were asked.
#
# | client                                                    | what holds                        |
# |-----------------------------------------------------------|-----------------------------------|
# | Liar: over TCP, as from another machine, claims the started Innocent's number (_NET_WM_PID), and cannot be asked to close | no program: never saved; Innocent is saved once, asked at the end and ends by itself (exit code 0), never signalled; the liar is cut off (exit code 3) |
# | Decoy liar: over TCP, claims a started program that shows no window | the decoy is never saved |
# | Local liar: claims Innocent's number on a local connection | its own program, started outside |
# | Orphan: the process that opened its connection has gone  | no program: never saved; cut off at the end |
# | Forked: started by the machine, forks and exits once framed, its child keeps the window | the task lives on with the window, which is saved under its program and asked at the end |
source "$(dirname "$0")/lib.sh"
HOSTILE_CLIENT=$(realpath "$3")
mkdir -p bin
cp "$HOSTILE_CLIENT" bin/HOSTILE
cp "$HOSTILE_CLIENT" bin/TOLD
cp /usr/bin/sleep bin/DECOY
folder=$(cd bin && pwd)
wrapper() { # wrapper NAME OPTIONS...: the hostile client with those options
  printf '#!/bin/sh\nexec %s %s\n' "$folder/HOSTILE" "${*:2}" >"bin/$1"
  chmod +x "bin/$1"
}
wrapper INNOCENT window Innocent
wrapper FORKER window --fork-when-framed Forked
name() { dos_path "$folder/$1"; }
escaped() { name "$1" | sed 's/\\/\\\\/g'; }

XVFB_TCP=1 start_display
script session.dvs \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  "start $(name INNOCENT)" \
  "start $(name DECOY) 1000" \
  'await window "Innocent" normal' \
  'desktop' \
  'await window "Liar" normal' \
  'await window "Decoy liar" normal' \
  'await window "Orphan" normal' \
  'await window "Local liar" normal' \
  "expect windows $(name INNOCENT) 1" \
  "start $(name FORKER)" \
  'await window "Forked" normal' \
  'desktop' \
  'await window "Parent gone" normal' \
  "expect windows $(name FORKER) 1" \
  'end-session'
start_dorvalet session.dvs
wait_desktop 1
pid_of() { # pid_of NAME: the process the machine started for that program, from the transcript
  sed -n "s/^ *started $(escaped "$1") on the host, process \([0-9]*\)$/\1/p" out | head -n 1
}
innocent=$(pid_of INNOCENT)
decoy=$(pid_of DECOY)
[ -n "$innocent" ] && [ -n "$decoy" ] || abort "the started programs' processes are not told"
# Over TCP the server knows no process of the client.
tcp_display=localhost$DISPLAY_NAME
DISPLAY=$tcp_display bin/HOSTILE window --claim-pid "$innocent" --no-close-protocol Liar \
  >liar.out 2>&1 &
liar=$!
DISPLAY=$tcp_display bin/HOSTILE window --claim-pid "$decoy" --no-close-protocol 'Decoy liar' \
  >decoy-liar.out 2>&1 &
decoy_liar=$!
bin/HOSTILE window --claim-pid "$innocent" 'Local liar' >local-liar.out 2>&1 &
bin/HOSTILE window --orphan --no-close-protocol Orphan >orphan.out 2>&1 &
wait_desktop 2
# The parent of Forked has ended (a zombie until the machine reaps it, on the same round of the
# display that takes in the next window): a window from outside tells the script so.
forker=$(pid_of FORKER)
[ -n "$forker" ] || abort "the forking program's process is not told"
parent_gone() { [ ! -e "/proc/$forker" ] || grep -q ') Z ' "/proc/$forker/stat"; }
until_true "the forking program's parent did not end" parent_gone
bin/TOLD window 'Parent gone' >/dev/null 2>&1 &
expect_exit 0

expect_in out "of $(name FORKER) ended; its task lives on while its windows stand"
expect_in out "ended $(name INNOCENT), exit code 0"
[ "$(grep -c "^Win[0-9]*=$(escaped INNOCENT) " "$WIN_INI")" -eq 1 ] ||
  fail "Innocent is not saved once: $(cat "$WIN_INI")"
grep -q "^Win[0-9]*=$(escaped DECOY) " "$WIN_INI" && fail "the decoy was saved: $(cat "$WIN_INI")"
grep -q "^Win[0-9]*=$(escaped FORKER) " "$WIN_INI" ||
  fail "the window of the forked child is not saved under its program: $(cat "$WIN_INI")"
# The local liar is a program of its own, started from outside; the others are none.
[ "$(grep -c "^Win[0-9]*=$(escaped HOSTILE) " "$WIN_INI")" -eq 1 ] ||
  fail "only the local liar is an outside program to save: $(cat "$WIN_INI")"
# Cut off the display, a client finds its connection broken (the hostile client's exit code 3).
for pid in "$liar" "$decoy_liar"; do
  wait "$pid"
  status=$?
  [ "$status" -eq 3 ] || fail "a liar ended with $status, not 3 (cut off)"
done
no_untrusted_left() { ! pgrep -f "$folder/" >/dev/null; }
until_true "a client of the story still runs after the session" no_untrusted_left
finish
