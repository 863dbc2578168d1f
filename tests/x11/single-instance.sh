# A single-instance program (a GApplication, as gedit and gnome-text-editor are): its second
# start hands its document to the first process and ends, and the first opens a window for it.
# Each window is recorded with the command line of the start it came from (the startup id it
# carries names that start), so that the next morning both documents come back, each once.
source "$(dirname "$0")/lib.sh"
host_program GAPP "$(dirname "$0")/clients/gapp.py"
module=$MODULE
# One instance of this story's own, whatever else runs on the session's bus.
export GAPP_ID=org.dorvalet.tests.GApp$$
printf 'one\n' >first.txt
printf 'two\n' >second.txt

records_are() { # the documents the program's windows are recorded with, sorted
  [ "$(tr -d '\r' <"$WIN_INI" | grep -F "=$module 1 " | sed -n 's/.* args=//p' | sort |
    tr '\n' ' ')" = "$1" ]
}

start_display
script day1.dvs \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  "start $module $SCRATCH/first.txt" \
  "await windows $module 1" \
  "start $module $SCRATCH/second.txt" \
  "await windows $module 2" \
  'end-session'
start_dorvalet day1.dvs
expect_exit 0
records_are "$SCRATCH/first.txt $SCRATCH/second.txt " ||
  fail "the first day's windows are recorded so: $(grep '^Win' "$WIN_INI")"

script day2.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  "await windows $module 2" \
  'desktop' \
  'end-session'
start_dorvalet day2.dvs
wait_window one "GApp first.txt"
wait_window two "GApp second.txt"
expect_exit 0
records_are "$SCRATCH/first.txt $SCRATCH/second.txt " ||
  fail "the next day's windows are recorded so: $(grep '^Win' "$WIN_INI")"
finish
