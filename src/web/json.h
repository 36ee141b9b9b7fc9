// A JSON text written front to back: the binding hands the page its data as
// one string, which the page reads with JSON.parse.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace skelmar::web {

class Json {
  public:
    // '{' or '['; Close takes the matching '}' or ']'.
    Json& Open(char bracket);
    Json& Close(char bracket);
    Json& Key(std::string_view key);
    Json& String(std::string_view text);
    Json& Number(int value);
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
};

}  // namespace skelmar::web
