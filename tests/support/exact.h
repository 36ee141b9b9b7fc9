// Exact comparison of computed doubles: "%.17g" text names every double
// uniquely, so equal text means equal bits (apart from the sign of a NaN,
// which carries no meaning here and is written "nan" either way).
#pragma once

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace skelmar::test {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline std::string G17(double x) {
    if (std::isnan(x)) {
        return "nan";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

}  // namespace skelmar::test
