// A running program for tests: a fresh CSkelmarApp per test, shown on the
// Temperature page, with helpers that press keypad buttons and click controls
// on the shown page, and exact text for doubles.
//
// Sessions mix clicks (control identifiers), keys (strings) and tab changes.
//
// Press() legend, one character per keypad button (blanks are skipped):
//   0-9 .        digits and point
//   + - * / =    operators and equals
//   C  "C"       E  "CE"      B  "<-" (backspace)     S  "+/-"
//   M  "MS"      R  "MR"      X  "MC"
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/skelmar_app.h"
#include "calc/calcstate.h"
#include "exact.h"
#include "pagekit/messages.h"
#include "res/resource.h"

namespace skelmar::test {

using Lines = std::vector<std::string>;

inline Lines LinesOf(const pagekit::ListBox& box) {
    return Lines(box.Lines().begin(), box.Lines().end());
}

// The keypad button of a Press() character, or 0 for a character outside the
// legend.
inline int KeypadButton(char key) {
    if (key >= '0' && key <= '9') {
        return IDC_DIGIT0 + (key - '0');
    }
    switch (key) {
        case '.':
            return IDC_POINT;
        case '+':
            return IDC_ADD;
        case '-':
            return IDC_SUBTRACT;
        case '*':
            return IDC_MULTIPLY;
        case '/':
            return IDC_DIVIDE;
        case '=':
            return IDC_EQUALS;
        case 'C':
            return IDC_CLEAR;
        case 'E':
            return IDC_CLEAR_ENTRY;
        case 'B':
            return IDC_BACKSPACE;
        case 'S':
            return IDC_SIGN;
        case 'M':
            return IDC_MEMORY_STORE;
        case 'R':
            return IDC_MEMORY_RECALL;
        case 'X':
            return IDC_MEMORY_CLEAR;
        default:
            return 0;
    }
}

// What the user sees on the shown page and the shared calculator state.
struct Snapshot {
    Lines display;
    Lines tape;
    std::string value, last, memory;  // G17 text
    int entering = 0;
    int pending = 0;

    bool operator==(const Snapshot&) const = default;
};

inline void PrintTo(const Snapshot& s, std::ostream* os) {
    auto lines = [os](const Lines& l) {
        *os << "[";
        for (size_t i = 0; i < l.size(); ++i) {
            *os << (i ? ", " : "") << '"' << l[i] << '"';
        }
        *os << "]";
    };
    *os << "display ";
    lines(s.display);
    *os << " tape ";
    lines(s.tape);
    *os << " value " << s.value << " last " << s.last << " memory " << s.memory << " entering "
        << s.entering << " pending " << s.pending;
}

// The stored quantities of a tab's record, in declaration order; none for the
// Precipitation and About tabs.
inline Lines StoredFields(CSkelmarApp& app, int tab) {
    switch (tab) {
        case kTemperatureTab: {
            const CTemperatureCalc& r = app.Temperature().Record();
            return {G17(r.m_temperature), G17(r.m_dewPoint), G17(r.m_humidity)};
        }
        case kWindTab: {
            const CWindCalc& r = app.Wind().Record();
            return {G17(r.m_windSpeed), G17(r.m_temperature)};
        }
        case kPressureTab: {
            const CPressureCalc& r = app.Pressure().Record();
            return {G17(r.m_seaLevel), G17(r.m_observed), G17(r.m_altitude)};
        }
        default:
            return {};
    }
}

// A change to another tab, as a step of a session.
struct Tab {
    int index;
};

// A key-down or character message offered to the shown page's key filter.
struct Key {
    pagekit::Message msg;
};

// A paste of clipboard text into the shown page.
struct Paste {
    const char* text;
};

// One step of a session: a click on a control of the shown page, keypad
// buttons pressed on it (the Press() legend), a key message, a paste, or a
// tab change.
using Step = std::variant<int, std::string_view, Tab, Key, Paste>;

// A session on one tab of a freshly started program, and what it leaves.
struct Session {
    const char* what;
    int tab;
    std::vector<Step> steps;
    Snapshot want;
    Lines fields = {};  // the tab's stored quantities afterwards; empty: not checked
};

class AppTest : public ::testing::Test {
  protected:
    AppTest() { Restart(); }

    // A new program run. The old one goes first: the first page destroyed
    // frees the shared stores that the first page constructed made.
    void Restart() {
        m_app.reset();
        m_app = std::make_unique<CSkelmarApp>();
        m_app->Start();
    }

    CSkelmarApp& App() { return *m_app; }
    void Show(int tab) { ASSERT_TRUE(m_app->Sheet().SetActivePage(tab)); }

    CSkelmarBasePropertyPage& Calc() {
        CSkelmarBasePropertyPage* page = m_app->ActiveCalculatorPage();
        if (page == nullptr) {
            throw std::logic_error("no calculator page is shown");
        }
        return *page;
    }

    void Press(std::string_view keys) {
        for (char key : keys) {
            if (key == ' ') {
                continue;
            }
            const int id = KeypadButton(key);
            ASSERT_NE(id, 0) << "no keypad button for '" << key << "'";
            Calc().Click(id);
        }
    }

    void Click(int id) { Calc().Click(id); }

    void Do(std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            if (const int* id = std::get_if<int>(&step)) {
                Click(*id);
            } else if (const Tab* tab = std::get_if<Tab>(&step)) {
                Show(tab->index);
            } else if (const Key* key = std::get_if<Key>(&step)) {
                Calc().PreTranslateMessage(key->msg);
            } else if (const Paste* paste = std::get_if<Paste>(&step)) {
                Calc().PasteText(paste->text);
            } else {
                Press(std::get<std::string_view>(step));
            }
        }
    }

    Lines Display() { return LinesOf(Calc().Display()); }
    Lines Tape() { return LinesOf(Calc().Tape()); }

    Snapshot State() {
        return {Display(),     Tape(),     G17(g_value), G17(g_lastResult),
                G17(g_memory), g_entering, g_pending};
    }

    void ExpectSessions(const std::vector<Session>& sessions) {
        for (const Session& s : sessions) {
            SCOPED_TRACE(s.what);
            Restart();
            Show(s.tab);
            for (const Step& step : s.steps) {
                Do({step});
            }
            EXPECT_EQ(State(), s.want);
            if (!s.fields.empty()) {
                EXPECT_EQ(StoredFields(App(), s.tab), s.fields);
            }
        }
    }

  private:
    std::unique_ptr<CSkelmarApp> m_app;
};

}  // namespace skelmar::test
