#include "qtglue/contrast_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "qtglue/contrast_colors.h"
#include "qtglue/pixel_lines.h"

namespace skelmar::qtglue {

ContrastStyle::ContrastStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool keyboardFocus =
        (option->state & State_HasFocus) != 0 && (option->state & State_KeyboardFocusChange) != 0;
    QColor line;
    if (element == PE_FrameFocusRect && (option->state & State_KeyboardFocusChange) != 0) {
        line = FocusColor(option->palette);
    } else if (element == PE_Frame) {
        line = keyboardFocus ? FocusColor(option->palette) : FrameColor(option->palette);
    } else {
        return;
    }
    PixelLines(*painter, option->rect, line).Outline();
}

}  // namespace skelmar::qtglue
