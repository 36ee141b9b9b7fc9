/*
 * Appends JSON to one string, with BeforeValue placing the commas. A stack holds one flag per open
 * object or array, true until its first entry is written. Calls must come in document order, with
 * a Key before each value of an object and a Close for each Open; nothing here checks that.
 */
#include "app/json.h"

#include <cmath>
#include <cstdio>

#include "calc/number_text.h"

namespace skelmar {

void Json::BeforeValue() {
    // The key has already placed the comma for its pair, so its value only clears the mark.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_first.empty()) {
        if (!m_first.back()) {
            m_text += m_spaced ? ", " : ",";
        }
        m_first.back() = false;
    }
}

Json& Json::Open(char bracket) {
    BeforeValue();
    m_text += bracket;
    m_first.push_back(true);
    return *this;
}

Json& Json::Close(char bracket) {
    m_text += bracket;
    // Needs an open bracket: pop_back on an empty vector is undefined.
    m_first.pop_back();
    return *this;
}

Json& Json::Key(std::string_view key) {
    // String places the comma before the key, so the mark may be set only afterwards. Writing a:1
    // and then b:2 compactly gives "a":1,"b":2.
    String(key);
    m_text += m_spaced ? ": " : ":";
    m_afterKey = true;
    return *this;
}

Json& Json::String(std::string_view text) {
    BeforeValue();
    m_text += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            m_text += escaped;
        } else {
            m_text += c;
        }
    }
    m_text += '"';
    return *this;
}

Json& Json::Number(long long value) {
    BeforeValue();
    m_text += std::to_string(value);
    return *this;
}

Json& Json::Double(double value) {
    // Tested before BeforeValue, because String calls it itself; a second call would add a second
    // comma.
    if (std::isnan(value)) {
        return String("nan");
    }
    if (std::isinf(value)) {
        return String(value > 0 ? "inf" : "-inf");
    }
    BeforeValue();
    m_text += FormatExact(value);
    return *this;
}

Json& Json::Bool(bool value) {
    BeforeValue();
    m_text += value ? "true" : "false";
    return *this;
}

Json& Json::Null() {
    BeforeValue();
    m_text += "null";
    return *this;
}

Json& Json::Lines(const std::deque<std::string>& lines) {
    Open('[');
    for (const std::string& line : lines) {
        String(line);
    }
    return Close(']');
}

}  // namespace skelmar
