// Tables of two-argument formula cases, compared exactly.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "exact.h"

namespace skelmar::test {

struct FormulaCase {
    double first;
    double second;
    const char* want;  // "%.17g" of the exact result
    const char* what;
};

template <std::size_t N>
void ExpectAll(double (*formula)(double, double), const std::array<FormulaCase, N>& cases) {
    for (const FormulaCase& c : cases) {
        EXPECT_EQ(G17(formula(c.first, c.second)), c.want)
            << c.what << ": (" << G17(c.first) << ", " << G17(c.second) << ")";
    }
}

}  // namespace skelmar::test
