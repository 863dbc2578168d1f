# The install as a person does it: `cmake --install` into a prefix gives the command, its manual
# page and an X session entry whose program is the installed one; the installed command runs its
# demo away from the build tree, copied to another prefix too; the Debian package holds the same
# files, its dependencies and the entry's program at /usr/bin.
#   bash install.sh BUILD_DIR
set -u
build=$(realpath "$1")
scratch=$(mktemp -d)
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
trap 'if [ "$failures" -eq 0 ]; then rm -rf "$scratch"; else echo "the files are in $scratch" >&2; fi' EXIT

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { fail "cmake --install failed: $(cat "$scratch/install.log")"; exit 1; }
[ -x "$prefix/bin/dorvalet" ] || fail "no bin/dorvalet in the prefix"

page=$prefix/share/man/man1/dorvalet.1
MANWIDTH=100 man -l "$page" >"$scratch/page.txt" 2>"$scratch/page.err" ||
  fail "man -l cannot show the page: $(cat "$scratch/page.err")"
grep -q 'dorvalet x11' "$scratch/page.txt" || fail "the manual page does not tell of dorvalet x11"
[ -s "$scratch/page.err" ] && fail "man -l warned: $(cat "$scratch/page.err")"

entry=$prefix/share/xsessions/dorvalet.desktop
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ "$program" = "$prefix/bin/dorvalet" ] || fail "the session entry runs '$program'"
[ -x "$program" ] || fail "the session entry's program $program is not installed"
grep -qx 'Exec=.* x11 --session' "$entry" || fail "the session entry does not start the session"

# The demo, away from the build tree: from an empty folder, with a home of its own, and from a
# copy of the prefix.
demo() { # demo PROGRAM
  local home=$scratch/home-$RANDOM
  mkdir -p "$home"
  (cd "$home" && HOME=$home XDG_DATA_HOME=$home/data "$1" demo >"$scratch/demo.out" 2>&1) ||
    fail "the demo of $1 failed: $(tail -5 "$scratch/demo.out")"
}
demo "$prefix/bin/dorvalet"
cp -r "$prefix" "$scratch/moved"
demo "$scratch/moved/bin/dorvalet"

# The package.
if cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1; then
  deb=$(ls "$scratch"/package/*.deb)
  depends=$(dpkg-deb -f "$deb" Depends)
  case $depends in
  *libc6*libcairo2*) ;;
  *) fail "the package's dependencies are '$depends'" ;;
  esac
  files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
  for file in ./usr/bin/dorvalet ./usr/share/man/man1/dorvalet.1 ./usr/share/xsessions/dorvalet.desktop; do
    grep -qx "$file" <<<"$files" || fail "the package lacks $file"
  done
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/xsessions/dorvalet.desktop |
    grep -qx 'Exec=/usr/bin/dorvalet x11 --session' || fail "the package's session entry runs another program"
else
  fail "cpack failed: $(tail -5 "$scratch/cpack.log")"
fi
[ "$failures" -eq 0 ]
