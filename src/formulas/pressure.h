// Pressure formulas of the Pressure page. Pressures are in millibars
// (hectopascals), altitudes in metres. No input is checked: impossible inputs
// come out as NaN or infinity.
#pragma once

namespace skelmar {

// Sea-level pressure (altimeter setting) from the observed station pressure,
// by the altimeter-setting formula with its 0.3 mb offset.
double SeaLevelPressure(double observedMb, double altitudeM);

// Observed station pressure from the sea-level pressure: the altimeter-setting
// formula solved for the station pressure, with the same coefficient, so that
// it undoes SeaLevelPressure up to rounding.
double StationPressure(double seaLevelMb, double altitudeM);

// Pressure altitude in metres, by the standard-atmosphere pressure-altitude
// formula referred to the given sea-level pressure (no 0.3 mb offset).
double PressureAltitude(double observedMb, double seaLevelMb);

}  // namespace skelmar
