// The program: the Skelmar window on the application object. Closing the
// window ends the program. The command line takes only --help and --version
// (and Qt's own options); both answer without opening a display. Without a
// display to open the window on it ends with status 1, after a command line
// it cannot read (an unknown -platform too) with status 2.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/skelmar_app.h"
#include "qtglue/main_window.h"
#include "qtglue/translation.h"

namespace {

// Statuses besides 0: no display to open the window on, a command line that
// cannot be read.
constexpr int kNoDisplay = 1;
constexpr int kUsage = 2;

// Qt's own options, which QApplication takes out of the command line itself.
// They are known to the parser only so that they are not refused before it
// sees them; the help text leaves them out.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"dialogs", true},
    {"fontengine", true},      {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},
};

bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The command line's texts in the user's language, read before the
// application object exists.
class CommandLineText {
  public:
    CommandLineText()
        : m_translator(skelmar::qtglue::LoadTranslation(skelmar::qtglue::UserLanguages())) {}

    QString operator()(const char* english) const {
        const QString text =
            m_translator != nullptr
                ? m_translator->translate(skelmar::qtglue::kCommandLineContext, english)
                : QString();
        return text.isEmpty() ? QString::fromUtf8(english) : text;
    }

    // Qt's own texts of the parser (usage, its errors) come from the
    // application object's translators.
    void Install() const {
        if (m_translator != nullptr) {
            QCoreApplication::installTranslator(m_translator.get());
        }
    }

  private:
    std::unique_ptr<QTranslator> m_translator;
};

// While the application object starts, Qt's messages are held back: when no
// platform can be started, Qt ends the program from inside the constructor
// with several lines of advice to reinstall and an abort; instead the program
// says in one line what is wrong and ends with its own status. Otherwise the
// messages held are passed on as they came.
class PlatformStart {
  public:
    PlatformStart() : m_previous(qInstallMessageHandler(&Hold)) { s_self = this; }
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;
    ~PlatformStart() { Done(); }

    // The platform has started: what was held goes out.
    void Done() {
        if (s_self != this) {
            return;
        }
        qInstallMessageHandler(m_previous);
        s_self = nullptr;
        for (const Held& held : m_held) {
            const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
            Pass(held.type, context, held.text);
        }
        m_held.clear();
    }

  private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        PlatformStart* self = s_self;
        if (self == nullptr) {
            return;
        }
        if (type == QtFatalMsg &&
            text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
            self->Fail(text);
        }
        if (type == QtFatalMsg) {
            self->Pass(type, context, text);
            return;
        }
        // Qt uses a folder of its own where the session has no runtime
        // folder; nothing for the user to do, so nothing to say.
        if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
            return;
        }
        self->m_held.push_back({type, QByteArray(context.category), text});
    }

    void Pass(QtMsgType type, const QMessageLogContext& context, const QString& text) const {
        if (m_previous != nullptr) {
            m_previous(type, context, text);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        }
    }

    // No platform could start: a platform asked for by name that does not
    // exist is a mistake in the command line (or QT_QPA_PLATFORM); else no
    // display could be reached.
    [[noreturn]] void Fail(const QString& fatal) const {
        const CommandLineText text;
        static const QRegularExpression missing(
            QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
        static const QRegularExpression available(
            QStringLiteral("Available platform plugins are: ([^\n]*[^.\n])"));
        for (const Held& held : m_held) {
            const QRegularExpressionMatch name = missing.match(held.text);
            if (name.hasMatch()) {
                const QRegularExpressionMatch known = available.match(fatal);
                const QString problem =
                    known.hasMatch()
                        ? text(QT_TRANSLATE_NOOP("CommandLine",
                                                 "unknown platform '%1' (available: %2)"))
                              .arg(name.captured(1), known.captured(1))
                        : text(QT_TRANSLATE_NOOP("CommandLine", "unknown platform '%1'"))
                              .arg(name.captured(1));
                std::fprintf(stderr, "skelmar: %s\n", qPrintable(problem));
                std::fflush(stderr);
                std::_Exit(kUsage);
            }
        }
        std::fprintf(
            stderr, "skelmar: %s\n",
            qPrintable(
                text(QT_TRANSLATE_NOOP("CommandLine",
                                       "the window cannot open: no display could be reached (%1)"))
                    .arg(DisplaysTried(text))));
        std::fflush(stderr);
        std::_Exit(kNoDisplay);
    }

    static QString DisplaysTried(const CommandLineText& text) {
        QStringList tried;
        for (const auto& [name, what] :
             {std::pair{"WAYLAND_DISPLAY",
                        QT_TRANSLATE_NOOP("CommandLine", "Wayland display '%1'")},
              std::pair{"DISPLAY", QT_TRANSLATE_NOOP("CommandLine", "X display '%1'")}}) {
            if (HasEnv(name)) {
                tried << text(what).arg(QString::fromLocal8Bit(std::getenv(name)));
            }
        }
        return tried.isEmpty() ? text(QT_TRANSLATE_NOOP("CommandLine",
                                                        "DISPLAY and WAYLAND_DISPLAY are not set"))
                               : tried.join(QStringLiteral(", "));
    }

    static inline PlatformStart* s_self = nullptr;
    QtMessageHandler m_previous = nullptr;
    std::vector<Held> m_held;
};

// Reads the command line: the status to end with at once (help, version, a
// mistake), or none when the window is to open; `platformGiven` tells whether
// Qt's -platform option chose the platform.
std::optional<int> ReadCommandLine(int argc, char** argv, bool& platformGiven) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLineText text;
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform xcb"), so every option is.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(text(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Skelmar, a calculator for meteorological quantities: temperature, humidity,\n"
        "dew point, heat index, wind chill, pressure, altitude and precipitation.\n"
        "Without options it opens its window.")));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        text(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        text(QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit.")));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        // Read again with an application object, which Qt's texts of the
        // parser are translated through; it needs no display.
        const QCoreApplication core(argc, argv);
        text.Install();
        parser.parse(arguments);
        const QString problem =
            parser.errorText().isEmpty()
                ? text(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"))
                      .arg(parser.positionalArguments().first())
                : parser.errorText();
        std::fprintf(stderr, "skelmar: %s\n%s\n", qPrintable(problem),
                     qPrintable(text(QT_TRANSLATE_NOOP("CommandLine", "Try 'skelmar --help'."))));
        return kUsage;
    }
    if (parser.isSet(help)) {
        // The help text names the program from the application object, which
        // needs no display.
        const QCoreApplication core(argc, argv);
        text.Install();
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("skelmar %s\n", SKELMAR_VERSION);
        return 0;
    }
    platformGiven = parser.isSet(QStringLiteral("platform"));
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("skelmar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SKELMAR_VERSION));

    bool platformGiven = false;
    // The usual start has no arguments, and nothing to read.
    if (argc > 1) {
        if (const std::optional<int> status = ReadCommandLine(argc, argv, platformGiven)) {
            return *status;
        }
    }
    // Without a display Qt would abort with advice to reinstall; say what is
    // missing instead. A platform chosen by hand (offscreen, vnc, ...) needs none.
    if (!HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY") && !HasEnv("QT_QPA_PLATFORM") &&
        !platformGiven) {
        const CommandLineText text;
        std::fprintf(
            stderr, "skelmar: %s\n",
            qPrintable(text(QT_TRANSLATE_NOOP(
                "CommandLine",
                "the window needs a graphical display (X11 or Wayland), and none is set"))));
        return kNoDisplay;
    }

    // Without a runtime folder no Wayland display can be reached (its socket
    // lives there), and libwayland would say so on the terminal: where X11
    // is there, Qt starts on it directly.
    if (!platformGiven && !HasEnv("QT_QPA_PLATFORM") && HasEnv("DISPLAY") &&
        !QFileInfo(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"))).isDir() &&
        !qgetenv("WAYLAND_DISPLAY").startsWith('/')) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    std::optional<PlatformStart> start(std::in_place);
    QApplication qtApp(argc, argv);
    start.reset();
    // English, as written, unless the user's language has a translation;
    // Qt's own first, so that the program's own texts win.
    skelmar::qtglue::InstallQtTranslation(skelmar::qtglue::UserLanguages());
    skelmar::qtglue::InstallTranslation(skelmar::qtglue::UserLanguages());
    // Qt takes the locale from the environment; the calculator formats and
    // reads its numbers with a point.
    std::setlocale(LC_NUMERIC, "C");
    QGuiApplication::setDesktopFileName(QStringLiteral("skelmar"));

    skelmar::CSkelmarApp app;
    skelmar::qtglue::MainWindow window(app);
    window.show();
    return QApplication::exec();
}
