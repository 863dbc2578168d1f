#!/usr/bin/env bash
# The demo leaves a picture of the desktop before the save and one after the restore. Both render
# with rsvg-convert, and each holds what the desktop listing holds: the same windows and icons,
# with their captions.
set -euo pipefail
dorvalet=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: run scripts/setup" >&2; exit 1; }
"$dorvalet" demo --keep "$work/world" >"$work/transcript"

# The listing of one desktop as "kind caption" lines: icons for minimized windows.
listed() {
  awk -v title="$1" '
    $0 == title ":" { inside = 1; next }
    inside && $0 == "" { exit }
    inside && / visible / {
      caption = $0; sub(/^[^"]*"/, "", caption); sub(/".*$/, "", caption)
      print (/ minimized / ? "icon" : "program") " " caption
    }' "$work/transcript" | sort
}

# The drawn windows of one picture as "kind caption" lines.
drawn() {
  grep -o '<g class="window"[^>]*data-kind="[a-z]*">\|<title>[^<]*</title>' "$1" |
    awk '/^<g/ { kind = $0; sub(/.*data-kind="/, "", kind); sub(/".*/, "", kind); next }
         kind != "" { title = $0; gsub(/<\/?title>/, "", title); print kind " " title; kind = "" }' |
    sort
}

for picture in before after; do
  svg="$work/world/$picture.svg"
  rsvg-convert "$svg" -o "$work/$picture.png"
  [ -s "$work/$picture.png" ] || { echo "$picture.svg rendered to nothing" >&2; exit 1; }
done
check() {
  local want got
  want=$(listed "$1")
  got=$(drawn "$work/world/$2.svg")
  if [ "$want" != "$got" ]; then
    printf '%s.svg does not hold the desktop.\nexpected:\n%s\nfound:\n%s\n' "$2" "$want" "$got" >&2
    exit 1
  fi
  [ -n "$want" ] || { echo "the demo listed no windows" >&2; exit 1; }
}
check "The desktop before the save" before
check "The desktop after the restore" after
echo "both pictures render and hold the desktop's windows and icons"
