# A WIN.INI with a line of a megabyte is read and edited like any other: the keys around it are
# found, the long value can be replaced, and the boot reads a megabyte load= line without harm.
source "$(dirname "$0")/lib.sh"

new_world world
ini=world/drives/C/WINDOWS/WIN.INI
megabyte=$(head -c 1048576 /dev/zero | tr '\0' x)
{
  printf '[windows]\r\nload=%s\r\nrun=\r\n' "$megabyte"
  printf '[Big]\r\nbefore=1\r\nhuge=%s\r\nafter=2\r\n' "$megabyte"
} >"$ini"

script long.dvs \
  'expect profile Big before 1' \
  'expect profile Big after 2' \
  'expect keys Big before huge after' \
  'boot' \
  'expect running C:\WINDOWS\PROGMAN.EXE 1' \
  'profile-write Big huge small' \
  'expect profile Big huge small'
run 0 run --world world long.dvs
printf '[windows]\r\nload=%s\r\nrun=\r\n[Big]\r\nbefore=1\r\nhuge=small\r\nafter=2\r\n' \
  "$megabyte" >expected.ini
cmp -s expected.ini "$ini" || fail "WIN.INI is not as expected after the write"

finish
