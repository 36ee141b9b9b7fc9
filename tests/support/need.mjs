// What a page test does when it cannot run here, as the shell scripts do
// (tests/support/need.sh): skipped with the reason on a developer's machine,
// a failure naming what is missing under SKELMAR_CI=1, where every test's
// packages are installed. The value goes to node:test's `skip` option:
//   describe("...", { skip: needFile(path, "Firefox ESR (Debian package firefox-esr)") }, ...)
import { existsSync } from "node:fs";

export const inCi = process.env.SKELMAR_CI === "1";

// The reason to skip, or throws it under SKELMAR_CI.
export function cannotRun(reason) {
    if (inCi) {
        throw new Error(`${reason} (SKELMAR_CI: a test that cannot run fails; ` +
                        "scripts/deps.sh ci installs every test's packages)");
    }
    return `SKIPPED: ${reason}`;
}

// false where PATH exists, otherwise what cannotRun gives for WHAT.
export function needFile(path, what) {
    return existsSync(path) ? false : cannotRun(`${what} is not installed: no ${path}`);
}
