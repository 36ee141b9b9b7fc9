// The clipboard commands of the display, and pasting a number as the user
// writes it: the page's paste reads the calculator's own form (a point, no
// grouping); a number written in the user's locale ("1.234,5" in German,
// "1 234,5" in French), with the minus sign U+2212 or in full-width digits
// is first rewritten in that form.
#pragma once

#include <QLocale>
#include <QString>

class QClipboard;

namespace skelmar {
class CSkelmarBasePropertyPage;
}

namespace skelmar::qtglue {

// The text to hand to the page's paste for clipboard text `text`: the text
// itself when it reads as a number in the calculator's form or as no number
// at all (the page then decides, and refuses what is not one number), else
// the number `locale` reads in it, with a point and without group separators.
// Full-width digits, point, comma and signs count as their plain forms, the
// minus sign U+2212 as "-", and where the locale groups digits with a space,
// the no-break spaces U+00A0 and U+202F each count as its group separator.
QString ClipboardNumber(const QString& text, const QLocale& locale);

// Copy: the display's text onto the clipboard. With nothing in the display
// the clipboard is left as it was. True when something was copied.
bool CopyDisplay(const CSkelmarBasePropertyPage& page, QClipboard& clipboard);

// Paste: the clipboard's text, read in `locale`, entered as if typed. A text
// that is not one number of at most the page's longest paste changes
// nothing. True when the number was taken.
bool PasteIntoDisplay(CSkelmarBasePropertyPage& page, const QClipboard& clipboard,
                      const QLocale& locale);

}  // namespace skelmar::qtglue
