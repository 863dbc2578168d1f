# A person who clicks everywhere and presses Escape while Dorvalet restores a desktop and its error
# box waits: hundreds of clicks on windows that open, move, go, on the box and on the desktop,
# with no order. Nothing crashes or hangs, and afterwards the machine's desktop and the screen
# agree: every window the machine lists as visible is an X window at its rectangle.
source "$(dirname "$0")/lib.sh"

start_display
lines=('profile-write Dorvalet Autosave 1')
for i in 1 2 3 4 5 6 7 8; do
  lines+=("program C:\\APPS\\P$i.EXE title=P$i windows=2")
  lines+=("profile-write Dorvalet Win$((i - 1)) \"C:\\APPS\\P$i.EXE 1 $((i * 30)) $((i * 20)) $((i * 30 + 200)) $((i * 20 + 150))\"")
done
lines+=('profile-write Dorvalet Win8 "C:\APPS\GONE.EXE 1 10 10 100 100"'
  'boot' 'start C:\DORVALET\DORVALET.EXE'
  'await profile Storm Done 1'
  'desktop'
  'await profile Storm Checked 1')
script session.dvs "${lines[@]}"
start_dorvalet session.dvs
wait_window box "Dorvalet Error!"

# The storm: positions from a fixed seed, so that a failure can be played again; one xdotool
# sends it all, as fast as the server takes it.
RANDOM=7
storm=()
for round in $(seq 1 300); do
  x=$((RANDOM % 640))
  y=$((RANDOM % 480))
  case $((round % 10)) in
  0) storm+=(key Escape) ;;
  1) storm+=(mousemove "$x" "$y" click --repeat 2 --delay 30 1) ;;
  *) storm+=(mousemove "$x" "$y" click --delay 5 1) ;;
  esac
done
xdotool "${storm[@]}" 2>/dev/null
kill -0 "$DORVALET_PID" 2>/dev/null || abort "dorvalet ended during the storm"
# Whatever box is still up goes, and the script is told to go on.
for i in 1 2 3 4; do xdotool key Escape Return 2>/dev/null; done
printf '[Storm]\r\nDone=1\r\n' >>"$WIN_INI"
wait_desktop 1

# Each visible window of the listing is an X window of the machine at that rectangle, once the
# screen has caught up (the listing came first).
sed -n '/^> desktop$/,$p' out | awk '$1 ~ /^0x/ && $0 ~ / visible / { print $1, $(NF-3), $(NF-2), $(NF-1), $NF, $0 }' >listed
[ -s listed ] || fail "the listing after the storm shows no visible window"
machine_geometry() { # HWND: "X Y WIDTH HEIGHT" of the X window that carries that handle
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    if [ "$(xprop -id "$id" _DORVALET_HWND 2>/dev/null | awk '{ print $3 }')" = "$(($1))" ]; then
      xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
      return
    fi
  done
}
while read -r handle left top right bottom rest; do
  case $rest in *" minimized "*) continue ;; esac # an icon's window is its cell
  want="$left $top $((right - left)) $((bottom - top))"
  [ "$(machine_geometry "$handle")" = "$want" ] ||
    fail "the machine lists $handle at $want, the screen shows $(machine_geometry "$handle")"
done <listed
printf 'Checked=1\r\n' >>"$WIN_INI"
expect_exit 0
finish
