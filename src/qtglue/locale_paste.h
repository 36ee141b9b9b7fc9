// The clipboard commands of the display, and pasting a number as the user
// writes it: the core's paste rule (calc/locale_number.h), given the symbols
// of the user's locale as QLocale has them.
#pragma once

#include <QLocale>

#include "calc/locale_number.h"

class QClipboard;

namespace skelmar {
class CSkelmarBasePropertyPage;
}

namespace skelmar::qtglue {

// How `locale` writes numbers: its decimal and group separators, grouping
// sizes, signs, exponent and digit zero.
NumberSymbols SymbolsOf(const QLocale& locale);

// Copy: the display's text onto the clipboard. With nothing in the display
// the clipboard is left as it was. True when something was copied.
bool CopyDisplay(const CSkelmarBasePropertyPage& page, QClipboard& clipboard);

// Paste: the clipboard's text, read in `locale`, entered as if typed. A text
// that is not one number changes nothing. True when the number was taken.
bool PasteIntoDisplay(CSkelmarBasePropertyPage& page, const QClipboard& clipboard,
                      const QLocale& locale);

}  // namespace skelmar::qtglue
