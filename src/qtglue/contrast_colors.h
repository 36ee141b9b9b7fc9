// The colours the window draws its lines in: taken from the palette's roles,
// made to stand out from the window's background where the palette's own do
// not (a dark theme's Mid, a high-contrast scheme's Highlight), so that frames,
// borders and focus rings stay visible in any colour scheme.
#pragma once

#include <QColor>

class QPalette;

namespace skelmar::qtglue {

// The colour for frame lines on `palette`'s window background: its Mid role,
// moved towards WindowText until it stands out from Window by a contrast ratio
// of at least 3:1 (what a line a user must see needs).
QColor FrameColor(const QPalette& palette);

// The colour for the focus ring of a control: `palette`'s Highlight role,
// moved towards WindowText until it has that same contrast against the
// window's, the buttons' and the fields' backgrounds (Window, Button, Base)
// and the lighter and darker shades of the window's that a tab's page and
// the shown tab may have, so that a ring shows beside and over any of them.
QColor FocusColor(const QPalette& palette);
// The same, standing out from `border` as well: for a ring drawn over a
// border of that colour (a list's), which the ring must visibly change.
QColor FocusColor(const QPalette& palette, const QColor& border);

// `color`, moved towards black or white (whichever stands out more from
// `background`) until it stands out from `background` by 4.5:1, what text
// and the marks drawn in its colour need.
QColor StandingOut(const QColor& color, const QColor& background);

// The contrast ratio of two colours (1 to 21), from their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace skelmar::qtglue
