/*
 * Loads and installs translations for the program's texts and for Qt's own, and looks up the
 * English texts marked here. A list of languages, such as UserLanguages gives, goes to
 * InstallTranslation, which gets a matching translator from LoadTranslation and registers it with
 * the application; InstallQtTranslation does the like for Qt's texts. From then on the Translated
 * overloads find a text by its context and exact English wording, and give the English back when
 * there is no translation. The marked arrays translate nothing themselves; MarkedTexts hands them
 * out by context.
 */
#include "qtglue/translation.h"

#include "app/announcement.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>
#include <string>
#include <vector>

#include "app/language_choice.h"

// The texts of the string table (src/res), which knows nothing of Qt, marked
// here for lupdate: it reads these markers to keep translations/*.ts in step.
// A text added to the string table goes here too; the window's tests find
// any the window shows that is not marked. Keypad symbols, digits and the
// program's name and version stay as they are and are not marked.
namespace {

// QT_TRANSLATE_NOOP expands to the text alone, so this array holds plain English literals and only
// lupdate sees the context word. Context and text together are the key of a message: "Altitude"
// here and "Altitude" under Spoken are two messages, each with a translation of its own.
const char* const kCaptions[] = {
    // Tab labels.
    QT_TRANSLATE_NOOP("Caption", "Temperature"),
    QT_TRANSLATE_NOOP("Caption", "Wind"),
    QT_TRANSLATE_NOOP("Caption", "Pressure"),
    QT_TRANSLATE_NOOP("Caption", "Precipitation"),
    QT_TRANSLATE_NOOP("Caption", "About"),
    // Group boxes.
    QT_TRANSLATE_NOOP("Caption", "Units"),
    QT_TRANSLATE_NOOP("Caption", "Store"),
    QT_TRANSLATE_NOOP("Caption", "Recall"),
    QT_TRANSLATE_NOOP("Caption", "Calculate"),
    QT_TRANSLATE_NOOP("Caption", "Wind Speed Units"),
    QT_TRANSLATE_NOOP("Caption", "Temperature Units"),
    QT_TRANSLATE_NOOP("Caption", "Pressure Units"),
    QT_TRANSLATE_NOOP("Caption", "Altitude Units"),
    // Unit buttons: the units as weather services write them.
    QT_TRANSLATE_NOOP("Caption", "Fahrenheit"),
    QT_TRANSLATE_NOOP("Caption", "Celsius"),
    QT_TRANSLATE_NOOP("Caption", "Kelvin"),
    QT_TRANSLATE_NOOP("Caption", "mph"),
    QT_TRANSLATE_NOOP("Caption", "knots"),
    QT_TRANSLATE_NOOP("Caption", "km/h"),
    QT_TRANSLATE_NOOP("Caption", "m/s"),
    QT_TRANSLATE_NOOP("Caption", "Inches Hg"),
    QT_TRANSLATE_NOOP("Caption", "mm Hg"),
    QT_TRANSLATE_NOOP("Caption", "millibar"),
    QT_TRANSLATE_NOOP("Caption", "Feet"),
    QT_TRANSLATE_NOOP("Caption", "Meters"),
    QT_TRANSLATE_NOOP("Caption", "inches"),
    QT_TRANSLATE_NOOP("Caption", "cm"),
    QT_TRANSLATE_NOOP("Caption", "mm"),
    // Store, Recall and Calculate buttons: short enough for their buttons.
    QT_TRANSLATE_NOOP("Caption", "Dew Point"),
    QT_TRANSLATE_NOOP("Caption", "Humidity"),
    QT_TRANSLATE_NOOP("Caption", "Heat Index"),
    QT_TRANSLATE_NOOP("Caption", "Wind Speed"),
    QT_TRANSLATE_NOOP("Caption", "Wind Chill"),
    QT_TRANSLATE_NOOP("Caption", "Sea Level"),
    QT_TRANSLATE_NOOP("Caption", "Observed"),
    QT_TRANSLATE_NOOP("Caption", "Altitude"),
};

// What a screen reader speaks where the caption does not say it all, each
// beginning with the caption where that is a word: the keypad's symbols in
// words and its letters with their meaning, the lists, the results' status
// bar, the keypad's frames, a button's caption with what it does, and the
// whole word after a translated caption that is shortened.
const char* const kNames[] = {
    QT_TRANSLATE_NOOP("Name", "C, clear"),
    QT_TRANSLATE_NOOP("Name", "Clear"),
    QT_TRANSLATE_NOOP("Name", "Keypad"),
    QT_TRANSLATE_NOOP("Name", "Memory"),
    QT_TRANSLATE_NOOP("Name", "CE, clear entry"),
    QT_TRANSLATE_NOOP("Name", "Backspace"),
    QT_TRANSLATE_NOOP("Name", "MC, memory clear"),
    QT_TRANSLATE_NOOP("Name", "MR, memory recall"),
    QT_TRANSLATE_NOOP("Name", "MS, memory store"),
    QT_TRANSLATE_NOOP("Name", "Multiply"),
    QT_TRANSLATE_NOOP("Name", "Subtract"),
    QT_TRANSLATE_NOOP("Name", "Add"),
    QT_TRANSLATE_NOOP("Name", "Divide"),
    QT_TRANSLATE_NOOP("Name", "Change sign"),
    QT_TRANSLATE_NOOP("Name", "Decimal point"),
    QT_TRANSLATE_NOOP("Name", "Equals"),
    QT_TRANSLATE_NOOP("Name", "Display"),
    QT_TRANSLATE_NOOP("Name", "Tape"),
    QT_TRANSLATE_NOOP("Name", "Result"),
    QT_TRANSLATE_NOOP("Name", "Temperature, store temperature"),
    QT_TRANSLATE_NOOP("Name", "Temperature, recall temperature"),
    QT_TRANSLATE_NOOP("Name", "Dew Point, store dew point"),
    QT_TRANSLATE_NOOP("Name", "Dew Point, recall dew point"),
    QT_TRANSLATE_NOOP("Name", "Dew Point, calculate dew point"),
    QT_TRANSLATE_NOOP("Name", "Humidity, store humidity"),
    QT_TRANSLATE_NOOP("Name", "Humidity, recall humidity"),
    QT_TRANSLATE_NOOP("Name", "Humidity, calculate humidity"),
    QT_TRANSLATE_NOOP("Name", "Heat Index"),
    QT_TRANSLATE_NOOP("Name", "Wind Speed, store wind speed"),
    QT_TRANSLATE_NOOP("Name", "Wind Speed, recall wind speed"),
    QT_TRANSLATE_NOOP("Name", "Wind Chill"),
    QT_TRANSLATE_NOOP("Name", "Sea Level, store sea level"),
    QT_TRANSLATE_NOOP("Name", "Sea Level, recall sea level"),
    QT_TRANSLATE_NOOP("Name", "Sea Level, calculate sea level"),
    QT_TRANSLATE_NOOP("Name", "Observed, store observed"),
    QT_TRANSLATE_NOOP("Name", "Observed, recall observed"),
    QT_TRANSLATE_NOOP("Name", "Observed, calculate observed"),
    QT_TRANSLATE_NOOP("Name", "Altitude, store altitude"),
    QT_TRANSLATE_NOOP("Name", "Altitude, recall altitude"),
    QT_TRANSLATE_NOOP("Name", "Altitude, calculate altitude"),
    QT_TRANSLATE_NOOP("Name", "mph"),
    QT_TRANSLATE_NOOP("Name", "knots"),
    QT_TRANSLATE_NOOP("Name", "Inches Hg"),
    QT_TRANSLATE_NOOP("Name", "inches"),
    QT_TRANSLATE_NOOP("Name", "millibar"),
    QT_TRANSLATE_NOOP("Name", "Feet"),
};

// A tooltip is looked up by its whole English text, so a change of wording has to be made to the
// letter both here and where the text is shown, and then in the .ts files. Until they agree, the
// lookup misses and the English appears.
const char* const kTooltips[] = {
    QT_TRANSLATE_NOOP("Tooltip", "Set the memory to 0"),
    QT_TRANSLATE_NOOP("Tooltip", "Show the number kept in the memory"),
    QT_TRANSLATE_NOOP("Tooltip", "Keep the shown number in the memory"),
    QT_TRANSLATE_NOOP("Tooltip",
                      "Show temperatures in degrees Fahrenheit, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip",
                      "Show temperatures in degrees Celsius, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip", "Show temperatures in kelvin, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip", "Keep the shown number as the temperature"),
    QT_TRANSLATE_NOOP("Tooltip", "Keep the shown number as the dew point"),
    QT_TRANSLATE_NOOP("Tooltip", "Keep the shown number as the relative humidity, in percent"),
    QT_TRANSLATE_NOOP("Tooltip", "Show the kept temperature in the selected unit"),
    QT_TRANSLATE_NOOP("Tooltip", "Show the kept dew point in the selected unit"),
    QT_TRANSLATE_NOOP("Tooltip", "Show the kept relative humidity, in percent"),
    QT_TRANSLATE_NOOP("Tooltip",
                      "Heat index from the kept temperature and humidity (NWS procedure)"),
    QT_TRANSLATE_NOOP("Tooltip", "Dew point from the kept temperature and humidity"),
    QT_TRANSLATE_NOOP("Tooltip", "Relative humidity from the kept temperature and dew point"),
    QT_TRANSLATE_NOOP("Tooltip", "Show wind speeds in miles per hour, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip", "Show wind speeds in knots, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip",
                      "Show wind speeds in kilometers per hour, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip",
                      "Show wind speeds in meters per second, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip", "Keep the shown number as the wind speed"),
    QT_TRANSLATE_NOOP("Tooltip", "Show the kept wind speed in the selected unit"),
    QT_TRANSLATE_NOOP("Tooltip",
                      "Wind chill from the kept wind speed and temperature (2001 index)"),
    QT_TRANSLATE_NOOP("Tooltip",
                      "Show pressures in inches of mercury, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip",
                      "Show pressures in millimeters of mercury, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip", "Show pressures in millibars, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip", "Show altitudes in feet, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip", "Show altitudes in meters, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip", "Keep the shown number as the sea-level pressure"),
    QT_TRANSLATE_NOOP("Tooltip", "Keep the shown number as the observed (station) pressure"),
    QT_TRANSLATE_NOOP("Tooltip", "Keep the shown number as the altitude"),
    QT_TRANSLATE_NOOP("Tooltip", "Show the kept sea-level pressure in the selected unit"),
    QT_TRANSLATE_NOOP("Tooltip", "Show the kept observed pressure in the selected unit"),
    QT_TRANSLATE_NOOP("Tooltip", "Show the kept altitude in the selected unit"),
    QT_TRANSLATE_NOOP("Tooltip", "Sea-level pressure from the kept observed pressure and altitude"),
    QT_TRANSLATE_NOOP("Tooltip",
                      "Observed (station) pressure from the kept sea-level pressure and altitude"),
    QT_TRANSLATE_NOOP("Tooltip",
                      "Pressure altitude from the kept observed and sea-level pressures"),
    QT_TRANSLATE_NOOP("Tooltip", "Show precipitation in inches, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip", "Show precipitation in centimeters, converting the shown number"),
    QT_TRANSLATE_NOOP("Tooltip", "Show precipitation in millimeters, converting the shown number"),
};

// What a screen reader is told of a command's result (src/app/announcement).
const char* const kSpoken[] = {
    QT_TRANSLATE_NOOP("Spoken", "%1 %2 %3"),
    QT_TRANSLATE_NOOP("Spoken", "%1 stored, %2 %3"),
    QT_TRANSLATE_NOOP("Spoken", "%1 recalled, %2 %3"),
    QT_TRANSLATE_NOOP("Spoken", "%1, %2"),
    QT_TRANSLATE_NOOP("Spoken", "%1 tab, %2 of %3"),
    QT_TRANSLATE_NOOP("Spoken", "not a number"),
    QT_TRANSLATE_NOOP("Spoken", "infinity"),
    QT_TRANSLATE_NOOP("Spoken", "minus infinity"),
    QT_TRANSLATE_NOOP("Spoken", "percent"),
    QT_TRANSLATE_NOOP("Spoken", "Temperature"),
    QT_TRANSLATE_NOOP("Spoken", "Dew point"),
    QT_TRANSLATE_NOOP("Spoken", "Relative humidity"),
    QT_TRANSLATE_NOOP("Spoken", "Heat index"),
    QT_TRANSLATE_NOOP("Spoken", "Wind speed"),
    QT_TRANSLATE_NOOP("Spoken", "Wind chill"),
    QT_TRANSLATE_NOOP("Spoken", "Sea-level pressure"),
    QT_TRANSLATE_NOOP("Spoken", "Observed pressure"),
    QT_TRANSLATE_NOOP("Spoken", "Altitude"),
    QT_TRANSLATE_NOOP("Spoken", "Pressure altitude"),
    QT_TRANSLATE_NOOP("Spoken", "degrees Fahrenheit"),
    QT_TRANSLATE_NOOP("Spoken", "degrees Celsius"),
    QT_TRANSLATE_NOOP("Spoken", "kelvin"),
    QT_TRANSLATE_NOOP("Spoken", "miles per hour"),
    QT_TRANSLATE_NOOP("Spoken", "knots"),
    QT_TRANSLATE_NOOP("Spoken", "kilometers per hour"),
    QT_TRANSLATE_NOOP("Spoken", "meters per second"),
    QT_TRANSLATE_NOOP("Spoken", "inches of mercury"),
    QT_TRANSLATE_NOOP("Spoken", "millimeters of mercury"),
    QT_TRANSLATE_NOOP("Spoken", "millibars"),
    QT_TRANSLATE_NOOP("Spoken", "feet"),
    QT_TRANSLATE_NOOP("Spoken", "meters"),
    QT_TRANSLATE_NOOP("Spoken", "inches"),
    QT_TRANSLATE_NOOP("Spoken", "centimeters"),
    QT_TRANSLATE_NOOP("Spoken", "millimeters"),
};

// The program's own menu items (the display's are Qt's text field's).
const char* const kMenuItems[] = {
    QT_TRANSLATE_NOOP("Menu", "Copy &tape"),
};

// The About text's lines but the program's name and version and the
// copyright line, which stay as they are.
const char* const kAboutLines[] = {
    QT_TRANSLATE_NOOP("About", "by the Skelmar project"),
    QT_TRANSLATE_NOOP("About", "Email: skelmar@example.org"),
    QT_TRANSLATE_NOOP("About", "Web: https://skelmar.example.org"),
};

// Qt's own texts that the program shows: the command line's usage and
// errors, and the layout direction, which Qt asks of every translation
// (a right-to-left language answers "RTL" and the window is mirrored).
[[maybe_unused]] const char* const kQtTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};
// QT_TRANSLATE_NOOP3 expands to a braced pair of text and comment, which fills this struct in
// order, so source has to stay before comment.
struct QtTextWithComment {
    const char* source;
    const char* comment;
};
// Qt looks this message up by context, source and comment, so none of the three is free to be
// reworded. The source is a key rather than a text to show: its translation is the bare word LTR
// or RTL.
[[maybe_unused]] const QtTextWithComment kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// The leading colon names a folder in the Qt resources built into the program, not one on disk.
// This string and kPrefix are made during static initialisation, so the functions that use them
// are to be called from main onwards, not from another file's static initialisers.
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("skelmar_");

// The messages' locale as gettext finds it.
QByteArray MessagesLocale() {
    // The order is the precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable
    // set to an empty string counts as unset, so with LC_ALL empty, LC_MESSAGES unset and
    // LANG=de_DE.UTF-8 the answer is de_DE.UTF-8. With none of them set the result is empty.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

}  // namespace

namespace skelmar::qtglue {

QStringList TranslationLanguages() {
    QStringList languages;
    // Sorting by name gives ChooseLanguage the same order on every run. If the folder has no
    // matching file, the list is empty.
    const QStringList files =
        QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // The 3 is the length of ".qm". For skelmar_pt_BR.qm, 16 characters with a prefix of 8,
        // this takes 16 - 8 - 3 = 5 characters from position 8: pt_BR.
        languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - 3);
    }
    return languages;
}

QStringList UserLanguages() {
    const QByteArray messages = MessagesLocale();
    // These locales ask for untranslated messages, so no language is offered at all, whatever else
    // the system would list. The test for "C." catches forms with an encoding, such as C.UTF-8,
    // without catching a language whose code merely begins with a C.
    if (messages.isEmpty() || messages == "C" || messages.startsWith("C.") || messages == "POSIX") {
        return {};
    }
    return QLocale::system().uiLanguages();
}

// The translator returned is neither installed nor given a parent, so the caller owns it. A null
// result means either that no wanted language is available or that the chosen file did not load;
// the two are not told apart.
QTranslator* LoadTranslation(const QStringList& languages) {
    std::vector<std::string> wanted;
    for (const QString& language : languages) {
        wanted.push_back(language.toStdString());
    }
    std::vector<std::string> available;
    for (const QString& language : TranslationLanguages()) {
        available.push_back(language.toStdString());
    }
    // The answer is appended to kPrefix to name the file, so it has to have the form
    // TranslationLanguages gives: "de" leads to skelmar_de. An empty answer stands for no match.
    const std::string chosen = ChooseLanguage(wanted, available);
    if (chosen.empty()) {
        return nullptr;
    }
    auto* translator = new QTranslator;
    if (!translator->load(kPrefix + QString::fromStdString(chosen), kFolder)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

// Takes the languages in order of preference and stops at the first with a qtbase file in the
// folder of the Qt installation. These files are separate from the program's own, so the language
// found here can differ from the one LoadTranslation chose. The application owns the translator
// returned; callers must not delete it.
QTranslator* InstallQtTranslation(const QStringList& languages) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& wanted : languages) {
        QString language = wanted;
        // Qt reports languages with hyphens, as in pt-BR, while the translation files are named
        // with underscores.
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        QStringList candidates{language};
        // The cut is at the first underscore: pt_BR is tried as pt_BR and then pt, and zh_Hant_TW
        // as zh_Hant_TW and then zh. Asking for a position above 0 rules out both -1, no
        // underscore, and a leading one, which would leave an empty name.
        if (const qsizetype cut = language.indexOf(QLatin1Char('_')); cut > 0) {
            candidates << language.left(cut);
        }
        for (const QString& candidate : candidates) {
            // Qt's texts are English in its source, so English needs no file, and it ends the
            // search rather than being skipped. Otherwise a user with the languages en, de would
            // get Qt's texts in German although English comes first.
            if (candidate == QLatin1String("en") || candidate == QLatin1String("C")) {
                return nullptr;
            }
            // The application has to exist by now, as it becomes the parent and destroys the
            // translator with itself.
            auto* translator = new QTranslator(QCoreApplication::instance());
            if (translator->load(QStringLiteral("qtbase_") + candidate, folder)) {
                QCoreApplication::installTranslator(translator);
                return translator;
            }
            // A translator that failed to load already has the application as its parent, so
            // without this each failed try would stay in memory until the program ends.
            delete translator;
        }
    }
    return nullptr;
}

QTranslator* InstallTranslation(const QStringList& languages) {
    QTranslator* translator = LoadTranslation(languages);
    if (translator != nullptr) {
        // Ownership passes from this function to the application, so the pointer returned is only
        // for the caller to look at or to remove the translator with.
        translator->setParent(QCoreApplication::instance());
        // Qt asks the translator installed last first. For this file's wording of the
        // QCommandLineParser texts and the layout direction to win over Qt's own, this has to run
        // after InstallQtTranslation.
        QCoreApplication::installTranslator(translator);
    }
    return translator;
}

QString Translated(const char* context, std::string_view english) {
    // The string table's views need not end in a NUL.
    const QByteArray source(english.data(), static_cast<qsizetype>(english.size()));
    return QCoreApplication::translate(context, source.constData());
}

// Without this overload a plain literal would fit both the string_view and the QString version
// equally well, and the call could be ambiguous. The text has to end in a NUL.
QString Translated(const char* context, const char* english) {
    return QCoreApplication::translate(context, english);
}

QString Translated(const char* context, const QString& english) {
    // QCoreApplication::translate reads its source text as UTF-8, hence the conversion. The
    // temporary bytes live until the end of the whole expression, so the pointer stays valid
    // during the call.
    return QCoreApplication::translate(context, english.toUtf8().constData());
}

// The spans point into static arrays and stay valid as long as the program runs. Their length
// comes from the array, so a text added to one is included without a change here, while a new
// array needs a branch of its own. The texts under Qt's own contexts have none, and such a context
// gives an empty span.
std::span<const char* const> MarkedTexts(std::string_view context) {
    if (context == kCaptionContext) {
        return kCaptions;
    }
    if (context == kNameContext) {
        return kNames;
    }
    if (context == kTooltipContext) {
        return kTooltips;
    }
    if (context == kAboutContext) {
        return kAboutLines;
    }
    if (context == skelmar::kSpokenContext) {
        return kSpoken;
    }
    if (context == kMenuContext) {
        return kMenuItems;
    }
    return {};
}

}  // namespace skelmar::qtglue
