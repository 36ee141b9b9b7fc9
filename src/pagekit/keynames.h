// Virtual-key codes by name ("VK_NUMPAD5") or number ("101", "0x65"), for
// scripts that name keys.
#pragma once

#include <optional>
#include <string_view>

namespace pagekit {

std::optional<unsigned> ParseVirtualKey(std::string_view text);

// A whole non-negative decimal number, or nothing.
std::optional<unsigned> ParseDecimal(std::string_view text);

}  // namespace pagekit
