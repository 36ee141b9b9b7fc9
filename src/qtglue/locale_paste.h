// Pasting a number as the user writes it: the page's paste reads the
// calculator's own form (a point, no grouping); a number written in the
// user's locale ("1.234,5" in German) is first rewritten in that form.
#pragma once

#include <QLocale>
#include <QString>

namespace skelmar::qtglue {

// The text to hand to the page's paste for clipboard text `text`: the text
// itself when it reads as a number in the calculator's form or as no number
// at all (the page then decides, and refuses what is not one number), else
// the number `locale` reads in it, with a point and without group separators.
QString ClipboardNumber(const QString& text, const QLocale& locale);

}  // namespace skelmar::qtglue
