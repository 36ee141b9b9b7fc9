/*
 * Joins the application's sheet of pages to a Win32 frame. Tab clicks and Ctrl+PgDown/PgUp both
 * ask the sheet to change page, and ShowPage then follows the index the sheet reports, so the
 * sheet decides what is shown. Dialogs are made by BuildPage, as the sheet reports a page created
 * or while the constructor catches up, and Layout gives them their place. Messages must pass
 * through PreTranslate before dialog navigation and dispatch, or the dialog could use up keys
 * meant for the page. A null m_hwnd means the window is not yet made or already destroyed, which
 * WindowProc and the destructor test.
 */
#include "win32/main_window.h"

#include "app/key_offer.h"
#include "calc/locale_number.h"
#include "win32/locale.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "win32/text.h"

namespace skelmar::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"SkelmarWindow";
// Room between the window's edge and the tabs, in dialog units.
constexpr int kMarginUnits = 4;

// The high bit is set while the key is down. GetKeyState answers as of the message last taken from
// the queue, not the present moment, so the modifiers match the key being handled even when typing
// runs ahead.
bool KeyDown(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

// The order matters: the labels go in before Layout, which measures the tab control with them, and
// Layout needs an active page's dialog, so pages are built or started first.
MainWindow::MainWindow(CSkelmarApp& app, const Translation* translation)
    : m_app(app), m_translation(translation) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &MainWindow::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Win32 takes a system colour in place of a brush when it is given as the colour's index plus
    // one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    RegisterClassExW(&windowClass);

    // The window keeps the size of its pages: no maximize box, no sizing
    // border. Right to left, the whole window is mirrored: the title bar,
    // the tabs, each page (where PageDialog keeps the keypad left to right).
    const DWORD mirrored = translation != nullptr && translation->rightToLeft ? WS_EX_LAYOUTRTL : 0;
    // The window starts with no size and hidden: Layout sizes it once a page exists, and the
    // caller shows it. The last argument reaches WindowProc in WM_NCCREATE, while m_hwnd is still
    // null.
    m_hwnd = CreateWindowExW(
        WS_EX_CONTROLPARENT | mirrored, kWindowClass, Wide(app.Sheet().Caption()).c_str(),
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, CW_USEDEFAULT,
        CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, this);
    m_tabs = CreateWindowExW(mirrored, WC_TABCONTROLW, L"",
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 0, 0, 0, 0,
                             m_hwnd, nullptr, instance, nullptr);
    pagekit::Sheet& sheet = m_app.Sheet();
    // One slot for each page, at the page's own index. A slot stays null until BuildPage fills it.
    m_pages.resize(static_cast<size_t>(sheet.GetPageCount()));
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        std::wstring label = Wide(Translate(m_translation, "Caption", sheet.GetPage(i)->Caption()));
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = label.data();
        SendMessageW(m_tabs, TCM_INSERTITEMW, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&item));
    }
    // The callback is set before the loop and before Start, so a page created from here on gets
    // its dialog. The loop catches up on pages that existed already; BuildPage leaves a filled
    // slot alone, so meeting a page twice does no harm.
    sheet.pageCreated = [this](int index) { BuildPage(index); };
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        if (sheet.GetPage(i)->IsCreated()) {
            BuildPage(i);
        }
    }
    if (sheet.GetActiveIndex() < 0) {
        m_app.Start();
    }
    Layout();
    ShowPage(sheet.GetActiveIndex());
}

MainWindow::~MainWindow() {
    // The callback holds this object's address, so it is taken away before anything is torn down.
    // After WM_DESTROY m_hwnd is null and the window is not destroyed a second time.
    m_app.Sheet().pageCreated = nullptr;
    m_pages.clear();
    if (m_hwnd != nullptr) {
        DestroyWindow(m_hwnd);
    }
}

HWND MainWindow::ActiveDialog() const {
    const int index = m_app.Sheet().GetActiveIndex();
    if (index < 0 || m_pages[static_cast<size_t>(index)] == nullptr) {
        return nullptr;
    }
    return m_pages[static_cast<size_t>(index)]->Handle();
}

void MainWindow::BuildPage(int index) {
    auto& slot = m_pages.at(static_cast<size_t>(index));
    if (slot == nullptr) {
        // A new dialog stands at the window's corner until Layout moves it inside the tabs, hence
        // the call that follows.
        slot = std::make_unique<PageDialog>(*m_app.Sheet().GetPage(index), m_hwnd, m_translation,
                                            m_accessibility);
        if (m_tabs != nullptr) {
            Layout();
        }
    }
}

// The tab control holds the largest page; the window holds the tab control
// with a small margin. Dialog units are the pages' own (their dialog font).
void MainWindow::Layout() {
    // Any page's dialog would do for the font's measures, but the active one is used; without one
    // nothing can be measured and the sizes stay as they are.
    const HWND dialog = ActiveDialog();
    if (dialog == nullptr) {
        return;
    }
    RECT page{0, 0, 0, 0};
    for (const PageTemplate& tmpl : AllPageTemplates()) {
        if (std::find(std::begin(kTabTemplates), std::end(kTabTemplates), tmpl.id) ==
            std::end(kTabTemplates)) {
            continue;
        }
        // Width and height are maximised apart, over the templates of all tabs and not just the
        // built pages, so the window does not grow when a page is first shown. Pages of 200 by 120
        // and 180 by 150 units give 200 by 150.
        page.right = std::max(page.right, static_cast<LONG>(tmpl.cx));
        page.bottom = std::max(page.bottom, static_cast<LONG>(tmpl.cy));
    }
    MapDialogRect(dialog, &page);
    // The tab labels in the pages' own font, at the pages' scale.
    SendMessageW(m_tabs, WM_SETFONT, SendMessageW(dialog, WM_GETFONT, 0, 0), TRUE);
    // Right and bottom carry the margin across and down, as dialog units differ in the two
    // directions. With a font whose base units are 8 by 16 pixels, 4 units become 4 * 8 / 4 = 8
    // pixels across and 4 * 16 / 8 = 8 down.
    RECT margin{0, 0, kMarginUnits, kMarginUnits};
    MapDialogRect(dialog, &margin);

    RECT tabs = page;
    // TRUE turns the area wanted for a page into the rectangle of the whole tab control. It
    // depends on the height of the labels, so the font has to be set before. Left and top may come
    // back negative, so the size is taken as a difference.
    SendMessageW(m_tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&tabs));
    const int tabsWidth = tabs.right - tabs.left;
    const int tabsHeight = tabs.bottom - tabs.top;
    // The pages are siblings of the tab control, not its children. It goes to the bottom of the
    // z-order and the pages to the top, or it could cover them.
    SetWindowPos(m_tabs, HWND_BOTTOM, margin.right, margin.bottom, tabsWidth, tabsHeight,
                 SWP_NOACTIVATE);
    RECT inside{margin.right, margin.bottom, margin.right + tabsWidth, margin.bottom + tabsHeight};
    // FALSE is the reverse: from the control's placed rectangle to the area inside it, in the
    // window's client coordinates, where the pages go.
    SendMessageW(m_tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&inside));
    for (const auto& shown : m_pages) {
        if (shown != nullptr) {
            SetWindowPos(shown->Handle(), HWND_TOP, inside.left, inside.top,
                         inside.right - inside.left, inside.bottom - inside.top, SWP_NOACTIVATE);
        }
    }
    // This is the client area, with a margin on both sides: tabs 400 pixels wide and a margin of 8
    // need 416. AdjustWindowRectEx adds the caption and borders for the window's actual styles;
    // FALSE means no menu.
    RECT frame{0, 0, tabsWidth + 2 * margin.right, tabsHeight + 2 * margin.bottom};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(m_hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(m_hwnd, GWL_EXSTYLE)));
    SetWindowPos(m_hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::ShowPage(int index) {
    // Setting the selection by message sends no TCN_SELCHANGE, so this does not come back through
    // Handle. It also puts the tab right again when the sheet kept its former page.
    SendMessageW(m_tabs, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i] != nullptr) {
            ShowWindow(m_pages[i]->Handle(), static_cast<int>(i) == index ? SW_SHOW : SW_HIDE);
        }
    }
    // The page's first control takes the focus, so typing works at once.
    if (const HWND dialog = ActiveDialog()) {
        if (const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE)) {
            SetFocus(first);
        }
    }
}

bool MainWindow::PreTranslate(const MSG& msg) {
    // Messages of windows outside this one are left alone.
    if (msg.hwnd != m_hwnd && !IsChild(m_hwnd, msg.hwnd)) {
        return false;
    }
    const bool control = KeyDown(VK_CONTROL) && !KeyDown(VK_RMENU);  // AltGr is Ctrl+Alt
    if (msg.message == WM_KEYDOWN && control && (msg.wParam == VK_NEXT || msg.wParam == VK_PRIOR)) {
        const int count = m_app.Sheet().GetPageCount();
        // Going back is a step of count - 1, which keeps the remainder from being negative. With
        // five pages, back from page 0 gives (0 + 4) % 5 = 4, and forward from page 4 gives (4 +
        // 1) % 5 = 0.
        const int step = msg.wParam == VK_NEXT ? 1 : count - 1;
        const int next = (m_app.Sheet().GetActiveIndex() + step) % count;
        // When the sheet refuses the change the shown page stays, but the key still counts as used
        // up.
        if (m_app.Sheet().SetActivePage(next)) {
            ShowPage(m_app.Sheet().GetActiveIndex());
        }
        return true;
    }
    CSkelmarBasePropertyPage* page = m_app.ActiveCalculatorPage();
    if (page == nullptr) {
        return false;
    }
    const bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    const bool character = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    if (!keyDown && !character) {
        return false;
    }
    // Key-downs carry virtual-key codes, which for letters are the capitals whatever the Shift
    // state. Returning true also skips TranslateMessage, so no control character follows for the
    // page to receive.
    if (msg.message == WM_KEYDOWN && control && (msg.wParam == 'C' || msg.wParam == 'V')) {
        if (msg.wParam == 'C') {
            CopyDisplay(*page);
        } else {
            PasteIntoDisplay(*page);
        }
        return true;
    }
    // Win32 sends a key's key-down, and later, when it was not eaten (not
    // translated), its characters: each is offered as the core says, the
    // key-down first.
    KeyPress key;
    // The right Alt is left out because it serves as AltGr. Just four message kinds get this far,
    // so one that is neither WM_KEYDOWN nor WM_CHAR is a system one, sent with Alt held.
    key.alt = KeyDown(VK_LMENU) || (msg.message != WM_KEYDOWN && msg.message != WM_CHAR);
    key.control = control;
    key.meta = KeyDown(VK_LWIN) || KeyDown(VK_RWIN);
    if (keyDown) {
        const auto vk = static_cast<unsigned>(msg.wParam);
        key.virtualKey = IsOfferedVirtualKey(vk) ? vk : 0;
        // A key that is not offered by its code goes on to be translated, and its character then
        // arrives here as a message of its own.
        if (key.virtualKey == 0) {
            return false;
        }
    } else {
        key.text = Utf8(std::wstring(1, static_cast<wchar_t>(msg.wParam)));
    }
    return OfferKey(key, [page](const pagekit::Message& message) {
        return page->PreTranslateMessage(message);
    });
}

void MainWindow::CopyDisplay(CSkelmarBasePropertyPage& page) {
    const std::wstring text = Wide(page.CopyText());
    // With nothing to copy, the clipboard keeps what it has.
    if (text.empty() || !OpenClipboard(m_hwnd)) {
        return;
    }
    EmptyClipboard();
    // The terminating null is counted, as CF_UNICODETEXT requires one.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* data = GlobalLock(memory)) {
            std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(data));
            GlobalUnlock(memory);
            // On success the memory belongs to the system and must not be freed here; on failure
            // it is still ours.
            if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
                GlobalFree(memory);
            }
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

void MainWindow::PasteIntoDisplay(CSkelmarBasePropertyPage& page) {
    if (!OpenClipboard(m_hwnd)) {
        return;
    }
    std::wstring text;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* data = static_cast<const wchar_t*>(GlobalLock(memory))) {
            // The length is bounded by the size of the block, since another program's data may
            // lack its null. The handle stays the clipboard's, so the text is copied out before
            // closing and the memory is not freed.
            text.assign(data, wcsnlen(data, GlobalSize(memory) / sizeof(wchar_t)));
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    PasteInLocale(page, Utf8(text), UserNumberSymbols());
}

LRESULT CALLBACK MainWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        // The pointer is stored at the first message that carries it. Messages before that find
        // null, and those during creation find m_hwnd still null; both get the default handling,
        // as do those after WM_DESTROY.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr || self->m_hwnd == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->hwndFrom == m_tabs && header->code == TCN_SELCHANGE) {
                // The tab control has already moved its selection by now. Showing the sheet's
                // active index, rather than this one, moves it back if the sheet refused.
                const int index = static_cast<int>(SendMessageW(m_tabs, TCM_GETCURSEL, 0, 0));
                m_app.Sheet().SetActivePage(index);
                ShowPage(m_app.Sheet().GetActiveIndex());
            }
            return 0;
        }
        case WM_DPICHANGED: {
            // Per-monitor DPI: Windows scales the pages' dialogs and their
            // fonts itself; the window moves to the suggested place, then
            // takes the size of the pages at the new scale.
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(m_hwnd, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            Layout();
            return 0;
        }
        case WM_CLOSE:
            // DestroyWindow sends WM_DESTROY before it returns, which clears m_hwnd and posts the
            // quit message that ends the message loop.
            DestroyWindow(m_hwnd);
            return 0;
        case WM_DESTROY:
            m_hwnd = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}

}  // namespace skelmar::win32
