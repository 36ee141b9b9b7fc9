// Pressure formulas of the Pressure page. Pressures are in millibars
// (hectopascals), altitudes in metres. No input is checked: impossible inputs
// come out as NaN or infinity.
//
// All three rest on the troposphere of the standard atmosphere (ICAO; US
// Standard Atmosphere 1976): sea-level pressure 1013.25 hPa, a lapse rate of
// 0.0065 K/m, and the exponent R L / g. They take the US National Weather
// Service's constants, which depart from the standard atmosphere's own: 288 K
// for its 288.15 K at sea level, and n = 0.190284 for its 0.190263
// (1 / 5.25588).
#pragma once

namespace skelmar {

// Sea-level pressure (altimeter setting) from the observed station pressure P
// at the station's altitude z.
//
// Follows the NWS altimeter-setting formula, in hPa and metres,
//   AS = (P - 0.3) (1 + (1013.25^n * 0.0065 / 288) z / (P - 0.3)^n)^(1/n),
// with its 0.3 hPa taken off the station pressure; the coefficient of z comes
// to about 8.42288e-05 per metre. (The ASOS algorithm states the same relation
// in inches of mercury and feet with rounder constants and no offset.) It
// reduces through the standard atmosphere, not with the observed temperature,
// so it gives the altimeter setting, not the sea-level pressure of a weather
// map.
double SeaLevelPressure(double observedMb, double altitudeM);

// Observed station pressure from the sea-level pressure (altimeter setting)
// AS at altitude z.
//
// Follows the same NWS formula solved for the station pressure,
//   P = (AS^n - (1013.25^n * 0.0065 / 288) z)^(1/n) + 0.3,
// with the coefficient worked out in the same way as SeaLevelPressure does, so
// that it undoes SeaLevelPressure up to rounding.
double StationPressure(double seaLevelMb, double altitudeM);

// Altitude from the observed pressure P and the sea-level pressure A.
//
// Follows the NWS pressure-altitude formula,
//   PA = 145366.45 ft * (1 - (P / 1013.25)^0.190284),
// with its factor taken in metres as 145366.45 * 0.3048 = 44307.69396 m. The
// standard atmosphere's own factor is T0 / L = 288.15 / 0.0065 = 44330.77 m
// (145442.16 ft); the NWS's is close to 288 / 0.0065 = 44307.69 m.
//
// Departs from it: the reference is the given sea-level pressure, not the
// standard 1013.25 hPa, so the result is the height above the level where that
// pressure would be found in the standard atmosphere (what an altimeter set to
// it reads); it is the pressure altitude proper only when A is 1013.25. There
// is no 0.3 hPa offset, so it is not the inverse of either formula above.
double PressureAltitude(double observedMb, double seaLevelMb);

}  // namespace skelmar
