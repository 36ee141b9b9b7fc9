#include "app/key_offer.h"

#include "calc/utf8.h"

namespace skelmar {

bool OfferKey(const KeyPress& key, const std::function<bool(const pagekit::Message&)>& consume) {
    if (key.alt) {
        return false;
    }
    if (key.virtualKey != 0 && consume(pagekit::Message{pagekit::WM_KEYDOWN, key.virtualKey})) {
        return true;
    }
    if (key.control || key.meta) {
        return false;
    }
    bool consumed = false;
    for (const char32_t ch : CodePoints(key.text)) {
        if (consume(pagekit::Message{pagekit::WM_CHAR, static_cast<unsigned>(ch)})) {
            consumed = true;
        }
    }
    return consumed;
}

}  // namespace skelmar
