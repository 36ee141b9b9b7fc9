// How the fuzzer reads its input bytes as a session, shared with the program
// that writes the seed corpus. Every two bytes are one event: a kind and an
// argument (a paste also takes the text after them). Repeats add to the count
// of the event after them, so a short input can still type a long run of
// digits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skelmar::fuzz {

enum class EventKind : std::uint8_t {
    Click,    // argument: index into the shown page's controls, modulo their count
    KeyDown,  // argument: the virtual-key code
    Char,     // argument: the character
    Tab,      // argument: the tab index, modulo the page count
    Repeat,   // argument: the next event runs argument + 1 more times
    Paste,    // argument: the length of the text that follows (at most kMaxPaste);
              // a Repeat before a paste lengthens it by 256 a count instead
};

inline constexpr std::uint8_t kKindCount = 6;
// Past the longest paste the page takes (CSkelmarBasePropertyPage::kLongestPaste).
inline constexpr std::size_t kMaxPaste = 1200;
inline constexpr std::size_t kPasteLengthPerRepeat = 256;

// No input plays more events than this, so one run stays in the milliseconds
// even when every event lengthens the display or the tape.
inline constexpr std::size_t kMaxEvents = 2048;

inline EventKind KindOf(std::uint8_t byte) {
    return static_cast<EventKind>(byte % kKindCount);
}

inline std::uint8_t ByteOf(EventKind kind) {
    return static_cast<std::uint8_t>(kind);
}

}  // namespace skelmar::fuzz
