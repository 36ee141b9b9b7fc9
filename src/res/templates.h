// The page layouts as data: every control with its kind, identifier, caption,
// position and size in dialog units, in template (tab) order. The headless pages
// derive their radio groups from this data and the window draws from it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace skelmar {

enum class ControlKind {
    PushButton,
    AutoRadioButton,
    GroupBox,
    ListBox,
    StaticText,  // the About page's centred text
};

struct ControlTemplate {
    ControlKind kind;
    int id;                 // IDC_STATIC for group boxes and static text
    std::string_view name;  // the identifier's name ("IDC_DIGIT7"); empty for static controls
    std::string_view caption;
    int x, y, cx, cy;  // dialog units
    bool groupStart;   // a radio group runs from one group start to the next
    bool tabStop;
    bool disabled;
    bool verticalScroll;  // list boxes: the tape scrolls, the display does not
};

struct PageTemplate {
    int id;                     // IDD_...
    std::string_view caption;   // the tab label
    int cx, cy;                 // dialog units
    std::string_view fontFace;  // the face the layout was designed for
    int fontPointSize;
    std::span<const ControlTemplate> controls;
};

// The template with identifier `id`, or nullptr when there is none.
const PageTemplate* FindPageTemplate(int id);

// Every page template, in ascending order of identifier.
std::span<const PageTemplate> AllPageTemplates();

// The control of `page` with identifier `id` (the first one, in template
// order), or nullptr.
const ControlTemplate* FindControl(const PageTemplate& page, int id);

// The identifier for a control name such as "IDC_DIGIT7", or 0 when the name is
// unknown. 1054 and 1055 each have two names.
int ControlIdFromName(std::string_view name);

// Whether `id` is one of the calculator block's keys (digits, operators,
// point, sign, "=", the clear and memory keys).
bool IsKeypadKey(int id);

// The name a screen reader gives the group box `frame` of `page`: its
// caption, or for the keypad's uncaptioned boxes what they hold ("Clear",
// "Memory", "Keypad").
std::string_view FrameName(const PageTemplate& page, const ControlTemplate& frame);

// The name a screen reader gives `control` of `page`, which begins with the
// caption shown where that is a word: a keypad symbol's spoken name ("Add"),
// keypad letters with their meaning ("CE, clear entry"), "Display" or "Tape"
// for the list boxes, else its caption, followed by what the button does
// where the same caption stands on several buttons of the page
// ("Temperature, store temperature"). Both the window and the page use it.
std::string AccessibleControlName(const PageTemplate& page, const ControlTemplate& control);

// A front end's translations: the text `english` of `context` ("Name",
// "Caption") in the user's language, or nothing where it has none.
using TextLookUp =
    std::function<std::optional<std::string>(std::string_view context, std::string_view english)>;

// The name a screen reader gives `control` of `page` in the user's language:
// its English name (FrameName for a group box, else AccessibleControlName)
// translated whole in "Name", as languages put a row's word elsewhere; else,
// where that name is the caption, the translated caption ("Caption"); else
// the English name. Every front end names its controls by it.
std::string TranslatedControlName(const PageTemplate& page, const ControlTemplate& control,
                                  const TextLookUp& lookUp);

}  // namespace skelmar
