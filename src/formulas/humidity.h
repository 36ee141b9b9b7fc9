// Moisture formulas of the Temperature page. Temperatures and dew points are
// in degrees Celsius, humidities in percent. No input is checked: values
// outside the physical range go through the same arithmetic, and impossible
// ones come out as NaN or infinity.
#pragma once

namespace skelmar {

// Dew point from the temperature and the relative humidity.
//
// Follows the Magnus form of the saturation vapour pressure over water,
//   es(t) = 610.78 Pa * exp(17.2694 t / (t + 238.3)),
// and its exact inverse, the temperature at which es equals the vapour
// pressure es(t) * RH / 100. 610.78 Pa (6.1078 hPa) and 17.2694 are Tetens'
// (1930) constants in the exponential form of Murray (1967): 17.2694 is his
// 17.2693882, that is 7.5 ln 10, to six figures.
//
// Departs from it:
// - The denominator's 238.3 °C is not Tetens' and Murray's 237.3 °C. With it
//   es lies 0.5 % below their curve at 20 °C and 0.9 % below at 40 °C, and
//   1.8 % above at -40 °C. The constants are neither those of Alduchov and
//   Eskridge (1996: 6.1094 hPa, 17.625, 243.04 °C) nor Bolton's (1980:
//   6.112 hPa, 17.67, 243.5 °C).
// - Strictly below 0 °C, es is first replaced by a value over ice from the
//   quadratic 0.000244 es^2 + 0.855 es - 4.86 (in pascals), a fit of the ice
//   curve against the water curve with no published source that we know of.
//   It keeps within 5 % of Murray's curve over ice from -35 °C to 0 °C, falls
//   away below (11 % low at -40 °C) and reaches zero at about -50.8 °C, below
//   which the dew point is NaN. It does not meet the water curve at 0 °C
//   (608.38 Pa against 610.78 Pa), so at 100 % the dew point steps from 0 to
//   about -0.054 °C just below zero. The humidity is thus taken relative to
//   ice below freezing, where WMO practice takes it relative to water at
//   every temperature; the inverse always uses the curve over water.
double DewPoint(double temperatureC, double humidityPct);

// Relative humidity from the temperature and the dew point.
//
// Follows Bosen's (1958) eighth-power approximation in degrees Celsius,
//   RH = 100 ((112 - 0.1 t + td) / (112 + 0.9 t))^8,
// as written, with no departure. It is not the inverse of DewPoint, so a round
// trip moves the humidity slightly (20 °C at 50 % comes back as 50.07 %).
double RelativeHumidity(double temperatureC, double dewPointC);

// Heat index, worked out in degrees Fahrenheit (F) and returned in °C.
//
// Follows the US National Weather Service's procedure:
// - First the NWS's simple formula, fitted to Steadman's (1979) apparent
//   temperatures: HI = 0.5 (F + 61 + 1.2 (F - 68) + 0.094 RH), its 0.5 being
//   the NWS's "averaged with the temperature". Below 80 °F that is the index.
// - When that is 80 °F or more, the Rothfusz regression of Steadman's table
//   (Rothfusz 1990, NWS Southern Region Technical Attachment SR 90-23), its
//   nine coefficients as published, then the NWS's adjustments: with RH below
//   13 % and F from 80 to 112 °F, less ((13 - RH) / 4) sqrt((17 - |F - 95|) / 17);
//   with RH above 85 % and F from 80 to 87 °F, plus ((RH - 85) / 10) ((87 - F) / 5).
//
// Departs from it: at or below 40 °F the temperature itself is returned, bit
// for bit, where the NWS gives no index and both fits would invent one. The
// divisions by 4, 17, 10 and 5 are multiplications by 0.25, the double nearest
// to 1/17, 0.1 and 0.2, which can differ in the last bit.
double HeatIndex(double temperatureC, double humidityPct);

}  // namespace skelmar
