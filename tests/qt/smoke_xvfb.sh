#!/bin/sh
# Starts the real program on a virtual X server, waits for its window to map,
# types sums with xdotool and reads each result back through Ctrl+C and the
# clipboard, changes a unit from the keyboard alone, then asks the window to
# close as a window manager would and checks that the program ends with
# status 0.
#
#   smoke_xvfb.sh SKELMAR-BINARY XPROBE-HELPER
#
# Cannot run (tests/support/need.sh) where Xvfb, xdotool or the helper is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xvfb_common.sh
. "$here/xvfb_common.sh"

if [ "${1:-}" = --inside ]; then
    binary=$2
    xprobe=$3
    pid=

    start_and_map "$binary"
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
    # Ctrl+C with nothing in the display leaves the clipboard as it was: the
    # 15 pasted back after it, plus 1, is 16.
    expect_after 16 'key --delay 30 Escape ctrl+c ctrl+v' 'type --delay 30 +1='
    # The keyboard reaches the altitude unit: on the Pressure tab, Tab from
    # Inches Hg to Feet, the arrow to Meters, which converts: 100 ft = 30.48 m.
    expect_after 30.48 'key --delay 30 Escape' 'type --delay 30 100' \
        'key --delay 30 ctrl+Next ctrl+Next Tab Right'

    "$xprobe" close "$window" || fail "the close request could not be sent"
    await_end "$pid" 100 "the program, asked to close,"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: the program ended with status $status"; exit 1; }
    echo "PASS: closed on request, exit status 0"
    exit 0
fi

binary=${1:?usage: smoke_xvfb.sh SKELMAR-BINARY XPROBE-HELPER}
helper=${2:-}

need_tools "Debian packages xvfb and xdotool" Xvfb xdotool
if [ -z "$helper" ] || [ ! -x "$helper" ]; then
    cannot_run "the X helper was not built (it needs the X11 headers, Debian package libx11-dev)"
fi

on_xvfb sh "$0" --inside "$binary" "$helper"
