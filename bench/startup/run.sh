#!/usr/bin/env bash
# Startup benchmark: starts Skelmar N times on a virtual X server and reports
# the median time from exec to its window being mapped and its peak resident
# memory, against two yardsticks timed in the same alternating runs: the floor
# (bin/skelmar_startup_floor, a Qt 6 Widgets program that maps one label, so
# the difference is what Skelmar adds to Qt's own start) and xcalc (a bare X
# client). It runs as a desktop session would: in a D-Bus session bus and a
# UTF-8 locale.
# Usage: bench/startup/run.sh [BUILD_DIR] [N]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build}"
n="${2:-21}"
skelmar="$build/bin/skelmar"
floor="$build/bin/skelmar_startup_floor"
for program in "$skelmar" "$floor"; do
    [ -x "$program" ] || { echo "no $program: build it first" >&2; exit 2; }
done
command -v xcalc >/dev/null || { echo "xcalc missing: apt-get install x11-apps" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb missing: apt-get install xvfb" >&2; exit 2; }

# A session bus of its own, as a desktop gives every program (Qt asks it for
# the accessibility bus and the theme); started once, outside the timed runs.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    command -v dbus-run-session >/dev/null ||
        { echo "dbus-run-session missing: apt-get install dbus" >&2; exit 2; }
    exec dbus-run-session -- "$0" "$build" "$n"
fi
case "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" in
    *.UTF-8 | *.utf8) ;;
    *) export LC_ALL=C.UTF-8 ;;
esac

work="$(mktemp -d)"
trap 'kill "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
# The session's own runtime folder, as a desktop gives one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi
cc -O2 -o "$work/mapwatch" "$here/mapwatch.c" -lX11

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# One warm-up run each, so that all start from a warm file cache; then the
# three in turn, so that a change in the machine's load falls on all alike.
# What the programs say on the way (xcalc's missing fonts) goes to a log.
for program in "$skelmar" "$floor" xcalc; do
    "$work/mapwatch" "$program" >/dev/null 2>>"$work/log"
done
for _ in $(seq "$n"); do
    "$work/mapwatch" "$skelmar" >>"$work/skelmar" 2>>"$work/log"
    "$work/mapwatch" "$floor" >>"$work/floor" 2>>"$work/log"
    "$work/mapwatch" xcalc >>"$work/xcalc" 2>>"$work/log"
done

# The figures are sorted, read and printed with a decimal point, whatever the
# locale the programs ran in.
export LC_ALL=C
median() { cut -d' ' -f1 "$1" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
peak() { cut -d' ' -f2 "$1" | sort -n | tail -1; }
# The ratio of each round's two starts, which ran back to back: its quartiles
# show how far the machine's load moved the figure.
paired() {
    paste -d' ' "$work/skelmar" "$work/floor" | awk '{print $1 / $3}' | sort -n |
        awk '{v[NR]=$1} END {printf "%.2f %.2f %.2f", v[int((NR+3)/4)], v[int((NR+1)/2)], v[int((3*NR+1)/4)]}'
}
awk -v n="$n" \
    -v sm="$(median "$work/skelmar")" -v sk="$(peak "$work/skelmar")" \
    -v fm="$(median "$work/floor")" -v fk="$(peak "$work/floor")" \
    -v xm="$(median "$work/xcalc")" -v xk="$(peak "$work/xcalc")" -v pr="$(paired)" 'BEGIN {
    split(pr, q, " ")
    printf "%-10s %6s %18s %16s\n", "program", "runs", "median map (ms)", "peak RSS (MB)"
    printf "%-10s %6d %18.1f %16.1f\n", "skelmar", n, sm / 1000, sk / 1024
    printf "%-10s %6d %18.1f %16.1f\n", "floor", n, fm / 1000, fk / 1024
    printf "%-10s %6d %18.1f %16.1f\n", "xcalc", n, xm / 1000, xk / 1024
    printf "ratio skelmar/floor: %.2f (target <= 1.10); Skelmar adds %.1f ms\n", sm / fm, (sm - fm) / 1000
    printf "  round by round: median %.2f, quartiles %.2f to %.2f\n", q[2], q[1], q[3]
    printf "ratio skelmar/xcalc: %.2f\n", sm / xm
    printf "skelmar peak memory: %.1f MB (target < 40 MB)\n", sk / 1024
}'
