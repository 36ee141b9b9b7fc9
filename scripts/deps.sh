#!/usr/bin/env bash
# Installs, from Debian's packages, whatever of the build and test tools is
# missing. Usage: scripts/deps.sh [run|test|ci]
set -euo pipefail

want="${1:-test}"
# The window runs on X11 (qt6-qpa-plugins) and on Wayland (qt6-wayland).
packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-wayland)
# The tests: GoogleTest, the benchmarks, and the real window under Xvfb, read
# through the accessibility bus and typed on other keyboard layouts.
tests=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
       dbus at-spi2-core python3-pyatspi x11-xkb-utils)
# The accessibility tests turn Qt's accessibility on in-process (Qt's private
# platform header) and paste in a German locale.
tests+=(qt6-base-private-dev locales)
# CI also fuzzes (clang), times the start against xcalc (x11-apps), runs the
# window on a headless Wayland compositor, and builds and checks the package.
ci=(clang libclang-rt-14-dev x11-apps weston
    dpkg-dev file lintian appstream desktop-file-utils)
case "$want" in
    run) ;;
    test) packages+=("${tests[@]}") ;;
    ci) packages+=("${tests[@]}" "${ci[@]}") ;;
    *) echo "usage: $0 [run|test|ci]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests paste in a German locale, which a fresh machine has not generated.
if [ "$want" != run ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the de_DE.UTF-8 locale"
    "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
