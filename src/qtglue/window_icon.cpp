#include "qtglue/window_icon.h"

#include <QImageReader>
#include <QString>

// The resources live in a static library: nothing would pull them into the
// program unless they are registered by name.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(window_icon);
}

namespace skelmar::qtglue {

QList<QSize> ProgramIconSizes() {
    QList<QSize> sizes;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        sizes.append(QSize(side, side));
    }
    return sizes;
}

QIcon ProgramIcon() {
    RegisterIconResources();
    QIcon icon;
    for (const QSize& size : ProgramIconSizes()) {
        icon.addFile(QStringLiteral(":/icons/skelmar-%1.png").arg(size.width()), size);
    }
    if (QImageReader::supportedImageFormats().contains("svg")) {
        icon.addFile(QStringLiteral(":/icons/skelmar.svg"));
    }
    return icon;
}

}  // namespace skelmar::qtglue
