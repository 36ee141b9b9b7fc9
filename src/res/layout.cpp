#include "res/layout.h"

#include <algorithm>
#include <optional>

namespace skelmar {

namespace {

// The stacked arrangement: the quantity's half (up to x = 162) keeps its
// place, moved left by the margin its frames have (from 7 to 1); the
// calculator block's half (from 163 to 321) goes below it, at 1 and from
// y = 7 to 157, just under the left half's bottom edge at 152.
constexpr int kSplitX = 162;
constexpr int kLeftShiftX = 6;
constexpr int kRightShiftX = 162;
constexpr int kRightShiftY = 150;
constexpr int kStackedWidth = 160;

bool Contains(const ControlTemplate& outer, const ControlTemplate& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

bool HasRightHalf(const PageTemplate& page) {
    return std::any_of(page.controls.begin(), page.controls.end(),
                       [](const ControlTemplate& control) { return control.x >= kSplitX; });
}

Box Stacked(const PageTemplate& page, Box box) {
    if (box.x < kSplitX && box.x + box.cx > kSplitX) {
        // Spans both halves (the About text): centred in the column.
        box.x -= (page.cx - kStackedWidth) / 2;
    } else if (box.x >= kSplitX) {
        box.x -= kRightShiftX;
        box.y += kRightShiftY;
    } else {
        box.x -= kLeftShiftX;
    }
    return box;
}

// The box around the keypad's keys and the frames holding them, or nothing
// on a page without a keypad.
std::optional<Box> KeypadBlock(const PageTemplate& page) {
    std::optional<Box> block;
    const auto add = [&block](const ControlTemplate& c) {
        if (!block) {
            block = Box{c.x, c.y, c.cx, c.cy};
            return;
        }
        const int right = std::max(block->x + block->cx, c.x + c.cx);
        const int bottom = std::max(block->y + block->cy, c.y + c.cy);
        block->x = std::min(block->x, c.x);
        block->y = std::min(block->y, c.y);
        block->cx = right - block->x;
        block->cy = bottom - block->y;
    };
    for (const ControlTemplate& control : page.controls) {
        if (control.kind == ControlKind::PushButton && IsKeypadKey(control.id)) {
            const ControlTemplate* frame = HoldingFrame(page, control);
            add(frame != nullptr ? *frame : control);
        }
    }
    return block;
}

bool Inside(const Box& outer, const ControlTemplate& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

}  // namespace

Box PageBox(const PageTemplate& page, Arrangement arrangement) {
    if (arrangement == Arrangement::kSideBySide) {
        return {0, 0, page.cx, page.cy};
    }
    return {0, 0, kStackedWidth, HasRightHalf(page) ? page.cy + kRightShiftY : page.cy};
}

const ControlTemplate* HoldingFrame(const PageTemplate& page, const ControlTemplate& control) {
    const ControlTemplate* best = nullptr;
    for (const ControlTemplate& frame : page.controls) {
        if (frame.kind == ControlKind::GroupBox && &frame != &control && Contains(frame, control) &&
            (best == nullptr || frame.cx * frame.cy < best->cx * best->cy)) {
            best = &frame;
        }
    }
    return best;
}

bool InKeypadBlock(const PageTemplate& page, const ControlTemplate& control) {
    if (control.kind == ControlKind::PushButton) {
        return IsKeypadKey(control.id);
    }
    const std::optional<Box> block = KeypadBlock(page);
    return control.kind == ControlKind::GroupBox && block && Inside(*block, control);
}

Box PlaceOf(const PageTemplate& page, const ControlTemplate& control, Direction direction,
            Arrangement arrangement) {
    const bool stacked = arrangement == Arrangement::kStacked;
    const auto arranged = [&](Box box) { return stacked ? Stacked(page, box) : box; };
    Box place = arranged({control.x, control.y, control.cx, control.cy});
    if (direction == Direction::kLeftToRight) {
        return place;
    }
    const int width = PageBox(page, arrangement).cx;
    if (InKeypadBlock(page, control)) {
        const Box block = arranged(*KeypadBlock(page));
        const int mirroredBlockX = width - block.x - block.cx;
        place.x = mirroredBlockX + (place.x - block.x);
    } else {
        place.x = width - place.x - place.cx;
    }
    return place;
}

bool CaptionKeptLeftToRight(std::string_view caption) {
    // Any byte past ASCII may begin a letter of another script.
    return std::none_of(caption.begin(), caption.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    });
}

std::vector<std::string_view> TextLines(const ControlTemplate& control) {
    std::vector<std::string_view> lines;
    std::string_view rest = control.caption;
    for (;;) {
        const std::size_t end = rest.find('\r');
        lines.push_back(rest.substr(0, end));
        if (end == std::string_view::npos) {
            return lines;
        }
        rest.remove_prefix(end + 1);
    }
}

}  // namespace skelmar
