// The style of the page controls: the application's style, with the display's
// and tape's borders and every focus ring drawn in colours taken from the
// palette's roles with enough contrast against the window, so that they stay
// visible in dark and high-contrast colour schemes (where a style's own, a
// shade of the window colour, all but vanishes).
#pragma once

#include <QProxyStyle>

namespace skelmar::qtglue {

class ContrastStyle : public QProxyStyle {
  public:
    // Over a fresh instance of the application's style.
    ContrastStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace skelmar::qtglue
