// Pasting a number as the user writes it. The page's own paste takes the
// calculator's form only (a point, no grouping); a number written in the
// user's locale ("1.234,5" in German, "1 234,5" in French, "1,00,000.5" in
// India, "١٢٣٤٫٥" in Egypt) is first rewritten in that form here, the one
// rule for every front end. Each front end fills the locale's symbols from
// its toolkit (QLocale, Intl.NumberFormat).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/basepage.h"

namespace skelmar {

// How a locale writes numbers. Every text is UTF-8; an empty one is a symbol
// the locale does not have.
struct NumberSymbols {
    std::string decimal = ".";
    std::string group = ",";
    // The digits in the group next to the decimal separator, and in each
    // group further left: 3 and 3 for thousands, 3 and 2 for lakh and crore.
    int primaryGroup = 3;
    int secondaryGroup = 3;
    std::string minus = "-";
    std::string plus = "+";
    std::string exponent = "E";
    // The locale's digit zero ("0", U+0660 Arabic-Indic, U+0966 Devanagari,
    // ...); the nine code points after it are its other digits.
    std::string zero = "0";
};

// The number of the pasted text `text` in the calculator's form, or nothing
// where it is not one number. Blanks around it do not count; a text of more
// than kLongestPastedText characters besides is refused unread.
//
// First every character is read as what it stands for in a number: the
// full-width forms as the plain ones, the minus sign U+2212 as "-", a digit
// of the locale's own digits as the same ASCII digit; the marks of writing
// direction (U+200E, U+200F, U+061C) are left out.
// Then the text is the calculator's own form ("1.5" is one and a half in
// every locale), given on as it is, or the number the locale reads in it:
// a sign (the locale's, "-" or "+"), digits either without grouping or
// grouped as the locale groups them, the locale's decimal separator and
// digits, an exponent (the locale's symbol, "e" or "E", a sign, digits).
// Groups are separated by the locale's separator, or, in every locale, by a
// no-break space U+00A0 or a narrow no-break space U+202F, which can mean
// nothing else in a number; where the locale groups with an apostrophe, by
// either apostrophe (' or U+2019). One number keeps to one separator.
std::optional<std::string> PastedNumber(std::string_view text, const NumberSymbols& symbols);

// Twice the page's longest paste: even with a group separator between every
// two digits, no number the page takes is longer.
inline constexpr std::size_t kLongestPastedText = 2 * CSkelmarBasePropertyPage::kLongestPaste;

// Pastes `text` into `page` as PastedNumber reads it. True when the number
// was taken; anything else changes nothing.
bool PasteInLocale(CSkelmarBasePropertyPage& page, std::string_view text,
                   const NumberSymbols& symbols);

}  // namespace skelmar
