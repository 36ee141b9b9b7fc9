<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>by the Skelmar project</source>
        <translation>par le projet Skelmar</translation>
    </message>
    <message>
        <source>Email: skelmar@example.org</source>
        <translation>Courriel&#xa0;: skelmar@example.org</translation>
    </message>
    <message>
        <source>Web: https://skelmar.example.org</source>
        <translation>Web&#xa0;: https://skelmar.example.org</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Précipitations</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Rappeler</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Wind Speed Units</source>
        <translation>Unités de vitesse du vent</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Unités de température</translation>
    </message>
    <message>
        <source>Pressure Units</source>
        <translation>Unités de pression</translation>
    </message>
    <message>
        <source>Altitude Units</source>
        <translation>Unités d&apos;altitude</translation>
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
        <translation>kt</translation>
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
        <translation>po Hg</translation>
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
        <translation>ft</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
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
        <translation>Pt rosée</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Ind. chaleur</translation>
    </message>
    <message>
        <source>Wind Speed</source>
        <translation>Vit. vent</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Refr. éolien</translation>
    </message>
    <message>
        <source>Sea Level</source>
        <translation>Niveau mer</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Station</translation>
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
        <translation>Skelmar, une calculatrice de grandeurs météorologiques&#xa0;: température, humidité,
point de rosée, indice de chaleur, refroidissement éolien, pression, altitude
et précipitations. Sans option, elle ouvre sa fenêtre.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Try &apos;skelmar --help&apos;.</source>
        <translation>Essayez «&#xa0;skelmar --help&#xa0;».</translation>
    </message>
    <message>
        <source>the window needs a graphical display (X11 or Wayland), and none is set</source>
        <translation>la fenêtre a besoin d&apos;un affichage graphique (X11 ou Wayland), et aucun n&apos;est défini</translation>
    </message>
    <message>
        <source>unknown platform &apos;%1&apos; (available: %2)</source>
        <translation>plateforme inconnue «&#xa0;%1&#xa0;» (disponibles&#xa0;: %2)</translation>
    </message>
    <message>
        <source>unknown platform &apos;%1&apos;</source>
        <translation>plateforme inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the window cannot open: no display could be reached (%1)</source>
        <translation>la fenêtre ne peut pas s&apos;ouvrir&#xa0;: aucun affichage n&apos;est joignable (%1)</translation>
    </message>
    <message>
        <source>Wayland display &apos;%1&apos;</source>
        <translation>affichage Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>X display &apos;%1&apos;</source>
        <translation>affichage X «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY et WAYLAND_DISPLAY ne sont pas définis</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Copy &amp;tape</source>
        <translation>Copier le &amp;ruban</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Point décimal</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Ruban</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Ind. chaleur, indice de chaleur</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Refr. éolien, refroidissement éolien</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>kt, nœuds</translation>
    </message>
    <message>
        <source>Inches Hg</source>
        <translation>po Hg, pouces de mercure</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>millibar</source>
        <translation>hPa, hectopascals</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mi/h, milles par heure</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>ft, pieds</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>C, clear</source>
        <translation>C, effacer</translation>
    </message>
    <message>
        <source>CE, clear entry</source>
        <translation>CE, effacer l&apos;entrée</translation>
    </message>
    <message>
        <source>MC, memory clear</source>
        <translation>MC, effacer la mémoire</translation>
    </message>
    <message>
        <source>MR, memory recall</source>
        <translation>MR, rappeler la mémoire</translation>
    </message>
    <message>
        <source>MS, memory store</source>
        <translation>MS, mettre en mémoire</translation>
    </message>
    <message>
        <source>Temperature, store temperature</source>
        <translation>Température, mémoriser la température</translation>
    </message>
    <message>
        <source>Temperature, recall temperature</source>
        <translation>Température, rappeler la température</translation>
    </message>
    <message>
        <source>Dew Point, store dew point</source>
        <translation>Pt rosée, mémoriser le point de rosée</translation>
    </message>
    <message>
        <source>Dew Point, recall dew point</source>
        <translation>Pt rosée, rappeler le point de rosée</translation>
    </message>
    <message>
        <source>Dew Point, calculate dew point</source>
        <translation>Pt rosée, calculer le point de rosée</translation>
    </message>
    <message>
        <source>Humidity, store humidity</source>
        <translation>Humidité, mémoriser l&apos;humidité relative</translation>
    </message>
    <message>
        <source>Humidity, recall humidity</source>
        <translation>Humidité, rappeler l&apos;humidité relative</translation>
    </message>
    <message>
        <source>Humidity, calculate humidity</source>
        <translation>Humidité, calculer l&apos;humidité relative</translation>
    </message>
    <message>
        <source>Wind Speed, store wind speed</source>
        <translation>Vit. vent, mémoriser la vitesse du vent</translation>
    </message>
    <message>
        <source>Wind Speed, recall wind speed</source>
        <translation>Vit. vent, rappeler la vitesse du vent</translation>
    </message>
    <message>
        <source>Sea Level, store sea level</source>
        <translation>Niveau mer, mémoriser la pression au niveau de la mer</translation>
    </message>
    <message>
        <source>Sea Level, recall sea level</source>
        <translation>Niveau mer, rappeler la pression au niveau de la mer</translation>
    </message>
    <message>
        <source>Sea Level, calculate sea level</source>
        <translation>Niveau mer, calculer la pression au niveau de la mer</translation>
    </message>
    <message>
        <source>Observed, store observed</source>
        <translation>Station, mémoriser la pression à la station</translation>
    </message>
    <message>
        <source>Observed, recall observed</source>
        <translation>Station, rappeler la pression à la station</translation>
    </message>
    <message>
        <source>Observed, calculate observed</source>
        <translation>Station, calculer la pression à la station</translation>
    </message>
    <message>
        <source>Altitude, store altitude</source>
        <translation>Altitude, mémoriser l&apos;altitude</translation>
    </message>
    <message>
        <source>Altitude, recall altitude</source>
        <translation>Altitude, rappeler l&apos;altitude</translation>
    </message>
    <message>
        <source>Altitude, calculate altitude</source>
        <translation>Altitude, calculer l&apos;altitude</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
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
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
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
        <translation>%1 en mémoire, %2 %3</translation>
    </message>
    <message>
        <source>%1 recalled, %2 %3</source>
        <translation>Rappel : %1, %2 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>infini</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>moins l&apos;infini</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Point de rosée</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>Heat index</source>
        <translation>Indice de chaleur</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <source>Wind chill</source>
        <translation>Refroidissement éolien</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Pression au niveau de la mer</translation>
    </message>
    <message>
        <source>Observed pressure</source>
        <translation>Pression observée</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Pressure altitude</source>
        <translation>Altitude-pression</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>degrés Fahrenheit</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>degrés Celsius</translation>
    </message>
    <message>
        <source>kelvin</source>
        <translation>kelvins</translation>
    </message>
    <message>
        <source>miles per hour</source>
        <translation>milles à l&apos;heure</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>nœuds</translation>
    </message>
    <message>
        <source>kilometers per hour</source>
        <translation>kilomètres par heure</translation>
    </message>
    <message>
        <source>meters per second</source>
        <translation>mètres par seconde</translation>
    </message>
    <message>
        <source>inches of mercury</source>
        <translation>pouces de mercure</translation>
    </message>
    <message>
        <source>millimeters of mercury</source>
        <translation>millimètres de mercure</translation>
    </message>
    <message>
        <source>millibars</source>
        <translation>millibars</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>millimètres</translation>
    </message>
    <message>
        <source>%1 tab, %2 of %3</source>
        <translation>Onglet %1, %2 sur %3</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>Set the memory to 0</source>
        <translation>Mettre la mémoire à 0</translation>
    </message>
    <message>
        <source>Show the number kept in the memory</source>
        <translation>Afficher le nombre gardé en mémoire</translation>
    </message>
    <message>
        <source>Keep the shown number in the memory</source>
        <translation>Garder le nombre affiché en mémoire</translation>
    </message>
    <message>
        <source>Show temperatures in degrees Fahrenheit, converting the shown number</source>
        <translation>Afficher les températures en degrés Fahrenheit, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Show temperatures in degrees Celsius, converting the shown number</source>
        <translation>Afficher les températures en degrés Celsius, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Show temperatures in kelvin, converting the shown number</source>
        <translation>Afficher les températures en kelvins, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Keep the shown number as the temperature</source>
        <translation>Garder le nombre affiché comme température</translation>
    </message>
    <message>
        <source>Keep the shown number as the dew point</source>
        <translation>Garder le nombre affiché comme point de rosée</translation>
    </message>
    <message>
        <source>Keep the shown number as the relative humidity, in percent</source>
        <translation>Garder le nombre affiché comme humidité relative, en pour cent</translation>
    </message>
    <message>
        <source>Show the kept temperature in the selected unit</source>
        <translation>Afficher la température gardée dans l&apos;unité choisie</translation>
    </message>
    <message>
        <source>Show the kept dew point in the selected unit</source>
        <translation>Afficher le point de rosée gardé dans l&apos;unité choisie</translation>
    </message>
    <message>
        <source>Show the kept relative humidity, in percent</source>
        <translation>Afficher l&apos;humidité relative gardée, en pour cent</translation>
    </message>
    <message>
        <source>Heat index from the kept temperature and humidity (NWS procedure)</source>
        <translation>Indice de chaleur d&apos;après la température et l&apos;humidité gardées (méthode du NWS)</translation>
    </message>
    <message>
        <source>Dew point from the kept temperature and humidity</source>
        <translation>Point de rosée d&apos;après la température et l&apos;humidité gardées</translation>
    </message>
    <message>
        <source>Relative humidity from the kept temperature and dew point</source>
        <translation>Humidité relative d&apos;après la température et le point de rosée gardés</translation>
    </message>
    <message>
        <source>Show wind speeds in miles per hour, converting the shown number</source>
        <translation>Afficher les vitesses du vent en milles par heure, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Show wind speeds in knots, converting the shown number</source>
        <translation>Afficher les vitesses du vent en nœuds, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Show wind speeds in kilometers per hour, converting the shown number</source>
        <translation>Afficher les vitesses du vent en kilomètres par heure, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Show wind speeds in meters per second, converting the shown number</source>
        <translation>Afficher les vitesses du vent en mètres par seconde, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Keep the shown number as the wind speed</source>
        <translation>Garder le nombre affiché comme vitesse du vent</translation>
    </message>
    <message>
        <source>Show the kept wind speed in the selected unit</source>
        <translation>Afficher la vitesse du vent gardée dans l&apos;unité choisie</translation>
    </message>
    <message>
        <source>Wind chill from the kept wind speed and temperature (2001 index)</source>
        <translation>Refroidissement éolien d&apos;après la vitesse du vent et la température gardées (indice de 2001)</translation>
    </message>
    <message>
        <source>Show pressures in inches of mercury, converting the shown number</source>
        <translation>Afficher les pressions en pouces de mercure, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Show pressures in millimeters of mercury, converting the shown number</source>
        <translation>Afficher les pressions en millimètres de mercure, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Show pressures in millibars, converting the shown number</source>
        <translation>Afficher les pressions en hectopascals (millibars), en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Show altitudes in feet, converting the shown number</source>
        <translation>Afficher les altitudes en pieds, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Show altitudes in meters, converting the shown number</source>
        <translation>Afficher les altitudes en mètres, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Keep the shown number as the sea-level pressure</source>
        <translation>Garder le nombre affiché comme pression au niveau de la mer</translation>
    </message>
    <message>
        <source>Keep the shown number as the observed (station) pressure</source>
        <translation>Garder le nombre affiché comme pression observée (à la station)</translation>
    </message>
    <message>
        <source>Keep the shown number as the altitude</source>
        <translation>Garder le nombre affiché comme altitude</translation>
    </message>
    <message>
        <source>Show the kept sea-level pressure in the selected unit</source>
        <translation>Afficher la pression au niveau de la mer gardée dans l&apos;unité choisie</translation>
    </message>
    <message>
        <source>Show the kept observed pressure in the selected unit</source>
        <translation>Afficher la pression observée gardée dans l&apos;unité choisie</translation>
    </message>
    <message>
        <source>Show the kept altitude in the selected unit</source>
        <translation>Afficher l&apos;altitude gardée dans l&apos;unité choisie</translation>
    </message>
    <message>
        <source>Sea-level pressure from the kept observed pressure and altitude</source>
        <translation>Pression au niveau de la mer d&apos;après la pression observée et l&apos;altitude gardées</translation>
    </message>
    <message>
        <source>Observed (station) pressure from the kept sea-level pressure and altitude</source>
        <translation>Pression observée (à la station) d&apos;après la pression au niveau de la mer et l&apos;altitude gardées</translation>
    </message>
    <message>
        <source>Pressure altitude from the kept observed and sea-level pressures</source>
        <translation>Altitude-pression d&apos;après les pressions observée et au niveau de la mer gardées</translation>
    </message>
    <message>
        <source>Show precipitation in inches, converting the shown number</source>
        <translation>Afficher les précipitations en pouces, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Show precipitation in centimeters, converting the shown number</source>
        <translation>Afficher les précipitations en centimètres, en convertissant le nombre affiché</translation>
    </message>
    <message>
        <source>Show precipitation in millimeters, converting the shown number</source>
        <translation>Afficher les précipitations en millimètres, en convertissant le nombre affiché</translation>
    </message>
</context>
</TS>
