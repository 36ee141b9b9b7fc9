#!/bin/sh
# The real program as a screen reader and a German keyboard meet it, on a
# virtual X server: its AT-SPI tree, actions and events read through the
# accessibility bus (access_atspi.py), then keys typed on the German layout
# and numbers pasted in the German locale, each result read back through
# Ctrl+C and the clipboard.
#
#   access_xvfb.sh SKELMAR-BINARY XPROBE-HELPER SETCLIP-HELPER
#
# Cannot run (tests/support/need.sh) where a tool is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xvfb_common.sh
. "$here/xvfb_common.sh"

# Offers TEXT on the clipboard from another program, then pastes it.
paste() {
    offer="$XDG_RUNTIME_DIR/offer"
    # The last helper's word is gone first: the new one's shell may open (and
    # empty) the file only after the check below has read the old "offered",
    # and Ctrl+V would then paste the calculator's own last copy.
    rm -f "$offer"
    "$setclip" "$1" >"$offer" &
    tries=0
    until grep -q offered "$offer" 2>/dev/null; do
        [ "$tries" -lt 200 ] || fail "the clipboard helper did not offer '$1' within 20 s"
        tries=$((tries + 1))
        sleep 0.1
    done
    clipboard_held=$1
    xdotool key --delay 30 ctrl+v
}

if [ "${1:-}" = --session ]; then
    binary=$2
    xprobe=$3
    setclip=$4
    pid=
    start_a11y_bus
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb /usr/bin/python3 \
        "$here/access_atspi.py" "$binary" || { kill "$bus"; exit 1; }
    kill "$bus" 2>/dev/null

    # The German layout and locale.
    start_and_map "$binary" LC_ALL=de_DE.UTF-8
    xdotool windowfocus --sync "$window"
    # Xvfb's keyboard takes a new layout only once it has typed a key.
    xdotool key Escape
    setxkbmap -layout de || fail "setxkbmap could not set the German layout"
    sleep 0.3
    # The key right of the full stop is "-" in German ("/" in the US layout).
    expect_after 6 'key --delay 30 8 61 2 Return'
    # The keypad's decimal key gives a comma here (KP_Separator); it is the
    # keypad's point all the same. A typed comma does nothing.
    expect_after 1.5 'key --delay 30 Escape 1 KP_Separator 5'
    expect_after 2.25 'key --delay 30 Escape 2 KP_Separator 2 5'
    expect_after 15 'key --delay 30 Escape 1 comma 5'
    # Pasting reads the German way of writing numbers and the calculator's
    # own; what is shown and copied is in the calculator's form.
    xdotool key Escape
    paste '1,5'
    expect_after 1.5
    xdotool key Escape 9 plus
    paste '1.234,5'
    expect_after 1243.5 'key --delay 30 Return'
    xdotool key Escape 7
    paste '1,5 kg'
    expect_after 7
    kill "$pid"
    echo "PASS: AT-SPI tree, German keyboard and locale"
    exit 0
fi

binary=${1:?usage: access_xvfb.sh SKELMAR-BINARY XPROBE-HELPER SETCLIP-HELPER}
xprobe=${2:-}
setclip=${3:-}

need_tools "Debian packages xvfb, xdotool, dbus, x11-xkb-utils" \
    Xvfb xdotool dbus-run-session setxkbmap
need_atspi
if [ -z "$xprobe" ] || [ ! -x "$xprobe" ] || [ -z "$setclip" ] || [ ! -x "$setclip" ]; then
    cannot_run "the X helpers were not built (they need the X11 headers, Debian package libx11-dev)"
fi

export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/skelmar-access-$$"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
on_xvfb dbus-run-session -- sh "$0" --session "$binary" "$xprobe" "$setclip"
