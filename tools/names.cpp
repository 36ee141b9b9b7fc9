/*
 * Turns the words of a session into virtual-key codes and tab indexes, giving nothing for a word
 * it does not know. Fixed names are tried before numbers, and each number goes through one strict
 * parser that must use up the whole word. Matching is case-sensitive and no blanks are trimmed, so
 * callers pass the bare word.
 */
#include "tools/names.h"

#include <charconv>
#include <iterator>

#include "app/skelmar_app.h"
#include "pagekit/messages.h"
#include "res/templates.h"

namespace skelmar {

using namespace pagekit;

namespace {

struct NamedKey {
    std::string_view name;
    unsigned code;
};

constexpr NamedKey kKeyNames[] = {
    {"VK_BACK", VK_BACK},
    {"VK_TAB", VK_TAB},
    {"VK_RETURN", VK_RETURN},
    {"VK_SHIFT", VK_SHIFT},
    {"VK_CONTROL", VK_CONTROL},
    {"VK_MENU", VK_MENU},
    {"VK_ESCAPE", VK_ESCAPE},
    {"VK_SPACE", VK_SPACE},
    {"VK_PRIOR", VK_PRIOR},
    {"VK_NEXT", VK_NEXT},
    {"VK_END", VK_END},
    {"VK_HOME", VK_HOME},
    {"VK_LEFT", VK_LEFT},
    {"VK_UP", VK_UP},
    {"VK_RIGHT", VK_RIGHT},
    {"VK_DOWN", VK_DOWN},
    {"VK_INSERT", VK_INSERT},
    {"VK_DELETE", VK_DELETE},
    {"VK_NUMPAD0", VK_NUMPAD0},
    {"VK_NUMPAD1", VK_NUMPAD0 + 1},
    {"VK_NUMPAD2", VK_NUMPAD0 + 2},
    {"VK_NUMPAD3", VK_NUMPAD0 + 3},
    {"VK_NUMPAD4", VK_NUMPAD0 + 4},
    {"VK_NUMPAD5", VK_NUMPAD0 + 5},
    {"VK_NUMPAD6", VK_NUMPAD0 + 6},
    {"VK_NUMPAD7", VK_NUMPAD0 + 7},
    {"VK_NUMPAD8", VK_NUMPAD0 + 8},
    {"VK_NUMPAD9", VK_NUMPAD9},
    {"VK_MULTIPLY", VK_MULTIPLY},
    {"VK_ADD", VK_ADD},
    {"VK_SEPARATOR", VK_SEPARATOR},
    {"VK_SUBTRACT", VK_SUBTRACT},
    {"VK_DECIMAL", VK_DECIMAL},
    {"VK_DIVIDE", VK_DIVIDE},
    {"VK_NUMLOCK", VK_NUMLOCK},
    {"VK_OEM_PLUS", VK_OEM_PLUS},
    {"VK_OEM_COMMA", VK_OEM_COMMA},
    {"VK_OEM_MINUS", VK_OEM_MINUS},
    {"VK_OEM_PERIOD", VK_OEM_PERIOD},
    {"VK_OEM_2", VK_OEM_2},
};

// The whole of `text` as a number in `base`, or nothing.
std::optional<unsigned> ParseWhole(std::string_view text, int base) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    // from_chars stops at the first character that is no digit, so "12a" leaves ptr at the 'a' and
    // is refused; a number too large for unsigned sets ec. No sign is accepted either.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<unsigned> ParseDecimal(std::string_view text) {
    return ParseWhole(text, 10);
}

std::optional<unsigned> ParseVirtualKey(std::string_view text) {
    for (const NamedKey& key : kKeyNames) {
        if (key.name == text) {
            return key.code;
        }
    }
    // The function keys are computed instead of listed: "VK_F5" gives VK_F1 + 5 - 1. A word with
    // this prefix is settled here, so "VK_F13" yields nothing.
    if (text.substr(0, 4) == "VK_F") {
        if (const auto n = ParseDecimal(text.substr(4)); n && *n >= 1 && *n <= 12) {
            return VK_F1 + *n - 1;
        }
        return std::nullopt;
    }
    // from_chars does not take the prefix itself, so it is cut off: "0x65" is read as "65" in base
    // 16, which is 101. A bare "0x" falls through and fails as a decimal.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return ParseWhole(text.substr(2), 16);
    }
    return ParseDecimal(text);
}

std::optional<int> TabFromName(std::string_view text) {
    for (size_t i = 0; i < std::size(kTabTemplates); ++i) {
        if (FindPageTemplate(kTabTemplates[i])->caption == text) {
            return static_cast<int>(i);
        }
    }
    // The index is a position in kTabTemplates, not a template id, and a label that matches wins
    // over it.
    if (const auto n = ParseDecimal(text); n && *n < std::size(kTabTemplates)) {
        return static_cast<int>(*n);
    }
    return std::nullopt;
}

}  // namespace skelmar
