// What a screen reader is told after a command: the quantity, value and unit
// of Store, Recall and Calculate, the unit after a unit change, the value
// alone otherwise, infinities and NaN in words, in the user's language.
#include "app/announcement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "keypad_fixture.h"

namespace skelmar {
namespace {

std::string English(std::string_view text) {
    return std::string(text);
}

// The command the page last told its view of, as a window hears it.
class LastCommand : public pagekit::CommandView {
  public:
    // Keeps the latest id only; 0 means that no command has been reported yet.
    void CommandDone(int id) override { last = id; }
    int last = 0;
};

// `displayWritten` is part of the case's input, not something measured: the test hands it to
// Announcement as a window would after watching its display.
struct Case {
    const char* what;
    int tab;
    std::vector<test::Step> before;  // steps leading up to the command
    int command;                     // the command spoken after
    bool displayWritten;
    std::string said;
};

class AnnouncementTest : public test::AppTest {
  protected:
    // Runs every case from a restarted program, so no unit, stored value or memory leaks from one
    // case into the next. The view is attached only after the leading steps, so `told` hears the
    // spoken command and not the steps before it.
    void ExpectSaid(const std::vector<Case>& cases, const SpokenLookup& lookup) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Restart();
            Show(c.tab);
            for (const test::Step& step : c.before) {
                Do({step});
            }
            LastCommand told;
            Calc().SetCommandView(&told);
            Click(c.command);
            // `told` lives for one round of the loop, so the page must let go of it before the
            // round ends.
            Calc().SetCommandView(nullptr);
            // The page has to report the same id that was clicked, since a window passes the
            // reported id on to Announcement.
            EXPECT_EQ(told.last, c.command);
            EXPECT_EQ(Announcement(Calc(), c.command, c.displayWritten, lookup), c.said);
        }
    }
};

// The stores pass `displayWritten` as false and still expect a value, because for these buttons
// the quantity is worth saying even when the display stays as it was. Some results can be checked
// by hand: 212 stored in Fahrenheit and recalled in Celsius is (212 - 32) / 1.8 = 100, a dew point
// equal to the temperature means 100 percent humidity, and two equal pressures give an altitude of
// 0. In the wind speed case the unit is clicked before the digits, so 20 is typed in knots and not
// converted into them.
TEST_F(AnnouncementTest, QuantityButtonsSayQuantityValueAndUnit) {
    ExpectSaid(
        {
            {"heat index",
             kTemperatureTab,
             {"86", IDC_STORE_TEMPERATURE, "60", IDC_STORE_HUMIDITY},
             IDC_CALC_HEAT_INDEX,
             true,
             "Heat index 91.0977 degrees Fahrenheit"},
            {"store keeps the display's text",
             kTemperatureTab,
             {"91.50"},
             IDC_STORE_TEMPERATURE,
             false,
             "Temperature stored, 91.50 degrees Fahrenheit"},
            {"store from an empty display stores 0",
             kTemperatureTab,
             {},
             IDC_STORE_DEW_POINT,
             false,
             "Dew point stored, 0 degrees Fahrenheit"},
            {"humidity in percent",
             kTemperatureTab,
             {"60", IDC_STORE_HUMIDITY, "C"},
             IDC_RECALL_HUMIDITY,
             true,
             "Relative humidity recalled, 60 percent"},
            {"recall in the unit checked",
             kTemperatureTab,
             {"212", IDC_STORE_TEMPERATURE, IDC_CELSIUS, "C"},
             IDC_RECALL_TEMPERATURE,
             true,
             "Temperature recalled, 100 degrees Celsius"},
            {"1055 is Calculate Humidity here",
             kTemperatureTab,
             {"86", IDC_STORE_TEMPERATURE, "86", IDC_STORE_DEW_POINT},
             IDC_CALC_HUMIDITY,
             true,
             "Relative humidity 100 percent"},
            {"wind speed in knots",
             kWindTab,
             {IDC_KNOTS, "20"},
             IDC_STORE_WIND_SPEED,
             false,
             "Wind speed stored, 20 knots"},
            {"wind chill",
             kWindTab,
             {"20", IDC_STORE_WIND_SPEED, "5", IDC_STORE_TEMPERATURE},
             IDC_CALC_WIND_CHILL,
             true,
             "Wind chill -15.4878 degrees Fahrenheit"},
            {"altitude from two pressures",
             kPressureTab,
             {IDC_MILLIBAR, "1013.25", IDC_STORE_SEA_LEVEL, "1013.25", IDC_STORE_OBSERVED},
             IDC_CALC_ALTITUDE,
             true,
             "Pressure altitude 0 feet"},
            {"a value that is no number",
             kTemperatureTab,
             {"1/0="},
             IDC_STORE_TEMPERATURE,
             false,
             "Temperature stored, infinity degrees Fahrenheit"},
        },
        English);
}

// The number said is the one after the conversion: 212 F is 100 C, 32 F is 0 C, 1000 feet are
// 304.8 meters and 1 inch is 25.4 millimeters. With `displayWritten` false there is no new value,
// so the unit stands alone without the comma. Meters shares its command number with Calculate
// Humidity in the test above, so the wording has to depend on the page as well as on the id.
TEST_F(AnnouncementTest, UnitButtonsSayTheUnitAndTheConvertedValue) {
    ExpectSaid(
        {
            {"converted", kTemperatureTab, {"212"}, IDC_CELSIUS, true, "degrees Celsius, 100"},
            {"nothing shown: the unit alone", kTemperatureTab, {}, IDC_KELVIN, false, "kelvin"},
            {"1055 is Meters here", kPressureTab, {"1000"}, IDC_METERS, true, "meters, 304.8"},
            {"the second row of the Wind page",
             kWindTab,
             {"32"},
             IDC_CELSIUS,
             true,
             "degrees Celsius, 0"},
            {"precipitation", kPrecipitationTab, {"1"}, IDC_MM, true, "millimeters, 25.4"},
        },
        English);
}

// Here `displayWritten` decides: the first + after 12 changes nothing on the display and says
// nothing, while + after 12+3 completes the sum and says 15. Clear does write the display, but
// leaves it empty, so there is still nothing to say. The S in 1S/0 turns 1 into -1, which makes
// the quotient minus infinity. The sign printed for 0/0 differs between platforms, so both forms
// must give the same words.
TEST_F(AnnouncementTest, OtherCommandsSayTheValueTheyShowOrNothing) {
    ExpectSaid(
        {
            {"equals", kTemperatureTab, {"12+3"}, IDC_EQUALS, true, "15"},
            {"an operator completing a step", kWindTab, {"12+3"}, IDC_ADD, true, "15"},
            {"a first operator shows nothing new", kTemperatureTab, {"12"}, IDC_ADD, false, ""},
            {"memory recall", kPressureTab, {"7M C"}, IDC_MEMORY_RECALL, true, "7"},
            {"a digit", kTemperatureTab, {"8"}, IDC_DIGIT6, true, "86"},
            {"infinity", kTemperatureTab, {"1/0"}, IDC_EQUALS, true, "infinity"},
            {"minus infinity", kTemperatureTab, {"1S/0"}, IDC_EQUALS, true, "minus infinity"},
            {"NaN, either sign", kTemperatureTab, {"0/0"}, IDC_EQUALS, true, "not a number"},
            {"clear leaves nothing to say", kTemperatureTab, {"5"}, IDC_CLEAR, true, ""},
        },
        English);
}

// Only the whole text counts, in either case of letters: INF is put into words, but "infinite"
// merely begins like it and stays. Finite numbers keep their exact form, down to the sign of -0
// and the exponent of 1e+300, and an empty text stays empty.
TEST(SpokenNumberTest, NonFiniteValuesInWordsOthersAsShown) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"inf", "infinity"},      {"-inf", "minus infinity"}, {"nan", "not a number"},
        {"-nan", "not a number"}, {"INF", "infinity"},        {"-0", "-0"},
        {"1e+300", "1e+300"},     {"infinite", "infinite"},   {"", ""},
    };
    for (const auto& [shown, said] : cases) {
        EXPECT_EQ(SpokenNumber(shown, English), said) << shown;
    }
}

// The index passed in counts from 0, the place spoken from 1: index 4 of 5 is "5 of 5".
TEST(TabAnnouncementTest, NameAndPlaceCountedFromOne) {
    EXPECT_EQ(TabAnnouncement("Temperature", 0, 5, English), "Temperature tab, 1 of 5");
    EXPECT_EQ(TabAnnouncement("About", 4, 5, English), "About tab, 5 of 5");
    // Translates the pattern alone. The tab's name is passed in already translated, and the
    // numbers are filled in after the lookup, so the translation can put the name after the word
    // for "tab".
    const SpokenLookup arabic = [](std::string_view english) {
        return english == "%1 tab, %2 of %3" ? std::string("علامة التبويب %1، %2 من %3")
                                             : std::string(english);
    };
    EXPECT_EQ(TabAnnouncement("الرياح", 1, 5, arabic), "علامة التبويب الرياح، 2 من 5");
}

// Each text is looked up whole, so a language orders the parts as it needs;
// a text the lookup lacks comes back as it was given.
TEST_F(AnnouncementTest, EveryPartComesFromTheLookup) {
    // The keys include the patterns as well as the words. "%1, %2" is turned round on purpose:
    // "degrees Celsius, 100" becomes "100 Grad Celsius", which fails if the parts are joined in a
    // fixed order.
    const std::map<std::string_view, std::string> german = {
        {"%1 stored, %2 %3", "%1 gespeichert: %2 %3"},
        {"%1 %2 %3", "%1: %2 %3"},
        {"%1, %2", "%2 %1"},
        {"Temperature", "Temperatur"},
        {"Heat index", "Hitzeindex"},
        {"degrees Fahrenheit", "Grad Fahrenheit"},
        {"degrees Celsius", "Grad Celsius"},
        {"minus infinity", "minus unendlich"},
    };
    const SpokenLookup lookup = [&german](std::string_view english) {
        const auto it = german.find(english);
        return it != german.end() ? it->second : std::string(english);
    };
    // The numbers themselves are not in the map and must come through unchanged, as 91.0977 does.
    ExpectSaid(
        {
            {"store",
             kTemperatureTab,
             {"86"},
             IDC_STORE_TEMPERATURE,
             false,
             "Temperatur gespeichert: 86 Grad Fahrenheit"},
            {"calculate",
             kTemperatureTab,
             {"86", IDC_STORE_TEMPERATURE, "60", IDC_STORE_HUMIDITY},
             IDC_CALC_HEAT_INDEX,
             true,
             "Hitzeindex: 91.0977 Grad Fahrenheit"},
            {"unit, reordered", kTemperatureTab, {"212"}, IDC_CELSIUS, true, "100 Grad Celsius"},
            {"a value in words", kTemperatureTab, {"1S/0"}, IDC_EQUALS, true, "minus unendlich"},
        },
        lookup);
    // Every text looked up is one of those listed for the translators.
    const auto listed = SpokenTexts();
    // This works in one direction: a key added to `german` has to be in SpokenTexts() too, but a
    // listed text that no case uses goes unnoticed.
    for (const auto& [english, translated] : german) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), english), listed.end()) << english;
    }
}

}  // namespace
}  // namespace skelmar
