# Values stand in WIN.INI as Windows writes them, raw: Autoload turned on over an empty load line
# leaves "load= C:\DORVALET\DORVALET.EXE", the blank included, though a read trims it; turned
# off, it cuts the name out of the line as read and leaves the blank before it. Blanks at a
# value's edges and quotes around it go into the file as given.
source "$(dirname "$0")/lib.sh"

new_world world
ini=world/drives/C/WINDOWS/WIN.INI

# expect_bytes TEXT: WIN.INI holds TEXT, line ends and all.
expect_bytes() {
  local bytes
  bytes=$(cat "$ini" && echo .)
  [[ "${bytes%.}" == *"$1"* ]] || fail "WIN.INI does not hold: $(printf '%q' "$1")"
}

script on.dvs \
  'profile-write windows load ""' \
  'profile-delete Dorvalet' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'menu C:\DORVALET\DORVALET.EXE Autoload' \
  'expect profile windows load C:\DORVALET\DORVALET.EXE' \
  'end-session' \
  'answer Yes'
run 0 run --world world on.dvs
expect_bytes $'\r\nload= C:\\DORVALET\\DORVALET.EXE\r\nrun=\r\n'

script off.dvs \
  'boot' \
  'wait' \
  'menu C:\DORVALET\DORVALET.EXE Autoload' \
  'expect profile windows load ""'
run 0 run --world world off.dvs
expect_bytes $'\r\nload= \r\nrun=\r\n'

script values.dvs \
  'profile-write Raw Wallpaper "  leaves.bmp "' \
  'profile-write Raw Pattern """(None)"""' \
  'profile-write Raw Title "a ""b"" c"' \
  'expect profile Raw Wallpaper leaves.bmp' \
  'expect profile Raw Pattern (None)' \
  'expect profile Raw Title "a ""b"" c"'
run 0 run --world world values.dvs
expect_bytes $'\r\n[Raw]\r\nWallpaper=  leaves.bmp \r\nPattern="(None)"\r\nTitle=a "b" c\r\n'

finish
