#!/bin/sh
# Takes the README's screenshots: one PNG of each tab of the real window on a
# virtual X server. Needs xvfb, xdotool and imagemagick.
#   docs/screenshots.sh [BUILD_DIR]
set -eu
if [ "${1:-}" != --inside ]; then
    build=$(cd "${1:-build}" && pwd)
    exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" --inside "$build"
fi
build=$2
out=$(cd "$(dirname "$0")" && pwd)

QT_QPA_PLATFORM=xcb "$build/bin/skelmar" &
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
    echo "wrote docs/$1.png"
}
# A little of each tab's work, so the pictures show the calculator in use.
# Clicks at the buttons' places in the default font: Store Temperature, Store
# Humidity, Calculate Heat Index.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.1; }
xdotool type --delay 20 86
click 97 115
xdotool type --delay 20 60
click 251 115
click 96 207
shot temperature
xdotool key --delay 20 ctrl+Next
xdotool type --delay 20 12+3=
shot wind
xdotool key --delay 20 ctrl+Next
xdotool type --delay 20 29.92
shot pressure
xdotool key --delay 20 ctrl+Next
xdotool type --delay 20 2.5
shot precipitation
xdotool key --delay 20 ctrl+Next
shot about
