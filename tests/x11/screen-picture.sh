# The machine's screen is the display's, here 800 x 600: a maximized window's frame stands
# outside it, and the window manager's properties on the root tell tools the same size.
# `picture FILE.png` takes the screen as a PNG of that size; a picture that cannot be written
# stops the script with the reason.
source "$(dirname "$0")/lib.sh"

start_display 800x600
script session.dvs \
  'boot' \
  'start C:\WINDOWS\NOTEPAD.EXE' \
  'maximize C:\WINDOWS\NOTEPAD.EXE' \
  'expect window C:\WINDOWS\NOTEPAD.EXE maximized -4 -4 804 604' \
  'picture screen.png' \
  'desktop' \
  'await window C:\WINDOWS\NOTEPAD.EXE normal'
start_dorvalet session.dvs

wait_window notepad Notepad
wait_desktop 1
wait_geometry "$notepad" "-4 -4 808 608"
xprop -root _NET_WORKAREA | grep -qF '= 0, 0, 800, 600' || fail "the work area: $(xprop -root _NET_WORKAREA)"
xprop -root _NET_DESKTOP_GEOMETRY | grep -qF '= 800, 600' ||
  fail "the desktop's size: $(xprop -root _NET_DESKTOP_GEOMETRY)"
clients=$(xprop -root _NET_CLIENT_LIST)
[[ $clients == *"$(printf '0x%x' "$notepad")"* ]] || fail "Notepad is not a client: $clients"
check=$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{ print $NF }')
xprop -id "$check" _NET_WM_NAME | grep -q '"Dorvalet"' || fail "the window manager's check window has no name"

# The PNG signature, then the IHDR chunk with the width and the height, big-endian.
header=$(od -An -tx1 -N24 screen.png | tr -d ' \n')
[ "${header:0:16}" = 89504e470d0a1a0a ] || fail "screen.png is no PNG: $header"
[ "${header:24:8}" = 49484452 ] || fail "screen.png has no IHDR first: $header"
size="$((16#${header:32:8})) x $((16#${header:40:8}))"
[ "$size" = "800 x 600" ] || fail "screen.png is $size, not 800 x 600"

click_maximize "$notepad"
expect_exit 0

script unwritable.dvs 'boot' 'picture no-such-folder/screen.png'
start_dorvalet unwritable.dvs
expect_exit 1
expect_in err 'unwritable.dvs:2'
expect_in err 'cannot write the picture no-such-folder/screen.png'
finish
