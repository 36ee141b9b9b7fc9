/*
 * Pins the three pressure formulas to their exact results: 17 significant digits tell any two
 * doubles apart, so a change in the last bit of a result fails a test. Tables give the inputs, the
 * expected text and a reason, and nan can be expected because text is compared, not numbers. A
 * round trip then feeds the result of SeaLevelPressure into StationPressure, and a last test
 * compares with the standard atmosphere. Pressures are in millibars, altitudes in metres.
 */
#include "formulas/pressure.h"

#include <gtest/gtest.h>

#include <array>

#include "formula_cases.h"

namespace skelmar {
namespace {

using test::G17;
using test::kInf;
using test::kNaN;

using Case = test::FormulaCase;
using test::ExpectAll;

TEST(SeaLevelPressure, AltimeterSetting) {
    // (observed mb, altitude m)
    constexpr std::array<Case, 10> cases = {{
        {1000, 0, "999.70000000000005", "a new record: at sea level only the offset, 999.7"},
        {1013.25, 0, "1012.95", "at sea level only the offset"},
        {900, 1000, "1014.3512391005879", "typical"},
        {kInf, 0, "inf", "infinite pressure"},
        {0.3, 1000, "nan", "no pressure above the offset: 0 times infinity"},
        {0.3, 0, "nan", "no pressure above the offset: 0 / 0"},
        {0.2, 100, "nan", "negative base of a fractional power"},
        {1000, -50000, "nan", "so far below sea level the base turns negative"},
        {kNaN, 0, "nan", "no pressure"},
        {1000, kNaN, "nan", "no altitude"},
    }};
    ExpectAll(SeaLevelPressure, cases);
}

// The 0.3 mb that SeaLevelPressure takes off is added here, so 1000 mb at altitude 0 gives 1000.3.
// At 44307 m the power has shrunk to practically nothing and the offset alone is left.
TEST(StationPressure, AltimeterSettingSolvedForTheStation) {
    // (sea-level mb, altitude m)
    constexpr std::array<Case, 7> cases = {{
        {1000, 0, "1000.2999999999998", "a new record: at sea level only the offset"},
        {1013.25, 0, "1013.5499999999996", "at sea level only the offset"},
        {1013.25, 1000, "899.00069378877072", "typical"},
        {1013.25, 44307, "0.29999999999999999", "the top of the formula's atmosphere"},
        {1013.25, 44308, "nan", "above it: negative base of a fractional power"},
        {kNaN, 0, "nan", "no pressure"},
        {1013.25, kInf, "inf", "infinitely high: the power of -inf is +inf"},
    }};
    ExpectAll(StationPressure, cases);
}

// Both directions use the same altitude coefficient, so going to sea level
// and back returns the observed pressure up to rounding.
TEST(StationPressure, UndoesSeaLevelPressure) {
    // The way back need not hit the observed value exactly: 900 mb returns as 899.99999999999932.
    // So the expected text of both directions is kept here.
    struct RoundTrip {
        double observed;
        double altitude;
        const char* seaLevel;
        const char* back;
    };
    constexpr std::array<RoundTrip, 5> cases = {{
        {900, 1000, "1014.3512391005879", "899.99999999999932"},
        {1000, 500, "1060.5873780152222", "999.99999999999966"},
        {850, 1500, "1018.1175816639757", "850.00000000000011"},
        {1013.25, -400, "965.80339592955715", "1013.2499999999995"},
        {300, 9000, "993.36782727497985", "300.00000000000006"},
    }};
    for (const RoundTrip& c : cases) {
        const double seaLevel = SeaLevelPressure(c.observed, c.altitude);
        EXPECT_EQ(G17(seaLevel), c.seaLevel) << G17(c.observed) << " mb at " << c.altitude;
        EXPECT_EQ(G17(StationPressure(seaLevel, c.altitude)), c.back)
            << G17(c.observed) << " mb at " << c.altitude;
    }
}

// PressureAltitude applies no 0.3 mb offset, so it does not quite undo StationPressure: 1000 m
// gives 899.0007 mb, and that pressure gives 997.25 m.
TEST(PressureAltitude, ReferredToTheSeaLevelPressure) {
    // (observed mb, sea-level mb)
    constexpr std::array<Case, 8> cases = {{
        {1000, 1000, "0", "a new record: equal pressures"},
        {0, 1013.25, "44307.693960000004", "no pressure: the whole coefficient"},
        {1013.25, 900, "-1010.6306112276663", "observed above sea level: below sea level"},
        {899.00069378877072, 1013.25, "997.24951719382159",
         "from StationPressure(1013.25, 1000): no offset here"},
        {1000, 0, "-inf", "no sea-level pressure"},
        {-5, 1000, "nan", "negative ratio"},
        {0, 0, "nan", "0 / 0"},
        {kNaN, 1000, "nan", "no pressure"},
    }};
    ExpectAll(PressureAltitude, cases);
}

// Reference checks against the standard atmosphere (1000 m: 898.76 mb;
// 500 mb: 5574 m). These alone compare with a tolerance.
TEST(PressureReference, StandardAtmosphere) {
    // The exact result is 899.0007, about 0.24 above the reference, so the tolerance cannot go
    // below a quarter of a millibar.
    EXPECT_NEAR(StationPressure(1013.25, 1000), 898.76, 0.5);
    EXPECT_NEAR(SeaLevelPressure(898.76, 1000), 1013.25, 0.5);
    EXPECT_NEAR(PressureAltitude(898.76, 1013.25), 1000, 5);
    EXPECT_NEAR(PressureAltitude(500, 1013.25), 5574, 5);
}

}  // namespace
}  // namespace skelmar
