# Shared by the tests on a real X display: each test is run by ctest as
#   bash TEST.sh DORVALET
# with the dorvalet command. It works in a scratch folder of its own (removed at the end unless
# the test failed), starts an Xvfb server of its own on a display that the server picks, and
# stops it and every dorvalet it started when it ends, however it ends.
#
# Both sides of a story are checked: the session script that dorvalet runs on the display, with
# `await` where it waits for the person, and the person here, who acts with xdotool and looks
# with xdotool and xprop. Nothing waits a fixed time: every wait is for an event or a state, with
# a deadline, so that a slow machine only makes the tests slower.

set -u

DORVALET=$(realpath "$1")
SCRATCH=$(mktemp -d)
cd "$SCRATCH" || exit 1

# How long a wait for the screen or for dorvalet's end may take before the test gives up: longer
# than the 20 seconds an `await` tries, so that dorvalet's own report comes first.
DEADLINE=${DORVALET_X11_DEADLINE:-40}

WORLD=$SCRATCH/world

# The host's applications that Program Manager shows come only from folders the story makes, so
# that a story sees the same group on every machine, whatever the machine has installed: the
# user's entries in home/.local/share/applications and the system's in share/applications. The
# rest of the system's data folder (the programs' schemas, themes and icons) is still seen there
# through links, as the real programs that the stories start need it.
export XDG_DATA_HOME=$SCRATCH/home/.local/share
export XDG_DATA_DIRS=$SCRATCH/share
mkdir -p "$XDG_DATA_HOME" "$XDG_DATA_DIRS/applications"
for data in /usr/share/*; do
  [ "${data##*/}" = applications ] || ln -s "$data" "$XDG_DATA_DIRS/"
done
WIN_INI=$WORLD/drives/C/WINDOWS/WIN.INI

# world_without_dorvalet: a fresh world whose Windows starts without Dorvalet, which these
# stories start themselves when they need it (the default world's load= and Autoload would start
# it at every boot).
world_without_dorvalet() {
  rm -rf "$WORLD"
  "$DORVALET" init "$WORLD" >/dev/null || { echo "cannot make the world $WORLD" >&2; exit 1; }
  printf '%s\n' 'profile-write windows load ""' 'profile-delete Dorvalet' >without-dorvalet.dvs
  "$DORVALET" run --world "$WORLD" without-dorvalet.dvs >/dev/null ||
    { echo "cannot clear load= in $WORLD" >&2; exit 1; }
}
world_without_dorvalet

failures=0
XVFB_PID=
# The dorvalet started last: its process while it runs, and its exit status once it ended.
DORVALET_PID=
DORVALET_STATUS=

# Only the children that still run are stopped: the number of one that ended may already be
# another process's.
cleanup() {
  # A child forked for a command runs the traps until it has started that command.
  [ "$BASHPID" -eq "$$" ] || return
  local pid
  for pid in $(jobs -rp); do
    [ "$pid" = "$XVFB_PID" ] || kill -KILL "$pid" 2>/dev/null
  done
  if [ -n "$XVFB_PID" ] && jobs -rp | grep -qx "$XVFB_PID"; then
    kill -TERM "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  if [ "$failures" -eq 0 ]; then
    cd / && rm -rf "$SCRATCH"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# Reports a failure and goes on, so that one run shows every check that went wrong. The scratch
# folder is kept for a look at what dorvalet wrote.
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Ends the test: 0 when every check held.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; the files are in $SCRATCH" >&2
    exit 1
  fi
  exit 0
}

# Gives up at once, showing what dorvalet wrote: what follows cannot be checked.
abort() {
  fail "$@"
  if [ -n "$XVFB_PID" ] && ! jobs -rp | grep -qx "$XVFB_PID"; then
    echo "Xvfb had ended; its log:" >&2
    sed 's/^/    /' xvfb.log >&2
  fi
  local file
  for file in out err; do
    if [ -s "$file" ]; then
      echo "dorvalet's $file:" >&2
      sed 's/^/    /' "$file" >&2
    fi
  done
  finish
}

# start_display [WIDTHxHEIGHT]: an Xvfb of this test's own, 640x480 unless given; sets
# DISPLAY_NAME (":N") and exports DISPLAY for the tools.
start_display() {
  local size=${1:-640x480}
  mkfifo displayfd
  # The server writes its display number to the pipe once it takes connections. It must not
  # reset when its last client leaves (between two runs of dorvalet): a client that connects
  # during the reset is turned away.
  # A story of clients from another machine sets XVFB_TCP=1: the server listens on TCP too.
  local listen=(-nolisten tcp)
  [ "${XVFB_TCP:-0}" = 1 ] && listen=(-listen tcp)
  Xvfb -displayfd 5 "${listen[@]}" -noreset -screen 0 "${size}x24" 5>displayfd >xvfb.log 2>&1 &
  XVFB_PID=$!
  local number=
  read -r -t "$DEADLINE" number <displayfd
  rm -f displayfd
  [ -n "$number" ] || abort "Xvfb did not start a display: $(cat xvfb.log)"
  DISPLAY_NAME=:$number
  export DISPLAY=$DISPLAY_NAME
}

# dos_path PATH: the Z: name of a host file, as the machine gives it (backslashes, upper case).
dos_path() {
  printf 'Z:%s' "$(realpath -m "$1" | tr '/' '\\' | tr '[:lower:]' '[:upper:]')"
}

# script NAME LINE...: writes a session script, one argument a line.
script() {
  local name=$1
  shift
  printf '%s\n' "$@" >"$name"
}

# run STATUS ARGS...: runs dorvalet with ARGS to its end, standard output to run.out, standard
# error to run.err, and checks the exit status.
run() {
  local expected=$1
  shift
  timeout -k 5 "$DEADLINE" "$DORVALET" "$@" >run.out 2>run.err </dev/null
  local status=$?
  if [ "$status" -ne "$expected" ]; then
    fail "dorvalet $* exited with $status, not $expected; its standard error:"
    sed 's/^/    /' run.err >&2
  fi
}

# start_dorvalet ARGS...: `dorvalet x11 --display :N --world WORLD ARGS...` in the background,
# standard output to out, standard error to err.
start_dorvalet() {
  "$DORVALET" x11 --display "$DISPLAY_NAME" --world "$WORLD" "$@" >out 2>err </dev/null &
  DORVALET_PID=$!
  DORVALET_STATUS=
}

# wait_for PID...: waits until the first of these children ends; sets ENDED to it and returns
# its exit status. The dorvalet that runs is always among them: once it ended, nothing more
# comes on the screen.
wait_for() {
  local status
  ENDED=
  if [ -n "$DORVALET_PID" ]; then
    wait -n -p ENDED "$@" "$DORVALET_PID"
  else
    wait -n -p ENDED "$@"
  fi
  status=$?
  if [ -n "$DORVALET_PID" ] && [ "$ENDED" = "$DORVALET_PID" ]; then
    DORVALET_STATUS=$status
    DORVALET_PID=
    ENDED=dorvalet
  fi
  return "$status"
}

# expect_exit STATUS: waits for the dorvalet started last to end, and checks its exit status.
expect_exit() {
  local expected=$1
  if [ -n "$DORVALET_PID" ]; then
    sleep "$DEADLINE" &
    local limit=$!
    wait_for "$limit"
    if [ "$ENDED" = "$limit" ]; then
      kill -KILL "$DORVALET_PID" 2>/dev/null
      abort "dorvalet did not end within $DEADLINE s"
    fi
    kill -KILL "$limit" 2>/dev/null
    wait "$limit" 2>/dev/null
  fi
  if [ "$DORVALET_STATUS" -ne "$expected" ]; then
    fail "dorvalet exited with $DORVALET_STATUS, not $expected; its standard error:"
    sed 's/^/    /' err >&2
  fi
}

# until_true DESCRIPTION COMMAND...: runs COMMAND until it succeeds, and fails after the
# deadline, or at once when dorvalet has ended and COMMAND still does not hold.
until_true() {
  local what=$1
  shift
  local end=$((SECONDS + DEADLINE))
  until "$@"; do
    if [ "$SECONDS" -ge "$end" ]; then
      fail "$what (waited $DEADLINE s)"
      return 1
    fi
    if [ -n "$DORVALET_PID" ] && ! kill -0 "$DORVALET_PID" 2>/dev/null; then
      "$@" && return 0
      fail "$what (dorvalet ended)"
      return 1
    fi
    # X tells no client of another one's properties without a round of its own: polled.
    sleep 0.05
  done
}

# wait_desktop N: waits until dorvalet's transcript shows its N-th `desktop` step. A script shows
# how far it got so: a `desktop` after an `await` is reached only once the await held, and the
# outside may then go on to its next act without the script missing the state it waited for.
desktops_shown() {
  [ "$(grep -cx '> desktop' out 2>/dev/null)" -ge "$1" ]
}
wait_desktop() {
  until_true "the script did not reach its desktop step $1" desktops_shown "$1"
}

# wait_transcript TEXT [N]: waits until dorvalet's transcript holds TEXT (taken literally) on N
# lines (1 unless given).
transcript_has() {
  [ "$(grep -cF -- "$1" out 2>/dev/null)" -ge "$2" ]
}
wait_transcript() {
  until_true "the transcript did not show $1" transcript_has "$1" "${2:-1}"
}

# wait_window VAR NAME: waits until a window whose name is exactly NAME is viewable and sets VAR
# to its id (the top-most one when there are several); gives up after the deadline, or when
# dorvalet ends first.
wait_window() {
  local end=$((SECONDS + DEADLINE)) search
  while [ "$SECONDS" -lt "$end" ]; do
    timeout $((end - SECONDS)) xdotool search --sync --onlyvisible --name "^$2\$" \
      >found 2>search.err &
    search=$!
    wait_for "$search"
    if [ "$ENDED" != "$search" ]; then
      kill -KILL "$search" 2>/dev/null
      wait "$search" 2>/dev/null
      abort "dorvalet ended with $DORVALET_STATUS before a window \"$2\" came on the screen"
    fi
    if [ -s found ]; then
      printf -v "$1" '%s' "$(top_most_of $(cat found))"
      return
    fi
    # A window that went away while xdotool looked at it ends the search: it is tried again.
    grep -q 'X Error' search.err || break
  done
  abort "no window \"$2\" came on the screen within $DEADLINE s $(cat search.err)"
}

# no_window_named NAME: no viewable window is named NAME (a search that met a window going away
# under it proves nothing).
no_window_named() {
  local ids
  ids=$(xdotool search --onlyvisible --name "^$1\$" 2>search.err)
  [ -z "$ids" ] && ! grep -q 'X Error' search.err
}

# top_most_of ID...: the one of these windows that stands highest among the root's children
# (xwininfo lists them top-most first).
top_most_of() {
  local child id
  for child in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
    for id in "$@"; do
      if [ "$((child))" -eq "$((id))" ]; then
        echo "$id"
        return
      fi
    done
  done
  echo "$1"
}

# not_viewable ID: the window is not on the screen (unmapped, or gone).
not_viewable() {
  ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# wait_gone NAME: waits until no viewable window is named NAME.
wait_gone() {
  until_true "the window \"$1\" is still on the screen" no_window_named "$1"
}

# geometry ID: sets X, Y, WIDTH and HEIGHT to where the window stands on the screen.
geometry() {
  local WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
}

# expect_geometry ID "X Y WIDTH HEIGHT"; wait_geometry ID "X Y WIDTH HEIGHT" waits for it.
expect_geometry() {
  geometry "$1"
  [ "$X $Y $WIDTH $HEIGHT" = "$2" ] ||
    fail "the window $1 stands at $X $Y, $WIDTH x $HEIGHT, not at $2"
}
geometry_is() {
  geometry "$1"
  [ "$X $Y $WIDTH $HEIGHT" = "$2" ]
}
wait_geometry() {
  until_true "the window $1 did not come to $2" geometry_is "$@"
}

# click ID X Y: a click of the left button at that point of the window. The X server takes the
# pointer's move and the click in the order they were sent, so that nothing waits in between.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# double_click ID X Y
double_click() {
  xdotool mousemove --window "$1" "$2" "$3" click --repeat 2 --delay 80 1
}

# drag ID X Y DX DY: presses the left button at that point of the window, moves the pointer by
# DX DY in two steps, and lets go.
drag() {
  xdotool mousemove --window "$1" "$2" "$3" mousedown 1 \
    mousemove_relative -- $(($4 / 2)) $(($5 / 2)) \
    mousemove_relative -- $(($4 - $4 / 2)) $(($5 - $5 / 2)) mouseup 1
}

# answer BOX ACTION: answers a box of two buttons as ACTION says: click:INDEX, a click on the
# button INDEX (from 0), or key:KEY,KEY..., those keys typed once the box has the focus.
answer() {
  case $2 in
  click:*) press "$1" "${2#click:}" 2 ;;
  key:*)
    wait_focus "$1"
    local keys=${2#key:}
    xdotool key ${keys//,/ }
    ;;
  *) abort "no way to answer a box: $2" ;;
  esac
}

# active_is ID: the root's _NET_ACTIVE_WINDOW names the window.
active_is() {
  [ "$(($(xprop -root _NET_ACTIVE_WINDOW | awk '{ print $NF }')))" -eq "$1" ]
}

# wait_focus ID: the window has the keyboard's focus, or gets it before the deadline.
has_focus() {
  [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]
}
wait_focus() {
  until_true "the window $1 did not get the keyboard's focus" has_focus "$1"
}

# A box's buttons stand in one row, centred, 12 pixels above the bottom of its client area,
# inside a frame of 4; a button with a short text is 72 pixels wide and 26 high, 14 apart.
readonly BOX_FRAME=4 BOX_BUTTON_WIDTH=72 BOX_BUTTON_HEIGHT=26 BOX_BUTTON_GAP=14 BOX_BELOW_BUTTONS=12

# press BOX INDEX COUNT: clicks the button INDEX (from 0) of a box with COUNT short buttons.
press() {
  geometry "$1"
  local row=$(($3 * BOX_BUTTON_WIDTH + ($3 - 1) * BOX_BUTTON_GAP))
  local left=$((BOX_FRAME + (WIDTH - 2 * BOX_FRAME - row) / 2))
  click "$1" $((left + $2 * (BOX_BUTTON_WIDTH + BOX_BUTTON_GAP) + BOX_BUTTON_WIDTH / 2)) \
    $((HEIGHT - BOX_FRAME - BOX_BELOW_BUTTONS - BOX_BUTTON_HEIGHT / 2))
}

# A window with a sizing frame of 4 has a caption bar 18 pixels high under it; the maximize
# button is the bar's right end, 18 pixels wide, and the minimize button stands left of it, a
# pixel between them.
readonly FRAME=4 CAPTION_BUTTON=18

# click_maximize ID, click_minimize ID: a click on the caption's button.
click_maximize() {
  geometry "$1"
  click "$1" $((WIDTH - FRAME - CAPTION_BUTTON / 2)) $((FRAME + CAPTION_BUTTON / 2))
}
click_minimize() {
  geometry "$1"
  click "$1" $((WIDTH - FRAME - CAPTION_BUTTON - 1 - CAPTION_BUTTON / 2)) \
    $((FRAME + CAPTION_BUTTON / 2))
}

# An icon is 32 pixels square, at the top of its X window and in the middle of it, over its
# title. click_icon ID [DX]: a click DX pixels right of the icon's middle (two clicks more than
# 4 pixels apart make no double click, however quickly they come). double_click_icon ID
click_icon() {
  geometry "$1"
  click "$1" $((WIDTH / 2 + ${2:-0})) 16
}
double_click_icon() {
  geometry "$1"
  double_click "$1" $((WIDTH / 2)) 16
}

# The rows of a menu, top to bottom: an item is 18 pixels high, a separator 9, inside a border
# of 1 pixel.
readonly MENU_ITEM_HEIGHT=18 MENU_SEPARATOR_HEIGHT=9

# choose ITEM ROW...: clicks ITEM in the "System Menu" on the screen, whose rows are ROW... ("-"
# for a separator); MENU=TITLE choose ... clicks in the pop-up of a menu bar's title instead.
choose() {
  local item=$1
  shift
  local menu y=1 row
  wait_window menu "${MENU:-System Menu}"
  geometry "$menu"
  for row in "$@"; do
    if [ "$row" = - ]; then
      y=$((y + MENU_SEPARATOR_HEIGHT))
      continue
    fi
    if [ "$row" = "$item" ]; then
      click "$menu" $((WIDTH / 2)) $((y + MENU_ITEM_HEIGHT / 2))
      return
    fi
    y=$((y + MENU_ITEM_HEIGHT))
  done
  abort "the menu has no item $item"
}

# The system menus: Dorvalet's icon's, and a program's window with a sizing frame and both
# caption buttons (a stand-in's, Program Manager's).
DORVALET_MENU=(Move - Close - "Switch To..." - "About..." Autosave Autoload)
WINDOW_MENU=(Restore Move Size Minimize Maximize - Close - "Switch To...")

# has_state ID ATOM: the window's _NET_WM_STATE holds ATOM; has_no_state ID ATOM: it does not.
# wait_state ID ATOM and wait_no_state ID ATOM wait for it. The machine's requests that change
# a property may still be on their way to the server when a script's step is over.
has_state() {
  xprop -id "$1" _NET_WM_STATE | grep -qw -- "$2"
}
has_no_state() {
  ! has_state "$@"
}
wait_state() {
  until_true "the window $1 has no $2 in _NET_WM_STATE: $(xprop -id "$1" _NET_WM_STATE)" \
    has_state "$@"
}
wait_no_state() {
  until_true "the window $1 keeps $2 in _NET_WM_STATE" has_no_state "$@"
}

# wait_wm_state ID STATE: WM_STATE comes to STATE (Normal, Iconic).
has_wm_state() {
  xprop -id "$1" WM_STATE | grep -q "window state: $2"
}
wait_wm_state() {
  until_true "the window $1 is not $2 in WM_STATE" has_wm_state "$@"
}

# expect_in FILE TEXT: FILE holds TEXT, taken literally; expect_not_in FILE TEXT: it does not.
expect_in() {
  grep -qF -- "$2" "$1" || fail "$1 does not hold: $2"
}
expect_not_in() {
  ! grep -qF -- "$2" "$1" || fail "$1 holds what it must not: $2"
}

# host_program NAME FILE: copies FILE (one of the tests' own programs, or a script) into the
# test's bin folder as NAME, and sets MODULE to its path on drive Z:, as the machine names it.
host_program() {
  mkdir -p bin
  cp "$2" "bin/$1"
  chmod +x "bin/$1"
  MODULE="Z:$(cd bin && pwd | tr '/' '\\' | tr '[:lower:]' '[:upper:]')\\$1"
}

# client_place ID: where a host program's own window stands on the screen inside its frame, as
# "X Y WIDTH HEIGHT"; place_is ID "X Y WIDTH HEIGHT".
client_place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
place_is() { [ "$(client_place "$1")" = "$2" ]; }

# frame_of ID: the frame the window manager put a host program's window in.
frame_of() {
  xwininfo -id "$1" -tree | awk '/Parent window id/ { print $4 }'
}

# A story whose person acts while its script waits tells the script that they are done by a file
# of the world's drive C: the script's lines "$AWAIT_PERSON" wait for it and take it away again,
# so that the next day waits anew. (Program Manager's state would not do: Dorvalet records it,
# and the next day brings it back as the person left it.)
readonly AWAIT_PERSON='await file C:\PERSON.TXT done
remove C:\PERSON.TXT'
person_done() {
  printf 'done\r\n' >"$WORLD/drives/C/PERSON.TXT"
}

# The tests' own editor (tests/clients/editor.tcl) with unsaved work at the end of the day.
# boot_with_editor PROGRAM: Windows boots with Dorvalet from load= and PROGRAM (a Z: path, the
# editor or what starts it) from run=, Autosave on, and the person types into the editor.
boot_with_editor() {
  script setup.dvs \
    'profile-write windows load C:\DORVALET\DORVALET.EXE' \
    "profile-write windows run $1" \
    'profile-write Dorvalet Autosave 1'
  run 0 run --world "$WORLD" setup.dvs
  start_dorvalet
  wait_window editor Editor
  # Program Manager, started last, stands over most of it: once it has come, the click gives the
  # editor the keyboard.
  wait_window progman "Program Manager"
  click "$editor" 5 5
  xdotool type "nothing is lost"
  wait_window editor "\*Editor"
}

# end_and_answer KEY: the session is ended from outside, and KEY answers the editor's box.
end_and_answer() {
  run 0 x11 end --display "$DISPLAY_NAME"
  wait_window box Unsaved
  wait_focus "$box"
  xdotool key "$1"
}
