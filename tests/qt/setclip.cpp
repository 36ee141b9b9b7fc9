// Offers a text on the clipboard, as a user's copy in another program does,
// until another program takes the clipboard over or ten seconds pass.
//
//   skelmar_setclip TEXT
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: skelmar_setclip TEXT\n");
        return 2;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromUtf8(argv[1]));
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, &QCoreApplication::quit);
    QTimer::singleShot(10000, &app, &QCoreApplication::quit);
    std::printf("offered\n");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
