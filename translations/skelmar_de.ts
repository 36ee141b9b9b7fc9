<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>by the Skelmar project</source>
        <translation>vom Skelmar-Projekt</translation>
    </message>
    <message>
        <source>Email: skelmar@example.org</source>
        <translation>E-Mail: skelmar@example.org</translation>
    </message>
    <message>
        <source>Web: https://skelmar.example.org</source>
        <translation>Web: https://skelmar.example.org</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Niederschlag</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Wind Speed Units</source>
        <translation>Einheiten der Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Temperatureinheiten</translation>
    </message>
    <message>
        <source>Pressure Units</source>
        <translation>Druckeinheiten</translation>
    </message>
    <message>
        <source>Altitude Units</source>
        <translation>Höheneinheiten</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>kn</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Inches Hg</source>
        <translation>Zoll Hg</translation>
    </message>
    <message>
        <source>mm Hg</source>
        <translation>mm Hg</translation>
    </message>
    <message>
        <source>millibar</source>
        <translation>hPa</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Hitzeindex</translation>
    </message>
    <message>
        <source>Wind Speed</source>
        <translation>Windgeschw</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Windchill</translation>
    </message>
    <message>
        <source>Sea Level</source>
        <translation>Meereshöhe</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Skelmar, a calculator for meteorological quantities: temperature, humidity,
dew point, heat index, wind chill, pressure, altitude and precipitation.
Without options it opens its window.</source>
        <translation>Skelmar, ein Rechner für meteorologische Größen: Temperatur, Luftfeuchte,
Taupunkt, Hitzeindex, Windchill, Luftdruck, Höhe und Niederschlag.
Ohne Optionen öffnet es sein Fenster.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>Try &apos;skelmar --help&apos;.</source>
        <translation>Siehe „skelmar --help“.</translation>
    </message>
    <message>
        <source>the window needs a graphical display (X11 or Wayland), and none is set</source>
        <translation>das Fenster braucht eine grafische Anzeige (X11 oder Wayland), aber keine ist eingestellt</translation>
    </message>
    <message>
        <source>unknown platform &apos;%1&apos; (available: %2)</source>
        <translation>unbekannte Plattform „%1“ (vorhanden: %2)</translation>
    </message>
    <message>
        <source>unknown platform &apos;%1&apos;</source>
        <translation>unbekannte Plattform „%1“</translation>
    </message>
    <message>
        <source>the window cannot open: no display could be reached (%1)</source>
        <translation>das Fenster kann nicht öffnen: keine Anzeige erreichbar (%1)</translation>
    </message>
    <message>
        <source>Wayland display &apos;%1&apos;</source>
        <translation>Wayland-Anzeige „%1“</translation>
    </message>
    <message>
        <source>X display &apos;%1&apos;</source>
        <translation>X-Anzeige „%1“</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Copy &amp;tape</source>
        <translation>Rechen&amp;streifen kopieren</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Rechenstreifen</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Hitzeindex</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Windchill</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>kn, Knoten</translation>
    </message>
    <message>
        <source>Inches Hg</source>
        <translation>Zoll Hg, Zoll Quecksilbersäule</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>millibar</source>
        <translation>hPa, Hektopascal</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph, Meilen pro Stunde</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>C, clear</source>
        <translation>C, Löschen</translation>
    </message>
    <message>
        <source>CE, clear entry</source>
        <translation>CE, Eingabe löschen</translation>
    </message>
    <message>
        <source>MC, memory clear</source>
        <translation>MC, Speicher löschen</translation>
    </message>
    <message>
        <source>MR, memory recall</source>
        <translation>MR, Speicher abrufen</translation>
    </message>
    <message>
        <source>MS, memory store</source>
        <translation>MS, Im Speicher ablegen</translation>
    </message>
    <message>
        <source>Temperature, store temperature</source>
        <translation>Temperatur, Temperatur speichern</translation>
    </message>
    <message>
        <source>Temperature, recall temperature</source>
        <translation>Temperatur, Temperatur abrufen</translation>
    </message>
    <message>
        <source>Dew Point, store dew point</source>
        <translation>Taupunkt, Taupunkt speichern</translation>
    </message>
    <message>
        <source>Dew Point, recall dew point</source>
        <translation>Taupunkt, Taupunkt abrufen</translation>
    </message>
    <message>
        <source>Dew Point, calculate dew point</source>
        <translation>Taupunkt, Taupunkt berechnen</translation>
    </message>
    <message>
        <source>Humidity, store humidity</source>
        <translation>Feuchte, Relative Luftfeuchte speichern</translation>
    </message>
    <message>
        <source>Humidity, recall humidity</source>
        <translation>Feuchte, Relative Luftfeuchte abrufen</translation>
    </message>
    <message>
        <source>Humidity, calculate humidity</source>
        <translation>Feuchte, Relative Luftfeuchte berechnen</translation>
    </message>
    <message>
        <source>Wind Speed, store wind speed</source>
        <translation>Windgeschw, Windgeschwindigkeit speichern</translation>
    </message>
    <message>
        <source>Wind Speed, recall wind speed</source>
        <translation>Windgeschw, Windgeschwindigkeit abrufen</translation>
    </message>
    <message>
        <source>Sea Level, store sea level</source>
        <translation>Meereshöhe, Luftdruck auf Meereshöhe speichern</translation>
    </message>
    <message>
        <source>Sea Level, recall sea level</source>
        <translation>Meereshöhe, Luftdruck auf Meereshöhe abrufen</translation>
    </message>
    <message>
        <source>Sea Level, calculate sea level</source>
        <translation>Meereshöhe, Luftdruck auf Meereshöhe berechnen</translation>
    </message>
    <message>
        <source>Observed, store observed</source>
        <translation>Station, Stationsdruck speichern</translation>
    </message>
    <message>
        <source>Observed, recall observed</source>
        <translation>Station, Stationsdruck abrufen</translation>
    </message>
    <message>
        <source>Observed, calculate observed</source>
        <translation>Station, Stationsdruck berechnen</translation>
    </message>
    <message>
        <source>Altitude, store altitude</source>
        <translation>Höhe, Höhe speichern</translation>
    </message>
    <message>
        <source>Altitude, recall altitude</source>
        <translation>Höhe, Höhe abrufen</translation>
    </message>
    <message>
        <source>Altitude, calculate altitude</source>
        <translation>Höhe, Höhe berechnen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 stored, %2 %3</source>
        <translation>%1 gespeichert, %2 %3</translation>
    </message>
    <message>
        <source>%1 recalled, %2 %3</source>
        <translation>%1 abgerufen, %2 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>minus unendlich</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Luftfeuchte</translation>
    </message>
    <message>
        <source>Heat index</source>
        <translation>Hitzeindex</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Wind chill</source>
        <translation>Windchill</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Luftdruck auf Meereshöhe</translation>
    </message>
    <message>
        <source>Observed pressure</source>
        <translation>Stationsdruck</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Pressure altitude</source>
        <translation>Druckhöhe</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <source>kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>miles per hour</source>
        <translation>Meilen pro Stunde</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>kilometers per hour</source>
        <translation>Kilometer pro Stunde</translation>
    </message>
    <message>
        <source>meters per second</source>
        <translation>Meter pro Sekunde</translation>
    </message>
    <message>
        <source>inches of mercury</source>
        <translation>Zoll Quecksilbersäule</translation>
    </message>
    <message>
        <source>millimeters of mercury</source>
        <translation>Millimeter Quecksilbersäule</translation>
    </message>
    <message>
        <source>millibars</source>
        <translation>Millibar</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>%1 tab, %2 of %3</source>
        <translation>Registerkarte %1, %2 von %3</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>Set the memory to 0</source>
        <translation>Den Speicher auf 0 setzen</translation>
    </message>
    <message>
        <source>Show the number kept in the memory</source>
        <translation>Die im Speicher abgelegte Zahl anzeigen</translation>
    </message>
    <message>
        <source>Keep the shown number in the memory</source>
        <translation>Die angezeigte Zahl im Speicher ablegen</translation>
    </message>
    <message>
        <source>Show temperatures in degrees Fahrenheit, converting the shown number</source>
        <translation>Temperaturen in Grad Fahrenheit anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Show temperatures in degrees Celsius, converting the shown number</source>
        <translation>Temperaturen in Grad Celsius anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Show temperatures in kelvin, converting the shown number</source>
        <translation>Temperaturen in Kelvin anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Keep the shown number as the temperature</source>
        <translation>Die angezeigte Zahl als Temperatur speichern</translation>
    </message>
    <message>
        <source>Keep the shown number as the dew point</source>
        <translation>Die angezeigte Zahl als Taupunkt speichern</translation>
    </message>
    <message>
        <source>Keep the shown number as the relative humidity, in percent</source>
        <translation>Die angezeigte Zahl als relative Luftfeuchte in Prozent speichern</translation>
    </message>
    <message>
        <source>Show the kept temperature in the selected unit</source>
        <translation>Die gespeicherte Temperatur in der gewählten Einheit anzeigen</translation>
    </message>
    <message>
        <source>Show the kept dew point in the selected unit</source>
        <translation>Den gespeicherten Taupunkt in der gewählten Einheit anzeigen</translation>
    </message>
    <message>
        <source>Show the kept relative humidity, in percent</source>
        <translation>Die gespeicherte relative Luftfeuchte in Prozent anzeigen</translation>
    </message>
    <message>
        <source>Heat index from the kept temperature and humidity (NWS procedure)</source>
        <translation>Hitzeindex aus gespeicherter Temperatur und Luftfeuchte (Verfahren des NWS)</translation>
    </message>
    <message>
        <source>Dew point from the kept temperature and humidity</source>
        <translation>Taupunkt aus gespeicherter Temperatur und Luftfeuchte</translation>
    </message>
    <message>
        <source>Relative humidity from the kept temperature and dew point</source>
        <translation>Relative Luftfeuchte aus gespeicherter Temperatur und gespeichertem Taupunkt</translation>
    </message>
    <message>
        <source>Show wind speeds in miles per hour, converting the shown number</source>
        <translation>Windgeschwindigkeiten in Meilen pro Stunde anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Show wind speeds in knots, converting the shown number</source>
        <translation>Windgeschwindigkeiten in Knoten anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Show wind speeds in kilometers per hour, converting the shown number</source>
        <translation>Windgeschwindigkeiten in Kilometern pro Stunde anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Show wind speeds in meters per second, converting the shown number</source>
        <translation>Windgeschwindigkeiten in Metern pro Sekunde anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Keep the shown number as the wind speed</source>
        <translation>Die angezeigte Zahl als Windgeschwindigkeit speichern</translation>
    </message>
    <message>
        <source>Show the kept wind speed in the selected unit</source>
        <translation>Die gespeicherte Windgeschwindigkeit in der gewählten Einheit anzeigen</translation>
    </message>
    <message>
        <source>Wind chill from the kept wind speed and temperature (2001 index)</source>
        <translation>Windchill aus gespeicherter Windgeschwindigkeit und Temperatur (Index von 2001)</translation>
    </message>
    <message>
        <source>Show pressures in inches of mercury, converting the shown number</source>
        <translation>Luftdruck in Zoll Quecksilbersäule anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Show pressures in millimeters of mercury, converting the shown number</source>
        <translation>Luftdruck in Millimeter Quecksilbersäule anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Show pressures in millibars, converting the shown number</source>
        <translation>Luftdruck in Hektopascal (Millibar) anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Show altitudes in feet, converting the shown number</source>
        <translation>Höhen in Fuß anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Show altitudes in meters, converting the shown number</source>
        <translation>Höhen in Metern anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Keep the shown number as the sea-level pressure</source>
        <translation>Die angezeigte Zahl als Luftdruck auf Meereshöhe speichern</translation>
    </message>
    <message>
        <source>Keep the shown number as the observed (station) pressure</source>
        <translation>Die angezeigte Zahl als Stationsdruck (gemessenen Luftdruck) speichern</translation>
    </message>
    <message>
        <source>Keep the shown number as the altitude</source>
        <translation>Die angezeigte Zahl als Höhe speichern</translation>
    </message>
    <message>
        <source>Show the kept sea-level pressure in the selected unit</source>
        <translation>Den gespeicherten Luftdruck auf Meereshöhe in der gewählten Einheit anzeigen</translation>
    </message>
    <message>
        <source>Show the kept observed pressure in the selected unit</source>
        <translation>Den gespeicherten Stationsdruck in der gewählten Einheit anzeigen</translation>
    </message>
    <message>
        <source>Show the kept altitude in the selected unit</source>
        <translation>Die gespeicherte Höhe in der gewählten Einheit anzeigen</translation>
    </message>
    <message>
        <source>Sea-level pressure from the kept observed pressure and altitude</source>
        <translation>Luftdruck auf Meereshöhe aus gespeichertem Stationsdruck und gespeicherter Höhe</translation>
    </message>
    <message>
        <source>Observed (station) pressure from the kept sea-level pressure and altitude</source>
        <translation>Stationsdruck (gemessener Luftdruck) aus gespeichertem Luftdruck auf Meereshöhe und gespeicherter Höhe</translation>
    </message>
    <message>
        <source>Pressure altitude from the kept observed and sea-level pressures</source>
        <translation>Druckhöhe aus gespeichertem Stationsdruck und Luftdruck auf Meereshöhe</translation>
    </message>
    <message>
        <source>Show precipitation in inches, converting the shown number</source>
        <translation>Niederschlag in Zoll anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Show precipitation in centimeters, converting the shown number</source>
        <translation>Niederschlag in Zentimetern anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
    <message>
        <source>Show precipitation in millimeters, converting the shown number</source>
        <translation>Niederschlag in Millimetern anzeigen, die angezeigte Zahl wird umgerechnet</translation>
    </message>
</context>
</TS>
