/*
 * Keeps a list's lines as packed 64-bit entries: each gives the offset and length of a
 * one-byte-per-character span or, with its top bit set, an index into a list of strings. Loading
 * from a text narrows it within its own memory, and the first line added moves those bytes into
 * the byte array, which can grow. Removing a narrow line drops its entry and only counts its
 * bytes; compaction later rewrites buffer and offsets together. The builder fills the entries
 * directly.
 */
#include "LineStore.h"

#include <algorithm>
#include <cstring>

namespace {

// Lines removed leave their bytes behind; past this many, and half the buffer, they go.
constexpr qsizetype CompactAfter = 1 << 20;

// Reads through uchar because char may be signed: the byte 0xE9 must become U+00E9, not U+FFE9.
void widenInto(QChar* out, QLatin1StringView narrow)
{
    const auto* in = reinterpret_cast<const uchar*>(narrow.data());
    for (qsizetype i = 0, n = narrow.size(); i < n; ++i)
        out[i] = QChar(char16_t(in[i]));
}

} // namespace

// ORs all characters together so that one comparison decides: 0x41 | 0x20AC is 0x20ED, above 0xFF.
// An empty text counts as Latin-1.
bool LineStore::isLatin1(QStringView text)
{
    const char16_t* chars = text.utf16();
    char16_t any = 0;
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        any |= chars[i];
    return any <= 0xFF;
}

// An entry has 23 bits for the length, below the wide flag, so a longer line is kept as a string
// even when it is all Latin-1.
bool LineStore::fitsLatin1(QStringView line)
{
    return line.size() <= MaxNarrowLength && isLatin1(line);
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

LineStore LineStore::fromText(QString text, QChar separator)
{
    // The lines are narrowed where they stand, so no second buffer as large as the text is
    // needed: a line's bytes never reach past the characters read so far, and each piece of a
    // line is read into a small block before it is written back.
    LineStore store;
    const qsizetype n = text.size();
    // The non-const data() detaches a shared text before it is overwritten; `chars` must be taken
    // after it to point to the same memory.
    char* const bytes = reinterpret_cast<char*>(text.data());
    const auto* const chars = reinterpret_cast<const char16_t*>(text.constData());
    constexpr qsizetype blockSize = 64;
    char block[blockSize];
    // About one line to forty characters, as in the lists; more only cost a reallocation.
    store.m_entries.reserve(n / 40 + 1);
    qsizetype used = 0;
    qsizetype start = 0;
    while (start < n) {
        // Narrowed bytes overwrite only characters before `start`, so the search from there still
        // sees the original text.
        qsizetype end = QStringView(text).indexOf(separator, start);
        if (end < 0)
            end = n;
        const qsizetype length = end - start;
        const char16_t* const in = chars + start;
        char16_t any = 0;
        for (qsizetype k = 0; k < length; ++k)
            any |= in[k];
        if (any > 0xFF || length > MaxNarrowLength) {
            // This must be a copy, since the bytes of later lines may overwrite these characters.
            store.m_wide.append(QString(reinterpret_cast<const QChar*>(in), length));
            store.m_entries.append(WideFlag | quint64(store.m_wide.size() - 1));
        } else {
            for (qsizetype b = 0; b < length; b += blockSize) {
                const qsizetype m = std::min(blockSize, length - b);
                for (qsizetype k = 0; k < m; ++k)
                    block[k] = char(in[b + k]);
                std::memcpy(bytes + used + b, block, size_t(m));
            }
            store.m_entries.append(quint64(used) | (quint64(length) << LengthShift));
            used += length;
        }
        start = end + 1;
    }
    if (used > 0) {
        // Two bytes fit in one QChar, rounded up: 5 bytes used leave 3 QChars.
        text.resize((used + 1) / 2);
        text.squeeze();
        store.m_text = std::move(text);
        store.m_textBytes = used;
        store.m_inText = true;
    }
    return store;
}

void LineStore::ownBytes()
{
    if (!m_inText)
        return;
    // bytes() still reads m_text here, so the copy must come before the text is released. Offsets
    // stay valid because every byte keeps its place.
    m_bytes = QByteArray(bytes(), m_textBytes);
    m_text = QString();
    m_textBytes = 0;
    m_inText = false;
}

quint64 LineStore::keep(QStringView line)
{
    ownBytes();
    if (!fitsLatin1(line)) {
        m_wide.append(line.toString());
        return WideFlag | quint64(m_wide.size() - 1);
    }
    const qsizetype offset = m_bytes.size();
    m_bytes.resize(offset + line.size());
    char* const out = m_bytes.data() + offset;
    const char16_t* const in = line.utf16();
    for (qsizetype i = 0, n = line.size(); i < n; ++i)
        out[i] = char(in[i]);
    // For example, 12 characters at offset 30 give 30 | (12 << 40).
    return quint64(offset) | (quint64(line.size()) << LengthShift);
}

// A wide line's slot is emptied but not removed, because other entries hold indexes into m_wide. A
// narrow line's bytes are only counted; the caller removes the entry.
void LineStore::dropData(quint64 entry)
{
    if (entry & WideFlag)
        m_wide[qsizetype(entry & ~WideFlag)] = QString();
    else
        m_unusedBytes += qsizetype(entry >> LengthShift);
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

// Searches each run of narrow lines with memmem and maps a hit back to its line by offset; wide
// lines are searched singly. An empty text is found nowhere.
qsizetype LineStore::firstContaining(QStringView text, qsizetype from) const
{
    if (text.isEmpty())
        return -1;
    // A text with a character beyond Latin-1 occurs in no line kept as Latin-1.
    const bool narrowText =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    const QByteArray key = narrowText ? text.toLatin1() : QByteArray();
    const qsizetype keyLength = key.size();
    const auto offset = [this](qsizetype i) { return qsizetype(m_entries.at(i) & OffsetMask); };
    const auto end = [this](qsizetype i) {
        const quint64 entry = m_entries.at(i);
        return qsizetype(entry & OffsetMask) + qsizetype(entry >> LengthShift);
    };

    const qsizetype n = size();
    qsizetype i = std::max<qsizetype>(from, 0);
    while (i < n) {
        const quint64 entry = m_entries.at(i);
        if (entry & WideFlag) {
            if (m_wide.at(qsizetype(entry & ~WideFlag)).indexOf(text) >= 0)
                return i;
            ++i;
            continue;
        }
        if (!narrowText) {
            ++i;
            continue;
        }
        // The run of lines that follow one another in the buffer, as a file's lines do.
        qsizetype j = i + 1;
        qsizetype runEnd = end(i);
        // A line inserted in the middle has its bytes at the buffer's end, which breaks the run:
        // offsets 0, 10, 5 make one run of 0 and 10 and another of 5. The binary search below
        // needs rising offsets.
        while (j < n && !(m_entries.at(j) & WideFlag) && offset(j) >= runEnd) {
            runEnd = end(j);
            ++j;
        }
        const char* const base = bytes();
        qsizetype at = offset(i);
        while (runEnd - at >= keyLength) {
            const void* found =
                ::memmem(base + at, size_t(runEnd - at), key.constData(), size_t(keyLength));
            if (!found)
                break;
            at = static_cast<const char*>(found) - base;
            // The line in which the match starts; it counts only when it ends there too, not
            // across a line end or in the bytes between two lines.
            const auto first = m_entries.cbegin() + i;
            const auto last = m_entries.cbegin() + j;
            // upper_bound finds the first line starting after the match; the one before it is
            // wanted. Among equal offsets this passes over empty lines to the last one.
            const qsizetype line = (std::upper_bound(first, last, at,
                                                     [](qsizetype value, quint64 e) {
                                                         return value < qsizetype(e & OffsetMask);
                                                     }) -
                                    m_entries.cbegin()) -
                                   1;
            // With "abc" at 0 and "def" at 3, the key "cd" is found at 2 but ends at 4, past 3, so
            // the search goes on from 3.
            if (at + keyLength <= end(line))
                return line;
            ++at;
        }
        i = j;
    }
    return -1;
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
    // Both tests must hold, so small buffers are left alone and copying stays rare: 3 MiB are
    // compacted with 1.6 MiB unused, not with 1.4.
    if (m_unusedBytes > CompactAfter && m_unusedBytes * 2 > byteCount())
        compact();
}

// Copies the spans in list order, so lines inserted out of place join their neighbours' run again
// for firstContaining. The old buffer is replaced only after the loop, which reads from it.
void LineStore::compact()
{
    QByteArray bytes;
    bytes.reserve(byteCount() - m_unusedBytes);
    for (quint64& entry : m_entries) {
        if (entry & WideFlag)
            continue;
        const qsizetype length = qsizetype(entry >> LengthShift);
        const qsizetype offset = bytes.size();
        bytes.append(this->bytes() + (entry & OffsetMask), length);
        entry = quint64(offset) | (quint64(length) << LengthShift);
    }
    m_bytes = std::move(bytes);
    m_text = QString();
    m_textBytes = 0;
    m_inText = false;
    m_unusedBytes = 0;
}

void LineStore::clear()
{
    *this = LineStore();
}

// Compares characters, not entries, since equal lists may differ in offsets or, after
// Builder::addWide, in how a line is kept.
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

void LineStore::Builder::reserve(qsizetype lines)
{
    // Resized, not just reserved, because add() writes by index; going below m_used would cut off
    // written entries. The pointer is fetched anew because resizing may move them.
    m_store.m_entries.resize(std::max(lines, m_used));
    m_entries = m_store.m_entries.data();
}

void LineStore::Builder::addLong(qsizetype offset, qsizetype length)
{
    m_store.m_wide.append(QString::fromLatin1(m_store.bytes() + offset, length));
    add(WideFlag | quint64(m_store.m_wide.size() - 1));
}

void LineStore::Builder::addWide(QString line)
{
    m_store.m_wide.append(std::move(line));
    add(WideFlag | quint64(m_store.m_wide.size() - 1));
}

LineStore LineStore::Builder::take()
{
    // Cuts off the entries that reserve() made but add() did not fill.
    m_store.m_entries.resize(m_used);
    m_store.m_entries.squeeze();
    m_entries = nullptr;
    m_used = 0;
    return std::move(m_store);
}
