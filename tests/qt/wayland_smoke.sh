#!/bin/sh
# Starts the real program on a headless Wayland compositor (weston), with no
# X server to fall back on, and checks that its window comes up and that it
# stays up with nothing alarming on standard error: once with Qt's Wayland
# platform asked for, once chosen by Qt itself from WAYLAND_DISPLAY.
#
#   wayland_smoke.sh SKELMAR-BINARY
#
# "Came up" is read from the Wayland protocol itself (libwayland's
# WAYLAND_DEBUG trace of the client): a toplevel titled "Skelmar" with the
# application id "skelmar", configured by the compositor, and a buffer
# attached and committed after that, i.e. a drawn window on the screen.
#
# Cannot run (tests/support/need.sh) where weston is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/need.sh
. "$here/../support/need.sh"

binary=$1
need_tools "Debian package weston" weston

work=$(mktemp -d)
chmod 700 "$work"
wpid=
pid=
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null
    [ -z "$wpid" ] || kill "$wpid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# The compositor's own runtime folder and socket, and no X server anywhere.
unset DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
export XDG_RUNTIME_DIR="$work"
socket=skelmar-smoke
weston --backend=headless-backend.so --use-pixman --no-config --idle-time=0 \
    --socket="$socket" --log="$work/weston.log" >/dev/null 2>&1 &
wpid=$!
tries=0
while [ ! -S "$work/$socket" ]; do
    kill -0 "$wpid" 2>/dev/null || { cat "$work/weston.log"; fail "weston did not start"; }
    [ "$tries" -lt 100 ] || fail "weston made no socket within 10 s"
    tries=$((tries + 1))
    sleep 0.1
done

# Lines of standard error that are not alarming, each with why. A line of
# libwayland's trace starts with its time stamp in brackets.
harmless() {
    grep -v -E \
        -e '^\[ *[0-9]+\.[0-9]+\] ' \
        "$@"
}

run() {
    label=$1
    shift
    err="$work/$label.err"
    env WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client "$@" "$binary" 2>"$err" &
    pid=$!
    tries=0
    # The toplevel's configure, then a buffer attached and committed.
    until awk '
        /xdg_toplevel@[0-9]+\.configure\(/ { configured = 1 }
        configured && /-> wl_surface@[0-9]+\.attach\(wl_buffer@/ { attached = 1 }
        attached && /-> wl_surface@[0-9]+\.commit\(\)/ { found = 1; exit }
        END { exit !found }' "$err"; do
        kill -0 "$pid" 2>/dev/null || { harmless "$err"; fail "$label: the program ended before its window came up"; }
        [ "$tries" -lt 100 ] || { harmless "$err"; fail "$label: no window drawn within 10 s"; }
        tries=$((tries + 1))
        sleep 0.1
    done
    echo "$label: window drawn after about $((tries * 100)) ms"
    grep -q -e '-> xdg_toplevel@[0-9]*\.set_title("Skelmar")' "$err" ||
        fail "$label: the window is not titled Skelmar"
    grep -q -e '-> xdg_toplevel@[0-9]*\.set_app_id("skelmar")' "$err" ||
        fail "$label: the window's application id is not skelmar (desktop file and icon)"

    # Still up a while later.
    sleep 3
    kill -0 "$pid" 2>/dev/null || { harmless "$err"; fail "$label: the program ended on its own"; }
    kill "$pid"
    wait "$pid" 2>/dev/null
    pid=

    alarming=$(harmless "$err")
    if [ -n "$alarming" ]; then
        printf '%s\n' "$alarming"
        fail "$label: unexpected output on standard error"
    fi
    echo "ok: $label"
}

run "wayland platform asked for" QT_QPA_PLATFORM=wayland
run "platform chosen by Qt"
