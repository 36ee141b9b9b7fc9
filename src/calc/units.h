// Unit groups: rows of radio buttons that choose the unit in which a page shows
// one kind of quantity, with the conversions between every pair of units.
#pragma once

#include <span>

namespace skelmar {

inline constexpr int UNIT_CELSIUS = 0;
inline constexpr int UNIT_FAHRENHEIT = 1;
inline constexpr int UNIT_KELVIN = 2;

inline constexpr int SPEED_MPH = 0;
inline constexpr int SPEED_KNOTS = 1;
inline constexpr int SPEED_KMH = 2;
inline constexpr int SPEED_MPS = 3;

inline constexpr int PRESSURE_INHG = 0;
inline constexpr int PRESSURE_MMHG = 1;
inline constexpr int PRESSURE_MB = 2;

inline constexpr int ALTITUDE_FEET = 0;
inline constexpr int ALTITUDE_METERS = 1;

inline constexpr int PRECIP_INCHES = 0;
inline constexpr int PRECIP_CM = 1;
inline constexpr int PRECIP_MM = 2;

using Conversion = double (*)(double);

struct UnitGroup {
    static constexpr int kNoCanonical = -1;

    const char* name;  // for diagnostics and the script driver's dump
    int firstId;       // the buttons are firstId..lastId, one unit each
    int lastId;
    std::span<const int> buttonCodes;  // the code of button firstId + i
    int unitCount;                     // codes are 0..unitCount-1, one per button
    // conversions[from * unitCount + to]; null on the diagonal.
    std::span<const Conversion> conversions;
    int canonical;  // the code stored quantities are kept in, or kNoCanonical

    // The unit code of button `id`, or -1 when it is not in the group.
    int CodeOfButton(int id) const;
    bool IsCode(int code) const { return code >= 0 && code < unitCount; }
    // `x` in unit `from` expressed in unit `to`; unchanged when they agree.
    double Convert(double x, int from, int to) const;
    double ToCanonical(double x, int from) const { return Convert(x, from, canonical); }
    double FromCanonical(double x, int to) const { return Convert(x, canonical, to); }
};

extern const UnitGroup kTemperatureUnits;    // IDC_FAHRENHEIT..IDC_KELVIN, kept in Celsius
extern const UnitGroup kSpeedUnits;          // IDC_MPH..IDC_MPS, kept in km/h
extern const UnitGroup kPressureUnits;       // IDC_INHG..IDC_MILLIBAR, kept in millibars
extern const UnitGroup kAltitudeUnits;       // IDC_FEET..IDC_METERS, kept in metres
extern const UnitGroup kPrecipitationUnits;  // IDC_INCHES..IDC_MM, nothing kept

}  // namespace skelmar
