/*
 * Checks WindChill, which takes km/h and °C, on both sides of its limits. Below 5 km/h or above 10
 * °C the temperature comes back unchanged; otherwise the index applies, and exactly 5 km/h and
 * exactly 10 °C belong to the index. ExpectAll compares 17-digit text, so results must match to
 * the last bit and nan can be expected.
 */
#include "formulas/windchill.h"

#include <gtest/gtest.h>

#include <array>

#include "exact.h"
#include "formulas/conversions.h"

namespace skelmar {
namespace {

using test::G17;
using test::kInf;
using test::kNaN;

struct Case {
    double speedKmh;
    double temperatureC;
    const char* want;  // "%.17g" of the exact result
    const char* what;
};

template <size_t N>
void ExpectAll(const std::array<Case, N>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(G17(WindChill(c.speedKmh, c.temperatureC)), c.want)
            << c.what << ": " << G17(c.speedKmh) << " km/h at " << G17(c.temperatureC) << " °C";
    }
}

// NaN fails every ordered comparison, so a limit tested as speed < 5 would let it through to the
// formula and break the last case.
TEST(WindChill, CalmKeepsTheTemperature) {
    constexpr std::array<Case, 6> cases = {{
        {4.999, 0, "0", "just below 5 km/h"},
        {4.9999999999999991, -10, "-10", "the last double below 5 km/h"},
        {0, -20, "-20", "no wind"},
        {0, 0, "0", "a new record"},
        {-20, -10, "-10", "negative speed"},
        {kNaN, -10, "-10", "a speed that is not a number counts as calm"},
    }};
    ExpectAll(cases);
}

TEST(WindChill, IndexFromFiveKmh) {
    constexpr std::array<Case, 5> cases = {{
        {5, 0, "-1.5894239550074207", "exactly 5 km/h: the result jumps"},
        {5, -10, "-12.933963619176676", "exactly 5 km/h"},
        {20, -10, "-17.860584344365929", "typical"},
        {50, -30, "-49.029908297957434", "strong wind, hard frost"},
        {20, 10, "7.3761377848040661", "exactly 10 °C still has a wind chill"},
    }};
    ExpectAll(cases);
}

TEST(WindChill, WarmKeepsTheTemperature) {
    constexpr std::array<Case, 3> cases = {{
        {20, 30, "30", "well above 10 °C"},
        {20, 10.000000000000002, "10.000000000000002", "the first double above 10 °C"},
        {kInf, 30, "30", "the temperature test comes before the power"},
    }};
    ExpectAll(cases);
}

// An infinite speed makes the wind term -inf and the term with the temperature infinite with the
// temperature's sign: at -10 °C the two agree, at 5 °C they cancel to nan.
TEST(WindChill, NonFiniteInputs) {
    constexpr std::array<Case, 5> cases = {{
        {kInf, -10, "-inf", "infinite wind in frost"},
        {kInf, 0, "nan", "infinity times zero"},
        {kInf, 5, "nan", "-inf + inf"},
        {20, -kInf, "-inf", "infinite frost"},
        {20, kNaN, "nan", "no temperature"},
    }};
    ExpectAll(cases);
}

// Reference checks against published wind-chill tables, which are rounded to
// whole degrees; these alone compare with a tolerance.
TEST(WindChillReference, PublishedTables) {
    // Metric table: -10 °C at 20 km/h is -17.9 °C; -20 °C at 30 km/h is -33 °C.
    EXPECT_NEAR(WindChill(20, -10), -17.9, 0.1);
    // This table value is a whole degree, so half a degree is allowed; -17.9 above has a decimal
    // and gets 0.1, with the exact result at -17.8606.
    EXPECT_NEAR(WindChill(30, -20), -33, 0.5);
    // NWS chart in US units: 0 °F at 15 mph is -19 °F.
    EXPECT_NEAR(CelsiusToFahrenheit(WindChill(MphToKmh(15), FahrenheitToCelsius(0))), -19, 0.5);
}

}  // namespace
}  // namespace skelmar
