#!/bin/sh
# The real program with a real screen reader: Orca runs in the session (its
# speech only written to its debug file, no synthesizer needed), the keys are
# typed with xdotool, and what Orca said is read from its SPEECH OUTPUT lines.
# Every new display text is heard once, wherever the focus is: on a unit
# button, on a Store, Recall or Calculate button, on the display itself,
# after a key and after a mouse click alike; a result with its quantity and
# unit, a Store too; and a tab change, which only carries the number over,
# says none.
#
#   orca_xvfb.sh SKELMAR-BINARY
#
# Cannot run (tests/support/need.sh) where a tool is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xvfb_common.sh
. "$here/xvfb_common.sh"

# The state (R when running or waiting to run) and the CPU time used so far
# of each process given.
usage() {
    for process in "$@"; do
        awk '{ print $3, $14 + $15 }' "/proc/$process/stat" 2>/dev/null
    done
}

# Waits until the session has gone quiet: the X server, the accessibility bus
# and its registry, the program and Orca all asleep with no CPU time used for
# 0.2 s, for up to 20 s. A busy Orca drops the older of two changes of the
# display still waiting in its queue, and reads a focused line as it is once it
# comes to it, so each key waits for what it showed to be spoken.
settle() {
    daemon=$(pgrep -P "$bus" | tr '\n' ' ')
    # shellcheck disable=SC2086 # the lists of processes are split at blanks
    watched="$XVFB_PID $daemon $(for d in $daemon; do pgrep -P "$d"; done | tr '\n' ' ') $orca $pid"
    end=$(($(date +%s) + 20))
    last=
    while :; do
        # shellcheck disable=SC2086
        now=$(usage $watched)
        case $now in *R*) now= ;; esac
        [ -z "$now" ] || [ "$now" != "$last" ] || return 0
        if [ "$(date +%s)" -ge "$end" ]; then
            echo "note: the session was still busy after 20 s"
            return 0
        fi
        last=$now
        sleep 0.2
    done
}

# xdotool key/type, a key at a time, each spoken before the next.
keys() {
    for key in "$@"; do
        xdotool key "$key" || fail "xdotool key $key"
        sleep 0.15
        settle
    done
}
typed() {
    text=$1
    while [ -n "$text" ]; do
        rest=${text#?}
        xdotool type "${text%"$rest"}" || fail "xdotool type $1"
        text=$rest
        sleep 0.15
        settle
    done
}

# A mouse click on the control named NAME, a push button unless ROLE is
# given (its place read from the accessibility tree), spoken before the next
# step.
#   click NAME [ROLE]
click() {
    at=$(/usr/bin/python3 - "$1" "${2:-push button}" <<'EOF'
import sys
import pyatspi
app = next(a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "skelmar")
def walk(node):
    yield node
    for child in node:
        if child:
            yield from walk(child)
button = next(n for n in walk(app) if n.name == sys.argv[1] and n.getRoleName() == sys.argv[2]
              and n.getState().contains(pyatspi.STATE_SHOWING))
box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
print(box.x + box.width // 2, box.y + box.height // 2)
EOF
) || fail "no button $1 to click"
    # shellcheck disable=SC2086 # x and y
    xdotool mousemove $at click 1 || fail "xdotool click on $1"
    sleep 0.15
    settle
}

if [ "${1:-}" = --session ]; then
    binary=$2
    pid=
    start_a11y_bus
    heard="$XDG_RUNTIME_DIR/orca.out"
    log="$XDG_RUNTIME_DIR/orca.log"
    # A settings folder of its own: Orca's defaults (key echo on), no setup dialog.
    orca --user-prefs "$XDG_RUNTIME_DIR/orca" --debug-file "$heard" \
        --disable speech --disable braille >"$log" 2>&1 &
    orca=$!
    trap 'kill "$orca" "$bus" 2>/dev/null' EXIT
    wait_for_orca "$log"
    sleep 0.5

    # Started as a user starts it: Qt turns its accessibility on as it finds
    # the screen reader running.
    start_and_map "$binary"
    xdotool windowfocus --sync "$window"
    sleep 1.5
    settle
    # The focus starts on Fahrenheit. A sum.
    typed '12+3='
    # Unit changes by the arrow keys, which move the focus onto Celsius and back:
    # Down and Up, as Right and Left do.
    keys Escape
    typed 212
    keys Down Up
    # Store Temperature, Store Humidity (which show nothing new), Heat Index.
    keys Escape
    typed 86
    keys Tab space
    typed 60
    keys Tab Tab space
    keys Tab Tab Tab Tab space
    # The heat index copied, the display cleared, the number pasted back.
    keys ctrl+c Escape ctrl+v
    # Recall Humidity.
    keys shift+Tab space
    # The Wind tab takes the 60 over, unspoken, and is told with its place;
    # the display, given the focus, is read with its line, 60.
    keys ctrl+Tab
    keys shift+Tab shift+Tab
    # Orca asks for the focused display's line a little later, after the
    # focus event.
    sleep 1
    settle
    keys Escape
    typed '7*6='
    # Mouse clicks: the focus moves onto each button clicked; a second "="
    # shows the same sum, heard again.
    click "C, clear"
    click 9
    click Add
    click 1
    click Equals
    click Equals
    # Tabs told with their place, by the keys and by a click.
    keys ctrl+shift+Tab
    click Pressure 'page tab'
    keys ctrl+Tab
    sleep 1
    settle

    # Orca writes its debug file as it ends.
    kill "$orca"
    await_end "$orca" 50 Orca
    kill "$pid" 2>/dev/null
    kill "$bus" 2>/dev/null

    spoken="$XDG_RUNTIME_DIR/spoken"
    sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{'established.*$/\1/p" "$heard" >"$spoken"
    [ -s "$spoken" ] || fail "Orca said nothing (its log: $(tail -n 5 "$log"))"
    # Orca says a key as "3 " and a shown text as "3.": what the window told,
    # in order, each once.
    told=$(grep -E '^(-?[0-9][0-9.e+-]*|[A-Za-z ]+ (stored|recalled), .*|Heat index [0-9].*|degrees [A-Za-z]+, .*|[A-Za-z]+ tab, [0-9] of [0-9])\.$' "$spoken" |
        tr '\n' '|')
    expected='1.|12.|3.|15.|2.|21.|212.|degrees Celsius, 100.|degrees Fahrenheit, 212.|8.|86.|'
    expected="${expected}Temperature stored, 86 degrees Fahrenheit.|6.|60.|"
    expected="${expected}Relative humidity stored, 60 percent.|Heat index 91.0977 degrees Fahrenheit.|"
    expected="${expected}91.0977.|Relative humidity recalled, 60 percent.|Wind tab, 2 of 5.|60.|"
    expected="${expected}7.|6.|42.|9.|1.|10.|10.|"
    expected="${expected}Temperature tab, 1 of 5.|Pressure tab, 3 of 5.|Precipitation tab, 4 of 5.|"
    if [ "$told" != "$expected" ]; then
        echo "Orca said:"
        sed 's/^/    /' "$spoken"
        fail "what the window told is heard as '$told', not '$expected'"
    fi
    echo "ok: Orca heard every result once, after keys and clicks: $told"
    grep -q '^Celsius\.$' "$spoken" || fail "Orca did not say the focused Celsius"
    echo "PASS: results heard with the focus on buttons, radio buttons and the display"
    exit 0
fi

binary=${1:?usage: orca_xvfb.sh SKELMAR-BINARY}

need_tools "Debian packages xvfb, xdotool, dbus, orca" Xvfb xdotool dbus-run-session orca
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
    cannot_run "the accessibility bus is not installed (Debian package at-spi2-core)"
fi

# Orca runs once for each user: one run of this test at a time, and none
# beside an Orca of the user's own, which the test must not end. The waits
# for both (180 s and 20 s) leave the run itself (under a minute in the
# sanitizer build) time within CTest's 300 s: a test that cannot have Orca to
# itself is skipped, not timed out.
need_tools "Debian package util-linux" flock
lock="${TMPDIR:-/tmp}/skelmar-orca-$(id -u).lock"
if [ "${SKELMAR_ORCA_LOCKED:-}" != 1 ]; then
    SKELMAR_ORCA_LOCKED=1 flock -E 75 -w 180 "$lock" sh "$0" "$@"
    status=$?
    if [ "$status" -eq 75 ]; then
        cannot_run "another run of this test kept Orca's lock ($lock) for 180 s"
    fi
    exit "$status"
fi
tries=0
while pgrep -u "$(id -u)" -x orca >/dev/null 2>&1; do
    if [ "$tries" -ge 20 ]; then
        cannot_run "another Orca runs for this user; the test needs one of its own"
    fi
    tries=$((tries + 1))
    sleep 1
done

export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/skelmar-orca-$$"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Orca turns the desktop's accessibility setting on: in a settings store of the test's own.
export XDG_CONFIG_HOME="$XDG_RUNTIME_DIR/config" XDG_CACHE_HOME="$XDG_RUNTIME_DIR/cache"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
on_xvfb dbus-run-session -- sh "$0" --session "$binary"
