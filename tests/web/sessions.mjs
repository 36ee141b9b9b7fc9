// Sessions played both through the page and by skelmar-script; the page must
// show what the driver dumps. In skelmar-script's format (docs/example.skelmar).
export const kSessions = [
    {
        name: "keypad arithmetic, chained operators and a replaced operator",
        session: `type 12+3=
dump
type 7*6-2=
dump
type 9+*4=
dump
click IDC_DIGIT8
click IDC_DIVIDE
click IDC_DIGIT3
click IDC_EQUALS
dump`,
    },
    {
        name: "editing keys: backspace, clear entry, clear, sign, point",
        session: `type 123.45
click IDC_BACKSPACE
key VK_BACK
dump
click IDC_SIGN
dump
click IDC_CLEAR_ENTRY
type 7
dump
key VK_ESCAPE
dump
type 1..5
click IDC_POINT
dump`,
    },
    {
        name: "memory: store, recall, clear",
        session: `type 42
click IDC_MEMORY_STORE
key VK_ESCAPE
click IDC_MEMORY_RECALL
dump
type +8=
click IDC_MEMORY_CLEAR
click IDC_MEMORY_RECALL
dump`,
    },
    {
        name: "division by zero and what follows it",
        session: `type 1/0=
dump
type +1=
dump
key VK_ESCAPE
type 5-5=
type /0=
dump`,
    },
    {
        name: "0 / 0 shows -nan, and -nan goes on into the next operation",
        session: `type 0/0=
dump
type +1=
dump
type 0/0*
click IDC_SIGN
dump`,
    },
    {
        name: "temperature units convert the shown number",
        session: `type 212
click IDC_CELSIUS
dump
click IDC_KELVIN
dump
click IDC_FAHRENHEIT
dump
click IDC_FAHRENHEIT
dump`,
    },
    {
        name: "temperature: store, recall and every calculation",
        session: `type 86
click IDC_STORE_TEMPERATURE
type 60
click IDC_STORE_HUMIDITY
click IDC_CALC_HEAT_INDEX
dump
click IDC_CALC_DEW_POINT
dump
click IDC_STORE_DEW_POINT
click IDC_CALC_HUMIDITY
dump
click IDC_RECALL_TEMPERATURE
click IDC_CELSIUS
click IDC_RECALL_DEW_POINT
dump
click IDC_RECALL_HUMIDITY
dump`,
    },
    {
        name: "wind: both unit groups, store, recall, wind chill",
        session: `tab Wind
click IDC_KMH
type 20
click IDC_STORE_WIND_SPEED
click IDC_CELSIUS
type 10
click IDC_SIGN
click IDC_STORE_TEMPERATURE
click IDC_CALC_WIND_CHILL
dump
click IDC_RECALL_WIND_SPEED
click IDC_KNOTS
dump
click IDC_MPS
click IDC_MPH
dump
click IDC_RECALL_TEMPERATURE
click IDC_FAHRENHEIT
dump`,
    },
    {
        name: "pressure: units, store, recall and the three calculations",
        session: `tab Pressure
type 29.92
click IDC_STORE_SEA_LEVEL
click IDC_MILLIBAR
dump
type 1500
click IDC_STORE_ALTITUDE
click IDC_CALC_OBSERVED
dump
click IDC_STORE_OBSERVED
click IDC_CALC_SEA_LEVEL
dump
click IDC_CALC_ALTITUDE
click IDC_METERS
dump
click IDC_RECALL_SEA_LEVEL
click IDC_MMHG
click IDC_RECALL_OBSERVED
click IDC_RECALL_ALTITUDE
click IDC_FEET
dump`,
    },
    {
        name: "precipitation units",
        session: `tab Precipitation
type 2.5
click IDC_CM
dump
click IDC_MM
dump
click IDC_INCHES
dump`,
    },
    {
        name: "tab carry-over: display, tape and a pending sum follow the user",
        session: `type 5+
tab Pressure
type 3=
dump
type 4*
tab Wind
dump
tab About
dump
tab Precipitation
type 2=
dump
tab Temperature
dump`,
    },
    {
        name: "keys: the numeric keypad, Enter, Delete, a comma that does nothing",
        session: `key VK_NUMPAD1
key VK_NUMPAD2
key VK_DECIMAL
key VK_NUMPAD5
key VK_MULTIPLY
key VK_NUMPAD4
key VK_RETURN
dump
type 3,5
dump
key VK_DELETE
type 9
key VK_DIVIDE
key VK_NUMPAD3
key VK_SUBTRACT
key VK_NUMPAD1
key VK_ADD
key VK_NUMPAD0
key VK_RETURN
dump`,
    },
    {
        name: "the About tab takes no keys, the next tab has them",
        session: `type 6
tab About
type 7+
dump
tab Wind
dump`,
    },
];
