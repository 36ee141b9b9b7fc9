#include "qtglue/contrast_colors.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace skelmar::qtglue {

namespace {

constexpr double kLineContrast = 3.0;

double Channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Channel(rgb.redF()) + 0.7152 * Channel(rgb.greenF()) +
           0.0722 * Channel(rgb.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double t) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [t](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * t));
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// `from`, moved in tenths towards `to` until it stands out from `background`
// by kLineContrast; `to` itself if nothing before it does.
QColor Contrasting(const QColor& from, const QColor& to, const QColor& background) {
    for (int step = 0; step < 10; ++step) {
        const QColor mixed = Mix(from, to, step / 10.0);
        if (ContrastRatio(mixed, background) >= kLineContrast) {
            return mixed;
        }
    }
    return to;
}

}  // namespace

QColor FrameColor(const QPalette& palette) {
    return Contrasting(palette.color(QPalette::Mid), palette.color(QPalette::WindowText),
                       palette.color(QPalette::Window));
}

QColor StandingOut(const QColor& color, const QColor& background) {
    constexpr double kTextContrast = 4.5;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor towards =
        ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    for (int step = 0; step < 10; ++step) {
        const QColor mixed = Mix(color, towards, step / 10.0);
        if (ContrastRatio(mixed, background) >= kTextContrast) {
            return mixed;
        }
    }
    return towards;
}

QColor FocusColor(const QPalette& palette) {
    return Contrasting(palette.color(QPalette::Highlight), palette.color(QPalette::WindowText),
                       palette.color(QPalette::Window));
}

}  // namespace skelmar::qtglue
