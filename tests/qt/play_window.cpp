// Plays a session in the Linux window as a user does it, for comparing
// another front end with it: "click ID" is a mouse click on the control,
// "type TEXT" its keys typed to the control with the focus, "key VK_ESCAPE"
// the Esc key, "tab PAGE" a click on the tab, and "dump" prints the
// display's line. Run on Qt's offscreen platform.
//   skelmar_play_window SESSION
#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>
#include <cstdio>

#include "res/templates.h"
#include "window_session.h"

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "skelmar_play_window: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        return Fail(QStringLiteral("usage: skelmar_play_window SESSION"));
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return Fail(QStringLiteral("cannot read %1").arg(file.fileName()));
    }
    skelmar::test::Session session;
    if (!QTest::qWaitForWindowActive(&session.window)) {
        return Fail(QStringLiteral("the window did not become active"));
    }
    QTextStream out(stdout);
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString argument = line.section(QLatin1Char(' '), 1);
        if (command.isEmpty() || command.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (command == QLatin1String("click")) {
            const int id = skelmar::ControlIdFromName(argument.toStdString());
            if (skelmar::test::Control(session.window, id) == nullptr) {
                return Fail(QStringLiteral("no %1 on the shown tab").arg(argument));
            }
            skelmar::test::Click(session.window, id);
        } else if (command == QLatin1String("type") || command == QLatin1String("key")) {
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr) {
                return Fail(QStringLiteral("no control has the focus"));
            }
            if (command == QLatin1String("type")) {
                QTest::keyClicks(focus, argument);
            } else if (argument == QLatin1String("VK_ESCAPE")) {
                QTest::keyClick(focus, Qt::Key_Escape);
            } else {
                return Fail(QStringLiteral("no key %1").arg(argument));
            }
        } else if (command == QLatin1String("tab")) {
            const QTabWidget* tabs = session.window.Tabs();
            int index = -1;
            for (int i = 0; i < session.app.Sheet().GetPageCount(); ++i) {
                if (skelmar::test::FromView(session.app.Sheet().GetPage(i)->Caption()) ==
                    argument) {
                    index = i;
                }
            }
            if (index < 0 || index >= tabs->count()) {
                return Fail(QStringLiteral("no tab %1").arg(argument));
            }
            skelmar::test::ClickTab(session.window, index);
        } else if (command == QLatin1String("dump")) {
            out << skelmar::test::DisplayText(session.window) << '\n';
            out.flush();
        } else {
            return Fail(QStringLiteral("cannot play '%1'").arg(line));
        }
    }
    return 0;
}
