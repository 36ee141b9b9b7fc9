// The arrow keys in a row of unit buttons, as in every platform's radio
// group: Up and Down (and Left and Right, mirrored right to left) move the
// focus to the next button of the row or the one before, round at its ends,
// and check it, which runs its command as a click does.
#pragma once

class QButtonGroup;

namespace skelmar::qtglue {

// Lets the arrow keys move the check within `group`, whose buttons are in
// the row's order. Call once the group holds its buttons.
void MoveCheckWithArrows(QButtonGroup& group);

}  // namespace skelmar::qtglue
