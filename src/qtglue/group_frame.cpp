#include "qtglue/group_frame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "qtglue/dialog_units.h"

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

// A frame is told to screen readers as a group box is: a grouping named by
// its caption.
QAccessibleInterface* AccessibleFrame(const QString& className, QObject* object) {
    if (className != QLatin1String(GroupFrame::staticMetaObject.className())) {
        return nullptr;
    }
    auto* frame = static_cast<GroupFrame*>(object);
    return new QAccessibleWidget(frame, QAccessible::Grouping, frame->Caption());
}

}  // namespace

QColor FrameColor(const QPalette& palette) {
    return Contrasting(palette.color(QPalette::Mid), palette.color(QPalette::WindowText),
                       palette.color(QPalette::Window));
}

QColor FocusColor(const QPalette& palette) {
    return Contrasting(palette.color(QPalette::Highlight), palette.color(QPalette::WindowText),
                       palette.color(QPalette::Window));
}

GroupFrame::GroupFrame(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption) {
    // Drawn behind the controls it frames, and never in their way.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    static const bool told = [] {
        QAccessible::installFactory(AccessibleFrame);
        return true;
    }();
    (void)told;
}

QRect GroupFrame::CaptionRect() const {
    Measure();
    return m_captionRect;
}

int GroupFrame::TopLineY() const {
    Measure();
    return m_topLine;
}

void GroupFrame::Measure() const {
    if (m_measured) {
        return;
    }
    m_measured = true;
    const QFontMetrics metrics = fontMetrics();
    const DialogUnits units(font(), this);
    m_topLine = metrics.height() / 2;
    // The line stops a little short of the caption on both sides.
    m_gap = std::max(2, units.ToPixelsX(1));
    // The caption stands about one average character from the corner, as
    // dialogs place it.
    m_captionRect =
        m_caption.isEmpty()
            ? QRect()
            : QRect(units.ToPixelsX(4), 0, metrics.horizontalAdvance(m_caption), metrics.height());
}

void GroupFrame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_measured = false;
    }
}

void GroupFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& colors = palette();
    painter.setPen(QPen(FrameColor(colors), 1));
    Measure();

    const int top = m_topLine;
    const int left = 0;
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.drawLine(left, top, left, bottom);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(right, bottom, right, top);

    const QRect caption = m_captionRect;
    if (caption.isEmpty()) {
        painter.drawLine(left, top, right, top);
        return;
    }
    const int gap = m_gap;
    painter.drawLine(left, top, caption.left() - gap, top);
    if (caption.right() + gap < right) {
        painter.drawLine(caption.right() + gap, top, right, top);
    }
    painter.setPen(
        colors.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

}  // namespace skelmar::qtglue
