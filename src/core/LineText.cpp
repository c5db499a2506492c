/*
 * Strips or replaces what a line cannot hold in one pass, where isLineEnd() judges each character
 * before the caller's drop test sees it; leftWhole() separately cuts text to a length.
 */
#include "LineText.h"

namespace LineText {

bool isLineEnd(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
        return true;
    default:
        return false;
    }
}

namespace {

// Replaces each line end by `lineEnd`, CR LF as one, and drops the characters `drop` names.
template <typename Drop> QString replaceLineEnds(QStringView text, QChar lineEnd, Drop drop)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isLineEnd(c)) {
            // Stepping over the LF here makes "a\r\nb" give one lineEnd, not two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result += lineEnd;
        } else if (!drop(c)) {
            result += c;
        }
    }
    return result;
}

} // namespace

QString oneLine(QStringView text)
{
    // VT, FF and NEL are control characters too, but become blanks as line ends first; a tab just
    // goes, so "a\tb" gives "ab".
    return replaceLineEnds(text, u' ',
                           [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString plainLineEnds(QStringView text)
{
    return replaceLineEnds(text, u'\n', [](QChar c) { return c.isNull(); });
}

QString leftWhole(QStringView text, qsizetype n)
{
    if (n <= 0)
        return QString();
    if (n >= text.size())
        return text.toString();
    // Here 0 < n < size, so both indexes are valid; a lone pair cut at 1 gives empty text.
    if (text[n - 1].isHighSurrogate() && text[n].isLowSurrogate())
        --n;
    return text.left(n).toString();
}

} // namespace LineText
