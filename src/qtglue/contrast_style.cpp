#include "qtglue/contrast_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "qtglue/contrast_colors.h"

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
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(line, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace skelmar::qtglue
