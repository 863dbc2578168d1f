# A WIN.INI that cannot be read (here a folder stands in its place) reads as empty, and Windows
# still starts. It is never written to: the operator's write is refused, which stops the run and
# names the line, and the reason is reported.
source "$(dirname "$0")/lib.sh"

new_world world
ini=world/drives/C/WINDOWS/WIN.INI
rm "$ini"
mkdir "$ini"

script read.dvs \
  'expect no-profile windows BorderWidth' \
  'boot' \
  'expect running C:\WINDOWS\PROGMAN.EXE 1'
run 0 run --world world read.dvs
cat out err >all
expect_in all 'WIN.INI cannot be read'

script write.dvs 'profile-write Mine Key Value' 'boot'
run 1 run --world world write.dvs
expect_in err 'write.dvs:1: error: WIN.INI refused the write to [Mine]'
[ -d "$ini" ] && [ -z "$(ls -A "$ini")" ] || fail "the folder in WIN.INI's place was touched"

finish
