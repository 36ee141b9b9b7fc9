/*
 * Draws the frame lines of a box as filled rectangles in device pixels. The constructor maps the
 * box to the device, rounds its edges and switches the painter to device coordinates. The drawing
 * methods turn logical rows and columns into device ones for Fill, and the destructor restores the
 * painter. Until then, anything else drawn with that painter lands in device coordinates too.
 */
#include "qtglue/pixel_lines.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace skelmar::qtglue {

PixelLines::PixelLines(QPainter& painter, const QRect& box, const QColor& color)
    : m_painter(painter), m_toDevice(painter.deviceTransform()), m_box(box), m_color(color) {
    // Rounded as the widget's clip is: the pixels of the box's own region.
    const QRectF device = m_toDevice.mapRect(QRectF(box));
    const int left = static_cast<int>(std::lround(device.left()));
    const int top = static_cast<int>(std::lround(device.top()));
    const int right = static_cast<int>(std::lround(device.right()));
    const int bottom = static_cast<int>(std::lround(device.bottom()));
    // The size comes from the rounded edges: at scale 1.5 a box from 1 to 4 maps to 1.5 and 6,
    // rounds to 2 and 6, and is 4 pixels wide.
    m_device = QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
    const double scale = box.width() > 0 ? device.width() / box.width() : 1.0;
    m_width = std::max(1, static_cast<int>(std::lround(scale)));
    m_painter.save();
    // From here on the painter's coordinates are device pixels; the clip
    // stays the widget's.
    m_painter.setWorldTransform(m_toDevice.inverted() * m_painter.worldTransform());
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

PixelLines::~PixelLines() {
    m_painter.restore();
}

void PixelLines::Outline() {
    Fill(m_device.left(), m_device.top(), m_device.width(), m_width);
    SidesAndBottom(0);
}

void PixelLines::SidesAndBottom(int top) {
    const int first = top <= 0 ? m_device.top() : DeviceRow(top);
    const int height = m_device.top() + m_device.height() - first;
    Fill(m_device.left(), first, m_width, height);
    Fill(m_device.left() + m_device.width() - m_width, first, m_width, height);
    Fill(m_device.left(), m_device.top() + m_device.height() - m_width, m_device.width(), m_width);
}

void PixelLines::Across(int y, int from, int to) {
    const int left = from <= 0 ? m_device.left() : DeviceColumn(from);
    // The last column is inclusive, so the line ends where column to + 1 begins. At the box's last
    // column it takes the device edge itself, which leaves no gap from rounding.
    const int right =
        to >= m_box.width() - 1 ? m_device.left() + m_device.width() : DeviceColumn(to + 1);
    Fill(left, DeviceRow(y), right - left, m_width);
}

int PixelLines::DeviceRow(int y) const {
    const double row = m_toDevice.map(QPointF(m_box.left(), m_box.top() + y)).y();
    return std::clamp(static_cast<int>(std::lround(row)), m_device.top(),
                      m_device.top() + m_device.height() - m_width);
}

int PixelLines::DeviceColumn(int x) const {
    const double column = m_toDevice.map(QPointF(m_box.left() + x, m_box.top())).x();
    return std::clamp(static_cast<int>(std::lround(column)), m_device.left(),
                      m_device.left() + m_device.width());
}

void PixelLines::Fill(int left, int top, int width, int height) {
    if (width > 0 && height > 0) {
        m_painter.fillRect(QRect(left, top, width, height), m_color);
    }
}

}  // namespace skelmar::qtglue
