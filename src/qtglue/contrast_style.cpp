#include "qtglue/contrast_style.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "qtglue/contrast_colors.h"
#include "qtglue/pixel_lines.h"

namespace skelmar::qtglue {

namespace {

// A focus ring's width and the gap between it and what it rings, in
// logical pixels; and the room around a button that the ring needs at any
// scale (a width and gap rounded up to whole device pixels each).
constexpr double kRingWidth = 2;
constexpr double kRingGap = 1;
constexpr int kRingRoom = 4;
static_assert(kRingRoom >= kRingGap + kRingWidth + 1);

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

// A focus ring on whole device pixels, so that it is as thick at every
// scale and no edge of it is smoothed into a paler line: kRingWidth thick,
// rounded, and never under two device pixels; kRingGap outside `box`
// (`painter`'s logical coordinates), or, not `outside`, just within it; with
// a valid `halo`, edged on both sides by a gap's width of that colour, for a
// ring on a ground of a colour of the style's own.
void DrawRing(QPainter& painter, const QRect& box, const QColor& color, bool outside,
              const QColor& halo = QColor()) {
    const QTransform toDevice = painter.deviceTransform();
    const QRectF device = toDevice.mapRect(QRectF(box));
    const double scale = box.width() > 0 ? device.width() / box.width() : 1.0;
    const int width = std::max(2, static_cast<int>(std::lround(kRingWidth * scale)));
    const int gap = std::max(1, static_cast<int>(std::floor(kRingGap * scale)));
    // Rounded as a widget's clip is: the device pixels of the box's region.
    const int left = static_cast<int>(std::lround(device.left()));
    const int top = static_cast<int>(std::lround(device.top()));
    const int right = static_cast<int>(std::lround(device.right()));
    const int bottom = static_cast<int>(std::lround(device.bottom()));
    QRect outer(left, top, right - left, bottom - top);
    if (outside) {
        outer.adjust(-gap - width, -gap - width, gap + width, gap + width);
    }
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.save();
    // From here on the painter's coordinates are device pixels.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (halo.isValid()) {
        const QRegion edged = QRegion(outer.adjusted(-gap, -gap, gap, gap))
                                  .subtracted(QRegion(inner.adjusted(gap, gap, -gap, -gap)));
        for (const QRect& part : edged) {
            painter.fillRect(part, halo);
        }
    }
    for (const QRect& part : QRegion(outer).subtracted(QRegion(inner))) {
        painter.fillRect(part, color);
    }
    painter.restore();
}

// What a ring around a radio button goes around: its circle and its
// caption, across the button's height.
QRect RadioContent(const QRadioButton& radio) {
    QStyleOptionButton option;
    option.initFrom(&radio);
    option.text = radio.text();
    const QStyle* style = radio.style();
    QRect content = style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &radio);
    const QRect caption = style->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, &radio);
    if (caption.isValid()) {
        content |= caption;
    }
    content.setTop(0);
    content.setBottom(radio.height() - 1);
    return content & radio.rect();
}

// What a ring around `list` (at `whole`, in the ring's coordinates) goes
// around. The display lies over the tape's top edge, and the tape keeps room
// above its rows below the display (BorderedList): the display's ring runs
// there below the display, and so does the tape's, clear of its rows, where
// its own top edge is hidden.
QRect ListBox(const QWidget& list, const QRect& whole) {
    QRect box = whole;
    const QWidget* parent = list.parentWidget();
    if (parent == nullptr) {
        return box;
    }
    const QRect mine = list.geometry();
    for (const QObject* child : parent->children()) {
        const auto* above = qobject_cast<const QAbstractItemView*>(child);
        if (above == nullptr || above == &list || !above->isVisible()) {
            continue;
        }
        const QRect theirs = above->geometry();
        if (theirs.left() <= mine.right() && theirs.right() >= mine.left() &&
            theirs.top() < mine.top() && theirs.bottom() >= mine.top()) {
            box.setTop(whole.top() + theirs.bottom() + 1 - mine.top() +
                       static_cast<int>(2 * kRingGap + kRingWidth));
        }
    }
    return box;
}

// How far, on each side, a ring around `button` moves into it for want of
// room outside: where another control stands closer than the ring and a
// pixel clear of it (the Pressure page's Observed and Altitude buttons).
QMargins CloseSides(const QWidget& button) {
    const QWidget* parent = button.parentWidget();
    if (parent == nullptr) {
        return {};
    }
    const int needed = static_cast<int>(kRingGap + kRingWidth) + 1;
    const QRect mine = button.geometry();
    QMargins close;
    for (const QObject* child : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (other == nullptr || other == &button || !other->isVisible() ||
            qobject_cast<const QFocusFrame*>(other) != nullptr) {
            continue;
        }
        const QRect theirs = other->geometry();
        const bool beside = theirs.top() <= mine.bottom() && theirs.bottom() >= mine.top();
        const bool across = theirs.left() <= mine.right() && theirs.right() >= mine.left();
        const auto shortfall = [needed](int room) {
            return room >= 0 && room < needed ? needed - room : 0;
        };
        if (beside) {
            close.setRight(std::max(close.right(), shortfall(theirs.left() - mine.right() - 1)));
            close.setLeft(std::max(close.left(), shortfall(mine.left() - theirs.right() - 1)));
        }
        if (across) {
            close.setBottom(std::max(close.bottom(), shortfall(theirs.top() - mine.bottom() - 1)));
            close.setTop(std::max(close.top(), shortfall(mine.top() - theirs.bottom() - 1)));
        }
    }
    return close;
}

}  // namespace

int FocusRingRoom() {
    return kRingRoom;
}

ContrastStyle::ContrastStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    if (element == PE_IndicatorRadioButton) {
        DrawRadioCircle(*option, *painter, widget);
        return;
    }
    if (element == PE_FrameFocusRect) {
        // The controls in this style show their focus in rings of their own.
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ContrastStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    // A painter starts in the application's layout direction; a caption
    // drawn in its control's own keeps "<-" and "+/-" as they are written
    // in a right-to-left window.
    painter->save();
    painter->setLayoutDirection(option->direction);
    if ((element == CE_TabBarTabShape || element == CE_TabBarTab) &&
        qstyleoption_cast<const QStyleOptionTab*>(option)) {
        // The tab's focus is the ring drawn below, not the style's own mark.
        QStyleOptionTab tab = *qstyleoption_cast<const QStyleOptionTab*>(option);
        tab.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &tab, painter, widget);
    } else if (element == CE_TabBarTabLabel && qstyleoption_cast<const QStyleOptionTab*>(option)) {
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
        tab.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &tab, painter, widget);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    painter->restore();
    if (element == CE_TabBarTab && (option->state & State_HasFocus) != 0 &&
        (option->state & State_KeyboardFocusChange) != 0) {
        // The shown tab of a tab bar with the focus: within the tab's own
        // edge, and close around its label's line, clear of the marks a
        // style draws along the tab's edges (Adwaita's bar under the shown
        // tab); edged in the window's colour, since a tab's own may be any
        // shade.
        const int line = option->fontMetrics.height();
        const int around = static_cast<int>(2 * kRingGap + kRingWidth);
        QRect box = option->rect.adjusted(3, 3, -3, -3);
        const int top = option->rect.center().y() - line / 2 - around;
        box.setTop(std::max(box.top(), top));
        box.setBottom(std::min(box.bottom(), top + line + 2 * around - 1));
        DrawRing(*painter, box, FocusColor(option->palette), false,
                 option->palette.color(QPalette::Window));
    }
}

int ContrastStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) {
        // The room around a control that FocusRingFrame covers (of what
        // this style draws, only the focus frame asks).
        return kRingRoom;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int ContrastStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returned) const {
    if (hint == SH_FocusFrame_Mask) {
        // No mask over the focus frame: its ring may lie anywhere in it.
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

FocusRingFrame::FocusRingFrame(QWidget& window) : QFocusFrame(&window), m_window(&window) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Follow(now); });
}

void FocusRingFrame::Follow(QWidget* now) {
    const bool list = qobject_cast<QAbstractItemView*>(now) != nullptr;
    const bool ringed = now != nullptr && m_window != nullptr && m_window->isAncestorOf(now) &&
                        (list || qobject_cast<QAbstractButton*>(now) != nullptr);
    setWidget(ringed ? now : nullptr);
    if (ringed) {
        // Over the list beside a list (see ListBox), and over the edge of a
        // button that stands close to another (see CloseSides).
        raise();
    }
    update();
}

void FocusRingFrame::paintEvent(QPaintEvent*) {
    const QWidget* ringed = widget();
    if (ringed == nullptr || !ringed->hasFocus() ||
        !ringed->window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        return;
    }
    const QRect whole(mapFromGlobal(ringed->mapToGlobal(QPoint())), ringed->size());
    QRect box = whole;
    if (const auto* radio = qobject_cast<const QRadioButton*>(ringed)) {
        box = RadioContent(*radio).translated(whole.topLeft());
        // Radio buttons stand close in a row: on the side of the caption the
        // ring ends a pixel past the button's own edge, clear of the next
        // button's circle.
        constexpr int kOut = static_cast<int>(kRingGap + kRingWidth);
        if (radio->isRightToLeft()) {
            box.setLeft(std::max(box.left(), whole.left() - 1 + kOut));
        } else {
            box.setRight(std::min(box.right(), whole.right() + 1 - kOut));
        }
    }
    QColor color = FocusColor(ringed->palette());
    QColor halo;
    if (qobject_cast<const QAbstractItemView*>(ringed) != nullptr) {
        box = ListBox(*ringed, whole);
        // Partly over the list's own border, which it must visibly change.
        color = FocusColor(ringed->palette(), FrameColor(ringed->palette()));
    } else if (qobject_cast<const QPushButton*>(ringed) != nullptr) {
        const QMargins close = CloseSides(*ringed);
        if (!close.isNull()) {
            box -= close;
            // The gap, over the button's own edge there, in the window's
            // colour, as it is on the other sides.
            halo = ringed->palette().color(QPalette::Window);
        }
    }
    QPainter painter(this);
    DrawRing(painter, box, color, true, halo);
}

void ContrastBorder(QPainter& painter, const QWidget& widget) {
    PixelLines(painter, widget.rect(), FrameColor(widget.palette())).Outline();
}

}  // namespace skelmar::qtglue
