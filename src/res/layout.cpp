#include "res/layout.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "res/resource.h"

namespace skelmar {

namespace {

// The stacked arrangement, one column for a phone held upright: the
// quantity's frames (the left half, up to x = 162) from the top, each as high
// as its controls need and overlapping the one above by its line, as the
// template's frames do; below them the display across the column, the clear
// and the memory keys side by side in one row, and the digit pad with "=" as
// a fifth column of four rows' height, the tape beside it. Keys are large
// enough for a finger at the page's smallest unit (44 CSS px on a 360 px wide
// screen); everything else keeps its height. The narrow column, for a screen
// narrower than the column at that unit, has the digit pad across the column
// and the tape under it: its keys stay a finger wide down to 6/7 of the unit
// (a screen 320 px wide, less the 15 px of a desktop browser's scroll bar).
constexpr int kSplitX = 162;
constexpr int kStackedWidth = 161;
constexpr int kColumnX = 1;
constexpr int kColumnWidth = 159;
// Where a frame's first row begins: under its caption, clear of it.
constexpr int kFrameCaptionBand = 9;
// Above and below a text that spans the column (the About text).
constexpr int kTextMargin = 7;
constexpr int kFrameBottom = 3;
// A row's controls from this far inside its frame's line, each side.
constexpr int kRowIndent = 4;
constexpr int kDisplayHeight = 12;
// Keys in their frames: the frame's line runs 4 units below its top.
constexpr int kKeyTop = 6;
constexpr int kKeySide = 3;
constexpr int kKeyGap = 2;
constexpr int kKeyHeight = 19;

// The widths of the keys, and where the tape stands.
struct KeypadShape {
    // The clear and memory keys: their width, the room between them and
    // from their frame's line to the first and last.
    int rowKeyWidth;
    int rowKeyGap;
    int rowKeySide;
    int padKeyWidth;  // the digit pad's
    bool tapeBelow;
};
constexpr KeypadShape kBesideTape{22, kKeyGap, kKeySide, 20, false};
// The two rows of three keys closer together and the pad's five columns fill
// the column's 159.
constexpr KeypadShape kAboveTape{24, 1, 2, 29, true};
// Under the digit pad, three of the tape's lines (8 units each) and its
// border.
constexpr int kTapeBelowHeight = 26;
// The template's digit pad: columns 15 units apart from x = 169, rows 17
// from y = 65.
constexpr int kPadX = 169;
constexpr int kPadColumn = 15;
constexpr int kPadY = 65;
constexpr int kPadRow = 17;
constexpr int kPadRows = 4;

bool Inside(const Box& outer, const ControlTemplate& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

bool Contains(const ControlTemplate& outer, const ControlTemplate& inner) {
    return Inside({outer.x, outer.y, outer.cx, outer.cy}, inner);
}

bool InLeftHalf(const ControlTemplate& control) {
    return control.x + control.cx <= kSplitX;
}

bool HasRightHalf(const PageTemplate& page) {
    return std::any_of(page.controls.begin(), page.controls.end(),
                       [](const ControlTemplate& control) { return control.x >= kSplitX; });
}

// A frame of the quantity's half in the column: its box, and how far its
// controls move up inside it (down, where negative).
struct StackedFrame {
    const ControlTemplate* frame;
    Box box;
    int rise;
};

std::vector<StackedFrame> QuantityFrames(const PageTemplate& page) {
    std::vector<const ControlTemplate*> frames;
    for (const ControlTemplate& control : page.controls) {
        if (control.kind == ControlKind::GroupBox && InLeftHalf(control)) {
            frames.push_back(&control);
        }
    }
    std::stable_sort(
        frames.begin(), frames.end(),
        [](const ControlTemplate* a, const ControlTemplate* b) { return a->y < b->y; });
    std::vector<StackedFrame> out;
    int top = 1;
    for (const ControlTemplate* frame : frames) {
        int first = frame->cy;
        int last = 0;
        for (const ControlTemplate& control : page.controls) {
            if (HoldingFrame(page, control) == frame) {
                first = std::min(first, control.y - frame->y);
                last = std::max(last, control.y + control.cy - frame->y);
            }
        }
        const int rise = last > 0 ? first - kFrameCaptionBand : 0;
        const int height = last > 0 ? last - rise + kFrameBottom : frame->cy;
        out.push_back({frame, {kColumnX, top, kColumnWidth, height}, rise});
        top += height - 1;
    }
    return out;
}

// A row of a frame's controls in the column spreads over the frame's width,
// each control wider in proportion to its own width, the gaps between them
// kept, up to 1.6 times as wide: room for the longer captions of other
// languages. Returns the left edge and width of `control`.
std::pair<int, int> SpreadInRow(const PageTemplate& page, const ControlTemplate& control,
                                const ControlTemplate& frame) {
    std::vector<const ControlTemplate*> row;
    for (const ControlTemplate& other : page.controls) {
        if (other.kind != ControlKind::GroupBox && other.y == control.y &&
            HoldingFrame(page, other) == &frame) {
            row.push_back(&other);
        }
    }
    std::sort(row.begin(), row.end(),
              [](const ControlTemplate* a, const ControlTemplate* b) { return a->x < b->x; });
    int widths = 0;
    int gaps = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        widths += row[i]->cx;
        if (i > 0) {
            gaps += std::max(0, row[i]->x - (row[i - 1]->x + row[i - 1]->cx));
        }
    }
    const int left = kColumnX + kRowIndent;
    const int room = std::min(kColumnWidth - 2 * kRowIndent - gaps, widths * 8 / 5);
    int right = left;
    int gapsSoFar = 0;
    int widthsSoFar = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int gap = i > 0 ? std::max(0, row[i]->x - (row[i - 1]->x + row[i - 1]->cx)) : 0;
        const int x = right + gap;
        gapsSoFar += gap;
        widthsSoFar += row[i]->cx;
        // Each right edge rounded down from its exact share, so that the
        // last control ends at the row's end.
        right = left + gapsSoFar + room * widthsSoFar / widths;
        if (row[i] == &control) {
            return {x, right - x};
        }
    }
    return {control.x - 6, control.cx};
}

// The top of the calculator block: under the last of the quantity's frames.
int BlockTop(const std::vector<StackedFrame>& frames) {
    return frames.empty() ? 1 : frames.back().box.y + frames.back().box.cy + 1;
}

const KeypadShape& ShapeOf(Arrangement arrangement) {
    return arrangement == Arrangement::kStackedNarrow ? kAboveTape : kBesideTape;
}

// The keypad's frames in the template: clear keys at y = 7, memory keys at
// 32, the digit pad at 57.
Box StackedKeypadFrame(int templateY, int top, const KeypadShape& shape) {
    const int rowTop = top + kDisplayHeight - 2;
    const int rowFrameHeight = kKeyTop + kKeyHeight + kKeySide;
    const int rowFrameWidth = 2 * shape.rowKeySide + 3 * shape.rowKeyWidth + 2 * shape.rowKeyGap;
    if (templateY < 32) {
        return {kColumnX, rowTop, rowFrameWidth, rowFrameHeight};
    }
    if (templateY < 57) {
        return {kColumnX + kColumnWidth - rowFrameWidth, rowTop, rowFrameWidth, rowFrameHeight};
    }
    return {kColumnX, rowTop + rowFrameHeight - 1,
            2 * kKeySide + 5 * shape.padKeyWidth + 4 * kKeyGap,
            kKeyTop + kPadRows * kKeyHeight + (kPadRows - 1) * kKeyGap + kKeySide};
}

Box StackedKey(const PageTemplate& page, const ControlTemplate& key, int top,
               const KeypadShape& shape) {
    const ControlTemplate* frame = HoldingFrame(page, key);
    const Box holder = StackedKeypadFrame(frame != nullptr ? frame->y : kPadY, top, shape);
    const int y = holder.y + kKeyTop;
    if (key.y < kPadY) {
        // A row of three, 20 units apart in the template.
        const int column = (key.x - kPadX) / 20;
        return {holder.x + shape.rowKeySide + column * (shape.rowKeyWidth + shape.rowKeyGap), y,
                shape.rowKeyWidth, kKeyHeight};
    }
    const int row = (key.y - kPadY) / kPadRow;
    if (row >= kPadRows) {
        // "=", under the last column: a column of its own, all rows high.
        return {holder.x + kKeySide + kPadRows * (shape.padKeyWidth + kKeyGap), y,
                shape.padKeyWidth, kPadRows * kKeyHeight + (kPadRows - 1) * kKeyGap};
    }
    const int column = (key.x - kPadX) / kPadColumn;
    return {holder.x + kKeySide + column * (shape.padKeyWidth + kKeyGap),
            y + row * (kKeyHeight + kKeyGap), shape.padKeyWidth, kKeyHeight};
}

// The tape: beside the digit pad from its frame's line down, or under the
// pad across the column.
Box StackedTape(int top, const KeypadShape& shape) {
    const Box pad = StackedKeypadFrame(kPadY, top, shape);
    if (shape.tapeBelow) {
        return {kColumnX, pad.y + pad.cy + 1, kColumnWidth, kTapeBelowHeight};
    }
    const int x = pad.x + pad.cx + 1;
    return {x, pad.y + 4, kColumnX + kColumnWidth - x, pad.cy - 4};
}

Box Stacked(const PageTemplate& page, const ControlTemplate& control, const KeypadShape& shape) {
    const Box box{control.x, control.y, control.cx, control.cy};
    if (box.x < kSplitX && box.x + box.cx > kSplitX) {
        // Spans both halves (the About text): centred in the column, at its
        // top.
        return {box.x - (page.cx - kStackedWidth) / 2, kTextMargin, box.cx, box.cy};
    }
    const std::vector<StackedFrame> frames = QuantityFrames(page);
    if (InLeftHalf(control)) {
        const ControlTemplate* holder =
            control.kind == ControlKind::GroupBox ? &control : HoldingFrame(page, control);
        const auto placed = std::find_if(frames.begin(), frames.end(),
                                         [&](const StackedFrame& f) { return f.frame == holder; });
        if (placed == frames.end()) {
            return {box.x - 6, box.y, box.cx, box.cy};
        }
        if (&control == holder) {
            return placed->box;
        }
        const auto [x, width] = SpreadInRow(page, control, *holder);
        return {x, placed->box.y + (box.y - holder->y) - placed->rise, width, box.cy};
    }
    const int top = BlockTop(frames);
    if (control.kind == ControlKind::PushButton && IsKeypadKey(control.id)) {
        return StackedKey(page, control, top, shape);
    }
    if (control.kind == ControlKind::GroupBox) {
        return StackedKeypadFrame(control.y, top, shape);
    }
    if (control.id == IDC_DISPLAY) {
        return {kColumnX, top, kColumnWidth, kDisplayHeight};
    }
    return StackedTape(top, shape);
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

}  // namespace

Box PageBox(const PageTemplate& page, Arrangement arrangement) {
    if (arrangement == Arrangement::kSideBySide) {
        return {0, 0, page.cx, page.cy};
    }
    const KeypadShape& shape = ShapeOf(arrangement);
    if (!HasRightHalf(page)) {
        if (page.controls.empty()) {
            return {0, 0, kStackedWidth, page.cy};
        }
        int bottom = 0;
        for (const ControlTemplate& control : page.controls) {
            const Box box = Stacked(page, control, shape);
            bottom = std::max(bottom, box.y + box.cy);
        }
        return {0, 0, kStackedWidth, bottom + kTextMargin};
    }
    const int top = BlockTop(QuantityFrames(page));
    const Box pad = StackedKeypadFrame(kPadY, top, shape);
    const Box tape = StackedTape(top, shape);
    return {0, 0, kStackedWidth, std::max(pad.y + pad.cy, tape.y + tape.cy) + 1};
}

int RowStep(Arrow arrow, Direction direction) {
    const int forward = direction == Direction::kRightToLeft ? -1 : 1;
    switch (arrow) {
        case Arrow::kRight:
            return forward;
        case Arrow::kLeft:
            return -forward;
        case Arrow::kDown:
            return 1;
        case Arrow::kUp:
            return -1;
    }
    return 0;
}

Direction RowDirection(const PageTemplate& page, const ControlTemplate& frame,
                       Direction direction) {
    return InKeypadBlock(page, frame) ? Direction::kLeftToRight : direction;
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
    const bool stacked = arrangement != Arrangement::kSideBySide;
    const auto arranged = [&](const ControlTemplate& c) {
        return stacked ? Stacked(page, c, ShapeOf(arrangement)) : Box{c.x, c.y, c.cx, c.cy};
    };
    Box place = arranged(control);
    if (direction == Direction::kLeftToRight) {
        return place;
    }
    const int width = PageBox(page, arrangement).cx;
    const ControlTemplate* frame = HoldingFrame(page, control);
    if (control.kind == ControlKind::PushButton && IsKeypadKey(control.id) && frame != nullptr) {
        // The key keeps its place in its frame; the frame is mirrored.
        const Box holder = arranged(*frame);
        place.x = (width - holder.x - holder.cx) + (place.x - holder.x);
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
