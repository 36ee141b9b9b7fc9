# shellcheck shell=sh
# What the tests of the real program on a virtual X server share; sourced by
# access_xvfb.sh, i18n_atspi.sh, look_platforms.sh, orca_xvfb.sh, smoke_xvfb.sh,
# wm_openbox.sh and tests/cross/wine_window.sh, which set here (their folder)
# and xprobe (the X helper that reads the clipboard); pid is the program's
# process, or empty before it starts.

# need_tools and cannot_run: skipped on a developer's machine, failing in CI.
# shellcheck source=../support/need.sh disable=SC2154 # here is the caller's
. "$here/../support/need.sh"

# Cannot run where the accessibility bus or pyatspi, which reads it, is not
# installed.
need_atspi() {
    if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
        cannot_run "the accessibility bus is not installed (Debian package at-spi2-core)"
    fi
    if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        cannot_run "pyatspi is not installed (Debian package python3-pyatspi)"
    fi
}

# Runs COMMAND on a virtual X server of its own, of screen xvfb_screen (1024x768
# in true colour unless set), and returns its status; COMMAND finds the
# server's process in XVFB_PID. Xvfb takes the first free display itself and
# writes its number once it accepts connections; xvfb-run -a picks a number
# from the lock files it sees, and of two runs started together the second's
# program can find no display.
#   on_xvfb COMMAND...
on_xvfb() {
    xdir=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp 3>"$xdir/display" 2>"$xdir/log" &
    xvfb=$!
    xtries=0
    until grep -q '^[0-9]' "$xdir/display" 2>/dev/null; do
        if ! kill -0 "$xvfb" 2>/dev/null || [ "$xtries" -ge 300 ]; then
            cat "$xdir/log"
            echo "FAIL: the virtual X server did not start within 30 s"
            kill "$xvfb" 2>/dev/null
            rm -rf "$xdir"
            return 1
        fi
        xtries=$((xtries + 1))
        sleep 0.1
    done
    DISPLAY=:$(cat "$xdir/display") XVFB_PID=$xvfb "$@"
    xstatus=$?
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$xdir"
    return "$xstatus"
}

fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null
    exit 1
}

# Waits up to SECONDS (30 unless given: a sanitizer build on a busy machine)
# for the window named Skelmar of the program started as process PID to map;
# fails if the program ends first. Sets window and tries (how often it
# looked).
#   wait_for_window PID [SECONDS]
wait_for_window() {
    window=
    tries=0
    limit=${2:-30}
    deadline=$(($(date +%s) + limit))
    while [ -z "$window" ]; do
        kill -0 "$1" 2>/dev/null || fail "the program ended before its window mapped"
        [ "$(date +%s)" -le "$deadline" ] || fail "no window named Skelmar mapped within $limit s"
        window=$(xdotool search --onlyvisible --name '^Skelmar$' 2>/dev/null | head -n 1)
        tries=$((tries + 1))
        [ -n "$window" ] || sleep 0.1
    done
}

# Starts the program BINARY on the X server, with the VAR=VALUE words given in
# its environment, and waits for its window to map (wait_for_window).
# Sets pid, window and tries.
#   start_and_map BINARY [VAR=VALUE...]
start_and_map() {
    program=$1
    shift
    env "$@" QT_QPA_PLATFORM=xcb "$program" &
    pid=$!
    wait_for_window "$pid"
}

# Waits up to TENTHS tenths of a second for process PID to end; fails
# saying WHAT did not end in time.
#   await_end PID TENTHS WHAT
await_end() {
    tries=0
    while kill -0 "$1" 2>/dev/null; do
        [ "$tries" -lt "$2" ] || fail "$3 did not end within $(($2 / 10)) s"
        tries=$((tries + 1))
        sleep 0.1
    done
}

# Starts the accessibility bus and waits up to 20 s for it to own its name on
# the session bus. A program that asks for the bus before that has the session
# bus start a second one, and the one of the two that loses the name ends, with
# the accessibility registry of its own. Sets bus.
start_a11y_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    tries=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
        kill -0 "$bus" 2>/dev/null || fail "the accessibility bus ended as it started"
        [ "$tries" -lt 200 ] || fail "the accessibility bus did not start within 20 s"
        tries=$((tries + 1))
        sleep 0.1
    done
}

# Runs each argument as one xdotool command (words split at blanks), copies
# the display with Ctrl+C and waits up to 10 s for the clipboard to hold the
# expected text: the program reads its keys in its own time, and answers a
# request for the clipboard before it has handled the keys that came with it.
# So that the wait ends on this step's copy, not on the last one, the expected
# text must differ from what the clipboard held before.
#   expect_after EXPECTED [XDOTOOL-COMMAND...]
expect_after() {
    expected=$1
    shift
    if [ "$expected" = "${clipboard_held:-}" ]; then
        fail "the step '$*' is not seen: the clipboard already holds '$expected'"
    fi
    for step in "$@"; do
        # shellcheck disable=SC2086 # the step's words are xdotool's arguments
        xdotool $step || fail "xdotool $step"
    done
    xdotool key --delay 30 ctrl+c
    deadline=$(($(date +%s) + 10))
    # shellcheck disable=SC2154 # xprobe is the caller's
    until shown=$("$xprobe" clipboard 2>/dev/null) && [ "$shown" = "$expected" ]; do
        if [ "$(date +%s)" -gt "$deadline" ]; then
            shown=$("$xprobe" clipboard) || fail "could not read the clipboard after: $*"
            [ "$shown" = "$expected" ] ||
                fail "after '$*' the display reads '$shown', not '$expected'"
        fi
        sleep 0.1
    done
    clipboard_held=$expected
    echo "ok: '$*' shows $expected"
}

# Waits until the Orca started with log file LOG listens to the events it
# speaks (the accessibility registry lists them): within 20 s on a busy
# machine; fails otherwise.
#   wait_for_orca LOG
wait_for_orca() {
    /usr/bin/python3 - <<'PYTHON' || fail "Orca did not listen within 20 s: $(tail -n 5 "$1")"
import sys, time
from gi.repository import Gio, GLib
session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                            GLib.VariantType("(s)"), 0, 2000, None).unpack()[0]
bus = Gio.DBusConnection.new_for_address_sync(
    address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
    | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
deadline = time.monotonic() + 20
while time.monotonic() < deadline:
    # The registry is started on the first call and may not answer that one.
    try:
        events = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                               "org.a11y.atspi.Registry", "GetRegisteredEvents", None, None, 0,
                               2000, None).unpack()[0]
    except GLib.Error as error:
        print("the registry did not answer yet: %s" % error.message)
        events = []
    if {"Object:StateChanged:Showing", "Window:Activate:"} <= {name for _, name in events}:
        sys.exit(0)
    time.sleep(0.1)
sys.exit(1)
PYTHON
}
