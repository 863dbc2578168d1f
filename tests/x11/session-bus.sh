# What a session gives its programs: a program started by Windows finds a session bus of the
# session's own, a runtime folder, the desktop's name and the session's type, never the bus of the
# desktop that dorvalet was started from; a service that the bus starts on demand knows the
# display. At the end of the session nothing of it runs: not the programs' daemons and bus
# clients, not the services, not the bus, and its runtime folder is gone. Started as the display's
# own X session (--session) it keeps the bus it was given, tells it the display, and ends what the
# session's programs left on it.
source "$(dirname "$0")/lib.sh"

here=$(dirname "$(realpath "$0")")
host_program PROBE "$here/session/probe"
probe=$MODULE
mkdir -p data/dbus-1/services
cp "$here/session/probe-service" bin/probe-service
chmod +x bin/probe-service
printf '%s\n' '[D-BUS Service]' 'Name=org.dorvalet.Probe' "Exec=$SCRATCH/bin/probe-service" \
  >data/dbus-1/services/org.dorvalet.Probe.service
export XDG_DATA_DIRS=$SCRATCH/data XDG_DATA_HOME=$SCRATCH/data-home PROBE_OUT=$SCRATCH/probe
mkdir -p "$PROBE_OUT"

# The desktop dorvalet is started from: a bus of its own (with the same service), and its names.
printf '%s\n' '<busconfig>' '<type>session</type>' '<listen>unix:tmpdir=/tmp</listen>' \
  "<servicedir>$SCRATCH/data/dbus-1/services</servicedir>" \
  '<policy context="default"><allow send_destination="*" eavesdrop="true"/>' \
  '<allow eavesdrop="true"/><allow own="*"/></policy>' '</busconfig>' >outer-bus.conf
dbus-daemon --config-file=outer-bus.conf --fork --print-address=1 --print-pid=3 \
  >outer-address 3>outer-pid || abort "the desktop's own bus did not start"
outer_bus=$(head -1 outer-address)
outer_pid=$(cat outer-pid)
stop_outer_bus() { kill "$outer_pid" 2>/dev/null; }
trap 'stop_outer_bus; cleanup' EXIT

start_display
script setup.dvs "profile-write windows run $probe"
run 0 run --world "$WORLD" setup.dvs

answers() { dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.GetId >/dev/null 2>&1; }
value_of() { sed -n "s/^$1=//p" "$PROBE_OUT/${3:-env}" | head -1; }
marked() { # marked ENTRY: the processes whose environment holds ENTRY
  local pid
  for pid in /proc/[0-9]*; do
    { tr "\\0" "\\n" <"$pid/environ"; } 2>/dev/null | grep -qxF -- "$1" && echo "${pid#/proc/}"
  done
}
probe_done() { [ -s "$PROBE_OUT/done" ] && [ -s "$PROBE_OUT/service-env" ]; }

# play NAME ARGS...: one session run as dorvalet x11 ARGS, its probe's findings kept in NAME/.
play() {
  local name=$1
  shift
  rm -rf "${PROBE_OUT:?}"/*
  "$DORVALET" x11 "$@" --world "$WORLD" >out 2>err </dev/null &
  DORVALET_PID=$!
  until_true "$name: the probe did not finish" probe_done
  run 0 x11 end --display "$DISPLAY_NAME"
  expect_exit 0
  [ -s err ] && fail "$name: dorvalet wrote on its error output: $(cat err)"
  rm -rf "$name" && cp -r "$PROBE_OUT" "$name"
}

# A session on a display of another desktop: nothing of that desktop's session is handed on.


export DBUS_SESSION_BUS_ADDRESS=$outer_bus XDG_CURRENT_DESKTOP=Outer WAYLAND_DISPLAY=wayland-outer
unset XDG_RUNTIME_DIR XDG_SESSION_TYPE
play nested --display "$DISPLAY_NAME"
bus=$(value_of DBUS_SESSION_BUS_ADDRESS)
runtime=$(value_of XDG_RUNTIME_DIR)
mark=$(value_of DORVALET_SESSION)
[ -n "$bus" ] && [ "$bus" != "$outer_bus" ] ||
  fail "the program did not get a bus of the session's own: '$bus' (the desktop's: $outer_bus)"
grep -q 'string "' nested/bus || fail "the program could not reach its bus: $(cat nested/bus)"
[ "$(value_of XDG_CURRENT_DESKTOP)" = Dorvalet ] ||
  fail "XDG_CURRENT_DESKTOP is '$(value_of XDG_CURRENT_DESKTOP)', not Dorvalet"
[ "$(value_of XDG_SESSION_TYPE)" = x11 ] || fail "XDG_SESSION_TYPE is not x11"
[ -z "$(value_of WAYLAND_DISPLAY)" ] || fail "the program was handed the desktop's Wayland display"
case $runtime in
/*) ;;
*) fail "the program got no runtime folder: '$runtime'" ;;
esac
[ "$(value_of DISPLAY nested service-env)" = "$DISPLAY_NAME" ] ||
  fail "the bus's service does not know the display: $(cat nested/service-env)"
[ "$(value_of XDG_CURRENT_DESKTOP nested service-env)" = Dorvalet ] ||
  fail "the bus's service does not know the desktop's name: $(cat nested/service-env)"
answers "$bus" && fail "the session's bus still answers after the session"
left=$(marked "DORVALET_SESSION=$mark")
[ -z "$left" ] || fail "processes of the session still run: $(for pid in $left; do
  tr '\0' ' ' <"/proc/$pid/cmdline"; echo; done)"
[ -e "$runtime" ] && fail "the session's runtime folder $runtime is still there"
answers "$outer_bus" || fail "the desktop's own bus was ended with the session"

# The display's own X session, as a display manager starts it, with a bus it was given.
export XDG_RUNTIME_DIR=$SCRATCH/runtime XDG_CURRENT_DESKTOP=Dorvalet
mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
DISPLAY=$DISPLAY_NAME play own --session
[ "$(value_of DBUS_SESSION_BUS_ADDRESS)" = "$outer_bus" ] ||
  fail "the session did not keep the bus it was given: $(value_of DBUS_SESSION_BUS_ADDRESS)"
[ "$(value_of XDG_RUNTIME_DIR)" = "$XDG_RUNTIME_DIR" ] ||
  fail "the session did not keep its runtime folder: $(value_of XDG_RUNTIME_DIR)"
[ "$(value_of DISPLAY own service-env)" = "$DISPLAY_NAME" ] ||
  fail "the given bus was not told the display: $(cat own/service-env)"
mark=$(value_of DORVALET_SESSION)
left=$(marked "DORVALET_SESSION=$mark")
[ -z "$left" ] || fail "processes of the session still run on the bus it was given: $left"
answers "$outer_bus" || fail "the bus the session was given was ended with it"
[ -d "$XDG_RUNTIME_DIR" ] || fail "the runtime folder the session was given was removed"
finish
