#include "Filter.h"

#include "EntryLine.h"

#include <algorithm>
#include <cstring>

namespace Filter {

namespace {

constexpr qsizetype textStart = 20;
constexpr qsizetype compared = 50;

// The selected line's side of the comparison, ready for lines kept as Latin-1.
class Selected
{
public:
    explicit Selected(const QString& line) : m_line(line)
    {
        const QStringView tail = QStringView(line).mid(textStart);
        m_narrow =
            std::all_of(tail.begin(), tail.end(), [](QChar c) { return c.unicode() <= 0xFF; });
        if (m_narrow)
            m_tail = tail.toLatin1();
    }

    bool matches(const LineStore::Line& scanned) const
    {
        if (scanned.wide)
            return Filter::matches(scanned.toString(), m_line);
        const qsizetype n = scanned.narrow.size();
        const qsizetype left = std::clamp<qsizetype>(n - textStart, 0, compared);
        const qsizetype right = n == 0 ? 0 : std::clamp<qsizetype>(m_line.size() - textStart, 0, n);
        if (left != right)
            return false;
        if (left == 0)
            return true;
        const char* text = scanned.narrow.data() + textStart;
        if (m_narrow)
            return text[0] == m_tail[0] && std::memcmp(text, m_tail.constData(), size_t(left)) == 0;
        for (qsizetype i = 0; i < left; ++i) {
            if (uchar(text[i]) != m_line[textStart + i].unicode())
                return false;
        }
        return true;
    }

private:
    const QString& m_line;
    bool m_narrow = false;
    QByteArray m_tail;
};

} // namespace

bool matches(const QString& scanned, const QString& selected)
{
    const QString left = EntryLine::textPart(scanned).left(compared);
    const QString right = selected.mid(textStart, scanned.size());
    return left == right;
}

Collection collect(const LineStore& list, const QString& selected)
{
    Collection result;
    const Selected side(selected);
    const qsizetype n = list.size();
    // With a text part of 1 to 49 characters the selected line matches only lines of its own
    // length and empty lines, so the walk compares those alone; it finds them all first, from
    // the line lengths, so that each one's characters can be fetched from memory ahead of it.
    const qsizetype tail = selected.size() - textStart;
    const bool all = tail <= 0 || tail >= compared;
    QList<qsizetype> candidates;
    if (!all) {
        for (qsizetype i = list.nextOfLength(0, selected.size()); i < n;
             i = list.nextOfLength(i + 1, selected.size()))
            candidates.append(i);
    }
    const qsizetype count = all ? n : candidates.size();
    constexpr qsizetype ahead = 16;
    try {
        for (qsizetype k = 0; k < count; ++k) {
            const qsizetype i = all ? k : candidates.at(k);
            if (!all && k + ahead < count) {
                const LineStore::Line later = list.line(candidates.at(k + ahead));
                if (!later.wide)
                    __builtin_prefetch(later.narrow.data() + textStart);
            }
            result.scanned = i;
            const LineStore::Line line = list.line(i);
            if (!side.matches(line))
                continue;
            result.total = Money::addLineCost(result.total, line);
            result.lines.append(line.toString());
        }
        result.scanned = n;
    } catch (const PlatformError& e) {
        result.failure = e;
    }
    return result;
}

} // namespace Filter
