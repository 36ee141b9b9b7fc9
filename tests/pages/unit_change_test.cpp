// Unit groups: the radio checks a page starts with, the conversion of the
// shown number on a unit change, and the independence of a page's groups.
#include <gtest/gtest.h>

#include <vector>

#include "keypad_fixture.h"

namespace skelmar {
namespace {

using test::Lines;
using test::Session;
using test::Snapshot;

// Adds nothing to AppTest but a suite name of its own. Show, Do and Click drive the application;
// State, Display and App read it back.
class UnitChangeTest : public test::AppTest {};

// This and the functions below wrap accessors of different page classes in one signature, so that
// a table row can hold a pointer to whichever one reads the group under test.
int TempUnits(CSkelmarApp& a) {
    return a.Temperature().Units();
}
int WindTempUnits(CSkelmarApp& a) {
    return a.Wind().TempUnits();
}
int SpeedUnits(CSkelmarApp& a) {
    return a.Wind().SpeedUnits();
}
int PressureUnits(CSkelmarApp& a) {
    return a.Pressure().PressureUnits();
}
int AltitudeUnits(CSkelmarApp& a) {
    return a.Pressure().AltitudeUnits();
}
int PrecipUnits(CSkelmarApp& a) {
    return a.Precipitation().Units();
}

// One page as first shown. codes and initialCodes run in parallel, one entry for each unit group,
// so Wind and Pressure have two and the others one. The loop indexes initialCodes by the size of
// codes, so it must not be shorter.
struct CheckCase {
    int tab;
    // Compared as a whole list, so order counts: on Wind the speed unit comes before the
    // temperature unit.
    std::vector<int> checked;
    std::vector<int (*)(CSkelmarApp&)> codes;
    std::vector<int> initialCodes;
};

TEST_F(UnitChangeTest, PagesStartWithTheirInitialUnitsChecked) {
    const CheckCase cases[] = {
        {kTemperatureTab, {IDC_FAHRENHEIT}, {&TempUnits}, {UNIT_FAHRENHEIT}},
        {kWindTab,
         {IDC_MPH, IDC_FAHRENHEIT},
         {&SpeedUnits, &WindTempUnits},
         {SPEED_MPH, UNIT_FAHRENHEIT}},
        {kPressureTab,
         {IDC_INHG, IDC_FEET},
         {&PressureUnits, &AltitudeUnits},
         {PRESSURE_INHG, ALTITUDE_FEET}},
        {kPrecipitationTab, {IDC_INCHES}, {&PrecipUnits}, {PRECIP_INCHES}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.tab);
        // There is no restart between rows and no click on a unit: the four pages are shown in
        // turn within one session, so showing one page must leave the initial units of the next as
        // they are.
        Show(c.tab);
        EXPECT_EQ(App().Sheet().GetPage(c.tab)->CheckedRadioButtons(), c.checked);
        // The radio checks and the page's unit codes are read separately, as a page could check
        // one button and convert by another unit.
        for (size_t i = 0; i < c.codes.size(); ++i) {
            EXPECT_EQ(c.codes[i](App()), c.initialCodes[i]);
        }
    }
}

// shown is the display's text, rounded to six significant digits, and value the number behind it,
// to 17. For 25 millibars in inches of mercury, 0.73824968767800669 is shown as 0.73825, the sixth
// digit being a dropped zero.
struct PairCase {
    int tab;
    int from;  // chosen while the display is empty
    int to;    // chosen after typing 25
    int (*code)(CSkelmarApp&);
    // The rows give it as a plain number rather than a named constant, so a renumbering of the
    // unit codes fails here.
    int toCode;
    const char* shown;
    const char* value;
};

// Every ordered pair of units of every group: 25 typed in the first unit,
// then the second chosen.
TEST_F(UnitChangeTest, EveryGroupConvertsTheShownNumberBetweenEveryPairOfUnits) {
    // A group of n units has n times (n - 1) ordered pairs: 12 for the four speeds, 6 for each
    // group of three, 2 for feet and meters, 38 rows in all. Kelvin to Fahrenheit, for example, is
    // (25 - 273.15) * 9 / 5 + 32 = -414.67.
    const PairCase cases[] = {
        {kTemperatureTab, IDC_FAHRENHEIT, IDC_CELSIUS, &TempUnits, 0, "-3.88889",
         "-3.8888888888888893"},
        {kTemperatureTab, IDC_FAHRENHEIT, IDC_KELVIN, &TempUnits, 2, "269.261",
         "269.26111111111106"},
        {kTemperatureTab, IDC_CELSIUS, IDC_FAHRENHEIT, &TempUnits, 1, "77", "77"},
        {kTemperatureTab, IDC_CELSIUS, IDC_KELVIN, &TempUnits, 2, "298.15", "298.14999999999998"},
        {kTemperatureTab, IDC_KELVIN, IDC_FAHRENHEIT, &TempUnits, 1, "-414.67",
         "-414.66999999999996"},
        {kTemperatureTab, IDC_KELVIN, IDC_CELSIUS, &TempUnits, 0, "-248.15", "-248.14999999999998"},
        {kWindTab, IDC_FAHRENHEIT, IDC_CELSIUS, &WindTempUnits, 0, "-3.88889",
         "-3.8888888888888893"},
        {kWindTab, IDC_FAHRENHEIT, IDC_KELVIN, &WindTempUnits, 2, "269.261", "269.26111111111106"},
        {kWindTab, IDC_CELSIUS, IDC_FAHRENHEIT, &WindTempUnits, 1, "77", "77"},
        {kWindTab, IDC_CELSIUS, IDC_KELVIN, &WindTempUnits, 2, "298.15", "298.14999999999998"},
        {kWindTab, IDC_KELVIN, IDC_FAHRENHEIT, &WindTempUnits, 1, "-414.67", "-414.66999999999996"},
        {kWindTab, IDC_KELVIN, IDC_CELSIUS, &WindTempUnits, 0, "-248.15", "-248.14999999999998"},
        {kWindTab, IDC_MPH, IDC_KNOTS, &SpeedUnits, 1, "21.7244", "21.724406047516197"},
        {kWindTab, IDC_MPH, IDC_KMH, &SpeedUnits, 2, "40.2336", "40.233600000000003"},
        {kWindTab, IDC_MPH, IDC_MPS, &SpeedUnits, 3, "11.176", "11.176000000000002"},
        {kWindTab, IDC_KNOTS, IDC_MPH, &SpeedUnits, 0, "28.7695", "28.769486200588563"},
        {kWindTab, IDC_KNOTS, IDC_KMH, &SpeedUnits, 2, "46.3", "46.300000000000004"},
        {kWindTab, IDC_KNOTS, IDC_MPS, &SpeedUnits, 3, "12.8611", "12.861111111111112"},
        {kWindTab, IDC_KMH, IDC_MPH, &SpeedUnits, 0, "15.5343", "15.534279805933348"},
        {kWindTab, IDC_KMH, IDC_KNOTS, &SpeedUnits, 1, "13.4989", "13.498920086393086"},
        {kWindTab, IDC_KMH, IDC_MPS, &SpeedUnits, 3, "6.94444", "6.9444444444444446"},
        {kWindTab, IDC_MPS, IDC_MPH, &SpeedUnits, 0, "55.9234", "55.923407301360058"},
        {kWindTab, IDC_MPS, IDC_KNOTS, &SpeedUnits, 1, "48.5961", "48.596112311015119"},
        {kWindTab, IDC_MPS, IDC_KMH, &SpeedUnits, 2, "90", "90"},
        {kPressureTab, IDC_INHG, IDC_MMHG, &PressureUnits, 1, "635", "635"},
        {kPressureTab, IDC_INHG, IDC_MILLIBAR, &PressureUnits, 2, "846.597", "846.59703949999994"},
        {kPressureTab, IDC_MMHG, IDC_INHG, &PressureUnits, 0, "0.984252", "0.98425196850393704"},
        {kPressureTab, IDC_MMHG, IDC_MILLIBAR, &PressureUnits, 2, "33.3306", "33.330592106299214"},
        {kPressureTab, IDC_MILLIBAR, IDC_INHG, &PressureUnits, 0, "0.73825", "0.73824968767800669"},
        {kPressureTab, IDC_MILLIBAR, IDC_MMHG, &PressureUnits, 1, "18.7515", "18.751542067021369"},
        {kPressureTab, IDC_FEET, IDC_METERS, &AltitudeUnits, 1, "7.62", "7.6200000000000001"},
        {kPressureTab, IDC_METERS, IDC_FEET, &AltitudeUnits, 0, "82.021", "82.020997375328079"},
        {kPrecipitationTab, IDC_INCHES, IDC_CM, &PrecipUnits, 1, "63.5", "63.5"},
        {kPrecipitationTab, IDC_INCHES, IDC_MM, &PrecipUnits, 2, "635", "635"},
        {kPrecipitationTab, IDC_CM, IDC_INCHES, &PrecipUnits, 0, "9.84252", "9.8425196850393686"},
        {kPrecipitationTab, IDC_CM, IDC_MM, &PrecipUnits, 2, "250", "250"},
        {kPrecipitationTab, IDC_MM, IDC_INCHES, &PrecipUnits, 0, "0.984252", "0.98425196850393692"},
        {kPrecipitationTab, IDC_MM, IDC_CM, &PrecipUnits, 1, "2.5", "2.5"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << ", " << c.from << " to " << c.to);
        // Each row needs an empty display for its first click. With the last row's number still
        // shown, choosing c.from would convert that number instead of just setting the unit.
        Restart();
        Show(c.tab);
        Do({c.from, "25", c.to});
        // The 0 next to last tells that the conversion ended the entry; sessions below that end on
        // a typed digit expect 1 there. The tape stays empty, as a conversion is no operation.
        EXPECT_EQ(State(), (Snapshot{{c.shown}, {}, c.value, "0", "0", 0, 0}));
        EXPECT_EQ(c.code(App()), c.toCode);
    }
}

// Each session gives a title, the page, the inputs, the expected state and, in some rows, the
// stored quantities. In the strings E clears the entry and S changes the sign; an identifier
// clicks that control.
TEST_F(UnitChangeTest, ProtocolEdgeCases) {
    // Conversions start from the shown text. 100 °F is shown as 37.7778 °C, so Kelvin gives
    // 310.9278, not 310.92777...; 29.92 inHg is shown as 1013.21 mb, so the second step gives
    // 759.97 mmHg where 29.92 * 25.4 would be 759.968. The group clicked decides the formula,
    // whatever quantity is shown: a recalled altitude of 500 becomes 500 * 33.8639 = 16931.9 mb.
    ExpectSessions({
        {"the unit already chosen changes nothing",
         kTemperatureTab,
         {"1", IDC_FAHRENHEIT, "2"},
         {{"12"}, {}, "12", "0", "0", 1, 0}},
        {"an empty display changes only the unit: the next number is typed in it",
         kTemperatureTab,
         {"5E", IDC_CELSIUS, "30", IDC_STORE_TEMPERATURE},
         {{"30"}, {}, "30", "0", "0", 0, 0},
         {"30", "0", "0"}},
        {"an empty display changes only the unit: a Recall shows the new unit",
         kTemperatureTab,
         {"86", IDC_STORE_TEMPERATURE, "E", IDC_CELSIUS, IDC_RECALL_TEMPERATURE},
         {{"30"}, {}, "30", "0", "0", 0, 0}},
        {"a conversion ends the entry",
         kTemperatureTab,
         {"1", IDC_CELSIUS, "5"},
         {{"5"}, {}, "5", "0", "0", 1, 0}},
        {"a lone minus converts as 0",
         kTemperatureTab,
         {"5ES", IDC_CELSIUS},
         {{"-17.7778"}, {}, "-17.777777777777779", "0", "0", 0, 0}},
        {"the shown digits are converted, not the recalled value",
         kTemperatureTab,
         {"100", IDC_STORE_TEMPERATURE, IDC_CELSIUS, IDC_RECALL_TEMPERATURE, IDC_KELVIN},
         {{"310.928"}, {}, "310.92779999999999", "0", "0", 0, 0}},
        {"a unit change leaves the tape and a pending operation",
         kTemperatureTab,
         {"12+3", IDC_CELSIUS},
         {{"-16.1111"}, {"12"}, "-16.111111111111111", "0", "0", 0, 1}},
        {"a shown humidity converts as a temperature",
         kTemperatureTab,
         {"60", IDC_STORE_HUMIDITY, IDC_RECALL_HUMIDITY, IDC_CELSIUS},
         {{"15.5556"}, {}, "15.555555555555557", "0", "0", 0, 0},
         {"0", "0", "60"}},
        {"a result converts and a pending operation takes it",
         kPrecipitationTab,
         {"2*", "1", IDC_CM, "="},
         {{"5.08"}, {"2.54", "2"}, "5.0800000000000001", "5.0800000000000001", "0", 0, 0}},
        {"inches to cm to mm to inches",
         kPrecipitationTab,
         {"1", IDC_CM, IDC_MM, IDC_INCHES},
         {{"1"}, {}, "0.99999999999999989", "0", "0", 0, 0}},
        {"inches to mm directly",
         kPrecipitationTab,
         {"2.5", IDC_MM},
         {{"63.5"}, {}, "63.5", "0", "0", 0, 0}},
        {"cm chosen on an empty display: digits count as cm",
         kPrecipitationTab,
         {"5E", IDC_CM, "5", IDC_INCHES},
         {{"1.9685"}, {}, "1.9685039370078738", "0", "0", 0, 0}},
        {"inches chosen again changes nothing",
         kPrecipitationTab,
         {"1", IDC_INCHES, "2"},
         {{"12"}, {}, "12", "0", "0", 1, 0}},
        {"29.92 inches of mercury in millibars, then the shown text in mm",
         kPressureTab,
         {"29.92", IDC_MILLIBAR, IDC_MMHG},
         {{"759.97"}, {}, "759.96999750906889", "0", "0", 0, 0}},
        {"29.92 inches of mercury in millibars",
         kPressureTab,
         {"29.92", IDC_MILLIBAR},
         {{"1013.21"}, {}, "1013.2073368736", "0", "0", 0, 0}},
        {"1000 feet in metres whatever the pressure unit",
         kPressureTab,
         {IDC_MILLIBAR, "1000", IDC_METERS},
         {{"304.8"}, {}, "304.80000000000001", "0", "0", 0, 0}},
        {"metres chosen twice",
         kPressureTab,
         {"1000", IDC_METERS, IDC_METERS},
         {{"304.8"}, {}, "304.80000000000001", "0", "0", 0, 0}},
        {"and back to feet",
         kPressureTab,
         {"1000", IDC_METERS, IDC_FEET},
         {{"1000"}, {}, "999.99999999999989", "0", "0", 0, 0}},
        {"a recalled altitude converts as a pressure",
         kPressureTab,
         {IDC_METERS, "500", IDC_STORE_ALTITUDE, IDC_RECALL_ALTITUDE, IDC_MILLIBAR},
         {{"16931.9"}, {}, "16931.940790000001", "0", "0", 0, 0},
         {"1000", "1000", "500"}},
    });
}

TEST_F(UnitChangeTest, AWindPageGroupConvertsAsItsOwnKindAndKeepsTheOtherGroup) {
    Show(kWindTab);
    // 25 is typed as Fahrenheit, the page's initial unit: (25 - 32) * 5 / 9 = -3.88889. The speed
    // group was not clicked and keeps its check and its code.
    Do({"25", IDC_CELSIUS});
    EXPECT_EQ(Display(), Lines{"-3.88889"});
    EXPECT_EQ(App().Wind().SpeedUnits(), SPEED_MPH);
    EXPECT_EQ(App().Wind().TempUnits(), UNIT_CELSIUS);
    EXPECT_EQ(App().Wind().CheckedRadioButtons(), (std::vector<int>{IDC_MPH, IDC_CELSIUS}));

    Click(IDC_KMH);  // the shown temperature converts as mph
    // -3.88889 * 1.609344 = -6.25856178816: the factor is applied to the six shown digits, not to
    // the fuller value behind them, which would give -6.25856.
    EXPECT_EQ(State(), (Snapshot{{"-6.25856"}, {}, "-6.2585617881600006", "0", "0", 0, 0}));
    EXPECT_EQ(App().Wind().SpeedUnits(), SPEED_KMH);
    EXPECT_EQ(App().Wind().TempUnits(), UNIT_CELSIUS);
    EXPECT_EQ(App().Wind().CheckedRadioButtons(), (std::vector<int>{IDC_KMH, IDC_CELSIUS}));
}

TEST_F(UnitChangeTest, APressurePageGroupConvertsAsItsOwnKindAndKeepsTheOtherGroup) {
    Show(kPressureTab);
    Do({"1000", IDC_METERS});
    EXPECT_EQ(Display(), Lines{"304.8"});
    EXPECT_EQ(App().Pressure().PressureUnits(), PRESSURE_INHG);
    EXPECT_EQ(App().Pressure().AltitudeUnits(), ALTITUDE_METERS);
    EXPECT_EQ(App().Pressure().CheckedRadioButtons(), (std::vector<int>{IDC_INHG, IDC_METERS}));

    Click(IDC_MMHG);  // the shown altitude converts as inches of mercury
    // 304.8 * 25.4 = 7741.92. The click belongs to the pressure group alone, so the altitude unit
    // stays meters.
    EXPECT_EQ(State(), (Snapshot{{"7741.92"}, {}, "7741.9200000000001", "0", "0", 0, 0}));
    EXPECT_EQ(App().Pressure().PressureUnits(), PRESSURE_MMHG);
    EXPECT_EQ(App().Pressure().AltitudeUnits(), ALTITUDE_METERS);
    EXPECT_EQ(App().Pressure().CheckedRadioButtons(), (std::vector<int>{IDC_MMHG, IDC_METERS}));
}

// 1054 and 1055 are Recall Humidity and Calculate Humidity on the Temperature
// page, Feet and Meters on the Pressure page.
TEST_F(UnitChangeTest, SharedIdentifiersReachEachPagesOwnHandler) {
    // 1054 recalls the stored 60, which takes the place of the typed 7 on the display.
    Do({"60", IDC_STORE_HUMIDITY, "7", 1054});
    EXPECT_EQ(State(), (Snapshot{{"60"}, {}, "60", "0", "0", 0, 0}));
    Click(1055);
    // Nothing here has stored a temperature or a dew point, so both are still 0, and equal values
    // mean a relative humidity of 100 percent. The calculated 100 also goes into the fourth field,
    // where it still stands after the page change and the E below.
    EXPECT_EQ(State(), (Snapshot{{"100"}, {}, "100", "100", "0", 0, 0}));
    EXPECT_EQ(App().Temperature().CheckedRadioButtons(), std::vector<int>{IDC_FAHRENHEIT});
    EXPECT_EQ(App().Temperature().Units(), UNIT_FAHRENHEIT);

    Show(kPressureTab);
    // E empties the display, which carries the 100 over from the Temperature page, so that 1000 is
    // a fresh entry in feet. 1055 now selects meters.
    Do({"E", "1000", 1055});
    EXPECT_EQ(State(), (Snapshot{{"304.8"}, {}, "304.80000000000001", "100", "0", 0, 0}));
    EXPECT_EQ(App().Pressure().CheckedRadioButtons(), (std::vector<int>{IDC_INHG, 1055}));
    Click(1054);
    EXPECT_EQ(Display(), Lines{"1000"});
    EXPECT_EQ(App().Pressure().AltitudeUnits(), ALTITUDE_FEET);
    EXPECT_EQ(App().Pressure().CheckedRadioButtons(), (std::vector<int>{IDC_INHG, 1054}));
}

// "C" resets the arithmetic only: units, checks and stored quantities stay.
TEST_F(UnitChangeTest, ClearKeepsUnitsAndStoredQuantities) {
    // 86 °F is kept as 30, in Celsius, so neither the later change to Kelvin nor C alters the
    // stored field.
    Do({"86", IDC_STORE_TEMPERATURE, IDC_KELVIN, "C"});
    EXPECT_EQ(App().Temperature().Units(), UNIT_KELVIN);
    EXPECT_EQ(App().Temperature().CheckedRadioButtons(), std::vector<int>{IDC_KELVIN});
    EXPECT_EQ(test::StoredFields(App(), kTemperatureTab), (Lines{"30", "0", "0"}));

    Show(kPressureTab);
    // Both units are chosen while the display is empty, so 900 is typed and stored as millibars
    // without a conversion. The 1000 and the 0 expected beside it are values this session has not
    // stored.
    Do({IDC_MILLIBAR, IDC_METERS, "900", IDC_STORE_OBSERVED, "C"});
    EXPECT_EQ(App().Pressure().PressureUnits(), PRESSURE_MB);
    EXPECT_EQ(App().Pressure().AltitudeUnits(), ALTITUDE_METERS);
    EXPECT_EQ(App().Pressure().CheckedRadioButtons(), (std::vector<int>{IDC_MILLIBAR, IDC_METERS}));
    EXPECT_EQ(test::StoredFields(App(), kPressureTab), (Lines{"1000", "900", "0"}));
}

}  // namespace
}  // namespace skelmar
