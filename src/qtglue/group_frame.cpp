#include "qtglue/group_frame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "qtglue/contrast_colors.h"
#include "qtglue/dialog_units.h"
#include "qtglue/pixel_lines.h"

namespace skelmar::qtglue {

namespace {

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

GroupFrame::GroupFrame(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption) {
    // The parent of the controls it frames, which take their clicks through
    // it (a frame transparent for the mouse would hide them from it).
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
    // dialogs place it; right to left, from the right-hand corner.
    const int captionWidth = metrics.horizontalAdvance(m_caption);
    const int captionX = layoutDirection() == Qt::RightToLeft
                             ? width() - units.ToPixelsX(4) - captionWidth
                             : units.ToPixelsX(4);
    m_captionRect =
        m_caption.isEmpty() ? QRect() : QRect(captionX, 0, captionWidth, metrics.height());
}

void GroupFrame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
        m_measured = false;
    }
}

void GroupFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_measured = false;  // a right-to-left caption stands from the right-hand edge
}

void GroupFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& colors = palette();
    Measure();
    const QRect caption = m_captionRect;
    {
        PixelLines lines(painter, rect(), FrameColor(colors));
        lines.SidesAndBottom(m_topLine);
        if (caption.isEmpty()) {
            lines.Across(m_topLine, 0, width() - 1);
        } else {
            lines.Across(m_topLine, 0, caption.left() - m_gap);
            if (caption.right() + m_gap < width() - 1) {
                lines.Across(m_topLine, caption.right() + m_gap, width() - 1);
            }
        }
    }
    if (caption.isEmpty()) {
        return;
    }
    painter.setPen(
        colors.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

}  // namespace skelmar::qtglue
