#!/usr/bin/env bash
# Both programs' command lines as a user meets them: status, standard output
# and standard error for each case of the table below. Usage:
#   command_line.sh WINDOW_PROGRAM DRIVER EXAMPLE EXPECTED_JSON EXPECTED_TEXT VERSION
# WINDOW_PROGRAM may be "" when the window is not built.
set -u
window=$1 driver=$2 example=$3 json=$4 text=$5 version=$6

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/folder"
printf 'type 2*21=\ndump\n' >"$tmp/session"
printf 'dump\nfrobnicate\n' >"$tmp/bad"

# No display of any kind, and no platform chosen; English messages, whatever
# the locale the tests run in.
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
      -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8)
answer='{"page": "Temperature", "display": ["42"], "tape": ["21", "2"]'

failures=0
# check NAME STATUS STDOUT STDERR STDIN -- COMMAND...
# STDOUT and STDERR are the whole stream (its last newline dropped),
# "contains:TEXT" or "line:TEXT" (one line, containing TEXT); STDIN is a file
# or "" for none.
matches() {
    if [[ $2 == contains:* ]]; then
        [[ $1 == *"${2#contains:}"* ]]
    elif [[ $2 == line:* ]]; then
        [[ $1 == *"${2#line:}"* && $1 != *$'\n'* ]]
    else
        [[ $1 == "$2" ]]
    fi
}
check() {
    local name=$1 status=$2 out=$3 err=$4 in=${5:-/dev/null}
    shift 6
    "$@" <"${in:-/dev/null}" >"$tmp/out" 2>"$tmp/err"
    local got=$?
    local gotOut gotErr
    gotOut=$(<"$tmp/out")
    gotErr=$(<"$tmp/err")
    # Qt's note about a missing XDG_RUNTIME_DIR is not ours.
    gotErr=$(grep -v '^QStandardPaths: ' <<<"$gotErr")
    if [ "$got" -ne "$status" ] || ! matches "$gotOut" "$out" || ! matches "$gotErr" "$err"; then
        echo "FAIL $name: status $got (want $status)"
        echo "  stdout: $gotOut"
        echo "  stderr: $gotErr"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

if [ -n "$window" ]; then
    w=$window
    check "window --version"          0 "skelmar $version" "" "" -- "${bare[@]}" "$w" --version
    check "window -v"                 0 "skelmar $version" "" "" -- "${bare[@]}" "$w" -v
    check "window --version, unreachable display" \
                                      0 "skelmar $version" "" "" -- env DISPLAY=:4711 "$w" --version
    check "window --help"             0 "contains:-v, --version" "" "" -- "${bare[@]}" "$w" --help
    check "window unknown option"     2 "" "skelmar: Unknown option 'bogus'."$'\n'"Try 'skelmar --help'." "" -- \
                                        "${bare[@]}" "$w" --bogus
    check "window unknown single-dash option" \
                                      2 "" "contains:'frob'" "" -- "${bare[@]}" "$w" -frob
    check "window stray argument"     2 "" "contains:'stray'" "" -- "${bare[@]}" "$w" stray
    check "window Qt option without its value" \
                                      2 "" "contains:'-platform'" "" -- "${bare[@]}" "$w" -platform
    check "window without a display"  1 "" \
        "skelmar: the window needs a graphical display (X11 or Wayland), and none is set" "" -- "${bare[@]}" "$w"
    # A display that is set but cannot be reached, a platform that does not
    # exist: one line, not Qt's abort.
    check "window, unreachable X display" 1 "" \
        "skelmar: the window cannot open: no display could be reached (X display ':4711')" "" -- \
        "${bare[@]}" DISPLAY=:4711 "$w"
    check "window, unreachable display by option" 1 "" \
        "skelmar: the window cannot open: no display could be reached (X display ':4711')" "" -- \
        "${bare[@]}" DISPLAY=:4711 "$w" -platform xcb
    check "window, unknown platform by option" 2 "" \
        "line:skelmar: unknown platform 'bogus' (available: " "" -- "${bare[@]}" "$w" -platform bogus
    check "window, unknown platform by environment" 2 "" \
        "line:skelmar: unknown platform 'bogus' (available: " "" -- \
        "${bare[@]}" QT_QPA_PLATFORM=bogus DISPLAY=:4711 "$w"
    # A platform chosen by hand needs no display: the window starts and is
    # still open when timeout ends it.
    check "window, offscreen by option" 124 "" "" "" -- "${bare[@]}" timeout 2 "$w" -platform offscreen
    check "window, offscreen by environment" \
                                      124 "" "" "" -- "${bare[@]}" QT_QPA_PLATFORM=offscreen timeout 2 "$w"
fi

# The window program's messages in the user's language: LC_ALL, LC_MESSAGES,
# LANG, with LANGUAGE's list first unless the messages' locale is C.
if [ -n "$window" ]; then
    w=$window
    check "help in German"            0 "contains:-h, --help     Diese Hilfe zeigen und beenden." "" "" -- \
                                        "${bare[@]}" LANG=de_DE.UTF-8 "$w" --help
    check "help, usage line in Spanish" 0 "contains:Uso: $w [opciones]" "" "" -- \
                                        "${bare[@]}" LANG=es_ES.UTF-8 "$w" --help
    nbsp=$'\xc2\xa0'  # French sets a no-break space inside its quotation marks
    check "LC_MESSAGES over LANG"     2 "" "skelmar: Option inconnue «${nbsp}bogus${nbsp}»."$'\n'"Essayez «${nbsp}skelmar --help${nbsp}»." "" -- \
                                        "${bare[@]}" LANG=de_DE.UTF-8 LC_MESSAGES=fr_FR.UTF-8 "$w" --bogus
    # shellcheck disable=SC1111 # the quotation marks Portuguese writes, as the message has them
    check "LANGUAGE's first language" 2 "" "skelmar: Opção desconhecida “bogus”."$'\n'"Tente “skelmar --help”." "" -- \
                                        "${bare[@]}" LANG=de_DE.UTF-8 LANGUAGE=pt_BR:de "$w" --bogus
    check "English first in LANGUAGE" 2 "" "skelmar: Unknown option 'bogus'."$'\n'"Try 'skelmar --help'." "" -- \
                                        "${bare[@]}" LANG=de_DE.UTF-8 LANGUAGE=en:de "$w" --bogus
    check "LC_ALL=C keeps English"    2 "" "skelmar: Unknown option 'bogus'."$'\n'"Try 'skelmar --help'." "" -- \
                                        "${bare[@]}" LC_ALL=C LANGUAGE=de "$w" --bogus
    check "LC_MESSAGES=C over LANG"   2 "" "skelmar: Unknown option 'bogus'."$'\n'"Try 'skelmar --help'." "" -- \
                                        "${bare[@]}" LANG=de_DE.UTF-8 LC_MESSAGES=C "$w" --bogus
    check "a language without a translation" \
                                      2 "" "skelmar: Unknown option 'bogus'."$'\n'"Try 'skelmar --help'." "" -- \
                                        "${bare[@]}" LANG=it_IT.UTF-8 "$w" --bogus
    check "stray argument in Arabic"  2 "" "skelmar: وسيط غير متوقع 'stray'"$'\n'"جرّب 'skelmar --help'." "" -- \
                                        "${bare[@]}" LANG=ar_EG.UTF-8 "$w" stray
    check "no display, in German"     1 "" \
        "skelmar: das Fenster braucht eine grafische Anzeige (X11 oder Wayland), aber keine ist eingestellt" "" -- \
                                        "${bare[@]}" LANG=de_DE.UTF-8 "$w"
    # shellcheck disable=SC1111 # the quotation marks German writes, as the message has them
    check "unreachable display, in German" 1 "" \
        "skelmar: das Fenster kann nicht öffnen: keine Anzeige erreichbar (X-Anzeige „:4711“)" "" -- \
                                        "${bare[@]}" LANG=de_DE.UTF-8 DISPLAY=:4711 "$w"
    check "unknown platform, in Spanish" 2 "" "line:skelmar: plataforma desconocida «bogus» (disponibles: " "" -- \
                                        "${bare[@]}" LANG=es_ES.UTF-8 "$w" -platform bogus
    check "version stays as it is"    0 "skelmar $version" "" "" -- "${bare[@]}" LANG=ar_EG.UTF-8 "$w" --version
fi

d=$driver
check "driver --version"              0 "skelmar-script $version" "" "" -- "$d" --version
check "driver --help"                 0 "contains:--text" "" "" -- "$d" --help
# Named "skelmar-script" in every message, however it was started.
check "driver unknown option"         2 "" "skelmar-script: unrecognized option '--bogus'"$'\n'"Try 'skelmar-script --help'." "" -- "$d" --bogus
check "driver unknown short option"   2 "" "skelmar-script: invalid option -- 'x'"$'\n'"Try 'skelmar-script --help'." "" -- "$d" -x
check "driver two files"              2 "" "contains:'$tmp/bad'" "" -- "$d" "$tmp/session" "$tmp/bad"
check "driver plays FILE"             0 "contains:$answer" "" "" -- "$d" "$tmp/session"
check "driver plays - from stdin"     0 "contains:$answer" "" "$tmp/session" -- "$d" -
check "driver plays stdin"            0 "contains:$answer" "" "$tmp/session" -- "$d"
check "driver missing file"           2 "" "skelmar-script: cannot read $tmp/none: No such file or directory" "" -- \
                                        "$d" "$tmp/none"
check "driver folder"                 2 "" "skelmar-script: cannot read $tmp/folder: Is a directory" "" -- \
                                        "$d" "$tmp/folder"
check "driver bad line in FILE"       2 'contains:{"page": ' "skelmar-script: line 2: cannot read: frobnicate" "" -- \
                                        "$d" "$tmp/bad"
check "driver example, JSON"          0 "$(<"$json")" "" "" -- "$d" "$example"
check "driver example, text"          0 "$(<"$text")" "" "" -- "$d" --text "$example"
if [ "$(id -u)" -ne 0 ]; then
    printf 'dump\n' >"$tmp/secret"
    chmod 000 "$tmp/secret"
    check "driver unreadable file"    2 "" "skelmar-script: cannot read $tmp/secret: Permission denied" "" -- \
                                        "$d" "$tmp/secret"
fi

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
