#include "Separators.h"

Separators Separators::fromLocale(const QLocale& locale)
{
    Separators s;
    s.decimal = locale.decimalPoint();
    s.thousands = locale.groupSeparator();
    s.date = dateSeparatorOf(locale.dateFormat(QLocale::ShortFormat));
    return s;
}

QString Separators::dateSeparatorOf(const QString& shortFormat)
{
    for (const QChar c : shortFormat) {
        // Right-to-left locales put invisible direction marks (category Cf) before the "/".
        // A character outside the first plane would not keep a date text at ten characters.
        if (c.isLetter() || c.isSpace() || c == u'\'' || c.category() == QChar::Other_Format ||
            c.isSurrogate())
            continue;
        return QString(c);
    }
    return QStringLiteral("/");
}
