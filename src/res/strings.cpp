/*
 * Supplies the program's fixed English texts by identifier: the string table's entries, the names
 * a screen reader speaks for keypad keys, and the help text of a control on a given page. Each
 * lookup goes through constant data, from a switch or from the top of a table, and answers with an
 * empty view when nothing matches. The views point at string literals, so they stay valid for the
 * whole run and nobody frees them. These texts are also what the window looks its translations up
 * by, so a reworded text shows in English until the translations carry the new wording.
 */
#include "res/strings.h"

#include "res/resource.h"

namespace skelmar {

std::string_view LoadString(int id) {
    switch (id) {
        case IDS_ABOUTBOX:
            // The ampersand marks the menu's access key, here A, and is part of the text that a
            // translation is looked up by.
            return "&About Skelmar...";
        case IDS_CAPTION:
            return "Skelmar";
        default:
            // An unknown identifier gives a view of length 0 whose data() is null, so callers test
            // empty() and do not pass data() on as a C string.
            return {};
    }
}

namespace {

// One row per key, without a page: an identifier that means different buttons on different pages,
// such as 1054, cannot be listed here, because SpokenName could not tell the two apart.
struct Spoken {
    int id;
    std::string_view name;
};

// A caption of letters comes first, then what it means; a caption of
// symbols is no word a user says, and is said in words.
constexpr Spoken kSpokenNames[] = {
    {IDC_CLEAR, "C, clear"},
    {IDC_CLEAR_ENTRY, "CE, clear entry"},
    {IDC_BACKSPACE, "Backspace"},
    {IDC_MEMORY_CLEAR, "MC, memory clear"},
    {IDC_MEMORY_RECALL, "MR, memory recall"},
    {IDC_MEMORY_STORE, "MS, memory store"},
    {IDC_MULTIPLY, "Multiply"},
    {IDC_SUBTRACT, "Subtract"},
    {IDC_ADD, "Add"},
    {IDC_DIVIDE, "Divide"},
    {IDC_SIGN, "Change sign"},
    {IDC_POINT, "Decimal point"},
    {IDC_EQUALS, "Equals"},
};

// A row is found by page and identifier together. The same identifier may therefore appear in
// several rows, as IDC_KELVIN does for Temperature and for Wind, provided their pages differ.
struct Help {
    int page;  // 0: the keypad, on every quantity page
    int id;
    std::string_view text;
};

// Identifiers 1054 and 1055 mean different buttons on the Temperature and
// Pressure pages, so each text belongs to its page.
constexpr Help kHelp[] = {
    {0, IDC_MEMORY_CLEAR, "Set the memory to 0"},
    {0, IDC_MEMORY_RECALL, "Show the number kept in the memory"},
    {0, IDC_MEMORY_STORE, "Keep the shown number in the memory"},

    {IDD_TEMPERATURE, IDC_FAHRENHEIT,
     "Show temperatures in degrees Fahrenheit, converting the shown number"},
    {IDD_TEMPERATURE, IDC_CELSIUS,
     "Show temperatures in degrees Celsius, converting the shown number"},
    {IDD_TEMPERATURE, IDC_KELVIN, "Show temperatures in kelvin, converting the shown number"},
    {IDD_TEMPERATURE, IDC_STORE_TEMPERATURE, "Keep the shown number as the temperature"},
    {IDD_TEMPERATURE, IDC_STORE_DEW_POINT, "Keep the shown number as the dew point"},
    {IDD_TEMPERATURE, IDC_STORE_HUMIDITY,
     "Keep the shown number as the relative humidity, in percent"},
    {IDD_TEMPERATURE, IDC_RECALL_TEMPERATURE, "Show the kept temperature in the selected unit"},
    {IDD_TEMPERATURE, IDC_RECALL_DEW_POINT, "Show the kept dew point in the selected unit"},
    {IDD_TEMPERATURE, IDC_RECALL_HUMIDITY, "Show the kept relative humidity, in percent"},
    {IDD_TEMPERATURE, IDC_CALC_HEAT_INDEX,
     "Heat index from the kept temperature and humidity (NWS procedure)"},
    {IDD_TEMPERATURE, IDC_CALC_DEW_POINT, "Dew point from the kept temperature and humidity"},
    {IDD_TEMPERATURE, IDC_CALC_HUMIDITY,
     "Relative humidity from the kept temperature and dew point"},

    {IDD_WIND, IDC_MPH, "Show wind speeds in miles per hour, converting the shown number"},
    {IDD_WIND, IDC_KNOTS, "Show wind speeds in knots, converting the shown number"},
    {IDD_WIND, IDC_KMH, "Show wind speeds in kilometers per hour, converting the shown number"},
    {IDD_WIND, IDC_MPS, "Show wind speeds in meters per second, converting the shown number"},
    {IDD_WIND, IDC_FAHRENHEIT,
     "Show temperatures in degrees Fahrenheit, converting the shown number"},
    {IDD_WIND, IDC_CELSIUS, "Show temperatures in degrees Celsius, converting the shown number"},
    {IDD_WIND, IDC_KELVIN, "Show temperatures in kelvin, converting the shown number"},
    {IDD_WIND, IDC_STORE_WIND_SPEED, "Keep the shown number as the wind speed"},
    {IDD_WIND, IDC_STORE_TEMPERATURE, "Keep the shown number as the temperature"},
    {IDD_WIND, IDC_RECALL_WIND_SPEED, "Show the kept wind speed in the selected unit"},
    {IDD_WIND, IDC_RECALL_TEMPERATURE, "Show the kept temperature in the selected unit"},
    {IDD_WIND, IDC_CALC_WIND_CHILL,
     "Wind chill from the kept wind speed and temperature (2001 index)"},

    {IDD_PRESSURE, IDC_INHG, "Show pressures in inches of mercury, converting the shown number"},
    {IDD_PRESSURE, IDC_MMHG,
     "Show pressures in millimeters of mercury, converting the shown number"},
    {IDD_PRESSURE, IDC_MILLIBAR, "Show pressures in millibars, converting the shown number"},
    {IDD_PRESSURE, IDC_FEET, "Show altitudes in feet, converting the shown number"},
    {IDD_PRESSURE, IDC_METERS, "Show altitudes in meters, converting the shown number"},
    {IDD_PRESSURE, IDC_STORE_SEA_LEVEL, "Keep the shown number as the sea-level pressure"},
    {IDD_PRESSURE, IDC_STORE_OBSERVED, "Keep the shown number as the observed (station) pressure"},
    {IDD_PRESSURE, IDC_STORE_ALTITUDE, "Keep the shown number as the altitude"},
    {IDD_PRESSURE, IDC_RECALL_SEA_LEVEL, "Show the kept sea-level pressure in the selected unit"},
    {IDD_PRESSURE, IDC_RECALL_OBSERVED, "Show the kept observed pressure in the selected unit"},
    {IDD_PRESSURE, IDC_RECALL_ALTITUDE, "Show the kept altitude in the selected unit"},
    {IDD_PRESSURE, IDC_CALC_SEA_LEVEL,
     "Sea-level pressure from the kept observed pressure and altitude"},
    {IDD_PRESSURE, IDC_CALC_OBSERVED,
     "Observed (station) pressure from the kept sea-level pressure and altitude"},
    {IDD_PRESSURE, IDC_CALC_ALTITUDE,
     "Pressure altitude from the kept observed and sea-level pressures"},

    {IDD_PRECIPITATION, IDC_INCHES, "Show precipitation in inches, converting the shown number"},
    {IDD_PRECIPITATION, IDC_CM, "Show precipitation in centimeters, converting the shown number"},
    {IDD_PRECIPITATION, IDC_MM, "Show precipitation in millimeters, converting the shown number"},
};

// Decides where the rows of page 0 apply. A new page with a keypad must be added here, or its
// memory keys lose their help texts; the About page and IDD_BASE give false.
bool IsQuantityPage(int pageId) {
    return pageId == IDD_TEMPERATURE || pageId == IDD_WIND || pageId == IDD_PRESSURE ||
           pageId == IDD_PRECIPITATION;
}

}  // namespace

// Goes through the table from the top and returns the first match. Digit keys and unit buttons
// have no row and give an empty view, which tells the caller that there is no name apart from the
// caption.
std::string_view SpokenName(int controlId) {
    for (const Spoken& row : kSpokenNames) {
        if (row.id == controlId) {
            return row.name;
        }
    }
    return {};
}

// Returns the first row that fits both page and control. For 1054 on the Pressure page, the
// Temperature row for IDC_RECALL_HUMIDITY has the same identifier but page 107 instead of 104, so
// the search goes on to IDC_FEET and its text about feet.
std::string_view ControlHelp(int pageId, int controlId) {
    for (const Help& row : kHelp) {
        // The page 0 rows stand first in the table, so they win over a later row that a single
        // page might add for the same key; such a row would have to go above them.
        if (row.id == controlId &&
            (row.page == pageId || (row.page == 0 && IsQuantityPage(pageId)))) {
            return row.text;
        }
    }
    // Reached for controls without help, such as the digits, and for a control asked about on a
    // page that has no row for it, such as IDC_MPH on the Pressure page.
    return {};
}

}  // namespace skelmar
