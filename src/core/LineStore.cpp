#include "LineStore.h"

#include <algorithm>
#include <cstring>

namespace {

// Lines removed leave their bytes behind; past this many, and half the buffer, they go.
constexpr qsizetype CompactAfter = 1 << 20;

void widenInto(QChar* out, QLatin1StringView narrow)
{
    const auto* in = reinterpret_cast<const uchar*>(narrow.data());
    for (qsizetype i = 0, n = narrow.size(); i < n; ++i)
        out[i] = QChar(char16_t(in[i]));
}

} // namespace

bool LineStore::fitsLatin1(QStringView line)
{
    char16_t any = 0;
    for (const QChar c : line)
        any |= c.unicode();
    return any <= 0xFF && line.size() <= MaxNarrowLength;
}

LineStore LineStore::fromList(const QStringList& lines)
{
    LineStore store;
    qsizetype bytes = 0;
    for (const QString& line : lines)
        bytes += line.size();
    store.m_bytes.reserve(bytes);
    store.m_entries.reserve(lines.size());
    for (const QString& line : lines)
        store.m_entries.append(store.keep(line));
    return store;
}

LineStore LineStore::fromText(QStringView text, QChar separator)
{
    LineStore store;
    store.m_bytes.reserve(text.size());
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = text.indexOf(separator, start);
        if (end < 0)
            end = n;
        store.m_entries.append(store.keep(text.sliced(start, end - start)));
        start = end + 1;
    }
    return store;
}

quint64 LineStore::keep(QStringView line)
{
    if (!fitsLatin1(line)) {
        m_wide.append(line.toString());
        return WideFlag | quint64(m_wide.size() - 1);
    }
    const qsizetype offset = m_bytes.size();
    m_bytes.resize(offset + line.size());
    char* out = m_bytes.data() + offset;
    for (qsizetype i = 0, n = line.size(); i < n; ++i)
        out[i] = char(line[i].unicode());
    return quint64(offset) | (quint64(line.size()) << LengthShift);
}

void LineStore::dropData(quint64 entry)
{
    if (entry & WideFlag)
        m_wide[qsizetype(entry & ~WideFlag)] = QString();
    else
        m_unusedBytes += qsizetype(entry >> LengthShift);
}

LineStore::Line LineStore::line(qsizetype i) const
{
    Line l;
    if (i < 0 || i >= m_entries.size())
        return l;
    const quint64 entry = m_entries.at(i);
    if (entry & WideFlag) {
        l.wide = true;
        l.chars = m_wide.at(qsizetype(entry & ~WideFlag));
    } else {
        l.narrow = QLatin1StringView(m_bytes.constData() + (entry & OffsetMask),
                                     qsizetype(entry >> LengthShift));
    }
    return l;
}

QString LineStore::at(qsizetype i) const
{
    return line(i).toString();
}

QStringList LineStore::toList() const
{
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0, n = size(); i < n; ++i)
        list.append(at(i));
    return list;
}

qsizetype LineStore::characters() const
{
    qsizetype total = 0;
    for (const quint64 entry : m_entries) {
        total += entry & WideFlag ? m_wide.at(qsizetype(entry & ~WideFlag)).size()
                                  : qsizetype(entry >> LengthShift);
    }
    return total;
}

QString LineStore::joined(QChar terminator) const
{
    QString text(characters() + size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0, n = size(); i < n; ++i) {
        const Line l = line(i);
        if (l.wide) {
            std::copy(l.chars.begin(), l.chars.end(), out);
        } else {
            widenInto(out, l.narrow);
        }
        out += l.size();
        *out++ = terminator;
    }
    return text;
}

bool LineStore::contains(QStringView text) const
{
    const bool narrowText = fitsLatin1(text);
    const QByteArray latin1 = narrowText ? text.toLatin1() : QByteArray();
    for (qsizetype i = 0, n = size(); i < n; ++i) {
        const Line l = line(i);
        if (l.size() != text.size())
            continue;
        if (l.wide ? l.chars == text
                   : narrowText && std::memcmp(l.narrow.data(), latin1.constData(),
                                               size_t(latin1.size())) == 0)
            return true;
    }
    return false;
}

void LineStore::insert(qsizetype i, QStringView line)
{
    m_entries.insert(std::clamp<qsizetype>(i, 0, size()), keep(line));
}

void LineStore::remove(qsizetype i)
{
    if (i < 0 || i >= size())
        return;
    dropData(m_entries.at(i));
    m_entries.removeAt(i);
    if (m_unusedBytes > CompactAfter && m_unusedBytes * 2 > m_bytes.size())
        compact();
}

void LineStore::compact()
{
    QByteArray bytes;
    bytes.reserve(m_bytes.size() - m_unusedBytes);
    for (quint64& entry : m_entries) {
        if (entry & WideFlag)
            continue;
        const qsizetype length = qsizetype(entry >> LengthShift);
        const qsizetype offset = bytes.size();
        bytes.append(m_bytes.constData() + (entry & OffsetMask), length);
        entry = quint64(offset) | (quint64(length) << LengthShift);
    }
    m_bytes = std::move(bytes);
    m_unusedBytes = 0;
}

void LineStore::clear()
{
    *this = LineStore();
}

bool operator==(const LineStore& a, const LineStore& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0, n = a.size(); i < n; ++i) {
        const LineStore::Line x = a.line(i);
        const LineStore::Line y = b.line(i);
        if (x.size() != y.size())
            return false;
        if (!x.wide && !y.wide) {
            if (std::memcmp(x.narrow.data(), y.narrow.data(), size_t(x.size())) != 0)
                return false;
        } else if (x.toString() != y.toString()) {
            return false;
        }
    }
    return true;
}

LineStore::Builder::Builder(QByteArray bytes)
{
    m_store.m_bytes = std::move(bytes);
}

void LineStore::Builder::addNarrow(qsizetype offset, qsizetype length)
{
    if (length > MaxNarrowLength) {
        m_store.m_entries.append(
            m_store.keep(QString::fromLatin1(m_store.m_bytes.constData() + offset, length)));
        return;
    }
    m_store.m_entries.append(quint64(offset) | (quint64(length) << LengthShift));
}

void LineStore::Builder::addWide(QString line)
{
    m_store.m_wide.append(std::move(line));
    m_store.m_entries.append(WideFlag | quint64(m_store.m_wide.size() - 1));
}

LineStore LineStore::Builder::take()
{
    return std::move(m_store);
}
