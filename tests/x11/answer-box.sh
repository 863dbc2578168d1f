# "Save this session?" after end-session, answered on the screen: a click on one of its
# buttons, or keys (a button's letter; Return for the default button, Yes; Esc does nothing on a
# box without Cancel). The script waits for the box to go and checks the session section; the
# box's X window goes, and WIN.INI holds the section, or no section after No.
source "$(dirname "$0")/lib.sh"

start_display

saved=(
  'await no-box'
  'expect running C:\DORVALET\DORVALET.EXE 0'
  'expect keys Dorvalet Autosave Autoload Win0 Win1'
  'expect profile Dorvalet Win0 "C:\DORVALET\DORVALET.EXE 7 21 405 53 437"'
  'expect profile Dorvalet Win1 "C:\WINDOWS\NOTEPAD.EXE 1 50 50 370 250"'
)
not_saved=(
  'await no-box'
  'expect running C:\DORVALET\DORVALET.EXE 0'
  'expect no-profile Dorvalet Win0'
)

# name, what the person does (click:BUTTON or key:KEY,KEY...), whether the session is saved
cases=(
  'click-yes click:0 saved'
  'click-no click:1 not_saved'
  'letter-y key:y saved'
  'letter-n key:n not_saved'
  'return key:Return saved'
  'escape-then-y key:Escape,y saved'
)

for case in "${cases[@]}"; do
  read -r name action outcome <<<"$case"
  world_without_dorvalet
  declare -n checks=$outcome
  script "$name.dvs" \
    'boot' \
    'start C:\DORVALET\DORVALET.EXE' \
    'wait' \
    'start C:\WINDOWS\NOTEPAD.EXE' \
    'end-session' \
    'expect box Dorvalet "Save this session?"' \
    "${checks[@]}"
  unset -n checks
  start_dorvalet "$name.dvs"

  wait_window box Dorvalet
  answer "$box" "$action"
  expect_exit 0
  mv out "$name.out"
  mv err "$name.err"
  wait_gone Dorvalet
  if [ "$outcome" = saved ]; then
    expect_in "$WIN_INI" 'Win1=C:\WINDOWS\NOTEPAD.EXE 1 50 50 370 250'
  else
    expect_not_in "$WIN_INI" 'Win0='
  fi
done
finish
