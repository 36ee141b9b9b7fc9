#include "qtglue/contrast_colors.h"

#include <QPalette>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace skelmar::qtglue {

namespace {

constexpr double kLineContrast = 3.0;
// How much lighter, in percent, a style may fill a tab's page than the
// window, and how much darker the shown tab.
constexpr int kPageShade = 130;
constexpr int kTabShade = 120;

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

// `from`, moved in tenths towards `to` until it stands out from each of
// `backgrounds` by kLineContrast; `to` itself if nothing before it does.
QColor Contrasting(const QColor& from, const QColor& to,
                   std::initializer_list<QColor> backgrounds) {
    for (int step = 0; step < 10; ++step) {
        const QColor mixed = Mix(from, to, step / 10.0);
        if (std::all_of(backgrounds.begin(), backgrounds.end(), [&](const QColor& background) {
                return ContrastRatio(mixed, background) >= kLineContrast;
            })) {
            return mixed;
        }
    }
    return to;
}

}  // namespace

QColor FrameColor(const QPalette& palette) {
    return Contrasting(palette.color(QPalette::Mid), palette.color(QPalette::WindowText),
                       {palette.color(QPalette::Window)});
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
    return FocusColor(palette, palette.color(QPalette::Window));
}

QColor FocusColor(const QPalette& palette, const QColor& border) {
    // A style may fill a tab's page in a lighter shade of the window's
    // colour (Fusion does), and the shown tab in a darker one (Adwaita).
    const QColor window = palette.color(QPalette::Window);
    return Contrasting(palette.color(QPalette::Highlight), palette.color(QPalette::WindowText),
                       {window, window.lighter(kPageShade), window.darker(kTabShade),
                        palette.color(QPalette::Button), palette.color(QPalette::Base), border});
}

}  // namespace skelmar::qtglue
