// Wind chill of the Wind page: speed in km/h, temperatures in degrees Celsius.
#pragma once

namespace skelmar {

// Wind chill by the 2001 wind-chill index in metric units. Below 5 km/h (and
// for a speed that is not a number) and above 10 °C the index is undefined and
// the temperature itself is returned.
double WindChill(double speedKmh, double temperatureC);

}  // namespace skelmar
