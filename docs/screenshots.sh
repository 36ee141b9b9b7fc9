#!/bin/sh
# Takes the README's screenshots: one PNG of each tab of the real window on a
# virtual X server. Needs xvfb, xdotool and imagemagick.
#   docs/screenshots.sh [BUILD_DIR [OUT_DIR [PROGRAM OPTION...]]]
# The PNGs go to OUT_DIR (docs/ by default); options such as "-style windows"
# go to the program, and QT_QPA_PLATFORMTHEME or GTK_THEME from the
# environment choose other looks.
set -eu
if [ "${1:-}" != --inside ]; then
    build=$(cd "${1:-build}" && pwd)
    out=$(cd "${2:-$(dirname "$0")}" && pwd)
    shift $(($# < 2 ? $# : 2))
    exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" --inside "$build" "$out" "$@"
fi
build=$2
out=$3
shift 3

QT_QPA_PLATFORM=xcb "$build/bin/skelmar" "$@" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=
while [ -z "$window" ]; do
    sleep 0.1
    window=$(xdotool search --onlyvisible --name '^Skelmar$' 2>/dev/null | head -n 1)
done
xdotool windowfocus --sync "$window"

shot() {
    sleep 0.4
    import -window "$window" "$out/$1.png"
    echo "wrote $out/$1.png"
}
# A little of each tab's work, so the pictures show the calculator in use,
# driven by the keyboard so that it works in any style and font: from the
# unit radios, Tab goes to Store Temperature, two more to Store Humidity and
# four more to Calculate Heat Index; Space presses the button.
key() { xdotool key --delay 30 "$@"; sleep 0.1; }
xdotool type --delay 20 86
key Tab space
xdotool type --delay 20 60
key Tab Tab space
key Tab Tab Tab Tab space
shot temperature
xdotool key --delay 20 ctrl+Next
xdotool type --delay 20 12+3=
shot wind
xdotool key --delay 20 ctrl+Next
xdotool type --delay 20 29.92
shot pressure
xdotool key --delay 20 ctrl+Next
# The Pressure tab's entry follows to this tab: Delete ends it, so that 2.5
# is a number of its own.
key Delete
xdotool type --delay 20 2.5
shot precipitation
xdotool key --delay 20 ctrl+Next
shot about
