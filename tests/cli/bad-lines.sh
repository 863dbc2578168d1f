# A bad script line of each kind stops the run before anything is done: exit 2, and standard
# error names the script and the line (line 3, after a comment and a boot) with the reason.
source "$(dirname "$0")/lib.sh"

# line | the reason that standard error gives after "bad.dvs:3: error: "
cases=(
  'frobnicate|unknown command '"'"'frobnicate'"'"
  'expect sideways|unknown expectation '"'"'sideways'"'"
  'boot now|wrong number of words for boot'
  'start|wrong number of words for start'
  'move C:\APPS\A.EXE 1 2 3|wrong number of words for move'
  'profile-write "Desktop Pattern x|unterminated quote'
  'wait soon|'"'"'soon'"'"' is not a number'
  'move C:\APPS\A.EXE 1 2 3 4x|'"'"'4x'"'"' is not a number'
  'expect running C:\APPS\A.EXE -1|'"'"'-1'"'"' is out of range'
  'program C:\APPS\A.EXE windows=65|'"'"'65'"'"' is out of range'
  'program C:\..\OUTSIDE.EXE|the DOS path C:\..\OUTSIDE.EXE goes above the root of its drive'
  'start C:\APPS\..\..\..\etc\passwd|goes above the root of its drive'
  'remove D:\..\X.EXE|goes above the root of its drive'
  'expect window C:\APPS\A.EXE sideways|'"'"'sideways'"'"' is not a state'
  'answer Maybe|'"'"'Maybe'"'"' is not a button'
  'setting colour red|unknown setting '"'"'colour'"'"
  'activate 0x12|'"'"'0x12'"'"' is not a window handle'
  # A user's word is shown with its control bytes escaped, the backslashes of a path as they are.
  $'fro\abnicate|unknown command \'fro\\x07bnicate\''
  $'start C:\\APPS\\A\x01B.EXE|the DOS path C:\\APPS\\A\\x01B.EXE holds the character \'\\x01\''
  $'answer "Ye\ts\r"|\'Ye\\ts\\r\' is not a button'
)

for case in "${cases[@]}"; do
  line=${case%%|*}
  reason=${case#*|}
  script bad.dvs '# the line after the boot is wrong' 'boot' "$line"
  run 2 run bad.dvs
  expect_line err "bad.dvs:3: error: " "$reason"
  # The script is read whole before it runs, so not even the boot before the bad line is done.
  expect_empty out
done

# The same form on the command line.
run 2 $'pl\x1bay'
expect_in err "dorvalet: unknown command 'pl\\x1Bay' (demo, run, shell, init or x11)"

finish
