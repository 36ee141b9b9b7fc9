#include "formulas/pressure.h"

#include "formulas/ieee.h"

namespace skelmar {

using ieee::Real;

namespace {

// The standard-atmosphere exponent R L / g as the NWS gives it (the standard
// atmosphere's own is 0.190263), and the double nearest to its reciprocal.
constexpr double kExponent = 0.190284;
constexpr double kInverseExponent = 5.255302600323726;
// Offset between the station pressure and the pressure the altimeter setting
// uses: the NWS formula's 0.3 hPa.
constexpr double kOffsetMb = 0.3;
// The NWS's 145366.45 ft of pressure-altitude coefficient, in metres (product
// in doubles).
constexpr double kPressureAltitudeM = 44307.693960000004;

// The coefficient of altitude in the altimeter-setting formula, about
// 8.42288e-05 per metre: 1013.25^0.190284 times the lapse rate over the
// sea-level temperature, 0.0065 K/m over the NWS's 288 K (the last factor is
// the nearest double to 0.0065/288).
// Worked out at run time so both directions use the same value.
Real AltitudeCoefficient() {
    return ieee::Pow(1013.25, kExponent) * 2.2569444444444443e-05;
}

}  // namespace

double SeaLevelPressure(double observedMb, double altitudeM) {
    const Real q = Real(observedMb) - kOffsetMb;
    const Real u = ieee::Pow(q, kExponent);
    const Real v = altitudeM / u;
    const Real k = AltitudeCoefficient();
    const Real w = v * k + 1;
    return (ieee::Pow(w, kInverseExponent) * q).value();
}

double StationPressure(double seaLevelMb, double altitudeM) {
    const Real k = AltitudeCoefficient();
    const Real u = ieee::Pow(seaLevelMb, kExponent) - altitudeM * k;
    return (ieee::Pow(u, kInverseExponent) + kOffsetMb).value();
}

double PressureAltitude(double observedMb, double seaLevelMb) {
    const Real u = ieee::Pow(Real(observedMb) / seaLevelMb, kExponent);
    return ((1 - u) * kPressureAltitudeM).value();
}

}  // namespace skelmar
