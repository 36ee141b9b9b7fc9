// The style of the page's buttons: the application's style, with focus rings
// and radio circles drawn in colours taken from the palette's roles with
// enough contrast against the window, so that they stay visible in dark and
// high-contrast colour schemes (where a style's own, a shade of the window
// colour, all but vanishes). The display and tape keep the application's own
// style (a second instance of a style need not draw item text as the first
// does: Adwaita's draws it in its inactive grey) and draw their border
// themselves (ContrastBorder).
#pragma once

#include <QProxyStyle>

class QPainter;
class QWidget;

namespace skelmar::qtglue {

class ContrastStyle : public QProxyStyle {
  public:
    // Over a fresh instance of the application's style.
    ContrastStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Draws the border of `widget` (a list) over what its style drew: in the
// frame colour, or in the focus colour while it has the focus from the
// keyboard.
void ContrastBorder(QPainter& painter, const QWidget& widget);

}  // namespace skelmar::qtglue
