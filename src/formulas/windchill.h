// Wind chill of the Wind page: speed in km/h, temperatures in degrees Celsius.
#pragma once

namespace skelmar {

// Wind chill from the wind speed (as measured at the standard anemometer
// height of 10 m) and the air temperature.
//
// Follows the wind chill temperature index of 2001, worked out by the Joint
// Action Group for Temperature Indices (JAG/TI) and brought into use by the
// US National Weather Service and the Meteorological Service of Canada in
// 2001, in its metric form
//   WCT = 13.12 + 0.6215 T - 11.37 V^0.16 + 0.3965 T V^0.16,
// its constants as published.
//
// Where the index is not defined, the temperature itself is returned: above
// 10 °C (the NWS's limit of 50 °F) and below 5 km/h, as for a speed that is
// not a number. The 5 km/h is the Canadian service's limit; the NWS's is
// 3 mph, 4.83 km/h, so from 4.83 to 5 km/h we give the temperature where the
// NWS would give the index. The Canadian service's separate formula for winds
// below 5 km/h is not used.
double WindChill(double speedKmh, double temperatureC);

}  // namespace skelmar
