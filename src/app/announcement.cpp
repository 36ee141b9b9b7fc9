/*
 * Turns a finished command into one sentence to speak. Announcement looks for the page and control
 * in the button table first, then in the page's unit groups, and otherwise falls back to the bare
 * display text. It reads the page as it stands at the call, so it has to run after the command has
 * done its work. UnitName and SpokenNumber supply the parts, and Fill sets them into a pattern
 * that has already been through the lookup. SpokenTexts lists the same constants and table entries
 * that these functions look up.
 */
#include "app/announcement.h"

#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/calcstate.h"
#include "calc/number_text.h"
#include "calc/units.h"
#include "res/resource.h"

namespace skelmar {

namespace {

// The lookup receives the English text itself, so a reworded pattern reaches it as a new text. The
// place numbers follow the argument order in Announcement; a translation may move them, as in "%3
// %2: %1", and is still filled correctly.
constexpr std::string_view kCalculated = "%1 %2 %3";  // quantity, value, unit
constexpr std::string_view kStored = "%1 stored, %2 %3";
constexpr std::string_view kRecalled = "%1 recalled, %2 %3";
constexpr std::string_view kUnitChanged = "%1, %2";         // unit, value
constexpr std::string_view kTabShown = "%1 tab, %2 of %3";  // label, place, count

// SpokenNumber chooses among the first three; the last serves as the unit of a quantity that has
// no unit group.
constexpr std::string_view kNotANumber = "not a number";
constexpr std::string_view kInfinity = "infinity";
constexpr std::string_view kMinusInfinity = "minus infinity";
constexpr std::string_view kPercent = "percent";

// Selects the pattern, and for Store also the value spoken when the display is empty.
enum class Action { Calculate, Store, Recall };

// A Store, Recall or Calculate button of a page: the quantity it concerns and
// the units it is shown in (none: relative humidity, in percent). The same
// identifier means different buttons on the Temperature and Pressure pages.
struct QuantityButton {
    int page;
    int id;
    Action action;
    std::string_view quantity;
    const UnitGroup* units;
};

// A button without a row here, and in none of its page's unit groups, is announced by its value
// alone, and only if it wrote the display.
const QuantityButton kQuantityButtons[] = {
    {IDD_TEMPERATURE, IDC_STORE_TEMPERATURE, Action::Store, "Temperature", &kTemperatureUnits},
    {IDD_TEMPERATURE, IDC_STORE_DEW_POINT, Action::Store, "Dew point", &kTemperatureUnits},
    {IDD_TEMPERATURE, IDC_STORE_HUMIDITY, Action::Store, "Relative humidity", nullptr},
    {IDD_TEMPERATURE, IDC_RECALL_TEMPERATURE, Action::Recall, "Temperature", &kTemperatureUnits},
    {IDD_TEMPERATURE, IDC_RECALL_DEW_POINT, Action::Recall, "Dew point", &kTemperatureUnits},
    {IDD_TEMPERATURE, IDC_RECALL_HUMIDITY, Action::Recall, "Relative humidity", nullptr},
    {IDD_TEMPERATURE, IDC_CALC_HEAT_INDEX, Action::Calculate, "Heat index", &kTemperatureUnits},
    {IDD_TEMPERATURE, IDC_CALC_DEW_POINT, Action::Calculate, "Dew point", &kTemperatureUnits},
    {IDD_TEMPERATURE, IDC_CALC_HUMIDITY, Action::Calculate, "Relative humidity", nullptr},

    {IDD_WIND, IDC_STORE_WIND_SPEED, Action::Store, "Wind speed", &kSpeedUnits},
    {IDD_WIND, IDC_STORE_TEMPERATURE, Action::Store, "Temperature", &kTemperatureUnits},
    {IDD_WIND, IDC_RECALL_WIND_SPEED, Action::Recall, "Wind speed", &kSpeedUnits},
    {IDD_WIND, IDC_RECALL_TEMPERATURE, Action::Recall, "Temperature", &kTemperatureUnits},
    {IDD_WIND, IDC_CALC_WIND_CHILL, Action::Calculate, "Wind chill", &kTemperatureUnits},

    {IDD_PRESSURE, IDC_STORE_SEA_LEVEL, Action::Store, "Sea-level pressure", &kPressureUnits},
    {IDD_PRESSURE, IDC_STORE_OBSERVED, Action::Store, "Observed pressure", &kPressureUnits},
    {IDD_PRESSURE, IDC_STORE_ALTITUDE, Action::Store, "Altitude", &kAltitudeUnits},
    {IDD_PRESSURE, IDC_RECALL_SEA_LEVEL, Action::Recall, "Sea-level pressure", &kPressureUnits},
    {IDD_PRESSURE, IDC_RECALL_OBSERVED, Action::Recall, "Observed pressure", &kPressureUnits},
    {IDD_PRESSURE, IDC_RECALL_ALTITUDE, Action::Recall, "Altitude", &kAltitudeUnits},
    {IDD_PRESSURE, IDC_CALC_SEA_LEVEL, Action::Calculate, "Sea-level pressure", &kPressureUnits},
    {IDD_PRESSURE, IDC_CALC_OBSERVED, Action::Calculate, "Observed pressure", &kPressureUnits},
    {IDD_PRESSURE, IDC_CALC_ALTITUDE, Action::Calculate, "Pressure altitude", &kAltitudeUnits},
};

// The unit groups of each page, and each unit's name in words, by unit code.
struct PageUnits {
    int page;
    const UnitGroup* units;
};

// A page with two groups has two rows; Announcement tries them in turn until one group knows the
// button.
const PageUnits kPageUnits[] = {
    {IDD_TEMPERATURE, &kTemperatureUnits}, {IDD_WIND, &kSpeedUnits},
    {IDD_WIND, &kTemperatureUnits},        {IDD_PRESSURE, &kPressureUnits},
    {IDD_PRESSURE, &kAltitudeUnits},       {IDD_PRECIPITATION, &kPrecipitationUnits},
};

struct UnitWord {
    const UnitGroup* units;
    int code;
    std::string_view word;
};

// A unit without a row gets an empty name from UnitName, so a new unit code needs its words here.
const UnitWord kUnitWords[] = {
    {&kTemperatureUnits, UNIT_FAHRENHEIT, "degrees Fahrenheit"},
    {&kTemperatureUnits, UNIT_CELSIUS, "degrees Celsius"},
    {&kTemperatureUnits, UNIT_KELVIN, "kelvin"},
    {&kSpeedUnits, SPEED_MPH, "miles per hour"},
    {&kSpeedUnits, SPEED_KNOTS, "knots"},
    {&kSpeedUnits, SPEED_KMH, "kilometers per hour"},
    {&kSpeedUnits, SPEED_MPS, "meters per second"},
    {&kPressureUnits, PRESSURE_INHG, "inches of mercury"},
    {&kPressureUnits, PRESSURE_MMHG, "millimeters of mercury"},
    {&kPressureUnits, PRESSURE_MB, "millibars"},
    {&kAltitudeUnits, ALTITUDE_FEET, "feet"},
    {&kAltitudeUnits, ALTITUDE_METERS, "meters"},
    {&kPrecipitationUnits, PRECIP_INCHES, "inches"},
    {&kPrecipitationUnits, PRECIP_CM, "centimeters"},
    {&kPrecipitationUnits, PRECIP_MM, "millimeters"},
};

// Every text looked up, for the translations' markers and their test.
const std::vector<std::string_view> kAllTexts = [] {
    std::vector<std::string_view> texts{kCalculated,  kStored,        kRecalled,
                                        kUnitChanged, kTabShown,      kNotANumber,
                                        kInfinity,    kMinusInfinity, kPercent};
    for (const QuantityButton& button : kQuantityButtons) {
        // Quantities recur from row to row: "Temperature" stands in four of them but is listed
        // once.
        bool known = false;
        for (const std::string_view text : texts) {
            known = known || text == button.quantity;
        }
        if (!known) {
            texts.push_back(button.quantity);
        }
    }
    // The words differ from row to row, so they are added without the check above.
    for (const UnitWord& unit : kUnitWords) {
        texts.push_back(unit.word);
    }
    return texts;
}();

// `pattern` with %1, %2, ... replaced by `args`, in one pass.
std::string Fill(std::string_view pattern, std::initializer_list<std::string> args) {
    std::string out;
    // Inserted text is not scanned again, so a "%1" inside an argument stays as it is. A '%' with
    // no digit from 1 to 9 after it is copied unchanged.
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            // "%3" gives index 2. A place beyond the arguments adds nothing, but its digit is
            // still skipped.
            const size_t n = static_cast<size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
            }
            ++i;
        } else {
            out += pattern[i];
        }
    }
    // A missing part leaves no blank at either end.
    const size_t first = out.find_first_not_of(' ');
    // Nothing but blanks, or nothing at all: substr from npos would throw.
    if (first == std::string::npos) {
        return {};
    }
    // With an empty unit, "Heat index 91 " has its first letter at 0 and its last digit at 12, so
    // 13 characters are kept. Blanks between the parts are left alone.
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// The name of the unit in which `page` now shows quantities of `units`.
std::string UnitName(const CSkelmarBasePropertyPage& page, const UnitGroup* units,
                     const SpokenLookup& lookup) {
    if (units == nullptr) {
        return lookup(kPercent);
    }
    // The checked button is read at the time of the call, so the name fits the unit the page shows
    // then, not the one before the command.
    const int code = units->CodeOfButton(page.GetCheckedRadioButton(units->firstId, units->lastId));
    for (const UnitWord& unit : kUnitWords) {
        // A code counts only within its own group, so both must agree.
        if (unit.units == units && unit.code == code) {
            return lookup(unit.word);
        }
    }
    return {};
}

// `word` must be lowercase, because only `text` is folded: "NaN" matches "nan".
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    // Equal lengths keep the index below valid for both, and keep "info" from matching "inf".
    if (text.size() != word.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold for a byte above 127.
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The sign is set aside before the comparison, so "nan" and "-nan" read the same while "-inf" and
// "inf" differ. Any other text, an empty one included, comes back unchanged with its sign.
std::string SpokenNumber(std::string_view shown, const SpokenLookup& lookup) {
    const bool negative = !shown.empty() && shown.front() == '-';
    const std::string_view magnitude = negative ? shown.substr(1) : shown;
    if (EqualsIgnoringCase(magnitude, "nan")) {
        return lookup(kNotANumber);
    }
    if (EqualsIgnoringCase(magnitude, "inf")) {
        return lookup(negative ? kMinusInfinity : kInfinity);
    }
    return std::string(shown);
}

std::string Announcement(const CSkelmarBasePropertyPage& page, int id, bool displayWritten,
                         const SpokenLookup& lookup) {
    std::string shown;
    page.GetDisplayText(shown);
    const int pageId = page.Template().id;
    for (const QuantityButton& button : kQuantityButtons) {
        // The page must match too: IDC_STORE_TEMPERATURE has a row on both the Temperature and the
        // Wind page.
        if (button.page != pageId || button.id != id) {
            continue;
        }
        // Only Store replaces an empty display; the other two actions speak what the display
        // holds.
        if (button.action == Action::Store && shown.empty()) {
            shown = FormatValue(g_value);  // what an empty display stores
        }
        const std::string_view pattern = button.action == Action::Calculate ? kCalculated
                                         : button.action == Action::Store   ? kStored
                                                                            : kRecalled;
        // Storing 20 on a page set to Celsius fills "%1 stored, %2 %3" as "Temperature stored, 20
        // degrees Celsius". Returning here keeps the button from being tried as a unit button.
        return Fill(lookup(pattern), {lookup(button.quantity), SpokenNumber(shown, lookup),
                                      UnitName(page, button.units, lookup)});
    }
    for (const PageUnits& row : kPageUnits) {
        // A negative code means that the button is not of this group.
        if (row.page == pageId && row.units->CodeOfButton(id) >= 0) {
            // Without a value the pattern "%1, %2" would leave a trailing comma, as in "knots,",
            // which Fill does not trim.
            if (shown.empty()) {
                return UnitName(page, row.units, lookup);
            }
            return Fill(lookup(kUnitChanged),
                        {UnitName(page, row.units, lookup), SpokenNumber(shown, lookup)});
        }
    }
    // An empty result tells Commands::CommandDone that there is nothing to announce.
    return displayWritten ? SpokenNumber(shown, lookup) : std::string();
}

std::string TabAnnouncement(std::string_view label, int index, int count,
                            const SpokenLookup& lookup) {
    // The label goes in as given; only the pattern is looked up. Index 0 is spoken as 1, so index
    // 4 of 5 tabs is "5 of 5".
    return Fill(lookup(kTabShown),
                {std::string(label), std::to_string(index + 1), std::to_string(count)});
}

// The span views a vector filled during static initialization, so it must not be requested from
// another file's static initializer. After that it stays valid while the program runs.
std::span<const std::string_view> SpokenTexts() {
    return kAllTexts;
}

}  // namespace skelmar
