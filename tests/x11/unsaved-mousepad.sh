# Unsaved work at the end of the session, with a real editor: mousepad (GTK 3) holds text typed
# into a file when Windows is to end. Its "Save Changes" box comes on the screen with the
# keyboard; Cancel (Escape) keeps mousepad and Windows running; at the next end Save (Return)
# writes what was typed, mousepad ends, and Windows ends.
source "$(dirname "$0")/lib.sh"

# mousepad keeps its settings and its recovery files in the test's own folders.
export XDG_CONFIG_HOME=$SCRATCH/config XDG_DATA_HOME=$SCRATCH/data XDG_CACHE_HOME=$SCRATCH/cache

# GTK gives the keyboard to a window of its own inside its box.
box_has_focus() {
  local focus
  focus=$(xdotool getwindowfocus -f 2>/dev/null) || return 1
  [ "$focus" = "$1" ] || xwininfo -children -id "$focus" 2>/dev/null | grep -q "Parent window id: $(printf '0x%x' "$1") "
}

end_and_answer() {
  run 0 x11 end --display "$DISPLAY_NAME"
  wait_window box "Save Changes"
  until_true "the box $box did not get the keyboard's focus" box_has_focus "$box"
  xdotool key "$1"
}

# Windows starts it on a file of the test's own (a run= line names no arguments).
mkdir -p bin
printf 'first words\n' >notes.txt
printf '#!/bin/sh\nexec /usr/bin/mousepad %s\n' "$SCRATCH/notes.txt" >bin/MOUSEPAD
chmod +x bin/MOUSEPAD
MOUSEPAD=$(dos_path bin/MOUSEPAD)

start_display
script setup.dvs \
  'profile-write windows load C:\DORVALET\DORVALET.EXE' \
  "profile-write windows run $MOUSEPAD" \
  'profile-write Dorvalet Autosave 1'
run 0 run --world "$WORLD" setup.dvs
start_dorvalet

wait_window editor "$SCRATCH/notes.txt - Mousepad"
# Program Manager, started last, stands over the top of it.
click "$editor" 5 300
xdotool type "nothing is lost"
wait_window editor "\*$SCRATCH/notes.txt - Mousepad"

end_and_answer Escape
wait_transcript "the session goes on: $MOUSEPAD stays open"
expect_in "$WIN_INI" "Win1=$MOUSEPAD 1 "

end_and_answer Return
expect_exit 0
expect_in out 'Windows ends'
expect_in notes.txt 'first words'
expect_in notes.txt 'nothing is lost'
finish
