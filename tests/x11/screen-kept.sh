# What the screen shows is kept: a window that comes over Program Manager and goes leaves the
# screen as it was, pixel for pixel, its groups and their icons given back where it stood; a
# window that takes the focus turns Program Manager's caption inactive, and once it goes the
# caption is active again and the screen is as before. Program Manager shows applications of the
# story's own, each with an icon of its own.
source "$(dirname "$0")/lib.sh"
HOSTILE_CLIENT=$(realpath "$2")
hostile() { "$HOSTILE_CLIENT" "$@"; }

# screen FILE: what the screen shows, as xwd dumps it.
screen() { xwd -root -silent >"$1"; }
screen_is() { screen now.xwd && cmp -s now.xwd "$1"; }
screen_is_not() { screen now.xwd && ! cmp -s now.xwd "$1"; }
# The screen has settled: a look sees what the look before it saw (each failed try keeps its look
# for the next).
: >settled.xwd
screen_settled() { screen_is settled.xwd || { mv now.xwd settled.xwd && false; }; }

start_display
mkdir -p data/applications data/icons/hicolor/32x32/apps home
# Twelve applications of xlogo, each with a 32 x 32 PNG icon of its own colours.
/usr/bin/python3 - data <<'PYTHON' || abort "cannot write the applications"
import struct, sys, zlib
data = sys.argv[1]

def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

for n in range(12):
    rows = b"".join(
        b"\0" + b"".join(bytes(((x * 8 + n * 40) % 256, (y * 8) % 256, (n * 20) % 256, 255))
                         for x in range(32))
        for y in range(32))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 32, 32, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
    with open(f"{data}/icons/hicolor/32x32/apps/story-{n}.png", "wb") as icon:
        icon.write(png)
    with open(f"{data}/applications/story-{n}.desktop", "w") as entry:
        entry.write(f"[Desktop Entry]\nType=Application\nName=Story {n}\n"
                    f"Exec=/usr/bin/xlogo\nIcon=story-{n}\n")
PYTHON

XDG_DATA_HOME=$SCRATCH/data XDG_DATA_DIRS=$SCRATCH/data HOME=$SCRATCH/home start_dorvalet
wait_window progman "Program Manager"
until_true "Program Manager was not shown active" active_is "$progman"
until_true "the screen did not settle" screen_settled
cp settled.xwd before.xwd

# A short program's window over Program Manager's groups: once it went, they show again.
hostile window --flash --at 60 60 --size 300x200 Flash >/dev/null 2>&1 ||
  fail "the short program could not show its window"
until_true "the screen is not as it was once the window over Program Manager went" \
  screen_is before.xwd

# A window beside Program Manager takes the focus: its caption is no longer the active one.
"$HOSTILE_CLIENT" window --at 420 300 --size 150x80 Beside >/dev/null 2>&1 &
beside_pid=$!
wait_window beside Beside
until_true "the window beside did not take the focus" active_is "$beside"
until_true "Program Manager's caption did not change when it lost the focus" \
  screen_is_not before.xwd
kill "$beside_pid"
wait "$beside_pid" 2>/dev/null
until_true "Program Manager did not get the focus back" active_is "$progman"
until_true "the screen is not as it was once the window beside went" screen_is before.xwd

run 0 x11 end --display "$DISPLAY_NAME"
expect_exit 0
finish
