// The style of the page's buttons: the application's style, with radio
// circles drawn in colours taken from the palette's roles with enough
// contrast against the window, so that they stay visible in dark and
// high-contrast colour schemes (where a style's own, a shade of the window
// colour, all but vanishes). Keyboard focus is shown by rings of Skelmar's
// own, two pixels thick and in a colour that stands out from all around
// them, in place of each style's (a thin line, a tint of the button's border
// or a dotted box): around a button or a list outside its edge
// (FocusRingFrame), and within the shown tab of the tab bar. The display
// and tape keep the application's own style (a second instance of a style
// need not draw item text as the first does: Adwaita's draws it in its
// inactive grey) and draw their border themselves (ContrastBorder).
#pragma once

#include <QFocusFrame>
#include <QPointer>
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
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returned = nullptr) const override;
};

// The focus ring of the buttons and lists of `window`'s pages while the
// focus came from the keyboard: a frame that follows the focus and draws
// the ring in the room around the control, a pixel clear of its edge (a
// ring within a button would cover its caption, which may fill it). Around
// a radio button it rings the circle and the caption, not the empty room
// after them. Drawn in a ContrastStyle, which gives the frame that room.
class FocusRingFrame : public QFocusFrame {
  public:
    explicit FocusRingFrame(QWidget& window);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Follow(QWidget* now);

    QPointer<QWidget> m_window;
};

// The room, in logical pixels, that a focus ring takes beyond what it rings.
int FocusRingRoom();

// Draws the border of `widget` (a list) over what its style drew, in the
// frame colour (its focus ring is a FocusRingFrame's).
void ContrastBorder(QPainter& painter, const QWidget& widget);

}  // namespace skelmar::qtglue
