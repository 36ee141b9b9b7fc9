#!/usr/bin/env bash
# Startup benchmark: starts Skelmar N times on a virtual X server and reports
# the median time from exec to its window being mapped and its peak resident
# memory, with xcalc (a bare X client) timed alternately as the yardstick.
# Usage: bench/startup/run.sh [BUILD_DIR] [N]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build}"
n="${2:-21}"
skelmar="$build/bin/skelmar"
[ -x "$skelmar" ] || { echo "no $skelmar: build it first" >&2; exit 2; }
command -v xcalc >/dev/null || { echo "xcalc missing: apt-get install x11-apps" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb missing: apt-get install xvfb" >&2; exit 2; }

work="$(mktemp -d)"
trap 'kill "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -o "$work/mapwatch" "$here/mapwatch.c" -lX11

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# One warm-up run each, so that both start from a warm file cache.
"$work/mapwatch" "$skelmar" >/dev/null
"$work/mapwatch" xcalc >/dev/null
for i in $(seq "$n"); do
    "$work/mapwatch" "$skelmar" >>"$work/skelmar"
    "$work/mapwatch" xcalc >>"$work/xcalc"
done

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
s_ms=$(cut -d' ' -f1 "$work/skelmar" | median)
x_ms=$(cut -d' ' -f1 "$work/xcalc" | median)
s_kb=$(cut -d' ' -f2 "$work/skelmar" | sort -n | tail -1)
x_kb=$(cut -d' ' -f2 "$work/xcalc" | sort -n | tail -1)
awk -v n="$n" -v sm="$s_ms" -v xm="$x_ms" -v sk="$s_kb" -v xk="$x_kb" 'BEGIN {
    printf "%-10s %6s %18s %16s\n", "program", "runs", "median map (ms)", "peak RSS (MB)"
    printf "%-10s %6d %18.1f %16.1f\n", "skelmar", n, sm / 1000, sk / 1024
    printf "%-10s %6d %18.1f %16.1f\n", "xcalc", n, xm / 1000, xk / 1024
    printf "ratio skelmar/xcalc: %.2f (target <= 0.80); skelmar peak memory target < 40 MB\n", sm / xm
}' 
