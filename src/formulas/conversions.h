// Conversions between the units the pages offer. Every change of scale is a
// multiplication by one of the stored factors below, never a division, and a
// conversion between two non-canonical units goes through the simple
// conversions one at a time, so each intermediate result is rounded exactly as
// if the user had switched units step by step.
//
// Each factor comes from the definition of its units, named beside it. The
// lengths rest on the international yard and pound agreement of 1959 (the yard
// is 0.9144 m, so the foot is 0.3048 m, the inch 25.4 mm and the statute mile
// of 5280 ft 1609.344 m, all exactly) and on the international nautical mile
// of 1852 m (International Extraordinary Hydrographic Conference, Monaco,
// 1929). A decimal factor is stored as the double nearest to it; a reciprocal
// is the double nearest to the exact quotient or, where it says "divided in
// doubles", the quotient that double division gives, one unit in the last
// place away from it.
#pragma once

namespace skelmar {

// Temperature. By definition t/°F = 1.8 t/°C + 32 and t/°C = T/K - 273.15
// (the Celsius temperature as the CIPM and the SI define it); all three
// numbers are exact.
inline constexpr double kFahrenheitOffset = 32.0;                        // water freezes at 32 °F
inline constexpr double kCelsiusToFahrenheitScale = 1.8;                 // 9/5 °F per °C, exact
inline constexpr double kFahrenheitToCelsiusScale = 0.5555555555555556;  // nearest double to 5/9
inline constexpr double kKelvinOffset = 273.15;                          // 0 °C in kelvin, exact

// Wind speed. The statute mile of 1959, 1.609344 km; the knot, one nautical
// mile of 1852 m an hour (1929); 1 m/s is 3.6 km/h exactly.
inline constexpr double kMphToKmh = 1.609344;            // exact statute mile, 1.609344 km
inline constexpr double kKmhToMph = 0.621371192237334;   // nearest double to 1/1.609344
inline constexpr double kKmhToMps = 0.2777777777777778;  // nearest double to 1/3.6
inline constexpr double kMpsToKmh = 3.6;                 // 3600 s per hour, 1000 m per km
// A knot is one nautical mile (1.852 km) per hour.
inline constexpr double kMphToKnots = 0.8689762419006479;  // nearest double to 1.609344/1.852
inline constexpr double kKnotsToMph = 1.1507794480235425;  // nearest double to 1.852/1.609344

// Pressure, in millibars: 1 mb = 1 hPa = 100 Pa exactly. An inch of mercury is
// 25.4 millimetres of mercury exactly, since the inch is 25.4 mm (1959) and
// both are heights of the same conventional column of mercury.
// The millibars per inch of mercury, 33.86388158, is 25.4 torr to ten figures
// (25.4 * 1013.25 / 760 = 33.863881579 hPa): the millimetre of mercury here is
// the torr, 1/760 of the standard atmosphere. It departs from the conventional
// inch of mercury (a column at 0 °C of 13595.1 kg/m³ under the standard
// gravity of 9.80665 m/s², 33.8638864 hPa) by 4.8e-7 hPa, 1.4 parts in 10^8,
// far below the display's six figures; likewise 1 mm Hg here is 1.3332236842
// hPa against the conventional 1.33322387415 hPa.
inline constexpr double kInHgToMmHg = 25.4;                 // exact inch, 25.4 mm
inline constexpr double kMmHgToInHg = 0.03937007874015748;  // nearest double to 1/25.4
inline constexpr double kInHgToMb = 33.86388158;            // millibars per inch of mercury
inline constexpr double kMbToInHg = 0.029529987507120267;   // 1 / 33.86388158 divided in doubles

// Altitude. The international foot of 1959, 0.3048 m exactly.
inline constexpr double kFeetToMeters = 0.3048;             // exact international foot
inline constexpr double kMetersToFeet = 3.280839895013123;  // 1 / 0.3048 divided in doubles

// Precipitation. The inch of 1959, 2.54 cm exactly; 10 mm per cm by the SI
// prefixes.
inline constexpr double kInchesToCm = 2.54;                 // exact inch, 2.54 cm
inline constexpr double kCmToInches = 0.39370078740157477;  // 1 / 2.54 divided in doubles
inline constexpr double kCmToMm = 10.0;                     // 10 mm per cm
inline constexpr double kMmToCm = 0.1;  // nearest double to 1/10; multiplied, not divided

// Simple conversions: one expression each, by the factors above.
double FahrenheitToCelsius(double x);  // (x - 32) * 5/9
double CelsiusToFahrenheit(double x);  // x * 1.8 + 32
double CelsiusToKelvin(double x);      // x + 273.15
double KelvinToCelsius(double x);      // x - 273.15
double MphToKmh(double x);             // x * 1.609344, the statute mile in km
double KmhToMph(double x);             // x / 1.609344, as a multiplication
double KmhToMps(double x);             // x / 3.6, as a multiplication
double MpsToKmh(double x);             // x * 3.6
double MphToKnots(double x);           // statute miles to nautical miles
double KnotsToMph(double x);           // nautical miles to statute miles
double InHgToMmHg(double x);           // x * 25.4, the inch in mm
double MmHgToInHg(double x);           // x / 25.4, as a multiplication
double InHgToMb(double x);             // x * 33.86388158, 25.4 torr in hPa
double MbToInHg(double x);             // x / 33.86388158, as a multiplication
double FeetToMeters(double x);         // x * 0.3048, the international foot
double MetersToFeet(double x);         // x / 0.3048, as a multiplication
double InchesToCm(double x);           // x * 2.54, the international inch
double CmToInches(double x);           // x / 2.54, as a multiplication
double CmToMm(double x);               // x * 10
double MmToCm(double x);               // x * 0.1, not x / 10

// Composite conversions: chains of the simple ones, each step rounded.
double FahrenheitToKelvin(double x);  // via Celsius
double KelvinToFahrenheit(double x);  // via Celsius
double MphToMps(double x);            // via km/h
double MpsToMph(double x);            // via km/h
double MpsToKnots(double x);          // via km/h and mph
double KnotsToMps(double x);          // via mph and km/h
double KmhToKnots(double x);          // via mph
double KnotsToKmh(double x);          // via mph
double MmHgToMb(double x);            // via inches of mercury
double MbToMmHg(double x);            // via inches of mercury
double InchesToMm(double x);          // via centimetres
double MmToInches(double x);          // via centimetres

}  // namespace skelmar
