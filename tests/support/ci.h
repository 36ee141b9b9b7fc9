// Whether the tests run under SKELMAR_CI=1 (.ci/run), on a machine where
// scripts/deps.sh ci installed every test's packages: there a test that
// cannot run fails instead of being skipped.
#pragma once

#include <cstdlib>
#include <cstring>

namespace skelmar::test {

inline bool InCi() {
    const char* ci = std::getenv("SKELMAR_CI");
    return ci != nullptr && std::strcmp(ci, "1") == 0;
}

}  // namespace skelmar::test
