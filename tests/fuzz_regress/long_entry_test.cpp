// Long entries: 10,000 typed digits and a tape of 10,000 lines go through
// operators, unit changes, page changes and editing keys, and come out whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/skelmar_app.h"
#include "calc/calcstate.h"
#include "exact.h"
#include "pagekit/messages.h"
#include "res/resource.h"

namespace skelmar {
namespace {

constexpr int kLong = 10000;

using test::G17;

class LongEntry : public ::testing::Test {
  protected:
    void SetUp() override { app.Start(); }

    CSkelmarBasePropertyPage& Shown() { return *app.ActiveCalculatorPage(); }

    // Keys of the main keyboard, as characters through the key filter.
    void Type(const std::string& keys) {
        for (const char ch : keys) {
            ASSERT_TRUE(
                Shown().PreTranslateMessage({pagekit::WM_CHAR, static_cast<unsigned char>(ch)}));
        }
    }
    void Key(unsigned vk) { ASSERT_TRUE(Shown().PreTranslateMessage({pagekit::WM_KEYDOWN, vk})); }
    void Click(int id) { Shown().Click(id); }
    void Tab(int index) { ASSERT_TRUE(app.Sheet().SetActivePage(index)); }

    const std::deque<std::string>& Display() { return Shown().Display().Lines(); }
    const std::deque<std::string>& Tape() { return Shown().Tape().Lines(); }

    CSkelmarApp app;
};

std::string Digits(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += static_cast<char>('0' + (i + 1) % 10);
    }
    return text;
}

TEST_F(LongEntry, TenThousandDigitsThroughOperatorsUnitsAndPages) {
    const std::string digits = Digits(kLong);  // 1234567890 ... 10,000 digits
    Type(digits);
    ASSERT_EQ(Display(), std::deque<std::string>{digits});
    EXPECT_EQ(G17(g_value), "inf");  // far beyond the largest double
    EXPECT_EQ(g_entering, 1);

    // The operator key puts the whole text on the tape and reads it as inf.
    Type("+");
    ASSERT_EQ(Tape(), std::deque<std::string>{digits});
    EXPECT_EQ(Display(), std::deque<std::string>{digits});
    EXPECT_EQ(g_pending, 1);

    // The pending sum follows to the Wind page; inf + 5 is inf.
    Tab(kWindTab);
    EXPECT_EQ(Display(), std::deque<std::string>{digits});
    Type("5=");
    EXPECT_EQ(Display(), std::deque<std::string>{"inf"});
    EXPECT_EQ(G17(g_value), "inf");
    EXPECT_EQ(G17(g_lastResult), "inf");
    ASSERT_EQ(Tape(), (std::deque<std::string>{"5", digits}));

    // A unit change converts the shown "inf" (atof reads it back as inf).
    Click(IDC_CELSIUS);
    EXPECT_EQ(Display(), std::deque<std::string>{"inf"});
    EXPECT_EQ(G17(g_value), "inf");

    // Back on the Temperature page the long line is still whole, below "5".
    Tab(kAboutTab);
    Tab(kTemperatureTab);
    ASSERT_EQ(Tape(), (std::deque<std::string>{"5", digits}));

    Click(IDC_SIGN);
    EXPECT_EQ(Display(), std::deque<std::string>{"-inf"});
    Type("*0=");  // -inf times 0
    EXPECT_TRUE(std::isnan(g_value));
    EXPECT_EQ(Display(), std::deque<std::string>{FormatValue(g_value)});
    EXPECT_EQ(Tape().size(), 4u);
}

TEST_F(LongEntry, LongNumbersReadAsTheirValue) {
    struct Case {
        std::string text;
        const char* value;  // g_value, "%.17g"
        const char* shown;  // the display after "="
    };
    const Case cases[] = {
        {Digits(kLong), "inf", "inf"},
        {"0." + std::string(kLong, '0') + "1", "0", "0"},  // below the smallest double
        {"1." + std::string(kLong, '3'), "1.3333333333333333", "1.33333"},
        {"000" + std::string(kLong, '0') + "42", "42", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 12));
        Key(pagekit::VK_ESCAPE);
        Type(c.text);
        ASSERT_EQ(Display(), std::deque<std::string>{c.text});
        EXPECT_EQ(G17(g_value), c.value);
        Type("=");
        EXPECT_EQ(Display(), std::deque<std::string>{c.shown});
        EXPECT_EQ(G17(g_value), c.value);
        ASSERT_EQ(Tape(), std::deque<std::string>{c.text});
    }
}

TEST_F(LongEntry, EditingKeysOnALongEntry) {
    const std::string digits = Digits(kLong);
    Type(digits);
    Click(IDC_SIGN);
    ASSERT_EQ(Display(), std::deque<std::string>{"-" + digits});
    EXPECT_EQ(G17(g_value), "-inf");
    Click(IDC_SIGN);
    ASSERT_EQ(Display(), std::deque<std::string>{digits});

    // A second point is ignored however long the entry.
    Type(".5.");
    ASSERT_EQ(Display(), std::deque<std::string>{digits + ".5"});

    // Backspace takes the entry apart one character at a time, down to one
    // empty line; one more changes nothing.
    for (int i = 0; i < kLong + 2; ++i) {
        Key(pagekit::VK_BACK);
    }
    EXPECT_EQ(Display(), std::deque<std::string>{""});
    EXPECT_EQ(G17(g_value), "0");
    Key(pagekit::VK_BACK);
    EXPECT_EQ(Display(), std::deque<std::string>{""});
    EXPECT_EQ(g_entering, 1);
}

TEST_F(LongEntry, TapeOfTenThousandLinesKeepsItsOrderAcrossPages) {
    for (int i = 0; i < kLong; ++i) {
        Type(std::to_string(i) + "=");
    }
    const std::deque<std::string>& tape = Tape();
    ASSERT_EQ(tape.size(), static_cast<size_t>(kLong));
    for (int tab : {kWindTab, kPressureTab, kAboutTab, kPrecipitationTab, kTemperatureTab}) {
        Tab(tab);
        if (tab == kAboutTab) {
            continue;
        }
        SCOPED_TRACE(tab);
        const std::deque<std::string>& shown = Tape();
        ASSERT_EQ(shown.size(), static_cast<size_t>(kLong));
        for (int i = 0; i < kLong; ++i) {
            ASSERT_EQ(shown[static_cast<size_t>(i)],
                      std::to_string(kLong - 1 - i));  // newest on top
        }
        EXPECT_EQ(Display(), std::deque<std::string>{std::to_string(kLong - 1)});
    }
    Key(pagekit::VK_ESCAPE);
    EXPECT_TRUE(Tape().empty());
}

}  // namespace
}  // namespace skelmar
