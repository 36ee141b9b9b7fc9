# shellcheck shell=sh
# What the tests of the real program on a virtual X server share; sourced by
# access_xvfb.sh and smoke_xvfb.sh. They set xprobe (the X helper that reads
# the clipboard); pid is the program's process, or empty before it starts.

# Exits 77 (skipped) where one of the TOOLS is not installed; PACKAGES says
# which Debian packages bring them.
#   need_tools PACKAGES TOOL...
need_tools() {
    packages=$1
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIPPED: $tool is not installed ($packages)"
            exit 77
        fi
    done
}

fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null
    exit 1
}

# Starts the program BINARY on the X server, with the VAR=VALUE words given in
# its environment, and waits up to 10 s for its window named Skelmar to map.
# Sets pid, window and tries (the tenths of a second it waited).
#   start_and_map BINARY [VAR=VALUE...]
start_and_map() {
    program=$1
    shift
    env "$@" QT_QPA_PLATFORM=xcb "$program" &
    pid=$!
    window=
    tries=0
    while [ -z "$window" ]; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before its window mapped"
        [ "$tries" -lt 100 ] || fail "no window named Skelmar mapped within 10 s"
        window=$(xdotool search --onlyvisible --name '^Skelmar$' 2>/dev/null | head -n 1)
        tries=$((tries + 1))
        [ -n "$window" ] || sleep 0.1
    done
}

# Waits up to TENTHS tenths of a second for process PID to end; fails
# saying WHAT did not end in time.
#   await_end PID TENTHS WHAT
await_end() {
    tries=0
    while kill -0 "$1" 2>/dev/null; do
        [ "$tries" -lt "$2" ] || fail "$3 did not end within $(($2 / 10)) s"
        tries=$((tries + 1))
        sleep 0.1
    done
}

# Runs each argument as one xdotool command (words split at blanks), copies
# the display with Ctrl+C and compares the clipboard with the expected text.
#   expect_after EXPECTED [XDOTOOL-COMMAND...]
expect_after() {
    expected=$1
    shift
    for step in "$@"; do
        # shellcheck disable=SC2086 # the step's words are xdotool's arguments
        xdotool $step || fail "xdotool $step"
    done
    xdotool key --delay 30 ctrl+c
    sleep 0.2
    # shellcheck disable=SC2154 # xprobe is the caller's
    shown=$("$xprobe" clipboard) || fail "could not read the clipboard after: $*"
    [ "$shown" = "$expected" ] || fail "after '$*' the display reads '$shown', not '$expected'"
    echo "ok: '$*' shows $expected"
}
