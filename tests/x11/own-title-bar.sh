# A program that draws its own title bar (a GTK 3 header bar, which asks for no decorations in
# _MOTIF_WM_HINTS) gets no caption of ours, only a thin border; a drag on its header bar moves it
# and a drag of its grip sizes it (_NET_WM_MOVERESIZE); and it is recorded and restored where the
# person left it, like any other window.
source "$(dirname "$0")/lib.sh"
host_program GTKAPP "$(dirname "$0")/clients/gtk_app.py"
module=$MODULE
export APP_WORDS=headerbar


start_display
# The person minimizes Program Manager once the window stands where they want it.
script day1.dvs \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  "start $module" \
  'desktop' \
  "$AWAIT_PERSON" \
  'end-session'
start_dorvalet day1.dvs
wait_desktop 1
wait_window main "GTK Main"
extents=$(xprop -id "$main" _NET_FRAME_EXTENTS)
[ "$extents" = '_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 1, 1' ] ||
  fail "the window has a frame of its own and ours: $extents"
read -r x y width height <<<"$(client_place "$main")"
# It asked for 100,100: its frame, the thin border, stands there.
[ "$x $y" = "101 101" ] || fail "the window does not stand where it asked: its client at $x $y"

drag "$main" 100 15 40 20
until_true "a drag on the header bar did not move the window" \
  place_is "$main" "$((x + 40)) $((y + 20)) $width $height"
# Smaller: a larger window would take the pointer off the bottom of the screen.
drag "$main" $((width - 20)) $((height - 20)) -40 -30
until_true "a drag of the grip did not size the window" \
  place_is "$main" "$((x + 40)) $((y + 20)) $((width - 40)) $((height - 30))"
read -r x y width height <<<"$(client_place "$main")"
frame="$((x - 1)) $((y - 1)) $((x + width + 1)) $((y + height + 1))"
person_done
expect_exit 0
grep -qxF "Win1=$module 1 $frame"$'\r' "$WIN_INI" ||
  fail "the window is not recorded at $frame: $(cat "$WIN_INI")"

script day2.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  "expect window $module normal $frame" \
  'desktop' \
  "$AWAIT_PERSON" \
  'end-session'
start_dorvalet day2.dvs
wait_desktop 1
wait_window main "GTK Main"
until_true "the window did not come back where it was" \
  place_is "$main" "$x $y $width $height"
person_done
expect_exit 0
finish
