#!/usr/bin/env bash
# Installs, from Debian's packages, whatever of the build and test tools is
# missing. Usage: scripts/deps.sh [run|test|package|web|windows|arm64|ci]
# [COMMAND TO RUN AGAIN]
# Installing needs root: as root it runs apt-get itself, otherwise through
# sudo; without sudo it says what to run instead. apt-get's own output goes to
# a log file, named on each line.
set -euo pipefail

want="${1:-test}"
again="${2:-your command}"
# The window runs on X11 (qt6-qpa-plugins) and on Wayland (qt6-wayland); its
# translations are compiled by lrelease (qt6-l10n-tools) through Qt's CMake
# functions for them (qt6-tools-dev); Qt's own texts in the user's language
# come from Qt's catalogues (qt6-translations-l10n).
packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-wayland
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# The tests: GoogleTest, the benchmarks, and the real window under Xvfb, read
# through the accessibility bus and by the Orca screen reader, typed on other
# keyboard layouts, and framed by a window manager (openbox; xprop and
# xwininfo from x11-utils read what it offers).
tests=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
       dbus at-spi2-core python3-pyatspi orca x11-xkb-utils openbox x11-utils)
# The accessibility tests turn Qt's accessibility on in-process (Qt's private
# platform header) and paste in a German locale.
tests+=(qt6-base-private-dev locales)
# The X helper of the tests reads the clipboard and sends a window manager's
# requests (the X11 headers); the Orca test waits for another Orca to end
# (pgrep), and the translations' JSON is checked by a Python test.
tests+=(libx11-dev procps python3)
# The look test in the styles and platform theme of a GNOME desktop: the
# Adwaita styles (and their high-contrast ones) and the GTK theme's colours.
tests+=(adwaita-qt6 qt6-gtk-platformtheme)
# Orca reads the page to speech-dispatcher's silent module, which plays to
# libao's null driver.
tests+=(speech-dispatcher libao4)
# CI also fuzzes (clang), times the start against xcalc (x11-apps), runs the
# window on a headless Wayland compositor, and builds and checks the package.
ci=(clang libclang-rt-14-dev x11-apps weston
    dpkg-dev file lintian appstream desktop-file-utils)
# CI also plays the same sessions on the arm64 and Windows builds of the
# driver (Debian's cross compilers), under qemu-user and wine.
ci+=(g++-aarch64-linux-gnu qemu-user g++-mingw-w64-x86-64 wine)
# The browser edition: Debian's emscripten builds the core as WebAssembly
# (GoogleTest's sources from libgtest-dev for its tests), node runs those tests
# and the page's tests drive Debian's browsers; npm installs the pinned test
# packages. A node that is already installed (a newer one) is used as it is.
# python3 turns the translations into the page's JSON (tools/ts2json.py).
# Built with the build tools above (cmake, ninja).
web=(emscripten libgtest-dev chromium firefox-esr fonts-dejavu-core python3)
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    web+=(nodejs npm)
fi
# Windows: mingw-w64 cross-builds the programs, wine runs them for the tests
# (wine64: the 64-bit loader, which is all they need), NSIS makes the
# installer.
windows=(g++-mingw-w64-x86-64 wine wine64 nsis)
# The arm64 package (a Raspberry Pi): Debian's cross compiler and Qt's arm64
# packages beside this machine's (multiarch, added below only for this group,
# where the package is built); qemu-user runs the arm64 driver in the tests.
arm64=(g++-aarch64-linux-gnu qemu-user qt6-base-dev:arm64 qt6-tools-dev:arm64)
# CI's tests also run the Windows program and its installer under wine, and
# list the zip (unzip).
ci+=(wine64 nsis unzip)
case "$want" in
    run) ;;
    web) packages+=("${web[@]}") ;;
    windows) packages+=("${windows[@]}") ;;
    arm64) packages+=("${arm64[@]}") ;;
    package) packages+=(dpkg-dev file) ;;
    test) packages+=("${tests[@]}") ;;
    ci) packages+=("${tests[@]}" "${ci[@]}" "${web[@]}") ;;
    *) echo "usage: $0 [run|test|package|web|windows|arm64|ci]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The tests paste in a German locale, which a fresh machine has not generated.
need_locale=0
if [ "$want" = test ] || [ "$want" = ci ]; then
    locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' || need_locale=1
fi
need_arch=0
if [ "$want" = arm64 ]; then
    dpkg --print-foreign-architectures | grep -qx arm64 || need_arch=1
fi
[ ${#missing[@]} -eq 0 ] && [ $need_locale -eq 0 ] && [ $need_arch -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
        {
            if [ ${#missing[@]} -gt 0 ]; then
                echo "Skelmar needs Debian packages that are not installed: ${missing[*]}"
            else
                echo "Skelmar's tests need the de_DE.UTF-8 locale, which is not generated here."
            fi
            echo "Installing them needs root, and there is no sudo here. Run as root:"
            echo "    su -c '$self $want'"
            echo "then run $again again."
        } >&2
        exit 1
    fi
    sudo=(sudo)
fi

log=$(mktemp "${TMPDIR:-/tmp}/skelmar-deps.XXXXXX.log")
# One line a step; on failure the end of the log.
step() {
    local what=$1
    shift
    echo "deps: $what (output in $log)"
    if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "$@" >>"$log" 2>&1; then
        echo "deps: failed; the last lines of $log:" >&2
        tail -n 15 "$log" >&2
        exit 1
    fi
}
if [ $need_arch -eq 1 ]; then
    step "adding the arm64 architecture (multiarch)" dpkg --add-architecture arm64
fi
if [ ${#missing[@]} -gt 0 ]; then
    step "updating the package lists" apt-get update
    step "installing ${#missing[@]} packages: ${missing[*]}" \
        apt-get install -y --no-install-recommends "${missing[@]}"
fi
if [ $need_locale -eq 1 ]; then
    step "generating the de_DE.UTF-8 locale" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
