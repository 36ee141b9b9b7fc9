#!/bin/sh
# Starts the real program on a virtual X server, waits for its window to map,
# types sums with xdotool and reads each result back through Ctrl+C and the
# clipboard, then asks the window to close as a window manager would and
# checks that the program ends with status 0.
#
#   smoke_xvfb.sh SKELMAR-BINARY XPROBE-HELPER
#
# Exits 77 (skipped) where Xvfb, xdotool or the helper is missing.
set -u

fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null
    exit 1
}

# Runs each argument as one xdotool command (words split at blanks), copies
# the display with Ctrl+C and compares the clipboard with the expected text.
expect_after() {
    expected=$1
    shift
    for step in "$@"; do
        # shellcheck disable=SC2086 # the step's words are xdotool's arguments
        xdotool $step || fail "xdotool $step"
    done
    xdotool key --delay 30 ctrl+c
    sleep 0.2
    shown=$("$xprobe" clipboard) || fail "could not read the clipboard after: $*"
    [ "$shown" = "$expected" ] || fail "after '$*' the display reads '$shown', not '$expected'"
    echo "ok: '$*' shows $expected"
}

if [ "${1:-}" = --inside ]; then
    binary=$2
    xprobe=$3

    QT_QPA_PLATFORM=xcb "$binary" &
    pid=$!

    window=
    tries=0
    while [ -z "$window" ]; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before its window mapped"
        [ "$tries" -lt 100 ] || fail "no window named Skelmar mapped within 10 s"
        window=$(xdotool search --onlyvisible --name '^Skelmar$' 2>/dev/null | head -n 1)
        tries=$((tries + 1))
        [ -n "$window" ] || sleep 0.1
    done
    echo "window $window mapped after about $((tries * 100)) ms"
    name=$(xdotool getwindowname "$window")
    [ "$name" = Skelmar ] || fail "window caption is '$name'"

    # No window manager gives the window the focus: take it.
    xdotool windowfocus --sync "$window"
    # Main keyboard characters, "=" typed.
    expect_after 15 'type --delay 30 12+3='
    # Escape clears the pending sum (else 12+4=16) and keeps the window open.
    expect_after 4 'type --delay 30 12+3' 'key --delay 30 Escape' 'type --delay 30 4='
    # Numeric keypad keys count once; Enter is "=".
    expect_after 7 'key --delay 30 KP_5 KP_Add KP_2 KP_Enter'
    # Backspace, then Return as "=".
    expect_after 9 'type --delay 30 98' 'key --delay 30 BackSpace Return'
    # A second operator key replaces the first (else 5 + 5, times 3, is 30).
    expect_after 15 'type --delay 30 5+*3='

    "$xprobe" close "$window" || fail "the close request could not be sent"
    tries=0
    while kill -0 "$pid" 2>/dev/null; do
        [ "$tries" -lt 100 ] || fail "the program did not end within 10 s of the close request"
        tries=$((tries + 1))
        sleep 0.1
    done
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: the program ended with status $status"; exit 1; }
    echo "PASS: closed on request, exit status 0"
    exit 0
fi

binary=${1:?usage: smoke_xvfb.sh SKELMAR-BINARY XPROBE-HELPER}
helper=${2:-}

for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (Debian packages xvfb and xdotool)"
        exit 77
    fi
done
if [ -z "$helper" ] || [ ! -x "$helper" ]; then
    echo "SKIPPED: the X helper was not built (it needs the X11 headers, libx11-dev)"
    exit 77
fi

exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" --inside "$binary" "$helper"
