# dorvalet shell at a terminal (a pseudo-terminal that script(1) makes): a box that waits for the
# user is shown once, by the transcript, and the prompt then names its buttons; the Tab key
# completes a DOS path from the world's disk, in any case, to the upper-case DOS name, and a
# folder to its name and a backslash.
source "$(dirname "$0")/lib.sh"

new_world world
# At a terminal the shell reads keys as they come: a Tab completes the word before it. (The
# command script, not the function of lib.sh that writes a session script.)
printf '%s\n' 'boot' 'wait' 'end-session' 'No' 'boot' \
  $'start c:\\ap\tcal\t' 'expect running C:\APPS\CALC.EXE 1' $'start C:\\APPS\\CARD\t' 'quit' |
  command script -qec "\"$DORVALET\" shell --world world" /dev/null >out 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the shell at a terminal exited with $status"
tr -d '\r' <out >screen
[ "$(grep -c 'Save this session?' screen)" -eq 1 ] || fail "the box is not shown exactly once"
expect_in screen 'dorvalet [Yes/No]> No'
expect_in screen 'started C:\APPS\CALC.EXE (SW_SHOWNORMAL)'
expect_in screen 'started C:\APPS\CARDFILE.EXE (SW_SHOWNORMAL)'
expect_not_in screen 'expectation failed'

finish
