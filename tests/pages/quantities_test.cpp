// Store, Recall and Calculate on every quantity page.
#include <gtest/gtest.h>

#include <vector>

#include "keypad_fixture.h"

namespace skelmar {
namespace {

using test::G17;
using test::Lines;
using test::Session;
using test::Snapshot;

// Adds nothing to the base fixture; it gives these tests a suite name of their own. In the step
// lists below a string is typed as keys and an IDC_ number is clicked on the page being shown.
class QuantityTest : public test::AppTest {};

TEST_F(QuantityTest, RecordsStartWithTheirInitialQuantities) {
    // The order of the fields matters here and in the tables below: temperature, dew point,
    // humidity; then wind speed, temperature; then sea level, observed, altitude.
    EXPECT_EQ(test::StoredFields(App(), kTemperatureTab), (Lines{"0", "0", "0"}));
    EXPECT_EQ(test::StoredFields(App(), kWindTab), (Lines{"0", "0"}));
    // Equal pressures at altitude 0 are why a fresh Calculate of the altitude gives 0 further
    // down.
    EXPECT_EQ(test::StoredFields(App(), kPressureTab), (Lines{"1000", "1000", "0"}));
    // The About page is left out because the cast below needs a calculator page. The Precipitation
    // page has its engine checked here, though no stored fields are read from it.
    for (int tab : {kTemperatureTab, kWindTab, kPressureTab, kPrecipitationTab}) {
        // static_cast does not check the type, so a tab added to the list must hold a page derived
        // from CSkelmarBasePropertyPage.
        const auto& page = static_cast<CSkelmarBasePropertyPage&>(*App().Sheet().GetPage(tab));
        const CCalcEngine& e = *page.GetCalc();
        EXPECT_EQ(e.m_operation, OP_ADD) << tab;
        // This joins three strings and adds no numbers: "0", "0" and "0" make "000". A negative
        // zero would show up as "-0" and fail, which a numeric comparison with 0 would let pass.
        EXPECT_EQ(G17(e.m_operand1) + G17(e.m_operand2) + G17(e.m_result), "000") << tab;
    }
}

// One recall from a fresh record. The tab is part of the case because IDC_RECALL_TEMPERATURE
// exists on both the Temperature and the Wind page, and the page being shown decides which record
// is read.
struct RecallCase {
    int tab;
    // A unit click converts a number that is on the display, as 1 knot becomes 1.852 km/h. With
    // nothing there, the result comes from the recall alone.
    int unit;  // chosen while the display is empty
    int recall;
    // The display rounds to six significant digits while the value keeps the full double: 1000 mb
    // in inches of mercury shows 29.53 and holds 29.529987507120268.
    const char* shown;
    const char* value;
};

// The records start at 0 °C and 1000 mb, so a recall shows 32 in Fahrenheit, 273.15 in kelvin and
// 750.062 in mm of mercury. Zero speed, altitude and humidity read 0 whatever the unit.
TEST_F(QuantityTest, FreshRecordsRecallInEveryUnit) {
    const RecallCase cases[] = {
        {kTemperatureTab, IDC_FAHRENHEIT, IDC_RECALL_TEMPERATURE, "32", "32"},
        {kTemperatureTab, IDC_CELSIUS, IDC_RECALL_TEMPERATURE, "0", "0"},
        {kTemperatureTab, IDC_KELVIN, IDC_RECALL_TEMPERATURE, "273.15", "273.14999999999998"},
        {kTemperatureTab, IDC_FAHRENHEIT, IDC_RECALL_DEW_POINT, "32", "32"},
        {kTemperatureTab, IDC_CELSIUS, IDC_RECALL_DEW_POINT, "0", "0"},
        {kTemperatureTab, IDC_KELVIN, IDC_RECALL_DEW_POINT, "273.15", "273.14999999999998"},
        {kTemperatureTab, IDC_KELVIN, IDC_RECALL_HUMIDITY, "0", "0"},
        {kWindTab, IDC_MPH, IDC_RECALL_WIND_SPEED, "0", "0"},
        {kWindTab, IDC_KNOTS, IDC_RECALL_WIND_SPEED, "0", "0"},
        {kWindTab, IDC_KMH, IDC_RECALL_WIND_SPEED, "0", "0"},
        {kWindTab, IDC_MPS, IDC_RECALL_WIND_SPEED, "0", "0"},
        {kWindTab, IDC_FAHRENHEIT, IDC_RECALL_TEMPERATURE, "32", "32"},
        {kWindTab, IDC_CELSIUS, IDC_RECALL_TEMPERATURE, "0", "0"},
        {kWindTab, IDC_KELVIN, IDC_RECALL_TEMPERATURE, "273.15", "273.14999999999998"},
        {kPressureTab, IDC_INHG, IDC_RECALL_SEA_LEVEL, "29.53", "29.529987507120268"},
        {kPressureTab, IDC_MMHG, IDC_RECALL_SEA_LEVEL, "750.062", "750.0616826808548"},
        {kPressureTab, IDC_MILLIBAR, IDC_RECALL_SEA_LEVEL, "1000", "1000"},
        {kPressureTab, IDC_INHG, IDC_RECALL_OBSERVED, "29.53", "29.529987507120268"},
        {kPressureTab, IDC_MMHG, IDC_RECALL_OBSERVED, "750.062", "750.0616826808548"},
        {kPressureTab, IDC_MILLIBAR, IDC_RECALL_OBSERVED, "1000", "1000"},
        {kPressureTab, IDC_FEET, IDC_RECALL_ALTITUDE, "0", "0"},
        {kPressureTab, IDC_METERS, IDC_RECALL_ALTITUDE, "0", "0"},
    };
    for (const RecallCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tab " << c.tab << " unit " << c.unit << " recall " << c.recall);
        // The display follows from page to page, so without a restart the number recalled by the
        // case before would still be there and the unit click would convert it.
        Restart();
        Show(c.tab);
        Do({c.unit, c.recall});
        // The snapshot lists the display, the tape, the current value and the last result, and
        // ends with the entering flag and the pending operation. A recall puts nothing on the
        // tape, leaves the last result at 0 and does not count as typing.
        EXPECT_EQ(State(), (Snapshot{{c.shown}, {}, c.value, "0", "0", 0, 0}));
    }
}

// The field functions look the record up again on each call, so the tests hold no reference to a
// record across a restart. This one yields degrees Celsius.
double& TemperatureField(CSkelmarApp& a) {
    return a.Temperature().Record().m_temperature;
}
double& DewPointField(CSkelmarApp& a) {
    return a.Temperature().Record().m_dewPoint;
}
// Humidity is a plain percentage: 25 is stored as 25 whichever temperature unit is chosen.
double& HumidityField(CSkelmarApp& a) {
    return a.Temperature().Record().m_humidity;
}
// Kept in km/h, so 25 m/s is stored as 90 and 25 knots as 46.3.
double& WindSpeedField(CSkelmarApp& a) {
    return a.Wind().Record().m_windSpeed;
}
// Reads the Wind page's record, which has a temperature field of its own beside the wind speed.
double& WindTemperatureField(CSkelmarApp& a) {
    return a.Wind().Record().m_temperature;
}
// Kept in millibars, as is the observed pressure: 25 inches of mercury become 846.597.
double& SeaLevelField(CSkelmarApp& a) {
    return a.Pressure().Record().m_seaLevel;
}
double& ObservedField(CSkelmarApp& a) {
    return a.Pressure().Record().m_observed;
}
// Kept in metres, so 25 feet are stored as 7.62.
double& AltitudeField(CSkelmarApp& a) {
    return a.Pressure().Record().m_altitude;
}

// One trip of the number 25 into a record and back through the same unit.
struct StoreCase {
    int tab;
    int unit;  // chosen while the display is empty
    int store;
    int recall;
    // A function pointer lets one table reach fields in the records of three different pages,
    // which a single pointer to member could not do unless the records shared a type.
    double& (*field)(CSkelmarApp&);
    const char* stored;  // 25 in the unit, in the canonical unit
    const char* shown;   // and recalled in the same unit
    // Converting there and back can miss 25 in the last digits: mm of mercury give
    // 25.000000000000004 and feet 24.999999999999996, while the display still shows 25.
    const char* value;
};

// Store converts from the chosen unit and Recall converts back. 25 °F is stored as (25 - 32) * 5 /
// 9 = -3.8889 °C, 25 K as 25 - 273.15 = -248.15 °C, and 25 mph as 25 * 1.609344 = 40.2336 km/h.
TEST_F(QuantityTest, StoreKeepsTheValueInTheCanonicalUnitAndRecallBringsItBack) {
    const StoreCase cases[] = {
        {kTemperatureTab, IDC_FAHRENHEIT, IDC_STORE_TEMPERATURE, IDC_RECALL_TEMPERATURE,
         &TemperatureField, "-3.8888888888888893", "25", "25"},
        {kTemperatureTab, IDC_CELSIUS, IDC_STORE_TEMPERATURE, IDC_RECALL_TEMPERATURE,
         &TemperatureField, "25", "25", "25"},
        {kTemperatureTab, IDC_KELVIN, IDC_STORE_TEMPERATURE, IDC_RECALL_TEMPERATURE,
         &TemperatureField, "-248.14999999999998", "25", "25"},
        {kTemperatureTab, IDC_FAHRENHEIT, IDC_STORE_DEW_POINT, IDC_RECALL_DEW_POINT, &DewPointField,
         "-3.8888888888888893", "25", "25"},
        {kTemperatureTab, IDC_CELSIUS, IDC_STORE_DEW_POINT, IDC_RECALL_DEW_POINT, &DewPointField,
         "25", "25", "25"},
        {kTemperatureTab, IDC_KELVIN, IDC_STORE_DEW_POINT, IDC_RECALL_DEW_POINT, &DewPointField,
         "-248.14999999999998", "25", "25"},
        {kTemperatureTab, IDC_FAHRENHEIT, IDC_STORE_HUMIDITY, IDC_RECALL_HUMIDITY, &HumidityField,
         "25", "25", "25"},
        {kTemperatureTab, IDC_CELSIUS, IDC_STORE_HUMIDITY, IDC_RECALL_HUMIDITY, &HumidityField,
         "25", "25", "25"},
        {kTemperatureTab, IDC_KELVIN, IDC_STORE_HUMIDITY, IDC_RECALL_HUMIDITY, &HumidityField, "25",
         "25", "25"},
        {kWindTab, IDC_MPH, IDC_STORE_WIND_SPEED, IDC_RECALL_WIND_SPEED, &WindSpeedField,
         "40.233600000000003", "25", "25"},
        {kWindTab, IDC_KNOTS, IDC_STORE_WIND_SPEED, IDC_RECALL_WIND_SPEED, &WindSpeedField,
         "46.300000000000004", "25", "25"},
        {kWindTab, IDC_KMH, IDC_STORE_WIND_SPEED, IDC_RECALL_WIND_SPEED, &WindSpeedField, "25",
         "25", "25"},
        {kWindTab, IDC_MPS, IDC_STORE_WIND_SPEED, IDC_RECALL_WIND_SPEED, &WindSpeedField, "90",
         "25", "25"},
        {kWindTab, IDC_FAHRENHEIT, IDC_STORE_TEMPERATURE, IDC_RECALL_TEMPERATURE,
         &WindTemperatureField, "-3.8888888888888893", "25", "25"},
        {kWindTab, IDC_CELSIUS, IDC_STORE_TEMPERATURE, IDC_RECALL_TEMPERATURE,
         &WindTemperatureField, "25", "25", "25"},
        {kWindTab, IDC_KELVIN, IDC_STORE_TEMPERATURE, IDC_RECALL_TEMPERATURE, &WindTemperatureField,
         "-248.14999999999998", "25", "25"},
        {kPressureTab, IDC_INHG, IDC_STORE_SEA_LEVEL, IDC_RECALL_SEA_LEVEL, &SeaLevelField,
         "846.59703949999994", "25", "25"},
        {kPressureTab, IDC_MMHG, IDC_STORE_SEA_LEVEL, IDC_RECALL_SEA_LEVEL, &SeaLevelField,
         "33.330592106299214", "25", "25.000000000000004"},
        {kPressureTab, IDC_MILLIBAR, IDC_STORE_SEA_LEVEL, IDC_RECALL_SEA_LEVEL, &SeaLevelField,
         "25", "25", "25"},
        {kPressureTab, IDC_INHG, IDC_STORE_OBSERVED, IDC_RECALL_OBSERVED, &ObservedField,
         "846.59703949999994", "25", "25"},
        {kPressureTab, IDC_MMHG, IDC_STORE_OBSERVED, IDC_RECALL_OBSERVED, &ObservedField,
         "33.330592106299214", "25", "25.000000000000004"},
        {kPressureTab, IDC_MILLIBAR, IDC_STORE_OBSERVED, IDC_RECALL_OBSERVED, &ObservedField, "25",
         "25", "25"},
        {kPressureTab, IDC_FEET, IDC_STORE_ALTITUDE, IDC_RECALL_ALTITUDE, &AltitudeField,
         "7.6200000000000001", "25", "24.999999999999996"},
        {kPressureTab, IDC_METERS, IDC_STORE_ALTITUDE, IDC_RECALL_ALTITUDE, &AltitudeField, "25",
         "25", "25"},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tab " << c.tab << " unit " << c.unit << " store " << c.store);
        // A store changes the record, so the next case has to begin with the initial quantities
        // again.
        Restart();
        Show(c.tab);
        // The unit goes first: clicked after "25", it would convert the number, and Store would no
        // longer start from 25.
        Do({c.unit, "25", c.store});
        // The display, the tape and the current value stay; the entry ends.
        EXPECT_EQ(State(), (Snapshot{{"25"}, {}, "25", "0", "0", 0, 0}));
        // Looks into the record directly, before any recall. A mistake made the same way in both
        // conversions would cancel out on the display, but not here.
        EXPECT_EQ(G17(c.field(App())), c.stored);
        // Store has ended the entry, so "9" starts a new number instead of making "259". It also
        // overwrites the display, so the 25 that comes back must have been read from the record.
        Do({"9", c.recall});
        EXPECT_EQ(State(), (Snapshot{{c.shown}, {}, c.value, "0", "0", 0, 0}));
        // Recall must not write its rounded trip back: after 25.000000000000004 mm of mercury the
        // record still holds the same 33.330592106299214 mb.
        EXPECT_EQ(G17(c.field(App())), c.stored);
    }
}

// Sessions where Store and Recall meet the rest of the calculator: clear entry, unit changes, the
// tape, a pending operation and calculated results. What Store keeps is the current value, so
// after 1/3 the record gets 0.33333333333333331, not the 0.333333 on the display.
TEST_F(QuantityTest, StoreAndRecallEdgeCases) {
    // A session gives a description, a tab, the steps and the final state, and where it matters
    // the stored fields in the page's order. The key "E" empties the entry, so a unit click after
    // it has no number to convert. An emptied entry counts as 0: stored in Fahrenheit it becomes
    // (0 - 32) * 5 / 9 = -17.78 °C. With "12+3" only the second number is stored, 3 °F or -16.11
    // °C, and the addition stays pending.
    ExpectSessions({
        {"86 F is kept as 30 C; the next digit starts a new number",
         kTemperatureTab,
         {"86", IDC_STORE_TEMPERATURE, "5"},
         {{"5"}, {}, "5", "0", "0", 1, 0},
         {"30", "0", "0"}},
        {"86 F recalled in kelvin",
         kTemperatureTab,
         {"86", IDC_STORE_TEMPERATURE, IDC_KELVIN, IDC_RECALL_TEMPERATURE},
         {{"303.15"}, {}, "303.14999999999998", "0", "0", 0, 0}},
        {"Store after CE keeps 0 F",
         kTemperatureTab,
         {"5E", IDC_STORE_TEMPERATURE},
         {{}, {}, "0", "0", "0", 0, 0},
         {"-17.777777777777779", "0", "0"}},
        {"Store keeps the current value at full precision, not the shown digits",
         kTemperatureTab,
         {IDC_CELSIUS, "1/3=", IDC_STORE_DEW_POINT},
         {{"0.333333"}, {"3", "1"}, "0.33333333333333331", "0.33333333333333331", "0", 0, 0},
         {"0", "0.33333333333333331", "0"}},
        {"Store leaves the tape and a pending operation",
         kTemperatureTab,
         {"12+3", IDC_STORE_TEMPERATURE},
         {{"3"}, {"12"}, "3", "0", "0", 0, 1},
         {"-16.111111111111111", "0", "0"}},
        {"Recall leaves the last result and the tape",
         kTemperatureTab,
         {"12+3=", IDC_RECALL_TEMPERATURE},
         {{"32"}, {"3", "12"}, "32", "15", "0", 0, 0}},
        {"a unit change does not touch the stored humidity",
         kTemperatureTab,
         {"60", IDC_STORE_HUMIDITY, IDC_KELVIN, IDC_RECALL_HUMIDITY},
         {{"60"}, {}, "60", "0", "0", 0, 0},
         {"0", "0", "60"}},
        {"10 mph recalled in mph",
         kWindTab,
         {"10", IDC_STORE_WIND_SPEED, "E", IDC_MPH, IDC_RECALL_WIND_SPEED},
         {{"10"}, {}, "10", "0", "0", 0, 0},
         {"16.093440000000001", "0"}},
        {"10 mph recalled in knots",
         kWindTab,
         {"10", IDC_STORE_WIND_SPEED, "E", IDC_KNOTS, IDC_RECALL_WIND_SPEED},
         {{"8.68976"}, {}, "8.6897624190064793", "0", "0", 0, 0}},
        {"10 mph recalled in km/h",
         kWindTab,
         {"10", IDC_STORE_WIND_SPEED, "E", IDC_KMH, IDC_RECALL_WIND_SPEED},
         {{"16.0934"}, {}, "16.093440000000001", "0", "0", 0, 0}},
        {"10 mph recalled in m/s",
         kWindTab,
         {"10", IDC_STORE_WIND_SPEED, "E", IDC_MPS, IDC_RECALL_WIND_SPEED},
         {{"4.4704"}, {}, "4.4704000000000006", "0", "0", 0, 0}},
        {"10 m/s is kept as 36 km/h",
         kWindTab,
         {IDC_MPS, "10", IDC_STORE_WIND_SPEED, IDC_RECALL_WIND_SPEED},
         {{"10"}, {}, "10", "0", "0", 0, 0},
         {"36", "0"}},
        {"1 knot is 1.852 km/h",
         kWindTab,
         {IDC_KNOTS, "1", IDC_KMH},
         {{"1.852"}, {}, "1.8520000000000001", "0", "0", 0, 0}},
        {"the wind speed recall ignores the temperature unit",
         kWindTab,
         {IDC_KMH, "20", IDC_STORE_WIND_SPEED, "E", IDC_KELVIN, IDC_RECALL_WIND_SPEED},
         {{"20"}, {}, "20", "0", "0", 0, 0},
         {"20", "0"}},
        {"86 F on the Wind page is kept as 30 C",
         kWindTab,
         {"86", IDC_STORE_TEMPERATURE, "E", IDC_CELSIUS, IDC_RECALL_TEMPERATURE},
         {{"30"}, {}, "30", "0", "0", 0, 0},
         {"0", "30"}},
        {"760 mm of mercury kept in millibars",
         kPressureTab,
         {IDC_MMHG, "760", IDC_STORE_SEA_LEVEL, IDC_RECALL_SEA_LEVEL},
         {{"760"}, {}, "760", "0", "0", 0, 0},
         {"1013.250000031496", "1000", "0"}},
        {"and recalled in inches of mercury",
         kPressureTab,
         {IDC_MMHG, "760", IDC_STORE_SEA_LEVEL, IDC_INHG, IDC_RECALL_SEA_LEVEL},
         {{"29.9213"}, {}, "29.921259842519689", "0", "0", 0, 0}},
        {"1000 feet kept as 304.8 metres; the display stays",
         kPressureTab,
         {"1000", IDC_STORE_ALTITUDE},
         {{"1000"}, {}, "1000", "0", "0", 0, 0},
         {"1000", "1000", "304.80000000000001"}},
        {"a calculated sea-level pressure is not stored",
         kPressureTab,
         {IDC_CALC_SEA_LEVEL, IDC_RECALL_SEA_LEVEL},
         {{"29.53"}, {}, "29.529987507120268", "29.521128510868131", "0", 0, 0},
         {"1000", "1000", "0"}},
        {"until Store keeps it",
         kPressureTab,
         {IDC_CALC_SEA_LEVEL, IDC_STORE_SEA_LEVEL, IDC_RECALL_SEA_LEVEL},
         {{"29.5211"}, {}, "29.521128510868131", "29.521128510868131", "0", 0, 0},
         {"999.70000000000005", "1000", "0"}},
        {"a calculated dew point is not stored",
         kTemperatureTab,
         {IDC_CELSIUS, "20", IDC_STORE_TEMPERATURE, "50", IDC_STORE_HUMIDITY, IDC_CALC_DEW_POINT,
          IDC_RECALL_DEW_POINT},
         {{"0"}, {}, "0", "9.2309335746615684", "0", 0, 0},
         {"20", "0", "50"}},
    });
}

// One press of a Calculate button after a setup that fills the record. The formulas read the
// stored quantities, so a number that is merely typed has no part in the result.
struct CalcCase {
    const char* what;
    int tab;
    // Quantities that are not stored here keep their initial values, as the 1000 mb sea-level
    // pressure does in the case with 900 mb at 1000 m. An empty list leaves the starting units:
    // Fahrenheit, mph, inches of mercury and feet.
    std::vector<test::Step> setup;
    int calculate;
    // Usually the value at six significant digits. A NaN is the exception: the display shows its
    // sign as "-nan", while the value is written "nan".
    const char* shown;
    const char* value;  // also the last result
    Lines fields;       // the stored quantities, untouched by the Calculate
};

TEST_F(QuantityTest, CalculateShowsTheFormulaInTheChosenUnit) {
    // Some cases lean on the formulas' own edges. Fresh humidity is 100 because temperature and
    // dew point are equal. The altitude from the calculated observed pressure is 997.25 m, or
    // 3271.82 feet, and not 1000 m, because the altitude formula leaves out the 0.3 mb offset that
    // the other two apply. Storing the calculated sea-level pressure first is what lets the next
    // Calculate return to 900 mb.
    const std::vector<CalcCase> cases = {
        // Temperature page: temperature, dew point, humidity.
        {"fresh heat index, F",
         kTemperatureTab,
         {},
         IDC_CALC_HEAT_INDEX,
         "32",
         "32",
         {"0", "0", "0"}},
        {"fresh dew point: humidity 0 gives NaN",
         kTemperatureTab,
         {IDC_CELSIUS},
         IDC_CALC_DEW_POINT,
         "-nan",
         "nan",
         {"0", "0", "0"}},
        {"fresh humidity, F",
         kTemperatureTab,
         {},
         IDC_CALC_HUMIDITY,
         "100",
         "100",
         {"0", "0", "0"}},
        {"fresh humidity, K",
         kTemperatureTab,
         {IDC_KELVIN},
         IDC_CALC_HUMIDITY,
         "100",
         "100",
         {"0", "0", "0"}},
        {"heat index 30 C 70 %",
         kTemperatureTab,
         {IDC_CELSIUS, "30", IDC_STORE_TEMPERATURE, "70", IDC_STORE_HUMIDITY},
         IDC_CALC_HEAT_INDEX,
         "35.038",
         "35.038017555555655",
         {"30", "0", "70"}},
        {"heat index 30 C 70 %, in F",
         kTemperatureTab,
         {IDC_CELSIUS, "30", IDC_STORE_TEMPERATURE, "70", IDC_STORE_HUMIDITY, IDC_FAHRENHEIT},
         IDC_CALC_HEAT_INDEX,
         "95.0684",
         "95.068431600000181",
         {"30", "0", "70"}},
        {"heat index below 80 F by the simple formula",
         kTemperatureTab,
         {IDC_CELSIUS, "20", IDC_STORE_TEMPERATURE, "50", IDC_STORE_HUMIDITY},
         IDC_CALC_HEAT_INDEX,
         "19.3611",
         "19.361111111111107",
         {"20", "0", "50"}},
        {"heat index with the dry-air adjustment",
         kTemperatureTab,
         {IDC_CELSIUS, "35", IDC_STORE_TEMPERATURE, "10", IDC_STORE_HUMIDITY},
         IDC_CALC_HEAT_INDEX,
         "31.9164",
         "31.916437388888902",
         {"35", "0", "10"}},
        {"heat index with the humid-air adjustment",
         kTemperatureTab,
         {IDC_CELSIUS, "28", IDC_STORE_TEMPERATURE, "90", IDC_STORE_HUMIDITY},
         IDC_CALC_HEAT_INDEX,
         "34.0032",
         "34.003199804000076",
         {"28", "0", "90"}},
        {"heat index 86 F 60 %, in F",
         kTemperatureTab,
         {"86", IDC_STORE_TEMPERATURE, "60", IDC_STORE_HUMIDITY},
         IDC_CALC_HEAT_INDEX,
         "91.0977",
         "91.097658099999975",
         {"30", "0", "60"}},
        {"dew point 20 C 50 %",
         kTemperatureTab,
         {IDC_CELSIUS, "20", IDC_STORE_TEMPERATURE, "50", IDC_STORE_HUMIDITY},
         IDC_CALC_DEW_POINT,
         "9.23093",
         "9.2309335746615684",
         {"20", "0", "50"}},
        {"dew point 20 C 50 %, in K",
         kTemperatureTab,
         {IDC_CELSIUS, "20", IDC_STORE_TEMPERATURE, "50", IDC_STORE_HUMIDITY, IDC_KELVIN},
         IDC_CALC_DEW_POINT,
         "282.381",
         "282.38093357466153",
         {"20", "0", "50"}},
        {"humidity 20 C, dew point 10 C, shown in percent in any unit",
         kTemperatureTab,
         {IDC_CELSIUS, "20", IDC_STORE_TEMPERATURE, "10", IDC_STORE_DEW_POINT, IDC_KELVIN},
         IDC_CALC_HUMIDITY,
         "52.7112",
         "52.71122993539926",
         {"20", "10", "0"}},
        // Wind page: wind speed, temperature.
        {"fresh wind chill, F", kWindTab, {}, IDC_CALC_WIND_CHILL, "32", "32", {"0", "0"}},
        {"wind chill 20 km/h -10 C",
         kWindTab,
         {IDC_KMH, IDC_CELSIUS, "20", IDC_STORE_WIND_SPEED, "10S", IDC_STORE_TEMPERATURE},
         IDC_CALC_WIND_CHILL,
         "-17.8606",
         "-17.860584344365929",
         {"20", "-10"}},
        {"wind chill ignores the speed unit",
         kWindTab,
         {IDC_KMH, IDC_CELSIUS, "20", IDC_STORE_WIND_SPEED, "10S", IDC_STORE_TEMPERATURE, IDC_MPS},
         IDC_CALC_WIND_CHILL,
         "-17.8606",
         "-17.860584344365929",
         {"20", "-10"}},
        {"wind chill at 10 C still applies",
         kWindTab,
         {IDC_KMH, IDC_CELSIUS, "20", IDC_STORE_WIND_SPEED, "10", IDC_STORE_TEMPERATURE},
         IDC_CALC_WIND_CHILL,
         "7.37614",
         "7.3761377848040661",
         {"20", "10"}},
        {"wind chill above 10 C is the temperature",
         kWindTab,
         {IDC_KMH, IDC_CELSIUS, "20", IDC_STORE_WIND_SPEED, "30", IDC_STORE_TEMPERATURE},
         IDC_CALC_WIND_CHILL,
         "30",
         "30",
         {"20", "30"}},
        {"wind chill at exactly 5 km/h",
         kWindTab,
         {IDC_KMH, IDC_CELSIUS, "5", IDC_STORE_WIND_SPEED, "0", IDC_STORE_TEMPERATURE},
         IDC_CALC_WIND_CHILL,
         "-1.58942",
         "-1.5894239550074207",
         {"5", "0"}},
        {"wind chill below 5 km/h is the temperature",
         kWindTab,
         {IDC_KMH, IDC_CELSIUS, "4.999", IDC_STORE_WIND_SPEED, "0", IDC_STORE_TEMPERATURE},
         IDC_CALC_WIND_CHILL,
         "0",
         "0",
         {"4.9989999999999997", "0"}},
        {"wind chill 10 mph 14 F, in F",
         kWindTab,
         {"10", IDC_STORE_WIND_SPEED, "14", IDC_STORE_TEMPERATURE},
         IDC_CALC_WIND_CHILL,
         "1.37435",
         "1.3743456438504822",
         {"16.093440000000001", "-10"}},
        // Pressure page: sea level, observed, altitude.
        {"fresh sea level, inches of mercury",
         kPressureTab,
         {},
         IDC_CALC_SEA_LEVEL,
         "29.5211",
         "29.521128510868131",
         {"1000", "1000", "0"}},
        {"fresh sea level, mm of mercury",
         kPressureTab,
         {IDC_MMHG},
         IDC_CALC_SEA_LEVEL,
         "749.837",
         "749.83666417605048",
         {"1000", "1000", "0"}},
        {"fresh sea level, millibars",
         kPressureTab,
         {IDC_MILLIBAR},
         IDC_CALC_SEA_LEVEL,
         "999.7",
         "999.70000000000005",
         {"1000", "1000", "0"}},
        {"fresh observed, millibars",
         kPressureTab,
         {IDC_MILLIBAR},
         IDC_CALC_OBSERVED,
         "1000.3",
         "1000.2999999999998",
         {"1000", "1000", "0"}},
        {"fresh altitude, feet",
         kPressureTab,
         {},
         IDC_CALC_ALTITUDE,
         "0",
         "0",
         {"1000", "1000", "0"}},
        {"sea level from 900 mb at 1000 m",
         kPressureTab,
         {IDC_MILLIBAR, IDC_METERS, "900", IDC_STORE_OBSERVED, "1000", IDC_STORE_ALTITUDE},
         IDC_CALC_SEA_LEVEL,
         "1014.35",
         "1014.3512391005879",
         {"1000", "900", "1000"}},
        {"and back to the observed pressure",
         kPressureTab,
         {IDC_MILLIBAR, IDC_METERS, "900", IDC_STORE_OBSERVED, "1000", IDC_STORE_ALTITUDE,
          IDC_CALC_SEA_LEVEL, IDC_STORE_SEA_LEVEL},
         IDC_CALC_OBSERVED,
         "900",
         "899.99999999999932",
         {"1014.3512391005879", "900", "1000"}},
        {"observed from 1013.25 mb at 1000 m",
         kPressureTab,
         {IDC_MILLIBAR, IDC_METERS, "1013.25", IDC_STORE_SEA_LEVEL, "1000", IDC_STORE_ALTITUDE},
         IDC_CALC_OBSERVED,
         "899.001",
         "899.00069378877072",
         {"1013.25", "1000", "1000"}},
        {"and the altitude from it, in feet",
         kPressureTab,
         {IDC_MILLIBAR, IDC_METERS, "1013.25", IDC_STORE_SEA_LEVEL, "1000", IDC_STORE_ALTITUDE,
          IDC_CALC_OBSERVED, IDC_STORE_OBSERVED, IDC_FEET},
         IDC_CALC_ALTITUDE,
         "3271.82",
         "3271.8160012920653",
         {"1013.25", "899.00069378877072", "1000"}},
        {"altitude over a sea-level pressure of 0",
         kPressureTab,
         {IDC_MILLIBAR, IDC_METERS, "0", IDC_STORE_SEA_LEVEL},
         IDC_CALC_ALTITUDE,
         "-inf",
         "-inf",
         {"0", "1000", "0"}},
    };
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the stored quantities and the chosen units must be back at their start, since many
        // setups set just some of them.
        Restart();
        Show(c.tab);
        for (const test::Step& step : c.setup) {
            Do({step});
        }
        // The setups end with a click or are empty, so no entry is open and "4" begins a new
        // number.
        Press("4+");  // a Calculate leaves the tape and a pending operation
        // Taken after "4+" and before the click. Whatever is not replaced below, such as the tape
        // with its 4 and the pending addition, must come through the Calculate unchanged.
        Snapshot want = State();
        Click(c.calculate);
        want.display = {c.shown};
        want.value = c.value;
        // The formula's result becomes the last result as well, although "=" was not pressed.
        want.last = c.value;
        // The result is not an open entry: the next digit starts a new number instead of extending
        // it.
        want.entering = 0;
        EXPECT_EQ(State(), want);
        // The result stays out of the record until Store is pressed: a fresh sea-level pressure of
        // 999.7 mb leaves the stored 1000 alone.
        EXPECT_EQ(test::StoredFields(App(), c.tab), c.fields);
    }
}

// The operator key's operand survives the formula, which supplies the
// second operand as the display shows it.
TEST_F(QuantityTest, CalculateBetweenAnOperatorAndEquals) {
    // The page starts in inches of mercury, so the calculated 999.7 mb appears as 29.5211.
    Show(kPressureTab);
    Do({"5+", IDC_CALC_SEA_LEVEL, "="});
    // "=" adds the six digits on the display, 5 + 29.5211 = 34.5211; with the full value
    // 29.521128510868131 the sum would end in 34.52112851. The tape has the newest line first, so
    // the formula's number stands above the 5.
    EXPECT_EQ(
        State(),
        (Snapshot{
            {"34.5211"}, {"29.5211", "5"}, "34.521100000000004", "34.521100000000004", "0", 0, 0}));
}

}  // namespace
}  // namespace skelmar
