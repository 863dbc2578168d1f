# A program that presents its window as it starts (a GApplication's activate shows its window,
# then presents it: it maps it once more and asks for it to be active) keeps the state the
# restore gave it: an icon stays an icon, and a maximized window stays maximized. A program that
# leaves its icon later, by itself, still does (deiconify.sh).
source "$(dirname "$0")/lib.sh"
host_program GAPP "$(dirname "$0")/clients/gapp.py"
module=$MODULE
export GAPP_WORDS=later

# The state recorded, its record's numbers, and what the person checks of the client's window.
cases=(
  "minimized|7 21 405 53 437 normal=100,100,500,400|iconic"
  "maximized|3 -4 -4 644 484 normal=100,100,500,400|maximized"
)

# kept_as ID CHECK: the client's window is in that state as tools see it.
kept_as() {
  case $2 in
  iconic) has_wm_state "$1" Iconic ;;
  maximized) has_wm_state "$1" Normal && has_state "$1" _NET_WM_STATE_MAXIMIZED_VERT ;;
  esac
}

shown() {
  xprop -id "$1" WM_STATE | grep -qE 'window state: (Iconic|Normal)'
}

start_display
for entry in "${cases[@]}"; do
  IFS='|' read -r state record check <<<"$entry"
  script session.dvs \
    'profile-delete Dorvalet' \
    "profile-write Dorvalet Win0 \"$module $record\"" \
    'profile-write Dorvalet Autosave 1' \
    'boot' \
    'start C:\DORVALET\DORVALET.EXE' \
    'wait' \
    "await windows $module 1" \
    'desktop' \
    "$AWAIT_PERSON" \
    'end-session'
  start_dorvalet session.dvs
  wait_desktop 1
  # The window that followed the presenting is there: the window manager had the program's
  # requests about its first window before it.
  wait_window later "GApp Later"
  main=$(xdotool search --name '^GApp Main$' | head -n 1)
  [ -n "$main" ] || abort "no window GApp Main"
  # The restore has shown it once WM_STATE says it is shown.
  until_true "the window was not shown" shown "$main"
  kept_as "$main" "$check" ||
    fail "the $state window came back otherwise: $(xprop -id "$main" WM_STATE _NET_WM_STATE)"
  person_done
  expect_exit 0
  grep -q "^Win[0-9]*=$(printf '%s' "$module" | sed 's/\\/\\\\/g') ${record%% *} " "$WIN_INI" ||
    fail "the $state window is not recorded so again: $(grep '^Win' "$WIN_INI")"
done
finish
