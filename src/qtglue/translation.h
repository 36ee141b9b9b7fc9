// The window in the user's language. The string table keeps its English texts;
// the window looks each one up here, in the translation built into the program
// (translations/skelmar_*.ts, compiled by lrelease into the resources).
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

class QTranslator;

namespace skelmar::qtglue {

// The contexts of the translations: the captions of the templates (buttons,
// radio buttons, group boxes, tab labels), the names a screen reader speaks
// where they are not the caption, the tooltips, the About text's lines and the
// window program's command line.
inline constexpr char kCaptionContext[] = "Caption";
inline constexpr char kNameContext[] = "Name";
inline constexpr char kTooltipContext[] = "Tooltip";
inline constexpr char kAboutContext[] = "About";
inline constexpr char kCommandLineContext[] = "CommandLine";
inline constexpr char kMenuContext[] = "Menu";  // the program's own menu items

// The languages a translation is built in for, as in the file names ("pt_BR").
QStringList TranslationLanguages();

// The languages the user asks for, most wanted first, as Qt reads them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG; none where the messages' locale is
// C or POSIX (or unset), which keeps English as gettext does.
QStringList UserLanguages();

// Loads the translation that `languages` choose (ChooseLanguage in
// app/language_choice.h: "de-AT" finds de, "pt-BR" pt_BR, English stops the
// search) and installs it in the application, which must exist. Returns the
// translator (owned by the application), or nullptr for English.
QTranslator* InstallTranslation(const QStringList& languages);

// Loads Qt's own translation (its qtbase catalogue from Qt's translations
// folder) of the first of `languages` that has one and installs it in the
// application, which must exist: the shortcuts' key names ("Strg+C") and
// Qt's own texts in the user's language. Installed before the program's own
// translation, which is then searched first, so that the program's own
// texts win. Returns the translator (owned by the application), or nullptr
// for English or where Qt's translations are not installed.
QTranslator* InstallQtTranslation(const QStringList& languages);

// The same lookup without an application object: the translator for the
// command line, which is read before the application exists. Owned by the
// caller; nullptr for English.
QTranslator* LoadTranslation(const QStringList& languages);

// The text of the string table `english` in the installed translation, or as
// it is where it has none (numbers, keypad symbols, the program's name).
QString Translated(const char* context, std::string_view english);
QString Translated(const char* context, const QString& english);
QString Translated(const char* context, const char* english);

// The texts marked for lupdate, in `context` (one of the above): the string
// table's texts that the window translates, and the command line's.
std::span<const char* const> MarkedTexts(std::string_view context);

}  // namespace skelmar::qtglue
