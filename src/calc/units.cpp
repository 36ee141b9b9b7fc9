#include "calc/units.h"

#include <cstddef>

#include "formulas/conversions.h"
#include "res/resource.h"

namespace skelmar {

int UnitGroup::CodeOfButton(int id) const {
    if (id < firstId || id > lastId) {
        return -1;
    }
    return buttonCodes[static_cast<size_t>(id - firstId)];
}

double UnitGroup::Convert(double x, int from, int to) const {
    if (from == to || !IsCode(from) || !IsCode(to)) {
        return x;
    }
    const Conversion convert = conversions[static_cast<size_t>(from * unitCount + to)];
    return convert != nullptr ? convert(x) : x;
}

namespace {

// Rows are the unit converted from, columns the unit converted to, both in
// code order.
constexpr int kTemperatureButtons[] = {UNIT_FAHRENHEIT, UNIT_CELSIUS, UNIT_KELVIN};
constexpr Conversion kTemperatureTable[] = {
    // from Celsius
    nullptr, CelsiusToFahrenheit, CelsiusToKelvin,
    // from Fahrenheit
    FahrenheitToCelsius, nullptr, FahrenheitToKelvin,
    // from Kelvin
    KelvinToCelsius, KelvinToFahrenheit, nullptr};

constexpr int kSpeedButtons[] = {SPEED_MPH, SPEED_KNOTS, SPEED_KMH, SPEED_MPS};
constexpr Conversion kSpeedTable[] = {
    // from mph
    nullptr, MphToKnots, MphToKmh, MphToMps,
    // from knots
    KnotsToMph, nullptr, KnotsToKmh, KnotsToMps,
    // from km/h
    KmhToMph, KmhToKnots, nullptr, KmhToMps,
    // from m/s
    MpsToMph, MpsToKnots, MpsToKmh, nullptr};

constexpr int kPressureButtons[] = {PRESSURE_INHG, PRESSURE_MMHG, PRESSURE_MB};
constexpr Conversion kPressureTable[] = {
    // from inches of mercury
    nullptr, InHgToMmHg, InHgToMb,
    // from millimetres of mercury
    MmHgToInHg, nullptr, MmHgToMb,
    // from millibars
    MbToInHg, MbToMmHg, nullptr};

constexpr int kAltitudeButtons[] = {ALTITUDE_FEET, ALTITUDE_METERS};
constexpr Conversion kAltitudeTable[] = {
    // from feet
    nullptr, FeetToMeters,
    // from metres
    MetersToFeet, nullptr};

constexpr int kPrecipitationButtons[] = {PRECIP_INCHES, PRECIP_CM, PRECIP_MM};
constexpr Conversion kPrecipitationTable[] = {
    // from inches
    nullptr, InchesToCm, InchesToMm,
    // from centimetres
    CmToInches, nullptr, CmToMm,
    // from millimetres
    MmToInches, MmToCm, nullptr};

// A group from its button codes and its matrix: the count of units is the
// number of codes, and the matrix must be that count squared.
template <std::size_t N, std::size_t M>
constexpr UnitGroup MakeGroup(const char* name, int firstId, int lastId,
                              const int (&buttonCodes)[N], const Conversion (&conversions)[M],
                              int canonical) {
    static_assert(M == N * N, "one conversion for each pair of units");
    return {name, firstId, lastId, buttonCodes, static_cast<int>(N), conversions, canonical};
}

}  // namespace

const UnitGroup kTemperatureUnits = MakeGroup("temperature", IDC_FAHRENHEIT, IDC_KELVIN,
                                              kTemperatureButtons, kTemperatureTable, UNIT_CELSIUS);
const UnitGroup kSpeedUnits =
    MakeGroup("speed", IDC_MPH, IDC_MPS, kSpeedButtons, kSpeedTable, SPEED_KMH);
const UnitGroup kPressureUnits =
    MakeGroup("pressure", IDC_INHG, IDC_MILLIBAR, kPressureButtons, kPressureTable, PRESSURE_MB);
const UnitGroup kAltitudeUnits =
    MakeGroup("altitude", IDC_FEET, IDC_METERS, kAltitudeButtons, kAltitudeTable, ALTITUDE_METERS);
const UnitGroup kPrecipitationUnits =
    MakeGroup("precipitation", IDC_INCHES, IDC_MM, kPrecipitationButtons, kPrecipitationTable,
              UnitGroup::kNoCanonical);

}  // namespace skelmar
