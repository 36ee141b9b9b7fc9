// The window in each language it speaks: every message of every translation
// finished, with its placeholders and numbers kept; every text the window
// shows marked for lupdate; the window's captions, names, tooltips, About
// text and direction in each language; captions that fit their buttons as
// the English ones do. With SKELMAR_SCREENSHOT_DIR set, it also saves every
// tab in every language there, to be looked at.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <clocale>
#include <memory>

#include "app/announcement.h"
#include "app/skelmar_app.h"
#include "qtglue/group_frame.h"
#include "qtglue/main_window.h"
#include "qtglue/page_controls.h"
#include "qtglue/translation.h"
#include "res/resource.h"
#include "res/strings.h"
#include "res/templates.h"
#include "window_session.h"

using skelmar::ControlKind;
using skelmar::ControlTemplate;
using skelmar::qtglue::GroupFrame;
using skelmar::qtglue::MainWindow;
using skelmar::qtglue::Translated;
using namespace skelmar::test;

namespace {

// The languages with a translation (translations/skelmar_*.ts), as CMake lists them.
const QStringList kLanguages = QStringLiteral(SKELMAR_LANGUAGES).split(QLatin1Char(','));

// One message as the .ts file gives it, under the context that encloses it. An empty type is the
// finished state; translationsAreFinished rejects a message with anything else there.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // the translation's type attribute: unfinished, obsolete, vanished, ...
    bool hasTranslation = false;
};

// The messages of one .ts file and its language attribute.
QList<Message> ReadTs(const QString& path, QString& language) {
    // An empty list stands for a file that cannot be opened as well as for one that is not
    // well-formed XML, so a caller has to treat empty as failure. The language is written only
    // when the TS element is met; until then it keeps what the caller passed in.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    // Start elements alone drive this loop, and it counts on the order within a .ts file: a
    // context's name before its messages, a message's source before its translation. The context
    // is carried from message to message until the next name, and a message joins the list at its
    // translation element, so one without that element is left out.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attributes have to be read first: readElementText moves the reader on to the end
            // tag, which has none. It also raises an error on a child element, so a translation
            // holding plural forms makes the whole file come back as empty.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.hasTranslation = true;
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    // The loop ends on an error just as it does at the end of the document. Without this check a
    // file broken off halfway would pass for a shorter, complete one.
    if (xml.hasError()) {
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
        return {};
    }
    return messages;
}

// The placeholders of a text (%1, %L2, %n), sorted, and its numbers outside
// them, which no translation changes.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text)) {
        found << match.captured();
    }
    // Sorted because a translation may move its placeholders: "%1 of %2" and "%2: %1" both give
    // %1, %2. A list rather than a set, so that a placeholder used twice in the source has to be
    // there twice in the translation.
    found.sort();
    return found;
}

// Works on its own copy, from which the placeholders go first: "%1 of 60" leaves only 60. The
// pattern matches ASCII digits alone, so a number written in Arabic-Indic digits counts as
// missing. A decimal number falls into two runs, 1 and 5 for "1.5", so "1,5" compares equal.
QStringList Numbers(QString text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    static const QRegularExpression number(QStringLiteral("\\d+"));
    text.remove(placeholder);
    QStringList found;
    for (const auto& match : number.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    return found;
}

// A keypad control: it is on the page every quantity page is made on.
bool OnKeypad(int id) {
    // Membership is decided by the base template alone, whatever page the widget was found on.
    // WhatTheWindowShows uses it to keep digits and symbols apart from the captions that have to
    // be marked for translation.
    const skelmar::PageTemplate* base = skelmar::FindPageTemplate(skelmar::IDD_BASE);
    return base != nullptr && id != skelmar::IDC_STATIC && skelmar::FindControl(*base, id);
}

// What the window shows, by context: captions, names, tooltips, About lines.
struct Shown {
    // Sets, because the same text turns up on several pages while a mark for it counts once. These
    // captions are those of tabs, group boxes and buttons off the keypad; the keypad's are held
    // apart so that everyShownTextIsMarked can demand that none of them is marked.
    QSet<QString> captions;
    QSet<QString> keypadCaptions;
    QSet<QString> names;     // every accessible name
    QSet<QString> ownNames;  // the names that are not the caption
    QSet<QString> tooltips;
    QStringList aboutLines;
};

// Walks the real window instead of the templates, so it collects what a user gets to see and hear.
// Pages are built when they are first shown, hence the call that builds them all before the loop
// reads their controls.
Shown WhatTheWindowShows(MainWindow& window) {
    BuildEveryPage(window);
    Shown shown;
    // Named widgets outside the pages too (the results' status bar).
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->accessibleName().isEmpty()) {
            shown.names << widget->accessibleName();
        }
    }
    for (int i = 0; i < window.Tabs()->count(); ++i) {
        shown.captions << window.Tabs()->tabText(i);
        const QWidget* area = window.PageArea(i);
        for (const GroupFrame* frame : FramesOf(*area)) {
            if (!frame->Caption().isEmpty()) {
                shown.captions << frame->Caption();
            }
        }
        // The page's first label is taken for the About text. A page without a label adds no
        // lines.
        if (const auto* about = area->findChild<QLabel*>()) {
            shown.aboutLines << about->text().split(QLatin1Char('\n'));
        }
        const skelmar::qtglue::PageControls* controls = window.Controls(i);
        for (const QWidget* widget : controls->TabOrder()) {
            // The widget carries its identifier in its object name; this turns the name back into
            // the number the templates use.
            const int id = skelmar::ControlIdFromName(widget->objectName().toStdString());
            // Stays empty for the lists, which have no caption, so a name given to one of them
            // counts as a name of its own below.
            QString caption;
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                caption = button->text();
                (OnKeypad(id) ? shown.keypadCaptions : shown.captions) << caption;
            }
            shown.names << widget->accessibleName();
            // A name equal to the caption is covered by the caption's mark. The button showing
            // "Temperature" is named "Temperature, store temperature" and so needs a mark as a
            // name too. A captioned button without a name adds an empty string here, which then
            // stands out as unmarked.
            if (widget->accessibleName() != caption) {
                shown.ownNames << widget->accessibleName();
            }
            if (!widget->toolTip().isEmpty()) {
                shown.tooltips << widget->toolTip();
            }
        }
    }
    return shown;
}

// The marks lupdate collects for one context, as a set, so that neither their order nor a repeated
// mark matters when they are compared with what is shown.
QSet<QString> Marked(const char* context) {
    QSet<QString> marked;
    for (const char* text : skelmar::qtglue::MarkedTexts(context)) {
        marked << QString::fromUtf8(text);
    }
    return marked;
}

QString Listed(QSet<QString> texts) {
    // Sorted because a QSet has no fixed order, which would make the same failure read differently
    // from run to run.
    QStringList list(texts.begin(), texts.end());
    list.sort();
    return list.join(QStringLiteral(" | "));
}

// The font each button's caption fitting left it, by tab and identifier.
QMap<QPair<int, int>, qreal> FittedSizes(MainWindow& window) {
    // The key needs the tab as well as the identifier, since the keypad's identifiers recur from
    // page to page. The sizes mean something only while the application's font is set in points:
    // pointSizeF gives -1 for a font set in pixels.
    BuildEveryPage(window);
    QMap<QPair<int, int>, qreal> sizes;
    for (int i = 0; i < window.Tabs()->count(); ++i) {
        const skelmar::qtglue::PageControls* controls = window.Controls(i);
        for (const QWidget* widget : controls->TabOrder()) {
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                const int id = skelmar::ControlIdFromName(widget->objectName().toStdString());
                sizes[{i, id}] = button->font().pointSizeF();
            }
        }
    }
    return sizes;
}

}  // namespace

// Qt Test runs init and cleanup around every row of data, and a slot ending in _data supplies the
// rows for its namesake. Where a test needs a language, its Language object is declared before the
// Session: the window is then made in that language and destroyed before the language goes.
class I18nTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyLanguageIsBuiltIn();
    void translationsAreFinished_data();
    void translationsAreFinished();
    void everyShownTextIsMarked();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void qtsOwnTextsInTheLanguageTooOursFirst();
    void numbersKeepTheCalculatorsForm_data();
    void numbersKeepTheCalculatorsForm();
    void captionsShrinkNoMoreThanEnglish_data();
    void captionsShrinkNoMoreThanEnglish();
    void screenshots();

  private:
    // The application-wide font and style as they were before the present row. The style is kept
    // by name because QApplication owns the style object and deletes it when another is set.
    QFont m_font;
    QString m_style;
};

// This has to come after the QApplication is made, which sets the locale for the whole process and
// would undo an earlier call. Under a German locale a C function such as strtod stops at the point
// in "1234.5" and yields 1234.
void I18nTest::initTestCase() {
    // As the program does once Qt has taken the locale from the environment:
    // the calculator reads and writes its numbers with a point.
    std::setlocale(LC_NUMERIC, "C");
}

void I18nTest::init() {
    m_font = QApplication::font();
    m_style = QApplication::style()->name();
}

// Runs after a failed row too. A failing check returns from the test function at once, so a test
// that restored the style at its own end would leave it changed for the rows that follow.
void I18nTest::cleanup() {
    QApplication::setStyle(QStyleFactory::create(m_style));
    QApplication::setFont(m_font);
}

void I18nTest::everyLanguageIsBuiltIn() {
    // Three lists have to agree: the languages built into the program, the .ts files in the folder
    // and the list from CMake. A file that CMake does not list fails the second comparison, a
    // listed language that was not built in the first.
    QStringList built = skelmar::qtglue::TranslationLanguages();
    QStringList files = QDir(QStringLiteral(SKELMAR_TRANSLATIONS_DIR))
                            .entryList({QStringLiteral("skelmar_*.ts")}, QDir::Files);
    for (QString& file : files) {
        // Strips the 8 characters of "skelmar_" and the 3 of ".ts": "skelmar_pt_BR.ts" has 16
        // characters, so 5 are taken from position 8, "pt_BR".
        file = file.mid(8, file.size() - 8 - 3);
    }
    QStringList expected = kLanguages;
    built.sort();
    files.sort();
    expected.sort();
    QCOMPARE(built, expected);
    QCOMPARE(files, expected);
}

void I18nTest::translationsAreFinished_data() {
    QTest::addColumn<QString>("language");
    // A row for each language, because the first failed check ends a row; the other languages are
    // still examined.
    for (const QString& language : kLanguages) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void I18nTest::translationsAreFinished() {
    QFETCH(QString, language);
    QString declared;
    const QList<Message> messages =
        ReadTs(QStringLiteral(SKELMAR_TRANSLATIONS_DIR "/skelmar_%1.ts").arg(language), declared);
    // Also catches a file that could not be read or parsed, for which the loop over the messages
    // would have nothing to reject.
    QVERIFY(!messages.isEmpty());
    QCOMPARE(declared, language);
    // Every text the window and its command line show, and no other.
    QSet<QPair<QString, QString>> sources;
    for (const Message& message : messages) {
        const QString where = message.context + QLatin1String(": ") + message.source;
        // Obsolete and vanished messages fail here as well as unfinished ones, so a text that is
        // dropped from the program has to leave the .ts files too.
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + QLatin1String(" ") + where));
        QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(where));
        QVERIFY2(
            Placeholders(message.translation) == Placeholders(message.source),
            qPrintable(
                QStringLiteral("placeholders changed: %1 -> %2").arg(where, message.translation)));
        QVERIFY2(Numbers(message.translation) == Numbers(message.source),
                 qPrintable(
                     QStringLiteral("numbers changed: %1 -> %2").arg(where, message.translation)));
        QVERIFY2(
            message.translation.count(QLatin1Char('\n')) == message.source.count(QLatin1Char('\n')),
            qPrintable(QStringLiteral("lines changed: %1").arg(where)));
        // The context belongs to the key: the same words can be a message in more than one
        // context, and a translation in one must not hide that the other lacks it.
        sources << qMakePair(message.context, message.source);
    }
    // The opposite direction to the loop above. A text that is marked in the code but was never
    // taken into the .ts file has no message to be checked there; only the comparison with the
    // marks brings it to light.
    for (const char* context : {skelmar::qtglue::kCaptionContext, skelmar::qtglue::kNameContext,
                                skelmar::qtglue::kTooltipContext, skelmar::qtglue::kAboutContext,
                                skelmar::kSpokenContext, skelmar::qtglue::kMenuContext}) {
        for (const QString& text : Marked(context)) {
            QVERIFY2(sources.contains(qMakePair(QString::fromLatin1(context), text)),
                     qPrintable(QStringLiteral("missing: %1: %2").arg(context, text)));
        }
    }
    // Addresses stay as they are.
    for (const Message& message : messages) {
        static const QRegularExpression address(QStringLiteral("\\S+@\\S+|https://\\S+"));
        // A match runs up to the next white space, so punctuation that touches an address counts
        // as part of it and has to stand in the translation as well.
        for (const auto& match : address.globalMatch(message.source)) {
            QVERIFY2(message.translation.contains(match.captured()),
                     qPrintable(message.translation));
        }
    }
    // The one translation Qt asks of every language, for the layout direction.
    const bool rightToLeft = language == QLatin1String("ar");
    // This source text is a key and not something to show: Qt translates it and takes "RTL" as the
    // sign to lay the application out from right to left. Without the message an Arabic window
    // would keep the left-to-right order.
    const auto direction = std::find_if(messages.begin(), messages.end(), [](const Message& m) {
        return m.context == QLatin1String("QGuiApplication") &&
               m.source == QLatin1String("QT_LAYOUT_DIRECTION");
    });
    QVERIFY(direction != messages.end());
    QCOMPARE(direction->translation, QLatin1String(rightToLeft ? "RTL" : "LTR"));
}

void I18nTest::everyShownTextIsMarked() {
    // In English: what the string table gives the window is what lupdate
    // finds marked, no more and no less.
    Session session(Session::ShownOnly);
    // No Language is made here, so the window shows the source texts themselves, which are what
    // the marks hold.
    const Shown shown = WhatTheWindowShows(session.window);

    const QSet<QString> captions = Marked(skelmar::qtglue::kCaptionContext);
    // On failure the message lists the texts marked but not shown, then after the slash those
    // shown but not marked.
    QVERIFY2(captions == shown.captions, qPrintable(Listed(captions - shown.captions) + " / " +
                                                    Listed(shown.captions - captions)));
    QVERIFY2(!captions.intersects(shown.keypadCaptions), qPrintable(Listed(shown.keypadCaptions)));

    const QSet<QString> names = Marked(skelmar::qtglue::kNameContext);
    // Names are checked as two inclusions, since equality would ask too much. Each name that
    // differs from its caption has to be marked, but a marked name may also belong to a widget
    // outside the pages, such as the status bar, and is therefore looked for among all names
    // shown.
    QVERIFY2(shown.ownNames - names == QSet<QString>(), qPrintable(Listed(shown.ownNames - names)));
    QVERIFY2(names - shown.names == QSet<QString>(), qPrintable(Listed(names - shown.names)));

    const QSet<QString> tooltips = Marked(skelmar::qtglue::kTooltipContext);
    QVERIFY2(tooltips == shown.tooltips, qPrintable(Listed(tooltips - shown.tooltips) + " / " +
                                                    Listed(shown.tooltips - tooltips)));

    // Every line of the About text but the program's name with its version,
    // and the copyright line.
    QSet<QString> about;
    for (const QString& line : shown.aboutLines) {
        if (!line.isEmpty() && line != FromView(skelmar::kAboutLines[0]) &&
            !line.startsWith(QLatin1String("Copyright"))) {
            about << line;
        }
    }
    QCOMPARE(Marked(skelmar::qtglue::kAboutContext), about);

    // What the core composes a screen reader's announcements of.
    QSet<QString> spoken;
    for (const std::string_view text : skelmar::SpokenTexts()) {
        spoken << FromView(text);
    }
    QCOMPARE(Marked(skelmar::kSpokenContext), spoken);
}

void I18nTest::qtsOwnTextsInTheLanguageTooOursFirst() {
    // Qt's own catalogue names the keys of a shortcut in German; the
    // program's own Copy and Paste are its own translations.
    const Language german(QStringLiteral("de"));
    QVERIFY(german.Loaded());
    // NativeText is the form that goes through Qt's translations; the portable form reads "Ctrl+C"
    // in every language.
    QCOMPARE(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
             QStringLiteral("Strg+C"));
    QTranslator ours;
    // Loaded but not installed, so it answers from the program's own catalogue alone, while
    // QCoreApplication::translate asks all the installed ones, the latest first. If the program
    // lacked one of these messages, this translator would give an empty string and the comparison
    // would fail.
    QVERIFY(ours.load(QStringLiteral("skelmar_de"), QStringLiteral(":/i18n")));
    for (const char* text : {"&Copy", "&Paste"}) {
        QCOMPARE(QCoreApplication::translate("QLineEdit", text), ours.translate("QLineEdit", text));
    }
}

void I18nTest::windowSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("storeTemperature");  // its caption and its name
    QTest::addColumn<QString>("storeName");
    QTest::addColumn<QString>("addName");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("dewPointTip");
    QTest::addColumn<QString>("aboutLine");
    QTest::addColumn<bool>("rightToLeft");
    // English goes through the same checks as the translations, with the source texts as what is
    // expected.
    QTest::newRow("en") << "en"
                        << QStringList{"Temperature", "Wind", "Pressure", "Precipitation", "About"}
                        << "Temperature"
                        << "Temperature, store temperature"
                        << "Add"
                        << "Display"
                        << "Dew point from the kept temperature and humidity"
                        << "by the Skelmar project" << false;
    QTest::newRow("de") << "de"
                        << QStringList{"Temperatur", "Wind", "Luftdruck", "Niederschlag", "Über"}
                        << "Temperatur"
                        << "Temperatur, Temperatur speichern"
                        << "Addieren"
                        << "Anzeige"
                        << "Taupunkt aus gespeicherter Temperatur und Luftfeuchte"
                        << "vom Skelmar-Projekt" << false;
    QTest::newRow("fr") << "fr"
                        << QStringList{"Température", "Vent", "Pression", "Précipitations",
                                       "À propos"}
                        << "Température"
                        << "Température, mémoriser la température"
                        << "Additionner"
                        << "Affichage"
                        << "Point de rosée d'après la température et l'humidité gardées"
                        << "par le projet Skelmar" << false;
    QTest::newRow("es") << "es"
                        << QStringList{"Temperatura", "Viento", "Presión", "Precipitación",
                                       "Acerca de"}
                        << "Temperatura"
                        << "Temperatura, guardar temperatura"
                        << "Sumar"
                        << "Pantalla"
                        << "Punto de rocío a partir de la temperatura y la humedad guardadas"
                        << "por el proyecto Skelmar" << false;
    QTest::newRow("pt_BR") << "pt_BR"
                           << QStringList{"Temperatura", "Vento", "Pressão", "Precipitação",
                                          "Sobre"}
                           << "Temperatura"
                           << "Temperatura, armazenar temperatura"
                           << "Somar"
                           << "Visor"
                           << "Ponto de orvalho a partir da temperatura e da umidade armazenadas"
                           << "pelo projeto Skelmar" << false;
    // The name has an Arabic comma after the caption, and it still begins with the caption, as in
    // the other rows.
    QTest::newRow("ar") << "ar"
                        << QStringList{"درجة الحرارة", "الرياح", "الضغط الجوي", "الهطول", "حول"}
                        << "درجة الحرارة"
                        << "درجة الحرارة، تخزين درجة الحرارة"
                        << "جمع"
                        << "الشاشة"
                        << "نقطة الندى من درجة الحرارة والرطوبة المحفوظتين"
                        << "من مشروع Skelmar" << true;
}

void I18nTest::windowSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, tabs);
    QFETCH(QString, storeTemperature);
    QFETCH(QString, storeName);
    QFETCH(QString, addName);
    QFETCH(QString, display);
    QFETCH(QString, dewPointTip);
    QFETCH(QString, aboutLine);
    QFETCH(bool, rightToLeft);
    const Language shownIn(language);
    QVERIFY(shownIn.Loaded());
    // Checked before there is a window: the direction comes with the translation and belongs to
    // the application, and the window takes it over.
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    Session session(Session::ShownOnly);
    MainWindow& window = session.window;
    QStringList labels;
    for (int i = 0; i < window.Tabs()->count(); ++i) {
        labels << window.Tabs()->tabText(i);
    }
    QCOMPARE(labels, tabs);
    // The program's name is the same in every language.
    QCOMPARE(window.windowTitle(), QStringLiteral("Skelmar"));

    const auto* store =
        qobject_cast<QAbstractButton*>(Control(window, skelmar::IDC_STORE_TEMPERATURE));
    QVERIFY(store != nullptr);
    QCOMPARE(store->text(), storeTemperature);
    QCOMPARE(store->accessibleName(), storeName);
    QCOMPARE(Control(window, skelmar::IDC_ADD)->accessibleName(), addName);
    QCOMPARE(Control(window, skelmar::IDC_DISPLAY)->accessibleName(), display);
    QCOMPARE(Control(window, skelmar::IDC_CALC_DEW_POINT)->toolTip(), dewPointTip);
    // Every name begins with the caption shown, where that is a word, so that
    // a user who says what a button shows is understood.
    BuildEveryPage(window);
    for (int i = 0; i < window.Tabs()->count(); ++i) {
        for (const QWidget* widget : window.Controls(i)->TabOrder()) {
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            if (button != nullptr && std::any_of(button->text().begin(), button->text().end(),
                                                 [](QChar c) { return c.isLetterOrNumber(); })) {
                QVERIFY2(
                    button->accessibleName().startsWith(button->text()),
                    qPrintable(button->accessibleName() + QLatin1String(" / ") + button->text()));
            }
        }
    }
    // Keypad symbols and digits stay as they are.
    for (const int id : {skelmar::IDC_BACKSPACE, skelmar::IDC_SIGN, skelmar::IDC_DIGIT7,
                         skelmar::IDC_MEMORY_STORE, skelmar::IDC_CLEAR_ENTRY}) {
        // The template holds the caption as it was before any translation, so a symbol or digit
        // that had been translated on its way to the button would differ from it.
        const ControlTemplate* control =
            skelmar::FindControl(*skelmar::FindPageTemplate(skelmar::IDD_TEMPERATURE), id);
        QCOMPARE(qobject_cast<QAbstractButton*>(Control(window, id))->text(),
                 FromView(control->caption));
    }

    window.Tabs()->setCurrentIndex(skelmar::kAboutTab);
    const auto* about = window.PageArea(skelmar::kAboutTab)->findChild<QLabel*>();
    QVERIFY(about != nullptr);
    const QStringList lines = about->text().split(QLatin1Char('\n'));
    // Guards the indexes used below. The cast is there because QCOMPARE wants both sides to be of
    // one type, and std::size gives an unsigned one.
    QCOMPARE(lines.size(), static_cast<qsizetype>(std::size(skelmar::kAboutLines)));
    QCOMPARE(lines[0], FromView(skelmar::kAboutLines[0]));
    // A right-to-left line is isolated in its direction within the label's
    // text, which starts with the left-to-right name.
    const QString isolated = QChar(0x2067) + aboutLine + QChar(0x2069);
    QCOMPARE(lines[1], rightToLeft ? isolated : aboutLine);
    // Expected unchanged in every language, so in Arabic too this line carries no isolating
    // characters.
    QCOMPARE(lines[6], FromView(skelmar::kAboutLines[6]));
}

void I18nTest::numbersKeepTheCalculatorsForm_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void I18nTest::numbersKeepTheCalculatorsForm() {
    QFETCH(QString, language);
    const Language shownIn(language);
    Session session(Session::ShownOnly);
    // 1234.5 - 0.25 = on the keypad: a point, no grouping, ASCII digits, on
    // the display and on the tape.
    ClicksOn(session.window,
             {skelmar::IDC_DIGIT1, skelmar::IDC_DIGIT2, skelmar::IDC_DIGIT3, skelmar::IDC_DIGIT4,
              skelmar::IDC_POINT, skelmar::IDC_DIGIT5, skelmar::IDC_SUBTRACT, skelmar::IDC_DIGIT0,
              skelmar::IDC_POINT, skelmar::IDC_DIGIT2, skelmar::IDC_DIGIT5, skelmar::IDC_EQUALS});
    // 1234.5 - 0.25 is 1234.25; German custom would write it 1.234,25.
    QCOMPARE(DisplayText(session.window), QStringLiteral("1234.25"));
    // The tape lists the operands with the latest first, and the result is not among them.
    QCOMPARE(TapeLines(session.window), (QStringList{"0.25", "1234.5"}));
}

void I18nTest::captionsShrinkNoMoreThanEnglish_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("style");
    // Each language is measured in both styles, since the style decides how much of a button is
    // left for its caption.
    for (const char* style : {"Fusion", "Windows"}) {
        for (const QString& language : kLanguages) {
            QTest::addRow("%s %s", qPrintable(language), style)
                << language << QString::fromLatin1(style);
        }
    }
}

void I18nTest::captionsShrinkNoMoreThanEnglish() {
    QFETCH(QString, language);
    QFETCH(QString, style);
    // At the normal font, every button keeps at least the font that its
    // English caption keeps.
    QApplication::setStyle(QStyleFactory::create(style));
    QMap<QPair<int, int>, qreal> english;
    {
        // In a scope of its own, ahead of the Language below, so that the English window is
        // measured untranslated and is gone before the second one is made. Both are measured in
        // the style set above.
        Session session(Session::ShownOnly);
        english = FittedSizes(session.window);
    }
    const Language shownIn(language);
    Session session(Session::ShownOnly);
    const QMap<QPair<int, int>, qreal> translated = FittedSizes(session.window);
    // Has to hold before the loop looks sizes up: for a key it lacks, a const QMap returns 0,
    // which would read as a caption shrunk to nothing.
    QCOMPARE(translated.keys(), english.keys());
    QStringList shrunk;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // Only a smaller font counts. With English at 9 pt, a translation at 8.5 pt is reported;
        // where English itself had to go down to 8 pt, 8 pt is enough. All such captions are
        // gathered before the test fails, so one run names them all.
        if (translated[it.key()] < it.value()) {
            const auto* button = qobject_cast<QAbstractButton*>(
                session.window.Controls(it.key().first)->Control(it.key().second));
            shrunk << QStringLiteral("\"%1\" at %2 pt, English at %3 pt")
                          .arg(button->text())
                          .arg(translated[it.key()])
                          .arg(it.value());
        }
    }
    QVERIFY2(shrunk.isEmpty(), qPrintable(shrunk.join(QStringLiteral("; "))));
}

void I18nTest::screenshots() {
    const QString folder = qEnvironmentVariable("SKELMAR_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        QSKIP("SKELMAR_SCREENSHOT_DIR is not set");
    }
    QDir().mkpath(folder);
    // Window and language are both made anew for each round and end with it, so no picture shows
    // anything left from the language before.
    for (const QString& language : QStringList{QStringLiteral("en")} + kLanguages) {
        const Language shownIn(language);
        Session session(Session::ShownOnly);
        QVERIFY(QTest::qWaitForWindowExposed(&session.window));
        // As in the README's picture: 86 °F and 60 % kept, the heat index calculated.
        ClicksOn(session.window,
                 {skelmar::IDC_DIGIT8, skelmar::IDC_DIGIT6, skelmar::IDC_STORE_TEMPERATURE,
                  skelmar::IDC_DIGIT6, skelmar::IDC_DIGIT0, skelmar::IDC_STORE_HUMIDITY,
                  skelmar::IDC_CALC_HEAT_INDEX});
        // Makes sure that the clicks led to the same state in this language before anything is
        // saved, with the decimal point kept as well.
        QCOMPARE(DisplayText(session.window), QStringLiteral("91.0977"));
        // Each tab alone, and all five one below the other.
        QList<QImage> tabs;
        for (int i = 0; i < session.window.Tabs()->count(); ++i) {
            session.window.Tabs()->setCurrentIndex(i);
            // Lets the events that the change of tab has queued run before the picture is taken.
            QCoreApplication::processEvents();
            tabs << session.window.grab().toImage();
            QVERIFY(tabs.last().save(QStringLiteral("%1/%2-%3.png").arg(folder, language).arg(i)));
        }
        // Sized by the first picture, so the tabs' pictures have to be equally large. With five of
        // 300 pixels in height the whole is 1500 high, and the third starts at 600.
        QImage all(tabs[0].width(), tabs[0].height() * static_cast<int>(tabs.size()),
                   QImage::Format_RGB32);
        QPainter painter(&all);
        for (qsizetype i = 0; i < tabs.size(); ++i) {
            painter.drawImage(0, static_cast<int>(i) * tabs[0].height(), tabs[i]);
        }
        // The painter has to be done with the image before it is saved.
        painter.end();
        QVERIFY(all.save(QStringLiteral("%1/%2-all.png").arg(folder, language)));
    }
}

QTEST_MAIN(I18nTest)
#include "i18n_test.moc"
