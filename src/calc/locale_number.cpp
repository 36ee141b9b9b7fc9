/*
 * Turns a number pasted in a locale's notation into the calculator's plain form and hands it to a
 * page. PastedNumber trims the text, maps its characters to plain ones and runs Reader over it,
 * first with the calculator's own grammar and then, if that fails, with the locale's. A reading
 * counts when it covers the whole text. The page changes only in PasteText, which checks the
 * number again.
 */
#include "calc/locale_number.h"

#include <vector>

#include "calc/utf8.h"

namespace skelmar {

namespace {

// The no-break spaces U+00A0 and U+202F are trimmed as blanks at the ends of a text, but inside a
// number they can be group separators.
bool IsBlank(char32_t ch) {
    return (ch >= 0x09 && ch <= 0x0D) || ch == 0x20 || ch == 0x85 || ch == 0xA0 || ch == 0x1680 ||
           (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F ||
           ch == 0x205F || ch == 0x3000 || ch == 0xFEFF;
}

bool IsDirectionMark(char32_t ch) {
    return ch == 0x200E || ch == 0x200F || ch == 0x061C;
}

bool IsApostrophe(char32_t ch) {
    return ch == U'\'' || ch == 0x2019;
}

// What `text` stands for in a number, character by character: full-width
// forms as the plain ones, U+2212 as "-", the locale's digits (from `zero`)
// as ASCII digits, the marks of writing direction left out.
std::u32string Plain(std::u32string_view text, char32_t zero) {
    std::u32string plain;
    plain.reserve(text.size());
    for (char32_t ch : text) {
        if (IsDirectionMark(ch)) {
            continue;
        }
        if (ch >= 0xFF01 && ch <= 0xFF5E) {
            // Full-width forms lie at a fixed distance from ASCII: U+FF15 less 0xFEE0 is 0x35, the
            // digit 5.
            ch -= 0xFF01 - 0x21;
        } else if (ch == 0x2212) {
            ch = U'-';
        } else if (zero != U'0' && ch >= zero && ch <= zero + 9) {
            // With a zero of U+0660, U+0663 becomes "3".
            ch = U'0' + (ch - zero);
        }
        plain += ch;
    }
    return plain;
}

char32_t Lower(char32_t ch) {
    return ch >= U'A' && ch <= U'Z' ? ch + (U'a' - U'A') : ch;
}

// A number's symbols in their plain form (as Plain reads them).
struct Grammar {
    std::u32string decimal;
    std::vector<std::u32string> groups;  // the separators one number may use
    std::size_t primaryGroup = 3;
    std::size_t secondaryGroup = 3;
    std::u32string minus;
    std::u32string plus;
    std::u32string exponent;
};

// Reads "[sign] integer [decimal fraction] [exponent]" over the whole text,
// writing the calculator's form into `number`.
class Reader {
  public:
    Reader(std::u32string_view text, const Grammar& grammar) : m_text(text), m_grammar(grammar) {}

    // With "." for groups and "," for decimals, "1.234,56" is written as "1234.56". On failure the
    // part read so far stays in the string, so it must be cleared before another attempt.
    bool Read(std::string& number) {
        Sign(number);
        const std::size_t digits = Integer(number);
        if (!m_ok) {
            return false;
        }
        std::size_t fraction = 0;
        if (Take(m_grammar.decimal)) {
            number += '.';
            fraction = Digits(number);
        }
        // Accepts ",5" and "5," where the comma is the decimal separator, but not the separator
        // alone.
        if (digits + fraction == 0) {
            return false;
        }
        if (TakeExponent()) {
            number += 'e';
            Sign(number);
            if (Digits(number) == 0) {
                return false;
            }
        }
        return m_at == m_text.size();
    }

  private:
    bool StartsWith(std::u32string_view symbol, bool anyCase = false) const {
        // An empty symbol matches nothing, so a locale may lack one. The subtraction cannot wrap,
        // because m_at moves only over characters that are there.
        if (symbol.empty() || m_text.size() - m_at < symbol.size()) {
            return false;
        }
        for (std::size_t k = 0; k < symbol.size(); ++k) {
            const char32_t ch = m_text[m_at + k];
            if (anyCase ? Lower(ch) != Lower(symbol[k]) : ch != symbol[k]) {
                return false;
            }
        }
        return true;
    }

    bool Take(std::u32string_view symbol, bool anyCase = false) {
        if (!StartsWith(symbol, anyCase)) {
            return false;
        }
        m_at += symbol.size();
        return true;
    }

    bool TakeExponent() { return Take(m_grammar.exponent, true) || Take(U"e", true); }

    void Sign(std::string& number) {
        if (Take(m_grammar.minus) || Take(U"-")) {
            number += '-';
        } else if (Take(m_grammar.plus) || Take(U"+")) {
            number += '+';
        }
    }

    std::size_t Digits(std::string& number) {
        std::size_t count = 0;
        while (m_at < m_text.size() && m_text[m_at] >= U'0' && m_text[m_at] <= U'9') {
            number += static_cast<char>(m_text[m_at]);
            ++m_at;
            ++count;
        }
        return count;
    }

    // The integer part: digits, grouped or not. Returns how many; a grouping
    // the locale does not write leaves m_ok false.
    std::size_t Integer(std::string& number) {
        std::vector<std::size_t> runs{Digits(number)};
        const std::u32string* separator = nullptr;
        // A separator with no digit after it adds an empty run, which ends the loop and fails the
        // size check below.
        while (runs.back() != 0) {
            const std::u32string* found = nullptr;
            for (const std::u32string& group : m_grammar.groups) {
                // The first separator found binds the rest: in "1.234 567" the space ends the
                // integer part, and Read refuses what is left. Texts are compared, so a separator
                // listed twice does no harm.
                if ((separator == nullptr || group == *separator) && StartsWith(group)) {
                    found = &group;
                    break;
                }
            }
            if (found == nullptr) {
                break;
            }
            separator = found;
            m_at += found->size();
            runs.push_back(Digits(number));
        }
        std::size_t total = 0;
        for (std::size_t k = 0; k < runs.size(); ++k) {
            total += runs[k];
        }
        // Without separators, a run of any length is accepted.
        if (runs.size() == 1) {
            return total;
        }
        // Grouped: the first run up to a whole group, those after it whole
        // groups, the last one the group next to the decimal separator.
        m_ok = runs.front() >= 1 && runs.front() <= m_grammar.secondaryGroup &&
               runs.back() == m_grammar.primaryGroup;
        // Checks the runs between first and last. With a primary size of 3 and a secondary of 2,
        // 12,34,567 passes and 1,234,567 fails on its middle run.
        for (std::size_t k = 1; m_ok && k + 1 < runs.size(); ++k) {
            m_ok = runs[k] == m_grammar.secondaryGroup;
        }
        return total;
    }

    std::u32string_view m_text;
    const Grammar& m_grammar;
    std::size_t m_at = 0;
    bool m_ok = true;
};

std::size_t GroupSize(int size) {
    return size > 0 ? static_cast<std::size_t>(size) : 3;
}

}  // namespace

std::optional<std::string> PastedNumber(std::string_view text, const NumberSymbols& symbols) {
    const std::u32string zeroText = CodePoints(symbols.zero);
    // A zero that is not exactly one code point falls back to "0", which turns the digit mapping
    // in Plain off.
    const char32_t zero = zeroText.size() == 1 ? zeroText.front() : U'0';
    const std::u32string all = CodePoints(text);
    std::size_t first = 0;
    std::size_t last = all.size();
    while (first < last && (IsBlank(all[first]) || IsDirectionMark(all[first]))) {
        ++first;
    }
    while (last > first && (IsBlank(all[last - 1]) || IsDirectionMark(all[last - 1]))) {
        --last;
    }
    // Measured after trimming, so blanks around the number do not count.
    if (last - first > kLongestPastedText) {
        return std::nullopt;
    }
    const std::u32string plain = Plain(std::u32string_view(all).substr(first, last - first), zero);

    // The calculator's own form, given on as written.
    const Grammar own{U".", {}, 3, 3, U"-", U"+", U"e"};
    std::string number;
    // The calculator's form has precedence: "1.234" keeps its decimal point even where "."
    // separates groups, while "1,234" fails here and is left to the locale.
    if (Reader(plain, own).Read(number)) {
        // The text matched a grammar of ASCII symbols and digits, so narrowing each character to
        // char loses nothing.
        return std::string(plain.begin(), plain.end());
    }

    Grammar locale{Plain(CodePoints(symbols.decimal), zero), {},
                   GroupSize(symbols.primaryGroup),          GroupSize(symbols.secondaryGroup),
                   Plain(CodePoints(symbols.minus), zero),   Plain(CodePoints(symbols.plus), zero),
                   Plain(CodePoints(symbols.exponent), zero)};
    const std::u32string group = Plain(CodePoints(symbols.group), zero);
    if (!group.empty()) {
        locale.groups.push_back(group);
    }
    // These spaces are accepted as separators whatever the locale's own is, and an apostrophe,
    // below, in both its straight and its curly form.
    locale.groups.push_back(U"\u00A0");
    locale.groups.push_back(U"\u202F");
    if (group.size() == 1 && IsApostrophe(group.front())) {
        locale.groups.push_back(U"'");
        locale.groups.push_back(U"\u2019");
    }
    number.clear();
    if (Reader(plain, locale).Read(number)) {
        return number;
    }
    return std::nullopt;
}

bool PasteInLocale(CSkelmarBasePropertyPage& page, std::string_view text,
                   const NumberSymbols& symbols) {
    const std::optional<std::string> number = PastedNumber(text, symbols);
    // Without a number, PasteText is not called and the page stays as it was.
    return number.has_value() && page.PasteText(*number);
}

}  // namespace skelmar
