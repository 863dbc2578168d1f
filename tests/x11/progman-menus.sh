# Program Manager's menu bar and keys as a person uses them: a click on File opens its pop-up
# under the title, Right goes on to Options and Esc closes it; Alt+H, Left, Right and Enter
# choose About Program Manager; Alt+F and R open the Run box, the
# name typed into it and Enter start xlogo from the host's $PATH; a click on Options shows Save
# Settings on Exit checked, a click on the item takes the check away, and the pop-up opened
# again shows it unchecked (PROGMAN.INI says so at the end); Right and Enter in the Main group
# start its second item. The script sees the check marks as the
# program set them when the pop-up opened.
source "$(dirname "$0")/lib.sh"

PROGMAN_INI=$WORLD/drives/C/WINDOWS/PROGMAN.INI
start_display
script session.dvs \
  'boot' \
  'await running Z:\USR\BIN\XLOGO 1' \
  'desktop' \
  'await checked C:\WINDOWS\PROGMAN.EXE "Save Settings on Exit"' \
  'desktop' \
  'await unchecked C:\WINDOWS\PROGMAN.EXE "Save Settings on Exit"' \
  'desktop' \
  'await running C:\WINDOWS\NOTEPAD.EXE 1'
start_dorvalet session.dvs

wait_window progman "Program Manager"
until_true "Program Manager is not active" active_is "$progman"
wait_focus "$progman"
# The menu bar is the client area's top row, under the frame and the caption's line: File
# stands from 4 to 48 of the window, Options from 48 to 124.
bar_y=$((FRAME + CAPTION_BUTTON + 1 + 9))
geometry "$progman"
under_file="$((X + FRAME)) $((Y + FRAME + CAPTION_BUTTON + 1 + 19))"
click "$progman" 20 "$bar_y"
wait_window menu File
geometry "$menu"
[ "$X $Y" = "$under_file" ] || fail "File's pop-up opens at $X $Y, not under its title at $under_file"
xdotool key Right
wait_window menu Options
wait_gone File
xdotool key Escape
wait_gone Options

# From the keyboard a pop-up opens with its first item lit: Alt+H, Left to Window and Right back
# to Help, and Enter chooses About Program Manager.
wait_focus "$progman"
xdotool key alt+h
wait_window menu Help
xdotool key Left
wait_window menu Window
wait_gone Help
xdotool key Right
wait_window menu Help
xdotool key Return
wait_window about "About Program Manager"
wait_gone Help
answer "$about" key:Return
wait_gone "About Program Manager"

wait_focus "$progman"
xdotool key alt+f
wait_window menu File
xdotool key r
wait_window box Run
wait_gone File
wait_focus "$box"
xdotool type xlogo
xdotool key Return
wait_window logo xlogo
wait_desktop 1

# xlogo stands over Program Manager's menu bar: a click on the caption brings it back on top.
click "$progman" 250 $((FRAME + CAPTION_BUTTON / 2))
until_true "Program Manager is not active again" active_is "$progman"
click "$progman" 80 "$bar_y"
wait_window menu Options
wait_desktop 2
MENU=Options choose "Save Settings on Exit" "Auto Arrange" "Minimize on Use" \
  "Save Settings on Exit"
wait_gone Options
click "$progman" 80 "$bar_y"
wait_desktop 3
xdotool key Escape
wait_gone Options

# The keys reach the Main group inside Program Manager: a click selects its first item, Clock
# (its icon's centre at 49, 93 of the window), Right selects Notepad after it, and Enter starts
# it. The script ends once Notepad runs.
click "$progman" 49 93
wait_focus "$progman"
xdotool key Right Return
expect_exit 0
expect_in "$PROGMAN_INI" 'SaveSettings=0'
finish
