# A terminal of many windows (one process, a shell for each window, as lxterminal and
# xfce4-terminal are): a window is recorded with its own shell's folder where that can be known,
# and where it cannot (the shells work in different folders, and nothing tells which window
# shows which), with no folder rather than another window's.
source "$(dirname "$0")/lib.sh"
host_program TERMS "$(dirname "$0")/clients/terminals.py"
module=$MODULE
mkdir -p one two
one=$(dos_path one)
two=$(dos_path two)

# The folders of the shells, and the dir= each window is recorded with ("none" for none).
cases=(
  "one|$one"
  "one one|$one $one"
  "one two|none none"
)

start_display
for entry in "${cases[@]}"; do
  IFS='|' read -r folders expected <<<"$entry"
  read -ra words <<<"$folders"
  count=${#words[@]}
  host_folders=()
  for word in "${words[@]}"; do host_folders+=("$SCRATCH/$word"); done
  script session.dvs \
    'profile-delete Dorvalet' \
    'profile-write Dorvalet Autosave 1' \
    'boot' \
    'start C:\DORVALET\DORVALET.EXE' \
    'wait' \
    "start $module ${host_folders[*]}" \
    "await windows $module $count" \
    'end-session'
  start_dorvalet session.dvs
  expect_exit 0
  recorded=$(tr -d '\r' <"$WIN_INI" | grep -F "=$module 1 " |
    awk '{ dir = "none"; for (i = 1; i <= NF; ++i) if ($i ~ /^dir=/) dir = substr($i, 5); print dir }' |
    sort | tr '\n' ' ')
  [ "$recorded" = "$expected " ] ||
    fail "shells in $folders: the windows are recorded with $recorded, not $expected"
done
finish
