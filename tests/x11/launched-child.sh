# A program started through a launcher that runs it as a child and waits for it (LibreOffice's
# oosplash runs soffice.bin so; here a shell script that does not exec): the child's window is
# the launched program's, recorded under the launcher's name, and at the end of the session the
# child's "Save changes?" is the launch's question, which the end waits for: Cancel keeps the
# program and Windows running, and at the next end, which comes while the person has the
# editor's system menu open, the question closes the menu and takes the keyboard: Yes saves what
# was typed.
source "$(dirname "$0")/lib.sh"

mkdir -p bin
cp "$(dirname "$0")/../clients/editor.tcl" bin/EDITOR
printf '#!/bin/sh\n"$(dirname "$0")/EDITOR"\nexit $?\n' >bin/OFFICE
chmod +x bin/EDITOR bin/OFFICE
OFFICE=$(dos_path bin/OFFICE)

start_display
boot_with_editor "$OFFICE"
end_and_answer Escape
wait_transcript "the session goes on: $OFFICE stays open"
expect_in "$WIN_INI" "Win1=$OFFICE 1 "
click "$editor" 5 5
until_true "the editor is not active" active_is "$editor"
xdotool key alt+space
wait_window menu "System Menu"
end_and_answer Return
expect_exit 0
expect_in out 'Windows ends'
[ "$(cat bin/saved.txt 2>/dev/null)" = "nothing is lost" ] ||
  fail "the editor saved \"$(cat bin/saved.txt 2>/dev/null)\", not what was typed"
finish
