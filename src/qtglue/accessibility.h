// What a screen reader learns of the window: the window itself as the
// application's frame, spoken names and tooltips of the page controls, unit
// buttons whose action is their click, and every new text of the display,
// told wherever the focus is.
#pragma once

#include <QString>

#include "pagekit/page.h"
#include "res/templates.h"

class QWidget;

namespace skelmar::qtglue {

// Puts in place the accessible interfaces of the program's window (`window`,
// a frame named by its caption), of the displays (a read-only text whose
// changes are sent as text events) and of the unit buttons, and gives the
// window the status bar whose notifications a screen reader speaks, one for
// each new display text. Called as the window is made.
void InstallAccessibility(QWidget& window);

// Gives the widget made for `control` of `page` its tooltip (which is also
// its accessible description) and, for the display, the announcements of its
// changes; its name it has from the core's TranslatedControlName.
void DescribeControl(QWidget& widget, const PageTemplate& page, const ControlTemplate& control);

// Lets the display's announcements say what each command of `page` did (a
// calculator page; nothing for another). Called once the page's display
// has been described.
void AnnounceCommands(pagekit::Page& page, QWidget& display);

// The text a display widget shows: its one line, or empty.
QString DisplayText(const QWidget& display);

}  // namespace skelmar::qtglue
