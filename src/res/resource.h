// Control, template and string identifiers: the vocabulary shared by the page
// templates, the command tables of the pages and the key filter.
#pragma once

namespace skelmar {

// Page templates.
inline constexpr int IDD_BASE = 102;
// The four quantity pages run from 104 to 107. The help table in strings.cpp uses page 0 to mean
// the keypad on every one of them, so no template here may take the number 0.
inline constexpr int IDD_PRESSURE = 104;
inline constexpr int IDD_WIND = 105;
inline constexpr int IDD_PRECIPITATION = 106;
inline constexpr int IDD_TEMPERATURE = 107;
// Not a quantity page: IsQuantityPage in strings.cpp rejects 135, so a keypad key asked about with
// this page gets no help text.
inline constexpr int IDD_ABOUT = 135;

// String table.
inline constexpr int IDS_ABOUTBOX = 101;
// Shares the number 102 with IDD_BASE. That is harmless as long as string and template identifiers
// are never compared, since LoadString takes string identifiers only.
inline constexpr int IDS_CAPTION = 102;

// Controls. 1054 and 1055 carry one role on the Temperature page and another on
// the Pressure page; each page dispatches only its own commands.
inline constexpr int IDC_DIGIT0 = 1000;
// The digits are consecutive: digit n is 1000 + n, so 7 is 1007.
inline constexpr int IDC_DIGIT1 = 1001;
inline constexpr int IDC_DIGIT2 = 1002;
inline constexpr int IDC_DIGIT3 = 1003;
inline constexpr int IDC_DIGIT4 = 1004;
inline constexpr int IDC_DIGIT5 = 1005;
inline constexpr int IDC_DIGIT6 = 1006;
inline constexpr int IDC_DIGIT7 = 1007;
inline constexpr int IDC_DIGIT8 = 1008;
inline constexpr int IDC_DIGIT9 = 1009;
inline constexpr int IDC_TAPE = 1010;
// The stacked layout picks the display out by this identifier; a right-half control that is
// neither a keypad key, a group box nor this one is given the tape's place.
inline constexpr int IDC_DISPLAY = 1011;
inline constexpr int IDC_POINT = 1012;
inline constexpr int IDC_CLEAR = 1013;
inline constexpr int IDC_CLEAR_ENTRY = 1014;
inline constexpr int IDC_BACKSPACE = 1015;
inline constexpr int IDC_MULTIPLY = 1016;
inline constexpr int IDC_SUBTRACT = 1017;
inline constexpr int IDC_ADD = 1018;
inline constexpr int IDC_DIVIDE = 1019;
inline constexpr int IDC_SIGN = 1020;
inline constexpr int IDC_EQUALS = 1021;
inline constexpr int IDC_MEMORY_CLEAR = 1022;
inline constexpr int IDC_MEMORY_RECALL = 1023;
inline constexpr int IDC_MEMORY_STORE = 1024;
inline constexpr int IDC_MPH = 1025;
inline constexpr int IDC_KNOTS = 1026;
inline constexpr int IDC_KMH = 1027;
inline constexpr int IDC_MPS = 1028;
// The three temperature units serve both the Temperature and the Wind page, so a new help text for
// one of them is needed once per page.
inline constexpr int IDC_FAHRENHEIT = 1029;
inline constexpr int IDC_CELSIUS = 1030;
inline constexpr int IDC_KELVIN = 1031;
inline constexpr int IDC_INHG = 1032;
inline constexpr int IDC_MMHG = 1033;
inline constexpr int IDC_MILLIBAR = 1034;
inline constexpr int IDC_STORE_ALTITUDE = 1036;
inline constexpr int IDC_INCHES = 1037;
inline constexpr int IDC_CM = 1038;
inline constexpr int IDC_MM = 1039;
inline constexpr int IDC_STORE_WIND_SPEED = 1041;
inline constexpr int IDC_RECALL_ALTITUDE = 1042;
inline constexpr int IDC_STORE_SEA_LEVEL = 1043;
inline constexpr int IDC_RECALL_WIND_SPEED = 1044;
inline constexpr int IDC_STORE_OBSERVED = 1045;
inline constexpr int IDC_RECALL_SEA_LEVEL = 1046;
inline constexpr int IDC_RECALL_OBSERVED = 1047;
inline constexpr int IDC_STORE_TEMPERATURE = 1049;
inline constexpr int IDC_STORE_DEW_POINT = 1050;
inline constexpr int IDC_STORE_HUMIDITY = 1051;
inline constexpr int IDC_RECALL_TEMPERATURE = 1052;
inline constexpr int IDC_RECALL_DEW_POINT = 1053;
inline constexpr int IDC_RECALL_HUMIDITY = 1054;
// Equal to IDC_RECALL_HUMIDITY, so one switch cannot have a case for both; the page has to be
// known before the number means anything.
inline constexpr int IDC_FEET = 1054;
inline constexpr int IDC_CALC_HUMIDITY = 1055;
inline constexpr int IDC_METERS = 1055;
inline constexpr int IDC_CALC_DEW_POINT = 1057;
inline constexpr int IDC_CALC_HEAT_INDEX = 1058;
inline constexpr int IDC_CALC_WIND_CHILL = 1059;
inline constexpr int IDC_CALC_ALTITUDE = 1060;
inline constexpr int IDC_CALC_SEA_LEVEL = 1061;
inline constexpr int IDC_CALC_OBSERVED = 1062;

// Static controls (group boxes, the About text) carry no identifier.
inline constexpr int IDC_STATIC = -1;

}  // namespace skelmar
