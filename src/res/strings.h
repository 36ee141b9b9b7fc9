// The string table.
#pragma once

#include <string_view>

namespace skelmar {

// The text of string `id` (IDS_...), empty when there is none.
std::string_view LoadString(int id);

// The lines of the About page's centred text, top to bottom.
inline constexpr std::string_view kAboutLines[] = {
    "Skelmar v1.0",
    "by the Skelmar project",
    "",
    "Email: skelmar@example.org",
    "Web: https://skelmar.example.org",
    "",
    "Copyright (C) 2026 The Skelmar Project",
    "",
};

}  // namespace skelmar
