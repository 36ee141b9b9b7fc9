// What the Windows program tells assistive technology, through Windows' own
// services: each control's name set by Direct Annotation (IAccPropServices),
// which UI Automation and MSAA clients both read, and a result announced
// with UiaRaiseNotificationEvent where the system has it, else as a value
// change of the display.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <string_view>

struct IAccPropServices;

namespace skelmar::win32 {

class Accessibility {
  public:
    Accessibility();
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    // Gives control `hwnd` the name `name` (UTF-8), for as long as it exists.
    void Name(HWND hwnd, std::string_view name);
    // Forgets the names given to `hwnd` (before it is destroyed).
    void Forget(HWND hwnd);

    // Says `text` (UTF-8), the result of a command on `display`, the
    // display's list box.
    void Announce(HWND display, std::string_view text);

  private:
    // uiautomationcore.dll's functions, looked up at run time: Windows 10
    // 1709 and later have the first; mingw-w64 declares neither, and links
    // no import library for them.
    using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
    using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);

    IAccPropServices* m_props = nullptr;
    HMODULE m_automation = nullptr;
    HostProviderFromHwnd m_hostProvider = nullptr;
    RaiseNotificationEvent m_raiseNotification = nullptr;
};

}  // namespace skelmar::win32
