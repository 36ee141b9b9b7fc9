// Conversions between the units the pages offer. Every change of scale is a
// multiplication by one of the stored factors below, never a division, and a
// conversion between two non-canonical units goes through the simple
// conversions one at a time, so each intermediate result is rounded exactly as
// if the user had switched units step by step.
#pragma once

namespace skelmar {

// Temperature.
inline constexpr double kFahrenheitOffset = 32.0;                        // water freezes at 32 °F
inline constexpr double kCelsiusToFahrenheitScale = 1.8;                 // 9/5 °F per °C, exact
inline constexpr double kFahrenheitToCelsiusScale = 0.5555555555555556;  // nearest double to 5/9
inline constexpr double kKelvinOffset = 273.15;                          // 0 °C in kelvin, exact

// Wind speed.
inline constexpr double kMphToKmh = 1.609344;            // exact statute mile, 1.609344 km
inline constexpr double kKmhToMph = 0.621371192237334;   // nearest double to 1/1.609344
inline constexpr double kKmhToMps = 0.2777777777777778;  // nearest double to 1/3.6
inline constexpr double kMpsToKmh = 3.6;                 // 3600 s per hour, 1000 m per km
// A knot is one nautical mile (1.852 km) per hour.
inline constexpr double kMphToKnots = 0.8689762419006479;  // nearest double to 1.609344/1.852
inline constexpr double kKnotsToMph = 1.1507794480235425;  // nearest double to 1.852/1.609344

// Pressure.
inline constexpr double kInHgToMmHg = 25.4;                 // exact inch, 25.4 mm
inline constexpr double kMmHgToInHg = 0.03937007874015748;  // nearest double to 1/25.4
inline constexpr double kInHgToMb = 33.86388158;            // millibars per inch of mercury
inline constexpr double kMbToInHg = 0.029529987507120267;   // 1 / 33.86388158 divided in doubles

// Altitude.
inline constexpr double kFeetToMeters = 0.3048;             // exact international foot
inline constexpr double kMetersToFeet = 3.280839895013123;  // 1 / 0.3048 divided in doubles

// Precipitation.
inline constexpr double kInchesToCm = 2.54;                 // exact inch, 2.54 cm
inline constexpr double kCmToInches = 0.39370078740157477;  // 1 / 2.54 divided in doubles
inline constexpr double kCmToMm = 10.0;                     // 10 mm per cm
inline constexpr double kMmToCm = 0.1;  // nearest double to 1/10; multiplied, not divided

// Simple conversions: one expression each.
double FahrenheitToCelsius(double x);
double CelsiusToFahrenheit(double x);
double CelsiusToKelvin(double x);
double KelvinToCelsius(double x);
double MphToKmh(double x);
double KmhToMph(double x);
double KmhToMps(double x);
double MpsToKmh(double x);
double MphToKnots(double x);
double KnotsToMph(double x);
double InHgToMmHg(double x);
double MmHgToInHg(double x);
double InHgToMb(double x);
double MbToInHg(double x);
double FeetToMeters(double x);
double MetersToFeet(double x);
double InchesToCm(double x);
double CmToInches(double x);
double CmToMm(double x);
double MmToCm(double x);

// Composite conversions: chains of the simple ones, each step rounded.
double FahrenheitToKelvin(double x);
double KelvinToFahrenheit(double x);
double MphToMps(double x);
double MpsToMph(double x);
double MpsToKnots(double x);
double KnotsToMps(double x);
double KmhToKnots(double x);
double KnotsToKmh(double x);
double MmHgToMb(double x);
double MbToMmHg(double x);
double InchesToMm(double x);
double MmToInches(double x);

}  // namespace skelmar
