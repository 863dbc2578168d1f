# `dorvalet x11` where no X server runs: it starts an Xvfb of its own and says on the transcript
# which display that is, and that it cannot be seen, so that a program given that DISPLAY comes
# on its screen and `dorvalet x11 end --display :N` ends the session there. The server goes with
# the session.
source "$(dirname "$0")/lib.sh"

# dorvalet's own server, stopped here too should the test end before dorvalet has stopped it.
OWN_SERVER=
trap '[ -n "$OWN_SERVER" ] && kill -TERM "$OWN_SERVER" 2>/dev/null; cleanup' EXIT

env -u DISPLAY "$DORVALET" x11 --world "$WORLD" >out 2>err </dev/null &
DORVALET_PID=$!
wait_transcript 'dorvalet x11: the display :'
display=$(sed -n 's/^dorvalet x11: the display \(:[0-9]*\) .*/\1/p' out | head -1)
[ -n "$display" ] || abort "no display named on the transcript: $(cat out)"
OWN_SERVER=$(pgrep -P "$DORVALET_PID" -x Xvfb)
[ -n "$OWN_SERVER" ] || fail "no Xvfb runs as dorvalet's own server"
expect_in out "dorvalet x11: the display $display runs on an Xvfb of its own, which cannot be seen: DISPLAY=$display reaches it, and \"dorvalet x11 end --display $display\" ends its session"

export DISPLAY=$display
wait_window progman "Program Manager"
run 0 x11 end --display "$display"
expect_exit 0
expect_in out 'Windows ends'
[ -s err ] && fail "dorvalet wrote to standard error: $(cat err)"
# Its process, not its display, is looked at: once it has gone another test's server may take the
# same display number.
kill -0 "$OWN_SERVER" 2>/dev/null && fail "the Xvfb on $display runs on after the session"
finish
