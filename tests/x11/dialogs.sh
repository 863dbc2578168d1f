# A program's dialog (WM_TRANSIENT_FOR, a dialog's window type), as a GTK 3 and a Tk program open
# one: framed as a Windows dialog over its owner, centred on it and fitted to the screen; it has
# the keyboard when it maps, after a click in it and after _NET_ACTIVE_WINDOW; it leaves the
# screen while its owner is an icon and comes back with it; Move in its system menu moves it and
# Close closes it;
# and the session's record holds the program's window, never its dialog.
source "$(dirname "$0")/lib.sh"
CLIENTS=$(realpath "$(dirname "$0")/clients")
readonly DIALOG_MODULE='C:\WINDOWS\SYSTEM\USER.EXE'

is_viewable() { ! not_viewable "$1"; }
logged() { grep -qx "$2" "$1" 2>/dev/null; }

start_display

# toolkit program title words frame: the dialog the program asks for and the frame it gets, as
# L T R B. The owner asks for 400 x 300 at 100,100, where its frame stands: 100 100 508 427.
cases=(
  # wider than the screen, above and left of it, as mousepad's Open dialog is
  "gtk gtk_app.py GTK dialog=1096x200+-148+-128 0 150 640 377"
  # a small dialog, placed nowhere: centred on its owner
  "tk tk_app.tcl Tk dialog=200x100 200 200 408 327"
)

for row in "${cases[@]}"; do
  read -r toolkit program title words left top right bottom <<<"$row"
  host_program "${toolkit^^}APP" "$CLIENTS/$program"
  module=$MODULE
  log=bin/$toolkit.log
  WORLD=$SCRATCH/world-$toolkit
  world_without_dorvalet
  script "$toolkit.dvs" \
    'profile-write Dorvalet Autosave 1' \
    'boot' \
    'start C:\DORVALET\DORVALET.EXE' \
    'wait' \
    "start $module" \
    "await window $DIALOG_MODULE normal $left $top $right $bottom" \
    "expect window $module normal 100 100 508 427" \
    'desktop' \
    "await window $module minimized" \
    "expect window $DIALOG_MODULE hidden" \
    'desktop' \
    "await window $DIALOG_MODULE normal $left $top $right $bottom" \
    'desktop' \
    "await window $DIALOG_MODULE normal $((left + 30)) $((top + 20)) $((right + 30)) $((bottom + 20))" \
    'desktop' \
    "await windows $DIALOG_MODULE 0" \
    'end-session' \
    "expect profile Dorvalet Win1 \"$module 1 100 100 508 427\"" \
    'expect keys Dorvalet Autosave Autoload Win0 Win1'
  APP_WORDS=$words start_dorvalet "$toolkit.dvs"
  wait_desktop 1
  wait_window dialog "$title Dialog"
  wait_window main "$title Main"
  place_is "$dialog" "$((left + 4)) $((top + 23)) $((right - left - 8)) $((bottom - top - 27))" ||
    fail "$toolkit: the dialog's client stands at $(client_place "$dialog")"
  [ "$(xprop -id "$dialog" _NET_FRAME_EXTENTS)" = '_NET_FRAME_EXTENTS(CARDINAL) = 4, 4, 23, 4' ] ||
    fail "$toolkit: the dialog's frame extents are $(xprop -id "$dialog" _NET_FRAME_EXTENTS)"

  # The keyboard: when the dialog maps, after a click in it, after _NET_ACTIVE_WINDOW.
  xdotool type mapped
  xdotool key Return
  until_true "$toolkit: the dialog did not get the keys when it mapped" \
    logged "$log" "typed mapped in $title Dialog"
  click "$main" 10 280
  until_true "$toolkit: a click in the owner did not activate it" active_is "$main"
  # The owner came to the top, and its dialog with it, above it.
  dialog_frame=$(frame_of "$dialog")
  main_frame=$(frame_of "$main")
  [ "$(top_most_of "$dialog_frame" "$main_frame")" = "$dialog_frame" ] ||
    fail "$toolkit: the dialog went under its owner"
  click "$dialog" 20 10
  until_true "$toolkit: a click in the dialog did not activate it" active_is "$dialog"
  xdotool type clicked
  xdotool key Return
  until_true "$toolkit: the dialog did not get the keys after a click" \
    logged "$log" "typed clicked in $title Dialog"
  click "$main" 10 280
  until_true "$toolkit: a click in the owner did not activate it" active_is "$main"
  xdotool windowactivate "$dialog"
  until_true "$toolkit: _NET_ACTIVE_WINDOW did not activate the dialog" active_is "$dialog"
  xdotool type asked
  xdotool key Return
  until_true "$toolkit: the dialog did not get the keys after _NET_ACTIVE_WINDOW" \
    logged "$log" "typed asked in $title Dialog"

  # The owner an icon and back: the dialog goes and comes with it.
  xdotool windowminimize "$main"
  wait_desktop 2
  until_true "$toolkit: the dialog stayed on the screen with its owner an icon" \
    not_viewable "$dialog"
  xdotool windowactivate "$main"
  wait_desktop 3
  until_true "$toolkit: the dialog did not come back with its owner" \
    is_viewable "$dialog"

  # Its system menu holds Move and Close. Move: the dialog follows the pointer until a click.
  xdotool windowactivate "$dialog"
  until_true "$toolkit: _NET_ACTIVE_WINDOW did not activate the dialog" active_is "$dialog"
  xdotool key alt+space
  choose Move Move - Close
  xdotool mousemove_relative 15 10 mousemove_relative 15 10 click 1
  wait_desktop 4
  xdotool key alt+space
  choose Close Move - Close
  wait_gone "$title Dialog"
  expect_exit 0
done
finish
