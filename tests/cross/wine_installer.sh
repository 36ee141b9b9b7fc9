#!/usr/bin/env bash
# The Windows downloads made from the Windows build (packaging/windows): the
# zip holds the programs, the licence and the README; the installer, run
# silently under wine in a prefix of its own, installs for the user alone
# under %LOCALAPPDATA%\Programs\Skelmar with a Start menu entry and its
# uninstall entry, the installed driver runs, and the uninstaller takes all
# of it away again.
#   wine_installer.sh WINDOWS_BUILD_DIR MISSING VERSION
set -euo pipefail
dir=$1 missing=$2 version=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source-path=SCRIPTDIR source=../support/need.sh
. "$root/tests/support/need.sh"
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine64" ] || cannot_run "wine64 is not installed (Debian's wine and wine64)"
need_tools "Debian's nsis" makensis
[ -f "$dir/bin/skelmar.exe" ] || cannot_run "$missing, so $dir/bin/skelmar.exe was not built"

work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

made=$("$root/packaging/windows/windows_dist.sh" "$version" "$dir/bin" "$work/dist")
zip=$(sed -n 1p <<<"$made") setup=$(sed -n 2p <<<"$made")
listed=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
want="skelmar-$version-windows-x86_64/LICENSE.txt skelmar-$version-windows-x86_64/README.txt skelmar-$version-windows-x86_64/skelmar-script.exe skelmar-$version-windows-x86_64/skelmar.exe "
[ "$listed" = "$want" ] || fail "the zip holds $listed"
echo "ok: the zip holds the programs, LICENSE.txt and README.txt"

"$wine64" wineboot -i >/dev/null 2>&1
"$wine64" "$setup" /S || fail "the installer ended with $?"
wineserver -w
user=$("$wine64" cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')
home=$("$wine64" winepath -u "$user" 2>/dev/null | tr -d '\r')
installed="$home/AppData/Local/Programs/Skelmar"
for file in skelmar.exe skelmar-script.exe LICENSE.txt README.txt uninstall.exe; do
    [ -f "$installed/$file" ] || fail "$file is not in $installed"
done
menu="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Skelmar.lnk"
[ -f "$menu" ] || fail "no Start menu entry"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Skelmar'
"$wine64" reg query "$key" /v DisplayVersion 2>/dev/null | tr -d '\r' | grep -q "REG_SZ *$version$" ||
    fail "no uninstall entry for $version"
echo "ok: installed for the user in $installed, with a Start menu entry and its uninstall entry"
sum=$(printf 'type 7*6=\ndump\n' | "$wine64" "$installed/skelmar-script.exe" | python3 -c \
    'import json, sys; print(json.loads(sys.stdin.readline())["display"][0])')
[ "$sum" = 42 ] || fail "the installed driver shows $sum for 7*6="
echo "ok: the installed driver runs"

"$wine64" "$installed/uninstall.exe" /S || fail "the uninstaller ended with $?"
# The uninstaller runs on from a copy of itself, which it starts and leaves.
wineserver -w
[ ! -e "$installed" ] || fail "the uninstaller left $(ls "$installed")"
[ ! -e "$menu" ] || fail "the uninstaller left the Start menu entry"
if "$wine64" reg query "$key" >/dev/null 2>&1; then
    fail "the uninstaller left its uninstall entry"
fi
echo "ok: the uninstaller removed the programs, the Start menu entry and the uninstall entry"
