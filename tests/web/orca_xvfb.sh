#!/bin/sh
# The page with a real screen reader: Orca (its default settings, speaking to
# speech-dispatcher's silent module) runs in a session of its own on a virtual
# X server; the page is opened in Firefox and in Chromium, reached each way a
# user reaches it (a click on a key, on Store, on a unit, on the display, on
# the page's background; Tab or F6 from the address bar), and typed into with
# xdotool. The display must show every key typed, and Orca must have said
# (its SPEECH OUTPUT lines) each command's text from the page's announcer,
# once: the number typed, "=" giving the same number again, a Calculate's
# result with its quantity and unit and never the bare number as well, both
# commands of one frame; never the display as a live region, never a move of
# its own. After a result, the display focused by a click and by Tab must be
# heard with its name and number.
#
#   orca_xvfb.sh SITE-FOLDER
#
# Cannot run (tests/support/need.sh: skipped on a developer's machine, a
# failure under SKELMAR_CI) where a tool or browser is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../qt/xvfb_common.sh
. "$here/../qt/xvfb_common.sh"

if [ "${1:-}" = --session ]; then
    site=$2
    pid=
    start_a11y_bus
    heard="$XDG_RUNTIME_DIR/orca.out"
    log="$XDG_RUNTIME_DIR/orca.log"
    # Orca's defaults in a settings folder of its own, its speech going to
    # speech-dispatcher's silent module (the HOME set up below).
    orca --user-prefs "$XDG_RUNTIME_DIR/orca" --debug-file "$heard" --disable braille >"$log" 2>&1 &
    orca=$!
    trap 'kill "$orca" "$bus" 2>/dev/null' EXIT
    wait_for_orca "$log"
    sleep 1
    SKELMAR_ORCA_HEARD="$heard" SKELMAR_ORCA_PID="$orca" node "$here/orca_session.mjs" "$site"
    status=$?
    kill "$orca" 2>/dev/null
    exit $status
fi

site=${1:?usage: orca_xvfb.sh SITE-FOLDER}
need_tools "Debian packages xvfb, xdotool, dbus, orca, speech-dispatcher, nodejs" \
    Xvfb xdotool dbus-run-session orca speech-dispatcher node
for browser in "${SKELMAR_FIREFOX:-/usr/bin/firefox-esr}" "${SKELMAR_CHROMIUM:-/usr/bin/chromium}"; do
    if [ ! -x "$browser" ]; then
        cannot_run "$browser is not installed (Debian packages firefox-esr, chromium)"
    fi
done
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
    cannot_run "the accessibility bus is not installed (Debian package at-spi2-core)"
fi
if [ ! -f /usr/lib/x86_64-linux-gnu/libao.so.4 ] && ! ls /usr/lib/*/libao.so.4 >/dev/null 2>&1; then
    cannot_run "libao is not installed (Debian package libao4)"
fi
[ -f "$site/index.html" ] || fail "no site in $site (scripts/web.sh build)"
# The page's test packages (puppeteer-core drives both browsers; never a
# browser download).
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1
if [ ! -d "$here/node_modules" ] || [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
    (cd "$here" && npm ci --ignore-scripts --no-audit --no-fund >/dev/null) || fail "npm ci in $here"
fi

# Orca runs once for each user: one run of this test, or of the window's, at a
# time, and none beside an Orca of the user's own, which the test must not end.
lock="${TMPDIR:-/tmp}/skelmar-orca-$(id -u).lock"
if [ "${SKELMAR_ORCA_LOCKED:-}" != 1 ] && command -v flock >/dev/null 2>&1; then
    SKELMAR_ORCA_LOCKED=1 exec flock -w 600 "$lock" sh "$0" "$@"
fi
tries=0
while pgrep -u "$(id -u)" -x orca >/dev/null 2>&1; do
    if [ "$tries" -ge 30 ]; then
        cannot_run "another Orca runs for this user; the test needs one of its own"
    fi
    tries=$((tries + 1))
    sleep 1
done

export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/skelmar-web-orca-$$"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# A home of the test's own: the browsers' profiles and settings, and
# speech-dispatcher's, whose silent module needs an audio output that plays
# nowhere (libao's null driver).
export HOME="$XDG_RUNTIME_DIR/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'AudioOutputMethod "libao"\nDefaultModule dummy\nTimeout 5\n' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
printf 'default_driver=null\n' >"$HOME/.libao"
xvfb_screen=1280x900x24 on_xvfb dbus-run-session -- sh "$0" --session "$(cd "$site" && pwd)"
