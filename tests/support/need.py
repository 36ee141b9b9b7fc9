"""What a Python test script does when it cannot run here, as the shell
scripts do (tests/support/need.sh): skipped with the reason (exit 77, which
CTest reports as skipped) on a developer's machine, a failure naming what is
missing under SKELMAR_CI=1, where every test's packages are installed."""
import os
import sys


def cannot_run(reason):
    if os.environ.get("SKELMAR_CI") == "1":
        print("FAIL: %s (SKELMAR_CI: a test that cannot run fails; "
              "scripts/deps.sh ci installs every test's packages)" % reason, flush=True)
        sys.exit(1)
    print("SKIPPED: %s" % reason, flush=True)
    sys.exit(77)
