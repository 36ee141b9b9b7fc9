// The cost of what a user does: one keypad command, one unit change, each
// formula, a tab change with a tape of 10 to 10,000 lines, an entry of 10 to
// 1,000,000 digits, the longest paste and a formula-heavy session. Commands go
// through the same paths as a user's click or key, on a started program.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/skelmar_app.h"
#include "calc/calcstate.h"
#include "formulas/humidity.h"
#include "formulas/pressure.h"
#include "formulas/windchill.h"
#include "pagekit/messages.h"
#include "res/resource.h"
#include "tools/formula_sessions.h"
#include "tools/script.h"

namespace {

using skelmar::CSkelmarApp;

void Type(pagekit::Page& page, const std::string& keys) {
    for (const char ch : keys) {
        page.PreTranslateMessage({pagekit::WM_CHAR, static_cast<unsigned char>(ch)});
    }
}

// A digit that starts a new number, as after "C", "=" or an operator key: one
// click on a digit button.
void BM_DigitClick(benchmark::State& state) {
    CSkelmarApp app;
    app.Start();
    auto& page = app.Temperature();
    for (auto _ : state) {
        skelmar::g_entering = 0;
        page.Click(skelmar::IDC_DIGIT7);
    }
    benchmark::DoNotOptimize(skelmar::g_value);
}

// The same digit from the main keyboard, through the key filter.
void BM_DigitKey(benchmark::State& state) {
    CSkelmarApp app;
    app.Start();
    auto& page = app.Temperature();
    const pagekit::Message seven{pagekit::WM_CHAR, '7'};
    for (auto _ : state) {
        skelmar::g_entering = 0;
        page.PreTranslateMessage(seven);
    }
    benchmark::DoNotOptimize(skelmar::g_value);
}

// "C", 7, "+", 3, "=": five commands a round; the time per command is the
// round's time divided by five (items_per_second counts commands).
void BM_OperatorEqualsCycle(benchmark::State& state) {
    CSkelmarApp app;
    app.Start();
    auto& page = app.Temperature();
    constexpr int kRound[] = {skelmar::IDC_CLEAR, skelmar::IDC_DIGIT7, skelmar::IDC_ADD,
                              skelmar::IDC_DIGIT3, skelmar::IDC_EQUALS};
    for (auto _ : state) {
        for (const int id : kRound) {
            page.Click(id);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(kRound)));
    benchmark::DoNotOptimize(skelmar::g_value);
}

// One unit change that converts the shown number: Fahrenheit and Celsius in
// turn (86 °F and 30 °C).
void BM_UnitChange(benchmark::State& state) {
    CSkelmarApp app;
    app.Start();
    auto& page = app.Temperature();
    Type(page, "86");
    bool celsius = false;
    for (auto _ : state) {
        celsius = !celsius;
        page.Click(celsius ? skelmar::IDC_CELSIUS : skelmar::IDC_FAHRENHEIT);
    }
    benchmark::DoNotOptimize(skelmar::g_value);
}

template <double (*Formula)(double, double)>
void RunFormula(benchmark::State& state, double a, double b) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        double result = Formula(a, b);
        benchmark::DoNotOptimize(result);
    }
}

// Inputs in the range where each formula does all of its work (the heat index
// in its full regression, the wind chill below 10 °C).
void BM_DewPoint(benchmark::State& state) {
    RunFormula<skelmar::DewPoint>(state, 20.0, 50.0);
}
void BM_RelativeHumidity(benchmark::State& state) {
    RunFormula<skelmar::RelativeHumidity>(state, 20.0, 10.0);
}
void BM_HeatIndex(benchmark::State& state) {
    RunFormula<skelmar::HeatIndex>(state, 30.0, 70.0);
}
void BM_SeaLevelPressure(benchmark::State& state) {
    RunFormula<skelmar::SeaLevelPressure>(state, 900.0, 1000.0);
}
void BM_StationPressure(benchmark::State& state) {
    RunFormula<skelmar::StationPressure>(state, 1014.35, 1000.0);
}
void BM_PressureAltitude(benchmark::State& state) {
    RunFormula<skelmar::PressureAltitude>(state, 900.0, 1013.25);
}
void BM_WindChill(benchmark::State& state) {
    RunFormula<skelmar::WindChill>(state, 20.0, -10.0);
}

// One tab change, Temperature and Wind in turn, with a tape of range(0) lines:
// the page left copies display and tape out, the page shown copies them in.
void BM_TabChange(benchmark::State& state) {
    const auto lines = state.range(0);
    CSkelmarApp app;
    app.Start();
    auto& page = app.Temperature();
    Type(page, "12.5");
    for (int64_t i = 0; i < lines; ++i) {
        page.Click(skelmar::IDC_EQUALS);  // puts the shown 12.5 on the tape
    }
    bool wind = false;
    for (auto _ : state) {
        wind = !wind;
        app.Sheet().SetActivePage(wind ? skelmar::kWindTab : skelmar::kTemperatureTab);
    }
    if (app.ActiveCalculatorPage()->Tape().GetCount() != lines) {
        state.SkipWithError("the tape lost lines");
    }
    state.SetComplexityN(lines);
}

// An entry of range(0) digits typed from the main keyboard, then "=": the
// time per digit (items_per_second) stays the same however long the entry.
void BM_LongEntry(benchmark::State& state) {
    const auto digits = state.range(0);
    CSkelmarApp app;
    app.Start();
    auto& page = app.Temperature();
    const std::string keys = "0." + std::string(static_cast<size_t>(digits), '7') + "=";
    for (auto _ : state) {
        page.Click(skelmar::IDC_CLEAR);
        Type(page, keys);
    }
    benchmark::DoNotOptimize(skelmar::g_value);
    state.SetItemsProcessed(state.iterations() * digits);
    state.SetComplexityN(digits);
}

// A paste of the longest number taken, then "=".
void BM_PasteLongest(benchmark::State& state) {
    CSkelmarApp app;
    app.Start();
    auto& page = app.Temperature();
    const std::string number =
        "0." + std::string(skelmar::CSkelmarBasePropertyPage::kLongestPaste - 2, '3');
    for (auto _ : state) {
        if (!page.PasteText(number)) {
            state.SkipWithError("the paste was refused");
        }
        page.Click(skelmar::IDC_EQUALS);
    }
    benchmark::DoNotOptimize(skelmar::g_value);
}

// A formula-heavy session (tools/formula_sessions, as the tests play on every
// target) through the driver on a fresh program, its dumps included.
void BM_FormulaSession(benchmark::State& state) {
    const std::string session = skelmar::FormulaSession(7);
    for (auto _ : state) {
        std::istringstream in(session);
        std::ostringstream out;
        std::ostringstream err;
        if (skelmar::RunScript(in, out, err) != 0) {
            state.SkipWithError("the session did not run");
        }
        benchmark::DoNotOptimize(out.str());
    }
}

}  // namespace

BENCHMARK(BM_DigitClick);
BENCHMARK(BM_DigitKey);
BENCHMARK(BM_OperatorEqualsCycle);
BENCHMARK(BM_UnitChange);
BENCHMARK(BM_DewPoint);
BENCHMARK(BM_RelativeHumidity);
BENCHMARK(BM_HeatIndex);
BENCHMARK(BM_SeaLevelPressure);
BENCHMARK(BM_StationPressure);
BENCHMARK(BM_PressureAltitude);
BENCHMARK(BM_WindChill);
BENCHMARK(BM_TabChange)->Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK(BM_LongEntry)->Arg(10)->Arg(1000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN);
BENCHMARK(BM_PasteLongest);
BENCHMARK(BM_FormulaSession);

BENCHMARK_MAIN();
