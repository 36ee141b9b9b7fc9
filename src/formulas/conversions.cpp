/*
 * Converts a value between units of temperature, speed, pressure, length and precipitation. The
 * first functions apply a constant directly, and the later ones chain those through an
 * intermediate unit, so a changed constant also reaches every chain built on it. All share one
 * signature, which lets the unit groups keep them in tables of function pointers. Nothing checks
 * the range: a negative speed is scaled like any other.
 */
#include "formulas/conversions.h"

namespace skelmar {

// Subtract first, scale second; the reverse order rounds differently.
double FahrenheitToCelsius(double x) {
    return (x - kFahrenheitOffset) * kFahrenheitToCelsiusScale;
}
// Scale first, offset second.
double CelsiusToFahrenheit(double x) {
    return x * kCelsiusToFahrenheitScale + kFahrenheitOffset;
}
double CelsiusToKelvin(double x) {
    return x + kKelvinOffset;
}
double KelvinToCelsius(double x) {
    return x - kKelvinOffset;
}
// Each direction has its own constant, so the two must stay reciprocal or a value converted there
// and back drifts.
double MphToKmh(double x) {
    return x * kMphToKmh;
}
double KmhToMph(double x) {
    return x * kKmhToMph;
}
double KmhToMps(double x) {
    return x * kKmhToMps;
}
double MpsToKmh(double x) {
    return x * kMpsToKmh;
}
double MphToKnots(double x) {
    return x * kMphToKnots;
}
double KnotsToMph(double x) {
    return x * kKnotsToMph;
}
double InHgToMmHg(double x) {
    return x * kInHgToMmHg;
}
double MmHgToInHg(double x) {
    return x * kMmHgToInHg;
}
double InHgToMb(double x) {
    return x * kInHgToMb;
}
double MbToInHg(double x) {
    return x * kMbToInHg;
}
double FeetToMeters(double x) {
    return x * kFeetToMeters;
}
double MetersToFeet(double x) {
    return x * kMetersToFeet;
}
double InchesToCm(double x) {
    return x * kInchesToCm;
}
double CmToInches(double x) {
    return x * kCmToInches;
}
double CmToMm(double x) {
    return x * kCmToMm;
}
double MmToCm(double x) {
    return x * kMmToCm;
}

// Passes through Celsius, so the scale and both offsets apply in turn, each step with its own
// rounding.
double FahrenheitToKelvin(double x) {
    return CelsiusToKelvin(FahrenheitToCelsius(x));
}
double KelvinToFahrenheit(double x) {
    return CelsiusToFahrenheit(KelvinToCelsius(x));
}
double MphToMps(double x) {
    return KmhToMps(MphToKmh(x));
}
double MpsToMph(double x) {
    return KmhToMph(MpsToKmh(x));
}
// The longest chain: MpsToMph itself goes through km/h, so the value runs m/s, km/h, mph, knots.
double MpsToKnots(double x) {
    return MphToKnots(MpsToMph(x));
}
double KnotsToMps(double x) {
    return MphToMps(KnotsToMph(x));
}
double KmhToKnots(double x) {
    return MphToKnots(KmhToMph(x));
}
double KnotsToKmh(double x) {
    return MphToKmh(KnotsToMph(x));
}
double MmHgToMb(double x) {
    return InHgToMb(MmHgToInHg(x));
}
// Inches of mercury are the link here, as they have direct factors to both other pressure units.
double MbToMmHg(double x) {
    return InHgToMmHg(MbToInHg(x));
}
double InchesToMm(double x) {
    return CmToMm(InchesToCm(x));
}
double MmToInches(double x) {
    return CmToInches(MmToCm(x));
}

}  // namespace skelmar
