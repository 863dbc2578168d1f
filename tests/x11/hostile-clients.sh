# Other clients of the display ask what the person could not, and careless programs come and go:
# the machine's truth and the screen's stay one. Each act is a row of the table below, played by
# the tests' hostile client; after each, the session script checks the machine, the test checks
# the screen, and a new program is still framed within 2 s. At the end a whole WIN.INI is saved.
#
# | act                                        | what holds                                     |
# |--------------------------------------------|------------------------------------------------|
# | maximize and activate Dorvalet's icon      | it stays an icon (no Maximize; it refuses to open) |
# | iconify a program's window                 | it becomes an icon, as its minimize button does |
# | 30 short programs started outside          | each one's task ends with it                    |
# | a window placed at -32768 -32768           | its frame at -32768 on the screen, in the machine and in WIN.INI |
# | a title of overlong forms (C1 81)          | each byte is "?"                                |
# | iconify and maximize "Save this session?"  | the box stays as it is, and is answered         |
source "$(dirname "$0")/lib.sh"
HOSTILE_CLIENT=$(realpath "$2")
mkdir -p bin
cp "$HOSTILE_CLIENT" bin/HOSTILE
folder=$(cd bin && pwd)
H="Z:$(printf '%s' "$folder/HOSTILE" | tr '/' '\\' | tr '[:lower:]' '[:upper:]')"
hostile() { "$folder/HOSTILE" "$@"; }

# window_within_2s TITLE: a new program shows a window, and the window manager frames it
# (it becomes viewable) within 2 s.
window_within_2s() {
  hostile window --at 300 300 --size 100x60 "$1" >/dev/null 2>&1 &
  local started=$SECONDS
  local DEADLINE=2
  wait_window late "$1"
  [ $((SECONDS - started)) -le 2 ] || fail "the window \"$1\" took more than 2 s to come"
}

start_display
script session.dvs \
  'profile-write Dorvalet Autosave 0' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'desktop' \
  'await window "After icon" normal' \
  'expect window C:\DORVALET\DORVALET.EXE minimized' \
  "await started $H 31" \
  "await running $H 1" \
  'expect window "After icon" minimized' \
  'desktop' \
  'await window "Edge" normal -32768 -32768 -32560 -32591' \
  'await window "over??long??" normal' \
  "expect running $H 3" \
  'end-session' \
  'expect box Dorvalet "Save this session?"' \
  'desktop' \
  'await window "After box" normal' \
  'expect box Dorvalet "Save this session?"' \
  'expect window "Dorvalet" normal' \
  'await window "Checked" normal' \
  'answer Yes'
start_dorvalet session.dvs

# Dorvalet's icon: no Maximize in its menu, and its WM_QUERYOPEN says no.
wait_window dorvalet "Session Saver"
wait_desktop 1
wait_state "$dorvalet" _NET_WM_STATE_HIDDEN
hostile maximize "$dorvalet"
hostile activate "$dorvalet"
window_within_2s "After icon"
has_state "$dorvalet" _NET_WM_STATE_HIDDEN || fail "Dorvalet's icon opened at another's request"
has_no_state "$dorvalet" _NET_WM_STATE_MAXIMIZED_VERT || fail "Dorvalet's icon was maximized"
# What a window offers, anyone may ask: a program's window has a minimize button. It is asked
# once the script has seen the window come normal, so that both may not fall in one round.
wait_transcript '> expect window C:\DORVALET\DORVALET.EXE minimized'
hostile iconify "$late"
wait_state "$late" _NET_WM_STATE_HIDDEN

# Short programs from outside, one after the other: the machine keeps none of their tasks.
for i in $(seq 30); do
  hostile window --flash "Flash $i" >/dev/null 2>&1 || fail "flash $i could not show its window"
done
wait_desktop 2

# A window at the first pixel of the 16-bit range, and a title of overlong UTF-8.
hostile window --at -32768 -32768 Edge >/dev/null 2>&1 &
hostile window 'over\xc1\x81long\xc0\x80' >/dev/null 2>&1 &
wait_desktop 3
edge=$(xdotool search --name '^Edge$' | head -1)
# The client stands inside its frame, 4 pixels in from the frame's left edge.
left=$(xwininfo -id "$edge" | awk '/Absolute upper-left X/ { print $NF }')
[ "$left" = "-32764" ] || fail "the client placed at -32768 stands at $left on the screen"

# The box that waits for the person: neither an icon nor maximized, whoever asks.
wait_window box Dorvalet
hostile iconify "$box"
hostile maximize "$box"
window_within_2s "After box"
not_viewable "$box" && fail "the box went off the screen at another's request"
has_no_state "$box" _NET_WM_STATE_HIDDEN || fail "the box was made an icon"
has_no_state "$box" _NET_WM_STATE_MAXIMIZED_VERT || fail "the box was maximized"
# The screen is looked at: the script may answer the box.
hostile window Checked >/dev/null 2>&1 &

expect_exit 0
expect_in "$WIN_INI" "$H 1 -32768 -32768 -32560 -32591"
expect_in "$WIN_INI" "Autosave=0"
grep -q '^Win4=' "$WIN_INI" || fail "the session saved is not whole: $(cat "$WIN_INI")"
finish
