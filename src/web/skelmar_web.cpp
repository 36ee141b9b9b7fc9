// The browser's way into the program: one CSkelmarApp per module instance,
// the commands a page sends (clicks, keys, tabs, clipboard) and, after each,
// what the core holds for the page to show. The page has no state of its own.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/key_offer.h"
#include "app/language_choice.h"
#include "app/skelmar_app.h"
#include "calc/basepage.h"
#include "calc/locale_number.h"
#include "pagekit/messages.h"
#include "res/resource.h"
#include "res/strings.h"
#include "res/templates.h"
#include "web/json.h"

namespace skelmar::web {

namespace {

// Counts every change of a display, so that the page can announce each new
// text, also one equal to the text before it.
class DisplayWatch : public pagekit::ListBox::View {
  public:
    void ListChanged(const pagekit::ListBox&, pagekit::ListBox::Change) override { ++m_changes; }
    int Changes() const { return m_changes; }

  private:
    int m_changes = 0;
};

// Follows the tape of the shown page between two readings of the state, so
// that a long tape is not sent whole after every command: the lines inserted
// at the top since the last reading, or, after any other change, all lines.
class TapeWatch : public pagekit::ListBox::View {
  public:
    void ListChanged(const pagekit::ListBox&, pagekit::ListBox::Change change) override {
        if (change == pagekit::ListBox::Change::InsertedTop) {
            ++m_insertedTop;
        } else {
            m_whole = true;
        }
    }
    // Whether the next reading must send every line.
    bool Whole() const { return m_whole; }
    int InsertedTop() const { return m_insertedTop; }
    void WholeFromNowOn() { m_whole = true; }
    void Read() {
        m_whole = false;
        m_insertedTop = 0;
    }

  private:
    bool m_whole = true;
    int m_insertedTop = 0;
};

std::unique_ptr<CSkelmarApp> g_app;
DisplayWatch g_displayWatch;
TapeWatch g_tapeWatch;

CSkelmarApp& App() {
    if (!g_app) {
        g_app = std::make_unique<CSkelmarApp>();
        // Each page's display is watched from its creation, before its first
        // showing writes to it.
        pagekit::Sheet& sheet = g_app->Sheet();
        sheet.pageCreated = [&sheet](int index) {
            if (pagekit::ListBox* display = sheet.GetPage(index)->GetListBox(IDC_DISPLAY)) {
                display->SetView(&g_displayWatch);
            }
            if (pagekit::ListBox* tape = sheet.GetPage(index)->GetListBox(IDC_TAPE)) {
                tape->SetView(&g_tapeWatch);
            }
        };
        g_app->Start();
    }
    return *g_app;
}

pagekit::Page& ActivePage() {
    return *App().Sheet().GetActivePage();
}

std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
            return "button";
        case ControlKind::AutoRadioButton:
            return "radio";
        case ControlKind::GroupBox:
            return "group";
        case ControlKind::ListBox:
            return "list";
        case ControlKind::StaticText:
            return "text";
    }
    return "";
}

void AppendControl(Json& out, const PageTemplate& page, const ControlTemplate& control) {
    out.Open('{');
    out.Key("kind").String(KindName(control.kind));
    out.Key("id").Number(control.id);
    out.Key("name").String(control.name);
    out.Key("caption").String(control.caption);
    out.Key("x").Number(control.x);
    out.Key("y").Number(control.y);
    out.Key("cx").Number(control.cx);
    out.Key("cy").Number(control.cy);
    out.Key("groupStart").Bool(control.groupStart);
    out.Key("tabStop").Bool(control.tabStop);
    out.Key("disabled").Bool(control.disabled);
    out.Key("verticalScroll").Bool(control.verticalScroll);
    out.Key("accessibleName").String(AccessibleControlName(page, control));
    out.Key("help").String(ControlHelp(page.id, control.id));
    out.Close('}');
}

}  // namespace

// The tabs in tab order, each with its template, and the program's texts:
// everything the page draws comes from here.
std::string Layout() {
    const pagekit::Sheet& sheet = App().Sheet();
    Json out;
    out.Open('{');
    out.Key("caption").String(App().Sheet().Caption());
    out.Key("version").String(SKELMAR_VERSION);
    out.Key("longestPaste").Number(static_cast<int>(CSkelmarBasePropertyPage::kLongestPaste));
    out.Key("tabs").Open('[');
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        const PageTemplate& page = sheet.GetPage(i)->Template();
        out.Open('{');
        out.Key("id").Number(page.id);
        out.Key("caption").String(page.caption);
        out.Key("cx").Number(page.cx);
        out.Key("cy").Number(page.cy);
        out.Key("fontFace").String(page.fontFace);
        out.Key("fontPointSize").Number(page.fontPointSize);
        out.Key("controls").Open('[');
        for (const ControlTemplate& control : page.controls) {
            AppendControl(out, page, control);
        }
        out.Close(']');
        out.Close('}');
    }
    out.Close(']');
    out.Key("aboutLines").Open('[');
    for (const std::string_view line : kAboutLines) {
        out.String(line);
    }
    out.Close(']');
    out.Close('}');
    return out.Text();
}

// What the page shows now: the shown tab, its display (null on the About
// tab), the checked radio buttons of the shown page, and its tape: "tape"
// with every line (null on the About tab) after a tab change or any change
// but a new line on top, else "tapeTop", the lines new on top since the last
// reading. The page reads it after every command.
std::string State() {
    CSkelmarApp& app = App();
    const CSkelmarBasePropertyPage* calc = app.ActiveCalculatorPage();
    static int lastTab = -1;
    const int tab = app.Sheet().GetActiveIndex();
    if (tab != lastTab) {
        lastTab = tab;
        g_tapeWatch.WholeFromNowOn();
    }
    Json out;
    out.Open('{');
    out.Key("tab").Number(tab);
    out.Key("displayChanges").Number(g_displayWatch.Changes());
    out.Key("display");
    if (calc != nullptr) {
        out.Lines(calc->Display().Lines());
    } else {
        out.Null();
    }
    if (calc == nullptr) {
        out.Key("tape").Null();
    } else if (g_tapeWatch.Whole()) {
        out.Key("tape").Lines(calc->Tape().Lines());
    } else {
        const std::deque<std::string>& lines = calc->Tape().Lines();
        const auto count =
            std::min<size_t>(static_cast<size_t>(g_tapeWatch.InsertedTop()), lines.size());
        out.Key("tapeTop").Open('[');
        for (size_t i = 0; i < count; ++i) {
            out.String(lines[i]);
        }
        out.Close(']');
    }
    g_tapeWatch.Read();
    out.Key("checked").Open('[');
    for (const int id : ActivePage().CheckedRadioButtons()) {
        out.Number(id);
    }
    out.Close(']');
    out.Close('}');
    return out.Text();
}

void Click(int id) {
    ActivePage().Click(id);
}

// A key-down with a virtual-key code, then (when that was not taken) the
// characters typed: each returns whether the page took it.
bool KeyDown(unsigned code) {
    return ActivePage().PreTranslateMessage({pagekit::WM_KEYDOWN, code});
}

bool Char(unsigned ch) {
    return ActivePage().PreTranslateMessage({pagekit::WM_CHAR, ch});
}

// Whether a key would be taken, without running its command: the page uses
// it to keep such keys from the browser's own handling.
bool TakesKey(unsigned message, unsigned code) {
    return App().ActiveCalculatorPage() != nullptr && KeypadCommandFor({message, code}) != 0;
}

bool ShowTab(int index) {
    CSkelmarApp& app = App();
    return index >= 0 && index < app.Sheet().GetPageCount() && app.Sheet().SetActivePage(index);
}

std::string CopyText() {
    const CSkelmarBasePropertyPage* calc = App().ActiveCalculatorPage();
    return calc != nullptr ? calc->CopyText() : std::string();
}

bool Paste(const std::string& text) {
    CSkelmarBasePropertyPage* calc = App().ActiveCalculatorPage();
    return calc != nullptr && calc->PasteText(text);
}

// A fresh program, as after a reload: the benchmark and tests start over
// without making a new module.
void Restart() {
    g_app.reset();
    g_tapeWatch.WholeFromNowOn();
    App();
}

// The rules the page leaves to the core: a key press offered to the shown
// page, a paste read in the browser's locale, the language chosen.
bool OfferKeyPress(const KeyPress& key) {
    return OfferKey(
        key, [](const pagekit::Message& msg) { return ActivePage().PreTranslateMessage(msg); });
}

bool PasteInBrowserLocale(const std::string& text, const NumberSymbols& symbols) {
    CSkelmarBasePropertyPage* calc = App().ActiveCalculatorPage();
    return calc != nullptr && PasteInLocale(*calc, text, symbols);
}

std::string ChooseBrowserLanguage(const emscripten::val& wanted, const emscripten::val& available) {
    return ChooseLanguage(emscripten::vecFromJSArray<std::string>(wanted),
                          emscripten::vecFromJSArray<std::string>(available));
}

}  // namespace skelmar::web

EMSCRIPTEN_BINDINGS(skelmar_rules) {
    using namespace skelmar;
    emscripten::value_object<KeyPress>("KeyPress")
        .field("virtualKey", &KeyPress::virtualKey)
        .field("alt", &KeyPress::alt)
        .field("control", &KeyPress::control)
        .field("meta", &KeyPress::meta)
        .field("text", &KeyPress::text);
    emscripten::value_object<NumberSymbols>("NumberSymbols")
        .field("decimal", &NumberSymbols::decimal)
        .field("group", &NumberSymbols::group)
        .field("primaryGroup", &NumberSymbols::primaryGroup)
        .field("secondaryGroup", &NumberSymbols::secondaryGroup)
        .field("minus", &NumberSymbols::minus)
        .field("plus", &NumberSymbols::plus)
        .field("exponent", &NumberSymbols::exponent)
        .field("zero", &NumberSymbols::zero);
    emscripten::function("offerKey", &web::OfferKeyPress);
    emscripten::function("pasteInLocale", &web::PasteInBrowserLocale);
    emscripten::function("chooseLanguage", &web::ChooseBrowserLanguage);
}

EMSCRIPTEN_BINDINGS(skelmar) {
    using namespace skelmar::web;
    emscripten::function("layout", &Layout);
    emscripten::function("state", &State);
    emscripten::function("click", &Click);
    emscripten::function("keyDown", &KeyDown);
    emscripten::function("char", &Char);
    emscripten::function("takesKey", &TakesKey);
    emscripten::function("showTab", &ShowTab);
    emscripten::function("copyText", &CopyText);
    emscripten::function("paste", &Paste);
    emscripten::function("restart", &Restart);
}
