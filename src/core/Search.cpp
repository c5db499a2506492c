/*
 * Makes the find text a capitals-only key for a to z, then matches it case-sensitively against
 * stored lines.
 */
#include "Search.h"

namespace Search {

QString key(const QString& findText)
{
    QString upper = findText;
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return upper;
}

qsizetype position(const QString& key, const QString& line)
{
    // Without this, indexOf would find an empty key at 0 and give position 1.
    if (key.isEmpty())
        return 0;
    return line.indexOf(key, 0, Qt::CaseSensitive) + 1;
}

qsizetype findFrom(const LineStore& lines, const QString& key, qsizetype from)
{
    return lines.firstContaining(key, from);
}

} // namespace Search
