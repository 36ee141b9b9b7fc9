/*
 * Holds the unit conversions to exact doubles: results are printed with 17 significant digits and
 * compared as text, so a change in the last bit fails a row. The first two tests feed tables of
 * function pointer, argument and expected text to one shared loop. The round-trip test chains two
 * conversions and shows how far the value drifts. The remaining tests compare stored factors with
 * divisions done on the spot, and send infinities and NaN through the conversions. The tests share
 * types and the loop but no mutable state, so they can run in any order.
 */
#include "formulas/conversions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "exact.h"

namespace skelmar {
namespace {

using test::G17;
using test::kInf;
using test::kNaN;

using Conversion = double (*)(double);

// The result is kept as text because 17 significant digits tell any two different doubles apart. A
// row that wants "0.10000000000000001" accepts the double nearest to 0.1 and neither of its
// neighbours, and "-0" would not pass for "0".
struct ConversionCase {
    const char* name;
    Conversion convert;
    double x;
    const char* want;  // "%.17g" of the exact result
};

// Uses the function twice, as its address to call and as its spelling for the failure message, so
// the two cannot disagree. Naming the element type in each row also lets std::array deduce type
// and length, and a row can be added without changing a count.
#define CASE(fn, x, want) \
    ConversionCase {      \
#fn, fn, x, want  \
    }

// A template because the length is part of an std::array's type, and the two tables differ in
// length. EXPECT_EQ does not stop the loop, so one run reports each wrong row with its function
// and argument.
void ExpectAll(const auto& cases) {
    for (const ConversionCase& c : cases) {
        EXPECT_EQ(G17(c.convert(c.x)), c.want) << c.name << "(" << G17(c.x) << ")";
    }
}

// Rows marked "not x / d" are arguments at which dividing by the unit's
// factor instead of multiplying by the stored reciprocal gives another double.
TEST(SimpleConversions, MultiplyByTheirStoredFactor) {
    // Subtraction can bring an inexact constant to light: the double for 273.15 is about 2.3e-14
    // too small, so KelvinToCelsius(300) gives 26.850000000000023, not the double nearest to
    // 26.85. Rows with an argument of 1 print the stored factor itself.
    constexpr std::array cases = {
        CASE(FahrenheitToCelsius, 212.0, "100"),
        CASE(FahrenheitToCelsius, 32.0, "0"),
        CASE(FahrenheitToCelsius, -40.0, "-40"),
        CASE(FahrenheitToCelsius, 98.6, "37"),
        CASE(FahrenheitToCelsius, 0.0, "-17.777777777777779"),
        CASE(FahrenheitToCelsius, 4.0, "-15.555555555555557"),  // not -28 / 1.8
        CASE(CelsiusToFahrenheit, 100.0, "212"),
        CASE(CelsiusToFahrenheit, 0.0, "32"),
        CASE(CelsiusToFahrenheit, -40.0, "-40"),
        CASE(CelsiusToFahrenheit, 37.0, "98.600000000000009"),
        CASE(CelsiusToKelvin, 0.0, "273.14999999999998"),  // the double 273.15
        CASE(CelsiusToKelvin, -273.15, "0"),
        CASE(CelsiusToKelvin, 100.0, "373.14999999999998"),
        CASE(KelvinToCelsius, 0.0, "-273.14999999999998"),
        CASE(KelvinToCelsius, 273.15, "0"),
        CASE(KelvinToCelsius, 300.0, "26.850000000000023"),
        CASE(MphToKmh, 1.0, "1.6093440000000001"),  // the double 1.609344
        CASE(MphToKmh, 10.0, "16.093440000000001"),
        CASE(MphToKmh, -5.0, "-8.0467200000000005"),
        CASE(KmhToMph, 1.0, "0.62137119223733395"),
        CASE(KmhToMph, 16.09344, "10"),
        CASE(KmhToMph, 7.0, "4.3495983456613381"),  // not 7 / 1.609344
        CASE(KmhToMps, 1.0, "0.27777777777777779"),
        CASE(KmhToMps, 36.0, "10"),
        CASE(KmhToMps, 3.0, "0.83333333333333337"),  // not 3 / 3.6
        CASE(MpsToKmh, 1.0, "3.6000000000000001"),
        CASE(MpsToKmh, 10.0, "36"),
        CASE(MpsToKmh, 0.1, "0.36000000000000004"),
        CASE(MphToKnots, 1.0, "0.86897624190064793"),
        CASE(MphToKnots, 10.0, "8.6897624190064793"),
        CASE(MphToKnots, 13.0, "11.296691144708422"),  // not 13 / 1.1507794480235425
        CASE(KnotsToMph, 1.0, "1.1507794480235425"),
        CASE(KnotsToMph, 10.0, "11.507794480235425"),
        CASE(InHgToMmHg, 1.0, "25.399999999999999"),
        CASE(InHgToMmHg, 29.92, "759.96799999999996"),
        CASE(MmHgToInHg, 1.0, "0.03937007874015748"),
        CASE(MmHgToInHg, 760.0, "29.921259842519685"),
        CASE(MmHgToInHg, 3.0, "0.11811023622047244"),  // not 3 / 25.4
        CASE(InHgToMb, 1.0, "33.863881579999997"),
        CASE(InHgToMb, 29.92, "1013.2073368736"),
        CASE(MbToInHg, 1.0, "0.029529987507120267"),
        CASE(MbToInHg, 1013.25, "29.92125984158961"),
        CASE(MbToInHg, 25.0, "0.73824968767800669"),  // not 25 / 33.86388158
        CASE(FeetToMeters, 1.0, "0.30480000000000002"),
        CASE(FeetToMeters, 1000.0, "304.80000000000001"),
        CASE(MetersToFeet, 1.0, "3.280839895013123"),
        CASE(MetersToFeet, 1000.0, "3280.8398950131232"),
        CASE(MetersToFeet, 3.0, "9.8425196850393686"),  // not 3 / 0.3048
        CASE(InchesToCm, 1.0, "2.54"),
        CASE(InchesToCm, 0.1, "0.254"),
        CASE(CmToInches, 1.0, "0.39370078740157477"),
        CASE(CmToInches, 10.0, "3.9370078740157477"),
        CASE(CmToInches, 5.0, "1.9685039370078738"),  // not 5 / 2.54
        CASE(CmToMm, 1.0, "10"),
        CASE(CmToMm, 2.54, "25.399999999999999"),
        CASE(MmToCm, 1.0, "0.10000000000000001"),
        CASE(MmToCm, 10.0, "1"),
        CASE(MmToCm, 3.0, "0.30000000000000004"),  // not 3 / 10
    };
    ExpectAll(cases);
}

// Each composite rounds after every simple step. Rows marked "folded" are
// arguments at which one combined factor would give another double.
TEST(CompositeConversions, RoundAfterEachStep) {
    // The expected values can be traced through the first table: KmhToKnots(16.09344) goes by
    // KmhToMph to 10 and by MphToKnots to 8.6897624190064793, and FahrenheitToKelvin(212) goes by
    // 100 °C to 373.14999999999998. Changing a simple factor therefore tends to break rows in both
    // tables.
    constexpr std::array cases = {
        CASE(FahrenheitToKelvin, 32.0, "273.14999999999998"),
        CASE(FahrenheitToKelvin, 212.0, "373.14999999999998"),
        CASE(FahrenheitToKelvin, 0.0, "255.37222222222221"),
        CASE(KelvinToFahrenheit, 0.0, "-459.66999999999996"),
        CASE(KelvinToFahrenheit, 273.15, "32"),
        CASE(KelvinToFahrenheit, 373.15, "212"),
        CASE(MphToMps, 1.0, "0.44704000000000005"),  // folded 0.44704: 0.44703999999999999
        CASE(MphToMps, 10.0, "4.4704000000000006"),
        CASE(MpsToMph, 1.0, "2.2369362920544025"),
        CASE(MpsToMph, 10.0, "22.36936292054402"),    // folded: 22.369362920544024
        CASE(MpsToKnots, 1.0, "1.9438444924406049"),  // folded: 1.9438444924406046
        CASE(MpsToKnots, 10.0, "19.438444924406046"),
        CASE(KnotsToMps, 1.0, "0.51444444444444448"),
        CASE(KnotsToMps, 10.0, "5.1444444444444457"),  // folded: 5.1444444444444448
        CASE(KmhToKnots, 1.0, "0.5399568034557235"),
        CASE(KmhToKnots, 16.09344, "8.6897624190064793"),  // 10 mph back in knots
        CASE(KmhToKnots, 100.0, "53.995680345572346"),     // folded: 53.995680345572353
        CASE(KnotsToKmh, 1.0, "1.8520000000000001"),       // the double 1.852
        CASE(KnotsToKmh, 10.0, "18.520000000000003"),      // folded 1.852: 18.52
        CASE(MmHgToMb, 1.0, "1.3332236842519685"),
        CASE(MmHgToMb, 760.0, "1013.250000031496"),
        CASE(MmHgToMb, 3.0, "3.9996710527559052"),  // folded: 3.9996710527559056
        CASE(MbToMmHg, 1.0, "0.75006168268085471"),
        CASE(MbToMmHg, 1013.25, "759.99999997637599"),
        CASE(InchesToMm, 1.0, "25.399999999999999"),
        CASE(InchesToMm, 3.0, "76.200000000000003"),  // folded 25.4: 76.199999999999989
        CASE(MmToInches, 1.0, "0.03937007874015748"),
        CASE(MmToInches, 3.0, "0.11811023622047245"),  // folded: 0.11811023622047244
        CASE(MmToInches, 254.0, "10"),
    };
    ExpectAll(cases);
}

#undef CASE

// x is in the unit that "there" takes, and "back" receives the unrounded double that "there"
// returned. want is the text of the final value, which need not equal x.
struct RoundTrip {
    const char* name;
    Conversion there;
    Conversion back;
    double x;
    const char* want;
};

// Going to another unit and back does not always return the argument: the
// display shows 1, but the value is one unit in the last place away.
TEST(Conversions, RoundTripsDriftByTheLastBit) {
    // The length must match the number of rows. Extra rows do not compile, but missing ones would
    // be filled with null function pointers, which the loop below would call. The temperature rows
    // drift further than the scaled ones because an offset rounds at a larger magnitude: 0.1 °F is
    // about 255.43 K, where doubles lie about 2.8e-14 apart, and what is lost there remains after
    // the offset is subtracted again, an error of about 1.3e-14.
    constexpr std::array<RoundTrip, 11> cases = {{
        {"InchesToCm/CmToInches", InchesToCm, CmToInches, 1.0, "0.99999999999999989"},
        {"InchesToMm/MmToInches", InchesToMm, MmToInches, 1.0, "0.99999999999999989"},
        {"InHgToMmHg/MmHgToInHg", InHgToMmHg, MmHgToInHg, 1.0, "0.99999999999999989"},
        {"FeetToMeters/MetersToFeet", FeetToMeters, MetersToFeet, 1.0, "0.99999999999999989"},
        {"InHgToMb/MbToInHg", InHgToMb, MbToInHg, 1.0, "1"},
        {"MmHgToMb/MbToMmHg", MmHgToMb, MbToMmHg, 10.0, "9.9999999999999982"},
        {"MphToKmh/KmhToMph", MphToKmh, KmhToMph, 1.0, "1"},
        {"KnotsToKmh/KmhToKnots", KnotsToKmh, KmhToKnots, 10.0, "10.000000000000002"},
        {"KnotsToMps/MpsToKnots", KnotsToMps, MpsToKnots, 3.0, "3.0000000000000004"},
        {"CelsiusToFahrenheit/FahrenheitToCelsius", CelsiusToFahrenheit, FahrenheitToCelsius, 1.0,
         "0.99999999999999845"},
        {"FahrenheitToKelvin/KelvinToFahrenheit", FahrenheitToKelvin, KelvinToFahrenheit, 0.1,
         "0.09999999999998721"},
    }};
    for (const RoundTrip& c : cases) {
        EXPECT_EQ(G17(c.back(c.there(c.x))), c.want) << c.name << " at " << G17(c.x);
    }
    // The same drift seen from the other side: the shown value is the exact one.
    EXPECT_EQ(G17(CmToInches(2.54)), "0.99999999999999989");
    // 25.4 is the very double that InchesToMm(1) and InHgToMmHg(1) return, shown in the tables as
    // 25.399999999999999. This line and the next are thus the second halves of round trips above
    // and must give the same text.
    EXPECT_EQ(G17(MmToInches(25.4)), "0.99999999999999989");
    EXPECT_EQ(G17(MmHgToInHg(25.4)), "0.99999999999999989");
    EXPECT_EQ(G17(MetersToFeet(0.3048)), "0.99999999999999989");
}

// Three reciprocals are the quotients of double division, not the doubles
// nearest to the exact reciprocals (each is one unit in the last place off).
TEST(Conversions, DividedFactorsAreDoubleQuotients) {
    // Both sides are doubles and are compared exactly. The divisor is already rounded and the
    // quotient is rounded again, which is how it can miss the double nearest to the true
    // reciprocal. Replacing a factor by a rounded decimal could move it one step and change rows
    // above, such as CmToInches(1), which prints the factor.
    EXPECT_EQ(kMbToInHg, 1.0 / kInHgToMb);
    EXPECT_EQ(kMetersToFeet, 1.0 / kFeetToMeters);
    EXPECT_EQ(kCmToInches, 1.0 / kInchesToCm);
}

// No argument is rejected: infinities keep their sign (every factor is
// positive) and NaN passes through every conversion.
TEST(Conversions, NonFiniteArgumentsPassThrough) {
    // A new conversion has to be added here by hand and the length raised with it; a length
    // without its entry leaves a null pointer that the loop would call. Failures give only the
    // position, counted from 0, so "conversion #5" is KmhToMph.
    constexpr std::array<Conversion, 32> all = {
        FahrenheitToCelsius,
        CelsiusToFahrenheit,
        CelsiusToKelvin,
        KelvinToCelsius,
        MphToKmh,
        KmhToMph,
        KmhToMps,
        MpsToKmh,
        MphToKnots,
        KnotsToMph,
        InHgToMmHg,
        MmHgToInHg,
        InHgToMb,
        MbToInHg,
        FeetToMeters,
        MetersToFeet,
        InchesToCm,
        CmToInches,
        CmToMm,
        MmToCm,
        FahrenheitToKelvin,
        KelvinToFahrenheit,
        MphToMps,
        MpsToMph,
        MpsToKnots,
        KnotsToMps,
        KmhToKnots,
        KnotsToKmh,
        MmHgToMb,
        MbToMmHg,
        InchesToMm,
        MmToInches,
    };
    for (size_t i = 0; i < all.size(); ++i) {
        // The temperature conversions pass as well, since adding or subtracting a finite offset
        // such as 32 leaves an infinity as it is.
        EXPECT_EQ(all[i](kInf), kInf) << "conversion #" << i;
        EXPECT_EQ(all[i](-kInf), -kInf) << "conversion #" << i;
        // NaN compares unequal even to itself, so EXPECT_EQ could not pass here. Its sign and
        // payload are not checked.
        EXPECT_TRUE(std::isnan(all[i](kNaN))) << "conversion #" << i;
    }
}

}  // namespace
}  // namespace skelmar
