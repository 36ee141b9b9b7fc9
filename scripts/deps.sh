#!/usr/bin/env bash
# Installs, from Debian's packages, whatever of the build and test tools is
# missing. Usage: scripts/deps.sh [run|test|ci]
set -euo pipefail

want="${1:-test}"
packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins)
case "$want" in
    run) ;;
    test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool) ;;
    ci) packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
                   clang libclang-rt-14-dev x11-apps) ;;
    *) echo "usage: $0 [run|test|ci]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
