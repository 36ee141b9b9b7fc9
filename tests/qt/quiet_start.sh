#!/bin/sh
# A normal start says nothing on the terminal: the real program on a virtual
# X server, started as a desktop starts it (no platform chosen), with the
# session's runtime folder set, unset, and unset in a session that calls
# itself Wayland; whatever it printed until its window mapped fails the test.
#
#   quiet_start.sh SKELMAR-BINARY
#
# Exits 77 (skipped) where Xvfb or xdotool is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xvfb_common.sh
. "$here/xvfb_common.sh"

if [ "${1:-}" = --inside ]; then
    binary=$2
    pid=
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    trap 'rm -rf "$runtime"' EXIT
    for how in "XDG_RUNTIME_DIR=$runtime" "-u XDG_RUNTIME_DIR" \
        "-u XDG_RUNTIME_DIR XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0"; do
        # shellcheck disable=SC2086 # the words of env
        env -u QT_QPA_PLATFORM $how "$binary" >"$runtime/printed" 2>&1 &
        pid=$!
        window=
        tries=0
        while [ -z "$window" ]; do
            kill -0 "$pid" 2>/dev/null || fail "the program ended before its window mapped ($how)"
            [ "$tries" -lt 300 ] || fail "no window named Skelmar mapped within 30 s ($how)"
            window=$(xdotool search --onlyvisible --name '^Skelmar$' 2>/dev/null | head -n 1)
            tries=$((tries + 1))
            [ -n "$window" ] || sleep 0.1
        done
        sleep 0.5
        kill "$pid"
        await_end "$pid" 50 "the program"
        if [ -s "$runtime/printed" ]; then
            sed 's/^/    /' "$runtime/printed"
            fail "the program printed the lines above on a normal start ($how)"
        fi
        echo "ok: nothing printed ($how)"
    done
    echo "PASS: a normal start prints nothing"
    exit 0
fi

binary=${1:?usage: quiet_start.sh SKELMAR-BINARY}
need_tools "Debian packages xvfb, xdotool" Xvfb xdotool
on_xvfb sh "$0" --inside "$binary"
