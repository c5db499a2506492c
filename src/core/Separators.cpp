#include "Separators.h"

Separators Separators::fromLocale(const QLocale& locale)
{
    Separators s;
    s.decimal = locale.decimalPoint();
    s.thousands = locale.groupSeparator();
    s.date = QStringLiteral("/");
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : shortFormat) {
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\'')) {
            s.date = QString(c);
            break;
        }
    }
    return s;
}
