// What a tester reads of the Windows program through Win32 itself, for the
// tests that drive it under wine with xdotool:
//   probe where NAME  the screen point at the centre of control NAME
//                     (IDC_STORE_TEMPERATURE) on the shown page of the
//                     window named Skelmar ("X Y")
//   probe clipboard   the clipboard's text, as UTF-8
//   probe copy TEXT   puts TEXT (UTF-8) on the clipboard
// Exits 1 when there is no such window, control or text.
#include "res/templates.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// The shown page: the visible dialog among the main window's children.
HWND ShownPage(HWND window) {
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        if (std::wcscmp(name, L"#32770") == 0 && IsWindowVisible(child)) {
            return child;
        }
    }
    return nullptr;
}

int Where(int id) {
    const HWND window = FindWindowW(nullptr, L"Skelmar");
    const HWND page = window != nullptr ? ShownPage(window) : nullptr;
    const HWND control = page != nullptr ? GetDlgItem(page, id) : nullptr;
    RECT rect;
    if (control == nullptr || !GetWindowRect(control, &rect)) {
        std::fprintf(stderr, "probe: no control %d on the shown page\n", id);
        return 1;
    }
    std::printf("%ld %ld\n", (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    return 0;
}

int Clipboard() {
    if (!OpenClipboard(nullptr)) {
        return 1;
    }
    std::wstring text;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* data = static_cast<const wchar_t*>(GlobalLock(memory))) {
            text = data;
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    if (text.empty()) {
        return 1;
    }
    const int size = static_cast<int>(text.size());
    std::string utf8(static_cast<size_t>(4 * size), '\0');
    utf8.resize(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(),
                                                        4 * size, nullptr, nullptr)));
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return 0;
}

int Copy(const char* utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<size_t>(length) * sizeof(wchar_t));
    if (memory == nullptr || !OpenClipboard(nullptr)) {
        return 1;
    }
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, static_cast<wchar_t*>(GlobalLock(memory)), length);
    GlobalUnlock(memory);
    EmptyClipboard();
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return set ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "where") {
        return Where(skelmar::ControlIdFromName(argv[2]));
    }
    if (argc == 2 && std::string(argv[1]) == "clipboard") {
        return Clipboard();
    }
    if (argc == 3 && std::string(argv[1]) == "copy") {
        return Copy(argv[2]);
    }
    std::fputs("usage: probe where NAME | probe clipboard | probe copy TEXT\n", stderr);
    return 2;
}
