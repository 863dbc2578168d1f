# Program Manager's Close, from its system menu or with Alt+F4, asks "This will end your Windows
# session." in a box of its own with OK and Cancel: Cancel leaves Windows running, OK ends it,
# and Dorvalet's question comes on the screen before any program ends; Yes saves the session.
source "$(dirname "$0")/lib.sh"

start_display
script session.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'await box "Program Manager" "This will end your Windows session."' \
  'desktop' \
  'await no-box' \
  'expect running C:\WINDOWS\PROGMAN.EXE 1' \
  'desktop' \
  'await box Dorvalet "Save this session?"' \
  'expect running C:\WINDOWS\PROGMAN.EXE 1' \
  'desktop' \
  'await running C:\WINDOWS\PROGMAN.EXE 0' \
  'expect keys Dorvalet Autosave Autoload Win0' \
  'expect profile Dorvalet Win0 "C:\DORVALET\DORVALET.EXE 7 21 405 53 437"'
start_dorvalet session.dvs

wait_window progman "Program Manager"
wait_window dorvalet "Session Saver"
# The system-menu box is the caption bar's left end, inside the frame.
click "$progman" $((FRAME + CAPTION_BUTTON / 2)) $((FRAME + CAPTION_BUTTON / 2))
choose Close "${WINDOW_MENU[@]}"
# The box is captioned as Program Manager's window is, and stands above it.
wait_desktop 1
wait_window box "Program Manager"
[ "$box" != "$progman" ] || fail "no box above Program Manager"
press "$box" 1 2
wait_desktop 2
until_true "the box is still on the screen after Cancel" not_viewable "$box"

until_true "Program Manager is not active" active_is "$progman"
xdotool key alt+F4
wait_window box "Program Manager"
[ "$box" != "$progman" ] || fail "no box above Program Manager after Alt+F4"
answer "$box" key:Return
wait_window question Dorvalet
wait_desktop 3
answer "$question" click:0
expect_exit 0
expect_in "$WIN_INI" 'Win0=C:\DORVALET\DORVALET.EXE 7 21 405 53 437'
finish
