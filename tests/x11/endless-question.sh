# A program that answers every request to close with a new question keeps the end of the
# session waiting; the person can always end it. End Task on it, once it was asked, says that
# it is not responding, and End Task there cuts it off the display; a second end request ends
# Windows at once. Either way the session is saved as Dorvalet answered (Autosave here), and
# nothing of the story runs on.
#
# | how the person ends it                                      | what holds                      |
# |-------------------------------------------------------------|---------------------------------|
# | end-task: the Task List's End Task, then End Task in the box | "This application is not responding..." with End Task and Cancel; the program cut off (exit code 3); Windows ends |
# | second-end: `dorvalet x11 end` again                        | Windows ends now; the program cut off or ended |
source "$(dirname "$0")/lib.sh"
HOSTILE_CLIENT=$(realpath "$3")
mkdir -p bin
printf '#!/bin/sh\nexec %s window --ask-forever Pester\n' "$HOSTILE_CLIENT" >bin/PESTER
chmod +x bin/PESTER
pester=$(dos_path bin/PESTER)

two_questions() {
  [ "$(xdotool search --onlyvisible --name '^Question 1$' 2>/dev/null | wc -l)" -ge 2 ]
}

start_display
for way in end-task second-end; do
  world_without_dorvalet
  script "$way.dvs" \
    'profile-write Dorvalet Autosave 1' \
    'boot' \
    'start C:\DORVALET\DORVALET.EXE' \
    'wait' \
    "start $pester" \
    'await window "Pester" normal' \
    'desktop' \
    'end-session'
  start_dorvalet "$way.dvs"
  wait_desktop 1
  wait_window question "Question 1"
  case $way in
  end-task)
    xdotool key ctrl+Escape
    wait_window box "Task List"
    # The top-most window, the question, is the line selected; End Task stands at (106, 124)
    # to (194, 148) of the box's client area, which starts at (170, 145).
    xdotool mousemove 320 281 click 1
    # The box is captioned as the window it is about, and stands above it.
    until_true "end-task: no box came for the program that does not respond" two_questions
    wait_window box "Question 1"
    answer "$box" key:Return
    ;;
  second-end)
    run 0 x11 end --display "$DISPLAY_NAME"
    ;;
  esac
  expect_exit 0
  mv out "$way.out"
  expect_in "$way.out" 'Windows ends'
  grep -q '^Win0=C:\\DORVALET\\DORVALET.EXE ' "$WIN_INI" ||
    fail "$way: the session was not saved: $(cat "$WIN_INI")"
  if [ "$way" = end-task ]; then
    expect_in "$way.out" 'This application is not responding to the system.'
    expect_in "$way.out" '[End Task] [Cancel]'
    expect_in "$way.out" "End Task cuts $pester off the display"
  else
    expect_in "$way.out" 'the end of the session was asked again: Windows ends now'
  fi
  pester_gone() { ! pgrep -f "$HOSTILE_CLIENT window --ask-forever" >/dev/null; }
  until_true "$way: the program that keeps asking still runs" pester_gone
done
finish
