# The lines between repeat N and end-repeat run N times over; each pass is told in the transcript
# as it begins, a failure names its pass, and the lines after the repeat run after the last pass.
source "$(dirname "$0")/lib.sh"

script days.dvs \
  'program C:\APPS\A.EXE title=Alpha' \
  'boot' \
  'repeat 3' \
  '  start C:\APPS\A.EXE' \
  'end-repeat' \
  'expect running C:\APPS\A.EXE 3'
run 0 run days.dvs
expect_in out '> repeat at days.dvs:3 (pass 1 of 3)'
expect_in out '> repeat at days.dvs:3 (pass 3 of 3)'
[ "$(grep -c '^> start C:' out)" = 3 ] || fail "the start ran $(grep -c '^> start C:' out) times, not 3"

script failing.dvs \
  'program C:\APPS\A.EXE title=Alpha' \
  'boot' \
  'repeat 3' \
  '  start C:\APPS\A.EXE' \
  '  expect running C:\APPS\A.EXE 1' \
  'end-repeat' \
  'desktop'
run 1 run failing.dvs
expect_in err 'failing.dvs:5 (pass 2 of 3): expectation failed: expected 1 running, found 2'
expect_not_in out '(pass 3 of 3)'
expect_not_in out '> desktop'

# A repeat written wrong is a bad line: nothing runs.
script open.dvs 'boot' 'repeat 2' 'start C:\APPS\CALC.EXE'
run 2 run open.dvs
expect_in err 'open.dvs:2: error: repeat has no end-repeat'
expect_not_in out '> boot'

finish
