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

namespace skelmar {

// The name a screen reader speaks for a keypad button whose caption is not
// a word: a symbol in words ("<-" is "Backspace"), letters with their
// meaning after them ("CE, clear entry"); empty for every other control,
// whose caption says it.
std::string_view SpokenName(int controlId);

// The tape's context menu: its one item, which copies every line.
inline constexpr std::string_view kCopyTape = "Copy &tape";

// The tooltip of control `controlId` on the page with template `pageId`: what
// the button does and which kept quantities it needs. Empty for a control
// without one.
std::string_view ControlHelp(int pageId, int controlId);

}  // namespace skelmar
