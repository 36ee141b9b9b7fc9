// Captions of push buttons and radio buttons kept whole. The templates size
// each button for its caption in the font they were drawn for; in another font
// a caption may be wider than its button's face, and the style would cut it
// or run it into the button's edge. Such a button gets its font made smaller,
// just enough for the caption and a margin to fit.
#pragma once

#include <span>

class QAbstractButton;
class QRect;

namespace skelmar::qtglue {

// The part of `button` in which the style draws its caption, at its present
// size and font.
QRect CaptionSpace(const QAbstractButton& button);

// Whether the caption of `button` fits its caption space with a pixel of room
// on either side.
bool CaptionFits(const QAbstractButton& button);

// Gives `button` back the font of its parent, then makes that font smaller
// (down to three fifths of its size) until the caption fits.
void FitCaption(QAbstractButton& button);

// Fits each caption of a row of buttons, then draws them all at the size of
// the smallest, so that one row reads at one size.
void FitCaptions(std::span<QAbstractButton* const> row);

}  // namespace skelmar::qtglue
