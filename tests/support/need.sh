# shellcheck shell=sh
# What a test does when it cannot run here, sourced by the test scripts. On a
# developer's machine it is skipped (exit 77, which CTest reports as skipped)
# with the reason, and the run goes on. Under SKELMAR_CI=1 (.ci/run, on a
# machine where scripts/deps.sh ci installed every test's packages) the same
# test fails, naming what is missing: there a skip would hide a test that has
# stopped running.

#   cannot_run REASON
cannot_run() {
    if [ "${SKELMAR_CI:-}" = 1 ]; then
        echo "FAIL: $* (SKELMAR_CI: a test that cannot run fails; scripts/deps.sh ci installs every test's packages)"
        exit 1
    fi
    echo "SKIPPED: $*"
    exit 77
}

# Skipped, in CI as well, where the platform itself is the reason: nothing to
# install would make the test run there.
#   skip_on_platform REASON
skip_on_platform() {
    echo "SKIPPED: $*"
    exit 77
}

# Cannot run where one of the TOOLS is not on the PATH; PACKAGES says which
# Debian packages bring them.
#   need_tools PACKAGES TOOL...
need_tools() {
    packages=$1
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            cannot_run "$tool is not installed ($packages)"
        fi
    done
}
