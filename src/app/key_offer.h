// A key press offered to a page, the same for every front end: each turns its
// toolkit's key event into a KeyPress (the key's virtual-key code, the
// modifiers held, the text it types) and this decides which of the page's
// key-down and character messages it becomes, and in what order.
#pragma once

#include <functional>
#include <string>

#include "pagekit/messages.h"

namespace skelmar {

// Whether the pages know the key of virtual-key code `vk` by its code: the
// numeric keypad's (its decimal key is VK_DECIMAL whether the layout gives it
// a point or a comma; a keypad comma key is VK_SEPARATOR and stays a comma),
// Enter, Escape, Delete and Backspace. Every other key reaches a page through
// its characters.
bool IsOfferedVirtualKey(unsigned vk);

struct KeyPress {
    // The virtual-key code, for a key IsOfferedVirtualKey names; 0 for any
    // other.
    unsigned virtualKey = 0;
    bool alt = false;
    bool control = false;
    bool meta = false;
    // The characters the key types, UTF-8; empty for a key that types none.
    std::string text;
};

// Offers `key` to `consume`: first its key-down (WM_KEYDOWN with the
// virtual-key code, if it has one the pages know), then, unless that was consumed, each
// character of its text as WM_CHAR. A key held with Alt is a system key and
// is not offered at all; with Ctrl or Meta held no characters are offered.
// Returns whether a message was consumed: the key is then to be eaten.
bool OfferKey(const KeyPress& key, const std::function<bool(const pagekit::Message&)>& consume);

}  // namespace skelmar
