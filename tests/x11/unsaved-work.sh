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

for case in "${cases[@]}"; do
  read -r name first second <<<"$case"
  rm -rf "$WORLD" bin/saved.txt
  boot_with_editor "$EDITOR_DOS"
  end_and_answer "$first"
  if [ "$second" != - ]; then
    wait_transcript "the session goes on: $EDITOR_DOS stays open"
    expect_in "$WIN_INI" "Win1=$EDITOR_DOS 1 "
    end_and_answer "$second"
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
