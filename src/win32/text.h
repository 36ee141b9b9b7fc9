// The core's texts are UTF-8; Win32's wide functions take UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace skelmar::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace skelmar::win32
