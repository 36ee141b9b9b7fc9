#include "qtglue/locale_paste.h"

#include <QClipboard>

#include "calc/basepage.h"

namespace skelmar::qtglue {

namespace {

bool IsSpaceSeparator(QChar ch) {
    return ch == QChar(0x00A0) || ch == QChar(0x202F);
}

// The text with what users write for the characters of a number spelt as
// the locale spells it: full-width forms as plain ones, U+2212 as "-", and
// the no-break spaces as the locale's group separator where that is one.
QString Plain(const QString& text, const QLocale& locale) {
    const QString group = locale.groupSeparator();
    const bool spaceGroups = group.size() == 1 && IsSpaceSeparator(group.front());
    QString plain = text;
    for (QChar& ch : plain) {
        const char16_t u = ch.unicode();
        if (u >= 0xFF10 && u <= 0xFF19) {
            ch = QChar(u'0' + (u - 0xFF10));
        } else if (u == 0xFF0B || u == 0xFF0C || u == 0xFF0D || u == 0xFF0E || u == 0xFF25 ||
                   u == 0xFF45) {
            ch = QChar(u - 0xFF00 + 0x20);  // + , - . E e
        } else if (u == 0x2212) {
            ch = QLatin1Char('-');
        } else if (spaceGroups && IsSpaceSeparator(ch)) {
            ch = group.front();
        }
    }
    return plain;
}

}  // namespace

QString ClipboardNumber(const QString& text, const QLocale& locale) {
    const QString written = Plain(text, locale);
    const QString trimmed = written.trimmed();
    bool ok = false;
    // The calculator's own form comes first: "1.5" stays one and a half, even
    // where the locale groups thousands with a point.
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    plain.toDouble(trimmed, &ok);
    if (ok) {
        return written;
    }
    locale.toDouble(trimmed, &ok);
    if (!ok) {
        return written;
    }
    // The locale has checked the grouping; what is left is to spell the
    // number with the calculator's symbols.
    QString number;
    number.reserve(trimmed.size());
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    const QString exponent = locale.exponential();
    for (qsizetype i = 0; i < trimmed.size();) {
        const QStringView rest = QStringView(trimmed).mid(i);
        if (!group.isEmpty() && rest.startsWith(group)) {
            i += group.size();
        } else if (!point.isEmpty() && rest.startsWith(point)) {
            number += QLatin1Char('.');
            i += point.size();
        } else if (!minus.isEmpty() && rest.startsWith(minus)) {
            number += QLatin1Char('-');
            i += minus.size();
        } else if (!plus.isEmpty() && rest.startsWith(plus)) {
            number += QLatin1Char('+');
            i += plus.size();
        } else if (!exponent.isEmpty() && rest.startsWith(exponent, Qt::CaseInsensitive)) {
            number += QLatin1Char('e');
            i += exponent.size();
        } else {
            const QChar ch = trimmed.at(i);
            number += ch.isDigit() ? QChar(u'0' + ch.digitValue()) : ch;
            ++i;
        }
    }
    return number;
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
    const QString text = clipboard.text().trimmed();
    // Even written with a group separator between every two digits, the
    // longest number the page takes is not half this long: refused unread.
    if (text.size() > 2 * static_cast<qsizetype>(CSkelmarBasePropertyPage::kLongestPaste)) {
        return false;
    }
    return page.PasteText(ClipboardNumber(text, locale).toStdString());
}

}  // namespace skelmar::qtglue
