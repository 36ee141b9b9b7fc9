<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>by the Skelmar project</source>
        <translation>من مشروع Skelmar</translation>
    </message>
    <message>
        <source>Email: skelmar@example.org</source>
        <translation>البريد الإلكتروني: skelmar@example.org</translation>
    </message>
    <message>
        <source>Web: https://skelmar.example.org</source>
        <translation>الموقع: https://skelmar.example.org</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Temperature</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>الرياح</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>الضغط الجوي</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>الهطول</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>الوحدات</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>تخزين</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>استرجاع</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Wind Speed Units</source>
        <translation>وحدات سرعة الرياح</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>وحدات درجة الحرارة</translation>
    </message>
    <message>
        <source>Pressure Units</source>
        <translation>وحدات الضغط</translation>
    </message>
    <message>
        <source>Altitude Units</source>
        <translation>وحدات الارتفاع</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>فهرنهايت</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>مئوية</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>كلفن</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>عقدة</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>كم/س</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>م/ث</translation>
    </message>
    <message>
        <source>Inches Hg</source>
        <translation>بوصة زئبق</translation>
    </message>
    <message>
        <source>mm Hg</source>
        <translation>مم زئبق</translation>
    </message>
    <message>
        <source>millibar</source>
        <translation>مليبار</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>قدم</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>متر</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>سم</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>مم</translation>
    </message>
    <message>
        <source>Dew Point</source>
        <translation>نقطة الندى</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>الرطوبة</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>مؤشر الحرارة</translation>
    </message>
    <message>
        <source>Wind Speed</source>
        <translation>سرعة الرياح</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>برودة الرياح</translation>
    </message>
    <message>
        <source>Sea Level</source>
        <translation>سطح البحر</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>المحطة</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>الارتفاع</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Skelmar, a calculator for meteorological quantities: temperature, humidity,
dew point, heat index, wind chill, pressure, altitude and precipitation.
Without options it opens its window.</source>
        <translation>Skelmar، آلة حاسبة للكميات الجوية: درجة الحرارة والرطوبة ونقطة الندى
ومؤشر الحرارة وبرودة الرياح والضغط والارتفاع والهطول.
بلا خيارات يفتح نافذته.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>اعرض هذه المساعدة واخرج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>اعرض الإصدار واخرج.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>وسيط غير متوقع &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;skelmar --help&apos;.</source>
        <translation>جرّب &apos;skelmar --help&apos;.</translation>
    </message>
    <message>
        <source>the window needs a graphical display (X11 or Wayland), and none is set</source>
        <translation>تحتاج النافذة إلى شاشة رسومية (X11 أو Wayland)، ولم تُحدَّد أي شاشة</translation>
    </message>
    <message>
        <source>unknown platform &apos;%1&apos; (available: %2)</source>
        <translation>منصة غير معروفة &apos;%1&apos; (المتاح: %2)</translation>
    </message>
    <message>
        <source>unknown platform &apos;%1&apos;</source>
        <translation>منصة غير معروفة &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the window cannot open: no display could be reached (%1)</source>
        <translation>لا يمكن فتح النافذة: تعذّر الوصول إلى أي شاشة (%1)</translation>
    </message>
    <message>
        <source>Wayland display &apos;%1&apos;</source>
        <translation>شاشة Wayland &apos;%1&apos;</translation>
    </message>
    <message>
        <source>X display &apos;%1&apos;</source>
        <translation>شاشة X &apos;%1&apos;</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>المتغيران DISPLAY وWAYLAND_DISPLAY غير مضبوطين</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Copy &amp;tape</source>
        <translation>&amp;نسخ الشريط</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>حذف للخلف</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>طرح</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>جمع</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>قسمة</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>تغيير الإشارة</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>النقطة العشرية</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>يساوي</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>الشريط</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>مؤشر الحرارة</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>برودة الرياح</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>عقدة</translation>
    </message>
    <message>
        <source>Inches Hg</source>
        <translation>بوصة زئبقية</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>millibar</source>
        <translation>مليبار</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph، ميل في الساعة</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>قدم</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>لوحة الأرقام</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>الذاكرة</translation>
    </message>
    <message>
        <source>C, clear</source>
        <translation>C، مسح</translation>
    </message>
    <message>
        <source>CE, clear entry</source>
        <translation>CE، مسح الإدخال</translation>
    </message>
    <message>
        <source>MC, memory clear</source>
        <translation>MC، مسح الذاكرة</translation>
    </message>
    <message>
        <source>MR, memory recall</source>
        <translation>MR، استدعاء الذاكرة</translation>
    </message>
    <message>
        <source>MS, memory store</source>
        <translation>MS، تخزين في الذاكرة</translation>
    </message>
    <message>
        <source>Temperature, store temperature</source>
        <translation>درجة الحرارة، تخزين درجة الحرارة</translation>
    </message>
    <message>
        <source>Temperature, recall temperature</source>
        <translation>درجة الحرارة، استرجاع درجة الحرارة</translation>
    </message>
    <message>
        <source>Dew Point, store dew point</source>
        <translation>نقطة الندى، تخزين نقطة الندى</translation>
    </message>
    <message>
        <source>Dew Point, recall dew point</source>
        <translation>نقطة الندى، استرجاع نقطة الندى</translation>
    </message>
    <message>
        <source>Dew Point, calculate dew point</source>
        <translation>نقطة الندى، حساب نقطة الندى</translation>
    </message>
    <message>
        <source>Humidity, store humidity</source>
        <translation>الرطوبة، تخزين الرطوبة النسبية</translation>
    </message>
    <message>
        <source>Humidity, recall humidity</source>
        <translation>الرطوبة، استرجاع الرطوبة النسبية</translation>
    </message>
    <message>
        <source>Humidity, calculate humidity</source>
        <translation>الرطوبة، حساب الرطوبة النسبية</translation>
    </message>
    <message>
        <source>Wind Speed, store wind speed</source>
        <translation>سرعة الرياح، تخزين سرعة الرياح</translation>
    </message>
    <message>
        <source>Wind Speed, recall wind speed</source>
        <translation>سرعة الرياح، استرجاع سرعة الرياح</translation>
    </message>
    <message>
        <source>Sea Level, store sea level</source>
        <translation>سطح البحر، تخزين الضغط عند سطح البحر</translation>
    </message>
    <message>
        <source>Sea Level, recall sea level</source>
        <translation>سطح البحر، استرجاع الضغط عند سطح البحر</translation>
    </message>
    <message>
        <source>Sea Level, calculate sea level</source>
        <translation>سطح البحر، حساب الضغط عند سطح البحر</translation>
    </message>
    <message>
        <source>Observed, store observed</source>
        <translation>المحطة، تخزين ضغط المحطة</translation>
    </message>
    <message>
        <source>Observed, recall observed</source>
        <translation>المحطة، استرجاع ضغط المحطة</translation>
    </message>
    <message>
        <source>Observed, calculate observed</source>
        <translation>المحطة، حساب ضغط المحطة</translation>
    </message>
    <message>
        <source>Altitude, store altitude</source>
        <translation>الارتفاع، تخزين الارتفاع</translation>
    </message>
    <message>
        <source>Altitude, recall altitude</source>
        <translation>الارتفاع، استرجاع الارتفاع</translation>
    </message>
    <message>
        <source>Altitude, calculate altitude</source>
        <translation>الارتفاع، حساب الارتفاع</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>خيار غير معروف &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>قيمة مفقودة بعد &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>قيمة غير متوقعة بعد &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ل&amp;صق</translation>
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
        <translation>تم حفظ %1، %2 %3</translation>
    </message>
    <message>
        <source>%1 recalled, %2 %3</source>
        <translation>تم استرجاع %1، %2 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>ليس عددًا</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>ما لا نهاية</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>سالب ما لا نهاية</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>بالمئة</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>نقطة الندى</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>الرطوبة النسبية</translation>
    </message>
    <message>
        <source>Heat index</source>
        <translation>مؤشر الحرارة</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>سرعة الرياح</translation>
    </message>
    <message>
        <source>Wind chill</source>
        <translation>برودة الرياح</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>الضغط عند سطح البحر</translation>
    </message>
    <message>
        <source>Observed pressure</source>
        <translation>الضغط المرصود</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Pressure altitude</source>
        <translation>ارتفاع الضغط</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>درجة فهرنهايت</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>درجة مئوية</translation>
    </message>
    <message>
        <source>kelvin</source>
        <translation>كلفن</translation>
    </message>
    <message>
        <source>miles per hour</source>
        <translation>ميل في الساعة</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>عقدة</translation>
    </message>
    <message>
        <source>kilometers per hour</source>
        <translation>كيلومتر في الساعة</translation>
    </message>
    <message>
        <source>meters per second</source>
        <translation>متر في الثانية</translation>
    </message>
    <message>
        <source>inches of mercury</source>
        <translation>بوصة زئبق</translation>
    </message>
    <message>
        <source>millimeters of mercury</source>
        <translation>مليمتر زئبق</translation>
    </message>
    <message>
        <source>millibars</source>
        <translation>مليبار</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>قدم</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>متر</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>سنتيمتر</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>مليمتر</translation>
    </message>
    <message>
        <source>%1 tab, %2 of %3</source>
        <translation>علامة التبويب %1، %2 من %3</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>Set the memory to 0</source>
        <translation>اضبط الذاكرة على 0</translation>
    </message>
    <message>
        <source>Show the number kept in the memory</source>
        <translation>اعرض العدد المحفوظ في الذاكرة</translation>
    </message>
    <message>
        <source>Keep the shown number in the memory</source>
        <translation>احفظ العدد المعروض في الذاكرة</translation>
    </message>
    <message>
        <source>Show temperatures in degrees Fahrenheit, converting the shown number</source>
        <translation>اعرض درجات الحرارة بالفهرنهايت، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Show temperatures in degrees Celsius, converting the shown number</source>
        <translation>اعرض درجات الحرارة بالدرجة المئوية، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Show temperatures in kelvin, converting the shown number</source>
        <translation>اعرض درجات الحرارة بالكلفن، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Keep the shown number as the temperature</source>
        <translation>احفظ العدد المعروض على أنه درجة الحرارة</translation>
    </message>
    <message>
        <source>Keep the shown number as the dew point</source>
        <translation>احفظ العدد المعروض على أنه نقطة الندى</translation>
    </message>
    <message>
        <source>Keep the shown number as the relative humidity, in percent</source>
        <translation>احفظ العدد المعروض على أنه الرطوبة النسبية، بالنسبة المئوية</translation>
    </message>
    <message>
        <source>Show the kept temperature in the selected unit</source>
        <translation>اعرض درجة الحرارة المحفوظة بالوحدة المختارة</translation>
    </message>
    <message>
        <source>Show the kept dew point in the selected unit</source>
        <translation>اعرض نقطة الندى المحفوظة بالوحدة المختارة</translation>
    </message>
    <message>
        <source>Show the kept relative humidity, in percent</source>
        <translation>اعرض الرطوبة النسبية المحفوظة، بالنسبة المئوية</translation>
    </message>
    <message>
        <source>Heat index from the kept temperature and humidity (NWS procedure)</source>
        <translation>مؤشر الحرارة من درجة الحرارة والرطوبة المحفوظتين (طريقة NWS)</translation>
    </message>
    <message>
        <source>Dew point from the kept temperature and humidity</source>
        <translation>نقطة الندى من درجة الحرارة والرطوبة المحفوظتين</translation>
    </message>
    <message>
        <source>Relative humidity from the kept temperature and dew point</source>
        <translation>الرطوبة النسبية من درجة الحرارة ونقطة الندى المحفوظتين</translation>
    </message>
    <message>
        <source>Show wind speeds in miles per hour, converting the shown number</source>
        <translation>اعرض سرعات الرياح بالميل في الساعة، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Show wind speeds in knots, converting the shown number</source>
        <translation>اعرض سرعات الرياح بالعقدة، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Show wind speeds in kilometers per hour, converting the shown number</source>
        <translation>اعرض سرعات الرياح بالكيلومتر في الساعة، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Show wind speeds in meters per second, converting the shown number</source>
        <translation>اعرض سرعات الرياح بالمتر في الثانية، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Keep the shown number as the wind speed</source>
        <translation>احفظ العدد المعروض على أنه سرعة الرياح</translation>
    </message>
    <message>
        <source>Show the kept wind speed in the selected unit</source>
        <translation>اعرض سرعة الرياح المحفوظة بالوحدة المختارة</translation>
    </message>
    <message>
        <source>Wind chill from the kept wind speed and temperature (2001 index)</source>
        <translation>برودة الرياح من سرعة الرياح ودرجة الحرارة المحفوظتين (مؤشر 2001)</translation>
    </message>
    <message>
        <source>Show pressures in inches of mercury, converting the shown number</source>
        <translation>اعرض الضغط ببوصات الزئبق، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Show pressures in millimeters of mercury, converting the shown number</source>
        <translation>اعرض الضغط بمليمترات الزئبق، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Show pressures in millibars, converting the shown number</source>
        <translation>اعرض الضغط بالمليبار، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Show altitudes in feet, converting the shown number</source>
        <translation>اعرض الارتفاعات بالقدم، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Show altitudes in meters, converting the shown number</source>
        <translation>اعرض الارتفاعات بالمتر، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Keep the shown number as the sea-level pressure</source>
        <translation>احفظ العدد المعروض على أنه الضغط عند سطح البحر</translation>
    </message>
    <message>
        <source>Keep the shown number as the observed (station) pressure</source>
        <translation>احفظ العدد المعروض على أنه الضغط المرصود (ضغط المحطة)</translation>
    </message>
    <message>
        <source>Keep the shown number as the altitude</source>
        <translation>احفظ العدد المعروض على أنه الارتفاع</translation>
    </message>
    <message>
        <source>Show the kept sea-level pressure in the selected unit</source>
        <translation>اعرض الضغط عند سطح البحر المحفوظ بالوحدة المختارة</translation>
    </message>
    <message>
        <source>Show the kept observed pressure in the selected unit</source>
        <translation>اعرض الضغط المرصود المحفوظ بالوحدة المختارة</translation>
    </message>
    <message>
        <source>Show the kept altitude in the selected unit</source>
        <translation>اعرض الارتفاع المحفوظ بالوحدة المختارة</translation>
    </message>
    <message>
        <source>Sea-level pressure from the kept observed pressure and altitude</source>
        <translation>الضغط عند سطح البحر من الضغط المرصود والارتفاع المحفوظين</translation>
    </message>
    <message>
        <source>Observed (station) pressure from the kept sea-level pressure and altitude</source>
        <translation>الضغط المرصود (ضغط المحطة) من الضغط عند سطح البحر والارتفاع المحفوظين</translation>
    </message>
    <message>
        <source>Pressure altitude from the kept observed and sea-level pressures</source>
        <translation>ارتفاع الضغط من الضغطين المرصود وعند سطح البحر المحفوظين</translation>
    </message>
    <message>
        <source>Show precipitation in inches, converting the shown number</source>
        <translation>اعرض الهطول بالبوصة، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Show precipitation in centimeters, converting the shown number</source>
        <translation>اعرض الهطول بالسنتيمتر، مع تحويل العدد المعروض</translation>
    </message>
    <message>
        <source>Show precipitation in millimeters, converting the shown number</source>
        <translation>اعرض الهطول بالمليمتر، مع تحويل العدد المعروض</translation>
    </message>
</context>
</TS>
