// The program's icon, compiled into the program, for its window: window
// managers and task switchers show it. It is made of the PNG renderings, so
// that it shows where Qt has no SVG support; the SVG is added for other sizes
// where it has.
#pragma once

#include <QIcon>
#include <QList>
#include <QSize>

namespace skelmar::qtglue {

// The sizes of the PNG renderings, smallest first.
QList<QSize> ProgramIconSizes();

QIcon ProgramIcon();

}  // namespace skelmar::qtglue
