#!/usr/bin/env bash
# Plays the formula-heavy sessions with the native driver and with another
# build's (another libm path, WebAssembly, arm64, Windows) and fails on the
# first dump that differs by a byte.
# Usage: same_dumps.sh MAKE_SESSIONS NATIVE_DRIVER COUNT TOOL -- COMMAND...
#   TOOL     the program COMMAND needs (node, qemu-aarch64, env), or the file
#            it runs (/usr/lib/wine/wine64); missing, the test cannot run
#            (tests/support/need.sh)
#   COMMAND  the other driver's command line; the session file follows it,
#            or "-" and the session on standard input
set -uo pipefail

make_sessions=$1 native=$2 count=$3 tool=$4
shift 4
[ "$1" = "--" ] && shift

. "$(dirname "$0")/../support/need.sh"
if [[ "$tool" == */* ]]; then
    [ -x "$tool" ] || cannot_run "$tool is not installed (scripts/deps.sh ci installs it)"
else
    need_tools "scripts/deps.sh ci installs it" "$tool"
fi
for program in "$@"; do
    if [[ "$program" == */* ]] && [ ! -e "$program" ]; then
        cannot_run "$program is not built (scripts/web.sh build, or see CONTRIBUTING.md: cross builds)"
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_sessions" "$work" 0 "$count" || exit 1

export WINEDEBUG=-all
differ=0
for ((seed = 0; seed < count; ++seed)); do
    session=$work/session-$seed.skelmar
    "$native" "$session" >"$work/native.out" 2>&1 || { echo "native driver failed on $session"; exit 1; }
    # Every other session goes to the other driver on standard input, with
    # CR LF line ends: bytes in, bytes out, as on Linux.
    for attempt in 1 2 3; do
        if ((seed % 2)); then
            sed 's/$/\r/' "$session" | "$@" - >"$work/other.out" 2>"$work/other.err"
        else
            "$@" "$session" >"$work/other.out" 2>"$work/other.err"
        fi
        cmp -s "$work/native.out" "$work/other.out" && break
        # wine now and then fails to start a program under load: a run that
        # differs under wine is played again (a real difference survives).
        [ "$tool" = wine ] || [[ "$tool" == */wine64 ]] || break
    done
    if ! cmp -s "$work/native.out" "$work/other.out"; then
        if [ $differ -eq 0 ]; then
            echo "session $seed: the dumps differ (native first):"
            diff "$work/native.out" "$work/other.out" | head -6 | cut -c1-400
            head -5 "$work/other.err"
            cp "$session" "${TMPDIR:-/tmp}/skelmar-differing-session-$seed.skelmar"
        fi
        differ=$((differ + 1))
    fi
done
if [ $differ -ne 0 ]; then
    echo "$differ of $count sessions dump differently; the first is kept in ${TMPDIR:-/tmp}"
    exit 1
fi
echo "$count sessions dump the same"
