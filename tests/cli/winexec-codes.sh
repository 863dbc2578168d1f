# The story winexec-codes.dvs reaches every result of WinExec's error table; its transcript shows
# each start's result, which a script cannot assert: 2, 3 and 11 from the disk, then every code
# that the stand-ins are described to fail with, in the order of the starts.
source "$(dirname "$0")/lib.sh"

run 0 run "$STORIES/winexec-codes.dvs"
grep -oE 'WinExec gives [0-9]+' out | cut -d' ' -f3 | tr '\n' ' ' >codes
expected='2 3 11 0 10 11 12 13 14 15 16 17 18 31 '
[ "$(cat codes)" = "$expected" ] || fail "the starts gave $(cat codes), not $expected"
expect_in out 'WinExec gives 2 (File not found)'
expect_in out 'WinExec gives 3 (Path not found)'
expect_in out 'WinExec gives 16 (Cannot run 2nd instance of this application)'
expect_not_in out '  started C:\APPS\E'

finish
