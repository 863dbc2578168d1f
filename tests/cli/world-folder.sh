# --world must name a world (or a folder that does not exist yet, which becomes one), and init
# writes a world only into an empty or new folder. A refusal exits 2 and says why.
source "$(dirname "$0")/lib.sh"

script boot.dvs 'boot' 'expect running C:\WINDOWS\PROGMAN.EXE 1'

mkdir stray
echo 'not a world' >stray/notes.txt
run 2 run --world stray boot.dvs
expect_in err 'stray is not a world'
expect_empty out
[ "$(ls stray)" = notes.txt ] || fail "a refused world was written to: $(ls stray)"

echo 'a file' >plain
run 2 run --world plain boot.dvs
expect_in err 'plain is not a world'

# A world whose drive C is gone cannot be used either.
new_world broken
rm -rf broken/drives
run 2 run --world broken boot.dvs
expect_in err 'broken is not a world'

run 0 run --world fresh boot.dvs
[ -f fresh/world.ini ] || fail "run --world did not make a world of a new folder"
run 0 run --world fresh boot.dvs

run 2 init stray
expect_in err 'stray is not empty'
run 2 init plain
expect_in err 'plain'
run 2 init fresh
expect_in err 'fresh is not empty'

run 0 init made
[ -f made/drives/C/WINDOWS/WIN.INI ] || fail "init wrote no WIN.INI"
[ -f made/drives/C/DORVALET/DORVALET.EXE ] || fail "init wrote no Dorvalet"
run 0 run --world made boot.dvs

mkdir empty
run 0 init empty

run 2 init
expect_in err 'init'

finish
