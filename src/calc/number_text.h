// The number text of the display, decided here rather than by the C library,
// so that every build of the core (glibc on the desktop, musl in the browser)
// shows and reads the same number:
// - shown with "%-1g"; infinities as "inf" and "-inf", NaN as "nan" or "-nan"
//   by its sign bit;
// - read as atof reads it in the C locale: blanks skipped, then the longest
//   leading number (decimal, hexadecimal, "inf", "infinity", "nan",
//   "nan(...)" in any case, with a sign), else 0. NaN keeps its sign, and a
//   payload given in "nan(...)" as glibc sets it. Finite numbers are rounded
//   correctly: hexadecimal ones by the core itself, decimal ones by the C
//   library's strtod, given only the number found, its digits past those that
//   can matter folded into one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace skelmar {

// A number as the display shows it ("%-1g").
std::string FormatValue(double value);

// A number with all its digits ("%.17g"), infinities and NaN as FormatValue
// writes them: the text that gives back the same double.
std::string FormatExact(double value);

// The display text as a number: the longest leading number, else 0.
double ReadNumber(std::string_view text);

// Reads a decimal entry a character at a time, as it is typed, so that a long
// entry is not read again from its start for each new digit. Fed the
// characters of a text one by one, Value() is ReadNumber of that text, for
// every text that starts with a sign, a digit or a point and is not
// hexadecimal ("0x...").
class DecimalReader {
  public:
    // Whether `ch` continues the number: a digit, the first point, a sign at
    // the start or after the exponent letter, the exponent letter after a
    // digit. The first character refused ends the number for good: later
    // ones are refused too.
    bool Feed(char ch);
    double Value() const;
    void Reset() { *this = DecimalReader(); }

    // Whether `text`, and every text that is `text` with digits and points
    // typed after it, reads with a DecimalReader as ReadNumber reads it: no
    // blank, word or "0x" at its start.
    static bool Follows(std::string_view text);

  private:
    bool Read(char ch);
    void MantissaDigit(char ch, bool fraction);
    double Worked() const;

    // Where the reader stands in "[sign] digits [. digits] [e [sign] digits]".
    // kStopped: a character that no number continues with came; the number
    // is what was read before it.
    enum class Part : std::uint8_t {
        kStart,
        kSigned,
        kInteger,
        kFraction,
        kExponentLetter,
        kExponentSign,
        kExponent,
        kStopped
    };
    Part m_part = Part::kStart;
    bool m_negative = false;
    bool m_anyDigit = false;    // of the mantissa
    std::string m_significant;  // from the first nonzero digit, at most kKept of them
    bool m_sticky = false;      // a nonzero digit past those kept
    std::int64_t m_scale = 0;   // value = 0.m_significant x 10^m_scale, exponent aside
    bool m_exponentNegative = false;
    std::int64_t m_exponent = 0;  // clamped
    bool m_exponentRead = false;  // an exponent digit came, so the exponent counts
    // Value() as last worked out; a digit that changes nothing keeps it, so
    // each digit of a long entry costs the same.
    mutable double m_value = 0;
    mutable bool m_valueKnown = false;
};

}  // namespace skelmar
