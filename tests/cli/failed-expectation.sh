# A failed expectation exits 1 and names the script and the line, what was expected and what was
# found; it stops the run, so the lines after it and the scripts after it are not run.
source "$(dirname "$0")/lib.sh"

script first.dvs \
  'program C:\APPS\A.EXE title=Alpha' \
  'boot' \
  '# a comment line is counted too' \
  'expect running C:\APPS\A.EXE 0' \
  'start C:\APPS\A.EXE' \
  'expect running C:\APPS\A.EXE 2' \
  'desktop'
script second.dvs 'start C:\APPS\CALC.EXE'

run 1 run first.dvs second.dvs
expect_in err 'first.dvs:6: expectation failed: expected 2 running, found 1'
expect_in out '> expect running C:\APPS\A.EXE 2'
expect_not_in out '> desktop'
expect_not_in out 'CALC.EXE'

# The desktop found is shown in the listing's own words.
script window.dvs 'program C:\APPS\A.EXE title=Alpha' 'boot' 'start C:\APPS\A.EXE' \
  'expect window C:\APPS\A.EXE maximized'
run 1 run window.dvs
expect_in err 'window.dvs:4: expectation failed: expected C:\APPS\A.EXE maximized, found'
expect_in err '"Alpha" normal visible'

finish
