# dorvalet shell driven through a pipe: the commands come in on standard input and the
# transcript goes out as dorvalet run would write it, without prompts; errors go to standard
# error with the line of input, the shell goes on after them, and the end of input ends it with 0.
source "$(dirname "$0")/lib.sh"

commands=(
  'program C:\APPS\EDIT.EXE title=Edit'
  'boot'
  'start C:\APPS\EDIT.EXE'
  'move C:\APPS\EDIT.EXE 10 10 410 310'
  'expect window C:\APPS\EDIT.EXE normal 10 10 410 310'
  'desktop'
  'profile-write Mine Key Value'
  'profile-print Mine'
)
script session.dvs "${commands[@]}"
run 0 run --world scripted session.dvs
mv out scripted.out
printf '%s\n' "${commands[@]}" | "$DORVALET" shell --world piped >piped.out 2>piped.err
status=$?
[ "$status" -eq 0 ] || fail "the shell exited with $status"
expect_empty piped.err
cmp scripted.out piped.out >/dev/null || fail "the shell's transcript differs from run's"

printf '%s\n' 'boot' 'frobnicate' 'expect running C:\WINDOWS\PROGMAN.EXE 2' \
  'expect running C:\WINDOWS\PROGMAN.EXE 1' 'start C:\APPS\CALC.EXE' |
  "$DORVALET" shell --world piped >out 2>err
status=$?
[ "$status" -eq 0 ] || fail "the shell exited with $status after a bad line"
expect_in err "stdin:2: error: unknown command 'frobnicate'"
expect_in err 'stdin:3: expectation failed: expected 2 running, found 1'
expect_in out 'started C:\APPS\CALC.EXE'
expect_not_in out 'dorvalet>'

# A bare button word answers the box that waits for the user.
printf '%s\n' 'profile-write windows load ""' 'profile-delete Dorvalet' \
  'boot' 'start C:\DORVALET\DORVALET.EXE' 'wait' 'end-session' 'Yes' \
  'expect keys Dorvalet Autosave Autoload Win0' 'quit' 'boot' |
  "$DORVALET" shell --world piped >out 2>err
status=$?
[ "$status" -eq 0 ] || fail "the shell exited with $status after quit"
expect_empty err
expect_in out 'box "Dorvalet": "Save this session?"'
expect_in out 'Windows ends'
[ "$(grep -c 'Windows 3.10 starts' out)" -eq 1 ] || fail "the shell went on after quit"

# Without --world the world is made on first use under XDG_DATA_HOME, or else under HOME.
echo 'boot' | XDG_DATA_HOME="$SCRATCH/data" "$DORVALET" shell >out 2>err ||
  fail "the shell failed on its default world"
[ -f data/dorvalet/world/world.ini ] || fail "no world under XDG_DATA_HOME"
echo 'boot' | env -u XDG_DATA_HOME HOME="$SCRATCH/home" "$DORVALET" shell >out 2>err ||
  fail "the shell failed on its default world under HOME"
[ -f home/.local/share/dorvalet/world/world.ini ] || fail "no world under HOME"

finish
