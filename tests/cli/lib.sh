# Shared by the command-line tests: each test is run by ctest as
#   bash TEST.sh DORVALET STORIES
# with the dorvalet command and the folder of the platform stories. It works in a scratch folder
# of its own, which is removed at the end unless the test failed.

set -u

DORVALET=$1
STORIES=$2
SCRATCH=$(mktemp -d)
cd "$SCRATCH" || exit 1
trap 'rm -rf "$SCRATCH"' EXIT

failures=0

# Reports a failure and goes on, so that one run shows every case that went wrong. The scratch
# folder is kept for a look at what the command wrote.
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
  trap - EXIT
}

# Ends the test: 0 when every check held.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; the files are in $SCRATCH" >&2
    exit 1
  fi
  exit 0
}

# run EXIT ARGS...: runs dorvalet with ARGS, standard output to out, standard error to err, and
# checks the exit status.
run() {
  local expected=$1
  shift
  "$DORVALET" "$@" >out 2>err </dev/null
  local status=$?
  if [ "$status" -ne "$expected" ]; then
    fail "dorvalet $* exited with $status, not $expected; its standard error:"
    sed 's/^/    /' err >&2
  fi
}

# expect_in FILE TEXT: FILE holds TEXT, taken literally.
expect_in() {
  grep -qF -- "$2" "$1" || fail "$1 does not hold: $2"
}

# expect_line FILE START TEXT: a line of FILE begins with START and holds TEXT further on.
expect_line() {
  START=$2 TEXT=$3 awk 'index($0, ENVIRON["START"]) == 1 &&
    index(substr($0, length(ENVIRON["START"]) + 1), ENVIRON["TEXT"]) { found = 1 }
    END { exit !found }' "$1" || fail "$1 has no line that begins with $2 and holds $3"
}

# expect_not_in FILE TEXT: FILE does not hold TEXT.
expect_not_in() {
  ! grep -qF -- "$2" "$1" || fail "$1 holds what it must not: $2"
}

# expect_empty FILE
expect_empty() {
  [ ! -s "$1" ] || fail "$1 is not empty: $(head -c 300 "$1")"
}

# script NAME LINE...: writes a session script, one argument a line.
script() {
  local name=$1
  shift
  printf '%s\n' "$@" >"$name"
}

# new_world DIR: a world made from the default one.
new_world() {
  "$DORVALET" init "$1" >/dev/null 2>&1 || fail "dorvalet init $1 failed"
}
