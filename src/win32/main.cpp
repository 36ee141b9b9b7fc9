// The Windows program: the Skelmar window on the application object, with
// Win32's own message loop. It keeps no settings and writes nothing to the
// registry.
#include "app/skelmar_app.h"
#include "win32/locale.h"
#include "win32/main_window.h"
#include "win32/translations.h"

#include <commctrl.h>
#include <objbase.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    // Direct Annotation (the controls' names) is a COM service.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    skelmar::CSkelmarApp app;
    // The user's Windows display language, as the core chooses for it.
    const auto* translation = skelmar::win32::ChooseTranslation(skelmar::win32::UserLanguages());
    skelmar::win32::MainWindow window(app, translation);
    ShowWindow(window.Handle(), show);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (window.PreTranslate(msg)) {
            continue;
        }
        const HWND dialog = window.ActiveDialog();
        if (dialog != nullptr && IsDialogMessageW(dialog, &msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    CoUninitialize();
    return static_cast<int>(msg.wParam);
}
