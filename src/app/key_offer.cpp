/*
 * Turns one key press into at most one key-down followed by characters, handing each message to
 * the caller's `consume` and stopping early once the key-down is taken.
 */
#include "app/key_offer.h"

#include "calc/utf8.h"

namespace skelmar {

bool IsOfferedVirtualKey(unsigned vk) {
    switch (vk) {
        case pagekit::VK_RETURN:
        case pagekit::VK_ESCAPE:
        case pagekit::VK_DELETE:
        case pagekit::VK_BACK:
        case pagekit::VK_MULTIPLY:
        case pagekit::VK_ADD:
        case pagekit::VK_SUBTRACT:
        case pagekit::VK_DECIMAL:
        case pagekit::VK_DIVIDE:
            return true;
        default:
            return vk >= pagekit::VK_NUMPAD0 && vk <= pagekit::VK_NUMPAD9;
    }
}

bool OfferKey(const KeyPress& key, const std::function<bool(const pagekit::Message&)>& consume) {
    if (key.alt) {
        return false;
    }
    // A key-down that the page refuses falls through, so the key's text still gets its chance.
    if (IsOfferedVirtualKey(key.virtualKey) &&
        consume(pagekit::Message{pagekit::WM_KEYDOWN, key.virtualKey})) {
        return true;
    }
    // Tested after the key-down, so Ctrl with Enter is still offered as VK_RETURN.
    if (key.control || key.meta) {
        return false;
    }
    bool consumed = false;
    for (const char32_t ch : CodePoints(key.text)) {
        // The loop goes on after a consumed character: of the text "12" both digits are offered.
        if (consume(pagekit::Message{pagekit::WM_CHAR, static_cast<unsigned>(ch)})) {
            consumed = true;
        }
    }
    return consumed;
}

}  // namespace skelmar
