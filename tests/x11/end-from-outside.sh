# `dorvalet x11` without scripts: Windows boots on the display (Dorvalet from load=, Notepad
# from run=) and runs until something outside ends the session: `dorvalet x11 end` from another
# terminal, or SIGTERM, SIGINT or SIGHUP to the process. Then Dorvalet's question waits on the
# screen, the person answers it there, dorvalet exits with 0, and WIN.INI holds the desktop as
# the person left it (Notepad moved by a drag), or no section after No.
source "$(dirname "$0")/lib.sh"

start_display

# name, how the session is ended, how the person answers, whether the session is saved
cases=(
  'end-command end click:0 saved'
  'sigterm TERM key:Return saved'
  'sigint INT click:1 not_saved'
  'sighup HUP key:y saved'
)

for case in "${cases[@]}"; do
  read -r name ending action outcome <<<"$case"
  world_without_dorvalet
  script setup.dvs \
    'profile-write windows load C:\DORVALET\DORVALET.EXE' \
    'profile-write windows run C:\WINDOWS\NOTEPAD.EXE'
  run 0 run --world "$WORLD" setup.dvs
  start_dorvalet

  wait_window dorvalet "Session Saver"
  wait_window notepad Notepad
  wait_state "$dorvalet" _NET_WM_STATE_HIDDEN
  drag "$notepad" 160 12 20 10
  wait_geometry "$notepad" "50 40 320 200"

  if [ "$ending" = end ]; then
    run 0 x11 end --display "$DISPLAY_NAME"
    if [ -s run.out ] || [ -s run.err ]; then
      fail "$name: dorvalet x11 end wrote: $(cat run.out run.err)"
    fi
  else
    kill -"$ending" "$DORVALET_PID"
  fi
  wait_window box Dorvalet
  answer "$box" "$action"
  expect_exit 0
  mv out "$name.out"
  mv err "$name.err"
  expect_in "$name.out" 'box "Dorvalet": "Save this session?" [Yes] [No]'
  expect_in "$name.out" 'Windows ends'
  if [ -s "$name.err" ]; then fail "$name: dorvalet wrote errors: $(cat "$name.err")"; fi
  if [ "$outcome" = saved ]; then
    expect_in "$WIN_INI" 'Win0=C:\DORVALET\DORVALET.EXE 7 21 405 53 437'
    expect_in "$WIN_INI" 'Win1=C:\WINDOWS\NOTEPAD.EXE 1 50 40 370 240'
  else
    expect_not_in "$WIN_INI" '[Dorvalet]'
  fi
done
finish
