# A WIN.INI of binary junk does not crash the machine: it is read by the same rules as any other
# file, and a new section is added after it, the junk kept byte for byte. The junk comes from a
# seeded generator, so that a failure replays with the same bytes (JUNK_SEED picks other junk).
source "$(dirname "$0")/lib.sh"

new_world world
ini=world/drives/C/WINDOWS/WIN.INI
seed=${JUNK_SEED:-1}
perl -e 'srand($ARGV[0]); print chr(int(rand(256))) for 1 .. 4096' "$seed" >junk.ini
echo "junk-winini: junk of seed $seed"

cp junk.ini "$ini"

script junk.dvs \
  'boot' \
  'profile-print' \
  'profile-write "Fresh Section" Key Value' \
  'expect profile "Fresh Section" Key Value' \
  'start C:\APPS\CALC.EXE' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'end-session' \
  'answer Yes' \
  'expect running C:\APPS\CALC.EXE 0'
run 0 run --world world junk.dvs
cmp -s -n 4096 junk.ini "$ini" || fail "the junk did not stay as it was"
expect_in "$ini" '[Fresh Section]'

finish
