<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>by the Skelmar project</source>
        <translation>por el proyecto Skelmar</translation>
    </message>
    <message>
        <source>Email: skelmar@example.org</source>
        <translation>Correo: skelmar@example.org</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Precipitación</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Wind Speed Units</source>
        <translation>Unidades de velocidad del viento</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Unidades de temperatura</translation>
    </message>
    <message>
        <source>Pressure Units</source>
        <translation>Unidades de presión</translation>
    </message>
    <message>
        <source>Altitude Units</source>
        <translation>Unidades de altitud</translation>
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
        <translation>mi/h</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>nudos</translation>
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
        <translation>pulg Hg</translation>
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
        <translation>pies</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulg.</translation>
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
        <translation>Pto. rocío</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Índ. calor</translation>
    </message>
    <message>
        <source>Wind Speed</source>
        <translation>Vel. viento</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Sens. térm.</translation>
    </message>
    <message>
        <source>Sea Level</source>
        <translation>Nivel mar</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Skelmar, a calculator for meteorological quantities: temperature, humidity,
dew point, heat index, wind chill, pressure, altitude and precipitation.
Without options it opens its window.</source>
        <translation>Skelmar, una calculadora de magnitudes meteorológicas: temperatura, humedad,
punto de rocío, índice de calor, sensación térmica, presión, altitud y
precipitación. Sin opciones abre su ventana.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>Try &apos;skelmar --help&apos;.</source>
        <translation>Pruebe «skelmar --help».</translation>
    </message>
    <message>
        <source>the window needs a graphical display (X11 or Wayland), and none is set</source>
        <translation>la ventana necesita una pantalla gráfica (X11 o Wayland) y no hay ninguna definida</translation>
    </message>
    <message>
        <source>unknown platform &apos;%1&apos; (available: %2)</source>
        <translation>plataforma desconocida «%1» (disponibles: %2)</translation>
    </message>
    <message>
        <source>unknown platform &apos;%1&apos;</source>
        <translation>plataforma desconocida «%1»</translation>
    </message>
    <message>
        <source>the window cannot open: no display could be reached (%1)</source>
        <translation>la ventana no puede abrirse: no se pudo llegar a ninguna pantalla (%1)</translation>
    </message>
    <message>
        <source>Wayland display &apos;%1&apos;</source>
        <translation>pantalla Wayland «%1»</translation>
    </message>
    <message>
        <source>X display &apos;%1&apos;</source>
        <translation>pantalla X «%1»</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY y WAYLAND_DISPLAY no están definidas</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Copy &amp;tape</source>
        <translation>Copiar la &amp;cinta</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Cambiar signo</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Índ. calor, índice de calor</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Sens. térm., sensación térmica</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>nudos</translation>
    </message>
    <message>
        <source>Inches Hg</source>
        <translation>pulg Hg, pulgadas de mercurio</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulg., pulgadas</translation>
    </message>
    <message>
        <source>millibar</source>
        <translation>hPa, hectopascales</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mi/h, millas por hora</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado numérico</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>C, clear</source>
        <translation>C, borrar</translation>
    </message>
    <message>
        <source>CE, clear entry</source>
        <translation>CE, borrar entrada</translation>
    </message>
    <message>
        <source>MC, memory clear</source>
        <translation>MC, borrar memoria</translation>
    </message>
    <message>
        <source>MR, memory recall</source>
        <translation>MR, recuperar memoria</translation>
    </message>
    <message>
        <source>MS, memory store</source>
        <translation>MS, guardar en memoria</translation>
    </message>
    <message>
        <source>Temperature, store temperature</source>
        <translation>Temperatura, guardar temperatura</translation>
    </message>
    <message>
        <source>Temperature, recall temperature</source>
        <translation>Temperatura, recuperar temperatura</translation>
    </message>
    <message>
        <source>Dew Point, store dew point</source>
        <translation>Pto. rocío, guardar punto de rocío</translation>
    </message>
    <message>
        <source>Dew Point, recall dew point</source>
        <translation>Pto. rocío, recuperar punto de rocío</translation>
    </message>
    <message>
        <source>Dew Point, calculate dew point</source>
        <translation>Pto. rocío, calcular punto de rocío</translation>
    </message>
    <message>
        <source>Humidity, store humidity</source>
        <translation>HR, guardar humedad relativa</translation>
    </message>
    <message>
        <source>Humidity, recall humidity</source>
        <translation>HR, recuperar humedad relativa</translation>
    </message>
    <message>
        <source>Humidity, calculate humidity</source>
        <translation>HR, calcular humedad relativa</translation>
    </message>
    <message>
        <source>Wind Speed, store wind speed</source>
        <translation>Vel. viento, guardar velocidad del viento</translation>
    </message>
    <message>
        <source>Wind Speed, recall wind speed</source>
        <translation>Vel. viento, recuperar velocidad del viento</translation>
    </message>
    <message>
        <source>Sea Level, store sea level</source>
        <translation>Nivel mar, guardar presión a nivel del mar</translation>
    </message>
    <message>
        <source>Sea Level, recall sea level</source>
        <translation>Nivel mar, recuperar presión a nivel del mar</translation>
    </message>
    <message>
        <source>Sea Level, calculate sea level</source>
        <translation>Nivel mar, calcular presión a nivel del mar</translation>
    </message>
    <message>
        <source>Observed, store observed</source>
        <translation>Estación, guardar presión en la estación</translation>
    </message>
    <message>
        <source>Observed, recall observed</source>
        <translation>Estación, recuperar presión en la estación</translation>
    </message>
    <message>
        <source>Observed, calculate observed</source>
        <translation>Estación, calcular presión en la estación</translation>
    </message>
    <message>
        <source>Altitude, store altitude</source>
        <translation>Altitud, guardar altitud</translation>
    </message>
    <message>
        <source>Altitude, recall altitude</source>
        <translation>Altitud, recuperar altitud</translation>
    </message>
    <message>
        <source>Altitude, calculate altitude</source>
        <translation>Altitud, calcular altitud</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de «%1».</translation>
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
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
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
        <translation>Se guardó %1, %2 %3</translation>
    </message>
    <message>
        <source>%1 recalled, %2 %3</source>
        <translation>Se recuperó %1, %2 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>infinito</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>menos infinito</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Punto de rocío</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>Heat index</source>
        <translation>Índice de calor</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Velocidad del viento</translation>
    </message>
    <message>
        <source>Wind chill</source>
        <translation>Sensación térmica</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Presión a nivel del mar</translation>
    </message>
    <message>
        <source>Observed pressure</source>
        <translation>Presión observada</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Pressure altitude</source>
        <translation>Altitud de presión</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>grados Fahrenheit</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>grados Celsius</translation>
    </message>
    <message>
        <source>kelvin</source>
        <translation>kelvin</translation>
    </message>
    <message>
        <source>miles per hour</source>
        <translation>millas por hora</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>nudos</translation>
    </message>
    <message>
        <source>kilometers per hour</source>
        <translation>kilómetros por hora</translation>
    </message>
    <message>
        <source>meters per second</source>
        <translation>metros por segundo</translation>
    </message>
    <message>
        <source>inches of mercury</source>
        <translation>pulgadas de mercurio</translation>
    </message>
    <message>
        <source>millimeters of mercury</source>
        <translation>milímetros de mercurio</translation>
    </message>
    <message>
        <source>millibars</source>
        <translation>milibares</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>milímetros</translation>
    </message>
    <message>
        <source>%1 tab, %2 of %3</source>
        <translation>Pestaña %1, %2 de %3</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>Set the memory to 0</source>
        <translation>Poner la memoria a 0</translation>
    </message>
    <message>
        <source>Show the number kept in the memory</source>
        <translation>Mostrar el número guardado en la memoria</translation>
    </message>
    <message>
        <source>Keep the shown number in the memory</source>
        <translation>Guardar el número mostrado en la memoria</translation>
    </message>
    <message>
        <source>Show temperatures in degrees Fahrenheit, converting the shown number</source>
        <translation>Mostrar las temperaturas en grados Fahrenheit, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Show temperatures in degrees Celsius, converting the shown number</source>
        <translation>Mostrar las temperaturas en grados Celsius, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Show temperatures in kelvin, converting the shown number</source>
        <translation>Mostrar las temperaturas en kelvin, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Keep the shown number as the temperature</source>
        <translation>Guardar el número mostrado como temperatura</translation>
    </message>
    <message>
        <source>Keep the shown number as the dew point</source>
        <translation>Guardar el número mostrado como punto de rocío</translation>
    </message>
    <message>
        <source>Keep the shown number as the relative humidity, in percent</source>
        <translation>Guardar el número mostrado como humedad relativa, en porcentaje</translation>
    </message>
    <message>
        <source>Show the kept temperature in the selected unit</source>
        <translation>Mostrar la temperatura guardada en la unidad elegida</translation>
    </message>
    <message>
        <source>Show the kept dew point in the selected unit</source>
        <translation>Mostrar el punto de rocío guardado en la unidad elegida</translation>
    </message>
    <message>
        <source>Show the kept relative humidity, in percent</source>
        <translation>Mostrar la humedad relativa guardada, en porcentaje</translation>
    </message>
    <message>
        <source>Heat index from the kept temperature and humidity (NWS procedure)</source>
        <translation>Índice de calor a partir de la temperatura y la humedad guardadas (método del NWS)</translation>
    </message>
    <message>
        <source>Dew point from the kept temperature and humidity</source>
        <translation>Punto de rocío a partir de la temperatura y la humedad guardadas</translation>
    </message>
    <message>
        <source>Relative humidity from the kept temperature and dew point</source>
        <translation>Humedad relativa a partir de la temperatura y el punto de rocío guardados</translation>
    </message>
    <message>
        <source>Show wind speeds in miles per hour, converting the shown number</source>
        <translation>Mostrar las velocidades del viento en millas por hora, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Show wind speeds in knots, converting the shown number</source>
        <translation>Mostrar las velocidades del viento en nudos, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Show wind speeds in kilometers per hour, converting the shown number</source>
        <translation>Mostrar las velocidades del viento en kilómetros por hora, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Show wind speeds in meters per second, converting the shown number</source>
        <translation>Mostrar las velocidades del viento en metros por segundo, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Keep the shown number as the wind speed</source>
        <translation>Guardar el número mostrado como velocidad del viento</translation>
    </message>
    <message>
        <source>Show the kept wind speed in the selected unit</source>
        <translation>Mostrar la velocidad del viento guardada en la unidad elegida</translation>
    </message>
    <message>
        <source>Wind chill from the kept wind speed and temperature (2001 index)</source>
        <translation>Sensación térmica a partir de la velocidad del viento y la temperatura guardadas (índice de 2001)</translation>
    </message>
    <message>
        <source>Show pressures in inches of mercury, converting the shown number</source>
        <translation>Mostrar las presiones en pulgadas de mercurio, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Show pressures in millimeters of mercury, converting the shown number</source>
        <translation>Mostrar las presiones en milímetros de mercurio, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Show pressures in millibars, converting the shown number</source>
        <translation>Mostrar las presiones en hectopascales (milibares), convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Show altitudes in feet, converting the shown number</source>
        <translation>Mostrar las altitudes en pies, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Show altitudes in meters, converting the shown number</source>
        <translation>Mostrar las altitudes en metros, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Keep the shown number as the sea-level pressure</source>
        <translation>Guardar el número mostrado como presión a nivel del mar</translation>
    </message>
    <message>
        <source>Keep the shown number as the observed (station) pressure</source>
        <translation>Guardar el número mostrado como presión observada (en la estación)</translation>
    </message>
    <message>
        <source>Keep the shown number as the altitude</source>
        <translation>Guardar el número mostrado como altitud</translation>
    </message>
    <message>
        <source>Show the kept sea-level pressure in the selected unit</source>
        <translation>Mostrar la presión a nivel del mar guardada en la unidad elegida</translation>
    </message>
    <message>
        <source>Show the kept observed pressure in the selected unit</source>
        <translation>Mostrar la presión observada guardada en la unidad elegida</translation>
    </message>
    <message>
        <source>Show the kept altitude in the selected unit</source>
        <translation>Mostrar la altitud guardada en la unidad elegida</translation>
    </message>
    <message>
        <source>Sea-level pressure from the kept observed pressure and altitude</source>
        <translation>Presión a nivel del mar a partir de la presión observada y la altitud guardadas</translation>
    </message>
    <message>
        <source>Observed (station) pressure from the kept sea-level pressure and altitude</source>
        <translation>Presión observada (en la estación) a partir de la presión a nivel del mar y la altitud guardadas</translation>
    </message>
    <message>
        <source>Pressure altitude from the kept observed and sea-level pressures</source>
        <translation>Altitud de presión a partir de las presiones observada y a nivel del mar guardadas</translation>
    </message>
    <message>
        <source>Show precipitation in inches, converting the shown number</source>
        <translation>Mostrar la precipitación en pulgadas, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Show precipitation in centimeters, converting the shown number</source>
        <translation>Mostrar la precipitación en centímetros, convirtiendo el número mostrado</translation>
    </message>
    <message>
        <source>Show precipitation in millimeters, converting the shown number</source>
        <translation>Mostrar la precipitación en milímetros, convirtiendo el número mostrado</translation>
    </message>
</context>
</TS>
