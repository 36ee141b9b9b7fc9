#include "qtglue/caption_fit.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <vector>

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
    std::vector<double> sizes;
    for (double size = full - step; size >= full * kSmallest; size -= step) {
        sizes.push_back(size);
    }
    if (sizes.empty()) {
        return;
    }
    const auto setSize = [&](size_t index) {
        QFont smaller = inherited;
        if (inPoints) {
            smaller.setPointSizeF(sizes[index]);
        } else {
            smaller.setPixelSize(static_cast<int>(sizes[index]));
        }
        button.setFont(smaller);
    };
    const auto fitsAt = [&](size_t index) {
        setSize(index);
        return CaptionFits(button);
    };
    // Each size tried is one more font to load. A caption's width and height
    // shrink about in step with its font, so the first size tried is the one
    // that the full size's measures say fits; from there on, the sizes above
    // are tried while they fit (so that the largest that fits is kept), or
    // those below until one fits.
    const QFontMetrics metrics = button.fontMetrics();
    const double width = metrics.horizontalAdvance(button.text());
    const double height = metrics.height();
    const int room = CaptionSpace(button).width() - 2 * kMargin;
    size_t index = 0;
    while (index + 1 < sizes.size() &&
           (width * sizes[index] / full > room || height * sizes[index] / full > button.height())) {
        ++index;
    }
    if (fitsAt(index)) {
        while (index > 0 && fitsAt(index - 1)) {
            --index;
        }
    } else {
        bool fits = false;
        while (!fits && index + 1 < sizes.size()) {
            fits = fitsAt(++index);
        }
    }
    // The last size tried may be one that did not fit; with none that
    // fits, the smallest stays.
    setSize(index);
}

void FitCaptions(std::span<QAbstractButton* const> row) {
    for (QAbstractButton* button : row) {
        FitCaption(*button);
    }
    const auto size = [](const QAbstractButton& button) {
        const QFont font = button.font();
        return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
    };
    double smallest = 0;
    for (const QAbstractButton* button : row) {
        smallest = smallest == 0 ? size(*button) : std::min(smallest, size(*button));
    }
    for (QAbstractButton* button : row) {
        if (size(*button) > smallest) {
            QFont font = button->font();
            if (font.pointSizeF() > 0) {
                font.setPointSizeF(smallest);
            } else {
                font.setPixelSize(static_cast<int>(smallest));
            }
            button->setFont(font);
        }
    }
}

}  // namespace skelmar::qtglue
