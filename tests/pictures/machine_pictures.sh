#!/usr/bin/env bash
# The machine, its listing and its picture agree: a session ends with "Save this session?" up and
# Dorvalet's icon in the bottom row. The box stands in the picture at the rectangle the listing
# gives it, its question on one line, and every icon's title is drawn whole on the screen.
set -euo pipefail
dorvalet=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

cat >"$work/story.dvs" <<'STORY'
boot
start C:\DORVALET\DORVALET.EXE
wait
start C:\WINDOWS\NOTEPAD.EXE
minimize C:\WINDOWS\NOTEPAD.EXE
end-session
picture question.svg
desktop
STORY
(cd "$work" && "$dorvalet" run story.dvs >transcript)
svg="$work/question.svg"
[ -s "$svg" ] || fail "no picture was written"

# The lines of one window's group in the picture.
group() {
  awk -v handle="$1" '
    index($0, "data-handle=\"" handle "\"") { inside = 1; depth = 0 }
    inside { print; if (/^<g/) depth++; if (/^<\/g>/ && --depth == 0) exit }' "$svg"
}
attr() { sed -n "s/.* $1=\"\\([^\"]*\\)\".*/\\1/p"; }

box=$(grep ' C:\\WINDOWS\\SYSTEM\\USER.EXE "Dorvalet" ' "$work/transcript") ||
  fail "the listing shows no question box"
read -r handle _ _ _ _ left top right bottom <<<"$box"
frame=$(group "$handle" | grep '^<rect' | head -n 2)
want="$left $top $((right - left)) $((bottom - 1))"
got="$(sed -n 1p <<<"$frame" | attr x) $(sed -n 1p <<<"$frame" | attr y) \
$(sed -n 1p <<<"$frame" | attr width) $(sed -n 2p <<<"$frame" | attr y)"
[ "$want" = "$got" ] || fail "the box is drawn at $got, the listing gives $want (x y width bottom-1)"
group "$handle" | grep -q '>Save this session?</text>' ||
  fail "the question is not drawn on one line: $(group "$handle" | grep -o '>[^<]*</text>')"

icons=$(grep ' minimized visible ' "$work/transcript" | awk '{ print $1 }')
[ -n "$icons" ] || fail "the listing shows no icon"
for icon in $icons; do
  caption=$(group "$icon" | sed -n 's/^<title>\(.*\)<\/title>$/\1/p')
  drawn=$(group "$icon" | sed -n 's/^<text.*>\([^<]*\)<\/text>$/\1/p' | paste -sd ' ')
  [ "$drawn" = "$caption" ] || fail "the icon $icon is titled \"$caption\" but shows \"$drawn\""
  for y in $(group "$icon" | grep '^<text' | attr y); do
    [ $((y + 3)) -le 480 ] || fail "a line of the title of \"$caption\" stands at $y, off the screen"
  done
done
echo "the question box and every icon title stand where the machine put them, whole"
