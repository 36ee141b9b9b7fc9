#include "formulas/humidity.h"

#include "formulas/conversions.h"
#include "formulas/ieee.h"

namespace skelmar {

using ieee::Real;

double DewPoint(double temperatureC, double humidityPct) {
    const Real t = temperatureC;
    const Real h = humidityPct;
    // Tetens' 17.2694 and 610.78 Pa, with 238.3 °C where Tetens has 237.3 (see
    // the header).
    const Real a = (t / (t + 238.3)) * 17.2694;
    // Saturation vapour pressure over water, in pascals.
    Real s = ieee::Exp(a) * 610.78;
    // Strictly below zero: 0 and -0 keep the curve over water. The quadratic
    // takes the pressure over water to a pressure over ice.
    if (t < 0) {
        s = ((s * s) * 0.000244 + s * 0.855) - 4.86;
    }
    // Vapour pressure s * h / 100 as a fraction of 610.78 Pa; the last factor is
    // the nearest double to 1 / 610.78.
    const Real r = ((s * h) * 0.01) * 0.0016372507285765743;
    const Real b = ieee::Log(r);
    return ((b * 238.3) / (17.2694 - b)).value();
}

double RelativeHumidity(double temperatureC, double dewPointC) {
    // Bosen's approximation: numerator and denominator in °C, then the eighth
    // power.
    const Real t = temperatureC;
    const Real n = (112 - t * 0.1) + dewPointC;
    const Real d = t * 0.9 + 112;
    return (ieee::Pow(n / d, 8.0) * 100).value();
}

double HeatIndex(double temperatureC, double humidityPct) {
    const Real h = humidityPct;
    const Real f = CelsiusToFahrenheit(temperatureC);
    // No heat stress to speak of: keep the stored temperature bit for bit.
    if (f <= 40) {
        return temperatureC;
    }
    // The NWS's simple formula; below 80 °F the regression does not apply.
    const Real simple = (((f + 61) + (f - 68) * 1.2) + h * 0.094) * 0.5;
    if (simple < 80) {
        return FahrenheitToCelsius(simple.value());
    }
    // The Rothfusz regression, one term at a time; the squares as products,
    // the correctly rounded square that pow(x, 2) also gives.
    const Real f2 = f * f;
    const Real h2 = h * h;
    Real hi = h * 10.14333127 + f * 2.04901523;
    hi = hi - 42.379;
    hi = hi - (h * f) * 0.22475541;
    hi = hi - f2 * 0.00683783;
    hi = hi - h2 * 0.05481717;
    hi = hi + (f2 * h) * 0.00122874;
    hi = hi + (h2 * f) * 0.00085282;
    hi = hi - (h2 * f2) * 1.99e-06;
    // The NWS's low-humidity and high-humidity adjustments. The range tests
    // keep the square root's argument non-negative; the last factor is the
    // nearest double to 1/17.
    if (h < 13 && 80 <= f && f <= 112) {
        hi = hi - ((13 - h) * 0.25) * ieee::Sqrt((17 - ieee::Fabs(f - 95)) * 0.058823529411764705);
    } else if (h > 85 && 80 <= f && f <= 87) {
        hi = hi + ((h - 85) * 0.1) * ((87 - f) * 0.2);
    }
    return FahrenheitToCelsius(hi.value());
}

}  // namespace skelmar
