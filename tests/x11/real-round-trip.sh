# Real programs round trip: xlogo, xeyes, xclock, xcalc and two xterms are arranged on the
# display, saved under their Z: paths when the session ends, and brought back by Dorvalet at the
# next start in their places, states and stacking, each xterm with its own window and its shell
# in the folder it was started from. Checked from both sides: the machine's expectations, and
# the X windows as xdotool and xprop see them. A watcher of the display shows that no restored
# window is mapped before it is placed, nor shown and hidden again.
source "$(dirname "$0")/lib.sh"
MAP_WATCHER=$(realpath "$3")

start_display
script day1.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'start Z:\USR\BIN\XLOGO' \
  'move Z:\USR\BIN\XLOGO 20 20 220 220' \
  'start Z:\USR\BIN\XEYES' \
  'move Z:\USR\BIN\XEYES 240 20 420 170' \
  'start Z:\USR\BIN\XTERM' \
  'move Z:\USR\BIN\XTERM 20 240 398 414' \
  'start Z:\USR\BIN\XTERM' \
  'move Z:\USR\BIN\XTERM 60 260 438 434' \
  'start Z:\USR\BIN\XCLOCK' \
  'minimize Z:\USR\BIN\XCLOCK' \
  'start Z:\USR\BIN\XCALC' \
  'maximize Z:\USR\BIN\XCALC' \
  'expect windows Z:\USR\BIN\XTERM 2' \
  'end-session' \
  'expect box Dorvalet "Save this session?"' \
  'answer Yes' \
  'expect profile Dorvalet Win0 "C:\DORVALET\DORVALET.EXE 7 21 405 53 437"' \
  'expect profile Dorvalet Win1 "Z:\USR\BIN\XLOGO 1 20 20 220 220"' \
  'expect profile Dorvalet Win2 "Z:\USR\BIN\XEYES 1 240 20 420 170"' \
  'expect profile Dorvalet Win3 "Z:\USR\BIN\XTERM 1 20 240 398 414"' \
  'expect profile Dorvalet Win4 "Z:\USR\BIN\XCLOCK 7 96 405 128 437 normal=130,130,302,321"' \
  'expect profile Dorvalet Win5 "Z:\USR\BIN\XTERM 1 60 260 438 434"' \
  'expect profile Dorvalet Win6 "Z:\USR\BIN\XCALC 3 -4 -4 644 484 normal=150,150,384,571"' \
  'expect keys Dorvalet Autosave Autoload Win0 Win1 Win2 Win3 Win4 Win5 Win6'
run 0 x11 --display "$DISPLAY_NAME" --world "$WORLD" day1.dvs
[ -s run.err ] && fail "day one wrote to standard error: $(cat run.err)"

# Day two, with the watcher on. The minimized xclock is shown without being activated, so it
# stays below the windows that the restore activated after it, as Windows leaves an icon.: the last line waits until the test has looked.
"$MAP_WATCHER" >watch.log 2>watch.err &
WATCHER=$!
until_true "the watcher did not start" grep -q watching watch.log
script day2.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'expect window Z:\USR\BIN\XLOGO normal 20 20 220 220' \
  'expect window Z:\USR\BIN\XEYES normal 240 20 420 170' \
  'expect windows Z:\USR\BIN\XTERM 2' \
  'expect started Z:\USR\BIN\XTERM 2' \
  'expect started-in Z:\USR\BIN\XTERM Z:\USR\BIN' \
  'expect window Z:\USR\BIN\XCLOCK minimized' \
  'expect window Z:\USR\BIN\XCALC maximized -4 -4 644 484' \
  'expect order Z:\USR\BIN\XCALC Z:\USR\BIN\XTERM Z:\USR\BIN\XEYES Z:\USR\BIN\XLOGO Z:\USR\BIN\XCLOCK' \
  'desktop' \
  'await window Z:\USR\BIN\XLOGO minimized'
start_dorvalet day2.dvs
wait_desktop 1

# The clients stand inside their frames: 4 pixels of frame, and the caption bar of 19 above.
absolute() { # absolute ID: "X Y WIDTH HEIGHT" of the window's inside on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
wait_window xlogo xlogo
[ "$(absolute "$xlogo")" = "24 43 192 173" ] || fail "xlogo's client stands at $(absolute "$xlogo")"
wait_window xeyes xeyes
[ "$(absolute "$xeyes")" = "244 43 172 123" ] || fail "xeyes's client stands at $(absolute "$xeyes")"
wait_window xcalc Calculator
has_state "$xcalc" _NET_WM_STATE_MAXIMIZED_VERT || fail "xcalc is not maximized for xprop"
clock=$(xdotool search --name '^xclock$' | head -1)
[ -n "$clock" ] || fail "no xclock window"
[ -n "$clock" ] && { has_state "$clock" _NET_WM_STATE_HIDDEN || fail "xclock is not hidden for xprop"; }
terms=$(xdotool search --onlyvisible --name '^xterm$' | wc -l)
[ "$terms" -eq 2 ] || fail "$terms xterm windows on the screen, not 2"

# Each xterm's shell works in the folder the program was started from (once it has started).
shell_in_bin() {
  local shell
  shell=$(pgrep -P "$1" | head -1)
  [ -n "$shell" ] && [ "$(readlink "/proc/$shell/cwd")" = /usr/bin ]
}
for window in $(xdotool search --onlyvisible --name '^xterm$'); do
  pid=$(xprop -id "$window" _NET_WM_PID | awk '{ print $3 }')
  until_true "the shell of xterm $pid does not work in /usr/bin" shell_in_bin "$pid"
done

# The watcher's view: every window that was mapped stood where it ends up when it was mapped,
# and none was unmapped again.
kill -TERM "$WATCHER" 2>/dev/null
wait "$WATCHER" 2>/dev/null
awk '
  $1 == "create" || $1 == "configure" { place[$2] = $3 " " $4 " " $5 " " $6 }
  $1 == "map" { mapped[$2] = place[$2] }
  $1 == "unmap" && ($2 in mapped) { print "unmapped again: " $2 }
  END { for (w in mapped) if (mapped[w] != place[w]) print "moved after it was mapped: " w " from " mapped[w] " to " place[w] }
' watch.log >watch.faults
[ -s watch.faults ] && fail "the watcher saw: $(cat watch.faults)"

# The script ends once xlogo is an icon, as a tool asks for it (xcalc, maximized, covers the
# screen for the mouse).
xdotool windowminimize "$xlogo"
expect_exit 0
finish
