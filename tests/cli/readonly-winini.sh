# A read-only WIN.INI is never replaced: a write is reported, the run goes on, and the file stays
# as it was, byte for byte, also when a program writes to it at the end of the session (Dorvalet,
# which Windows starts from the default world's load=).
source "$(dirname "$0")/lib.sh"

new_world world
ini=world/drives/C/WINDOWS/WIN.INI
cp "$ini" before.ini
chmod a-w "$ini"

script write.dvs \
  'profile-write Mine Key Value' \
  'expect profile Mine Key Value' \
  'boot' \
  'wait' \
  'end-session' \
  'answer Yes' \
  'expect running C:\WINDOWS\PROGMAN.EXE 0'
run 0 run --world world write.dvs
cat out err >all
expect_in all 'WIN.INI: the changes were not saved, the file is read-only'
expect_in out '> expect running C:\WINDOWS\PROGMAN.EXE 0'
cmp -s before.ini "$ini" || fail "the read-only WIN.INI was changed"
[ -z "$(find world -name '*.tmp')" ] || fail "a temporary copy was left: $(find world -name '*.tmp')"

finish
