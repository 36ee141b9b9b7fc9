// The display's number text, read and written by the core itself: the same
// bits on every C library. The tables give the bits; where the C library is
// glibc, its atof is asked as well, on the tables and on made-up texts.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "calc/number_text.h"
#include "exact.h"
#include "need_gtest.h"

namespace skelmar {
namespace {

using test::Bits;
using test::FromBits;

// Whether this C library's atof is the one the display's reading follows.
constexpr bool kGlibc =
#ifdef __GLIBC__
    true;
#else
    false;
#endif

void ExpectSameAsAtof(const std::string& text) {
    if (kGlibc) {
        EXPECT_EQ(Bits(ReadNumber(text)), Bits(std::atof(text.c_str()))) << '"' << text << '"';
    }
}

struct ReadCase {
    const char* text;
    std::uint64_t bits;
};

const ReadCase kReadCases[] = {
    // No number: 0, whatever sign came first.
    {"", 0x0000000000000000},
    {"-", 0x0000000000000000},
    {"+", 0x0000000000000000},
    {".", 0x0000000000000000},
    {"-.", 0x0000000000000000},
    {"abc", 0x0000000000000000},
    {"--5", 0x0000000000000000},
    {"-+5", 0x0000000000000000},
    {"+-5", 0x0000000000000000},
    // Decimal numbers and the longest number at the start.
    {"7", 0x401c000000000000},
    {"-7", 0xc01c000000000000},
    {"+7", 0x401c000000000000},
    {"007", 0x401c000000000000},
    {"1.5", 0x3ff8000000000000},
    {"-1.5", 0xbff8000000000000},
    {"5.", 0x4014000000000000},
    {".5", 0x3fe0000000000000},
    {"-.5", 0xbfe0000000000000},
    {"-0", 0x8000000000000000},
    {"-0.0", 0x8000000000000000},
    {"0.000", 0x0000000000000000},
    {"1e5", 0x40f86a0000000000},
    {"1E5", 0x40f86a0000000000},
    {"1e+5", 0x40f86a0000000000},
    {"1e-5", 0x3ee4f8b588e368f1},
    {"1e", 0x3ff0000000000000},
    {"1e-", 0x3ff0000000000000},
    {"5e.3", 0x4014000000000000},
    {"5.e3", 0x40b3880000000000},
    {"1e5.3", 0x40f86a0000000000},
    {"1.2.3", 0x3ff3333333333333},
    {" 42", 0x4045000000000000},
    {"\t\n-3.25", 0xc00a000000000000},
    {"12abc", 0x4028000000000000},
    {"0.1", 0x3fb999999999999a},
    // Rounding: ties to even, a later digit breaking the tie, the ends of
    // the range.
    {"9007199254740993", 0x4340000000000000},
    {"9007199254740993.0000000000000000000001", 0x4340000000000001},
    {"1.7976931348623157e308", 0x7fefffffffffffff},
    {"1.7976931348623159e308", 0x7ff0000000000000},
    {"1e309", 0x7ff0000000000000},
    {"-1e309", 0xfff0000000000000},
    {"4.9406564584124654e-324", 0x0000000000000001},
    {"2.4703282292062327e-324", 0x0000000000000000},
    {"2.4703282292062328e-324", 0x0000000000000001},
    {"1e-400", 0x0000000000000000},
    {"-1e-400", 0x8000000000000000},
    {"0e999999999999999999999", 0x0000000000000000},
    {"1e99999999999999999999", 0x7ff0000000000000},
    // Words, in any case.
    {"inf", 0x7ff0000000000000},
    {"-inf", 0xfff0000000000000},
    {"INF", 0x7ff0000000000000},
    {"+Inf", 0x7ff0000000000000},
    {"infinity", 0x7ff0000000000000},
    {"-InFiNiTy", 0xfff0000000000000},
    {"infinit", 0x7ff0000000000000},
    {"nan", 0x7ff8000000000000},
    {"-nan", 0xfff8000000000000},  // what the display shows for 0 / 0
    {"NaN", 0x7ff8000000000000},
    {"+nan", 0x7ff8000000000000},
    {"nanx", 0x7ff8000000000000},
    {"nan()", 0x7ff8000000000000},
    {"-nan()", 0xfff8000000000000},
    {"nan(123)", 0x7ff800000000007b},
    {"-nan(0x10)", 0xfff8000000000010},
    {"nan(0x7ffffffffffff)", 0x7fffffffffffffff},
    {"nan(0xfffffffffffff)", 0x7fffffffffffffff},
    {"nan(077)", 0x7ff800000000003f},
    {"nan(99999999999999999999999)", 0x7fffffffffffffff},
    {"nan(08)", 0x7ff8000000000000},
    {"nan(abc)", 0x7ff8000000000000},
    {"nan(0x)", 0x7ff8000000000000},
    {"nan(_)", 0x7ff8000000000000},
    {"nan(12", 0x7ff8000000000000},
    {"-nan(12", 0xfff8000000000000},
    // Hexadecimal.
    {"0x10", 0x4030000000000000},
    {"-0x1p3", 0xc020000000000000},
    {"0x1.8p1", 0x4008000000000000},
    {"0x.8", 0x3fe0000000000000},
    {"0x", 0x0000000000000000},
    {"0xg", 0x0000000000000000},
    {"0x1p", 0x3ff0000000000000},
    {"0x1p-", 0x3ff0000000000000},
    {"0x1P+2", 0x4010000000000000},
    {"0X1A", 0x403a000000000000},
    {"0x1p-1074", 0x0000000000000001},
    {"0x1p-1075", 0x0000000000000000},
    {"0x1p1024", 0x7ff0000000000000},
    {"-0x.p1", 0x8000000000000000},
};

TEST(ReadNumber, TableOfTexts) {
    for (const ReadCase& c : kReadCases) {
        EXPECT_EQ(Bits(ReadNumber(c.text)), c.bits) << '"' << c.text << '"';
        ExpectSameAsAtof(c.text);
    }
}

// Hexadecimal texts the core rounds itself: ties and what breaks them far
// down, the ends of the range, subnormals with more significant bits than a
// double holds (which not every C library's strtod rounds right).
TEST(ReadNumber, HardHexadecimalTexts) {
    const ReadCase cases[] = {
        {"0x1.00000000000008p0", 0x3ff0000000000000},  // a tie, to even
        {"0x1.000000000000080000000000001p0", 0x3ff0000000000001},
        {"0x1.00000000000018p0", 0x3ff0000000000002},  // a tie, to even
        {"0x1.0000000000000fffffffffffffffffp0", 0x3ff0000000000001},
        {"0x1.fffffffffffff7ffffp1023", 0x7fefffffffffffff},
        {"0x1.fffffffffffff8p1023", 0x7ff0000000000000},  // rounds up past the largest
        {"0xffffffffffffffffp0", 0x43f0000000000000},
        {"0x00000000000000000000000001p-1", 0x3fe0000000000000},
        {"0x123456789abcdef0123456789p-1100", 0x01323456789abcdf},
        {"0x0.0000000000001p-1022", 0x0000000000000001},
        {"0x1.23456789abcdefp-1060", 0x00000000000048d1},
        {"0x1.23456789abcdefp-1070", 0x0000000000000012},
        {"-0x1.23456789abcdefp-1065", 0x8000000000000247},
        // Three that emscripten's strtod rounds the other way.
        {"0x1.0e4b576d7p-1044", 0x000000004392d5db},
        {"0x1.f54fd3656871dac2fp-1044", 0x000000007d53f4d9},
        {"0x1.30fa8982357ed2cp-1044", 0x000000004c3ea261},
        {"0x0.8p-1074", 0x0000000000000000},  // half the least subnormal: to even
        {"0x0.80000001p-1074", 0x0000000000000001},
        {"0x0.7ffffffffffffffffffffp-1074", 0x0000000000000000},
        {"0x1.8p-1074", 0x0000000000000002},
        {"0x2.8p-1075", 0x0000000000000001},
        {"0x1.ffffffffffffe8p-1023", 0x000fffffffffffff},
        {"0x1.fffffffffffffp-1023", 0x0010000000000000},  // up into the normals
        {"0x0.fffffffffffff8p-1022", 0x0010000000000000},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(Bits(ReadNumber(c.text)), c.bits) << '"' << c.text << '"';
        ExpectSameAsAtof(c.text);
    }
    // Longer than the exponent's clamp: the digits count before it applies.
    const std::string zeros(30000, '0');
    struct LongCase {
        std::string text;
        std::uint64_t bits;
    };
    const LongCase longCases[] = {
        {"0x1" + zeros + "p-120000", 0x3ff0000000000000},
        {"0x1" + zeros + zeros + "p-240000", 0x3ff0000000000000},
        {"0x0." + zeros + "1p120004", 0x3ff0000000000000},
        {"-0x" + zeros + "1p-1074", 0x8000000000000001},
        {"0x1.00000000000008" + zeros + "p0", 0x3ff0000000000000},
        {"0x1.00000000000008" + zeros + "1p0", 0x3ff0000000000001},
    };
    for (const LongCase& c : longCases) {
        EXPECT_EQ(Bits(ReadNumber(c.text)), c.bits) << c.text.substr(0, 40);
        ExpectSameAsAtof(c.text);
    }
}

// Made-up hexadecimal texts, many of them subnormal or near a tie: glibc's
// atof reads each the same.
TEST(ReadNumber, MadeUpHexadecimalTextsAsGlibcReadsThem) {
    if (!kGlibc) {
        GTEST_SKIP() << "atof of this C library is not the one followed";
    }
    constexpr char kHex[] = "0123456789abcdef";
    std::mt19937 random(18);
    for (int n = 0; n < 50000; ++n) {
        std::string text = random() % 2 ? "0x" : "-0X";
        // Leading digits, mostly 1 then zeros or fs, so that ties come up.
        const int digits = static_cast<int>(random() % 40);
        for (int i = 0; i < digits; ++i) {
            const unsigned r = random() % 8;
            text += r < 3 ? '0' : (r < 5 ? 'f' : (r == 5 ? '8' : kHex[random() % 16]));
            if (i == static_cast<int>(random() % 20)) {
                text += '.';
            }
        }
        if (random() % 4 != 0) {
            const int exponent = static_cast<int>(random() % 2300) - 1200;
            text += "p" + std::to_string(exponent);
        }
        ExpectSameAsAtof(text);
    }
}

// Texts far longer than a double's digits: every digit can still decide a
// tie, and a long run of zeros can be made up for by the exponent.
TEST(ReadNumber, LongTexts) {
    const std::string zeros(5000, '0');
    struct LongCase {
        std::string text;
        std::uint64_t bits;
    };
    const LongCase cases[] = {
        // 2^53 + 1 lies halfway between two doubles.
        {"9007199254740993" + zeros, 0x7ff0000000000000},
        {"9007199254740993." + zeros, 0x4340000000000000},
        {"9007199254740993." + zeros + "1", 0x4340000000000001},
        {"9007199254740993." + zeros + "0", 0x4340000000000000},
        {"0." + zeros + "1e5001", 0x3ff0000000000000},
        {"0." + zeros + "1e5000", 0x3fb999999999999a},
        {"1" + zeros + "e-5000", 0x3ff0000000000000},
        {"-" + zeros + zeros + "7", 0xc01c000000000000},
        {std::string(400, '9'), 0x7ff0000000000000},
    };
    for (const LongCase& c : cases) {
        EXPECT_EQ(Bits(ReadNumber(c.text)), c.bits) << c.text.substr(0, 40);
        ExpectSameAsAtof(c.text);
    }
}

// Texts made of what a display, a paste or a mistyped line can hold, and
// then some: glibc's atof reads each the same.
TEST(ReadNumber, MadeUpTextsAsGlibcReadsThem) {
    if (!kGlibc) {
        GTEST_SKIP() << "atof of this C library is not the one followed";
    }
    constexpr char kAlphabet[] = "0123456789000999..--++eEeExXpPabfinINtyAN()_ \t";
    std::mt19937 random(13);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::uniform_int_distribution<int> length(0, 40);
    for (int n = 0; n < 100000; ++n) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text += kAlphabet[pick(random)];
        }
        ExpectSameAsAtof(text);
    }
    // Long digit strings with a point and an exponent somewhere, near ties.
    std::uniform_int_distribution<int> digits(0, 1200);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int n = 0; n < 300; ++n) {
        std::string text = n % 2 ? "4503599627370497" : "0.";
        for (int i = digits(random); i > 0; --i) {
            text += static_cast<char>('0' + (digit(random) < 8 ? 0 : digit(random)));
        }
        if (n % 3 == 0) {
            text += "e-" + std::to_string(digits(random));
        }
        ExpectSameAsAtof(text);
    }
}

// Typed a character at a time, the entry reads as the whole text does.
TEST(DecimalReader, FollowsTheTextAsTyped) {
    const std::string texts[] = {
        "-12.5e-3",
        "007.000",
        "1e5.3",
        "5e.3",
        "1.2.3",
        "-",
        "--5",
        "+.5e+",
        "9007199254740993." + std::string(900, '0') + "1",
        "0." + std::string(900, '0') + "123456789e905",
        std::string(2000, '7'),
        "-0." + std::string(2000, '3'),
        "0.00" + std::string(820, '5') + "0000001",
    };
    for (const std::string& text : texts) {
        DecimalReader reader;
        for (std::size_t i = 0; i < text.size(); ++i) {
            reader.Feed(text[i]);
            const std::string typed = text.substr(0, i + 1);
            ASSERT_EQ(Bits(reader.Value()), Bits(ReadNumber(typed))) << '"' << typed << '"';
        }
    }
}

TEST(DecimalReader, RefusesForGoodAfterTheNumber) {
    DecimalReader reader;
    EXPECT_TRUE(reader.Feed('1'));
    EXPECT_TRUE(reader.Feed('e'));
    EXPECT_FALSE(reader.Feed('.'));
    EXPECT_FALSE(reader.Feed('5'));  // "1e.5" is 1
    EXPECT_EQ(Bits(reader.Value()), Bits(1.0));
    reader.Reset();
    EXPECT_TRUE(reader.Feed('5'));
    EXPECT_EQ(Bits(reader.Value()), Bits(5.0));
}

struct FormatCase {
    double value;
    const char* shown;  // FormatValue
    const char* exact;  // FormatExact
};

TEST(FormatValue, TableOfNumbers) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const FormatCase cases[] = {
        {0.0, "0", "0"},
        {-0.0, "-0", "-0"},
        {0.1, "0.1", "0.10000000000000001"},
        {-1.0 / 3, "-0.333333", "-0.33333333333333331"},
        {1e-5, "1e-05", "1.0000000000000001e-05"},
        {1234567.0, "1.23457e+06", "1234567"},
        {1.7976931348623157e308, "1.79769e+308", "1.7976931348623157e+308"},
        {4.9406564584124654e-324, "4.94066e-324", "4.9406564584124654e-324"},
        {kInf, "inf", "inf"},
        {-kInf, "-inf", "-inf"},
        {FromBits(0x7ff8000000000000), "nan", "nan"},
        {FromBits(0xfff8000000000000), "-nan", "-nan"},  // 0 / 0
        {FromBits(0x7ff000000000007b), "nan", "nan"},    // signalling, with a payload
        {FromBits(0xfff800000000007b), "-nan", "-nan"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatValue(c.value), c.shown) << c.exact;
        EXPECT_EQ(FormatExact(c.value), c.exact) << c.exact;
        // The shown text reads back as the number it shows, its sign too.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(ReadNumber(FormatValue(c.value))));
            EXPECT_EQ(std::signbit(ReadNumber(FormatValue(c.value))), std::signbit(c.value));
        } else {
            EXPECT_EQ(Bits(ReadNumber(FormatExact(c.value))), Bits(c.value)) << c.exact;
        }
    }
}

// The Linux window's toolkit sets the C library's locale to the user's, whose
// printf may write a decimal comma: the display shows the calculator's point
// all the same, and what it shows reads back as the number shown.
TEST(FormatValue, KeepsThePointInALocaleWithADecimalComma) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        if (kGlibc) {
            SKELMAR_GTEST_CANNOT_RUN(
                "the de_DE.UTF-8 locale is not generated (scripts/deps.sh test)");
        }
        GTEST_SKIP() << "this C library has no de_DE.UTF-8 locale";
    }
    const std::string shown = FormatValue(91.09765810000002);
    const std::string exact = FormatExact(-0.1);
    const double read = ReadNumber(shown);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(shown, "91.0977");
    EXPECT_EQ(exact, "-0.10000000000000001");
    EXPECT_EQ(Bits(read), Bits(91.0977));
}

}  // namespace
}  // namespace skelmar
