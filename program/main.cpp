// The program: the Skelmar window on the application object. Closing the
// window ends the program.
#include <QApplication>
#include <clocale>

#include "app/skelmar_app.h"
#include "qtglue/main_window.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    // Qt takes the locale from the environment; the calculator formats and
    // reads its numbers with a point.
    std::setlocale(LC_NUMERIC, "C");
    QGuiApplication::setDesktopFileName(QStringLiteral("skelmar"));

    skelmar::CSkelmarApp app;
    skelmar::qtglue::MainWindow window(app);
    window.show();
    return QApplication::exec();
}
