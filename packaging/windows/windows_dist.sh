#!/usr/bin/env bash
# Makes the Windows downloads from the programs in PROGRAMS: the zip
# (skelmar-VERSION-windows-x86_64.zip: the programs, the licence and the
# README, in a folder of that name) and the installer (skelmar-VERSION-setup.exe,
# NSIS). The programs are stripped; the zip has sorted names and one fixed
# time (the oldest a zip can hold).
# Prints the zip's path, then the installer's.
#   windows_dist.sh VERSION PROGRAMS OUTPUT-FOLDER
set -euo pipefail
version=$1 programs=$2 out=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
name=skelmar-$version-windows-x86_64

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/$name"
for program in skelmar.exe skelmar-script.exe; do
    x86_64-w64-mingw32-strip -o "$work/$name/$program" "$programs/$program"
done
# Windows' own line ends, for Notepad.
sed 's/$/\r/' "$root/LICENSE" > "$work/$name/LICENSE.txt"
sed 's/$/\r/' "$root/README.md" > "$work/$name/README.txt"

mkdir -p "$out"
shown=$out
out=$(cd "$out" && pwd)
zip="$out/$name.zip"
rm -f "$zip"
(cd "$work" && cmake -E tar cf "$zip" --format=zip --mtime="1980-01-01 00:00:00 UTC" \
    "$name/LICENSE.txt" "$name/README.txt" "$name/skelmar-script.exe" "$name/skelmar.exe")
setup="$out/skelmar-$version-setup.exe"
rm -f "$setup"
makensis -V2 -DVERSION="$version" -DPROGRAMS="$work/$name" -DDOCS="$work/$name" \
    -DOUTFILE="$setup" "$root/packaging/windows/skelmar.nsi" >&2
[ -s "$zip" ] && [ -s "$setup" ] || { echo "windows_dist.sh: no zip or installer made" >&2; exit 1; }
echo "$shown/$name.zip"
echo "$shown/skelmar-$version-setup.exe"
