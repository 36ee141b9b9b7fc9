// Text as the front ends hand it to the core: UTF-8, read here a character
// (a Unicode code point) at a time, for the rules that look at characters
// (a paste's digits and separators, a key's typed characters), and one
// character written, for a front end that hands a key's character as a
// number.
#pragma once

#include <string>
#include <string_view>

namespace skelmar {

// The code points of the UTF-8 text `text`. A byte that does not begin a
// well-formed sequence (a stray continuation byte, an overlong form, a
// surrogate, a value past U+10FFFF, a sequence cut short) is read as
// U+FFFD, the replacement character, and reading goes on at the next byte.
std::u32string CodePoints(std::string_view text);

// The UTF-8 text of the one character `ch`; a surrogate or a value past
// U+10FFFF, which is no character, gives U+FFFD, the replacement character.
std::string Utf8Of(char32_t ch);

}  // namespace skelmar
