#include "formulas/windchill.h"

#include <cmath>

namespace skelmar {

double WindChill(double speedKmh, double temperatureC) {
    const double t = temperatureC;
    // Written so that a NaN speed, like a calm, keeps the temperature.
    if (!(speedKmh >= 5)) {
        return t;
    }
    if (t > 10) {
        return t;
    }
    const double p = std::pow(speedKmh, 0.16);
    double r = t * 0.6215 + 13.12;
    r = r - p * 11.37;
    r = r + (p * t) * 0.3965;
    return r;
}

}  // namespace skelmar
