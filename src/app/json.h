// A JSON text written front to back: what the script driver dumps and what the
// browser's binding hands the page, written by one writer.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace skelmar {

class Json {
  public:
    // Compact ("a":1,"b":2) for a program to read, or spaced ("a": 1, "b": 2),
    // the driver's dump, for a person too.
    enum class Style { kCompact, kSpaced };

    explicit Json(Style style = Style::kCompact) : m_spaced(style == Style::kSpaced) {}

    // '{' or '['; Close takes the matching '}' or ']'.
    Json& Open(char bracket);
    Json& Close(char bracket);
    Json& Key(std::string_view key);
    Json& String(std::string_view text);
    Json& Number(long long value);
    // Exact ("%.17g", which reads back as the same double); NaN and
    // the infinities, which JSON lacks, as the strings "nan", "inf", "-inf".
    Json& Double(double value);
    Json& Bool(bool value);
    Json& Null();
    Json& Lines(const std::deque<std::string>& lines);

    const std::string& Text() const { return m_text; }

  private:
    // A comma before every value but the first of its object or array, and
    // none after a key.
    void BeforeValue();

    std::string m_text;
    std::vector<bool> m_first;
    bool m_afterKey = false;
    bool m_spaced;
};

}  // namespace skelmar
