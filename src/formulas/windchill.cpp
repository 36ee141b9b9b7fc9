#include "formulas/windchill.h"

#include "formulas/ieee.h"

namespace skelmar {

double WindChill(double speedKmh, double temperatureC) {
    const ieee::Real t = temperatureC;
    // Below 5 km/h the index is not defined. Written so that a NaN speed, like
    // a calm, keeps the temperature.
    if (!(speedKmh >= 5)) {
        return temperatureC;
    }
    // Above 10 °C (50 °F) the index is not defined.
    if (t > 10) {
        return temperatureC;
    }
    // The 2001 index, one term at a time.
    const ieee::Real p = ieee::Pow(speedKmh, 0.16);
    ieee::Real r = t * 0.6215 + 13.12;
    r = r - p * 11.37;
    r = r + (p * t) * 0.3965;
    return r.value();
}

}  // namespace skelmar
