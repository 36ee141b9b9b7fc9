// The core's headers before Win32's (see page_dialog.h).
#include "app/announcement.h"
#include "calc/basepage.h"
#include "res/layout.h"
#include "res/resource.h"
#include "win32/page_dialog.h"

#include "win32/accessibility.h"
#include "win32/text.h"

namespace skelmar::win32 {

namespace {

// The predefined window classes of a dialog item, by atom.
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kListBoxAtom = 0x0083;
constexpr WORD kStaticAtom = 0x0082;

// Writes a string as a dialog template holds it: UTF-16 units, then a null. Empty text is the null
// alone, which the template reads as no text.
void AddText(std::vector<WORD>& words, std::string_view utf8) {
    for (const wchar_t ch : Wide(utf8)) {
        words.push_back(static_cast<WORD>(ch));
    }
    words.push_back(0);
}

// The low word goes first, as a DWORD lies in memory on Windows: 0x50010000 becomes 0x0000, then
// 0x5001.
void AddDword(std::vector<WORD>& words, DWORD value) {
    words.push_back(LOWORD(value));
    words.push_back(HIWORD(value));
}

// Each item starts on a DWORD boundary.
void Align(std::vector<WORD>& words) {
    // Counted from the start of the template: 13 words are 26 bytes, and one zero word brings them
    // to 28, a multiple of four.
    if (words.size() % 2 != 0) {
        words.push_back(0);
    }
}

struct ItemStyle {
    DWORD style;
    WORD atom;
};

// Turns a control's flags and kind into the window style and class atom its template item needs.
// The flags are gathered first, so they apply to whichever kind is chosen.
ItemStyle StyleOf(const ControlTemplate& control) {
    DWORD style = WS_CHILD | WS_VISIBLE;
    if (control.groupStart) {
        style |= WS_GROUP;
    }
    if (control.tabStop) {
        style |= WS_TABSTOP;
    }
    if (control.disabled) {
        style |= WS_DISABLED;
    }
    switch (control.kind) {
        case ControlKind::PushButton:
            return {style | BS_PUSHBUTTON, kButtonAtom};
        case ControlKind::AutoRadioButton:
            // Checked by the page (CheckChanged), which also clears the rest
            // of the group: the button itself does not check on a click.
            return {style | BS_RADIOBUTTON, kButtonAtom};
        case ControlKind::GroupBox:
            return {style | BS_GROUPBOX, kButtonAtom};
        case ControlKind::ListBox:
            // Without LBS_NOINTEGRALHEIGHT Win32 would shrink the box to a whole number of lines
            // and leave the layout's height. There is no sorting style, so lines stay in the order
            // they were inserted.
            return {style | WS_BORDER | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY |
                        (control.verticalScroll ? WS_VSCROLL : 0),
                    kListBoxAtom};
        case ControlKind::StaticText:
            return {style | SS_CENTER, kStaticAtom};
    }
    return {style, kStaticAtom};
}

}  // namespace

// Buttons, group boxes and lists have one caption, looked up whole. Static text is looked up line
// by line and joined again, so each line is a translation entry of its own.
std::string CaptionText(const Translation* translation, const ControlTemplate& control) {
    if (control.kind != ControlKind::StaticText) {
        return std::string(Translate(translation, "Caption", control.caption));
    }
    std::string text;
    const char* separator = "";
    for (const std::string_view line : TextLines(control)) {
        text += separator;
        // An empty line is kept without a lookup. The separator is empty before the first line
        // only, so the lines "A", "" and "B" give "A", a blank line and "B", with no break at
        // either end.
        text += line.empty() ? line : Translate(translation, "About", line);
        separator = "\r\n";
    }
    return text;
}

std::string SpokenName(const Translation* translation, const PageTemplate& page,
                       const ControlTemplate& control) {
    return TranslatedControlName(
        page, control,
        [translation](std::string_view context,
                      std::string_view english) -> std::optional<std::string> {
            const std::string_view text = Translate(translation, context, english);
            // Text that comes back unchanged is reported as having no translation, which leaves
            // the choice of name to TranslatedControlName. A translation that equals the English
            // counts the same.
            if (text == english) {
                return std::nullopt;
            }
            return std::string(text);
        });
}

// Right to left, the dialog is mirrored by Win32 itself (WS_EX_LAYOUTRTL:
// a control at x stands at width - x - cx), but its controls do not inherit
// the mirroring: each that shows words gets it, with right-to-left reading;
// captions of symbols and digits ("+/-", "<-") keep their left-to-right
// form, and the lists show their numbers left to right at the leading edge.
DWORD ExtendedStyleOf(const ControlTemplate& control, bool rightToLeft) {
    if (!rightToLeft) {
        return 0;
    }
    // Tested before the caption, so a list box is mirrored whatever its caption holds, and without
    // the right-to-left reading style.
    if (control.kind == ControlKind::ListBox) {
        return WS_EX_LAYOUTRTL;
    }
    return CaptionKeptLeftToRight(control.caption) ? 0 : WS_EX_LAYOUTRTL | WS_EX_RTLREADING;
}

// Writes a DLGTEMPLATE in memory: the header, the font, then one item for each control. Win32
// reads the words in sequence with no field names, so a field added, dropped or moved shifts
// everything after it.
std::vector<WORD> BuildDialogTemplate(const PageTemplate& page, const Translation* translation) {
    const bool rightToLeft = translation != nullptr && translation->rightToLeft;
    const Direction direction = rightToLeft ? Direction::kRightToLeft : Direction::kLeftToRight;
    std::vector<WORD> words;
    // DS_SETFONT promises the point size and typeface written after the caption; without it Win32
    // would read those words as the first item. WS_VISIBLE is absent, so a page stays hidden until
    // it is shown.
    AddDword(words, WS_CHILD | DS_CONTROL | DS_SETFONT | WS_CLIPSIBLINGS);
    AddDword(words,
             WS_EX_CONTROLPARENT | (rightToLeft ? WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT : 0));
    // Must equal the number of items the loop below writes.
    words.push_back(static_cast<WORD>(page.controls.size()));
    for (const int value : {0, 0, page.cx, page.cy}) {
        words.push_back(static_cast<WORD>(value));
    }
    words.push_back(0);  // no menu
    words.push_back(0);  // the dialog class
    AddText(words, page.caption);
    words.push_back(static_cast<WORD>(page.fontPointSize));
    AddText(words, page.fontFace);
    for (const ControlTemplate& control : page.controls) {
        Align(words);
        const ItemStyle item = StyleOf(control);
        AddDword(words, item.style);
        AddDword(words, ExtendedStyleOf(control, rightToLeft));
        // The core's place; Win32 mirrors it back where the dialog is
        // mirrored, so it is given here as the left-to-right place that
        // mirrors to it.
        const Box place = PlaceOf(page, control, direction);
        // On a page 200 units wide, a control meant to stand at 10 with width 40 is given as 200 -
        // 10 - 40 = 150. Win32 mirrors that to 200 - 150 - 40 = 10.
        const int x = rightToLeft ? page.cx - place.x - place.cx : place.x;
        for (const int value : {x, place.y, place.cx, place.cy}) {
            words.push_back(static_cast<WORD>(value));
        }
        words.push_back(static_cast<WORD>(control.id));
        // This marker says that the class follows as an atom rather than as a name.
        words.push_back(0xFFFF);
        words.push_back(item.atom);
        AddText(words, control.kind == ControlKind::ListBox ? std::string()
                                                            : CaptionText(translation, control));
        words.push_back(0);  // no creation data
    }
    return words;
}

// A list box of the dialog showing the lines of the page's list box.
class PageDialog::ListMirror : public pagekit::ListBox::View {
  public:
    // From here on the box reports its changes to this object. The Reset that follows copies the
    // lines the box already had, which were never reported to it.
    ListMirror(pagekit::ListBox& box, HWND hwnd, bool* written)
        : m_box(box), m_hwnd(hwnd), m_written(written) {
        m_box.SetView(this);
        ListChanged(m_box, pagekit::ListBox::Change::Reset);
    }
    // The page's list box can outlive this view, so it must not keep a pointer to it.
    ~ListMirror() { m_box.SetView(nullptr); }
    ListMirror(const ListMirror&) = delete;
    ListMirror& operator=(const ListMirror&) = delete;

    void ListChanged(const pagekit::ListBox& box, pagekit::ListBox::Change change) override {
        using Change = pagekit::ListBox::Change;
        // Set for every kind of change, without comparing texts, so a result equal to the former
        // one still counts as written.
        if (m_written != nullptr) {
            *m_written = true;
        }
        switch (change) {
            case Change::InsertedTop:
                Insert(0, box.GetText(0));
                break;
            case Change::AddedBottom:
                // The box has already changed when it reports, so the new line is its last. Index
                // -1 makes LB_INSERTSTRING append.
                Insert(-1, box.GetText(box.GetCount() - 1));
                break;
            case Change::TopChanged:
                // A list box has no message to replace a line's text, so the top line is deleted
                // and inserted anew.
                SendMessageW(m_hwnd, LB_DELETESTRING, 0, 0);
                Insert(0, box.GetText(0));
                break;
            case Change::Reset:
                // Drawing is off while the lines are replaced, which avoids flicker. Turning it on
                // again does not repaint by itself, hence the InvalidateRect.
                SendMessageW(m_hwnd, WM_SETREDRAW, FALSE, 0);
                SendMessageW(m_hwnd, LB_RESETCONTENT, 0, 0);
                for (const std::string& line : box.Lines()) {
                    Insert(-1, line);
                }
                SendMessageW(m_hwnd, WM_SETREDRAW, TRUE, 0);
                InvalidateRect(m_hwnd, nullptr, TRUE);
                break;
        }
    }

  private:
    void Insert(int index, const std::string& line) {
        const std::wstring text = Wide(line);
        // The list box keeps its own copy of the string, so the local one may end here.
        SendMessageW(m_hwnd, LB_INSERTSTRING, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(text.c_str()));
    }

    pagekit::ListBox& m_box;
    HWND m_hwnd;
    bool* m_written;  // told of every change, or nullptr
};

// Makes the dialog first, then brings its controls to the page's present state, and attaches
// itself as the page's view last, when the controls it would update exist.
PageDialog::PageDialog(pagekit::Page& page, HWND parent, const Translation* translation,
                       Accessibility& accessibility)
    : m_page(page), m_translation(translation), m_accessibility(accessibility) {
    const std::vector<WORD> words = BuildDialogTemplate(page.Template(), translation);
    m_hwnd = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                        reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), parent,
                                        &PageDialog::DialogProc, reinterpret_cast<LPARAM>(this));
    const PageTemplate& tmpl = page.Template();
    for (const ControlTemplate& control : tmpl.controls) {
        // Controls without a positive id cannot be told apart by GetDlgItem, so they are not
        // looked up and get no name.
        HWND hwnd = control.id > 0 ? GetDlgItem(m_hwnd, control.id) : nullptr;
        if (!control.name.empty() && hwnd != nullptr) {
            m_accessibility.Name(hwnd, SpokenName(translation, tmpl, control));
        }
        if (control.kind == ControlKind::AutoRadioButton) {
            // The view hears of changes only, so the state the page already has is copied here.
            CheckChanged(control.id, page.IsChecked(control.id));
        } else if (control.kind == ControlKind::ListBox) {
            if (pagekit::ListBox* box = page.GetListBox(control.id)) {
                const bool display = control.id == IDC_DISPLAY;
                // Only the display's mirror is given the flag, so writing to another list does not
                // count as a result for CommandDone.
                m_lists.push_back(std::make_unique<ListMirror>(
                    *box, hwnd, display ? &m_displayWritten : nullptr));
                if (display) {
                    m_display = hwnd;
                }
            }
        }
    }
    page.SetCheckView(this);
    page.SetCommandView(this);
}

PageDialog::~PageDialog() {
    // Takes down in reverse: the page stops calling this object, the mirrors leave their list
    // boxes, the names are cleared by the controls' handles, and the dialog goes last.
    m_page.SetCheckView(nullptr);
    m_page.SetCommandView(nullptr);
    m_lists.clear();
    for (const ControlTemplate& control : m_page.Template().controls) {
        if (!control.name.empty()) {
            m_accessibility.Forget(GetDlgItem(m_hwnd, control.id));
        }
    }
    if (m_hwnd != nullptr) {
        DestroyWindow(m_hwnd);
    }
}

void PageDialog::CheckChanged(int id, bool checked) {
    CheckDlgButton(m_hwnd, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void PageDialog::CommandDone(int id) {
    // The flag is read and cleared before the early return, so what one command wrote is not
    // credited to the next, whatever kind of page this is.
    const bool written = m_displayWritten;
    m_displayWritten = false;
    const auto* page = dynamic_cast<const CSkelmarBasePropertyPage*>(&m_page);
    if (page == nullptr) {
        return;
    }
    const Translation* translation = m_translation;
    const std::string said =
        Announcement(*page, id, written, [translation](std::string_view english) {
            return std::string(Translate(translation, kSpokenContext, english));
        });
    // An empty announcement ends in Announce without a sound, as does one on a page with no
    // display.
    m_accessibility.Announce(m_display, said);
}

INT_PTR CALLBACK PageDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Stores the object passed to CreateDialogIndirectParamW. Messages sent before
        // WM_INITDIALOG, such as WM_SETFONT, find null below and get the dialog's default
        // handling.
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        return TRUE;
    }
    auto* self = reinterpret_cast<PageDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (self == nullptr) {
        return FALSE;
    }
    // BN_CLICKED is zero, the same high word a menu command has, so the control's handle in lParam
    // is what tells a button's click from it. A list box's notifications carry other codes and
    // fall through.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && lParam != 0) {
        self->m_page.Click(LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace skelmar::win32
