// Moisture formulas of the Temperature page. Temperatures and dew points are
// in degrees Celsius, humidities in percent. No input is checked: values
// outside the physical range go through the same arithmetic, and impossible
// ones come out as NaN or infinity.
#pragma once

namespace skelmar {

// Dew point by the Magnus-Tetens saturation vapour pressure and its exact
// inverse. Below 0 °C the saturation pressure is first corrected to the value
// over ice; the inverse always uses the curve over water.
double DewPoint(double temperatureC, double humidityPct);

// Relative humidity by the eighth-power approximation. Not the inverse of
// DewPoint, so a round trip moves the humidity slightly.
double RelativeHumidity(double temperatureC, double dewPointC);

// Heat index, worked out in degrees Fahrenheit. At or below 40 °F it is the
// temperature itself; below 80 °F it is the Steadman simple formula; above
// that, the Rothfusz regression with the NWS adjustments for low humidity
// (80-112 °F) and high humidity (80-87 °F).
double HeatIndex(double temperatureC, double humidityPct);

}  // namespace skelmar
