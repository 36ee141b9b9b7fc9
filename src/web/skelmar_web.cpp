// The browser's way into the program: one command surface per module
// instance, the commands a page sends (clicks, keys, tabs, clipboard) and the
// numbers and texts it reads back. The page has no state of its own: it
// compares the change counts with those it last showed and fetches a text
// only where one has moved.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/commands.h"
#include "app/json.h"
#include "app/key_offer.h"
#include "app/language_choice.h"
#include "calc/basepage.h"
#include "calc/locale_number.h"
#include "calc/utf8.h"
#include "pagekit/messages.h"
#include "res/layout.h"
#include "res/strings.h"
#include "res/templates.h"

namespace skelmar::web {

namespace {

std::unique_ptr<Commands> g_commands;

}  // namespace

// The module's one program, started on the first call, and its shown page.
Commands& Surface() {
    if (!g_commands) {
        g_commands = std::make_unique<Commands>();
    }
    return *g_commands;
}

CSkelmarApp& App() {
    return Surface().App();
}

pagekit::Page& ActivePage() {
    return *App().Sheet().GetActivePage();
}

namespace {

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

void AppendBox(Json& out, const Box& box) {
    out.Open('[').Number(box.x).Number(box.y).Number(box.cx).Number(box.cy).Close(']');
}

void AppendControl(Json& out, const PageTemplate& page, const ControlTemplate& control,
                   Direction direction, const TextLookUp& lookUp) {
    out.Open('{');
    out.Key("kind").String(KindName(control.kind));
    out.Key("id").Number(control.id);
    out.Key("name").String(control.name);
    out.Key("caption").String(control.caption);
    out.Key("place");
    AppendBox(out, PlaceOf(page, control, direction, Arrangement::kSideBySide));
    out.Key("stacked");
    AppendBox(out, PlaceOf(page, control, direction, Arrangement::kStacked));
    out.Key("narrow");
    AppendBox(out, PlaceOf(page, control, direction, Arrangement::kStackedNarrow));
    const ControlTemplate* frame = HoldingFrame(page, control);
    out.Key("frame").Number(frame != nullptr ? frame - page.controls.data() : -1);
    if (control.kind == ControlKind::GroupBox) {
        // How the arrow keys move among its buttons.
        out.Key("rowRightToLeft")
            .Bool(RowDirection(page, control, direction) == Direction::kRightToLeft);
    }
    out.Key("groupStart").Bool(control.groupStart);
    out.Key("tabStop").Bool(control.tabStop);
    out.Key("disabled").Bool(control.disabled);
    out.Key("leftToRight").Bool(CaptionKeptLeftToRight(control.caption));
    // Named as the window names it, in the page's language.
    out.Key("accessibleName").String(TranslatedControlName(page, control, lookUp));
    out.Key("help").String(ControlHelp(page.id, control.id));
    if (control.kind == ControlKind::StaticText) {
        out.Key("lines").Open('[');
        for (const std::string_view line : TextLines(control)) {
            out.String(line);
        }
        out.Close(']');
    }
    out.Close('}');
}

}  // namespace

// The tabs in tab order, each with its controls placed for the page's
// direction, and the program's texts: everything the page draws comes from
// here. `lookUp(context, english)` is the page's translation of a text (a
// string, or undefined where it has none); the names for screen readers come
// translated, the other texts in English.
std::string Layout(bool rightToLeft, const emscripten::val& lookUp) {
    const Direction direction = rightToLeft ? Direction::kRightToLeft : Direction::kLeftToRight;
    const TextLookUp translated = [&lookUp](
                                      std::string_view context,
                                      std::string_view english) -> std::optional<std::string> {
        const emscripten::val text = lookUp(std::string(context), std::string(english));
        if (!text.isString()) {
            return std::nullopt;
        }
        return text.as<std::string>();
    };
    const CSkelmarPropertySheet& sheet = App().Sheet();
    Json out;
    out.Open('{');
    out.Key("caption").String(sheet.Caption());
    out.Key("version").String(SKELMAR_VERSION);
    out.Key("longestPaste").Number(static_cast<int>(CSkelmarBasePropertyPage::kLongestPaste));
    out.Key("tabs").Open('[');
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        const PageTemplate& page = sheet.GetPage(i)->Template();
        out.Open('{');
        out.Key("id").Number(page.id);
        out.Key("caption").String(page.caption);
        out.Key("size");
        AppendBox(out, PageBox(page, Arrangement::kSideBySide));
        out.Key("stackedSize");
        AppendBox(out, PageBox(page, Arrangement::kStacked));
        out.Key("narrowSize");
        AppendBox(out, PageBox(page, Arrangement::kStackedNarrow));
        out.Key("controls").Open('[');
        for (const ControlTemplate& control : page.controls) {
            AppendControl(out, page, control, direction, translated);
        }
        out.Close(']');
        out.Close('}');
    }
    out.Close(']');
    out.Close('}');
    return out.Text();
}

void Click(int id) {
    Surface().Click(id);
}

bool KeyDown(unsigned code) {
    return Surface().KeyDown(code);
}

bool Char(unsigned ch) {
    return Surface().Char(ch);
}

bool ShowTab(int index) {
    return Surface().ShowTab(index);
}

std::string CopyText() {
    return Surface().CopyText();
}

bool Paste(const std::string& text) {
    return Surface().Paste(text);
}

int Tab() {
    return Surface().Tab();
}

unsigned DisplayChanges() {
    return Surface().DisplayChanges();
}

unsigned TapeChanges() {
    return Surface().TapeChanges();
}

unsigned CheckChanges() {
    return Surface().CheckChanges();
}

std::string DisplayText() {
    return Surface().DisplayText();
}

int TapeLength() {
    return Surface().TapeLength();
}

std::string TapeLine(int index) {
    return Surface().TapeLine(index);
}

std::string TapeText() {
    return Surface().TapeText();
}

unsigned Announcements() {
    return Surface().Announcements();
}

std::string Announced() {
    return Surface().Announced();
}

// The page's "Spoken" translations, an object of English text to the
// user's, for the core's announcements; a text it lacks stays English.
void SetSpoken(const emscripten::val& texts) {
    std::map<std::string, std::string, std::less<>> spoken;
    const emscripten::val entries =
        emscripten::val::global("Object").call<emscripten::val>("entries", texts);
    const int count = entries["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const emscripten::val entry = entries[i];
        if (entry[1].isString()) {
            spoken.emplace(entry[0].as<std::string>(), entry[1].as<std::string>());
        }
    }
    Surface().SetSpokenLookup([spoken = std::move(spoken)](std::string_view english) {
        const auto found = spoken.find(english);
        return found != spoken.end() ? found->second : std::string(english);
    });
}

// The checked radio buttons as a JSON array.
std::string Checked() {
    Json out;
    out.Open('[');
    for (const int id : Surface().Checked()) {
        out.Number(id);
    }
    out.Close(']');
    return out.Text();
}

// The rules the page leaves to the core: a key press offered to the shown
// page, a paste read in the browser's locale, the language chosen, where an
// arrow key moves. A key comes as numbers, its character (0 for none) as its
// code point: the page offers every key typed, and an object or a string costs
// the binding more to read than the key costs the core.
bool OfferKeyPress(unsigned virtualKey, bool alt, bool control, bool meta, unsigned character) {
    KeyPress key;
    key.virtualKey = virtualKey;
    key.alt = alt;
    key.control = control;
    key.meta = meta;
    if (character != 0) {
        key.text = Utf8Of(static_cast<char32_t>(character));
    }
    return Surface().Key(key);
}

bool PasteInBrowserLocale(const std::string& text, const NumberSymbols& symbols) {
    CSkelmarBasePropertyPage* calc = Surface().App().ActiveCalculatorPage();
    return calc != nullptr && PasteInLocale(*calc, text, symbols);
}

// Where an arrow key (KeyboardEvent.key) moves in a row of the page's
// controls seen in that direction: 1, -1, or 0 for a key that is no arrow.
int ArrowStep(const std::string& key, bool rightToLeft) {
    static const std::map<std::string, Arrow, std::less<>> kArrows = {
        {"ArrowLeft", Arrow::kLeft},
        {"ArrowRight", Arrow::kRight},
        {"ArrowUp", Arrow::kUp},
        {"ArrowDown", Arrow::kDown},
    };
    const auto found = kArrows.find(key);
    if (found == kArrows.end()) {
        return 0;
    }
    return RowStep(found->second, rightToLeft ? Direction::kRightToLeft : Direction::kLeftToRight);
}

std::string ChooseBrowserLanguage(const emscripten::val& wanted, const emscripten::val& available) {
    return ChooseLanguage(emscripten::vecFromJSArray<std::string>(wanted),
                          emscripten::vecFromJSArray<std::string>(available));
}

}  // namespace skelmar::web

EMSCRIPTEN_BINDINGS(skelmar_rules) {
    using namespace skelmar;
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
    emscripten::function("arrowStep", &web::ArrowStep);
}

EMSCRIPTEN_BINDINGS(skelmar) {
    using namespace skelmar::web;
    emscripten::function("layout", &Layout);
    emscripten::function("click", &Click);
    emscripten::function("keyDown", &KeyDown);
    emscripten::function("char", &Char);
    emscripten::function("showTab", &ShowTab);
    emscripten::function("copyText", &CopyText);
    emscripten::function("paste", &Paste);
    emscripten::function("tab", &Tab);
    emscripten::function("displayChanges", &DisplayChanges);
    emscripten::function("tapeChanges", &TapeChanges);
    emscripten::function("checkChanges", &CheckChanges);
    emscripten::function("displayText", &DisplayText);
    emscripten::function("tapeLength", &TapeLength);
    emscripten::function("tapeLine", &TapeLine);
    emscripten::function("checked", &Checked);
    emscripten::function("tapeText", &TapeText);
    emscripten::function("announcements", &Announcements);
    emscripten::function("announced", &Announced);
    emscripten::function("setSpoken", &SetSpoken);
}
