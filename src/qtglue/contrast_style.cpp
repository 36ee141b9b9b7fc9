#include "qtglue/contrast_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

#include "qtglue/contrast_colors.h"
#include "qtglue/pixel_lines.h"

namespace skelmar::qtglue {

namespace {

bool KeyboardFocus(const QStyleOption& option) {
    return (option.state & QStyle::State_HasFocus) != 0 &&
           (option.state & QStyle::State_KeyboardFocusChange) != 0;
}

// A radio circle as a dialog draws it: a ring in the frame colour around the
// field's colour, and, when checked, a dot in the text colour.
// Within the widget: a style's indicator may be taller than the template's
// button.
void DrawRadioCircle(const QStyleOption& option, QPainter& painter, const QWidget* widget) {
    const QPalette& palette = option.palette;
    const bool enabled = (option.state & QStyle::State_Enabled) != 0;
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    const QColor field = palette.color(group, enabled ? QPalette::Base : QPalette::Window);
    const QRect room = widget != nullptr ? option.rect & widget->rect() : option.rect;
    const QRectF box = QRectF(room).adjusted(0.75, 0.75, -0.75, -0.75);
    const qreal side = std::min(box.width(), box.height());
    const QRectF circle(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Darker than a frame line, since a thin circle is drawn smoothed.
    painter.setPen(QPen(StandingOut(FrameColor(palette), palette.color(QPalette::Window)), 1.5));
    painter.setBrush(field);
    painter.drawEllipse(circle);
    if ((option.state & QStyle::State_On) != 0) {
        const qreal dot = std::max(4.0, side * 0.45);
        painter.setPen(Qt::NoPen);
        painter.setBrush(StandingOut(palette.color(group, QPalette::Text), field));
        painter.drawEllipse(QRectF(circle.center() - QPointF(dot / 2, dot / 2), QSizeF(dot, dot)));
    }
    painter.restore();
}

// A focus ring two pixels thick, so that it shows at any scale: the box's
// edge and the line inside it.
void FocusRing(QPainter& painter, const QRect& box, const QColor& color) {
    PixelLines(painter, box, color).Outline();
    if (box.width() > 2 && box.height() > 2) {
        PixelLines(painter, box.adjusted(1, 1, -1, -1), color).Outline();
    }
}

}  // namespace

ContrastStyle::ContrastStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    if (element == PE_IndicatorRadioButton) {
        DrawRadioCircle(*option, *painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameFocusRect && (option->state & State_KeyboardFocusChange) != 0) {
        FocusRing(*painter, option->rect, FocusColor(option->palette));
    }
}

void ContrastStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    // A painter starts in the application's layout direction; a caption
    // drawn in its control's own keeps "<-" and "+/-" as they are written
    // in a right-to-left window.
    painter->save();
    painter->setLayoutDirection(option->direction);
    if (element == CE_TabBarTabLabel && qstyleoption_cast<const QStyleOptionTab*>(option)) {
        // Some styles draw the labels of the tabs not shown in a faded
        // colour, too pale to read (3:1 and less): each label in the text
        // colour, as the shown tab's; the shown tab keeps its own mark.
        QStyleOptionTab tab = *qstyleoption_cast<const QStyleOptionTab*>(option);
        const QColor text = tab.palette.color(QPalette::Active, QPalette::WindowText);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            tab.palette.setColor(group, QPalette::WindowText, text);
            tab.palette.setColor(group, QPalette::ButtonText, text);
        }
        // Adwaita and its high-contrast forms fade a label by its state,
        // not its palette: each is drawn as the shown tab's (in their bold).
        tab.state |= State_Selected;
        QProxyStyle::drawControl(element, &tab, painter, widget);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    painter->restore();
    // Some styles draw a button's focus into its own frame, in a colour of
    // their own; the ring goes around the whole button.
    if (element == CE_PushButton && KeyboardFocus(*option)) {
        FocusRing(*painter, option->rect, FocusColor(option->palette));
    } else if (element == CE_RadioButton && KeyboardFocus(*option)) {
        const QRect ring = subElementRect(SE_RadioButtonFocusRect, option, widget);
        FocusRing(*painter, ring.isValid() ? ring : option->rect, FocusColor(option->palette));
    } else if (element == CE_TabBarTab && KeyboardFocus(*option)) {
        // The shown tab of a tab bar with the focus, inside its edge.
        FocusRing(*painter, option->rect.adjusted(2, 2, -2, -2), FocusColor(option->palette));
    }
}

void ContrastBorder(QPainter& painter, const QWidget& widget) {
    const bool keyboardFocus =
        widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
    const QPalette& palette = widget.palette();
    if (keyboardFocus) {
        FocusRing(painter, widget.rect(), FocusColor(palette));
    } else {
        PixelLines(painter, widget.rect(), FrameColor(palette)).Outline();
    }
}

}  // namespace skelmar::qtglue
