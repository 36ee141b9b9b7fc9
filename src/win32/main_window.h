// The Windows program's window: a fixed-size frame holding a tab control with
// the application's five pages, each a PageDialog made on its first showing.
// It turns Win32's keyboard messages and clipboard commands into the pages'
// own and draws nothing the pages do not say.
#pragma once

#include "app/skelmar_app.h"
#include "win32/accessibility.h"
#include "win32/page_dialog.h"

#include <memory>
#include <vector>

namespace skelmar::win32 {

class MainWindow {
  public:
    // The window in `translation` (nullptr: English).
    MainWindow(CSkelmarApp& app, const Translation* translation);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return m_hwnd; }
    // The dialog of the shown page, for IsDialogMessage's keyboard
    // navigation.
    HWND ActiveDialog() const;

    // A queued message before it is dispatched: the keys the shown page
    // takes, Copy and Paste, Ctrl+PgDown and Ctrl+PgUp. True when it was
    // used up.
    bool PreTranslate(const MSG& msg);

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildPage(int index);
    void ShowPage(int index);
    void Layout();
    void CopyDisplay(CSkelmarBasePropertyPage& page);
    void PasteIntoDisplay(CSkelmarBasePropertyPage& page);

    CSkelmarApp& m_app;
    const Translation* m_translation;
    Accessibility m_accessibility;
    HWND m_hwnd = nullptr;
    HWND m_tabs = nullptr;
    std::vector<std::unique_ptr<PageDialog>> m_pages;
};

}  // namespace skelmar::win32
