#include "qtglue/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <map>

#include "app/announcement.h"
#include "calc/basepage.h"
#include "qtglue/main_window.h"
#include "qtglue/translation.h"
#include "res/resource.h"
#include "res/strings.h"

namespace skelmar::qtglue {

namespace {

const QLatin1String kDisplayName("IDC_DISPLAY");
const QLatin1String kStatusName("ResultStatus");

bool IsDisplay(const QObject& object) {
    return object.objectName() == kDisplayName && qobject_cast<const QAbstractItemView*>(&object);
}

// The window is a plain QWidget, which Qt offers as a filler; as the program's
// frame it is announced as a window with its caption when it gets the focus.
// Its open context menu is its last child: Qt leaves popups out of the
// tree, where a screen reader reviewing the window would not find it.
class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + (OpenMenu() != nullptr ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        QMenu* menu = OpenMenu();
        if (menu != nullptr && index == QAccessibleWidget::childCount()) {
            return QAccessible::queryAccessibleInterface(menu);
        }
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        QMenu* menu = OpenMenu();
        if (menu != nullptr && child != nullptr && child->object() == menu) {
            return QAccessibleWidget::childCount();
        }
        return QAccessibleWidget::indexOfChild(child);
    }

  private:
    QMenu* OpenMenu() const {
        for (QMenu* menu : widget()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (menu->isVisible()) {
                return menu;
            }
        }
        return nullptr;
    }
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
    // The display holds one line: the line at any offset is all of it. (Qt's
    // own answer goes by the characters' boxes, which the display has none of.)
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        if (type != QAccessible::LineBoundary && type != QAccessible::ParagraphBoundary &&
            type != QAccessible::NoBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        }
        const QString line = DisplayText(*widget());
        if (offset < 0 || offset > line.size()) {
            *startOffset = -1;
            *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = static_cast<int>(line.size());
        return line;
    }
    // One run of no attributes over the whole line (a screen reader reads the
    // line run by run, so an empty run would cut it after one character).
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    using QAccessibleWidget::text;
};

// A unit button. The action a screen reader offers on it is the click, which
// runs the button's command even where the button is checked already (so it
// ends an operator key's replacing, as a mouse click does); a toggle would
// leave a checked button as it is.
class RadioAccessible : public QAccessibleWidget {
  public:
    explicit RadioAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button().isChecked();
        state.pressed = Button().isDown();
        return state;
    }

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            text = Button().text();
        }
        return text;
    }

    QStringList actionNames() const override {
        if (!widget()->isEnabled()) {
            return {};
        }
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            if (widget()->isEnabled()) {
                Button().click();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    QAbstractButton& Button() const { return *static_cast<QAbstractButton*>(widget()); }
};

// What the displays say wherever the focus is. A screen reader speaks the
// changes of a text only while it has the focus, but speaks a notification
// whenever one is shown: the window holds empty notifications, one shown with
// each new result as its name. They sit in an empty status bar, as status
// messages do, so that each is heard as the result alone, with no
// "notification" before it; the status bar shows the last one.
class ResultNotice : public QWidget {
  public:
    explicit ResultNotice(QWidget& parent) : QWidget(&parent) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

class ResultStatus : public QWidget {
  public:
    explicit ResultStatus(QWidget& window) : QWidget(&window) {
        setObjectName(kStatusName);
        setAccessibleName(Translated(kNameContext, "Result"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        for (ResultNotice*& notice : m_notices) {
            notice = new ResultNotice(*this);
        }
    }

    // A screen reader reads a notification's name only as it comes to the
    // event, which may be after the next result: each result has a notice of
    // its own, taken in turn, so that a quick one does not overwrite it.
    void Tell(const QString& text) {
        m_notices[m_last]->hide();
        m_last = (m_last + 1) % m_notices.size();
        ResultNotice& notice = *m_notices[m_last];
        notice.setAccessibleName(text);
        notice.show();
    }

  private:
    std::array<ResultNotice*, 8> m_notices{};
    size_t m_last = 0;
};

// A tab of the tab bar: its label, its place, selected while shown; its
// action shows it.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    TabAccessible(QTabBar& bar, int index) : m_bar(&bar), m_index(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    bool isValid() const override { return m_bar != nullptr && m_index < m_bar->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_bar != nullptr ? m_bar->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_bar.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        if (t == QAccessible::Name) {
            return m_bar->tabText(m_index).remove(QLatin1Char('&'));
        }
        if (t == QAccessible::Description) {
            return m_bar->tabToolTip(m_index);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect tab = m_bar->tabRect(m_index);
        return {m_bar->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = m_bar->currentIndex() == m_index;
        state.focused = state.selected && m_bar->hasFocus();
        state.disabled = !m_bar->isTabEnabled(m_index);
        state.invisible = !m_bar->isVisible() || !m_bar->rect().intersects(m_bar->tabRect(m_index));
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid()) {
            m_bar->setCurrentIndex(m_index);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// The tab bar as a list of its tabs alone: its scroll buttons, which a
// keyboard never reaches, are no tabs and would make "2 of 7" of "2 of 5".
// A tab is its index, as in the focus events the tab bar sends.
class TabBarAccessible : public QAccessibleWidget {
  public:
    explicit TabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabBarAccessible() override {
        for (const auto& [index, id] : m_tabs) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    TabBarAccessible(const TabBarAccessible&) = delete;
    TabBarAccessible& operator=(const TabBarAccessible&) = delete;

    int childCount() const override { return Bar().count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= Bar().count()) {
            return nullptr;
        }
        if (const auto it = m_tabs.find(index); it != m_tabs.end()) {
            return QAccessible::accessibleInterface(it->second);
        }
        auto* tab = new TabAccessible(Bar(), index);
        m_tabs[index] = QAccessible::registerAccessibleInterface(tab);
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : m_tabs) {
            if (QAccessible::accessibleInterface(id) == child) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int index = Bar().tabAt(Bar().mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return Bar().hasFocus() ? child(Bar().currentIndex()) : nullptr;
    }

  private:
    QTabBar& Bar() const { return *static_cast<QTabBar*>(widget()); }
    mutable std::map<int, QAccessible::Id> m_tabs;
};

// The focus coming to the tab bar is the focus coming to its shown tab, as
// the tab bar itself tells of a focused tab that changes: a screen reader
// then says the tab's name and place, not only "tab list".
class TabFocusTeller : public QObject {
  public:
    explicit TabFocusTeller(QTabBar& bar) : QObject(&bar) { bar.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* bar = qobject_cast<QTabBar*>(watched);
        if (event->type() == QEvent::FocusIn && bar != nullptr && QAccessible::isActive() &&
            bar->currentIndex() >= 0) {
            const int index = bar->currentIndex();
            QMetaObject::invokeMethod(
                this,
                [bar, index] {
                    if (bar->hasFocus() && bar->currentIndex() == index) {
                        QAccessibleEvent focus(bar, QAccessible::Focus);
                        focus.setChild(index);
                        QAccessible::updateAccessibility(&focus);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

class ResultAccessible : public QAccessibleWidget {
  public:
    ResultAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    QStringList actionNames() const override { return {}; }
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QWidget") && dynamic_cast<MainWindow*>(widget) != nullptr) {
        return new WindowAccessible(widget);
    }
    if (className == QLatin1String("QWidget") && dynamic_cast<ResultStatus*>(widget) != nullptr) {
        return new ResultAccessible(widget, QAccessible::StatusBar);
    }
    if (className == QLatin1String("QWidget") && dynamic_cast<ResultNotice*>(widget) != nullptr) {
        return new ResultAccessible(widget, QAccessible::Notification);
    }
    if (IsDisplay(*widget)) {
        return new DisplayAccessible(widget);
    }
    if (className == QLatin1String("QRadioButton")) {
        return new RadioAccessible(static_cast<QAbstractButton*>(widget));
    }
    if (className == QLatin1String("QTabBar")) {
        return new TabBarAccessible(static_cast<QTabBar*>(widget));
    }
    return nullptr;
}

// Tells a screen reader of each text the display is given, once the command
// that wrote it is done (a new text arrives as an emptying and a new line):
// the old text as removed, the new one as inserted, even when they are equal,
// so that a repeated result is heard again. A screen reader speaks such an
// insertion only where it echoes a typed key, even on the display with the
// focus: the window's notice tells, wherever the focus is, what the core
// says of the command (the quantity and unit of a result, a Store, or the
// new value alone), or the new text where no command wrote it (a paste).
// The text a page takes back as its tab is shown is no result of the user's
// and is not told.
class DisplayAnnouncer : public QObject, public pagekit::CommandView {
  public:
    explicit DisplayAnnouncer(QAbstractItemView& display)
        : QObject(&display), m_display(&display), m_shown(DisplayText(display)) {
        QAbstractItemModel* model = display.model();
        const auto changed = [this] {
            m_changed = true;
            m_writtenSinceCommand = true;
            Schedule();
        };
        connect(model, &QAbstractItemModel::modelReset, this, changed);
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
        display.installEventFilter(this);
    }
    ~DisplayAnnouncer() override {
        if (m_page != nullptr) {
            m_page->SetCommandView(nullptr);
        }
    }
    DisplayAnnouncer(const DisplayAnnouncer&) = delete;
    DisplayAnnouncer& operator=(const DisplayAnnouncer&) = delete;

    void Follow(CSkelmarBasePropertyPage& page) {
        m_page = &page;
        page.SetCommandView(this);
    }

    // Composed as the command ends, while the display and the checked
    // units are as it left them, so that two commands in one turn of the
    // event loop are each told.
    void CommandDone(int id) override {
        if (m_page != nullptr) {
            m_said << QString::fromStdString(
                Announcement(*m_page, id, m_writtenSinceCommand, Lookup()));
        }
        m_writtenSinceCommand = false;
        m_command = true;
        Schedule();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_display && event->type() == QEvent::Show) {
            m_quiet = true;
            Schedule();
        }
        return false;
    }

  private:
    void Schedule() {
        if (!m_scheduled) {
            m_scheduled = true;
            QMetaObject::invokeMethod(
                this, [this] { Announce(); }, Qt::QueuedConnection);
        }
    }

    static SpokenLookup Lookup() {
        return [](std::string_view english) {
            return Translated(kSpokenContext, english).toStdString();
        };
    }

    void Announce() {
        m_scheduled = false;
        const bool quiet = m_quiet;
        m_quiet = false;
        QStringList said;
        said.swap(m_said);
        const bool command = m_command;
        m_command = false;
        const bool changed = m_changed;
        m_changed = false;
        // A text no command wrote: a paste's (or a tab's, which is quiet).
        const bool uncommanded = m_writtenSinceCommand;
        m_writtenSinceCommand = false;
        if (m_display == nullptr || (!changed && !command)) {
            return;
        }
        if (changed) {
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
        if (quiet || !QAccessible::isActive() || !m_display->isVisible()) {
            return;
        }
        if (uncommanded) {
            said << QString::fromStdString(SpokenNumber(m_shown.toStdString(), Lookup()));
        }
        auto* status =
            m_display->window()->findChild<ResultStatus*>(kStatusName, Qt::FindDirectChildrenOnly);
        for (const QString& text : said) {
            if (status != nullptr && !text.isEmpty()) {
                status->Tell(text);
            }
        }
    }

    QPointer<QAbstractItemView> m_display;
    CSkelmarBasePropertyPage* m_page = nullptr;
    QString m_shown;
    bool m_scheduled = false;
    bool m_changed = false;              // the display was written since the last announcement
    bool m_quiet = false;                // the display was just shown
    bool m_command = false;              // a command ran since the last announcement
    bool m_writtenSinceCommand = false;  // the display was written since the last command
    QStringList m_said;                  // what the commands since then said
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
    auto* status = window.findChild<ResultStatus*>(kStatusName, Qt::FindDirectChildrenOnly);
    if (status == nullptr) {
        status = new ResultStatus(window);
    }
    // A tab shown by Ctrl+Tab or a click is told with its place, once the
    // focus has moved into its page. With the focus on the tab bar, the
    // screen reader says the focused tab itself.
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (QTabBar* bar = tabs->tabBar()) {
            DropOtherInterface<TabBarAccessible>(*bar);
            new TabFocusTeller(*bar);
        }
        QObject::connect(tabs, &QTabWidget::currentChanged, status, [status, tabs](int index) {
            QMetaObject::invokeMethod(
                status,
                [status, tabs, index] {
                    // (Not the first tab, shown as the window opens.)
                    if (!QAccessible::isActive() || tabs->currentIndex() != index ||
                        !tabs->window()->isActiveWindow() ||
                        QApplication::focusWidget() == tabs->tabBar()) {
                        return;
                    }
                    const SpokenLookup lookup = [](std::string_view english) {
                        return Translated(kSpokenContext, english).toStdString();
                    };
                    status->Tell(QString::fromStdString(
                        TabAnnouncement(tabs->tabText(index).remove(QLatin1Char('&')).toStdString(),
                                        index, tabs->count(), lookup)));
                },
                Qt::QueuedConnection);
        });
    }
}

void DescribeControl(QWidget& widget, const PageTemplate& page, const ControlTemplate& control) {
    if (const std::string_view help = ControlHelp(page.id, control.id); !help.empty()) {
        widget.setToolTip(Translated(kTooltipContext, help));
    }
    if (control.kind == ControlKind::AutoRadioButton) {
        DropOtherInterface<RadioAccessible>(widget);
    }
    if (control.id == IDC_DISPLAY) {
        if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
            // Made as a list before it was named the display.
            DropOtherInterface<DisplayAccessible>(*view);
            new DisplayAnnouncer(*view);
        }
    }
}

void AnnounceCommands(pagekit::Page& page, QWidget& display) {
    auto* calculator = dynamic_cast<CSkelmarBasePropertyPage*>(&page);
    if (calculator == nullptr) {
        return;
    }
    for (QObject* child : display.children()) {
        if (auto* announcer = dynamic_cast<DisplayAnnouncer*>(child)) {
            announcer->Follow(*calculator);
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
