# Other clients of the display ask what the person could not, and careless or hostile programs
# come and go: the machine's truth and the screen's stay one. Each act is a row of the table
# below, played by the tests' hostile client. The first rows are played in one session: after
# each, the session script checks the machine, the test checks the screen, and a new program is
# still framed; at the end a whole WIN.INI is saved. Each row after them is a session
# of its own: after it, every frame holds what the machine says (no frame is left empty), a
# program started from outside (the probe, the fault client) is framed, and the end of the
# session writes the whole session section. How long each new window took goes to probe.txt:
# the figures (about 10 to 100 ms) are docs/reliability.md's, and the storm benchmarks hold the
# goal; the story asks only that the window comes while the story waits, so that a loaded
# machine cannot fail it.
#
# | act                                        | what holds                                     |
# |--------------------------------------------|------------------------------------------------|
# | maximize and activate Dorvalet's icon      | it stays an icon (no Maximize; it refuses to open) |
# | iconify a program's window                 | it becomes an icon, as its minimize button does |
# | 30 short programs started outside          | each one's task ends with it                    |
# | a window placed at -32768 -32768           | its frame at -32768 on the screen, in the machine and in WIN.INI |
# | a title of overlong forms (C1 81)          | each byte is "?"                                |
# | iconify and maximize "Save this session?"  | the box stays as it is, and is answered         |
# | taken_id: the restore's second program cuts the first off (XKillClient) and takes its window's id | it is restored where it was recorded, the first not saved |
# | recreated: a window destroyed and made again with its id, alone and while a WinExec waits | one window, framed anew |
# | embedded: a client reparented into a window of its program | withdrawn, its frame gone |
# | mapped_again, reparented_by_tool: onto the root by itself or by xdotool, and mapped there | a new window, framed anew |
# | title_storm, configure_storm: 20,000 titles, 5,000 sizes | the last title and size show |
# | "Save this session?" unmapped, destroyed, moved off the screen, put into another client's window | it comes back on the screen, is answered, and the session is saved whole |
source "$(dirname "$0")/lib.sh"
FAULT_CLIENT=$(realpath "$2")
HOSTILE_CLIENT=$(realpath "$3")
mkdir -p bin
cp "$FAULT_CLIENT" bin/PROBE
cp "$HOSTILE_CLIENT" bin/HOSTILE
folder=$(cd bin && pwd)
H=$(dos_path "$folder/HOSTILE")
P=$(dos_path "$folder/PROBE")
hostile() { "$folder/HOSTILE" "$@"; }

# window_comes TITLE: a new program shows a window, and the window manager frames it (it
# becomes viewable).
window_comes() {
  hostile window --at 300 300 --size 100x60 "$1" >/dev/null 2>&1 &
  wait_window late "$1"
}

start_display
script session.dvs \
  'profile-write Dorvalet Autosave 0' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'desktop' \
  'await window "After icon" normal' \
  'expect window C:\DORVALET\DORVALET.EXE minimized' \
  "await started $H 31" \
  "await running $H 1" \
  'expect window "After icon" minimized' \
  'desktop' \
  'await window "Edge" normal -32768 -32768 -32560 -32591' \
  'await window "over??long??" normal' \
  "expect running $H 3" \
  'end-session' \
  'expect box Dorvalet "Save this session?"' \
  'desktop' \
  'await window "After box" normal' \
  'expect box Dorvalet "Save this session?"' \
  'expect window "Dorvalet" normal' \
  'await window "Checked" normal' \
  'answer Yes'
start_dorvalet session.dvs

# Dorvalet's icon: no Maximize in its menu, and its WM_QUERYOPEN says no.
wait_window dorvalet "Session Saver"
wait_desktop 1
wait_state "$dorvalet" _NET_WM_STATE_HIDDEN
hostile maximize "$dorvalet"
hostile activate "$dorvalet"
window_comes "After icon"
has_state "$dorvalet" _NET_WM_STATE_HIDDEN || fail "Dorvalet's icon opened at another's request"
has_no_state "$dorvalet" _NET_WM_STATE_MAXIMIZED_VERT || fail "Dorvalet's icon was maximized"
# What a window offers, anyone may ask: a program's window has a minimize button. It is asked
# once the script has seen the window come normal, so that both may not fall in one round.
wait_transcript '> expect window C:\DORVALET\DORVALET.EXE minimized'
hostile iconify "$late"
wait_state "$late" _NET_WM_STATE_HIDDEN

# Short programs from outside, one after the other: the machine keeps none of their tasks.
for i in $(seq 30); do
  hostile window --flash "Flash $i" >/dev/null 2>&1 || fail "flash $i could not show its window"
done
wait_desktop 2

# A window at the first pixel of the 16-bit range, and a title of overlong UTF-8.
hostile window --at -32768 -32768 Edge >/dev/null 2>&1 &
hostile window 'over\xc1\x81long\xc0\x80' >/dev/null 2>&1 &
wait_desktop 3
edge=$(xdotool search --name '^Edge$' | head -1)
# The client stands inside its frame, 4 pixels in from the frame's left edge.
left=$(xwininfo -id "$edge" | awk '/Absolute upper-left X/ { print $NF }')
[ "$left" = "-32764" ] || fail "the client placed at -32768 stands at $left on the screen"

# The box that waits for the person: neither an icon nor maximized, whoever asks.
wait_window box Dorvalet
hostile iconify "$box"
hostile maximize "$box"
window_comes "After box"
not_viewable "$box" && fail "the box went off the screen at another's request"
has_no_state "$box" _NET_WM_STATE_HIDDEN || fail "the box was made an icon"
has_no_state "$box" _NET_WM_STATE_MAXIMIZED_VERT || fail "the box was maximized"
# The screen is looked at: the script may answer the box.
hostile window Checked >/dev/null 2>&1 &

expect_exit 0
expect_in "$WIN_INI" "$H 1 -32768 -32768 -32560 -32591"
expect_in "$WIN_INI" "Autosave=0"
grep -q '^Win4=' "$WIN_INI" || fail "the session saved is not whole: $(cat "$WIN_INI")"
mv out first-rows.out
mv err first-rows.err
# The windows of the first rows were asked to close at the end: their programs are gone before
# the rows that check for leftovers come.
no_hostile_left() { ! pgrep -f "$folder/HOSTILE" >/dev/null; }
until_true "a hostile client of the first rows still runs" no_hostile_left ||
  pgrep -af "$folder/HOSTILE" >&2

# The rows of a session each.
wrapper() { # wrapper NAME OPTIONS...: the hostile client with those options
  printf '#!/bin/sh\nexec %s %s\n' "$folder/HOSTILE" "${*:2}" >"bin/$1"
  chmod +x "bin/$1"
}
wrapper FIRST window First
wrapper TAKER window --take-id-of First --map-after 300 Taker
wrapper REBORN window --recreate-after 200 Reborn
wrapper LATE window --map-after 1000 Late
wrapper EMBEDDED window --reparent-away-after 200 Embedded
wrapper AGAIN window --reparent-away-after 200 --into-root --map-again-after 300 Again
wrapper PLAIN window Plain
wrapper TITLES window --title-storm 20000 Titled
wrapper SIZES window --configure-storm 5000 --size 250x120 Sized
name() { dos_path "$folder/$1"; }


# frames_agree: every frame of the machine on the screen holds what _NET_CLIENT_LIST lists: its
# own window, or exactly one client that the list names; and the list names nothing else.
frames_agree() {
  local listed frames=0 frame children
  listed=$(xprop -root _NET_CLIENT_LIST | tr -c '0-9a-fx\n' ' ' | grep -o '0x[0-9a-f]*')
  for frame in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
    xprop -id "$frame" _DORVALET_HWND 2>/dev/null | grep -q '= ' || continue
    frames=$((frames + 1))
    grep -qx "$frame" <<<"$listed" && continue
    children=$(xwininfo -id "$frame" -children | awk '$1 ~ /^0x/ { print $1 }')
    [ "$(wc -w <<<"$children")" -eq 1 ] && grep -qx "$children" <<<"$listed" && continue
    echo "the frame $frame holds no window the list names" >&2
    return 1
  done
  [ "$frames" -eq "$(wc -w <<<"$listed")" ]
}

# probe CASE: a program started from outside is framed and shown; its delay goes to probe.txt.
probe() {
  local started=$(date +%s%N)
  "$folder/PROBE" --title "Probe" &
  PROBE_PID=$!
  # Looked for every 50 ms: xdotool's own --sync looks only twice a second.
  until_true "$1: the probe did not come on the screen" probe_shown
  local ms=$((($(date +%s%N) - started) / 1000000))
  probe_window=$(xdotool search --onlyvisible --name '^Probe$' | head -n 1)
  echo "$1 $ms" >>probe.txt
}
probe_shown() {
  [ -n "$(xdotool search --onlyvisible --name '^Probe$' 2>/dev/null)" ]
}
probe_ended() {
  ! jobs -rp | grep -qx "$PROBE_PID"
}

# The rows: name, what the outside does once the script's first desktop step shows (none, or a
# function below), and the script's lines between the boot and the probe.
taken_id=(
  "profile-write Dorvalet Win0 \"$(name FIRST) 1 10 10 210 160\""
  "profile-write Dorvalet Win1 \"$(name TAKER) 1 300 100 500 250\""
  'boot'
  'start C:\DORVALET\DORVALET.EXE'
  'wait 500'
  "await window $(name TAKER) normal 300 100 500 250"
  "await windows $(name FIRST) 0"
)
recreated=(
  'boot'
  'start C:\DORVALET\DORVALET.EXE'
  'wait'
  "start $(name REBORN)"
  'wait 800'
  "expect windows $(name REBORN) 1"
  'expect window "Reborn" normal'
)
recreated_while_waiting=(
  'boot'
  'start C:\DORVALET\DORVALET.EXE'
  'wait'
  "start $(name REBORN)"
  "start $(name LATE)"
  'wait 500'
  "expect windows $(name REBORN) 1"
  'expect window "Reborn" normal'
  'expect window "Late" normal'
)
embedded=(
  'boot'
  'start C:\DORVALET\DORVALET.EXE'
  'wait'
  "start $(name EMBEDDED)"
  'wait 600'
  "await windows $(name EMBEDDED) 0"
)
mapped_again=(
  'boot'
  'start C:\DORVALET\DORVALET.EXE'
  'wait'
  "start $(name AGAIN)"
  'wait 1000'
  "await windows $(name AGAIN) 1"
  'expect window "Again" normal'
)
reparented_by_tool=(
  'boot'
  'start C:\DORVALET\DORVALET.EXE'
  'wait'
  "start $(name PLAIN)"
  'await window "Plain" normal'
)
reparented_by_tool_after=(
  "expect windows $(name PLAIN) 1"
  'expect window "Plain" normal'
)
# The storms begin once the window is framed; the probe comes while the machine takes them.
title_storm=(
  'boot'
  'start C:\DORVALET\DORVALET.EXE'
  'wait'
  "start $(name TITLES)"
)
title_storm_after=(
  'await window "Titled" normal'
)
configure_storm=(
  'boot'
  'start C:\DORVALET\DORVALET.EXE'
  'wait'
  "start $(name SIZES)"
)
configure_storm_after=(
  'await window "Sized" normal 50 50 308 197'
)

# Another parent for the client: xdotool reparents it onto the root, which maps it again there
# as a new window, framed anew.
reparent_by_tool() {
  local client
  wait_window client Plain
  xdotool windowreparent "$client" "$(xwininfo -root | awk '/Window id:/ { print $4 }')"
  until_true "the client reparented by xdotool was not framed again" framed "$client"
}
framed() {
  local parent
  parent=$(xwininfo -id "$1" -tree | awk '/Parent window id:/ { print $4 }')
  xprop -id "$parent" _DORVALET_HWND 2>/dev/null | grep -q '= '
}

for row in 'taken_id -' 'recreated -' 'recreated_while_waiting -' 'embedded -' \
  'mapped_again -' 'reparented_by_tool reparent_by_tool' 'title_storm -' 'configure_storm -'; do
  read -r case outside <<<"$row"
  world_without_dorvalet
  declare -n lines=$case
  after=()
  if declare -p "${case}_after" >/dev/null 2>&1; then
    declare -n more=${case}_after
    after=("${more[@]}")
    unset -n more
  fi
  script "$case.dvs" 'profile-write Dorvalet Autosave 1' "${lines[@]}" 'desktop' \
    'await window "Probe" normal' "${after[@]}" 'desktop' 'await window "Probe" minimized' \
    'end-session' 'expect no-box'
  unset -n lines
  start_dorvalet "$case.dvs"
  wait_desktop 1
  [ "$outside" = - ] || "$outside"
  until_true "$case: the machine's frames and the list of clients disagree" frames_agree
  probe "$case"
  until_true "$case: with the probe, the frames and the list of clients disagree" frames_agree
  # The script ends the session once the probe is an icon.
  wait_desktop 2
  xdotool windowminimize "$probe_window"
  expect_exit 0
  mv out "$case.out"
  mv err "$case.err"
  grep -q '^Win[0-9]*=C:\\DORVALET\\DORVALET.EXE ' "$WIN_INI" ||
    fail "$case: the session section does not hold Dorvalet"
  grep -q "^Win[0-9]*=$(printf '%s' "$P" | sed 's/\\/\\\\/g') 7 " "$WIN_INI" ||
    fail "$case: the session section does not hold the probe"
  [ -s "$case.err" ] && fail "$case: dorvalet wrote to standard error: $(cat "$case.err")"
  until_true "$case: the probe still runs after the session" probe_ended
  pgrep -f "$folder/" >/dev/null && fail "$case: a hostile client still runs after the session"
  # The program that took the gone window's id is saved where it was restored, First not at all.
  if [ "$case" = taken_id ]; then
    grep -q "^Win[0-9]*=$(name TAKER | sed 's/\\/\\\\/g') 1 300 100 500 250" "$WIN_INI" ||
      fail "taken_id: the taker is not saved where it was restored"
    grep -q "^Win[0-9]*=$(name FIRST | sed 's/\\/\\\\/g') " "$WIN_INI" &&
      fail "taken_id: the window of the program cut off is saved"
  fi
done

# The box that waits for the person, unmapped, destroyed, moved off the screen or put into
# another client's window from outside, comes back and is answered; the session is then saved
# whole.
# on_screen ID: the window stands within the screen of 640 x 480.
on_screen() {
  geometry "$1"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 640 ] && [ $((Y + HEIGHT)) -le 480 ]
}
# on_root ID: the window is a child of the root.
on_root() {
  [ "$(xwininfo -id "$1" -tree | awk '/Parent window id:/ { print $4 }')" = \
    "$(xwininfo -root | awk '/Window id:/ { print $4 }')" ]
}
for act in unmap destroy move reparent; do
  world_without_dorvalet
  script "box-$act.dvs" 'profile-write Dorvalet Autosave 0' 'boot' \
    'start C:\DORVALET\DORVALET.EXE' 'wait' "start $(name PLAIN)" \
    'await window "Plain" normal' 'end-session' 'expect box Dorvalet "Save this session?"' \
    'await no-box'
  start_dorvalet "box-$act.dvs"
  wait_window box Dorvalet
  case $act in
  move) xdotool windowmove -- "$box" -5000 -5000 ;;
  reparent)
    wait_window plain Plain
    xdotool windowreparent "$box" "$plain"
    ;;
  *) hostile "$act" "$box" || fail "the hostile client could not $act the box" ;;
  esac
  wait_window box Dorvalet
  until_true "box-$act: the box is not on the screen" on_screen "$box"
  until_true "box-$act: the box is not on the root" on_root "$box"
  until_true "box-$act: the machine's frames and the list of clients disagree" frames_agree
  answer "$box" key:Return
  expect_exit 0
  mv out "box-$act.out"
  mv err "box-$act.err"
  grep -q "^Win1=$(name PLAIN | sed 's/\\/\\\\/g') 1 " "$WIN_INI" ||
    fail "box-$act: the session was not saved whole"
  pgrep -f "$folder/" >/dev/null && fail "box-$act: a hostile client still runs after the session"
done
cat probe.txt
finish
