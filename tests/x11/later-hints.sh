# A minimum size that a program states after its window was taken in (GTK 4 does so once it has
# laid itself out) is learnt: the frame grows to it at once, and a drag of the sizing frame cannot
# take the window below it, so the record and the restore keep a size the program allows.
source "$(dirname "$0")/lib.sh"
host_program GTKAPP "$(dirname "$0")/clients/gtk_app.py"
module=$MODULE
# Its client of 400 x 300 at 100,100 must be 500 x 350 at least once it has the keyboard.
export APP_WORDS=minsize=500x350

start_display
# The person minimizes Program Manager once they have tried to make the window smaller.
script session.dvs \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  "start $module" \
  "await window $module normal 100 100 608 477" \
  'desktop' \
  "$AWAIT_PERSON" \
  "expect window $module normal 100 100 608 477" \
  'end-session' \
  "expect profile Dorvalet Win1 \"$module 1 100 100 608 477\""
start_dorvalet session.dvs
wait_desktop 1
wait_window main "GTK Main"
frame=$(frame_of "$main")
# The sizing frame's bottom right corner, dragged up and left by 150 x 100.
geometry "$frame"
drag "$frame" $((WIDTH - 2)) $((HEIGHT - 2)) -150 -100
person_done
expect_exit 0
finish
