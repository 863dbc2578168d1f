# The X server goes away while the session ends and Dorvalet saves it: dorvalet says which
# display went away and exits with 1, and WIN.INI is the old one or the new one, byte for byte,
# never a mix of the two nor a section half written.
source "$(dirname "$0")/lib.sh"

start_display
# Day one: eight xlogos saved, with Autosave on.
lines=('profile-write Dorvalet Autosave 1' 'boot' 'start C:\DORVALET\DORVALET.EXE' 'wait')
for i in 1 2 3 4 5 6 7 8; do
  lines+=('start Z:\USR\BIN\XLOGO' "move \"xlogo\" $((i * 20)) $((i * 20)) $((i * 20 + 150)) $((i * 20 + 150))")
done
lines+=('end-session' 'expect keys Dorvalet Autosave Autoload Win0 Win1 Win2 Win3 Win4 Win5 Win6 Win7 Win8')
script day1.dvs "${lines[@]}"
run 0 x11 --display "$DISPLAY_NAME" --world "$WORLD" day1.dvs

# Day two: the restore, then one window moved, so that the next save differs from the last.
script day2.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'expect windows Z:\USR\BIN\XLOGO 8' \
  'move "xlogo" 400 300 550 450' \
  'desktop' \
  'await window C:\DORVALET\DORVALET.EXE normal'
start_dorvalet day2.dvs
wait_desktop 1
expect_in out '"xlogo" normal visible 400 300 550 450'
cp "$WIN_INI" old.ini

# The session ends, and at once the server goes.
kill -TERM "$DORVALET_PID"
kill -KILL "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
XVFB_PID=
# dorvalet ends by itself once its display has gone; the timeout of the test is the limit.
wait "$DORVALET_PID"
DORVALET_STATUS=$?
DORVALET_PID=
case $DORVALET_STATUS in
0 | 1) ;;
*) fail "dorvalet exited with $DORVALET_STATUS" ;;
esac
# Whichever came first, the signal or the server's end, is told.
if [ "$DORVALET_STATUS" -eq 1 ] && ! grep -qE "the X display $DISPLAY_NAME went away|the session is to end" err; then
  fail "dorvalet exited with 1 and did not say why: $(cat err)"
fi

if ! cmp -s old.ini "$WIN_INI"; then
  # The new file: the whole section, the moved window on top.
  for key in Autosave Autoload Win0 Win1 Win2 Win3 Win4 Win5 Win6 Win7 Win8; do
    grep -q "^$key=" "$WIN_INI" || fail "WIN.INI changed but lacks $key: $(cat "$WIN_INI")"
  done
  expect_in "$WIN_INI" 'Win8=Z:\USR\BIN\XLOGO 1 400 300 550 450'
fi
finish
