#!/usr/bin/env bash
# Builds the fuzzer with clang and runs it for a bounded time on a copy of the
# committed corpus. Exits non-zero when the corpus is stale or the fuzzer finds
# anything: a crash, a sanitizer report, a broken invariant, a hang.
#
#   fuzz/run_ci.sh [BUILD_DIR]       build, check the corpus, fuzz (60 s)
#   fuzz/run_ci.sh --corpus          rewrite fuzz/corpus from fuzz/sessions.txt
#
# SKELMAR_FUZZ_SECONDS changes the time (default 60).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
regenerate=0
if [[ ${1:-} == --corpus ]]; then
    regenerate=1
    shift
fi
build=${1:-$root/build-fuzz}
seconds=${SKELMAR_FUZZ_SECONDS:-60}

generator=()
if [[ ! -f $build/CMakeCache.txt ]] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi
# In CI (SKELMAR_CI=1) clang's warnings are errors, as GCC's are.
werror=OFF
[[ ${SKELMAR_CI:-} != 1 ]] || werror=ON
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DSKELMAR_FUZZ=ON \
    -DSKELMAR_GUI=OFF -DSKELMAR_TESTS=OFF -DSKELMAR_BENCH=OFF -DSKELMAR_WERROR=$werror >/dev/null
cmake --build "$build" --target skelmar_fuzz skelmar_fuzz_corpus -j"$(nproc)"

if ((regenerate)); then
    rm -rf "$here/corpus"
    "$build/bin/skelmar_fuzz_corpus" "$here/sessions.txt" "$here/corpus"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The committed corpus must be what the sessions say.
"$build/bin/skelmar_fuzz_corpus" "$here/sessions.txt" "$work/expected" >/dev/null
if ! diff -r -q "$here/corpus" "$work/expected"; then
    echo "fuzz/corpus does not match fuzz/sessions.txt: run fuzz/run_ci.sh --corpus" >&2
    exit 1
fi

# Findings are kept in the build folder, so a failed run leaves its input.
artifacts="$build/fuzz-findings"
mkdir -p "$artifacts"
cp -r "$here/corpus" "$work/corpus"
status=0
"$build/bin/skelmar_fuzz" "$work/corpus" -max_total_time="$seconds" -max_len=1024 \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" || status=$?
if ((status != 0)); then
    echo "fuzzer finding (status $status); inputs in $artifacts:" >&2
    for f in "$artifacts"/*; do
        [[ -f $f ]] || continue
        echo "  $f" >&2
        od -A x -t x1z "$f" | head -20 >&2
        echo "  replay: $build/bin/skelmar_fuzz $f" >&2
    done
    exit 1
fi
echo "fuzzer: no finding in ${seconds} s"
