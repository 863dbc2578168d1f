# A program is recorded under the name it was started by. A launcher (a script that runs its
# program with options of its own, as Debian's chromium does) is recorded with the command tail
# it was given, not the one its program got: the options do not pile up day after day, nor push
# the tail past what a record holds. A program started through a link (gvim, a Debian
# alternative) is recorded by the link, found on the PATH it was started with, not by the file
# the link leads to: a program that looks at its name comes back as itself.
source "$(dirname "$0")/lib.sh"
CLIENTS=$(realpath "$(dirname "$0")/clients")
mkdir -p bin
cp "$CLIENTS/gtk_app.py" bin/gtk_app.py
# The launcher's own options are longer than the tail of a record may be.
options=--enable-features=$(printf 'Feature%d,' $(seq 1 30))
printf '#!/bin/sh\nexec "$(dirname "$0")/gtk_app.py" "$@" %s\n' "$options" >bin/LAUNCH
chmod +x bin/LAUNCH bin/gtk_app.py
launcher=$(dos_path bin/LAUNCH)
ln -s /usr/bin/xlogo bin/mylogo
# The link's own name on drive Z: (dos_path would follow it).
link="Z:$(printf '%s' "$SCRATCH/bin/mylogo" | tr '/' '\\' | tr '[:lower:]' '[:upper:]')"

start_display
script day1.dvs \
  'profile-write Dorvalet Autosave 1' \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  'wait' \
  "start $launcher notes.txt" \
  "await window $launcher normal" \
  'desktop' \
  "await windows $link 2" \
  'end-session'
start_dorvalet day1.dvs
wait_desktop 1
# From a terminal on the display: by the link's bare name on the PATH, and by its path.
PATH=$SCRATCH/bin:$PATH mylogo -geometry +0+0 >bare.out 2>&1 &
"$SCRATCH/bin/mylogo" -geometry -0-0 >path.out 2>&1 &
expect_exit 0
records=$(grep -c "^Win[0-9]*=$(printf '%s' "$link" | sed 's/\\/\\\\/g') 1 " "$WIN_INI")
[ "$records" = 2 ] || fail "the link is not recorded as itself twice: $(grep '^Win' "$WIN_INI")"
expect_not_in "$WIN_INI" 'Z:\USR\BIN\XLOGO'

# The launcher's record, the same the next day and the day after.
launcher_record() {
  grep -q "^Win[0-9]*=$(printf '%s' "$launcher" | sed 's/\\/\\\\/g') 1 [-0-9 ]* args=notes.txt$" \
    <(tr -d '\r' <"$WIN_INI") || fail "$1: the launcher's record is $(grep '^Win' "$WIN_INI")"
}
launcher_record "the first day"
script next-day.dvs \
  'boot' \
  'start C:\DORVALET\DORVALET.EXE' \
  "await window $launcher normal" \
  'end-session'
for day in second third; do
  start_dorvalet next-day.dvs
  expect_exit 0
  launcher_record "the $day day"
done
finish
