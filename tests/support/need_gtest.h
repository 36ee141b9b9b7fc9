// What a GoogleTest case does when it cannot run here, as the test scripts do
// (tests/support/need.sh): on a developer's machine it is skipped with the
// reason; under SKELMAR_CI=1, where every test's packages are installed, it
// fails instead, naming what is missing. Where the platform itself is the
// reason, the case uses GTEST_SKIP as it is.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ci.h"

// Skips (or, under SKELMAR_CI, fails) the current test case.
//   SKELMAR_GTEST_CANNOT_RUN("the de_DE.UTF-8 locale is not generated (scripts/deps.sh test)");
#define SKELMAR_GTEST_CANNOT_RUN(reason)                                                \
    do {                                                                                \
        const std::string skelmarReason = (reason);                                     \
        if (::skelmar::test::InCi()) {                                                  \
            FAIL() << skelmarReason                                                     \
                   << " (SKELMAR_CI: a test that cannot run fails; scripts/deps.sh ci " \
                      "installs every test's packages)";                                \
        }                                                                               \
        GTEST_SKIP() << "SKIPPED: " << skelmarReason;                                   \
    } while (false)
