#!/bin/sh
# The look test on the platforms users run: frames at a fractional scale on
# X11 (a virtual X server) and Wayland (a headless weston), where the device
# pixel ratio comes from the platform and the scale factor together; and the
# contrasts in the GTK platform theme's colours, light and dark, where
# qt6-gtk-platformtheme is installed.
#   look_platforms.sh TEST-BINARY
# Exits 77 (skipped) where neither xvfb-run nor weston is installed.
set -u
binary=$1
# In the sanitizer build: the platform plugins' system libraries (libwayland,
# GLib under the GTK theme) keep memory to the end, some from plugins already
# unloaded; the window's own code is leak-checked by the offscreen look test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
ran=0
status=0
if command -v xvfb-run >/dev/null 2>&1; then
    echo "X11:"
    xvfb-run -a env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5 "$binary" framesShowAtEveryScale ||
        status=1
    gtk=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null | head -n 1)
    if [ -n "$gtk" ]; then
        for theme in Adwaita Adwaita:dark; do
            echo "GTK theme $theme:"
            xvfb-run -a env QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME="$theme" \
                "$binary" "textMarksAndFocusStandOut:as started" || status=1
        done
    fi
    ran=1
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
    ran=1
fi
if [ "$ran" -eq 0 ]; then
    echo "SKIPPED: neither xvfb-run (xvfb) nor weston is installed"
    exit 77
fi
exit "$status"
