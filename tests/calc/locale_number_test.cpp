// Pasting a number as a locale writes it: one table for the window and the
// page, each locale's symbols as QLocale or the browser's Intl.NumberFormat
// reports them, and what the page's paste is then given.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/locale_number.h"
#include "calc/utf8.h"
#include "keypad_fixture.h"

namespace skelmar {
namespace {

// Runs locale-formatted numbers through the reading of pasted text, first as a plain function and
// then through a calculator page with a sum in progress. The symbol sets below feed both: a row
// pairs a text with one set, PastedNumber turns it into the calculator's own notation or nothing,
// and PasteInLocale enters that result as the current operand or leaves the state alone. The last
// tests check the UTF-8 decoder and encoder separately, on ill-formed bytes and at the boundaries
// between encoded lengths. The initializers are positional: decimal mark, group separator, size of
// the last group, size of the groups before it, minus, plus, exponent, digit zero.
const NumberSymbols kC{".", ",", 3, 3, "-", "+", "e", "0"};
const NumberSymbols kEnglish{".", ",", 3, 3, "-", "+", "E", "0"};
const NumberSymbols kGerman{",", ".", 3, 3, "-", "+", "E", "0"};
const NumberSymbols kFrench{",", "\u202F", 3, 3, "-", "+", "E", "0"};
const NumberSymbols kRussian{",", "\u00A0", 3, 3, "-", "+", "E", "0"};
// Swiss German: QLocale groups with U+2019, the browsers with "'".
const NumberSymbols kSwissWindow{".", "\u2019", 3, 3, "-", "+", "E", "0"};
const NumberSymbols kSwissPage{".", "'", 3, 3, "-", "+", "E", "0"};
// The sizes 3 and 2 mean three digits in the last group and two in those before it, so
// "1,00,000.5" reads as 100000.5 while "1,000,000" is refused.
const NumberSymbols kIndia{".", ",", 3, 2, "-", "+", "E", "0"};
// Giving the zero is enough to find the other digits, which follow it in code point order: U+0967
// is one and U+096B is five.
const NumberSymbols kMarathi{".", ",", 3, 2, "-", "+", "E", "\u0966"};
// Egyptian Arabic: Arabic-Indic digits, the signs after an Arabic letter mark.
const NumberSymbols kEgypt{"\u066B",  "\u066C",       3,       3, "\u061C-",
                           "\u061C+", "\u0627\u0633", "\u0660"};
// The signs and the exponent here are several code points long, so a symbol has to be matched as a
// whole string and not as a single character.
const NumberSymbols kPersian{
    "\u066B", "\u066C", 3, 3, "\u200E\u2212", "\u200E+", "\u00D7\u06F1\u06F0^", "\u06F0"};
const NumberSymbols kSwedish{",", "\u00A0", 3, 3, "\u2212", "+", "\u00D710^", "0"};

// The symbols are held by reference, so a row must name a set that outlives it, as the constants
// above do. The number is compared as text and not as a value: "2,5E3" has to come out as "2.5e3",
// with a small exponent letter.
struct Case {
    const char* what;
    std::string text;
    const NumberSymbols& symbols;
    std::optional<std::string> number;  // nothing: refused
};

// The own form wins wherever a text fits both readings: "1.234" stays 1.234 in German although the
// point groups there, while "1.234.567" cannot be the own form and becomes 1234567. Changing that
// order would alter the value of such a text by a factor of a thousand.
TEST(PastedNumber, ReadsOneNumberAsTheLocaleWritesIt) {
    const std::optional<std::string> refused;
    // In the row that is not UTF-8 the literal is split after \xFF because a hexadecimal escape
    // takes in every hexadecimal digit that follows, so a joined "5" would become part of the
    // escape.
    const Case cases[] = {
        // The calculator's own form comes first, in every locale, as written.
        {"own form", "1.5", kGerman, "1.5"},
        {"own form, three digits after the point", "1.234", kGerman, "1.234"},
        {"own form, blanks", " 12.5e-3 ", kGerman, "12.5e-3"},
        {"own form, blanks and sign", "  -2.5e3\n", kEnglish, "-2.5e3"},
        {"own form, capital exponent", "1E5", kGerman, "1E5"},
        // The locale's form.
        {"decimal comma", "1,5", kGerman, "1.5"},
        {"grouped", "1.234,5", kGerman, "1234.5"},
        {"grouped, blanks", " -1.234.567,25\n", kGerman, "-1234567.25"},
        {"grouped, no fraction", "1.234.567", kGerman, "1234567"},
        {"exponent", "2,5E3", kGerman, "2.5e3"},
        {"small exponent letter", "1,5e3", kGerman, "1.5e3"},
        {"exponent with the minus sign", "1,5E\u22123", kGerman, "1.5e-3"},
        {"negative", "-0,25", kGerman, "-0.25"},
        {"the locale's plus sign", "+1,5", kGerman, "+1.5"},
        {"no digits before the comma", ",5", kGerman, ".5"},
        {"no digits after the comma", "5,", kGerman, "5."},
        {"English grouped", "1,234.5", kEnglish, "1234.5"},
        {"French comma", "2,75", kFrench, "2.75"},
        // Not one number in the locale.
        {"bad grouping", "1.23,5", kGerman, refused},
        {"bad grouping, two commas", "1,23,4", kGerman, refused},
        {"a point after the groups", "1.234.", kGerman, refused},
        {"two numbers", "1,5 2,5", kGerman, refused},
        {"words", "1,5 kg", kGerman, refused},
        {"English form in German", "1,234.5", kGerman, refused},
        {"comma in English", "1,5", kEnglish, refused},
        {"four digits in a group", "1,2345", kEnglish, refused},
        {"comma in C", "1,5", kC, refused},
        {"a sum", "12 + 3", kEnglish, refused},
        {"a word", "inf", kEnglish, refused},
        {"letters", "abc", kEnglish, refused},
        {"nothing", "", kEnglish, refused},
        {"blanks only", " \u00A0\n", kEnglish, refused},
        {"two signs", "--1,5", kGerman, refused},
        {"an exponent without digits", "1,5E", kGerman, refused},
        {"not UTF-8",
         "1\xFF"
         "5",
         kEnglish, refused},
        // No-break spaces group in every locale, the plain space in none.
        {"narrow no-break space", "1\u202F234,5", kFrench, "1234.5"},
        {"no-break space in French", "1\u00A0234\u00A0567,5", kFrench, "1234567.5"},
        {"narrow no-break space in Russian", "1\u202F234,5", kRussian, "1234.5"},
        {"no-break space in English", "1\u00A0234", kEnglish, "1234"},
        {"no-break space in German", "1\u00A0234,5", kGerman, "1234.5"},
        {"no-break space, bad grouping", "1\u00A02", kFrench, refused},
        {"plain space", "1 234,5", kFrench, refused},
        {"one separator to a number", "1.234\u00A0567", kGerman, refused},
        // Either apostrophe where the locale groups with one.
        {"Swiss curly apostrophe", "1\u2019234.5", kSwissWindow, "1234.5"},
        {"Swiss straight apostrophe", "1'234.5", kSwissWindow, "1234.5"},
        {"Swiss straight apostrophe, browser's symbols", "1'234.5", kSwissPage, "1234.5"},
        {"Swiss curly apostrophe, browser's symbols", "1\u2019234.5", kSwissPage, "1234.5"},
        {"Swiss apostrophes mixed", "1'234\u2019567", kSwissPage, refused},
        {"apostrophe in English", "1'234.5", kEnglish, refused},
        // Lakh and crore.
        {"lakh", "1,00,000.5", kIndia, "100000.5"},
        {"crore", "-12,34,56,789", kIndia, "-123456789"},
        {"thousands in India", "1,000,000", kIndia, refused},
        {"lakh in English", "1,00,000.5", kEnglish, refused},
        {"lakh, Devanagari digits", "\u0967,\u0966\u0966,\u0966\u0966\u0966.\u096B", kMarathi,
         "100000.5"},
        // The locale's own digits.
        {"Arabic-Indic digits", "\u0661\u0662\u0663\u0664\u066B\u0665", kEgypt, "1234.5"},
        {"Arabic-Indic, grouped", "\u0661\u066C\u0662\u0663\u0664\u066B\u0665", kEgypt, "1234.5"},
        {"Arabic minus sign", "\u061C-\u0661\u0662\u066B\u0665", kEgypt, "-12.5"},
        {"Arabic plus sign", "\u061C+\u0661\u066B\u0665", kEgypt, "+1.5"},
        {"Arabic exponent", "\u0661\u066B\u0665\u0627\u0633\u0663", kEgypt, "1.5e3"},
        {"Arabic-Indic digits, point", "\u0661\u0662.\u0665", kEgypt, "12.5"},
        {"ASCII digits, Arabic separators", "1\u066C234\u066B5", kEgypt, "1234.5"},
        {"Eastern Arabic-Indic digits", "\u200E\u2212\u06F1\u066C\u06F2\u06F3\u06F4\u066B\u06F5",
         kPersian, "-1234.5"},
        {"another locale's digits", "\u0661\u0662", kEnglish, refused},
        {"marks of direction", "\u200F12,5\u200F", kGerman, "12.5"},
        {"Swedish minus and exponent", "\u22121,5\u00D710^3", kSwedish, "-1.5e3"},
        // The minus sign and full-width forms.
        {"minus sign", "\u22122,5", kFrench, "-2.5"},
        {"minus sign, own form", "\u22121.5e\u22123", kC, "-1.5e-3"},
        {"minus sign, grouped", "\u22121,234.5", kEnglish, "-1234.5"},
        {"minus sign alone", "\u22125", kEnglish, "-5"},
        {"full-width", "\uFF11\uFF12\uFF0E\uFF15", kC, "12.5"},
        {"full-width, grouped", "\uFF0D\uFF11\uFF0C\uFF12\uFF13\uFF14\uFF0E\uFF15", kEnglish,
         "-1234.5"},
        {"full-width in German", "\uFF11\uFF0E\uFF12\uFF13\uFF14\uFF0C\uFF15", kGerman, "1234.5"},
        {"full-width, two numbers", "\uFF11 \uFF12", kC, refused},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PastedNumber(c.text, c.symbols), c.number) << c.what;
    }
}

// A text of more than kLongestPastedText characters, blanks around it not
// counted, is refused whatever it holds; characters, not bytes, count.
TEST(PastedNumber, RefusesALongerTextUnread) {
    constexpr std::size_t kLongest = kLongestPastedText;
    // A grouped number of just kLongest characters: "1.000.000...,55".
    std::string grouped = "1";
    // Stops while at least two characters are still free, one for the comma and one for a digit
    // after it. Since a step adds four characters, between two and five remain.
    while (grouped.size() + 4 <= kLongest - 2) {
        grouped += ".000";
    }
    grouped += ",";
    // The comma is already counted in size() here, so one to four fives bring the text to exactly
    // the limit.
    grouped += std::string(kLongest - grouped.size(), '5');
    ASSERT_EQ(grouped.size(), kLongest);
    std::string arabicOnes;
    // Each of these digits takes two bytes in UTF-8, so the text is twice kLongest in bytes. It
    // would be refused if the limit counted bytes.
    for (std::size_t k = 0; k < kLongest; ++k) {
        arabicOnes += "\u0661";
    }
    const std::string blanks(100000, ' ');

    EXPECT_EQ(PastedNumber(std::string(kLongest, '7'), kEnglish), std::string(kLongest, '7'));
    EXPECT_EQ(PastedNumber(std::string(kLongest + 1, '7'), kEnglish), std::nullopt);
    EXPECT_EQ(PastedNumber(blanks + "1,5" + blanks, kGerman), "1.5");
    EXPECT_TRUE(PastedNumber(grouped, kGerman).has_value());
    // One more digit after the comma would still be a well-formed German number, so length is the
    // only ground for refusing it.
    EXPECT_EQ(PastedNumber(grouped + "5", kGerman), std::nullopt);
    EXPECT_EQ(PastedNumber(arabicOnes, kEgypt), std::string(kLongest, '1'));
    EXPECT_EQ(PastedNumber(arabicOnes + "\u0661", kEgypt), std::nullopt);
}

class PasteInLocaleTest : public test::AppTest {};

// The number read is entered as if typed; anything else changes nothing.
TEST_F(PasteInLocaleTest, EntersTheNumberOrNothing) {
    // The pending "+" makes the pasted number the right operand, so "=" shows 9 + 1.5 = 10.5.
    Press("9+");
    ASSERT_TRUE(PasteInLocale(Calc(), "+1,5", kGerman));
    EXPECT_EQ(Display(), test::Lines{"+1.5"});
    Press("=");
    EXPECT_EQ(Display(), test::Lines{"10.5"});

    // "C" drops the earlier result and starts a new sum: 9 + 1234.5 = 1243.5.
    Press("C9+");
    ASSERT_TRUE(PasteInLocale(Calc(), "\u0661\u066C\u0662\u0663\u0664\u066B\u0665", kEgypt));
    Press("=");
    EXPECT_EQ(Display(), test::Lines{"1243.5"});

    Press("C9+");
    // Taken once, before the loop, so a change left behind by one refused paste would also show up
    // in the comparisons after it.
    const test::Snapshot before = State();
    for (const char* text : {"1,5 kg", "1.23,5", "", "inf"}) {
        EXPECT_FALSE(PasteInLocale(Calc(), text, kGerman)) << text;
        EXPECT_EQ(State(), before) << text;
    }
    // Read in the locale, but longer than the page's longest paste.
    std::string digits(CSkelmarBasePropertyPage::kLongestPaste, '1');
    // The comma becomes a point, so the number is kLongestPaste + 2 characters long after the
    // conversion as well, and the page's own limit is what turns it down.
    EXPECT_FALSE(PasteInLocale(Calc(), digits + ",5", kGerman));
    EXPECT_EQ(State(), before);
}

// In these rows an ill-formed sequence gives one U+FFFD for each of its bytes, not one for the
// whole sequence: the two bytes of the cut-short character give two. Decoding then goes on with
// the next byte, which is why the "2" after the stray byte survives.
TEST(CodePoints, ReadsUtf8AndReplacesWhatIsNotWellFormed) {
    const struct {
        std::string text;
        std::u32string points;
    } cases[] = {
        {"a\u00E9\u20AC\U0001F600", U"a\u00E9\u20AC\U0001F600"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong "/"
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xE2\x82", U"\uFFFD\uFFFD"},                      // cut short
        {"1\x80"
         "2",
         U"1\uFFFD2"},  // a stray continuation byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodePoints(c.text), c.points) << c.text;
    }
}

// The rows sit on both sides of each change in encoded length: 0x7F and 0x80, 0x7FF and 0x800,
// 0xFFFF and 0x10000. A value that is no character gives EF BF BD, the encoding of U+FFFD. The
// zero character needs the counted string constructor, because a plain literal would end at the
// zero and compare as empty.
TEST(Utf8Of, WritesOneCharacterAndReplacesWhatIsNone) {
    const struct {
        char32_t ch;
        std::string text;
    } cases[] = {
        {U'\0', std::string(1, '\0')},
        {U'7', "7"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},  // a surrogate
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},  // past U+10FFFF
    };
    for (const auto& c : cases) {
        // The cast makes a failure print the code point as a number.
        EXPECT_EQ(Utf8Of(c.ch), c.text) << static_cast<unsigned>(c.ch);
        // The three values left out are encoded as U+FFFD and would decode to that, not to
        // themselves, so the round trip holds just for the other rows.
        if (c.ch != 0xD800 && c.ch != 0xDFFF && c.ch != 0x110000) {
            EXPECT_EQ(CodePoints(Utf8Of(c.ch)), std::u32string(1, c.ch));
        }
    }
}

}  // namespace
}  // namespace skelmar
