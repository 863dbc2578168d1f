# A symbolic link in a world's drive folder that points outside the world is not followed: a
# program cannot be started through it, nothing is written or removed through it, and a WIN.INI
# that is such a link reads as empty and is never written. No file outside the world changes.
source "$(dirname "$0")/lib.sh"

new_world world
mkdir outside
printf 'MZ Windows 3.x program\r\ntitle=Outside\r\n' >outside/PROG.EXE
echo 'kept' >outside/KEEP.TXT
printf '[windows]\r\nBorderWidth=9\r\n' >outside/WIN.INI
cp -a outside outside.before
ln -s ../../../outside world/drives/C/LINK
ln -s ../../../../outside/PROG.EXE world/drives/C/APPS/LPROG.EXE

script start.dvs \
  'boot' \
  'start C:\LINK\PROG.EXE' \
  'start C:\APPS\LPROG.EXE' \
  'expect started C:\LINK\PROG.EXE 0' \
  'expect started C:\APPS\LPROG.EXE 0' \
  'expect windows C:\LINK\PROG.EXE 0'
run 0 run --world world start.dvs

# line | what standard error says of it
refused=(
  'program C:\LINK\NEW.EXE|cannot write C:\LINK\NEW.EXE: access denied'
  'program C:\APPS\LPROG.EXE title=Mine|cannot write C:\APPS\LPROG.EXE: access denied'
  'remove C:\LINK\KEEP.TXT|cannot remove C:\LINK\KEEP.TXT: access denied'
  'remove C:\APPS\LPROG.EXE|cannot remove C:\APPS\LPROG.EXE: access denied'
)
for case in "${refused[@]}"; do
  script start.dvs "${case%%|*}"
  run 1 run --world world start.dvs
  expect_line err 'start.dvs:1: error: ' "${case#*|}"
done
[ -L world/drives/C/APPS/LPROG.EXE ] || fail "the link itself was removed or replaced"

ini=world/drives/C/WINDOWS/WIN.INI
rm "$ini"
ln -s ../../../../outside/WIN.INI "$ini"
script ini.dvs \
  'expect no-profile windows BorderWidth' \
  'boot' \
  'expect no-profile windows BorderWidth'
run 0 run --world world ini.dvs
cat out err >all
expect_in all 'WIN.INI cannot be read'
script ini.dvs 'profile-write windows BorderWidth 5'
run 1 run --world world ini.dvs
expect_in err 'ini.dvs:1: error: WIN.INI refused the write to [windows]'

diff -r outside.before outside >/dev/null || fail "a file outside the world was changed"
[ -z "$(ls -A "$SCRATCH" | grep -v -x -e world -e outside -e outside.before -e '.*\.dvs' \
  -e out -e err -e all)" ] || fail "a file was written beside the world: $(ls -A "$SCRATCH")"

finish
