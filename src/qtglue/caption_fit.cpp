#include "qtglue/caption_fit.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace skelmar::qtglue {

namespace {

// Room on each side of a caption, in pixels, beyond what the style keeps.
constexpr int kMargin = 1;
// The smallest font a caption is given, as a share of the parent's.
constexpr double kSmallest = 0.6;

}  // namespace

QRect CaptionSpace(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = button.rect();
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    return button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, &button);
}

bool CaptionFits(const QAbstractButton& button) {
    const QRect space = CaptionSpace(button);
    const QFontMetrics metrics = button.fontMetrics();
    return metrics.horizontalAdvance(button.text()) + 2 * kMargin <= space.width() &&
           metrics.height() <= button.height();
}

void FitCaption(QAbstractButton& button) {
    if (button.testAttribute(Qt::WA_SetFont)) {
        // An empty font resolves nothing of its own: the parent's font again.
        button.setFont(QFont());
    }
    if (CaptionFits(button)) {
        return;
    }
    const QFont inherited = button.font();
    const bool inPoints = inherited.pointSizeF() > 0;
    const double full = inPoints ? inherited.pointSizeF() : inherited.pixelSize();
    // Half points (or whole pixels) at a time, from just below the full size.
    const double step = inPoints ? 0.5 : 1.0;
    for (double size = full - step; size >= full * kSmallest; size -= step) {
        QFont smaller = inherited;
        if (inPoints) {
            smaller.setPointSizeF(size);
        } else {
            smaller.setPixelSize(static_cast<int>(size));
        }
        button.setFont(smaller);
        if (CaptionFits(button)) {
            return;
        }
    }
}

}  // namespace skelmar::qtglue
