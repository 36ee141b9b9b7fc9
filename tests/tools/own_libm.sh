#!/usr/bin/env bash
# The core's libraries call no exp, log or pow of the C library (whose bits
# differ from machine to machine), only the core's own skelmar_exp, skelmar_log
# and skelmar_pow. Usage: own_libm.sh NM LIBRARY...
set -uo pipefail
nm=$1
shift
status=0
for library in "$@"; do
    found=$("$nm" -u "$library" | awk '{print $NF}' |
            grep -E '^(__)?(exp|log|pow)(_finite)?(@.*)?$' | sort -u)
    if [ -n "$found" ]; then
        echo "$(basename "$library") calls the C library's $(echo $found)"
        status=1
    fi
done
[ $status -eq 0 ] && echo "the core calls only its own exp, log and pow"
exit $status
