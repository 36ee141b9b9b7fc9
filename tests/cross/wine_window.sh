#!/bin/sh
# The Windows program under wine on a virtual X server, driven as a user
# drives it: xdotool types and clicks (at the controls' places, read through
# Win32 by the probe), Ctrl+C copies the display, and the clipboard as Windows
# programs read it must hold what the Linux window shows for the same session
# played in it (tests/qt/play_window.cpp; the script driver's display where
# the Linux window is not built) (tests/cross/window_calculate.skelmar):
# 7*6= gives 42,
# then each quantity tab's Calculate buttons on fixed inputs; then numbers
# pasted as a German user writes them. The program runs in German; then in
# Arabic, mirrored, with its keypad left to right.
#   wine_window.sh WINDOWS_BUILD_DIR MISSING NATIVE_DRIVER SESSION [LINUX_WINDOW_PLAYER]
# Where wine, Xvfb or xdotool is missing it cannot run (tests/support/need.sh).
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../qt/xvfb_common.sh
. "$here/../qt/xvfb_common.sh"

wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)

# Starts the program and waits for its window; sets pid and window.
start() {
    "$wine64" "$dir/bin/skelmar.exe" &
    pid=$!
    # wine starts a window program slowly on a busy machine of two cores.
    wait_for_window "$pid" 120
    xdotool windowfocus --sync "$window"
}
probe() { "$wine64" "$dir/bin/skelmar_probe.exe" "$@"; }

# Fails unless the controls named stand in this order from left to right.
#   left_to_right WHAT NAME...
left_to_right() {
    what=$1
    shift
    last=-1
    for name in "$@"; do
        place=$(probe where "$name") || fail "no $name on the shown tab"
        x=${place%% *}
        [ "$x" -gt "$last" ] || fail "$what: $name stands left of the control before it ($*)"
        last=$x
    done
    echo "ok: $what: $* from left to right"
}

if [ "${1:-}" = --inside-arabic ]; then
    dir=$2
    pid=
    start
    # Mirrored, the display stands left and the Store buttons right; the
    # keypad keeps 7 8 9 left to right.
    left_to_right "in Arabic" IDC_DISPLAY IDC_DIGIT7 IDC_DIGIT8 IDC_DIGIT9 IDC_STORE_TEMPERATURE
    xdotool type --delay 40 '7*6='
    xdotool key ctrl+c
    deadline=$(($(date +%s) + 10))
    until shown=$(probe clipboard 2>/dev/null) && [ "$shown" = 42 ]; do
        [ "$(date +%s)" -le "$deadline" ] || fail "in Arabic 7*6= shows '$shown'"
        sleep 0.2
    done
    echo "ok: in Arabic 7*6= shows 42"
    kill "$pid" 2>/dev/null
    exit 0
fi

if [ "${1:-}" = --inside ]; then
    dir=$2 driver=$3 session=$4 player=$5
    pid=
    start
    left_to_right "in German" IDC_STORE_TEMPERATURE IDC_DIGIT7 IDC_DIGIT8 IDC_DIGIT9 IDC_DISPLAY

    # What the Linux window shows at each dump, one line each.
    expected=$(mktemp)
    if [ -n "$player" ]; then
        QT_QPA_PLATFORM=offscreen "$player" "$session" > "$expected" 2>/dev/null ||
            fail "the Linux window could not play $session"
    else
        echo "the Linux window is not built: the script driver's displays are expected"
        "$driver" "$session" | python3 -c '
import json, sys
for line in sys.stdin:
    print(json.loads(line)["display"][0])' > "$expected" || fail "the driver could not play $session"
    fi

    tab=0 dumps=0 previous=
    while IFS= read -r line; do
        command=${line%% *} argument=${line#* }
        case "$command" in
            ''|'#'*) ;;
            type) xdotool type --delay 40 "$argument" ;;
            key)
                case "$argument" in
                    VK_ESCAPE) xdotool key Escape ;;
                    *) fail "no X key for $argument" ;;
                esac ;;
            click)
                place=$(probe where "$argument") || fail "no $argument on the shown tab"
                # shellcheck disable=SC2086 # "X Y"
                xdotool mousemove $place click 1 ;;
            tab)
                # Ctrl+PgDown to the tab, as the keyboard turns the pages.
                case "$argument" in
                    Temperature) want=0 ;; Wind) want=1 ;; Pressure) want=2 ;;
                    Precipitation) want=3 ;; *) fail "no tab $argument" ;;
                esac
                while [ "$tab" -lt "$want" ]; do
                    xdotool key ctrl+Next
                    tab=$((tab + 1))
                done ;;
            dump)
                dumps=$((dumps + 1))
                want=$(sed -n "${dumps}p" "$expected")
                xdotool key ctrl+c
                # The program reads its input in its own time: up to 10 s for
                # the clipboard to hold the display.
                deadline=$(($(date +%s) + 10))
                until shown=$(probe clipboard 2>/dev/null) && [ "$shown" = "$want" ] &&
                      { [ "$want" != "$previous" ] || sleep 1; }; do
                    [ "$(date +%s)" -le "$deadline" ] ||
                        fail "at dump $dumps the display reads '$shown', not '$want'"
                    sleep 0.2
                done
                previous=$want
                echo "ok: dump $dumps shows $want" ;;
            *) fail "the window test cannot play '$line'" ;;
        esac
    done < "$session"
    rm -f "$expected"
    [ "$dumps" -gt 0 ] || fail "no dump in $session"

    # Paste reads a number as the user's locale writes it (German here:
    # "1.234,5"), with Windows' own settings for it.
    for pasted in '1.234,5=1234.5' '−12,5=-12.5'; do
        probe copy "${pasted%%=*}" || fail "could not put ${pasted%%=*} on the clipboard"
        xdotool key Escape ctrl+v ctrl+c
        want=${pasted#*=} deadline=$(($(date +%s) + 10))
        until shown=$(probe clipboard 2>/dev/null) && [ "$shown" = "$want" ]; do
            [ "$(date +%s)" -le "$deadline" ] ||
                fail "pasting '${pasted%%=*}' shows '$shown', not '$want'"
            sleep 0.2
        done
        echo "ok: pasting '${pasted%%=*}' shows $want"
    done
    kill "$pid" 2>/dev/null
    exit 0
fi

dir=$1 missing=$2 driver=$3 session=$4 player=${5:-}
need_tools "Debian packages xvfb, xdotool" Xvfb xdotool
[ -x "$wine64" ] || cannot_run "wine64 is not installed (Debian's wine and wine64)"
[ -f "$dir/bin/skelmar.exe" ] || cannot_run "$missing, so $dir/bin/skelmar.exe was not built"
export WINEPREFIX="$dir/wine" WINEDEBUG=-all
# The prefix made, then its wine ended: a wine started without a display
# (the driver's tests) keeps none for the windows started after it.
"$wine64" wineboot -i >/dev/null 2>&1
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' ||
    cannot_run "the de_DE.UTF-8 locale is not generated (scripts/deps.sh test)"
LC_ALL=de_DE.UTF-8 xvfb_screen=800x600x24 on_xvfb "$0" --inside "$dir" "$driver" "$session" "$player"
status=$?
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
[ "$status" -eq 0 ] || exit "$status"
# Again in Arabic: wine takes the user's languages from the environment.
LC_ALL=ar_EG.UTF-8 xvfb_screen=800x600x24 on_xvfb "$0" --inside-arabic "$dir"
status=$?
wineserver -k 2>/dev/null
exit "$status"
