# Dorvalet's icon clicked opens its system menu above the icon; Autosave chosen with the mouse
# shows its check mark the next time the menu opens, and chosen again with the keys (Up Up
# Return) takes it away. The session then ends with the question, and the section holds the
# setting as the menu last showed it.
source "$(dirname "$0")/lib.sh"

start_display
script session.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'await checked C:\DORVALET\DORVALET.EXE Autosave' \
  'desktop' \
  'await unchecked C:\DORVALET\DORVALET.EXE Autosave' \
  'end-session' \
  'expect box Dorvalet "Save this session?"' \
  'answer Yes' \
  'expect profile Dorvalet Autosave 0'
start_dorvalet session.dvs

wait_window icon "Session Saver"
geometry "$icon"
icon_top=$Y
click_icon "$icon"
wait_window menu "System Menu"
geometry "$menu"
[ $((Y + HEIGHT)) -eq "$icon_top" ] ||
  fail "the icon's menu ends at $((Y + HEIGHT)), not on the icon's top at $icon_top"
choose Autosave "${DORVALET_MENU[@]}"
wait_gone "System Menu"

click_icon "$icon"
wait_window menu "System Menu"
wait_desktop 1
xdotool key Up Up Return
wait_gone "System Menu"
click_icon "$icon" 8

expect_exit 0
wait_gone "System Menu"
expect_in "$WIN_INI" 'Autosave=0'
finish
