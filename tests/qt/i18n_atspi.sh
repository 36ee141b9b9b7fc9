#!/bin/sh
# The real program read through the accessibility bus in German and Arabic
# (i18n_atspi.py), on a virtual X server.
#
#   i18n_atspi.sh SKELMAR-BINARY
#
# Cannot run (tests/support/need.sh) where a tool is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xvfb_common.sh
. "$here/xvfb_common.sh"

if [ "${1:-}" = --session ]; then
    pid=
    start_a11y_bus
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb /usr/bin/python3 \
        "$here/i18n_atspi.py" "$2"
    status=$?
    kill "$bus" 2>/dev/null
    exit $status
fi

binary=${1:?usage: i18n_atspi.sh SKELMAR-BINARY}
need_tools "Debian packages xvfb, dbus" Xvfb dbus-run-session
need_atspi
export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/skelmar-i18n-$$"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
on_xvfb dbus-run-session -- sh "$0" --session "$binary"
