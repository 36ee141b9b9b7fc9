// The page layouts. The calculator block (keypad, its three frames and the two
// list boxes) is defined once and spliced into each quantity page at the place
// its tab order asks for.
#include "res/templates.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <utility>

#include "res/layout.h"
#include "res/resource.h"
#include "res/strings.h"

namespace skelmar {
namespace {

using Controls1 = std::array<ControlTemplate, 1>;

// A control's identifier and its name, written once: "SKELMAR_CONTROL(IDC_CLEAR)"
// stands for "IDC_CLEAR, \"IDC_CLEAR\"".
#define SKELMAR_CONTROL(identifier) identifier, #identifier

// The builders fill ControlTemplate by position, and its last four fields are all bool
// (groupStart, tabStop, disabled, verticalScroll). Reordering those fields would still compile but
// change what every control means. A push button built here is an enabled tab stop that starts no
// group.
constexpr ControlTemplate Button(int id, std::string_view name, std::string_view caption, int x,
                                 int y, int cx, int cy) {
    return {ControlKind::PushButton, id, name, caption, x, y, cx, cy, false, true, false, false};
}

// The caller picks both flags, since they differ from one unit group to the next. On the Wind page
// "mph" and "Fahrenheit" pass groupStart as true, which splits the seven radio buttons into a
// group of four and a group of three.
constexpr ControlTemplate Radio(int id, std::string_view name, std::string_view caption, int x,
                                int y, int cx, int cy, bool groupStart, bool tabStop) {
    return {ControlKind::AutoRadioButton,
            id,
            name,
            caption,
            x,
            y,
            cx,
            cy,
            groupStart,
            tabStop,
            false,
            false};
}

// Every frame gets the same identifier, IDC_STATIC, and no name, so an identifier cannot tell two
// frames apart. Code that needs one particular frame has to compare addresses, as FrameName does.
constexpr ControlTemplate Frame(std::string_view caption, int x, int y, int cx, int cy) {
    return {
        ControlKind::GroupBox, IDC_STATIC, {}, caption, x, y, cx, cy, false, false, false, false};
}

// A list box has no caption of its own, which is why AccessibleControlName names it from its
// identifier.
constexpr ControlTemplate List(int id, std::string_view name, int x, int y, int cx, int cy,
                               bool disabled, bool verticalScroll) {
    return {ControlKind::ListBox, id, name, {}, x, y, cx, cy, false, true, disabled,
            verticalScroll};
}

// Joins the parts of a page in tab order.
template <std::size_t... N>
constexpr auto Concat(const std::array<ControlTemplate, N>&... parts) {
    // The size is the sum of the parts' sizes, so adding a control to a part needs no count
    // changed here. For the Temperature page it is 12 + 23 + 1 + 3 + 3 + 1 + 1 = 44. The empty
    // braces initialize every element, so no control holds an indeterminate value before the copy.
    std::array<ControlTemplate, (N + ... + 0)> out{};
    // The fold over the comma operator runs strictly left to right, and each copy returns the
    // place where the next part begins. The order of the arguments is therefore the order of the
    // controls on the page.
    auto next = out.begin();
    ((next = std::copy(parts.begin(), parts.end(), next)), ...);
    return out;
}

// --- The calculator block, shared by the four quantity pages ---------------------

// In tab order: clear keys, memory keys, then the digit pad row by row.
constexpr std::array<ControlTemplate, 23> kKeypad = {
    Button(SKELMAR_CONTROL(IDC_CLEAR), "C", 169, 14, 16, 14),
    Button(SKELMAR_CONTROL(IDC_CLEAR_ENTRY), "CE", 189, 14, 16, 14),
    Button(SKELMAR_CONTROL(IDC_BACKSPACE), "<-", 209, 14, 16, 14),
    Button(SKELMAR_CONTROL(IDC_MEMORY_CLEAR), "MC", 169, 40, 16, 14),
    Button(SKELMAR_CONTROL(IDC_MEMORY_RECALL), "MR", 189, 40, 16, 14),
    Button(SKELMAR_CONTROL(IDC_MEMORY_STORE), "MS", 209, 40, 16, 14),
    Button(SKELMAR_CONTROL(IDC_DIGIT7), "7", 169, 65, 11, 14),
    Button(SKELMAR_CONTROL(IDC_DIGIT8), "8", 184, 65, 11, 14),
    Button(SKELMAR_CONTROL(IDC_DIGIT9), "9", 199, 65, 11, 14),
    Button(SKELMAR_CONTROL(IDC_MULTIPLY), "*", 214, 65, 11, 14),
    Button(SKELMAR_CONTROL(IDC_DIGIT4), "4", 169, 82, 11, 14),
    Button(SKELMAR_CONTROL(IDC_DIGIT5), "5", 184, 82, 11, 14),
    Button(SKELMAR_CONTROL(IDC_DIGIT6), "6", 199, 82, 11, 14),
    Button(SKELMAR_CONTROL(IDC_SUBTRACT), "-", 214, 82, 11, 14),
    Button(SKELMAR_CONTROL(IDC_DIGIT1), "1", 169, 99, 11, 14),
    Button(SKELMAR_CONTROL(IDC_DIGIT2), "2", 184, 99, 11, 14),
    Button(SKELMAR_CONTROL(IDC_DIGIT3), "3", 199, 99, 11, 14),
    Button(SKELMAR_CONTROL(IDC_ADD), "+", 214, 99, 11, 14),
    Button(SKELMAR_CONTROL(IDC_DIGIT0), "0", 169, 117, 11, 14),
    Button(SKELMAR_CONTROL(IDC_SIGN), "+/-", 184, 117, 11, 14),
    Button(SKELMAR_CONTROL(IDC_POINT), ".", 199, 117, 11, 14),
    Button(SKELMAR_CONTROL(IDC_DIVIDE), "/", 214, 117, 11, 14),
    Button(SKELMAR_CONTROL(IDC_EQUALS), "=", 214, 134, 11, 14),
};

// The uncaptioned frames around the clear keys, the memory keys and the digit pad.
constexpr std::array<ControlTemplate, 3> kKeypadFrames = {
    Frame({}, 163, 7, 68, 26),
    Frame({}, 163, 32, 68, 26),
    Frame({}, 163, 57, 68, 95),
};

// The tape ends at y 20 + 132 = 152, level with the bottom of the digit pad's frame (57 + 95). It
// is kept apart from the display because the pages place the two at different points in their
// order.
constexpr Controls1 kTape = {List(SKELMAR_CONTROL(IDC_TAPE), 235, 20, 86, 132, false, true)};
constexpr Controls1 kDisplay = {List(SKELMAR_CONTROL(IDC_DISPLAY), 235, 10, 86, 11, false, false)};

// --- Temperature ------------------------------------------------------------------

constexpr std::array<ControlTemplate, 12> kTemperatureButtons = {
    Radio(SKELMAR_CONTROL(IDC_FAHRENHEIT), "Fahrenheit", 28, 18, 53, 10, true, true),
    Radio(SKELMAR_CONTROL(IDC_CELSIUS), "Celsius", 82, 18, 38, 10, false, false),
    Radio(SKELMAR_CONTROL(IDC_KELVIN), "Kelvin", 121, 18, 35, 10, false, false),
    Button(SKELMAR_CONTROL(IDC_STORE_TEMPERATURE), "Temperature", 28, 40, 46, 14),
    Button(SKELMAR_CONTROL(IDC_STORE_DEW_POINT), "Dew Point", 78, 40, 40, 14),
    Button(SKELMAR_CONTROL(IDC_STORE_HUMIDITY), "Humidity", 122, 40, 34, 14),
    Button(SKELMAR_CONTROL(IDC_RECALL_TEMPERATURE), "Temperature", 27, 66, 46, 14),
    Button(SKELMAR_CONTROL(IDC_RECALL_DEW_POINT), "Dew Point", 77, 66, 40, 14),
    Button(SKELMAR_CONTROL(IDC_RECALL_HUMIDITY), "Humidity", 121, 66, 34, 14),
    Button(SKELMAR_CONTROL(IDC_CALC_HEAT_INDEX), "Heat Index", 27, 93, 46, 14),
    Button(SKELMAR_CONTROL(IDC_CALC_DEW_POINT), "Dew Point", 77, 93, 40, 14),
    Button(SKELMAR_CONTROL(IDC_CALC_HUMIDITY), "Humidity", 121, 93, 34, 14),
};

// These captions are more than labels: RowCaption reads them to build the names of buttons that
// share a caption. Changing "Store" here also changes the spoken "Dew Point, store dew point", and
// with it the text used as the key for its translation.
constexpr std::array<ControlTemplate, 3> kTemperatureFrames = {
    Frame("Units", 7, 7, 153, 26),
    Frame("Store", 7, 32, 153, 26),
    Frame("Calculate", 7, 83, 153, 69),
};

// Kept out of the array above because it comes last in the page's order, after the display.
constexpr Controls1 kTemperatureRecallFrame = {Frame("Recall", 7, 57, 153, 26)};

// Here the tape comes straight after the keypad, before the frames, whereas the other three
// quantity pages put it after them.
constexpr auto kTemperatureControls =
    Concat(kTemperatureButtons, kKeypad, kTape, kTemperatureFrames, kKeypadFrames, kDisplay,
           kTemperatureRecallFrame);

// --- Wind -------------------------------------------------------------------------

constexpr std::array<ControlTemplate, 12> kWindButtons = {
    Radio(SKELMAR_CONTROL(IDC_MPH), "mph", 28, 18, 29, 10, true, true),
    Radio(SKELMAR_CONTROL(IDC_KNOTS), "knots", 59, 18, 33, 10, false, true),
    Radio(SKELMAR_CONTROL(IDC_KMH), "km/h", 94, 18, 33, 10, false, true),
    Radio(SKELMAR_CONTROL(IDC_MPS), "m/s", 129, 18, 28, 10, false, true),
    Radio(SKELMAR_CONTROL(IDC_FAHRENHEIT), "Fahrenheit", 28, 43, 53, 10, true, true),
    Radio(SKELMAR_CONTROL(IDC_CELSIUS), "Celsius", 82, 43, 38, 10, false, false),
    Radio(SKELMAR_CONTROL(IDC_KELVIN), "Kelvin", 121, 43, 35, 10, false, false),
    Button(SKELMAR_CONTROL(IDC_STORE_WIND_SPEED), "Wind Speed", 28, 65, 46, 14),
    Button(SKELMAR_CONTROL(IDC_STORE_TEMPERATURE), "Temperature", 78, 65, 47, 14),
    Button(SKELMAR_CONTROL(IDC_RECALL_WIND_SPEED), "Wind Speed", 27, 91, 46, 14),
    Button(SKELMAR_CONTROL(IDC_RECALL_TEMPERATURE), "Temperature", 77, 91, 47, 14),
    Button(SKELMAR_CONTROL(IDC_CALC_WIND_CHILL), "Wind Chill", 28, 118, 46, 14),
};

// RowCaption needs each button to lie wholly inside its row's frame. "Temperature" in the Store
// row spans y 65 to 79, within this Store frame's 57 to 83; moving either one alone can lose the
// button its row.
constexpr std::array<ControlTemplate, 4> kWindFrames = {
    Frame("Wind Speed Units", 7, 7, 153, 26),
    Frame("Temperature Units", 7, 32, 153, 26),
    Frame("Store", 7, 57, 153, 26),
    Frame("Calculate", 7, 109, 153, 42),
};

constexpr Controls1 kWindRecallFrame = {Frame("Recall", 7, 83, 153, 26)};

constexpr auto kWindControls =
    Concat(kWindButtons, kKeypad, kWindFrames, kKeypadFrames, kTape, kDisplay, kWindRecallFrame);

// --- Pressure ---------------------------------------------------------------------

constexpr std::array<ControlTemplate, 14> kPressureButtons = {
    Radio(SKELMAR_CONTROL(IDC_INHG), "Inches Hg", 28, 18, 49, 10, true, true),
    Radio(SKELMAR_CONTROL(IDC_MMHG), "mm Hg", 80, 18, 38, 10, false, true),
    Radio(SKELMAR_CONTROL(IDC_MILLIBAR), "millibar", 121, 18, 37, 10, false, true),
    // A tab stop as every unit group is: a group that no key reaches would leave
    // the altitude unit to the mouse.
    Radio(SKELMAR_CONTROL(IDC_FEET), "Feet", 28, 43, 30, 10, true, true),
    Radio(SKELMAR_CONTROL(IDC_METERS), "Meters", 64, 43, 37, 10, false, false),
    Button(SKELMAR_CONTROL(IDC_STORE_SEA_LEVEL), "Sea Level", 28, 66, 48, 14),
    Button(SKELMAR_CONTROL(IDC_STORE_OBSERVED), "Observed", 78, 66, 48, 14),
    Button(SKELMAR_CONTROL(IDC_STORE_ALTITUDE), "Altitude", 128, 66, 28, 14),
    Button(SKELMAR_CONTROL(IDC_RECALL_SEA_LEVEL), "Sea Level", 27, 92, 48, 14),
    Button(SKELMAR_CONTROL(IDC_RECALL_OBSERVED), "Observed", 77, 92, 48, 14),
    Button(SKELMAR_CONTROL(IDC_RECALL_ALTITUDE), "Altitude", 127, 92, 28, 14),
    Button(SKELMAR_CONTROL(IDC_CALC_SEA_LEVEL), "Sea Level", 28, 120, 48, 14),
    Button(SKELMAR_CONTROL(IDC_CALC_OBSERVED), "Observed", 78, 120, 48, 14),
    Button(SKELMAR_CONTROL(IDC_CALC_ALTITUDE), "Altitude", 128, 120, 28, 14),
};

// "Store" and "Calculate" tell apart buttons with equal captions, such as the several called "Sea
// Level"; the third such row, "Recall", is in the trailing frames.
constexpr std::array<ControlTemplate, 3> kPressureFrames = {
    Frame("Pressure Units", 7, 7, 153, 26),
    Frame("Store", 7, 58, 153, 26),
    Frame("Calculate", 7, 110, 153, 42),
};

// Both frames follow the display in the page's order, so they form a part of their own.
constexpr std::array<ControlTemplate, 2> kPressureTrailingFrames = {
    Frame("Recall", 7, 83, 153, 27),
    Frame("Altitude Units", 8, 32, 153, 26),
};

constexpr auto kPressureControls = Concat(kPressureButtons, kKeypad, kPressureFrames, kKeypadFrames,
                                          kTape, kDisplay, kPressureTrailingFrames);

// --- Precipitation ----------------------------------------------------------------

constexpr std::array<ControlTemplate, 3> kPrecipitationButtons = {
    Radio(SKELMAR_CONTROL(IDC_INCHES), "inches", 28, 18, 37, 10, true, true),
    Radio(SKELMAR_CONTROL(IDC_CM), "cm", 71, 18, 25, 10, false, true),
    Radio(SKELMAR_CONTROL(IDC_MM), "mm", 102, 18, 27, 10, false, true),
};

constexpr Controls1 kPrecipitationFrames = {Frame("Units", 7, 7, 153, 26)};

// This page has units but no store, recall or calculate buttons, so it is the smallest of the four
// quantity pages: 3 + 23 + 1 + 3 + 1 + 1 = 32 controls.
constexpr auto kPrecipitationControls =
    Concat(kPrecipitationButtons, kKeypad, kPrecipitationFrames, kKeypadFrames, kTape, kDisplay);

// --- Base (never shown) -----------------------------------------------------------

constexpr auto kBaseControls =
    Concat(Controls1{Frame({}, 7, 7, 151, 145)}, kKeypad,
           Controls1{List(SKELMAR_CONTROL(IDC_TAPE), 236, 7, 85, 145, true, true)});

// --- About ------------------------------------------------------------------------

// The About text: its lines joined by single carriage returns, built at compile
// time so the caption points at static storage.
constexpr std::size_t kAboutTextSize = [] {
    // Counts one separator per line and takes one back at the end, since n lines need n - 1
    // separators. The eight lines hold 130 characters, so the size is 130 + 8 - 1 = 137.
    // kAboutLines must not be empty, or the subtraction would wrap around.
    std::size_t size = 0;
    for (std::string_view line : kAboutLines) {
        size += line.size() + 1;
    }
    return size - 1;
}();

// This fill has to match the count above exactly. If it wrote past the end, the constant
// evaluation would fail and the build would stop, rather than memory being overwritten at run
// time.
constexpr std::array<char, kAboutTextSize> kAboutTextChars = [] {
    std::array<char, kAboutTextSize> text{};
    auto next = text.begin();
    bool first = true;
    for (std::string_view line : kAboutLines) {
        // The separator goes before each line but the first, so none is added after the last.
        // Because the last line is empty, the text still ends with the carriage return written
        // before it.
        if (!first) {
            *next++ = '\r';
        }
        first = false;
        next = std::copy(line.begin(), line.end(), next);
    }
    return text;
}();

// The length is passed explicitly because the array has no terminating null character.
constexpr std::string_view kAboutText{kAboutTextChars.data(), kAboutTextChars.size()};

constexpr Controls1 kAboutControls = {
    ControlTemplate{ControlKind::StaticText,
                    IDC_STATIC,
                    {},
                    kAboutText,
                    107,
                    44,
                    112,
                    69,
                    false,
                    false,
                    false,
                    false},
};

// --- The templates ----------------------------------------------------------------

constexpr int kPageWidth = 328;
// With the width above, this leaves a margin of 7 units on the quantity pages: the list boxes end
// at x 235 + 86 = 321 and the lowest frame at y 152, while the leftmost and topmost frames start
// at 7 or just beyond. A control moved past those edges eats into the margin.
constexpr int kPageHeight = 159;
constexpr std::string_view kFontFace = "MS Sans Serif";
// Windows derives dialog units from the dialog's font, so the face and size belong with the
// coordinates: a different font would change what one unit measures.
constexpr int kFontPointSize = 8;

// The span refers to the caller's array and copies nothing, so the array must outlive the page.
// The constexpr arrays above have static storage, and the span also lets pages of different
// lengths share one type.
constexpr PageTemplate Page(int id, std::string_view caption,
                            std::span<const ControlTemplate> controls) {
    return {id, caption, kPageWidth, kPageHeight, kFontFace, kFontPointSize, controls};
}

// Ascending by identifier.
constexpr std::array<PageTemplate, 6> kPages = {
    Page(IDD_BASE, "Base", kBaseControls),
    Page(IDD_PRESSURE, "Pressure", kPressureControls),
    Page(IDD_WIND, "Wind", kWindControls),
    Page(IDD_PRECIPITATION, "Precipitation", kPrecipitationControls),
    Page(IDD_TEMPERATURE, "Temperature", kTemperatureControls),
    Page(IDD_ABOUT, "About", kAboutControls),
};

// Checks at compile time the order that AllPageTemplates promises, so a page inserted in the wrong
// place stops the build. Equal neighbours pass, since is_sorted rejects only a descent.
static_assert(std::is_sorted(kPages.begin(), kPages.end(),
                             [](const PageTemplate& a, const PageTemplate& b) {
                                 return a.id < b.id;
                             }));

#undef SKELMAR_CONTROL

// The # operator takes its argument unexpanded, so the text stays the identifier's name even where
// the identifier is itself a macro. Spelling out the pair type lets std::array deduce its element
// type and length from the list.
#define SKELMAR_NAMED(identifier)      \
    std::pair<std::string_view, int> { \
#identifier, identifier        \
    }

// Every control name, including both roles of 1054 and 1055.
constexpr std::array kControlNames = {
    SKELMAR_NAMED(IDC_DIGIT0),
    SKELMAR_NAMED(IDC_DIGIT1),
    SKELMAR_NAMED(IDC_DIGIT2),
    SKELMAR_NAMED(IDC_DIGIT3),
    SKELMAR_NAMED(IDC_DIGIT4),
    SKELMAR_NAMED(IDC_DIGIT5),
    SKELMAR_NAMED(IDC_DIGIT6),
    SKELMAR_NAMED(IDC_DIGIT7),
    SKELMAR_NAMED(IDC_DIGIT8),
    SKELMAR_NAMED(IDC_DIGIT9),
    SKELMAR_NAMED(IDC_TAPE),
    SKELMAR_NAMED(IDC_DISPLAY),
    SKELMAR_NAMED(IDC_POINT),
    SKELMAR_NAMED(IDC_CLEAR),
    SKELMAR_NAMED(IDC_CLEAR_ENTRY),
    SKELMAR_NAMED(IDC_BACKSPACE),
    SKELMAR_NAMED(IDC_MULTIPLY),
    SKELMAR_NAMED(IDC_SUBTRACT),
    SKELMAR_NAMED(IDC_ADD),
    SKELMAR_NAMED(IDC_DIVIDE),
    SKELMAR_NAMED(IDC_SIGN),
    SKELMAR_NAMED(IDC_EQUALS),
    SKELMAR_NAMED(IDC_MEMORY_CLEAR),
    SKELMAR_NAMED(IDC_MEMORY_RECALL),
    SKELMAR_NAMED(IDC_MEMORY_STORE),
    SKELMAR_NAMED(IDC_MPH),
    SKELMAR_NAMED(IDC_KNOTS),
    SKELMAR_NAMED(IDC_KMH),
    SKELMAR_NAMED(IDC_MPS),
    SKELMAR_NAMED(IDC_FAHRENHEIT),
    SKELMAR_NAMED(IDC_CELSIUS),
    SKELMAR_NAMED(IDC_KELVIN),
    SKELMAR_NAMED(IDC_INHG),
    SKELMAR_NAMED(IDC_MMHG),
    SKELMAR_NAMED(IDC_MILLIBAR),
    SKELMAR_NAMED(IDC_STORE_ALTITUDE),
    SKELMAR_NAMED(IDC_INCHES),
    SKELMAR_NAMED(IDC_CM),
    SKELMAR_NAMED(IDC_MM),
    SKELMAR_NAMED(IDC_STORE_WIND_SPEED),
    SKELMAR_NAMED(IDC_RECALL_ALTITUDE),
    SKELMAR_NAMED(IDC_STORE_SEA_LEVEL),
    SKELMAR_NAMED(IDC_RECALL_WIND_SPEED),
    SKELMAR_NAMED(IDC_STORE_OBSERVED),
    SKELMAR_NAMED(IDC_RECALL_SEA_LEVEL),
    SKELMAR_NAMED(IDC_RECALL_OBSERVED),
    SKELMAR_NAMED(IDC_STORE_TEMPERATURE),
    SKELMAR_NAMED(IDC_STORE_DEW_POINT),
    SKELMAR_NAMED(IDC_STORE_HUMIDITY),
    SKELMAR_NAMED(IDC_RECALL_TEMPERATURE),
    SKELMAR_NAMED(IDC_RECALL_DEW_POINT),
    SKELMAR_NAMED(IDC_RECALL_HUMIDITY),
    SKELMAR_NAMED(IDC_FEET),
    SKELMAR_NAMED(IDC_CALC_HUMIDITY),
    SKELMAR_NAMED(IDC_METERS),
    SKELMAR_NAMED(IDC_CALC_DEW_POINT),
    SKELMAR_NAMED(IDC_CALC_HEAT_INDEX),
    SKELMAR_NAMED(IDC_CALC_WIND_CHILL),
    SKELMAR_NAMED(IDC_CALC_ALTITUDE),
    SKELMAR_NAMED(IDC_CALC_SEA_LEVEL),
    SKELMAR_NAMED(IDC_CALC_OBSERVED),
    SKELMAR_NAMED(IDC_STATIC),
};

#undef SKELMAR_NAMED

}  // namespace

// The pointer leads into a static table, so it stays valid for the whole run and the caller must
// not free it. Callers have to handle the null result for an unknown identifier.
const PageTemplate* FindPageTemplate(int id) {
    for (const PageTemplate& page : kPages) {
        if (page.id == id) {
            return &page;
        }
    }
    return nullptr;
}

std::span<const PageTemplate> AllPageTemplates() {
    return kPages;
}

// Returns the address of the element itself, not of a copy, which FrameName relies on when it
// compares frames by address. Searching for IDC_STATIC finds just the first of the controls that
// share it.
const ControlTemplate* FindControl(const PageTemplate& page, int id) {
    for (const ControlTemplate& control : page.controls) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

namespace {

// Edges are inclusive, so a control that touches the frame from inside counts as held, and a box
// contains itself. The Temperature page's "Dew Point" at (78, 40), 40 by 14, reaches (118, 54) and
// so lies inside "Store", which reaches (160, 58).
bool Contains(const ControlTemplate& outer, const ControlTemplate& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// The caption of the smallest captioned group box around `control`, if any.
std::string_view RowCaption(std::span<const ControlTemplate> controls,
                            const ControlTemplate& control) {
    const ControlTemplate* best = nullptr;
    for (const ControlTemplate& box : controls) {
        // Boxes without a caption are passed over, as they have no row word to give. The area
        // comparison makes an inner frame win over an outer one, and being strict it keeps the
        // earlier box when two areas are equal.
        if (box.kind == ControlKind::GroupBox && !box.caption.empty() && Contains(box, control) &&
            (best == nullptr || box.cx * box.cy < best->cx * best->cy)) {
            best = &box;
        }
    }
    return best != nullptr ? best->caption : std::string_view();
}

}  // namespace

// `frame` must be an element of page.controls. The match for an uncaptioned box is by address, so
// a copy with the same position would get an empty name.
std::string_view FrameName(const PageTemplate& page, const ControlTemplate& frame) {
    if (!frame.caption.empty()) {
        return frame.caption;
    }
    struct Held {
        int id;
        std::string_view name;
    };
    // One key stands for each box: whichever frame holds that key takes the name beside it. This
    // local table hides the array of the same name at namespace scope. The names are string
    // literals, so the returned view stays valid after the table is gone.
    constexpr Held kKeypadFrames[] = {
        {IDC_CLEAR, "Clear"}, {IDC_MEMORY_CLEAR, "Memory"}, {IDC_DIGIT7, "Keypad"}};
    for (const auto& [id, name] : kKeypadFrames) {
        const ControlTemplate* held = FindControl(page, id);
        // `held` is null on a page without the keypad, such as About, and must be tested before it
        // is dereferenced.
        if (held != nullptr && HoldingFrame(page, *held) == &frame) {
            return name;
        }
    }
    return {};
}

// The order of the checks matters: a spoken name wins over everything, then list boxes are named
// by identifier, and only what remains is named by its caption and, if needed, its row.
std::string AccessibleControlName(const PageTemplate& page, const ControlTemplate& control) {
    if (const std::string_view spoken = SpokenName(control.id); !spoken.empty()) {
        return std::string(spoken);
    }
    if (control.kind == ControlKind::ListBox) {
        // Any list box other than the display is named as the tape, so a third kind of list would
        // need its own case here.
        return control.id == IDC_DISPLAY ? "Display" : "Tape";
    }
    // The loop also meets the control itself, so a button with a unique caption counts 1 and a
    // shared caption gives 2 or more. Group boxes are left out, since a frame's title does not
    // make a button ambiguous.
    int sameCaption = 0;
    for (const ControlTemplate& other : page.controls) {
        if ((other.kind == ControlKind::PushButton || other.kind == ControlKind::AutoRadioButton) &&
            other.caption == control.caption) {
            ++sameCaption;
        }
    }
    // On the Temperature page "Heat Index" occurs once and keeps its plain caption. "Dew Point"
    // occurs three times, so the one in the bottom row looks up "Calculate" and becomes "Dew
    // Point, calculate dew point".
    const std::string_view row = sameCaption > 1 ? RowCaption(page.controls, control) : "";
    // Also covers a repeated caption with no captioned frame around it, where there is no row word
    // to add.
    if (row.empty()) {
        return std::string(control.caption);
    }
    // The caption first, as shown, then what the button does ("Dew Point,
    // store dew point"), so that a user who says what a button shows is
    // understood.
    std::string doing = std::string(row) + ' ' + std::string(control.caption);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold. Only the part after the comma is lowered; the caption
    // in front keeps its capitals.
    std::transform(doing.begin(), doing.end(), doing.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::string(control.caption) + ", " + doing;
}

// `lookUp` must hold a callable, as calling an empty std::function throws. It is asked at most
// twice, first for the whole name and then for the caption.
std::string TranslatedControlName(const PageTemplate& page, const ControlTemplate& control,
                                  const TextLookUp& lookUp) {
    const std::string english = control.kind == ControlKind::GroupBox
                                    ? std::string(FrameName(page, control))
                                    : AccessibleControlName(page, control);
    // A nameless frame returns here, so the front end is not asked to translate an empty text.
    if (english.empty()) {
        return english;
    }
    if (std::optional<std::string> whole = lookUp("Name", english)) {
        return std::move(*whole);
    }
    // The second try is limited to names that are the bare caption, such as "Kelvin". For "Dew
    // Point, store dew point" a translated caption alone would drop what the button does, so
    // without a whole translation that name stays in English.
    if (english == control.caption) {
        return lookUp("Caption", english).value_or(english);
    }
    return english;
}

// Searches the same array that the pages are built from, so a key added to the block is recognized
// without a second list to keep in step. The tape and the display are not in that array and give
// false.
bool IsKeypadKey(int id) {
    return std::any_of(kKeypad.begin(), kKeypad.end(),
                       [id](const ControlTemplate& key) { return key.id == id; });
}

// The match is exact, including case and the "IDC_" prefix. Two names may lead to one identifier,
// so an identifier cannot always be turned back into the name it came from.
int ControlIdFromName(std::string_view name) {
    for (const auto& [known, id] : kControlNames) {
        if (known == name) {
            return id;
        }
    }
    return 0;
}

}  // namespace skelmar
