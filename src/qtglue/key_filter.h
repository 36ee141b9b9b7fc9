// The window's key events in the core's terms: a Qt key press as the
// KeyPress that app/key_offer.h offers to a page.
#pragma once

#include <optional>

#include "app/key_offer.h"

class QKeyEvent;

namespace skelmar::qtglue {

// The virtual-key code of a key press, when the key has one the pages know.
std::optional<unsigned> VirtualKeyOf(const QKeyEvent& event);

// The key press: its virtual-key code (0 for none), the modifiers Alt, Ctrl
// and Meta, and the text it types.
KeyPress KeyPressOf(const QKeyEvent& event);

}  // namespace skelmar::qtglue
