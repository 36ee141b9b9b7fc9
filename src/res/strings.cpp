#include "res/strings.h"

#include "res/resource.h"

namespace skelmar {

std::string_view LoadString(int id) {
    switch (id) {
        case IDS_ABOUTBOX:
            return "&About Skelmar...";
        case IDS_CAPTION:
            return "Skelmar";
        default:
            return {};
    }
}

}  // namespace skelmar
