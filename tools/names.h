// The names sessions give keys and tabs: virtual-key codes by name
// ("VK_NUMPAD5") or number ("101", "0x65"), tabs by label ("Wind") or index.
// The script driver reads them, and the fuzzer's corpus maker, which writes
// the driver's sessions as fuzz input.
#pragma once

#include <optional>
#include <string_view>

namespace skelmar {

std::optional<unsigned> ParseVirtualKey(std::string_view text);

// A whole non-negative decimal number, or nothing.
std::optional<unsigned> ParseDecimal(std::string_view text);

// A tab by its label ("Wind") or its index ("0"-"4").
std::optional<int> TabFromName(std::string_view text);

}  // namespace skelmar
