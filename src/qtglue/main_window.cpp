#include "qtglue/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "calc/basepage.h"
#include "qtglue/accessibility.h"
#include "qtglue/contrast_style.h"
#include "qtglue/key_filter.h"
#include "qtglue/locale_paste.h"
#include "qtglue/menu_keys.h"
#include "qtglue/page_controls.h"
#include "qtglue/text.h"
#include "qtglue/translation.h"
#include "qtglue/window_icon.h"
#include "res/resource.h"
#include "res/strings.h"

namespace skelmar::qtglue {

namespace {

// Room between the window's edge and the tabs, in dialog units: small, so the
// window ends just below the page area.
constexpr int kMarginUnits = 4;

}  // namespace

MainWindow::MainWindow(CSkelmarApp& app, QWidget* parent)
    : QWidget(parent),
      m_app(app),
      m_units(font(), this),
      m_style(new ContrastStyle),
      m_tabs(new QTabWidget(this)) {
    InstallAccessibility(*this);
    m_style->setParent(this);
    // The tab bar's focus, too, in a ring that stands out; and the ring that
    // follows the focus over the pages' buttons.
    m_tabs->tabBar()->setStyle(m_style);
    (new FocusRingFrame(*this))->setStyle(m_style);
    // The window keeps the size of its pages: no maximize button, where the
    // window manager would offer one that does nothing. Window managers that
    // ignore this (openbox) go by the fixed size the layout sets below.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    pagekit::Sheet& sheet = m_app.Sheet();
    setWindowTitle(ToQString(m_app.Sheet().Caption()));

    auto* layout = new QVBoxLayout(this);
    const int marginX = m_units.ToPixelsX(kMarginUnits);
    const int marginY = m_units.ToPixelsY(kMarginUnits);
    layout->setContentsMargins(marginX, marginY, marginX, marginY);
    // The window keeps the size of its pages.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_tabs);

    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        const pagekit::Page* page = sheet.GetPage(i);
        auto* area = new QWidget;
        area->setFixedSize(m_units.ToPixels(page->Template().cx, page->Template().cy));
        m_tabs->addTab(area, Translated(kCaptionContext, page->Caption()));
        m_areas.push_back(area);
    }
    m_controls.assign(m_areas.size(), nullptr);

    sheet.pageCreated = [this](int index) { BuildPage(index); };
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        if (sheet.GetPage(i)->IsCreated()) {
            BuildPage(i);  // a page the application showed before the window existed
        }
    }
    if (sheet.GetActiveIndex() < 0) {
        m_app.Start();
    }
    m_tabs->setCurrentIndex(sheet.GetActiveIndex());
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { OnTabChanged(index); });

    // The first control of the page starts with the focus, so typing works at once.
    if (PageControls* controls = Controls(sheet.GetActiveIndex());
        controls != nullptr && !controls->TabOrder().empty()) {
        controls->TabOrder().front()->setFocus(Qt::OtherFocusReason);
    }

    qApp->installEventFilter(this);

    adjustSize();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    m_app.Sheet().pageCreated = nullptr;
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FollowScreen();
    if (isMinimized()) {
        SetIconSoon();  // shown in a task bar before it is ever drawn
    }
    // Centred once, when the window's size is final (after the style has
    // polished the widgets); afterwards the user's placement stands.
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        if (const QScreen* shown = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(shown->availableGeometry().center());
            move(frame.topLeft());
        }
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Ctrl+PgDown and Ctrl+PgUp turn the pages, as tabbed dialogs do (the tab
    // widget itself knows only Ctrl+Tab); they reach here when no control
    // took them.
    const bool next = event->key() == Qt::Key_PageDown;
    if ((next || event->key() == Qt::Key_PageUp) && event->modifiers() == Qt::ControlModifier &&
        m_tabs->count() > 1) {
        const int count = m_tabs->count();
        m_tabs->setCurrentIndex((m_tabs->currentIndex() + (next ? 1 : count - 1)) % count);
        return;
    }
    QWidget::keyPressEvent(event);
}

QWidget* MainWindow::PageArea(int index) const {
    return index >= 0 && index < static_cast<int>(m_areas.size())
               ? m_areas[static_cast<size_t>(index)]
               : nullptr;
}

PageControls* MainWindow::Controls(int index) const {
    return index >= 0 && index < static_cast<int>(m_controls.size())
               ? m_controls[static_cast<size_t>(index)]
               : nullptr;
}

void MainWindow::BuildPage(int index) {
    QWidget* area = PageArea(index);
    if (area == nullptr || Controls(index) != nullptr) {
        return;
    }
    // Borders and focus rings that stay visible; the style's metrics are the
    // application style's, so the layout stands.
    auto* controls = new PageControls(*m_app.Sheet().GetPage(index), *area, m_units, m_style);
    m_controls[static_cast<size_t>(index)] = controls;
    if (QWidget* display = controls->Control(IDC_DISPLAY)) {
        // The menu a text field has.
        display->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(display, &QWidget::customContextMenuRequested, this,
                [this, display](const QPoint& at) { ShowDisplayMenu(*display, at); });
        OpenMenuByKeys(*display);
    }
    if (QWidget* tape = controls->Control(IDC_TAPE)) {
        tape->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tape, &QWidget::customContextMenuRequested, this,
                [this, tape](const QPoint& at) { ShowTapeMenu(*tape, at); });
        OpenMenuByKeys(*tape);
    }
    // Changing tabs from inside a page moves the focus onto the new page's area
    // before its widgets exist; hand it on to the page's first control.
    if (QApplication::focusWidget() == area && !controls->TabOrder().empty()) {
        controls->TabOrder().front()->setFocus(Qt::TabFocusReason);
    }
}

void MainWindow::OnTabChanged(int index) {
    pagekit::Sheet& sheet = m_app.Sheet();
    if (!sheet.SetActivePage(index)) {
        // The page that is shown refused to be left: stay on its tab.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(sheet.GetActiveIndex());
    }
}

CSkelmarBasePropertyPage* MainWindow::QuantityPageHolding(const QWidget* focus) const {
    CSkelmarBasePropertyPage* page = m_app.ActiveCalculatorPage();
    const QWidget* area = PageArea(m_app.Sheet().GetActiveIndex());
    // The tab bar passes the keypad's keys to the page it shows; the keys
    // that move between tabs give no keypad command and stay with it.
    const bool onTabBar = focus != nullptr && focus == m_tabs->tabBar();
    if (page == nullptr || area == nullptr || focus == nullptr ||
        (!onTabBar && focus != area && !area->isAncestorOf(focus))) {
        return nullptr;
    }
    return page;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) {
        return false;
    }
    // A key is offered once, to the widget with the focus, not again as it
    // travels up to the parents.
    QWidget* focus = QApplication::focusWidget();
    if (watched != focus) {
        return false;
    }
    CSkelmarBasePropertyPage* page = QuantityPageHolding(focus);
    if (page == nullptr) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool copy = key.matches(QKeySequence::Copy);
    const bool paste = key.matches(QKeySequence::Paste);

    if (type == QEvent::ShortcutOverride) {
        // Keys the page takes are not shortcuts.
        const bool taken =
            copy || paste || OfferKey(KeyPressOf(key), [](const pagekit::Message& msg) {
                return KeypadCommandFor(msg) != 0;
            });
        if (taken) {
            event->accept();
        }
        return taken;
    }
    if (copy) {
        CopyText(*page);
        return true;
    }
    if (paste) {
        PasteText(*page);
        return true;
    }
    return OfferKey(KeyPressOf(key),
                    [page](const pagekit::Message& msg) { return page->PreTranslateMessage(msg); });
}

void MainWindow::CopyText(CSkelmarBasePropertyPage& page) {
    CopyDisplay(page, *QGuiApplication::clipboard());
}

void MainWindow::PasteText(CSkelmarBasePropertyPage& page) {
    PasteIntoDisplay(page, *QGuiApplication::clipboard(), QLocale::system());
}

void MainWindow::ShowDisplayMenu(QWidget& display, const QPoint& at) {
    if (m_app.ActiveCalculatorPage() == nullptr) {
        return;
    }
    // The window's, so that a screen reader finds it among the window's
    // children while it is open.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The page is looked up when chosen: the menu may stay open across a
    // change of tab.
    // Worded as a text field's menu, so Qt's own translations name them.
    QAction* copy =
        menu->addAction(QCoreApplication::translate("QLineEdit", "&Copy"), this, [this] {
            if (CSkelmarBasePropertyPage* page = m_app.ActiveCalculatorPage()) {
                CopyText(*page);
            }
        });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!DisplayText(display).isEmpty());
    QAction* paste =
        menu->addAction(QCoreApplication::translate("QLineEdit", "&Paste"), this, [this] {
            if (CSkelmarBasePropertyPage* page = m_app.ActiveCalculatorPage()) {
                PasteText(*page);
            }
        });
    paste->setShortcut(QKeySequence::Paste);
    paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu->popup(display.mapToGlobal(at));
}

void MainWindow::ShowTapeMenu(QWidget& tape, const QPoint& at) {
    const CSkelmarBasePropertyPage* shown = m_app.ActiveCalculatorPage();
    if (shown == nullptr) {
        return;
    }
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(Translated(kMenuContext, skelmar::kCopyTape), this, [this] {
        if (const CSkelmarBasePropertyPage* page = m_app.ActiveCalculatorPage()) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(page->TapeText()));
        }
    });
    copy->setEnabled(!shown->TapeText().empty());
    menu->popup(tape.mapToGlobal(at));
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new application font or layout direction (QGuiApplication's, which
    // -reverse and a right-to-left translation set) reaches the children
    // first, then the window.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
        LayOutAgain();
    }
}

void MainWindow::FollowScreen() {
    QWindow* window = windowHandle();
    if (window == nullptr || m_followingScreen) {
        return;
    }
    m_followingScreen = true;
    const auto follow = [this](QScreen* screen) {
        disconnect(m_dpiConnection);
        if (screen != nullptr) {
            m_dpiConnection = connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                                      [this] { LayOutAgain(); });
        }
    };
    follow(window->screen());
    connect(window, &QWindow::screenChanged, this, [this, follow](QScreen* screen) {
        follow(screen);
        LayOutAgain();
    });
}

void MainWindow::LayOutAgain() {
    if (m_areas.empty()) {
        return;  // still being built
    }
    m_units = DialogUnits(font(), this);
    const int marginX = m_units.ToPixelsX(kMarginUnits);
    const int marginY = m_units.ToPixelsY(kMarginUnits);
    layout()->setContentsMargins(marginX, marginY, marginX, marginY);
    const pagekit::Sheet& sheet = m_app.Sheet();
    for (int i = 0; i < static_cast<int>(m_areas.size()); ++i) {
        const skelmar::PageTemplate& page = sheet.GetPage(i)->Template();
        m_areas[static_cast<size_t>(i)]->setFixedSize(m_units.ToPixels(page.cx, page.cy));
        if (PageControls* controls = Controls(i)) {
            controls->LayOut(m_units);
        }
    }
    layout()->activate();
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    SetIconSoon();
}

void MainWindow::SetIconSoon() {
    if (m_iconAsked) {
        return;
    }
    m_iconAsked = true;
    // Decoding the renderings and handing them to the window system takes
    // longer than the rest of the window's start; it is done once the window
    // is on the screen, so it does not hold the window back. Window managers
    // and task bars follow a later change of the icon.
    QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
}

}  // namespace skelmar::qtglue
