/*
 * Turns a locale's number symbols into UTF-8 strings for the core and carries text between a page
 * and the clipboard, reading the symbols afresh on each paste.
 */
#include "qtglue/locale_paste.h"

#include <QClipboard>
#include <QStringList>

#include "calc/basepage.h"

namespace skelmar::qtglue {

NumberSymbols SymbolsOf(const QLocale& locale) {
    NumberSymbols symbols;
    symbols.decimal = locale.decimalPoint().toStdString();
    symbols.group = locale.groupSeparator().toStdString();
    symbols.minus = locale.negativeSign().toStdString();
    symbols.plus = locale.positiveSign().toStdString();
    symbols.exponent = locale.exponential().toStdString();
    symbols.zero = locale.zeroDigit().toStdString();
    // QLocale tells the grouping sizes only by writing a number: the groups
    // of ten digits, right to left (the leftmost one may be cut short).
    QLocale grouping = locale;
    // A locale set to omit separators would write the digits unbroken and show no groups, so the
    // copy has that option cleared.
    grouping.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString group = locale.groupSeparator();
    if (!group.isEmpty()) {
        const QStringList groups = grouping.toString(qlonglong{1234567890}).split(group);
        // 1,234,567,890 splits into four groups and gives 3 and 3; Indian 1,23,45,67,890 gives 3
        // and 2.
        if (groups.size() >= 2) {
            symbols.primaryGroup = static_cast<int>(groups.at(groups.size() - 1).size());
            // With just two groups the left one may be cut short, so the primary size serves for
            // both.
            symbols.secondaryGroup = groups.size() >= 3
                                         ? static_cast<int>(groups.at(groups.size() - 2).size())
                                         : symbols.primaryGroup;
        }
    }
    return symbols;
}

bool CopyDisplay(const CSkelmarBasePropertyPage& page, QClipboard& clipboard) {
    const std::string text = page.CopyText();
    if (text.empty()) {
        return false;
    }
    clipboard.setText(QString::fromStdString(text));
    return true;
}

bool PasteIntoDisplay(CSkelmarBasePropertyPage& page, const QClipboard& clipboard,
                      const QLocale& locale) {
    return PasteInLocale(page, clipboard.text().toStdString(), SymbolsOf(locale));
}

}  // namespace skelmar::qtglue
