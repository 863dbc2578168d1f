# A hand-written WIN.INI, with comments, odd spacing, mixed case, mixed line ends, a duplicate
# section and no final line end, is read by Windows' rules; editing some keys keeps every other
# line byte for byte, and profile-print shows the file as it stands, a line of the file a line.
source "$(dirname "$0")/lib.sh"

new_world world
ini=world/drives/C/WINDOWS/WIN.INI
# One line of the Desktop section ends in a lone CR, one of the windows section in a lone LF.
printf '%s' \
  $'; a hand-written WIN.INI\r\n' \
  $'orphan=before any section\r\n' \
  $'[windows]\r\n' \
  $'  load = clock\r\n' \
  $'run=\r\n' \
  $'Beep=yes\n' \
  $'[Desktop]\r\n' \
  $'Pattern=(None)\r' \
  $'\tWallpaper\t=\t"leaves.bmp"\t\r\n' \
  $'Quoted=\'single\'\r\n' \
  $'HalfQuoted="open\r\n' \
  $'TwoQuotes=""\r\n' \
  $'No equals here\r\n' \
  $';Commented=1\r\n' \
  $'#hash=1\r\n' \
  $'trailing=1 ;a\r\n' \
  $'dup=first\r\n' \
  $'DUP=second\r\n' \
  $'CtrlZ=\x1a value\x1a\r\n' \
  $'\r\n' \
  $'[desktop]\r\n' \
  $'Pattern=ignored\r\n' \
  $'Extra=ignored\r\n' \
  $'[Last]\r\n' \
  $'key=no final line end' >"$ini"

script read.dvs \
  'expect profile WINDOWS LOAD clock' \
  'expect keys windows load run Beep' \
  'expect no-profile "" orphan' \
  'expect profile Desktop Pattern (None)' \
  'expect profile Desktop Wallpaper leaves.bmp' \
  'expect profile Desktop Quoted single' \
  'expect profile Desktop HalfQuoted """open"' \
  'expect profile Desktop TwoQuotes ""' \
  'expect no-profile Desktop "No equals here"' \
  'expect no-profile Desktop ;Commented' \
  'expect profile Desktop "#hash" 1' \
  'expect profile Desktop trailing "1 ;a"' \
  'expect profile Desktop dup first' \
  'expect profile Desktop CtrlZ value' \
  'expect no-profile Desktop Extra' \
  'expect profile Last key "no final line end"'
run 0 run --world world read.dvs

script edit.dvs \
  'profile-write desktop PATTERN (Tiles)' \
  'profile-write Desktop dup changed' \
  'profile-write Desktop Fresh new' \
  'profile-write Last added yes' \
  'profile-write "Brand New" key value' \
  'profile-delete windows Beep' \
  'profile-write windows run ""' \
  'profile-print'
run 0 run --world world edit.dvs

# A changed key keeps its spelling and its line end; a new key follows the last key line of its
# section; a file without a final line end gets one before what is added.
printf '%s' \
  $'; a hand-written WIN.INI\r\n' \
  $'orphan=before any section\r\n' \
  $'[windows]\r\n' \
  $'  load = clock\r\n' \
  $'run=\r\n' \
  $'[Desktop]\r\n' \
  $'Pattern=(Tiles)\r' \
  $'\tWallpaper\t=\t"leaves.bmp"\t\r\n' \
  $'Quoted=\'single\'\r\n' \
  $'HalfQuoted="open\r\n' \
  $'TwoQuotes=""\r\n' \
  $'No equals here\r\n' \
  $';Commented=1\r\n' \
  $'#hash=1\r\n' \
  $'trailing=1 ;a\r\n' \
  $'dup=changed\r\n' \
  $'DUP=second\r\n' \
  $'CtrlZ=\x1a value\x1a\r\n' \
  $'Fresh=new\r\n' \
  $'\r\n' \
  $'[desktop]\r\n' \
  $'Pattern=ignored\r\n' \
  $'Extra=ignored\r\n' \
  $'[Last]\r\n' \
  $'key=no final line end\r\n' \
  $'added=yes\r\n' \
  $'[Brand New]\r\n' \
  $'key=value\r\n' >expected.ini
cmp expected.ini "$ini" >/dev/null || fail "WIN.INI after the edits is not the file expected"

{
  echo '> profile-print'
  awk 'BEGIN { RS = "\r\n|\r|\n" } { print "  " $0 }' expected.ini
} >expected.out
sed -n '/^> profile-print$/,$p' out >printed.out
cmp expected.out printed.out >/dev/null || fail "profile-print does not show the file as it stands"

finish
