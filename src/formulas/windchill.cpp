#include "formulas/windchill.h"

#include <cmath>

namespace skelmar {

double WindChill(double speedKmh, double temperatureC) {
    const double t = temperatureC;
    // Below 5 km/h the index is not defined. Written so that a NaN speed, like
    // a calm, keeps the temperature.
    if (!(speedKmh >= 5)) {
        return t;
    }
    // Above 10 °C (50 °F) the index is not defined.
    if (t > 10) {
        return t;
    }
    // The 2001 index, one term at a time.
    const double p = std::pow(speedKmh, 0.16);
    double r = t * 0.6215 + 13.12;
    r = r - p * 11.37;
    r = r + (p * t) * 0.3965;
    return r;
}

}  // namespace skelmar
