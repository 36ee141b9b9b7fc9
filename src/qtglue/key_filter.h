// The key filter's glue: Qt key events turned into the key-down and character
// messages a page's PreTranslateMessage understands, offered in the order the
// pages rely on: the key-down first, and only if the page does not consume it
// the key's characters (so that a key the page handles by its code, such as
// Enter or a keypad digit, is not typed as well).
#pragma once

#include <functional>
#include <optional>

#include "pagekit/messages.h"

class QKeyEvent;

namespace skelmar::qtglue {

// The virtual-key code of a key press, when the key has one the pages know.
std::optional<unsigned> VirtualKeyOf(const QKeyEvent& event);

// Offers `event` to `consume`: first as WM_KEYDOWN (if it has a virtual-key
// code), then, unless that was consumed, each character of its text as WM_CHAR.
// Keys held with Alt are system keys and are not offered at all; with Ctrl or
// Meta held no characters are offered. Returns whether a message was consumed,
// in which case the event is to be eaten.
bool OfferKey(const QKeyEvent& event, const std::function<bool(const pagekit::Message&)>& consume);

}  // namespace skelmar::qtglue
