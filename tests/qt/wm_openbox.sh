#!/bin/sh
# The real program under a window manager (openbox, as on a plain X desktop):
# the window keeps its size, so the window manager offers no maximize and no
# resize (what it offers is in _NET_WM_ALLOWED_ACTIONS, set from its own
# decision), and a maximize asked by a task bar or by a double click on the
# title bar leaves the size as it was. Window managers that read the Motif
# hints instead are told there is no maximize button and no maximize function.
#
#   wm_openbox.sh SKELMAR-BINARY XPROBE-HELPER
#
# Cannot run (tests/support/need.sh) where Xvfb, xdotool, xprop, openbox or the helper is
# missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xvfb_common.sh
. "$here/xvfb_common.sh"

# The window's own properties, one xprop line.
#   property NAME
property() {
    xprop -id "$window" "$1" 2>/dev/null
}

# Waits up to 20 s for the window's _NET_WM_STATE to contain STATE (or, with
# "not", for it not to); fails saying WHY.
#   await_state [not] STATE WHY
await_state() {
    want=yes
    if [ "$1" = not ]; then
        want=no
        shift
    fi
    tries=0
    while :; do
        if property _NET_WM_STATE | grep -q "_NET_WM_STATE_$1"; then has=yes; else has=no; fi
        [ "$has" = "$want" ] && return 0
        [ "$tries" -lt 200 ] || fail "$2 ($(property _NET_WM_STATE))"
        tries=$((tries + 1))
        sleep 0.1
    done
}

# The window's size as "WIDTHxHEIGHT".
size() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "${WIDTH}x${HEIGHT}"
}

if [ "${1:-}" = --inside ]; then
    binary=$2
    xprobe=$3
    pid=
    work=$(mktemp -d)
    trap 'kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT
    # The installed defaults (title bar, mouse bindings, theme), not a
    # user's own settings.
    start_openbox() {
        XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work XDG_CACHE_HOME=$work openbox --sm-disable \
            >"$work/openbox.log" 2>&1 &
        wm=$!
    }
    start_openbox
    starts=1
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if ! kill -0 "$wm" 2>/dev/null; then
            cat "$work/openbox.log"
            # Seen once on a loaded machine: openbox could not open a display
            # that xprop reaches. Another start, not a weaker check.
            [ "$starts" -lt 3 ] || fail "openbox did not start"
            starts=$((starts + 1))
            sleep 0.5
            start_openbox
        fi
        [ "$tries" -lt 300 ] || fail "openbox did not start within 30 s"
        tries=$((tries + 1))
        sleep 0.1
    done

    start_and_map "$binary"
    # Managed when openbox has framed the window and said what it allows.
    tries=0
    until property _NET_FRAME_EXTENTS | grep -q '='; do
        [ "$tries" -lt 200 ] || fail "openbox did not frame the window within 20 s"
        tries=$((tries + 1))
        sleep 0.1
    done
    before=$(size)
    echo "window $window framed by openbox, $before"

    allowed=$(property _NET_WM_ALLOWED_ACTIONS)
    for action in MOVE MINIMIZE CLOSE; do
        echo "$allowed" | grep -q "_NET_WM_ACTION_$action" ||
            fail "openbox does not allow $action: $allowed"
    done
    for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
        echo "$allowed" | grep -q "_NET_WM_ACTION_$action" && fail "openbox allows $action: $allowed"
    done
    echo "ok: openbox allows moving, minimizing and closing, not maximizing or resizing"

    # Motif hints: flags, functions, decorations, ...; the functions and the
    # decorations are given (flags 1 and 2), without maximize (0x10, 0x40).
    motif=$(property _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$motif" ] || fail "the window has no _MOTIF_WM_HINTS"
    flags=${motif%%,*}
    rest=${motif#*,}
    functions=${rest%%,*}
    rest=${rest#*,}
    decorations=${rest%%,*}
    [ $((flags & 3)) -eq 3 ] || fail "the Motif hints give no functions or no decorations: $motif"
    [ $((functions & 0x10)) -eq 0 ] || fail "the Motif hints offer the maximize function: $motif"
    [ $((decorations & 0x40)) -eq 0 ] || fail "the Motif hints ask for a maximize button: $motif"
    [ $((decorations & 0x20)) -ne 0 ] || fail "the Motif hints ask for no minimize button: $motif"
    echo "ok: the Motif hints ask for no maximize button ($motif)"

    # A task bar's request. That openbox takes such requests shows in ABOVE,
    # which it allows and then shows.
    "$xprobe" state "$window" ABOVE || fail "the state request could not be sent"
    await_state ABOVE "openbox did not take the request to keep the window above"
    "$xprobe" state "$window" MAXIMIZED_VERT MAXIMIZED_HORZ || fail "the state request could not be sent"
    sleep 0.5
    await_state not MAXIMIZED "the window was maximized on a task bar's request"
    [ "$(size)" = "$before" ] || fail "a task bar's maximize made the window $(size), not $before"
    echo "ok: a task bar's maximize leaves the window at $before"

    # Openbox's title bar: a double click toggles maximizing, the wheel rolls
    # the window up (which shows the pointer reached the title bar).
    # Where the window is on the screen (xdotool's place of a framed window
    # counts the frame's offset twice).
    info=$(xwininfo -id "$window")
    left=$(echo "$info" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(echo "$info" | sed -n 's/.*Absolute upper-left Y: *//p')
    extents=$(property _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    top=$(echo "$extents" | cut -d, -f3)
    [ "$top" -gt 2 ] || fail "the window has no title bar: frame extents $extents"
    titleX=$((left + ${before%x*} / 2))
    titleY=$((y - top / 2))
    xdotool mousemove --sync "$titleX" "$titleY" click --repeat 2 --delay 80 1 ||
        fail "xdotool double click"
    sleep 0.5
    await_state not MAXIMIZED "a double click on the title bar maximized the window"
    [ "$(size)" = "$before" ] || fail "a double click on the title bar made the window $(size)"
    xdotool click 4 || fail "xdotool wheel"
    await_state SHADED "the wheel on the title bar did not roll the window up"
    xdotool click 5 || fail "xdotool wheel"
    await_state not SHADED "the wheel on the title bar did not roll the window down"
    [ "$(size)" = "$before" ] || fail "after rolling up and down the window is $(size), not $before"
    echo "ok: a double click on the title bar leaves the window at $before"

    "$xprobe" close "$window" || fail "the close request could not be sent"
    await_end "$pid" 100 "the program, asked to close,"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    echo "PASS: openbox offers no maximize, and the window keeps its size"
    exit 0
fi

binary=${1:?usage: wm_openbox.sh SKELMAR-BINARY XPROBE-HELPER}
helper=${2:-}

need_tools "Debian packages xvfb, xdotool, x11-utils and openbox" Xvfb xdotool xprop xwininfo \
    openbox
if [ -z "$helper" ] || [ ! -x "$helper" ]; then
    cannot_run "the X helper was not built (it needs the X11 headers, Debian package libx11-dev)"
fi

on_xvfb sh "$0" --inside "$binary" "$helper"
