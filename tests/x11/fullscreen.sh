# F11 in a program (_NET_WM_STATE fullscreen, as GTK asks for it) gives its window the whole
# screen without our frame; F11 again brings it back where it was; and a window that has the
# whole screen when the session ends is recorded as maximized.
source "$(dirname "$0")/lib.sh"
host_program GTKAPP "$(dirname "$0")/clients/gtk_app.py"
module=$MODULE

states_are() { [ "$(xprop -id "$1" _NET_WM_STATE)" = "_NET_WM_STATE(ATOM) = $2" ]; }
# GTK gives the focus to a window of its own inside its client: the client is where it stands.
keys_go_to() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

start_display
# The person minimizes Program Manager once they have seen the window on the whole screen again.
script session.dvs \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  "start $module" \
  'desktop' \
  "await window $module maximized 0 0 640 480" \
  "await window $module normal 100 100 508 427" \
  "await window $module maximized 0 0 640 480" \
  "$AWAIT_PERSON" \
  'end-session' \
  "expect profile Dorvalet Win1 \"$module 3 0 0 640 480 normal=100,100,508,427\""
start_dorvalet session.dvs
wait_desktop 1
wait_window main "GTK Main"
until_true "the window did not get the keyboard" keys_go_to "$main"
for round in 1 2; do
  xdotool key F11
  until_true "F11 did not give the window the whole screen" place_is "$main" "0 0 640 480"
  until_true "the window is not told it has the whole screen" \
    states_are "$main" _NET_WM_STATE_FULLSCREEN
  [ "$(xprop -id "$main" _NET_FRAME_EXTENTS)" = '_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0' ] ||
    fail "the window keeps a frame on the whole screen: $(xprop -id "$main" _NET_FRAME_EXTENTS)"
  [ "$round" -eq 2 ] && break
  xdotool key F11
  until_true "F11 again did not bring the window back" place_is "$main" "104 123 400 300"
done
person_done
expect_exit 0
finish
