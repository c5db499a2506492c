#include "Search.h"

#include <algorithm>
#include <cstring>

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
    if (key.isEmpty())
        return 0;
    return line.indexOf(key, 0, Qt::CaseSensitive) + 1;
}

qsizetype findFrom(const LineStore& lines, const QString& key, qsizetype from)
{
    if (key.isEmpty())
        return -1;
    // A key with a character beyond Latin-1 occurs in no line kept as Latin-1.
    const bool narrowKey =
        std::all_of(key.begin(), key.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    const QByteArray latin1 = narrowKey ? key.toLatin1() : QByteArray();
    const size_t keyLength = size_t(latin1.size());
    for (qsizetype i = std::max<qsizetype>(from, 0), n = lines.size(); i < n; ++i) {
        const LineStore::Line line = lines.line(i);
        if (line.wide) {
            if (line.chars.indexOf(key) >= 0)
                return i;
        } else if (narrowKey && size_t(line.narrow.size()) >= keyLength &&
                   ::memmem(line.narrow.data(), size_t(line.narrow.size()), latin1.constData(),
                            keyLength)) {
            return i;
        }
    }
    return -1;
}

} // namespace Search
