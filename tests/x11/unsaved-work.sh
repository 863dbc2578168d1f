# Unsaved work at the end of the session: an editor (a small Tk program of the tests') answers
# WM_DELETE_WINDOW with its own "Save changes?". Windows still runs while the host programs
# close, so the box comes on the screen and takes the keyboard, and the end waits for the person:
# Yes saves what was typed and Windows ends, No ends it without saving, Cancel keeps the editor
# open and Windows running, with the session Dorvalet saved kept; a second end is answered Yes.
source "$(dirname "$0")/lib.sh"

mkdir -p bin
cp "$(dirname "$0")/../clients/editor.tcl" bin/EDITOR
chmod +x bin/EDITOR
EDITOR_DOS=$(dos_path bin/EDITOR)

start_display

# name, the keys that answer the box, the keys that answer it after a second end (or -)
cases=(
  'yes Return -'
  'no alt+n -'
  'cancel Escape Return'
)

end_session() {
  run 0 x11 end --display "$DISPLAY_NAME"
  wait_window box Unsaved
  wait_focus "$box"
  xdotool key "$1"
}

for case in "${cases[@]}"; do
  read -r name first second <<<"$case"
  rm -rf "$WORLD" bin/saved.txt
  script setup.dvs \
    'profile-write windows load C:\DORVALET\DORVALET.EXE' \
    "profile-write windows run $EDITOR_DOS" \
    'profile-write Dorvalet Autosave 1'
  run 0 run --world "$WORLD" setup.dvs
  start_dorvalet

  wait_window editor Editor
  # Program Manager, started last, stands over most of it.
  click "$editor" 5 5
  xdotool type "nothing is lost"
  wait_window editor "\*Editor"
  end_session "$first"
  if [ "$second" != - ]; then
    wait_transcript "the session goes on: $EDITOR_DOS stays open"
    expect_in "$WIN_INI" "Win1=$EDITOR_DOS 1 "
    end_session "$second"
  fi
  expect_exit 0
  mv out "$name.out"
  expect_in "$name.out" 'Windows ends'
  if [ -s err ]; then fail "$name: dorvalet wrote errors: $(cat err)"; fi
  expect_in "$WIN_INI" "Win1=$EDITOR_DOS 1 "
  if [ "$name" = no ]; then
    [ -e bin/saved.txt ] && fail "$name: the editor saved after No"
  else
    [ "$(cat bin/saved.txt 2>/dev/null)" = "nothing is lost" ] ||
      fail "$name: the editor saved \"$(cat bin/saved.txt 2>/dev/null)\", not what was typed"
  fi
done
finish
