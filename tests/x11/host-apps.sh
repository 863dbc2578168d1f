# On a display Program Manager makes a group of the host's applications from the desktop entries
# of the system's data folders and the user's own (first), here the folders the story makes: an item of one's own starts, its field
# codes dropped; the Run box finds a bare name on the host's $PATH; and nothing of the group
# reaches the world's files. (Which entries are left out, the unit tests of the entries show.)
source "$(dirname "$0")/lib.sh"

start_display
mkdir -p home/.local/share/applications
printf '%s\n' '[Desktop Entry]' 'Type=Application' 'Name=Mine Logo' 'Exec=/usr/bin/xlogo %F' \
  >home/.local/share/applications/mine.desktop
script session.dvs \
  'boot' \
  'expect child "Program Manager" Applications normal' \
  'open-item "Program Manager" "Mine Logo"' \
  'await running Z:\USR\BIN\XLOGO 1' \
  'choose "Program Manager" File Run...' \
  'type "Command Line:" xclock' \
  'answer OK' \
  'await running Z:\USR\BIN\XCLOCK 1' \
  'end-session'
HOME=$SCRATCH/home start_dorvalet session.dvs
expect_exit 0
if grep -rqs 'Mine Logo\|Applications' "$WORLD/drives"; then
  fail "the host's applications reached the world's files: $(grep -rl 'Mine Logo\|Applications' "$WORLD/drives")"
fi
finish
