# --help and --version answer on standard output and exit 0; an unknown command or option exits
# 2 and points to --help on standard error.
source "$(dirname "$0")/lib.sh"

for option in --help -h; do
  run 0 "$option"
  expect_in out 'Usage: dorvalet'
  for command in demo run shell init; do
    expect_in out "  $command "
  done
  expect_empty err
done

for option in --version -V; do
  run 0 "$option"
  grep -qE '^dorvalet [0-9]+\.[0-9]+' out || fail "$option gave: $(cat out)"
  expect_empty err
done

run 2 frobnicate
expect_in err "unknown command 'frobnicate'"
expect_in err "dorvalet --help"
run 2 --frobnicate
expect_in err "dorvalet --help"
run 2
expect_in err "dorvalet --help"
run 2 run
expect_in err "SCRIPT"

finish
