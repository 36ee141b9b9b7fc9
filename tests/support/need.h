// What a Qt test does when it cannot run here, as the test scripts do
// (tests/support/need.sh): on a developer's machine the test function or data
// row is skipped with the reason, and the program ends with 77 (which CTest
// reports as skipped) where nothing failed; under SKELMAR_CI=1, where every
// test's packages are installed, it fails instead, naming what is missing.
#pragma once

#include <QString>
#include <QtTest>

#include "ci.h"

namespace skelmar::test {

// Set by SKELMAR_CANNOT_RUN when it skips.
inline bool& SkippedForWant() {
    static bool skipped = false;
    return skipped;
}

// The test program's exit status from QTest::qExec's: 77 where something was
// skipped by SKELMAR_CANNOT_RUN and nothing failed.
inline int ExitStatus(int failures) {
    return failures == 0 && SkippedForWant() ? 77 : failures;
}

}  // namespace skelmar::test

// Skips (or, under SKELMAR_CI, fails) the current test function or data row.
//   SKELMAR_CANNOT_RUN(QStringLiteral("the Adwaita style is not installed (adwaita-qt6)"));
#define SKELMAR_CANNOT_RUN(reason)                                                         \
    do {                                                                                   \
        const QString skelmarReason = (reason);                                            \
        if (::skelmar::test::InCi()) {                                                     \
            QFAIL(qPrintable(skelmarReason +                                               \
                             QStringLiteral(" (SKELMAR_CI: a test that cannot run fails; " \
                                            "scripts/deps.sh ci installs every test's "    \
                                            "packages)")));                                \
        }                                                                                  \
        ::skelmar::test::SkippedForWant() = true;                                          \
        QSKIP(qPrintable(QStringLiteral("SKIPPED: ") + skelmarReason));                    \
    } while (false)
