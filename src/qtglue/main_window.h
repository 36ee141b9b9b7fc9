// The program's window: a row of five tabs over the page area, captioned
// "Skelmar", with no button row, sized to the pages and centred on the screen.
// Each tab starts as an empty area; a page's widgets are built when the page
// is first shown. The window also carries the key filter of the quantity
// pages, their clipboard keys and the display's context menu. It keeps its
// size, and offers no maximize button.
#pragma once

#include <QWidget>
#include <vector>

#include "app/skelmar_app.h"
#include "qtglue/dialog_units.h"

class QStyle;
class QTabWidget;

namespace skelmar::qtglue {

class PageControls;

class MainWindow : public QWidget {
  public:
    // Shows the first page of `app` (if no page is shown yet) and builds its
    // widgets. `app` must outlive the window.
    explicit MainWindow(CSkelmarApp& app, QWidget* parent = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    QTabWidget* Tabs() const { return m_tabs; }
    // The tab's page area, an empty widget until the page is first shown.
    QWidget* PageArea(int index) const;
    // The widgets of a page, or nullptr while the page was never shown.
    PageControls* Controls(int index) const;
    const DialogUnits& Units() const { return m_units; }

    // Lays the window and every page built so far out again from dialog
    // units of the font in use, at the screen's present DPI.
    void LayOutAgain();

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildPage(int index);
    void OnTabChanged(int index);
    // The quantity page shown, when `focus` is inside its area or on the tab
    // bar; else nullptr.
    CSkelmarBasePropertyPage* QuantityPageHolding(const QWidget* focus) const;
    // Lays out again when the window moves to another screen or its screen's
    // logical DPI changes.
    void FollowScreen();
    // Gives the window the program's icon, from the event loop.
    void SetIconSoon();
    // Ctrl+C and Ctrl+V, and the display's Copy and Paste: the display's
    // number to the clipboard, the clipboard's number (in the user's locale)
    // into the display.
    void CopyText(CSkelmarBasePropertyPage& page);
    void PasteText(CSkelmarBasePropertyPage& page);
    // The display's context menu at `at` (the display's coordinates): Copy,
    // unless the display is empty, and Paste, unless the clipboard holds no
    // text.
    void ShowDisplayMenu(QWidget& display, const QPoint& at);
    // The tape's menu: Copy tape, every line on the clipboard.
    void ShowTapeMenu(QWidget& tape, const QPoint& at);

    CSkelmarApp& m_app;
    bool m_placed = false;  // centred on the screen at the first showing
    DialogUnits m_units;
    QStyle* m_style;  // of the page controls; a child of the window
    QTabWidget* m_tabs;
    std::vector<QWidget*> m_areas;
    std::vector<PageControls*> m_controls;  // owned by their areas
    bool m_followingScreen = false;
    bool m_iconAsked = false;
    QMetaObject::Connection m_dpiConnection;
};

}  // namespace skelmar::qtglue
