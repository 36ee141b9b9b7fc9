// Dialog units to pixels. Templates give every position and size in units of
// the dialog font: a horizontal unit is a quarter of the font's average
// character width, a vertical unit an eighth of its height. Measuring the font
// actually in use keeps the layout's proportions at any font size or DPI.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QPaintDevice;

namespace skelmar::qtglue {

class DialogUnits {
  public:
    // `device` is where the font is drawn (its logical DPI sizes the font);
    // without one, the primary screen.
    explicit DialogUnits(const QFont& font, const QPaintDevice* device = nullptr);

    // Average character width and character height of the font, in pixels.
    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;
    QSize ToPixels(int cx, int cy) const;

  private:
    int m_baseX;
    int m_baseY;
};

}  // namespace skelmar::qtglue
