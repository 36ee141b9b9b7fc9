// What the Windows program reads of the user's settings: the number symbols
// of the user's locale (for the core's paste rule) and the display languages
// (for the core's choice of translation).
#pragma once

#include "calc/locale_number.h"

#include <string>
#include <vector>

namespace skelmar::win32 {

// The user's locale's way of writing numbers, from GetLocaleInfoEx.
NumberSymbols UserNumberSymbols();

// The user's Windows display languages, most wanted first ("de-AT", "en-US"),
// from GetUserPreferredUILanguages.
std::vector<std::string> UserLanguages();

}  // namespace skelmar::win32
