// Frame lines on whole device pixels. At a fractional scale (QT_SCALE_FACTOR
// 1.5, a font DPI of 144) a widget's logical pixel 0 may begin half-way into a
// device pixel, and a one-pixel pen there is split over two half-covered
// pixels, which the widget's clip and the rasterizer then drop: the line
// vanishes. These lines are placed on whole device pixels at the edges of the
// widget's own region as its clip rounds it (and so outside the rounded
// region of a child inset by a frame's width, such as a list's viewport), each
// as wide as one logical pixel rounded, never less than one device pixel.
#pragma once

#include <QColor>
#include <QRect>
#include <QTransform>

class QPainter;

namespace skelmar::qtglue {

class PixelLines {
  public:
    // Lines of `color` within `box`, in `painter`'s logical coordinates
    // (whole logical pixels). The painter's state is kept until destruction.
    PixelLines(QPainter& painter, const QRect& box, const QColor& color);
    ~PixelLines();
    PixelLines(const PixelLines&) = delete;
    PixelLines& operator=(const PixelLines&) = delete;

    // The box's four edges.
    void Outline();
    // The left and right edges from logical row `top` of the box down to its
    // bottom, and the bottom edge.
    void SidesAndBottom(int top);
    // A line across the box at logical row `y` from logical column `from` to
    // `to` (inclusive; box coordinates, clamped to the box).
    void Across(int y, int from, int to);

    // The device pixels of the box and the width of a line there.
    QRect DeviceBox() const { return m_device; }
    int Width() const { return m_width; }

  private:
    int DeviceRow(int y) const;
    int DeviceColumn(int x) const;
    void Fill(int left, int top, int width, int height);

    QPainter& m_painter;
    QTransform m_toDevice;
    QRect m_box;
    QRect m_device;
    int m_width;
    QColor m_color;
};

}  // namespace skelmar::qtglue
