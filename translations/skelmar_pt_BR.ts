<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>by the Skelmar project</source>
        <translation>pelo projeto Skelmar</translation>
    </message>
    <message>
        <source>Email: skelmar@example.org</source>
        <translation>E-mail: skelmar@example.org</translation>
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
        <translation>Vento</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Precipitação</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Armazenar</translation>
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
        <translation>Unidades de velocidade do vento</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Unidades de temperatura</translation>
    </message>
    <message>
        <source>Pressure Units</source>
        <translation>Unidades de pressão</translation>
    </message>
    <message>
        <source>Altitude Units</source>
        <translation>Unidades de altitude</translation>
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
        <translation>nós</translation>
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
        <translation>pol Hg</translation>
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
        <translation>pés</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pol.</translation>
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
        <translation>Orvalho</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidade</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Índ. calor</translation>
    </message>
    <message>
        <source>Wind Speed</source>
        <translation>Vel. vento</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Sens. térm.</translation>
    </message>
    <message>
        <source>Sea Level</source>
        <translation>Nível mar</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Estação</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Skelmar, a calculator for meteorological quantities: temperature, humidity,
dew point, heat index, wind chill, pressure, altitude and precipitation.
Without options it opens its window.</source>
        <translation>Skelmar, uma calculadora de grandezas meteorológicas: temperatura, umidade,
ponto de orvalho, índice de calor, sensação térmica, pressão, altitude e
precipitação. Sem opções, abre sua janela.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>Try &apos;skelmar --help&apos;.</source>
        <translation>Tente “skelmar --help”.</translation>
    </message>
    <message>
        <source>the window needs a graphical display (X11 or Wayland), and none is set</source>
        <translation>a janela precisa de uma tela gráfica (X11 ou Wayland), e nenhuma está definida</translation>
    </message>
    <message>
        <source>unknown platform &apos;%1&apos; (available: %2)</source>
        <translation>plataforma desconhecida “%1” (disponíveis: %2)</translation>
    </message>
    <message>
        <source>unknown platform &apos;%1&apos;</source>
        <translation>plataforma desconhecida “%1”</translation>
    </message>
    <message>
        <source>the window cannot open: no display could be reached (%1)</source>
        <translation>a janela não pode abrir: nenhuma tela pôde ser alcançada (%1)</translation>
    </message>
    <message>
        <source>Wayland display &apos;%1&apos;</source>
        <translation>tela Wayland “%1”</translation>
    </message>
    <message>
        <source>X display &apos;%1&apos;</source>
        <translation>tela X “%1”</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY e WAYLAND_DISPLAY não estão definidas</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Copy &amp;tape</source>
        <translation>Copiar a &amp;fita</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somar</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Trocar sinal</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Ponto decimal</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visor</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Fita</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Índ. calor, índice de calor</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Sens. térm., sensação térmica</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>nós</translation>
    </message>
    <message>
        <source>Inches Hg</source>
        <translation>pol Hg, polegadas de mercúrio</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pol., polegadas</translation>
    </message>
    <message>
        <source>millibar</source>
        <translation>hPa, hectopascais</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mi/h, milhas por hora</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>pés</translation>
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
        <translation>Memória</translation>
    </message>
    <message>
        <source>C, clear</source>
        <translation>C, limpar</translation>
    </message>
    <message>
        <source>CE, clear entry</source>
        <translation>CE, limpar entrada</translation>
    </message>
    <message>
        <source>MC, memory clear</source>
        <translation>MC, limpar memória</translation>
    </message>
    <message>
        <source>MR, memory recall</source>
        <translation>MR, recuperar memória</translation>
    </message>
    <message>
        <source>MS, memory store</source>
        <translation>MS, armazenar na memória</translation>
    </message>
    <message>
        <source>Temperature, store temperature</source>
        <translation>Temperatura, armazenar temperatura</translation>
    </message>
    <message>
        <source>Temperature, recall temperature</source>
        <translation>Temperatura, recuperar temperatura</translation>
    </message>
    <message>
        <source>Dew Point, store dew point</source>
        <translation>Orvalho, armazenar ponto de orvalho</translation>
    </message>
    <message>
        <source>Dew Point, recall dew point</source>
        <translation>Orvalho, recuperar ponto de orvalho</translation>
    </message>
    <message>
        <source>Dew Point, calculate dew point</source>
        <translation>Orvalho, calcular ponto de orvalho</translation>
    </message>
    <message>
        <source>Humidity, store humidity</source>
        <translation>Umidade, armazenar umidade relativa</translation>
    </message>
    <message>
        <source>Humidity, recall humidity</source>
        <translation>Umidade, recuperar umidade relativa</translation>
    </message>
    <message>
        <source>Humidity, calculate humidity</source>
        <translation>Umidade, calcular umidade relativa</translation>
    </message>
    <message>
        <source>Wind Speed, store wind speed</source>
        <translation>Vel. vento, armazenar velocidade do vento</translation>
    </message>
    <message>
        <source>Wind Speed, recall wind speed</source>
        <translation>Vel. vento, recuperar velocidade do vento</translation>
    </message>
    <message>
        <source>Sea Level, store sea level</source>
        <translation>Nível mar, armazenar pressão ao nível do mar</translation>
    </message>
    <message>
        <source>Sea Level, recall sea level</source>
        <translation>Nível mar, recuperar pressão ao nível do mar</translation>
    </message>
    <message>
        <source>Sea Level, calculate sea level</source>
        <translation>Nível mar, calcular pressão ao nível do mar</translation>
    </message>
    <message>
        <source>Observed, store observed</source>
        <translation>Estação, armazenar pressão na estação</translation>
    </message>
    <message>
        <source>Observed, recall observed</source>
        <translation>Estação, recuperar pressão na estação</translation>
    </message>
    <message>
        <source>Observed, calculate observed</source>
        <translation>Estação, calcular pressão na estação</translation>
    </message>
    <message>
        <source>Altitude, store altitude</source>
        <translation>Altitude, armazenar altitude</translation>
    </message>
    <message>
        <source>Altitude, recall altitude</source>
        <translation>Altitude, recuperar altitude</translation>
    </message>
    <message>
        <source>Altitude, calculate altitude</source>
        <translation>Altitude, calcular altitude</translation>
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
        <translation>Opções:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor após “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado após “%1”.</translation>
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
        <translation>Co&amp;lar</translation>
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
        <translation>Armazenou-se %1, %2 %3</translation>
    </message>
    <message>
        <source>%1 recalled, %2 %3</source>
        <translation>Recuperou-se %1, %2 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>não é um número</translation>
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
        <translation>por cento</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Ponto de orvalho</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Umidade relativa</translation>
    </message>
    <message>
        <source>Heat index</source>
        <translation>Índice de calor</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Velocidade do vento</translation>
    </message>
    <message>
        <source>Wind chill</source>
        <translation>Sensação térmica</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Pressão ao nível do mar</translation>
    </message>
    <message>
        <source>Observed pressure</source>
        <translation>Pressão observada</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Pressure altitude</source>
        <translation>Altitude-pressão</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>graus Fahrenheit</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>graus Celsius</translation>
    </message>
    <message>
        <source>kelvin</source>
        <translation>kelvin</translation>
    </message>
    <message>
        <source>miles per hour</source>
        <translation>milhas por hora</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>nós</translation>
    </message>
    <message>
        <source>kilometers per hour</source>
        <translation>quilômetros por hora</translation>
    </message>
    <message>
        <source>meters per second</source>
        <translation>metros por segundo</translation>
    </message>
    <message>
        <source>inches of mercury</source>
        <translation>polegadas de mercúrio</translation>
    </message>
    <message>
        <source>millimeters of mercury</source>
        <translation>milímetros de mercúrio</translation>
    </message>
    <message>
        <source>millibars</source>
        <translation>milibares</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pés</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>polegadas</translation>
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
        <translation>Guia %1, %2 de %3</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>Set the memory to 0</source>
        <translation>Pôr a memória em 0</translation>
    </message>
    <message>
        <source>Show the number kept in the memory</source>
        <translation>Mostrar o número guardado na memória</translation>
    </message>
    <message>
        <source>Keep the shown number in the memory</source>
        <translation>Guardar o número mostrado na memória</translation>
    </message>
    <message>
        <source>Show temperatures in degrees Fahrenheit, converting the shown number</source>
        <translation>Mostrar as temperaturas em graus Fahrenheit, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Show temperatures in degrees Celsius, converting the shown number</source>
        <translation>Mostrar as temperaturas em graus Celsius, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Show temperatures in kelvin, converting the shown number</source>
        <translation>Mostrar as temperaturas em kelvin, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Keep the shown number as the temperature</source>
        <translation>Armazenar o número mostrado como temperatura</translation>
    </message>
    <message>
        <source>Keep the shown number as the dew point</source>
        <translation>Armazenar o número mostrado como ponto de orvalho</translation>
    </message>
    <message>
        <source>Keep the shown number as the relative humidity, in percent</source>
        <translation>Armazenar o número mostrado como umidade relativa, em porcentagem</translation>
    </message>
    <message>
        <source>Show the kept temperature in the selected unit</source>
        <translation>Mostrar a temperatura armazenada na unidade escolhida</translation>
    </message>
    <message>
        <source>Show the kept dew point in the selected unit</source>
        <translation>Mostrar o ponto de orvalho armazenado na unidade escolhida</translation>
    </message>
    <message>
        <source>Show the kept relative humidity, in percent</source>
        <translation>Mostrar a umidade relativa armazenada, em porcentagem</translation>
    </message>
    <message>
        <source>Heat index from the kept temperature and humidity (NWS procedure)</source>
        <translation>Índice de calor a partir da temperatura e da umidade armazenadas (método do NWS)</translation>
    </message>
    <message>
        <source>Dew point from the kept temperature and humidity</source>
        <translation>Ponto de orvalho a partir da temperatura e da umidade armazenadas</translation>
    </message>
    <message>
        <source>Relative humidity from the kept temperature and dew point</source>
        <translation>Umidade relativa a partir da temperatura e do ponto de orvalho armazenados</translation>
    </message>
    <message>
        <source>Show wind speeds in miles per hour, converting the shown number</source>
        <translation>Mostrar as velocidades do vento em milhas por hora, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Show wind speeds in knots, converting the shown number</source>
        <translation>Mostrar as velocidades do vento em nós, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Show wind speeds in kilometers per hour, converting the shown number</source>
        <translation>Mostrar as velocidades do vento em quilômetros por hora, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Show wind speeds in meters per second, converting the shown number</source>
        <translation>Mostrar as velocidades do vento em metros por segundo, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Keep the shown number as the wind speed</source>
        <translation>Armazenar o número mostrado como velocidade do vento</translation>
    </message>
    <message>
        <source>Show the kept wind speed in the selected unit</source>
        <translation>Mostrar a velocidade do vento armazenada na unidade escolhida</translation>
    </message>
    <message>
        <source>Wind chill from the kept wind speed and temperature (2001 index)</source>
        <translation>Sensação térmica a partir da velocidade do vento e da temperatura armazenadas (índice de 2001)</translation>
    </message>
    <message>
        <source>Show pressures in inches of mercury, converting the shown number</source>
        <translation>Mostrar as pressões em polegadas de mercúrio, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Show pressures in millimeters of mercury, converting the shown number</source>
        <translation>Mostrar as pressões em milímetros de mercúrio, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Show pressures in millibars, converting the shown number</source>
        <translation>Mostrar as pressões em hectopascais (milibares), convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Show altitudes in feet, converting the shown number</source>
        <translation>Mostrar as altitudes em pés, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Show altitudes in meters, converting the shown number</source>
        <translation>Mostrar as altitudes em metros, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Keep the shown number as the sea-level pressure</source>
        <translation>Armazenar o número mostrado como pressão ao nível do mar</translation>
    </message>
    <message>
        <source>Keep the shown number as the observed (station) pressure</source>
        <translation>Armazenar o número mostrado como pressão observada (na estação)</translation>
    </message>
    <message>
        <source>Keep the shown number as the altitude</source>
        <translation>Armazenar o número mostrado como altitude</translation>
    </message>
    <message>
        <source>Show the kept sea-level pressure in the selected unit</source>
        <translation>Mostrar a pressão ao nível do mar armazenada na unidade escolhida</translation>
    </message>
    <message>
        <source>Show the kept observed pressure in the selected unit</source>
        <translation>Mostrar a pressão observada armazenada na unidade escolhida</translation>
    </message>
    <message>
        <source>Show the kept altitude in the selected unit</source>
        <translation>Mostrar a altitude armazenada na unidade escolhida</translation>
    </message>
    <message>
        <source>Sea-level pressure from the kept observed pressure and altitude</source>
        <translation>Pressão ao nível do mar a partir da pressão observada e da altitude armazenadas</translation>
    </message>
    <message>
        <source>Observed (station) pressure from the kept sea-level pressure and altitude</source>
        <translation>Pressão observada (na estação) a partir da pressão ao nível do mar e da altitude armazenadas</translation>
    </message>
    <message>
        <source>Pressure altitude from the kept observed and sea-level pressures</source>
        <translation>Altitude-pressão a partir das pressões observada e ao nível do mar armazenadas</translation>
    </message>
    <message>
        <source>Show precipitation in inches, converting the shown number</source>
        <translation>Mostrar a precipitação em polegadas, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Show precipitation in centimeters, converting the shown number</source>
        <translation>Mostrar a precipitação em centímetros, convertendo o número mostrado</translation>
    </message>
    <message>
        <source>Show precipitation in millimeters, converting the shown number</source>
        <translation>Mostrar a precipitação em milímetros, convertendo o número mostrado</translation>
    </message>
</context>
</TS>
