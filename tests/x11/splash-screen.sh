# A program that shows a splash screen as it starts (_NET_WM_WINDOW_TYPE_SPLASH, as GIMP does):
# the splash screen stands where the program puts it, unframed, and is never the program's
# window; the restore waits for the window that follows it, later than a start is otherwise
# waited for, and puts that one where it was. Only that window is recorded.
source "$(dirname "$0")/lib.sh"
host_program GTKAPP "$(dirname "$0")/clients/gtk_app.py"
module=$MODULE
# Longer than the 5 seconds a program's first window is waited for without a splash screen.
export APP_WORDS=splash=6500

start_display
script session.dvs \
  "profile-write Dorvalet Win0 \"$module 1 300 150 620 420\"" \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  "await window $module normal 300 150 620 420" \
  "expect windows $module 1" \
  'desktop' \
  'end-session'
start_dorvalet session.dvs
wait_window splash "GTK Splash"
[ "$(xwininfo -id "$splash" -tree | awk '/Parent window id/ { print $5, $6, $7 }')" = \
  "(the root window)" ] || fail "the splash screen was framed: $(xwininfo -id "$splash" -tree)"
place_is "$splash" "220 190 200 100" ||
  fail "the splash screen stands at $(client_place "$splash"), not where it asked"
expect_exit 0
records=$(grep -c "^Win[0-9]*=$(printf '%s' "$module" | sed 's/\\/\\\\/g') " "$WIN_INI")
[ "$records" = 1 ] || fail "the program is recorded $records times: $(grep '^Win' "$WIN_INI")"
expect_in "$WIN_INI" "$module 1 300 150 620 420"
finish
