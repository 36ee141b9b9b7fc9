#include "calc/number_text.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace skelmar {

namespace {

// Significant digits kept of a long decimal: more than the 768 that the exact
// value of a double, or of the point halfway between two, can have. A digit
// past them only decides which way a tie would go, and one nonzero digit in
// their place tells that as well as all of them do.
constexpr std::size_t kKept = 800;

// A decimal exponent past any that gives a finite nonzero double, so that a
// longer one reads as infinity or zero just the same.
constexpr std::int64_t kExponentBound = 100000;
// Where the digits of a written exponent stop counting: far past any text's
// length, so that an exponent can still make up for a long run of zeros.
constexpr std::int64_t kDigitsBound = 1000000000000000;

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietNan = 0x7ff8000000000000;
// The bits of a NaN below the quiet bit: where "nan(n)" puts n.
constexpr std::uint64_t kNanPayload = (std::uint64_t{1} << 51) - 1;

double FromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    return value < 0 ? "-inf" : "inf";
}

std::string Printed(const char* format, double value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    char buffer[40];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    const std::string_view printed(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    // printf writes the decimal point of the program's locale, which the
    // Linux window's toolkit sets to the user's ("91,0977" in German, read
    // back as 91): the display keeps the calculator's own point everywhere.
    const std::string_view point = std::localeconv()->decimal_point;
    const std::size_t at =
        point.empty() || point == "." ? std::string_view::npos : printed.find(point);
    if (at == std::string_view::npos) {
        return std::string(printed);
    }
    std::string text(printed.substr(0, at));
    text += '.';
    text += printed.substr(at + point.size());
    return text;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[i]) != word[i]) {
            return false;
        }
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    const char l = Lower(c);
    return l >= 'a' && l <= 'f' ? l - 'a' + 10 : -1;
}

std::int64_t Clamped(std::int64_t value) {
    return value > kExponentBound ? kExponentBound
                                  : (value < -kExponentBound ? -kExponentBound : value);
}

// Reads a run of exponent digits from `i` on, clamped; false if there is none.
bool ReadExponentDigits(std::string_view s, std::size_t& i, std::int64_t& exponent) {
    const std::size_t start = i;
    exponent = 0;
    while (i < s.size() && IsDigit(s[i])) {
        exponent = std::min<std::int64_t>(exponent * 10 + (s[i] - '0'), kDigitsBound);
        ++i;
    }
    return i > start;
}

// The n of "nan(n)" as glibc reads it (an unsigned number in C's notation:
// 0x for hexadecimal, a leading 0 for octal, saturated when too big), or
// false when the sequence is not all one such number.
bool NanPayload(std::string_view sequence, std::uint64_t& payload) {
    payload = 0;
    unsigned base = 10;
    std::size_t i = 0;
    if (sequence.size() >= 2 && sequence[0] == '0' && Lower(sequence[1]) == 'x' &&
        (sequence.size() == 2 || HexDigit(sequence[2]) >= 0)) {
        if (sequence.size() == 2) {
            return false;  // "0x" alone reads as 0 followed by an x
        }
        base = 16;
        i = 2;
    } else if (!sequence.empty() && sequence[0] == '0') {
        base = 8;
    }
    bool overflow = false;
    for (; i < sequence.size(); ++i) {
        const int digit = HexDigit(sequence[i]);
        if (digit < 0 || static_cast<unsigned>(digit) >= base) {
            return false;
        }
        if (payload > (UINT64_MAX - static_cast<unsigned>(digit)) / base) {
            overflow = true;
        } else {
            payload = payload * base + static_cast<unsigned>(digit);
        }
    }
    if (overflow) {
        payload = UINT64_MAX;
    }
    return true;
}

// "nan" with its optional "(n-char-sequence)", from just after the sign.
double ReadNan(std::string_view rest, bool negative) {
    std::uint64_t bits = kQuietNan;
    if (rest.size() > 3 && rest[3] == '(') {
        std::size_t j = 4;
        while (j < rest.size() &&
               (IsDigit(rest[j]) || (Lower(rest[j]) >= 'a' && Lower(rest[j]) <= 'z') ||
                rest[j] == '_')) {
            ++j;
        }
        std::uint64_t payload = 0;
        if (j < rest.size() && rest[j] == ')' && NanPayload(rest.substr(4, j - 4), payload)) {
            bits |= payload & kNanPayload;
        }
    }
    return FromBits(negative ? bits | kSignBit : bits);
}

// m x 2^e, rounded to the nearest double (ties to even), subnormals and
// overflow as IEEE 754 has them; `sticky` stands for nonzero bits below m.
// m is not 0; |e| is at most kExponentBound.
double RoundBinary(std::uint64_t m, std::int64_t e, bool sticky, bool negative) {
    int msb = 63;
    while ((m >> msb) == 0) {
        --msb;
    }
    const std::int64_t lead = msb + e;  // the exponent of m's leading bit
    const std::uint64_t sign = negative ? kSignBit : 0;
    if (lead > 1024) {
        return FromBits(sign | 0x7ff0000000000000);
    }
    // The weight of the last bit kept: 53 bits, or fewer below the normals.
    const std::int64_t last = lead >= -1022 ? lead - 52 : -1074;
    const std::int64_t shift = last - e;  // bits of m dropped
    std::uint64_t q = 0;
    if (shift <= 0) {
        q = m << -shift;  // exact: 53 bits at most
    } else if (shift <= 64) {
        const std::uint64_t rest = shift == 64 ? m : m & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        q = shift == 64 ? 0 : m >> shift;
        if (rest > half || (rest == half && (sticky || (q & 1) != 0))) {
            ++q;
        }
    }  // else below half the least subnormal: zero
    if (q < (std::uint64_t{1} << 52)) {
        return FromBits(sign | q);  // subnormal or zero
    }
    std::int64_t weight = last;
    if (q == (std::uint64_t{1} << 53)) {  // rounded up into the next binade
        q >>= 1;
        ++weight;
    }
    const std::int64_t biased = weight + 52 + 1023;
    if (biased >= 2047) {
        return FromBits(sign | 0x7ff0000000000000);
    }
    return FromBits(sign | static_cast<std::uint64_t>(biased) << 52 |
                    (q & ((std::uint64_t{1} << 52) - 1)));
}

// A hexadecimal number "0x h [. h] [p [sign] d]" from just after the sign, or
// false when there is no hexadecimal digit after the 0x. Rounded here, not by
// the C library's strtod (not every one rounds these correctly): the first 16
// significant digits as a 64-bit number, the rest only as a sticky bit and
// four bits of exponent each, counted before the exponent is clamped.
bool ReadHex(std::string_view rest, bool negative, double& value) {
    std::size_t i = 2;
    std::uint64_t m = 0;
    int kept = 0;
    bool sticky = false;
    bool anyDigit = false;
    std::int64_t scale = 0;  // value = m x 2^scale x 2^(written exponent)
    const auto digit = [&](int d, bool fraction) {
        anyDigit = true;
        if (fraction) {
            scale -= 4;
        }
        if (m == 0 && d == 0) {
            return;  // a leading zero
        }
        if (kept < 16) {
            m = m << 4 | static_cast<std::uint64_t>(d);
            ++kept;
        } else {
            scale += 4;
            sticky = sticky || d != 0;
        }
    };
    while (i < rest.size() && HexDigit(rest[i]) >= 0) {
        digit(HexDigit(rest[i++]), false);
    }
    if (i < rest.size() && rest[i] == '.') {
        ++i;
        while (i < rest.size() && HexDigit(rest[i]) >= 0) {
            digit(HexDigit(rest[i++]), true);
        }
    }
    if (!anyDigit) {
        return false;
    }
    std::int64_t exponent = 0;
    if (i < rest.size() && Lower(rest[i]) == 'p') {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < rest.size() && (rest[j] == '+' || rest[j] == '-')) {
            exponentNegative = rest[j] == '-';
            ++j;
        }
        if (ReadExponentDigits(rest, j, exponent) && exponentNegative) {
            exponent = -exponent;
        }
    }
    if (m == 0) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    value = RoundBinary(m, Clamped(exponent + scale), sticky, negative);
    return true;
}

}  // namespace

std::string FormatValue(double value) {
    return Printed("%-1g", value);
}

std::string FormatExact(double value) {
    return Printed("%.17g", value);
}

double ReadNumber(std::string_view text) {
    std::size_t i = 0;
    // The C locale's blanks.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    const std::string_view number = text.substr(i);
    const bool signed_ = !number.empty() && (number[0] == '+' || number[0] == '-');
    const bool negative = signed_ && number[0] == '-';
    const std::string_view rest = number.substr(signed_ ? 1 : 0);
    if (StartsWithWord(rest, "inf")) {
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    if (StartsWithWord(rest, "nan")) {
        return ReadNan(rest, negative);
    }
    if (rest.size() > 2 && rest[0] == '0' && Lower(rest[1]) == 'x') {
        double value = 0;
        if (ReadHex(rest, negative, value)) {
            return value;
        }
    }
    DecimalReader reader;
    for (const char c : number) {
        if (!reader.Feed(c)) {
            break;
        }
    }
    return reader.Value();
}

bool DecimalReader::Follows(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return true;
    }
    const bool hex = text.size() > 1 && text[0] == '0' && Lower(text[1]) == 'x';
    return (IsDigit(text[0]) || text[0] == '.') && !hex;
}

bool DecimalReader::Feed(char ch) {
    if (m_part == Part::kStopped) {
        return false;
    }
    // Only a digit that is kept, moves the point or adds to the exponent
    // changes the value; the value is worked out again only then.
    const Part before = m_part;
    const std::size_t kept = m_significant.size();
    const std::int64_t scale = m_scale;
    const bool sticky = m_sticky;
    const std::int64_t exponent = m_exponent;
    const bool anyDigit = m_anyDigit;
    const bool read = Read(ch);
    if (!read || before != m_part || kept != m_significant.size() || scale != m_scale ||
        sticky != m_sticky || exponent != m_exponent || anyDigit != m_anyDigit) {
        m_valueKnown = false;
    }
    return read;
}

void DecimalReader::MantissaDigit(char ch, bool fraction) {
    m_anyDigit = true;
    if (m_significant.empty() && ch == '0') {
        if (fraction) {
            --m_scale;  // a zero between the point and the first significant digit
        }
        return;
    }
    if (!fraction) {
        ++m_scale;
    }
    if (m_significant.size() < kKept) {
        m_significant += ch;
    } else if (ch != '0') {
        m_sticky = true;
    }
}

bool DecimalReader::Read(char ch) {
    const bool digit = IsDigit(ch);
    const bool sign = ch == '+' || ch == '-';
    const bool exponentLetter = ch == 'e' || ch == 'E';
    switch (m_part) {
        case Part::kStart:
            if (sign) {
                m_negative = ch == '-';
                m_part = Part::kSigned;
                return true;
            }
            [[fallthrough]];
        case Part::kSigned:
        case Part::kInteger:
            if (digit) {
                MantissaDigit(ch, false);
                m_part = Part::kInteger;
                return true;
            }
            if (ch == '.') {
                m_part = Part::kFraction;
                return true;
            }
            if (exponentLetter && m_anyDigit) {
                m_part = Part::kExponentLetter;
                return true;
            }
            break;
        case Part::kFraction:
            if (digit) {
                MantissaDigit(ch, true);
                return true;
            }
            if (exponentLetter && m_anyDigit) {
                m_part = Part::kExponentLetter;
                return true;
            }
            break;
        case Part::kExponentLetter:
            if (sign) {
                m_exponentNegative = ch == '-';
                m_part = Part::kExponentSign;
                return true;
            }
            [[fallthrough]];
        case Part::kExponentSign:
        case Part::kExponent:
            if (digit) {
                m_exponent = std::min<std::int64_t>(m_exponent * 10 + (ch - '0'), kDigitsBound);
                m_exponentRead = true;
                m_part = Part::kExponent;
                return true;
            }
            break;
        case Part::kStopped:
            break;
    }
    m_part = Part::kStopped;
    return false;
}

double DecimalReader::Value() const {
    if (!m_valueKnown) {
        m_value = Worked();
        m_valueKnown = true;
    }
    return m_value;
}

double DecimalReader::Worked() const {
    if (!m_anyDigit) {
        return 0;  // no number at all, whatever its sign
    }
    if (m_significant.empty()) {
        return m_negative ? -0.0 : 0.0;
    }
    std::int64_t exponent = m_scale;
    if (m_exponentRead) {
        exponent += m_exponentNegative ? -m_exponent : m_exponent;
    }
    // 0.d... x 10^exponent: at least 10^310 is past the largest double, below
    // 10^-325 is less than half the smallest.
    if (exponent >= 311) {
        return m_negative ? -HUGE_VAL : HUGE_VAL;
    }
    if (exponent <= -325) {
        return m_negative ? -0.0 : 0.0;
    }
    // The digits as a whole number, without a point, so that the C library's
    // locale has no say.
    std::string number;
    number.reserve(m_significant.size() + 16);
    if (m_negative) {
        number += '-';
    }
    number += m_significant;
    if (m_sticky) {
        number += '1';
    }
    const auto digits = static_cast<std::int64_t>(number.size() - (m_negative ? 1 : 0));
    number += 'e';
    number += std::to_string(Clamped(exponent - digits));
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace skelmar
