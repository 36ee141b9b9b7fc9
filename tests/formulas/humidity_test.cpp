#include "formulas/humidity.h"

#include <gtest/gtest.h>

#include <array>

#include "formula_cases.h"
#include "formulas/conversions.h"

namespace skelmar {
namespace {

using test::G17;
using test::kInf;
using test::kNaN;

// Temperature and humidity or dew point, or pressure and altitude or
// pressure, as each formula takes them.
using Case = test::FormulaCase;
using test::ExpectAll;

TEST(DewPoint, OverWaterAndOverIce) {
    constexpr std::array<Case, 10> cases = {{
        {20, 50, "9.2309335746615684", "typical"},
        // Two rows where dividing by 610.78 instead of multiplying by the
        // stored reciprocal would change the last bits.
        {0, 80, "-3.0398728533782124", "at 0 °C"},
        {-10, 40, "-22.145019358305323", "frost"},
        {20, 150, "26.74522732356154", "supersaturated air is accepted"},
        {0, 100, "0", "saturated at 0 °C"},
        {-0.0, 100, "0", "-0 is not below zero: no ice correction"},
        {20, 100, "20", "saturated: the inverse gives the temperature back"},
        {35, 100, "35", "saturated"},
        {-10, 100, "-11.21593153081367", "below zero the ice curve lowers the dew point"},
        {-0.0001, 100, "-0.054394691597602164", "the ice correction starts just below zero"},
    }};
    ExpectAll(DewPoint, cases);
}

TEST(DewPoint, ImpossibleInputsGiveNaN) {
    constexpr std::array<Case, 9> cases = {{
        {0, 0, "nan", "a new record: ln 0 is -inf, and -inf / inf"},
        {20, 0, "nan", "no humidity"},
        {20, -5, "nan", "negative humidity: ln of a negative number"},
        {-50, 100, "-69.840495198925709", "the ice-corrected pressure is still positive"},
        {-50.8, 100, "nan", "the ice-corrected pressure has turned negative"},
        {-238.3, 100, "nan", "T + 238.3 is zero"},
        {kNaN, 50, "nan", "no temperature"},
        {20, kNaN, "nan", "no humidity"},
        {20, kInf, "nan", "ln inf is inf, and inf / -inf"},
    }};
    ExpectAll(DewPoint, cases);
}

TEST(RelativeHumidity, EighthPowerApproximation) {
    constexpr std::array<Case, 5> cases = {{
        // The dew point that DewPoint gives for 20 °C and 50 %: not its inverse.
        {20, 9.2309335746615684, "50.068518077762228", "round trip from 50 %"},
        {20, 25, "135.24565747952343", "dew point above the temperature"},
        {20, 20, "100", "equal temperature and dew point"},
        {0, 0, "100", "a new record"},
        {20, -200, "5.27707488412711", "negative numerator, even power"},
    }};
    ExpectAll(RelativeHumidity, cases);
}

TEST(RelativeHumidity, ZeroDenominator) {
    // -124.44444444444444 * 0.9 + 112 is exactly 0.
    constexpr std::array<Case, 3> cases = {{
        {-124.44444444444444, 0, "inf", "positive numerator over zero"},
        {-124.44444444444444, -124.44444444444444, "nan", "zero over zero"},
        {kNaN, 0, "nan", "no temperature"},
    }};
    ExpectAll(RelativeHumidity, cases);
}

// Each branch of the heat index, with rows on both sides of each bound.
TEST(HeatIndex, ColdKeepsTheTemperature) {
    constexpr std::array<Case, 5> cases = {{
        {0, 50, "0", "32 °F"},
        {0, 0, "0", "a new record"},
        {-0.0, 50, "-0", "the stored temperature comes back bit for bit"},
        {4.4444444444444464, 50, "4.4444444444444464", "exactly 40 °F"},
        {-kInf, 50, "-inf", "no heat at all"},
    }};
    ExpectAll(HeatIndex, cases);
}

TEST(HeatIndex, MildUsesTheSimpleFormula) {
    constexpr std::array<Case, 3> cases = {{
        {4.4444444444444473, 50, "2.2500000000000027", "just above 40 °F"},
        {20, 50, "19.361111111111107", "68 °F: simple value 66.85 °F"},
        {26.878787878787879, 40, "26.666666666666661", "simple value just below 80 °F"},
    }};
    ExpectAll(HeatIndex, cases);
}

TEST(HeatIndex, HotUsesTheRegression) {
    constexpr std::array<Case, 5> cases = {{
        {30, 70, "35.038017555555655", "86 °F"},
        {26.878787878787882, 40, "26.775637315191986", "simple value exactly 80 °F"},
        {26, 90, "28.038065740444431", "78.8 °F: too cool for the high-humidity term"},
        {45, 5, "40.238752344444464", "113 °F: too hot for the low-humidity term"},
        {31.11111111111111, 90, "45.137369566666656", "88 °F: too hot for the high-humidity term"},
    }};
    ExpectAll(HeatIndex, cases);
}

TEST(HeatIndex, HumidityAdjustments) {
    constexpr std::array<Case, 3> cases = {{
        {30, 0, "27.241243051748565", "86 °F, dry: 2.2294816068526151 °F less"},
        {35, 5, "31.209324833333351", "95 °F, dry: 2 °F less"},
        {29.444444444444443, 90, "38.767113111111186", "85 °F, humid: 0.2 °F more"},
    }};
    ExpectAll(HeatIndex, cases);
}

TEST(HeatIndex, NonFiniteInputs) {
    constexpr std::array<Case, 4> cases = {{
        {kNaN, 50, "nan", "no temperature"},
        {30, kNaN, "nan", "no humidity"},
        {kInf, 50, "nan", "inf - inf inside the regression"},
        {30, kInf, "nan", "inf - inf inside the regression"},
    }};
    ExpectAll(HeatIndex, cases);
}

// Reference checks: published tables, to show the physics is right. These
// alone compare with a tolerance, since the tables are rounded.
TEST(HumidityReference, PublishedTables) {
    // Dew-point tables: 20 °C at 50 % is 9.3 °C, 30 °C at 70 % is 23.9 °C.
    EXPECT_NEAR(DewPoint(20, 50), 9.3, 0.1);
    EXPECT_NEAR(DewPoint(30, 70), 23.9, 0.1);
    EXPECT_NEAR(RelativeHumidity(20, 9.3), 50, 1);
    // NWS heat index chart: 90 °F at 70 % is 106 °F, 100 °F at 40 % is 109 °F.
    EXPECT_NEAR(CelsiusToFahrenheit(HeatIndex(FahrenheitToCelsius(90), 70)), 106, 1);
    EXPECT_NEAR(CelsiusToFahrenheit(HeatIndex(FahrenheitToCelsius(100), 40)), 109, 1);
}

}  // namespace
}  // namespace skelmar
