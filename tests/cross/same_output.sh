#!/usr/bin/env bash
# Plays the same sessions through this machine's script driver and through a
# cross-built one run under an emulator, and fails unless every output is the
# same bytes. Sessions: the given files (a file of "session NAME" blocks is
# split into one session a block), the first in the driver's text form too,
# and standard input's bytes.
# Usage: same_output.sh qemu-aarch64|wine CROSS_DRIVER MISSING NATIVE_DRIVER SESSION...
set -euo pipefail
emulator=$1 cross=$2 missing=$3 native=$4 example=$5
shift 4
# shellcheck source-path=SCRIPTDIR source=../support/need.sh
. "$(dirname "$0")/../support/need.sh"

case "$emulator" in
    qemu-aarch64)
        need_tools "Debian's qemu-user" qemu-aarch64
        run=(qemu-aarch64 -L /usr/aarch64-linux-gnu) ;;
    wine)
        wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
        [ -x "$wine64" ] || cannot_run "wine64 is not installed (Debian's wine and wine64)"
        export WINEPREFIX
        WINEPREFIX=$(dirname "$(dirname "$cross")")/wine
        export WINEDEBUG=-all
        run=("$wine64") ;;
    *) echo "same_output.sh: no emulator $emulator" >&2; exit 2 ;;
esac
[ -e "$cross" ] || cannot_run "$missing, so $cross was not built"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$emulator" = wine ]; then
    # One wine server for the whole run (started anew, to stay until the
    # end): one that ends as the next driver starts drops that client ("wine
    # client error").
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineserver -p
    # The prefix's first start takes seconds, and says so on the terminal.
    "$wine64" wineboot -i >/dev/null 2>&1 || true
    trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
fi
n=0
for file in "$@"; do
    if grep -q '^session ' "$file"; then
        awk -v dir="$work" '/^session /{n++; f=sprintf("%s/block%04d.skelmar", dir, n); next}
                             f{print > f}' "$file"
    else
        cp "$file" "$work/file$((n += 1)).skelmar"
    fi
done

# compare NAME ARGS...: the native and the cross driver on ARGS, each reading
# the file $input on standard input.
input=/dev/null
compare() {
    local name=$1
    shift
    "$native" "$@" < "$input" > "$work/native.out" 2>&1 || echo "exit $?" >> "$work/native.out"
    # wine now and then fails to start a program under load (no output,
    # exit 1): a run that differs is played again, up to three times, which
    # a real difference survives.
    local attempt
    for attempt in 1 2 3; do
        "${run[@]}" "$cross" "$@" < "$input" > "$work/cross.out" 2>&1 ||
            echo "exit $?" >> "$work/cross.out"
        cmp -s "$work/native.out" "$work/cross.out" && break
        [ "$emulator" = wine ] || break
    done
    if ! cmp -s "$work/native.out" "$work/cross.out"; then
        echo "FAIL: $name: the $emulator driver's output differs from this machine's:"
        diff "$work/native.out" "$work/cross.out" | head -n 8 || true
        failed=$((failed + 1))
    fi
}
failed=0 count=0
for session in "$work"/*.skelmar; do
    compare "$(basename "$session")" "$session"
    count=$((count + 1))
done
compare "the example as text" --text "$example"
# Standard input byte for byte: a byte order mark, carriage returns, a Ctrl+Z
# (the end of a text file to Windows' C library), a line it cannot read.
printf '\xef\xbb\xbftype 1\r\ntype 2\x1a3=\r\ndump\nclick IDC_NOTHING\ndump\n' > "$work/crlf"
input=$work/crlf
compare "standard input" -
if [ "$failed" -gt 0 ]; then
    echo "$failed of $((count + 2)) sessions differ"
    exit 1
fi
echo "$((count + 2)) sessions: the same bytes from the $emulator driver"
