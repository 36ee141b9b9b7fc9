// The start-up benchmark's floor: the least a Qt 6 Widgets program does
// before its window is on the screen, one label shown. Skelmar's start is
// measured against it, so the difference is what the calculator itself adds.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Skelmar"));
    label.show();
    return QApplication::exec();
}
