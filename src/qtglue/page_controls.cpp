#include "qtglue/page_controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qtglue/accessibility.h"
#include "qtglue/caption_fit.h"
#include "qtglue/contrast_style.h"
#include "qtglue/group_frame.h"
#include "qtglue/list_box_model.h"
#include "qtglue/radio_keys.h"
#include "qtglue/text.h"
#include "qtglue/translation.h"
#include "res/layout.h"
#include "res/resource.h"
#include "res/templates.h"

namespace skelmar::qtglue {

namespace {

using skelmar::ControlKind;
using skelmar::ControlTemplate;
using skelmar::PageTemplate;

// The name a screen reader speaks, in the user's language, by the core's
// rule, from the window's translations.
QString AccessibleName(const PageTemplate& page, const ControlTemplate& control) {
    return ToQString(TranslatedControlName(
        page, control,
        [](std::string_view context, std::string_view english) -> std::optional<std::string> {
            // Qt gives a text without a translation back as it is.
            const QString text = Translated(std::string(context).c_str(), english);
            if (text == ToQString(english)) {
                return std::nullopt;
            }
            return text.toStdString();
        }));
}

// A list in the application's own style (which draws its text as a plain
// list's), with a border that stands out drawn over the style's.
class BorderedList : public QListView {
  public:
    using QListView::QListView;

  protected:
    // Some styles (Adwaita) draw the items of a list without the focus in
    // the inactive colours, a pale grey; the display's result is read as
    // much as anything in the window, so it keeps the active ones.
    void initViewItemOption(QStyleOptionViewItem* option) const override {
        QListView::initViewItemOption(option);
        // Numbers read left to right in a right-to-left window too ("-5",
        // not "5-"), standing at the list's leading edge.
        option->direction = Qt::LeftToRight;
        option->displayAlignment =
            (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base}) {
            option->palette.setColor(QPalette::Inactive, role,
                                     option->palette.color(QPalette::Active, role));
        }
    }

  public:
    // Room above the rows, below what lies over the list's top edge (the
    // display over the tape's): `hidden` pixels covered and the room a focus
    // ring there takes, so that the ring does not cover the first row.
    void KeepRoomAtTop(int hidden) {
        const int room = hidden > 0 ? hidden - frameWidth() + FocusRingRoom() : 0;
        if (viewportMargins().top() != room) {
            setViewportMargins(0, room, 0, 0);
        }
    }

  protected:
    bool event(QEvent* event) override {
        const bool handled = QListView::event(event);
        if (event->type() == QEvent::Paint) {
            QPainter painter(this);
            if (const int room = viewportMargins().top(); room > 0) {
                // The room in the rows' own colour, as if they began there.
                painter.fillRect(
                    QRect(0, 0, viewport()->geometry().right() + 1, viewport()->geometry().top()),
                    palette().color(QPalette::Base));
            }
            ContrastBorder(painter, *this);
        }
        return handled;
    }
};

QListView* MakeListView(pagekit::ListBox& box, const skelmar::PageTemplate& page,
                        const ControlTemplate& control, QWidget& area) {
    auto* view = new BorderedList(&area);
    view->setModel(new ListBoxModel(box, view));
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setUniformItemSizes(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(control.verticalScroll ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
    view->setAccessibleName(AccessibleName(page, control));
    if (control.id == skelmar::IDC_DISPLAY) {
        // A number longer than the display loses its first digits to the
        // ellipsis, not the one just typed; the whole text stays the
        // display's, read by a screen reader and copied whole.
        view->setTextElideMode(Qt::ElideLeft);
    }
    return view;
}

// The About text, its lines (parted by carriage returns) translated one by one.
// The label lays its lines out in the direction of the first ("Skelmar
// v1.0"); a line in a right-to-left language is isolated in its own, so that
// "Email:" stands to the right of the address in Arabic.
QString AboutText(const ControlTemplate& control) {
    constexpr QChar kRightToLeftIsolate(0x2067);
    constexpr QChar kPopDirectionalIsolate(0x2069);
    QStringList lines;
    for (const std::string_view line : skelmar::TextLines(control)) {
        const QString shown = line.empty() ? QString() : Translated(kAboutContext, line);
        lines << (shown.isRightToLeft() ? kRightToLeftIsolate + shown + kPopDirectionalIsolate
                                        : shown);
    }
    return lines.join(QLatin1Char('\n'));
}

// The box of a static text, grown about its centre (within `bounds`) where
// its lines are longer or more than the template's box holds, so that no line
// is cut off or broken in the font in use.
QRect FitAroundCentre(const QWidget& text, const QRect& box, const QRect& bounds) {
    const QSize needed = text.sizeHint();
    QRect fitted = box;
    if (needed.width() > box.width()) {
        fitted.setWidth(std::min(needed.width(), bounds.width()));
    }
    if (needed.height() > box.height()) {
        fitted.setHeight(std::min(needed.height(), bounds.height()));
    }
    fitted.moveCenter(box.center());
    fitted.moveLeft(std::clamp(fitted.left(), bounds.left(), bounds.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), bounds.top(), bounds.bottom() + 1 - fitted.height()));
    return fitted;
}

// A radio group is one tab stop, as in a dialog: where its template makes it
// one, its checked button holds the stop (the first, while none is checked),
// so that Tab and Shift+Tab land there; the arrows move within the group.
void KeepTabStopOnCheckedButton(QButtonGroup& group) {
    const QList<QAbstractButton*> buttons = group.buttons();
    if (std::none_of(buttons.begin(), buttons.end(), [](const QAbstractButton* button) {
            return (button->focusPolicy() & Qt::TabFocus) != 0;
        })) {
        return;
    }
    const auto follow = [&group] {
        const QList<QAbstractButton*> all = group.buttons();
        const auto checked = std::find_if(all.begin(), all.end(),
                                          [](const QAbstractButton* b) { return b->isChecked(); });
        const QAbstractButton* holder = checked != all.end() ? *checked : all.front();
        for (QAbstractButton* button : all) {
            button->setFocusPolicy(button == holder ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    follow();
    QObject::connect(&group, &QButtonGroup::buttonToggled, &group, follow);
}

QWidget* MakeStaticText(const ControlTemplate& control, QWidget& area) {
    auto* label = new QLabel(AboutText(control), &area);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

}  // namespace

PageControls::PageControls(pagekit::Page& page, QWidget& area, const DialogUnits& units,
                           QStyle* style)
    : QObject(&area), m_page(page), m_area(area) {
    MakeWidgets(units, style);
    PutInFrames();
    LayOut(units);
    ConnectRadioGroups();
    SetTabOrder();
    m_page.SetCheckView(this);
    if (QWidget* display = Control(skelmar::IDC_DISPLAY)) {
        AnnounceCommands(m_page, *display);
    }
}

void PageControls::MakeWidgets(const DialogUnits& units, QStyle* style) {
    QButtonGroup* radioGroup = nullptr;
    for (const ControlTemplate& control : m_page.Template().controls) {
        if (control.groupStart) {
            radioGroup = nullptr;  // a group runs from one group start to the next
        }
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::PushButton:
                widget = MakePushButton(control);
                break;
            case ControlKind::AutoRadioButton:
                if (radioGroup == nullptr) {
                    radioGroup = new QButtonGroup(this);
                    m_radioGroups.push_back(radioGroup);
                }
                widget = MakeRadioButton(control, *radioGroup);
                break;
            case ControlKind::GroupBox:
                widget = new GroupFrame(Translated(kCaptionContext, control.caption), &m_area);
                // The keypad's uncaptioned frames are named by what they hold.
                widget->setAccessibleName(AccessibleName(m_page.Template(), control));
                break;
            case ControlKind::ListBox:
                if (pagekit::ListBox* box = m_page.GetListBox(control.id)) {
                    widget = MakeListView(*box, m_page.Template(), control, m_area);
                }
                break;
            case ControlKind::StaticText:
                widget = MakeStaticText(control, m_area);
                break;
        }
        if (widget == nullptr) {
            continue;  // a list box the page does not bind has nothing to show
        }
        Register(*widget, control, style);
        // A widget shown with no size of its own is first sized to its size
        // hint; in its template's box it is not. The final layout follows,
        // once the style has polished every widget.
        widget->setGeometry(Place(units, control));
        widget->show();
    }
}

QWidget* PageControls::MakePushButton(const ControlTemplate& control) {
    auto* button = new QPushButton(Translated(kCaptionContext, control.caption), &m_area);
    button->setAutoDefault(false);
    button->setDefault(false);
    // A caption of symbols ("<-", "+/-") keeps its left-to-right form in a
    // right-to-left window.
    if (skelmar::CaptionKeptLeftToRight(control.caption)) {
        button->setLayoutDirection(Qt::LeftToRight);
    }
    button->setAccessibleName(AccessibleName(m_page.Template(), control));
    const int id = control.id;
    connect(button, &QPushButton::clicked, this, [this, id] { OnClicked(id); });
    return button;
}

QWidget* PageControls::MakeRadioButton(const ControlTemplate& control, QButtonGroup& group) {
    auto* radio = new QRadioButton(Translated(kCaptionContext, control.caption), &m_area);
    // Exclusivity comes from the template's group (a button in a QButtonGroup
    // follows the group, not its siblings); auto exclusivity stays on, as it
    // makes Qt present the button as a radio button rather than a check box.
    group.addButton(radio, control.id);
    radio->setChecked(m_page.IsChecked(control.id));
    radio->setAccessibleName(AccessibleName(m_page.Template(), control));
    return radio;
}

void PageControls::Register(QWidget& widget, const ControlTemplate& control, QStyle* style) {
    m_placed.push_back({&widget, &control});
    widget.setObjectName(ToQString(control.name));
    DescribeControl(widget, m_page.Template(), control);
    widget.setEnabled(!control.disabled);
    if (control.kind == ControlKind::PushButton || control.kind == ControlKind::AutoRadioButton ||
        control.kind == ControlKind::ListBox) {
        widget.setFocusPolicy(control.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        m_tabOrder.push_back(&widget);
        if (style != nullptr && control.kind != ControlKind::ListBox) {
            // Given before the widget is first polished, which showing does,
            // so that it is polished once, in this style.
            widget.setStyle(style);
        }
    }
    if (control.id != skelmar::IDC_STATIC) {
        m_controls[control.id] = &widget;
    }
}

void PageControls::ConnectRadioGroups() {
    for (QButtonGroup* group : m_radioGroups) {
        // Checking by any means runs the command; a click that checks nothing,
        // on the button already checked, runs it too (as the accessibility
        // action, which is that click, does).
        connect(group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
            if (checked) {
                OnRadioChecked(id);
            }
        });
        connect(group, &QButtonGroup::idClicked, this, [this](int id) { OnRadioClicked(id); });
    }
}

void PageControls::PutInFrames() {
    for (const auto& [widget, control] : m_placed) {
        const ControlTemplate* frame = HoldingFrame(m_page.Template(), *control);
        if (frame == nullptr) {
            continue;
        }
        for (const auto& [frameWidget, frameControl] : m_placed) {
            if (frameControl == frame) {
                // A screen reader says the frame's name as the focus enters it.
                widget->setParent(frameWidget);
                widget->show();
                break;
            }
        }
    }
    // The frames and lists in tab order among the area's children, which is
    // the order a screen reader reads them in.
    std::vector<QWidget*> ordered;
    for (QWidget* widget : m_tabOrder) {
        QWidget* outer = widget;
        while (outer->parentWidget() != nullptr && outer->parentWidget() != &m_area) {
            outer = outer->parentWidget();
        }
        if (std::find(ordered.begin(), ordered.end(), outer) == ordered.end()) {
            ordered.push_back(outer);
            outer->raise();
        }
    }
}

void PageControls::SetTabOrder() {
    for (size_t i = 1; i < m_tabOrder.size(); ++i) {
        QWidget::setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);
    }
    for (QButtonGroup* group : m_radioGroups) {
        KeepTabStopOnCheckedButton(*group);
        MoveCheckWithArrows(*group);
    }
}

QRect PageControls::Place(const DialogUnits& units, const ControlTemplate& control) const {
    // Right to left, the core mirrors the page (the keypad keeps its keys
    // left to right inside its mirrored place).
    const skelmar::Box place = skelmar::PlaceOf(m_page.Template(), control,
                                                m_area.layoutDirection() == Qt::RightToLeft
                                                    ? skelmar::Direction::kRightToLeft
                                                    : skelmar::Direction::kLeftToRight);
    return units.ToPixels(place.x, place.y, place.cx, place.cy);
}

void PageControls::LayOut(const DialogUnits& units) {
    for (const auto& [widget, control] : m_placed) {
        QRect geometry = Place(units, *control);
        if (const ControlTemplate* frame = HoldingFrame(m_page.Template(), *control);
            frame != nullptr && widget->parentWidget() != &m_area) {
            geometry.translate(-Place(units, *frame).topLeft());  // within its frame
        }
        if (control->kind == ControlKind::StaticText) {
            geometry = FitAroundCentre(*widget, geometry, m_area.rect());
        }
        widget->setGeometry(geometry);
    }
    auto* tape = dynamic_cast<BorderedList*>(Control(skelmar::IDC_TAPE));
    const QWidget* display = Control(skelmar::IDC_DISPLAY);
    if (tape != nullptr && display != nullptr && display->parentWidget() == tape->parentWidget()) {
        const QRect over = display->geometry() & tape->geometry();
        tape->KeepRoomAtTop(over.top() == tape->y() ? over.height() : 0);
    }
    // The captions of a row (the buttons of one frame side by side) at one size.
    std::map<std::pair<const QWidget*, int>, std::vector<QAbstractButton*>> rows;
    for (const auto& [widget, control] : m_placed) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            rows[{widget->parentWidget(), control->y}].push_back(button);
        }
    }
    for (const auto& [where, row] : rows) {
        FitCaptions(row);
    }
}

PageControls::~PageControls() {
    m_page.SetCheckView(nullptr);
}

QWidget* PageControls::Control(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

void PageControls::CheckChanged(int id, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(Control(id))) {
        SetButtonChecked(*button, checked);
    }
}

void PageControls::OnClicked(int id) {
    if (m_following) {
        return;
    }
    // Qt has already checked a clicked radio button; the page's click does the
    // same to its own state and then runs the command.
    m_page.Click(id);
    // Whatever the command did to the check state, the widgets show the page's.
    for (const QButtonGroup* group : m_radioGroups) {
        for (QAbstractButton* button : group->buttons()) {
            SetButtonChecked(*button, m_page.IsChecked(group->id(button)));
        }
    }
}

void PageControls::OnRadioChecked(int id) {
    if (m_following) {
        return;
    }
    OnClicked(id);
    // A click goes on to report itself once the button is checked; that
    // report belongs to this same press. Any later click is a press of its own.
    m_checkedByPress = id;
    QMetaObject::invokeMethod(
        this, [this] { m_checkedByPress = 0; }, Qt::QueuedConnection);
}

void PageControls::OnRadioClicked(int id) {
    if (m_checkedByPress == id) {
        m_checkedByPress = 0;
        return;
    }
    OnClicked(id);
}

void PageControls::SetButtonChecked(QAbstractButton& button, bool checked) {
    if (button.isChecked() == checked) {
        return;
    }
    m_following = true;
    QButtonGroup* group = button.group();
    if (!checked && group != nullptr && group->exclusive()) {
        // An exclusive group keeps its checked button; the page may clear it.
        group->setExclusive(false);
        button.setChecked(false);
        group->setExclusive(true);
    } else {
        button.setChecked(checked);
    }
    m_following = false;
}

}  // namespace skelmar::qtglue
