// Plays its input as a session of clicks, key-downs, characters, tab changes
// and pastes on a freshly started program (see events.h for the encoding) and,
// after every event, checks what a user relies on. A broken rule prints the
// event and the state before and after it, then aborts.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/skelmar_app.h"
#include "calc/calcstate.h"
#include "calc/engine.h"
#include "calc/units.h"
#include "fuzz/events.h"
#include "pagekit/messages.h"
#include "res/resource.h"
#include "res/templates.h"

namespace {

using skelmar::CSkelmarApp;
using skelmar::fuzz::EventKind;

// The current unit code of every unit group of every page, with its group.
struct UnitSlot {
    int tab;
    const skelmar::UnitGroup* group;
};

const std::array<UnitSlot, 6> kUnitSlots = {{
    {skelmar::kTemperatureTab, &skelmar::kTemperatureUnits},
    {skelmar::kWindTab, &skelmar::kSpeedUnits},
    {skelmar::kWindTab, &skelmar::kTemperatureUnits},
    {skelmar::kPressureTab, &skelmar::kPressureUnits},
    {skelmar::kPressureTab, &skelmar::kAltitudeUnits},
    {skelmar::kPrecipitationTab, &skelmar::kPrecipitationUnits},
}};

std::array<int, kUnitSlots.size()> UnitCodes(const CSkelmarApp& app) {
    return {app.Temperature().Units(),      app.Wind().SpeedUnits(),
            app.Wind().TempUnits(),         app.Pressure().PressureUnits(),
            app.Pressure().AltitudeUnits(), app.Precipitation().Units()};
}

// The stored quantities of all records, as bits so that NaNs compare.
constexpr std::size_t kStoredCount = 8;

std::array<std::uint64_t, kStoredCount> StoredBits(const CSkelmarApp& app) {
    const auto& t = app.Temperature().Record();
    const auto& w = app.Wind().Record();
    const auto& p = app.Pressure().Record();
    return {
        std::bit_cast<std::uint64_t>(t.m_temperature), std::bit_cast<std::uint64_t>(t.m_dewPoint),
        std::bit_cast<std::uint64_t>(t.m_humidity),    std::bit_cast<std::uint64_t>(w.m_windSpeed),
        std::bit_cast<std::uint64_t>(w.m_temperature), std::bit_cast<std::uint64_t>(p.m_seaLevel),
        std::bit_cast<std::uint64_t>(p.m_observed),    std::bit_cast<std::uint64_t>(p.m_altitude)};
}

enum class Role { Store, Recall, Calculate };

// The quantity buttons. 1054 and 1055 are buttons on the Temperature page but
// radio buttons on the Pressure page, so a button is known by page and id.
struct QuantityButton {
    int tab;
    int id;
    Role role;
    std::size_t field;  // the stored quantity a Store button writes
};

constexpr std::array<QuantityButton, 20> kQuantityButtons = {{
    {skelmar::kTemperatureTab, skelmar::IDC_STORE_TEMPERATURE, Role::Store, 0},
    {skelmar::kTemperatureTab, skelmar::IDC_STORE_DEW_POINT, Role::Store, 1},
    {skelmar::kTemperatureTab, skelmar::IDC_STORE_HUMIDITY, Role::Store, 2},
    {skelmar::kTemperatureTab, skelmar::IDC_RECALL_TEMPERATURE, Role::Recall, 0},
    {skelmar::kTemperatureTab, skelmar::IDC_RECALL_DEW_POINT, Role::Recall, 1},
    {skelmar::kTemperatureTab, skelmar::IDC_RECALL_HUMIDITY, Role::Recall, 2},
    {skelmar::kTemperatureTab, skelmar::IDC_CALC_HEAT_INDEX, Role::Calculate, 0},
    {skelmar::kTemperatureTab, skelmar::IDC_CALC_DEW_POINT, Role::Calculate, 0},
    {skelmar::kTemperatureTab, skelmar::IDC_CALC_HUMIDITY, Role::Calculate, 0},
    {skelmar::kWindTab, skelmar::IDC_STORE_WIND_SPEED, Role::Store, 3},
    {skelmar::kWindTab, skelmar::IDC_STORE_TEMPERATURE, Role::Store, 4},
    {skelmar::kWindTab, skelmar::IDC_RECALL_WIND_SPEED, Role::Recall, 3},
    {skelmar::kWindTab, skelmar::IDC_RECALL_TEMPERATURE, Role::Recall, 4},
    {skelmar::kWindTab, skelmar::IDC_CALC_WIND_CHILL, Role::Calculate, 0},
    {skelmar::kPressureTab, skelmar::IDC_STORE_SEA_LEVEL, Role::Store, 5},
    {skelmar::kPressureTab, skelmar::IDC_STORE_OBSERVED, Role::Store, 6},
    {skelmar::kPressureTab, skelmar::IDC_STORE_ALTITUDE, Role::Store, 7},
    {skelmar::kPressureTab, skelmar::IDC_RECALL_SEA_LEVEL, Role::Recall, 5},
    {skelmar::kPressureTab, skelmar::IDC_RECALL_OBSERVED, Role::Recall, 6},
    {skelmar::kPressureTab, skelmar::IDC_RECALL_ALTITUDE, Role::Recall, 7},
}};

const QuantityButton* FindQuantityButton(int tab, int id) {
    for (const QuantityButton& b : kQuantityButtons) {
        if (b.tab == tab && b.id == id) {
            return &b;
        }
    }
    return nullptr;
}

bool IsOperator(int command) {
    return command == skelmar::IDC_ADD || command == skelmar::IDC_SUBTRACT ||
           command == skelmar::IDC_MULTIPLY || command == skelmar::IDC_DIVIDE;
}

// The operation code an operator key writes into the record.
int OperationOf(int command) {
    switch (command) {
        case skelmar::IDC_ADD:
            return skelmar::OP_ADD;
        case skelmar::IDC_SUBTRACT:
            return skelmar::OP_SUBTRACT;
        case skelmar::IDC_MULTIPLY:
            return skelmar::OP_MULTIPLY;
        default:
            return skelmar::OP_DIVIDE;
    }
}

bool IsDigitOrPoint(int command) {
    return (command >= skelmar::IDC_DIGIT0 && command <= skelmar::IDC_DIGIT9) ||
           command == skelmar::IDC_POINT;
}

// What the user sees and what the program keeps, after one event.
struct Snapshot {
    int tab = -1;
    bool calculator = false;  // a quantity page is shown
    // The shown page's display lines and the size and top line of its tape;
    // on the About page, those carried from the quantity page shown last.
    // The tape itself is not copied: see TapeChanges.
    std::deque<std::string> display;
    std::size_t tapeSize = 0;
    std::string tapeTop;
    int entering = 0;
    int pending = 0;
    int afterOperator = 0;
    std::uint64_t value = 0;  // bits of the doubles
    std::uint64_t lastResult = 0;
    std::uint64_t memory = 0;
    std::array<std::uint64_t, kStoredCount> stored{};
    std::array<int, kUnitSlots.size()> units{};
    // The shown page's engine record (on the About page, the last one shown).
    std::uint64_t operand1 = 0, operand2 = 0, result = 0;
    int operation = 0;

    bool operator==(const Snapshot&) const = default;
};

// The display text as the keypad reads it: the line, or empty without one.
std::string DisplayText(const Snapshot& s) {
    return s.display.empty() ? std::string() : s.display.front();
}

double Value(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

Snapshot Take(const CSkelmarApp& app, const Snapshot* previous) {
    Snapshot s;
    s.tab = app.Sheet().GetActiveIndex();
    if (const skelmar::CSkelmarBasePropertyPage* page = app.ActiveCalculatorPage()) {
        s.calculator = true;
        s.display = page->Display().Lines();
        s.tapeSize = page->Tape().Lines().size();
        if (s.tapeSize > 0) {
            s.tapeTop = page->Tape().GetText(0);
        }
        const skelmar::CCalcEngine& record = *page->GetCalc();
        s.operand1 = std::bit_cast<std::uint64_t>(record.m_operand1);
        s.operand2 = std::bit_cast<std::uint64_t>(record.m_operand2);
        s.result = std::bit_cast<std::uint64_t>(record.m_result);
        s.operation = record.m_operation;
    } else if (previous != nullptr) {
        s.display = previous->display;
        s.tapeSize = previous->tapeSize;
        s.tapeTop = previous->tapeTop;
        s.operand1 = previous->operand1;
        s.operand2 = previous->operand2;
        s.result = previous->result;
        s.operation = previous->operation;
    }
    s.entering = skelmar::g_entering;
    s.pending = skelmar::g_pending;
    s.afterOperator = skelmar::g_afterOperator;
    s.value = std::bit_cast<std::uint64_t>(skelmar::g_value);
    s.lastResult = std::bit_cast<std::uint64_t>(skelmar::g_lastResult);
    s.memory = std::bit_cast<std::uint64_t>(skelmar::g_memory);
    s.stored = StoredBits(app);
    s.units = UnitCodes(app);
    return s;
}

// Counts what the tapes report about their changes, so that "unchanged" and
// "one line inserted at the top" are known without copying a long tape after
// every event.
class TapeChanges : public pagekit::ListBox::View {
  public:
    void ListChanged(const pagekit::ListBox&, pagekit::ListBox::Change change) override {
        ++m_counts[static_cast<std::size_t>(change)];
    }
    void Clear() { m_counts = {}; }
    int Count(pagekit::ListBox::Change change) const {
        return m_counts[static_cast<std::size_t>(change)];
    }
    bool None() const { return m_counts == std::array<int, 3>{}; }

  private:
    std::array<int, 3> m_counts{};
};

struct Event {
    EventKind kind;
    std::uint8_t arg;
    std::string_view text;  // of a paste
};

std::string Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    const std::size_t last = text.find_last_not_of(blanks);
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, last - first + 1));
}

// What a paste takes: one plain decimal number, blanks around it aside, of at
// most kLongestPaste characters. Told here by the C library: only digits,
// signs, points and exponent letters, all of them read by strtod (which also
// reads words and hexadecimal, kept out by the letters allowed).
bool IsPastableNumber(std::string_view text) {
    const std::string number = Trimmed(text);
    if (number.empty() || number.size() > skelmar::CSkelmarBasePropertyPage::kLongestPaste ||
        number.find_first_not_of("0123456789+-.eE") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    std::strtod(number.c_str(), &end);
    return end == number.c_str() + number.size();
}

std::string Clip(const std::string& text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) {
        return '"' + text + '"';
    }
    return '"' + text.substr(0, kShown) + "...\" (" + std::to_string(text.size()) + " chars)";
}

void Print(const char* label, const Snapshot& s) {
    std::fprintf(stderr,
                 "  %s: tab %d, display %zu line(s) %s, tape %zu line(s), top %s,\n"
                 "    entering %d, pending %d, after operator %d, value %.17g, last %.17g,\n"
                 "    memory %.17g, record %.17g %d %.17g -> %.17g\n",
                 label, s.tab, s.display.size(), Clip(DisplayText(s)).c_str(), s.tapeSize,
                 s.tapeSize == 0 ? "-" : Clip(s.tapeTop).c_str(), s.entering, s.pending,
                 s.afterOperator, Value(s.value), Value(s.lastResult), Value(s.memory),
                 Value(s.operand1), s.operation, Value(s.operand2), Value(s.result));
}

const char* KindName(EventKind kind) {
    switch (kind) {
        case EventKind::Click:
            return "click";
        case EventKind::KeyDown:
            return "key";
        case EventKind::Char:
            return "char";
        case EventKind::Tab:
            return "tab";
        case EventKind::Repeat:
            return "repeat";
        case EventKind::Paste:
            break;
    }
    return "paste";
}

// Plays the events of one input and checks every rule after each of them.
class Session {
  public:
    explicit Session(CSkelmarApp& app) : m_app(app), m_state(Take(app, nullptr)) {
        // As the window opens: the Temperature page, one empty display line.
        Expect(m_state.tab == skelmar::kTemperatureTab && m_state.calculator,
               "the program starts on the Temperature page");
        Expect(m_state.display == std::deque<std::string>{""} && m_state.tapeSize == 0,
               "the program starts with one empty display line and an empty tape");
        CheckShape(m_state);
        WatchTape();
    }

    void Play(const Event& e) {
        ++m_count;
        m_event = e;
        m_haveAfter = false;
        pagekit::Page* page = m_app.Sheet().GetActivePage();
        const bool calculator = m_state.calculator;
        m_tapeChanges.Clear();
        int command = 0;  // the control or keypad button the event reached
        int target = -1;  // the tab a tab change asks for
        bool pasted = false;
        bool ranCommand = false;  // a quantity page ran a command
        switch (e.kind) {
            case EventKind::Click: {
                const auto controls = page->Template().controls;
                const skelmar::ControlTemplate& control = controls[e.arg % controls.size()];
                command = control.id;
                m_detail = "control " + std::to_string(command);
                // Every button of a quantity page runs a command; boxes and
                // list boxes do not.
                ranCommand = calculator && (control.kind == skelmar::ControlKind::PushButton ||
                                            control.kind == skelmar::ControlKind::AutoRadioButton);
                page->Click(command);
                break;
            }
            case EventKind::KeyDown:
            case EventKind::Char: {
                const pagekit::Message msg{
                    e.kind == EventKind::KeyDown ? pagekit::WM_KEYDOWN : pagekit::WM_CHAR, e.arg};
                const int keypad = calculator ? skelmar::KeypadCommandFor(msg) : 0;
                m_detail = "keypad button " + std::to_string(keypad);
                const bool consumed = page->PreTranslateMessage(msg);
                Expect(consumed == (keypad != 0),
                       "the key filter consumes exactly the keys of keypad buttons");
                command = keypad;
                ranCommand = consumed;
                break;
            }
            case EventKind::Tab:
                target = e.arg % m_app.Sheet().GetPageCount();
                m_detail = "to tab " + std::to_string(target);
                if (calculator && target != m_state.tab) {
                    m_carriedTape = m_app.ActiveCalculatorPage()->Tape().Lines();
                }
                Expect(m_app.Sheet().SetActivePage(target), "a page can always be left");
                break;
            case EventKind::Paste:
                m_detail = "text \"" + std::string(e.text) + '"';
                if (calculator) {
                    pasted = m_app.ActiveCalculatorPage()->PasteText(std::string(e.text));
                }
                ranCommand = pasted;
                break;
            case EventKind::Repeat:
                return;
        }
        m_after = Take(m_app, &m_state);
        m_haveAfter = true;
        CheckShape(m_after);
        if (e.kind == EventKind::Tab) {
            CheckTabChange(target);
        } else if (!calculator) {
            Expect(m_after == m_state && m_tapeChanges.None(),
                   "nothing on the About page changes the calculator");
        } else if (e.kind == EventKind::Paste) {
            CheckPaste(e.text, pasted);
        } else {
            CheckCommand(command);
        }
        // Only a command a page runs decides whether the next operator key
        // replaces the pending operation.
        if (ranCommand) {
            m_afterOperator = IsOperator(command);
        }
        Expect(m_after.afterOperator == (m_afterOperator ? 1 : 0),
               "the program knows whether the last command a page ran was an operator key");
        m_state = std::move(m_after);
        WatchTape();
    }

  private:
    // Every tape shown so far reports its changes; a page's list boxes exist
    // from its first showing on.
    void WatchTape() {
        if (skelmar::CSkelmarBasePropertyPage* page = m_app.ActiveCalculatorPage()) {
            page->GetListBox(skelmar::IDC_TAPE)->SetView(&m_tapeChanges);
        }
    }

    void Expect(bool ok, const char* rule) {
        if (ok) {
            return;
        }
        std::fprintf(stderr, "invariant broken: %s\n  event %zu: %s %u (%s)\n", rule, m_count,
                     KindName(m_event.kind), static_cast<unsigned>(m_event.arg), m_detail.c_str());
        Print("before", m_state);
        if (m_haveAfter) {
            Print("after", m_after);
        }
        std::abort();
    }

    // Rules that hold in every state.
    void CheckShape(const Snapshot& s) {
        const pagekit::Page* page = m_app.Sheet().GetActivePage();
        if (s.calculator) {
            Expect(s.display.size() <= 1, "the display has zero or one line");
        } else {
            Expect(page->GetListBox(skelmar::IDC_DISPLAY) == nullptr &&
                       page->GetListBox(skelmar::IDC_TAPE) == nullptr,
                   "the About page has no display and no tape");
        }
        Expect((s.entering == 0 || s.entering == 1) && (s.pending == 0 || s.pending == 1) &&
                   (s.afterOperator == 0 || s.afterOperator == 1),
               "the flags are 0 or 1");
        Expect(s.afterOperator == 0 || s.pending == 1,
               "right after an operator key an operation is pending");
        std::vector<int> expected;
        for (std::size_t i = 0; i < kUnitSlots.size(); ++i) {
            const skelmar::UnitGroup& group = *kUnitSlots[i].group;
            Expect(group.IsCode(s.units[i]), "every current unit code is a code of its group");
            if (kUnitSlots[i].tab == s.tab) {
                for (int id = group.firstId; id <= group.lastId; ++id) {
                    if (group.CodeOfButton(id) == s.units[i]) {
                        expected.push_back(id);
                    }
                }
            }
        }
        std::sort(expected.begin(), expected.end());
        Expect(page->CheckedRadioButtons() == expected,
               "the checked radio buttons of the shown page are those of its current units");
    }

    void CheckTabChange(int target) {
        const Snapshot& b = m_state;
        const Snapshot& a = m_after;
        Expect(a.tab == target, "a tab change shows the page asked for");
        Expect(a.tapeSize == b.tapeSize && a.tapeTop == b.tapeTop,
               "a tab change carries the tape unchanged");
        if (a.calculator && target != b.tab) {
            Expect(m_app.ActiveCalculatorPage()->Tape().Lines() == m_carriedTape,
                   "the page shown next has the tape lines carried, in their order");
        }
        Expect(a.entering == b.entering && a.pending == b.pending &&
                   a.afterOperator == b.afterOperator && a.value == b.value &&
                   a.lastResult == b.lastResult && a.memory == b.memory,
               "a tab change leaves the calculator state alone");
        Expect(a.stored == b.stored && a.units == b.units,
               "a tab change converts and stores nothing");
        if (target == b.tab) {
            Expect(a.display == b.display, "showing the shown page again changes nothing");
        } else if (a.calculator) {
            Expect(a.display == std::deque<std::string>{DisplayText(b)},
                   "the page shown next has one display line with the text carried");
        }
    }

    // A paste takes one number into the display as typed; else changes nothing.
    // Whatever the text, the display's reading of it (hexadecimal, words,
    // "nan(...)" payloads, which no paste or key puts into the display) is
    // glibc's.
    void CheckPaste(std::string_view text, bool pasted) {
        const Snapshot& b = m_state;
        const Snapshot& a = m_after;
#ifdef __GLIBC__
        const std::string whole(text);
        Expect(std::bit_cast<std::uint64_t>(skelmar::ReadNumber(whole)) ==
                   std::bit_cast<std::uint64_t>(std::strtod(whole.c_str(), nullptr)),
               "a text reads as glibc's atof reads it");
#endif
        Expect(pasted == IsPastableNumber(text),
               "a paste takes exactly one plain decimal number, blanks around it aside");
        Expect(m_tapeChanges.None(), "a paste leaves the tape alone");
        if (!pasted) {
            Expect(a == b, "a refused paste changes nothing");
            return;
        }
        const std::string number = Trimmed(text);
        Expect(a.display == std::deque<std::string>{number} && a.entering == 1 &&
                   a.value == std::bit_cast<std::uint64_t>(skelmar::ReadNumber(number)),
               "a paste shows the number and makes it the entry being typed");
        Expect(a.pending == b.pending && a.lastResult == b.lastResult && a.memory == b.memory &&
                   a.stored == b.stored && a.units == b.units,
               "a paste changes nothing but the entry");
    }

    void CheckCommand(int command) {
        const Snapshot& b = m_state;
        const Snapshot& a = m_after;
        Expect(a.tab == b.tab, "only a tab change changes the page");

        // The tape: one line more on "=" and on an operator key that does not
        // replace the one just pressed, the display's text before the key
        // inserted at the top; emptied by "C"; else untouched. Lines other
        // than the top one are covered by the changes the tape reports: an
        // insertion at the top moves them down unchanged.
        using Change = pagekit::ListBox::Change;
        const bool replaces = IsOperator(command) && b.afterOperator == 1;
        if (replaces) {
            Expect(m_tapeChanges.None() && a.tapeSize == b.tapeSize,
                   "an operator key straight after another leaves the tape alone");
        } else if (IsOperator(command) || command == skelmar::IDC_EQUALS) {
            Expect(a.tapeSize == b.tapeSize + 1 && m_tapeChanges.Count(Change::InsertedTop) == 1 &&
                       m_tapeChanges.Count(Change::Reset) == 0 &&
                       m_tapeChanges.Count(Change::AddedBottom) == 0,
                   "an operator key or \"=\" inserts exactly one tape line, at the top");
            Expect(a.tapeTop == DisplayText(b),
                   "the newest tape line, at the top, is the text the display showed");
        } else if (command == skelmar::IDC_CLEAR) {
            Expect(a.tapeSize == 0, "\"C\" empties the tape");
        } else {
            Expect(m_tapeChanges.None() && a.tapeSize == b.tapeSize,
                   "only operator keys, \"=\" and \"C\" change the tape");
        }

        // Operator keys: the record takes the key's operation. One straight
        // after another changes nothing else but the last result, which
        // takes the current value. One that completes a pending operation
        // shows the result and keeps it whole as the current value and the
        // last result, and starts the next operation from it as shown. One
        // with nothing pending takes the shown number as the current value.
        if (IsOperator(command)) {
            Expect(a.operation == OperationOf(command),
                   "an operator key leaves its operation in the record");
        }
        if (replaces) {
            Expect(a.display == b.display && a.value == b.value && a.entering == b.entering &&
                       a.lastResult == b.value,
                   "an operator key straight after another changes only the operation and the "
                   "last result, which takes the current value");
            Expect(a.operand1 == b.operand1 && a.operand2 == b.operand2 && a.result == b.result,
                   "an operator key straight after another leaves the record's numbers alone");
        } else if (IsOperator(command) && b.pending == 1) {
            Expect(a.display == std::deque<std::string>{skelmar::FormatValue(Value(a.value))} &&
                       a.value == a.lastResult && a.value == a.result,
                   "an operator key completing an operation shows its result, kept whole as the "
                   "current value and the last result");
            Expect(a.operand2 == std::bit_cast<std::uint64_t>(skelmar::ReadNumber(DisplayText(a))),
                   "the next operation starts from the completed one's result as shown");
        } else if (IsOperator(command)) {
            Expect(
                a.display == b.display && a.lastResult == b.lastResult &&
                    a.value == std::bit_cast<std::uint64_t>(skelmar::ReadNumber(DisplayText(b))) &&
                    a.operand2 == a.value,
                "an operator key with nothing pending takes the shown number as it is");
        }

        // Flags.
        if (IsOperator(command)) {
            Expect(a.pending == 1 && a.entering == 0,
                   "an operator key leaves an operation pending and no entry");
        } else if (command != skelmar::IDC_EQUALS) {
            Expect(a.pending == b.pending,
                   "only an operator key or \"=\" changes the pending flag");
        }
        if (IsDigitOrPoint(command)) {
            Expect(a.entering == 1, "a digit or point leaves a number being typed");
        } else {
            Expect(a.entering <= b.entering, "only a digit or point starts an entry");
        }

        // A number the program computes is shown as the display format gives it.
        const std::deque<std::string> valueShown{skelmar::FormatValue(Value(a.value))};
        if (command == skelmar::IDC_EQUALS) {
            Expect(a.display == valueShown, "after \"=\" the display is FormatValue(g_value)");
            Expect(a.value == a.lastResult, "after \"=\" the current value is the last result");
            Expect(a.pending == 0 && a.entering == 0, "after \"=\" nothing is pending or typed");
        } else if (command == skelmar::IDC_MEMORY_RECALL) {
            Expect(a.value == b.memory && a.display == valueShown,
                   "\"MR\" shows the memory as the display format gives it");
        }

        // The memory: written by "MS" and "MC" only; "C" keeps it.
        if (command == skelmar::IDC_MEMORY_STORE) {
            Expect(a.memory == b.value, "\"MS\" keeps the current value");
        } else if (command == skelmar::IDC_MEMORY_CLEAR) {
            Expect(Value(a.memory) == 0.0, "\"MC\" zeroes the memory");
        } else {
            Expect(a.memory == b.memory, "only \"MS\" and \"MC\" change the memory");
        }

        // Unit codes change only by a click on a button of their own group.
        for (std::size_t i = 0; i < kUnitSlots.size(); ++i) {
            if (a.units[i] != b.units[i]) {
                const skelmar::UnitGroup& group = *kUnitSlots[i].group;
                Expect(m_event.kind == EventKind::Click && kUnitSlots[i].tab == b.tab &&
                           group.CodeOfButton(command) == a.units[i],
                       "a unit code changes only to the unit of the button clicked");
            }
        }

        const QuantityButton* button =
            m_event.kind == EventKind::Click ? FindQuantityButton(b.tab, command) : nullptr;
        if (button != nullptr && button->role == Role::Store) {
            for (std::size_t i = 0; i < kStoredCount; ++i) {
                Expect(i == button->field || a.stored[i] == b.stored[i],
                       "a Store changes no stored quantity but the one its button names");
            }
            Expect(a.display == b.display && a.tapeSize == b.tapeSize && a.value == b.value &&
                       a.lastResult == b.lastResult,
                   "a Store changes nothing shown: display, tape, g_value, g_lastResult");
            Expect(a.pending == b.pending && a.units == b.units && a.entering == 0,
                   "a Store ends the entry and leaves flags and units alone");
        } else {
            Expect(a.stored == b.stored, "only a Store changes a stored quantity");
        }
        if (button != nullptr && button->role == Role::Recall) {
            Expect(a.display == valueShown && a.lastResult == b.lastResult,
                   "a Recall shows the recalled value as the display format gives it");
        }
        if (button != nullptr && button->role == Role::Calculate) {
            Expect(a.display == valueShown && a.value == a.lastResult,
                   "a Calculate shows its result as the display format gives it");
        }
    }

    CSkelmarApp& m_app;
    Snapshot m_state;  // before the event being checked
    Snapshot m_after;
    bool m_haveAfter = false;
    TapeChanges m_tapeChanges;
    std::deque<std::string> m_carriedTape;  // the tape of the page left last
    bool m_afterOperator = false;           // the last command run was an operator key
    std::size_t m_count = 0;
    Event m_event{EventKind::Click, 0, {}};
    std::string m_detail;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using skelmar::fuzz::kMaxEvents;
    auto app = std::make_unique<CSkelmarApp>();
    app->Start();
    Session session(*app);
    std::size_t played = 0;
    std::size_t repeat = 0;
    for (std::size_t i = 0; i + 1 < size && played < kMaxEvents;) {
        Event e{skelmar::fuzz::KindOf(data[i]), data[i + 1], {}};
        i += 2;
        if (e.kind == EventKind::Paste) {
            // Its repeats lengthen the text, up to past the paste limit.
            const std::size_t wanted = std::min(
                e.arg + repeat * skelmar::fuzz::kPasteLengthPerRepeat, skelmar::fuzz::kMaxPaste);
            const std::size_t n = std::min(wanted, size - i);
            e.text = std::string_view(reinterpret_cast<const char*>(data + i), n);
            i += n;
            repeat = 0;
        }
        if (e.kind == EventKind::Repeat) {
            repeat += e.arg + std::size_t{1};
            continue;
        }
        for (std::size_t n = 0; n < std::max<std::size_t>(repeat, 1) && played < kMaxEvents;
             ++n, ++played) {
            session.Play(e);
        }
        repeat = 0;
    }
    return 0;
}
