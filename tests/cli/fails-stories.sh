# Each platform story that must fail fails through its last expectation, not earlier and not
# through a bad line: exit 1, and standard error names that line with what was expected and
# found.
source "$(dirname "$0")/lib.sh"

shopt -s nullglob
stories=("$STORIES"/*.fails.dvs)
[ ${#stories[@]} -gt 0 ] || fail "no *.fails.dvs story in $STORIES"
for story in "${stories[@]}"; do
  last=$(grep -n -v -e '^[[:space:]]*$' -e '^[[:space:]]*#' "$story" | tail -n 1 | cut -d: -f1)
  run 1 run "$story"
  expect_line err "$story:$last: expectation failed: expected " ", found "
done

finish
