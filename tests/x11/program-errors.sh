# What the real programs write on their error output goes to the session's log in the world,
# never into dorvalet's own: a program that complains as it starts leaves its line in
# program-errors.log, and the transcript says where it is. The next session makes the log anew,
# and with quiet programs says nothing of it.
source "$(dirname "$0")/lib.sh"
FAULT_CLIENT=$(realpath "$2")

mkdir -p bin
cp "$FAULT_CLIENT" bin/FAULT
folder=$(cd bin && pwd)
printf '#!/bin/sh\necho "noisy: a font is missing" >&2\nexec %s --title Noisy\n' \
  "$folder/FAULT" >bin/NOISY
chmod +x bin/NOISY
dos() { # the Z: name of a host path
  printf 'Z:%s' "$(printf '%s' "$1" | tr '/' '\\' | tr '[:lower:]' '[:upper:]')"
}
LOG=$WORLD/program-errors.log

start_display
script noisy.dvs \
  'boot' \
  "start $(dos "$folder/NOISY")" \
  'expect window "Noisy" normal'
run 0 x11 --display "$DISPLAY_NAME" --world "$WORLD" noisy.dvs
[ -s run.err ] && fail "a program's complaint reached dorvalet's error output: $(cat run.err)"
expect_in "$LOG" "noisy: a font is missing"
expect_in run.out "dorvalet x11: what the programs wrote on their error output is in $LOG"

script quiet.dvs \
  'boot' \
  "start \"$(dos "$folder/FAULT") --title Quiet\"" \
  'expect window "Quiet" normal'
run 0 x11 --display "$DISPLAY_NAME" --world "$WORLD" quiet.dvs
[ -s "$LOG" ] && fail "the log of the quiet session holds: $(cat "$LOG")"
expect_not_in run.out "program-errors.log"
[ -s run.err ] && fail "the quiet session wrote to standard error: $(cat run.err)"
finish
