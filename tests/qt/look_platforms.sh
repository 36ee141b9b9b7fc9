#!/bin/sh
# The look test on the platforms users run: frames at a fractional scale on
# X11 (a virtual X server) and Wayland (a headless weston), where the device
# pixel ratio comes from the platform and the scale factor together; and the
# contrasts in the GTK platform theme's colours, light and dark
# (qt6-gtk-platformtheme).
#   look_platforms.sh TEST-BINARY
# Each part runs where its tools are installed; where one is missing the test
# cannot run whole (tests/support/need.sh) once the others have passed.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xvfb_common.sh
. "$here/xvfb_common.sh"
binary=$1
xvfb_screen=1280x1024x24
# In the sanitizer build: the platform plugins' system libraries (libwayland,
# GLib under the GTK theme) keep memory to the end, some from plugins already
# unloaded; the window's own code is leak-checked by the offscreen look test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
lacking=
status=0
if command -v Xvfb >/dev/null 2>&1; then
    echo "X11:"
    on_xvfb env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5 "$binary" framesShowAtEveryScale ||
        status=1
    gtk=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null | head -n 1)
    if [ -n "$gtk" ]; then
        for theme in Adwaita Adwaita:dark; do
            echo "GTK theme $theme:"
            on_xvfb env QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME="$theme" \
                "$binary" "textMarksAndFocusStandOut:as started" || status=1
        done
    else
        lacking="$lacking, the GTK platform theme (Debian package qt6-gtk-platformtheme)"
    fi
else
    lacking="$lacking, Xvfb (Debian package xvfb)"
fi
if command -v weston >/dev/null 2>&1; then
    echo "Wayland:"
    work=$(mktemp -d)
    chmod 700 "$work"
    XDG_RUNTIME_DIR="$work" weston --backend=headless-backend.so --use-pixman --no-config \
        --idle-time=0 --socket=skelmar-look --log="$work/weston.log" >/dev/null 2>&1 &
    wpid=$!
    tries=0
    while [ ! -S "$work/skelmar-look" ] && [ "$tries" -lt 100 ]; do
        tries=$((tries + 1))
        sleep 0.1
    done
    (unset DISPLAY; env XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=skelmar-look \
        QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR=1.5 "$binary" framesShowAtEveryScale) || status=1
    kill "$wpid" 2>/dev/null
    wait "$wpid" 2>/dev/null
    rm -rf "$work"
else
    lacking="$lacking, weston (Debian package weston)"
fi
[ "$status" -eq 0 ] || exit "$status"
[ -z "$lacking" ] || cannot_run "not installed: ${lacking#, }"
exit 0
