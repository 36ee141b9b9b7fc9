// Where each control of a page stands and how it shows, in dialog units: the
// facts both front ends draw from, so that the window and the page place,
// mirror and name every control alike. Each front end only turns dialog
// units into its own pixels.
#pragma once

#include <string_view>
#include <vector>

#include "res/templates.h"

namespace skelmar {

struct Box {
    int x, y, cx, cy;  // dialog units

    bool operator==(const Box&) const = default;
};

enum class Direction { kLeftToRight, kRightToLeft };

// Side by side is the template's own arrangement. Stacked is one column for
// a screen too narrow for both halves (a phone held upright): the quantity's
// frames, then the calculator block (display, keypad with keys large enough
// for a finger, tape beside the digit pad) below them, with no blank band
// between. Stacked narrow is the same column for a screen narrower still,
// where five keys for a finger and the tape do not fit side by side: the
// digit pad across the column, its keys wider, and the tape under it.
enum class Arrangement { kSideBySide, kStacked, kStackedNarrow };

// The page's size in `arrangement`.
Box PageBox(const PageTemplate& page, Arrangement arrangement);

// Where `control` stands. Right to left, the page is mirrored (each control
// at page width - x - width), but a keypad key keeps its place inside its
// mirrored frame: numbers read left to right in every script, so 7 8 9 stay
// in that order.
Box PlaceOf(const PageTemplate& page, const ControlTemplate& control, Direction direction,
            Arrangement arrangement = Arrangement::kSideBySide);

// An arrow key pressed in a row of controls that it moves the focus along (a
// frame's buttons, a group's radio buttons, the tabs).
enum class Arrow { kLeft, kRight, kUp, kDown };

// Where `arrow` moves in such a row: 1 to the next control, -1 to the
// previous. Down and Up go by the row's order; Left and Right as the row is
// seen, so in a mirrored (right-to-left) row Left goes to the next.
int RowStep(Arrow arrow, Direction direction);

// The direction the controls of `frame` are seen in, in a page of
// `direction`: the page's, but left to right in the keypad's frames, whose
// keys keep their order (see PlaceOf).
Direction RowDirection(const PageTemplate& page, const ControlTemplate& frame, Direction direction);

// The group box that holds `control`: the smallest that contains it whole,
// or nullptr. A screen reader names a radio group by this frame's caption.
const ControlTemplate* HoldingFrame(const PageTemplate& page, const ControlTemplate& control);

// Whether `control` belongs to the calculator block: a keypad key or one of
// the frames around them.
bool InKeypadBlock(const PageTemplate& page, const ControlTemplate& control);

// Whether a caption keeps its left-to-right form in a right-to-left page: one
// of symbols and digits, no letters ("+/-" must not show as "-/+", nor "<-"
// as "->").
bool CaptionKeptLeftToRight(std::string_view caption);

// The lines of a static text (the About text), top to bottom: its caption
// parted at carriage returns. Each line is translated on its own; an empty
// line stays empty.
std::vector<std::string_view> TextLines(const ControlTemplate& control);

}  // namespace skelmar
