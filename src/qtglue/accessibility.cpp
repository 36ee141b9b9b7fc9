#include "qtglue/accessibility.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include "qtglue/main_window.h"
#include "qtglue/translation.h"
#include "res/resource.h"
#include "res/strings.h"

namespace skelmar::qtglue {

namespace {

const QLatin1String kDisplayName("IDC_DISPLAY");

bool IsDisplay(const QObject& object) {
    return object.objectName() == kDisplayName && qobject_cast<const QAbstractItemView*>(&object);
}

// The window is a plain QWidget, which Qt offers as a filler; as the program's
// frame it is announced as a window with its caption when it gets the focus.
class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// The display: a read-only text holding its one line. Its rows, viewport and
// scroll bars are no business of a screen reader.
class DisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit DisplayAccessible(QWidget* display)
        : QAccessibleWidget(display, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        // A page's area stays in the tab widget while another tab is shown.
        if (!widget()->isVisible()) {
            state.invisible = true;
        }
        return state;
    }

    int childCount() const override { return 0; }
    // The view tells of the focus on its current row (an event naming child
    // 0); the display's line is the display itself, which takes the focus.
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? const_cast<DisplayAccessible*>(this) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // QAccessibleTextInterface, over the line shown.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString line = DisplayText(*widget());
        return line.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(DisplayText(*widget()).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

    using QAccessibleWidget::text;
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QWidget") && dynamic_cast<MainWindow*>(widget) != nullptr) {
        return new WindowAccessible(widget);
    }
    if (IsDisplay(*widget)) {
        return new DisplayAccessible(widget);
    }
    return nullptr;
}

// Tells a screen reader of each text the display is given, once the command
// that wrote it is done (a new text arrives as an emptying and a new line):
// the old text as removed, the new one as inserted, even when they are equal,
// so that a repeated result is heard again.
class DisplayAnnouncer : public QObject {
  public:
    explicit DisplayAnnouncer(QAbstractItemView& display)
        : QObject(&display), m_display(&display), m_shown(DisplayText(display)) {
        QAbstractItemModel* model = display.model();
        const auto changed = [this] { Schedule(); };
        connect(model, &QAbstractItemModel::modelReset, this, changed);
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
    }

  private:
    void Schedule() {
        if (!m_scheduled) {
            m_scheduled = true;
            QMetaObject::invokeMethod(
                this, [this] { Announce(); }, Qt::QueuedConnection);
        }
    }

    void Announce() {
        m_scheduled = false;
        if (m_display == nullptr) {
            return;
        }
        const QString old = m_shown;
        m_shown = DisplayText(*m_display);
        if (!old.isEmpty()) {
            QAccessibleTextRemoveEvent removed(m_display, 0, old);
            QAccessible::updateAccessibility(&removed);
        }
        if (!m_shown.isEmpty()) {
            QAccessibleTextInsertEvent inserted(m_display, 0, m_shown);
            QAccessible::updateAccessibility(&inserted);
        }
    }

    QPointer<QAbstractItemView> m_display;
    QString m_shown;
    bool m_scheduled = false;
};

// Qt makes and keeps a widget's interface at its first accessibility event
// (a change of caption or accessible name sends one), which may come before
// the widget is known for what it is: drop such an interface, so that the
// next query makes the right one.
template <class Wanted>
void DropOtherInterface(QWidget& widget) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made != nullptr && dynamic_cast<Wanted*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace

void InstallAccessibility(QWidget& window) {
    // The factory installed last is asked first; the application's own
    // widget factory is installed with the application object.
    QAccessible::removeFactory(&MakeInterface);
    QAccessible::installFactory(&MakeInterface);
    DropOtherInterface<WindowAccessible>(window);
}

void DescribeControl(QWidget& widget, const PageTemplate& page, const ControlTemplate& control) {
    if (const std::string_view spoken = SpokenName(control.id); !spoken.empty()) {
        widget.setAccessibleName(Translated(kNameContext, spoken));
    }
    if (const std::string_view help = ControlHelp(page.id, control.id); !help.empty()) {
        widget.setToolTip(Translated(kTooltipContext, help));
    }
    if (control.id == IDC_DISPLAY) {
        if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
            // Made as a list before it was named the display.
            DropOtherInterface<DisplayAccessible>(*view);
            new DisplayAnnouncer(*view);
        }
    }
}

QString DisplayText(const QWidget& display) {
    const auto* view = qobject_cast<const QAbstractItemView*>(&display);
    const QAbstractItemModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr || model->rowCount() == 0) {
        return {};
    }
    return model->index(0, 0).data(Qt::DisplayRole).toString();
}

}  // namespace skelmar::qtglue
