#!/bin/sh
# The translations are in step with the sources: lupdate, run over copies of
# translations/*.ts as `update_translations` runs it, changes nothing (no
# text it would add as unfinished, none it would drop as gone).
#   translations_in_step.sh LUPDATE TRANSLATIONS-FOLDER SOURCE...
set -eu
lupdate=$1
folder=$2
shift 2
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
cp "$folder"/*.ts "$copies"/
"$lupdate" -silent -no-obsolete -locations none "$@" -ts "$copies"/*.ts
if ! diff -ru "$folder" "$copies"; then
    echo "FAIL: the .ts files are not in step; run: cmake --build build --target update_translations"
    exit 1
fi
echo "PASS: lupdate finds the .ts files in step"
