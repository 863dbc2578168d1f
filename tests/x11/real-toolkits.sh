# Real programs of other toolkits round trip: gnome-calculator (GTK 4 and libadwaita, which draws
# its own title bar), featherpad (Qt 5), mousepad (GTK 3) and dillo (FLTK) are arranged, saved
# when the session ends, and brought back at the next start in their places, states and
# stacking, though featherpad and gnome-calculator ask to be activated once they are shown.
source "$(dirname "$0")/lib.sh"
# The programs keep their settings in a home of the test's own.
export HOME=$SCRATCH/home
mkdir -p "$HOME"

start_display
script day1.dvs \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'start Z:\USR\BIN\GNOME-CALCULATOR' \
  'move Z:\USR\BIN\GNOME-CALCULATOR 10 10 377 508' \
  'start Z:\USR\BIN\FEATHERPAD' \
  'move Z:\USR\BIN\FEATHERPAD 200 20 620 380' \
  'start Z:\USR\BIN\MOUSEPAD' \
  'move Z:\USR\BIN\MOUSEPAD 140 60 620 420' \
  'start Z:\USR\BIN\DILLO' \
  'maximize Z:\USR\BIN\DILLO' \
  'end-session' \
  'expect profile Dorvalet Win1 "Z:\USR\BIN\GNOME-CALCULATOR 1 10 10 377 508"' \
  'expect profile Dorvalet Win2 "Z:\USR\BIN\FEATHERPAD 1 200 20 620 380"' \
  'expect profile Dorvalet Win3 "Z:\USR\BIN\MOUSEPAD 1 140 60 620 420"' \
  'expect profile Dorvalet Win4 "Z:\USR\BIN\DILLO 3 -4 -4 644 484 normal=0,0,640,480 dir=Z:\TMP"' \
  'expect keys Dorvalet Autosave Autoload Win0 Win1 Win2 Win3 Win4'
run 0 x11 --display "$DISPLAY_NAME" --world "$WORLD" day1.dvs

# The programs' own requests to be activated come while the restore shows the others: they
# change nothing.
script day2.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  'wait 2000' \
  'expect window Z:\USR\BIN\GNOME-CALCULATOR normal 10 10 377 508' \
  'expect window Z:\USR\BIN\FEATHERPAD normal 200 20 620 380' \
  'expect window Z:\USR\BIN\MOUSEPAD normal 140 60 620 420' \
  'expect window Z:\USR\BIN\DILLO maximized -4 -4 644 484' \
  'expect order Z:\USR\BIN\DILLO Z:\USR\BIN\MOUSEPAD Z:\USR\BIN\FEATHERPAD Z:\USR\BIN\GNOME-CALCULATOR' \
  'end-session' \
  'expect profile Dorvalet Win1 "Z:\USR\BIN\GNOME-CALCULATOR 1 10 10 377 508"' \
  'expect profile Dorvalet Win4 "Z:\USR\BIN\DILLO 3 -4 -4 644 484 normal=0,0,640,480 dir=Z:\TMP"'
run 0 x11 --display "$DISPLAY_NAME" --world "$WORLD" day2.dvs
finish
