// Text as the front ends hand it to the core: UTF-8, read here a character
// (a Unicode code point) at a time, for the rules that look at characters
// (a paste's digits and separators, a key's typed characters).
#pragma once

#include <string>
#include <string_view>

namespace skelmar {

// The code points of the UTF-8 text `text`. A byte that does not begin a
// well-formed sequence (a stray continuation byte, an overlong form, a
// surrogate, a value past U+10FFFF, a sequence cut short) is read as
// U+FFFD, the replacement character, and reading goes on at the next byte.
std::u32string CodePoints(std::string_view text);

}  // namespace skelmar
