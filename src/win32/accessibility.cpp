/*
 * Connects the program to two optional Windows services, both acquired in the constructor and held
 * until the destructor. COM must already be initialised on the thread by then, as the first
 * service is a COM object. A service that cannot be had leaves null pointers, which the methods
 * test, so the program runs on without it. An announcement first tries a notification and falls
 * through to a value change when a step of that fails. Forget undoes what naming and that fallback
 * attached to a window.
 */
#include "win32/accessibility.h"

#include "win32/text.h"

// The GUIDs of oleacc.h are defined here, once.
#include <initguid.h>

#include <oleacc.h>
#include <string>

namespace skelmar::win32 {

namespace {

// UI Automation's values of NotificationKind and NotificationProcessing.
constexpr int kActionCompleted = 2;
constexpr int kImportantMostRecent = 1;

// Frees a BSTR when the announcement is done with it.
struct Text {
    // SysAllocString copies the characters, so the temporary wide string may end with this
    // expression. The copy belongs to this object alone, which is why copying it is deleted.
    explicit Text(std::string_view utf8) : bstr(SysAllocString(Wide(utf8).c_str())) {}
    ~Text() { SysFreeString(bstr); }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    BSTR bstr;
};

}  // namespace

Accessibility::Accessibility() {
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&m_props)))) {
        m_props = nullptr;
    }
    // The flag limits the search to the system directory, so a DLL of this name beside the program
    // is not picked up. The module stays loaded until the destructor, because the two function
    // pointers point into it.
    m_automation = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (m_automation != nullptr) {
        m_hostProvider = reinterpret_cast<HostProviderFromHwnd>(
            reinterpret_cast<void*>(GetProcAddress(m_automation, "UiaHostProviderFromHwnd")));
        m_raiseNotification = reinterpret_cast<RaiseNotificationEvent>(
            reinterpret_cast<void*>(GetProcAddress(m_automation, "UiaRaiseNotificationEvent")));
    }
}

Accessibility::~Accessibility() {
    if (m_props != nullptr) {
        m_props->Release();
    }
    if (m_automation != nullptr) {
        FreeLibrary(m_automation);
    }
}

void Accessibility::Name(HWND hwnd, std::string_view name) {
    if (m_props != nullptr && hwnd != nullptr) {
        m_props->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                PROPID_ACC_NAME, Wide(name).c_str());
    }
}

void Accessibility::Forget(HWND hwnd) {
    if (m_props != nullptr && hwnd != nullptr) {
        // The value is cleared along with the name, since the fallback in Announce may have set
        // one on the display. Object and child must be the same as when the properties were set.
        MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_VALUE};
        m_props->ClearHwndProps(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 2);
    }
}

void Accessibility::Announce(HWND display, std::string_view text) {
    if (text.empty() || display == nullptr) {
        return;
    }
    if (m_hostProvider != nullptr && m_raiseNotification != nullptr) {
        IUnknown* provider = nullptr;
        if (SUCCEEDED(m_hostProvider(display, &provider)) && provider != nullptr) {
            const Text said(text);
            const Text activity("Skelmar.Result");
            // Both strings live to the end of this block, past the call. The provider is released
            // whether or not the call succeeded, and only success returns early.
            const HRESULT raised = m_raiseNotification(
                provider, kActionCompleted, kImportantMostRecent, said.bstr, activity.bstr);
            provider->Release();
            if (SUCCEEDED(raised)) {
                return;
            }
        }
    }
    // Without notifications: the result is the display's value, and its
    // change is told, which a screen reader reads out.
    if (m_props != nullptr) {
        m_props->SetHwndPropStr(display, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                PROPID_ACC_VALUE, Wide(text).c_str());
    }
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, display, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace skelmar::win32
