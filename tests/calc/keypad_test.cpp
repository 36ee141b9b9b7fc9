// Keypad sequences on the Temperature page: the display, the tape and the
// shared calculator state after each.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <limits>
#include <string>

#include "keypad_fixture.h"

namespace skelmar {
namespace {

class KeypadTest : public test::AppTest {};
using test::G17;
using test::Lines;
using test::Snapshot;

struct KeypadCase {
    const char* keys;
    Snapshot want;
};

// Expected display lines: {} is no line at all (after "C" or "CE"), {""} one
// empty line (as a page is first shown).
const KeypadCase kKeypadCases[] = {
    // The four operations, the earlier operand on the left.
    {"12+3=", {{"15"}, {"3", "12"}, "15", "15", "0", 0, 0}},
    {"7-3=", {{"4"}, {"3", "7"}, "4", "4", "0", 0, 0}},
    {"8/2=", {{"4"}, {"2", "8"}, "4", "4", "0", 0, 0}},
    {"2*3=", {{"6"}, {"3", "2"}, "6", "6", "0", 0, 0}},
    // "=" with nothing pending keeps the shown number, in the display format.
    {"=", {{"0"}, {""}, "0", "0", "0", 0, 0}},
    {"7-3==", {{"4"}, {"4", "3", "7"}, "4", "4", "0", 0, 0}},
    {"7-3===", {{"4"}, {"4", "4", "3", "7"}, "4", "4", "0", 0, 0}},
    {"2*3==", {{"6"}, {"6", "3", "2"}, "6", "6", "0", 0, 0}},
    {"7-3=5=", {{"5"}, {"5", "3", "7"}, "5", "5", "0", 0, 0}},
    {"5E=", {{"0"}, {""}, "0", "0", "0", 0, 0}},
    {"1/3==",
     {{"0.333333"},
      {"0.333333", "3", "1"},
      "0.33333299999999999",
      "0.33333299999999999",
      "0",
      0,
      0}},
    // "=" keeps the result at full precision; the next operator reads the
    // display.
    {"1/3=", {{"0.333333"}, {"3", "1"}, "0.33333333333333331", "0.33333333333333331", "0", 0, 0}},
    {"1/3=*3=",
     {{"0.999999"},
      {"3", "0.333333", "3", "1"},
      "0.99999899999999997",
      "0.99999899999999997",
      "0",
      0,
      0}},
    // An operator key while pending completes the waiting operation first,
    // left to right. Its result keeps its digits as the current value; the
    // next operation starts from it as shown.
    {"1/3*", {{"0.333333"}, {"3", "1"}, "0.33333333333333331", "0.33333333333333331", "0", 0, 1}},
    {"1/3*M",
     {{"0.333333"},
      {"3", "1"},
      "0.33333333333333331",
      "0.33333333333333331",
      "0.33333333333333331",
      0,
      1}},
    {"1/3*3=",
     {{"0.999999"}, {"3", "3", "1"}, "0.99999899999999997", "0.99999899999999997", "0", 0, 0}},
    {"2+3*", {{"5"}, {"3", "2"}, "5", "5", "0", 0, 1}},
    {"2+3*4=", {{"20"}, {"4", "3", "2"}, "20", "20", "0", 0, 0}},
    {"9-4-1=", {{"4"}, {"1", "4", "9"}, "4", "4", "0", 0, 0}},
    {"5+2-1=", {{"6"}, {"1", "2", "5"}, "6", "6", "0", 0, 0}},
    // "MR" between two operator keys is a command: the sum is completed first.
    {"4MC1+R*2=", {{"10"}, {"2", "4", "1"}, "10", "10", "4", 0, 0}},
    // An operator key straight after another replaces it; display, tape and
    // entry stay, and the last result takes the current value.
    {"5+*", {{"5"}, {"5"}, "5", "5", "0", 0, 1}},
    {"5+*3=", {{"15"}, {"3", "5"}, "15", "15", "0", 0, 0}},
    {"5++3=", {{"8"}, {"3", "5"}, "8", "8", "0", 0, 0}},
    {"2*-3=", {{"-1"}, {"3", "2"}, "-1", "-1", "0", 0, 0}},
    {"8/-*+2=", {{"10"}, {"2", "8"}, "10", "10", "0", 0, 0}},
    {"+*3=", {{"0"}, {"3", ""}, "0", "0", "0", 0, 0}},
    {"2+3*-", {{"5"}, {"3", "2"}, "5", "5", "0", 0, 1}},
    {"2+3*-1=", {{"4"}, {"1", "3", "2"}, "4", "4", "0", 0, 0}},
    {"1/3*-", {{"0.333333"}, {"3", "1"}, "0.33333333333333331", "0.33333333333333331", "0", 0, 1}},
    {"1/3*-1=",
     {{"-0.666667"}, {"1", "3", "1"}, "-0.66666700000000001", "-0.66666700000000001", "0", 0, 0}},
    {"7-3=+*2=", {{"8"}, {"2", "4", "3", "7"}, "8", "8", "0", 0, 0}},
    // Invalid arithmetic shows what the formatted output makes of it; 0/0 is
    // the processor's default NaN, whose sign bit is set.
    {"0/0=", {{"-nan"}, {"0", "0"}, "nan", "nan", "0", 0, 0}},
    {"8/0=", {{"inf"}, {"0", "8"}, "inf", "inf", "0", 0, 0}},
    {"8S/0=", {{"-inf"}, {"0", "-8"}, "-inf", "-inf", "0", 0, 0}},
    {"8/0=+1=", {{"inf"}, {"1", "inf", "0", "8"}, "inf", "inf", "0", 0, 0}},
    // The shown NaN reads back with its sign.
    {"0/0=*1=", {{"-nan"}, {"1", "-nan", "0", "0"}, "nan", "nan", "0", 0, 0}},
    // A recalled word continues as an entry: digits typed after it read as
    // the word does.
    {"0/0=M5R3=", {{"-nan"}, {"-nan3", "0", "0"}, "nan", "nan", "nan", 0, 0}},
    {"8/0=M5R3", {{"inf3"}, {"0", "8"}, "inf", "inf", "inf", 1, 0}},
    // Operator keys with nothing pending.
    {"5+", {{"5"}, {"5"}, "5", "0", "0", 0, 1}},
    {"+", {{""}, {""}, "0", "0", "0", 0, 1}},
    {"3+E=", {{"3"}, {"", "3"}, "3", "3", "0", 0, 0}},
    // "C" and "CE".
    {"5+C", {{}, {}, "0", "0", "0", 0, 1}},
    {"5+C3=", {{"3"}, {"3"}, "3", "3", "0", 0, 0}},
    {"5+12E", {{}, {"5"}, "0", "0", "0", 1, 1}},
    {"5+12E3=", {{"8"}, {"3", "5"}, "8", "8", "0", 0, 0}},
    {"12C", {{}, {}, "0", "0", "0", 1, 0}},
    {"12C3", {{"3"}, {}, "3", "0", "0", 1, 0}},
    {"7-3=C", {{}, {}, "0", "0", "0", 0, 0}},
    // Digits and the point: no check but one point per number.
    {"007", {{"007"}, {}, "7", "0", "0", 1, 0}},
    {".5", {{".5"}, {}, "0.5", "0", "0", 1, 0}},
    {"1.2.3", {{"1.23"}, {}, "1.23", "0", "0", 1, 0}},
    {"1..", {{"1."}, {}, "1", "0", "0", 1, 0}},
    {"1/3=.", {{"."}, {"3", "1"}, "0", "0.33333333333333331", "0", 1, 0}},
    // Backspace edits only a number being typed.
    {"123B", {{"12"}, {}, "12", "0", "0", 1, 0}},
    {"123BBB", {{""}, {}, "0", "0", "0", 1, 0}},
    {"123BBBB", {{""}, {}, "0", "0", "0", 1, 0}},
    {"12+3=B", {{"15"}, {"3", "12"}, "15", "15", "0", 0, 0}},
    {"12+3=BM", {{"15"}, {"3", "12"}, "15", "15", "15", 0, 0}},
    {"5+B", {{"5"}, {"5"}, "5", "0", "0", 0, 1}},
    // "+/-" edits an entry's text, or negates a shown number.
    {"12S", {{"-12"}, {}, "-12", "0", "0", 1, 0}},
    {"12SS", {{"12"}, {}, "12", "0", "0", 1, 0}},
    {"12SS3", {{"123"}, {}, "123", "0", "0", 1, 0}},
    {"1.5S.3", {{"-1.53"}, {}, "-1.53", "0", "0", 1, 0}},
    {"12ES", {{"-"}, {}, "0", "0", "0", 1, 0}},
    {"12ES5", {{"-5"}, {}, "-5", "0", "0", 1, 0}},
    {"12+3=S", {{"-15"}, {"3", "12"}, "-15", "15", "0", 0, 0}},
    {"12+3=S4", {{"4"}, {"3", "12"}, "4", "15", "0", 1, 0}},
    {"2/3=S",
     {{"-0.666667"}, {"3", "2"}, "-0.66666700000000001", "0.66666666666666663", "0", 0, 0}},
    {"S", {{"-0"}, {}, "-0", "0", "0", 0, 0}},
    // Memory: "MS" at full precision, "MR" continues an entry, only "MC" clears.
    {"12M", {{"12"}, {}, "12", "0", "12", 1, 0}},
    {"12M5R", {{"12"}, {}, "12", "0", "12", 1, 0}},
    {"12M5R3", {{"123"}, {}, "123", "0", "12", 1, 0}},
    {"1/3=M",
     {{"0.333333"},
      {"3", "1"},
      "0.33333333333333331",
      "0.33333333333333331",
      "0.33333333333333331",
      0,
      0}},
    {"2M*R=", {{"4"}, {"2", "2"}, "4", "4", "2", 0, 0}},
    {"12MX", {{"12"}, {}, "12", "0", "0", 1, 0}},
    {"12MC", {{}, {}, "0", "0", "12", 1, 0}},
    {"12MCR", {{"12"}, {}, "12", "0", "12", 1, 0}},
    {"R", {{"0"}, {}, "0", "0", "0", 0, 0}},
};

TEST_F(KeypadTest, KeypadSequences) {
    for (const KeypadCase& c : kKeypadCases) {
        SCOPED_TRACE(c.keys);
        Restart();
        Press(c.keys);
        EXPECT_EQ(State(), c.want);
    }
}

// Whether a second operator key replaces the first depends on what came
// between them: any command a page runs does, a tab change, a key the filter
// does not take, a click on a list box or a refused paste does not. Each
// session is 5 "+", the step, then "*" 3 "=": 15 with the tape 3, 5 when the
// "*" replaced the "+".
TEST_F(KeypadTest, ACommandBetweenTwoOperatorKeysCompletesTheFirstNothingElseDoes) {
    using test::Key;
    using test::Paste;
    using test::Tab;
    const Snapshot replaced{{"15"}, {"3", "5"}, "15", "15", "0", 0, 0};
    const Snapshot sumOfFives{{"30"}, {"3", "5", "5"}, "30", "30", "0", 0, 0};
    ExpectSessions({
        {"showing the same tab again",
         kTemperatureTab,
         {"5+", Tab{kTemperatureTab}, "*3="},
         replaced},
        {"a visit to the About tab",
         kTemperatureTab,
         {"5+", Tab{kAboutTab}, Tab{kTemperatureTab}, "*3="},
         replaced},
        {"a click on the display", kTemperatureTab, {"5+", IDC_DISPLAY, "*3="}, replaced},
        {"a click on the tape", kTemperatureTab, {"5+", IDC_TAPE, "*3="}, replaced},
        {"the keypad separator",
         kTemperatureTab,
         {"5+", Key{{pagekit::WM_KEYDOWN, pagekit::VK_SEPARATOR}}, "*3="},
         replaced},
        {"a typed comma", kTemperatureTab, {"5+", Key{{pagekit::WM_CHAR, ','}}, "*3="}, replaced},
        {"a refused paste", kTemperatureTab, {"5+", Paste{"abc"}, "*3="}, replaced},
        {"<- with no entry", kTemperatureTab, {"5+B*3="}, sumOfFives},
        {"Backspace typed",
         kTemperatureTab,
         {"5+", Key{{pagekit::WM_KEYDOWN, pagekit::VK_BACK}}, "*3="},
         sumOfFives},
        {"MS", kTemperatureTab, {"5+M*3="}, {{"30"}, {"3", "5", "5"}, "30", "30", "5", 0, 0}},
        {"MC", kTemperatureTab, {"5+X*3="}, sumOfFives},
        {"MR", kTemperatureTab, {"5+R*3="}, {{"15"}, {"3", "0", "5"}, "15", "15", "0", 0, 0}},
        {"CE", kTemperatureTab, {"5+E*3="}, {{"15"}, {"3", "", "5"}, "15", "15", "0", 0, 0}},
        {"+/-", kTemperatureTab, {"5+S*3="}, {{"0"}, {"3", "-5", "5"}, "0", "0", "0", 0, 0}},
        {"C", kTemperatureTab, {"5+C*3="}, {{"0"}, {"3", ""}, "0", "0", "0", 0, 0}},
        {"the unit already checked", kTemperatureTab, {"5+", IDC_FAHRENHEIT, "*3="}, sumOfFives},
        {"a unit change",
         kTemperatureTab,
         {"5+", IDC_CELSIUS, "*3="},
         {{"-30"}, {"3", "-15", "5"}, "-30", "-30", "0", 0, 0}},
        {"Store",
         kTemperatureTab,
         {"5+", IDC_STORE_TEMPERATURE, "*3="},
         sumOfFives,
         {"-15", "0", "0"}},
        {"Recall",
         kTemperatureTab,
         {"5+", IDC_RECALL_TEMPERATURE, "*3="},
         {{"111"}, {"3", "32", "5"}, "111", "111", "0", 0, 0}},
        {"Calculate",
         kTemperatureTab,
         {"5+", IDC_CALC_HEAT_INDEX, "*3="},
         {{"111"}, {"3", "32", "5"}, "111", "111", "0", 0, 0}},
        {"an accepted paste",
         kTemperatureTab,
         {"5+", Paste{"2"}, "*3="},
         {{"21"}, {"3", "2", "5"}, "21", "21", "0", 0, 0}},
    });
}

// "=" with nothing pending leaves the record alone; an operator key while
// pending leaves the shown intermediate result as the left operand, and one
// straight after it changes only the operation.
TEST_F(KeypadTest, KeypadLeavesTheEngineRecordAsTheNextKeyNeedsIt) {
    const CCalcEngine& e = *App().Temperature().GetCalc();
    Press("7-3==");
    EXPECT_EQ(e.m_operation, OP_SUBTRACT);
    EXPECT_EQ(G17(e.m_result), "4");
    EXPECT_EQ(G17(e.m_operand1), "0");
    EXPECT_EQ(G17(e.m_operand2), "0");

    Restart();
    const CCalcEngine& f = *App().Temperature().GetCalc();
    Press("1/3*");
    EXPECT_EQ(f.m_operation, OP_MULTIPLY);
    EXPECT_EQ(G17(f.m_operand2), "0.33333299999999999");
    EXPECT_EQ(G17(f.m_result), "0.33333333333333331");

    // A replacing operator key changes only the operation.
    Press("-");
    EXPECT_EQ(f.m_operation, OP_SUBTRACT);
    EXPECT_EQ(G17(f.m_operand1), "0");
    EXPECT_EQ(G17(f.m_operand2), "0.33333299999999999");
    EXPECT_EQ(G17(f.m_result), "0.33333333333333331");

    Press("C");
    EXPECT_EQ(f.m_operation, OP_ADD);
    EXPECT_EQ(G17(f.m_operand2), "0");
    EXPECT_EQ(G17(f.m_result), "0");
}

// Whether the last command was an operator key is shared state like the
// pending flag: a new run starts without it.
TEST_F(KeypadTest, ANewRunForgetsTheLastOperatorKey) {
    Press("5+");
    EXPECT_EQ(g_afterOperator, 1);
    Show(kWindTab);
    EXPECT_EQ(g_afterOperator, 1);
    Restart();
    EXPECT_EQ(g_afterOperator, 0);
    EXPECT_EQ(g_pending, 0);
}

// Copy takes the display text as shown.
TEST_F(KeypadTest, CopyTakesTheShownText) {
    EXPECT_EQ(Calc().CopyText(), "");
    Press("007");
    EXPECT_EQ(Calc().CopyText(), "007");
    Press("/3=");
    EXPECT_EQ(Calc().CopyText(), "2.33333");
    Press("C");
    EXPECT_EQ(Calc().CopyText(), "");
}

struct PasteCase {
    const char* text;
    const char* shown;  // nullptr: refused
    const char* value;
};

// Paste enters exactly one decimal number, as typed; anything else is refused.
TEST_F(KeypadTest, PasteEntersOneNumberOrNothing) {
    const std::array<PasteCase, 30> cases = {{
        {"12.5", "12.5", "12.5"},   {"  12.5 ", "12.5", "12.5"}, {"\t1E-3\n", "1E-3", "0.001"},
        {"-3e2", "-3e2", "-300"},   {"+7", "+7", "7"},           {".5", ".5", "0.5"},
        {"5.", "5.", "5"},          {"007", "007", "7"},         {"0", "0", "0"},
        {"", nullptr, nullptr},     {"   ", nullptr, nullptr},   {"abc", nullptr, nullptr},
        {"1,5", nullptr, nullptr},  {"1 2", nullptr, nullptr},   {"12abc", nullptr, nullptr},
        {"inf", nullptr, nullptr},  {"-inf", nullptr, nullptr},  {"nan", nullptr, nullptr},
        {"0x10", nullptr, nullptr}, {"1.2.3", nullptr, nullptr}, {"e5", nullptr, nullptr},
        {".", nullptr, nullptr},    {"-", nullptr, nullptr},     {"+", nullptr, nullptr},
        {"1e", nullptr, nullptr},   {"1e+", nullptr, nullptr},   {"--1", nullptr, nullptr},
        {"1-", nullptr, nullptr},   {"12\n3", nullptr, nullptr}, {".e1", nullptr, nullptr},
    }};
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(std::string("paste \"") + c.text + "\"");
        Restart();
        Press("4+9");
        Snapshot want = State();
        const bool accepted = Calc().PasteText(c.text);
        if (c.shown != nullptr) {
            EXPECT_TRUE(accepted);
            want.display = {c.shown};
            want.value = c.value;
            want.entering = 1;
        } else {
            EXPECT_FALSE(accepted);
        }
        EXPECT_EQ(State(), want);
    }
}

// The longest number taken is kLongestPaste characters, blanks around it not
// counted: enough for the smallest double written out in full; one more is
// refused as any other text that is not a number.
TEST_F(KeypadTest, PasteTakesNumbersUpToTheLongest) {
    constexpr std::size_t kLongest = CSkelmarBasePropertyPage::kLongestPaste;
    // 2^-1074 with its 1074 fraction digits: the longest exact decimal of a double.
    char written[1200];
    std::snprintf(written, sizeof written, "%.1074f", -std::numeric_limits<double>::denorm_min());
    const std::string smallest = written;
    ASSERT_EQ(smallest.size(), 1077u);
    struct Case {
        std::string text;
        bool taken;
    };
    const Case cases[] = {
        {smallest, true},
        {"\n " + std::string(kLongest, '7') + " \n", true},
        {std::string(kLongest + 1, '7'), false},
        {"0." + std::string(kLongest, '0'), false},
        {std::string(1000000, '7'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        Restart();
        Press("4+9");
        const Snapshot before = State();
        EXPECT_EQ(Calc().PasteText(c.text), c.taken);
        if (c.taken) {
            EXPECT_EQ(Display().front().size(), std::min(c.text.size(), kLongest));
        } else {
            EXPECT_EQ(State(), before);
        }
    }
    Restart();
    ASSERT_TRUE(Calc().PasteText(smallest));
    EXPECT_EQ(G17(g_value), "-4.9406564584124654e-324");
}

TEST_F(KeypadTest, PastedNumberIsAnOperandLikeATypedOne) {
    Press("5+");
    ASSERT_TRUE(Calc().PasteText(" 2.5 "));
    Press("1=");
    EXPECT_EQ(
        State(),
        (Snapshot{{"7.51"}, {"2.51", "5"}, "7.5099999999999998", "7.5099999999999998", "0", 0, 0}));
}

}  // namespace
}  // namespace skelmar
