#include "qtglue/locale_paste.h"

namespace skelmar::qtglue {

QString ClipboardNumber(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The calculator's own form comes first: "1.5" stays one and a half, even
    // where the locale groups thousands with a point.
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    plain.toDouble(trimmed, &ok);
    if (ok) {
        return text;
    }
    locale.toDouble(trimmed, &ok);
    if (!ok) {
        return text;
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

}  // namespace skelmar::qtglue
