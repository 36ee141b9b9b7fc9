// One page drawn by Win32: a child dialog built in memory from the page's
// template (controls in dialog units, as the template has them), its radio
// buttons checked as the page says, its list boxes showing the page's lines.
#pragma once

// The core's headers first: Win32 defines its message and key names as
// macros, which the core's own constants (the same numbers) must not meet.
#include "pagekit/page.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "win32/translations.h"

namespace skelmar::win32 {

class Accessibility;

class PageDialog : public pagekit::CheckView, public pagekit::CommandView {
  public:
    // Creates the dialog as a hidden child of `parent`, its texts in
    // `translation` (nullptr: English).
    PageDialog(pagekit::Page& page, HWND parent, const Translation* translation,
               Accessibility& accessibility);
    ~PageDialog();
    PageDialog(const PageDialog&) = delete;
    PageDialog& operator=(const PageDialog&) = delete;

    HWND Handle() const { return m_hwnd; }
    pagekit::Page& Page() const { return m_page; }

    void CheckChanged(int id, bool checked) override;
    // Tells a screen reader what the command did, in the core's words.
    void CommandDone(int id) override;

  private:
    class ListMirror;
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    pagekit::Page& m_page;
    const Translation* m_translation;
    Accessibility& m_accessibility;
    HWND m_hwnd = nullptr;
    HWND m_display = nullptr;
    bool m_displayWritten = false;  // since the last command
    std::vector<std::unique_ptr<ListMirror>> m_lists;
};

// The dialog template of `page` in Win32's in-memory form (DLGTEMPLATE and
// its items), as words, its captions in `translation`.
std::vector<WORD> BuildDialogTemplate(const skelmar::PageTemplate& page,
                                      const Translation* translation);

// A caption in `translation`; the About text's lines (TextLines) one by one,
// each on a line of its own.
std::string CaptionText(const Translation* translation, const skelmar::ControlTemplate& control);

// The name a screen reader gives `control` in `translation`, by the core's
// rule (TranslatedControlName).
std::string SpokenName(const Translation* translation, const skelmar::PageTemplate& page,
                       const skelmar::ControlTemplate& control);

}  // namespace skelmar::win32
