#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>

// The lines of one list, kept so that a list of a million entries costs little more than its
// file: a line whose characters all lie in Latin-1 (U+0000 to U+00FF), as every line of plain
// text does, is kept as one byte per character in one shared buffer; any other line as a
// string of its own. Copies share their data until one of them changes.
class LineStore
{
public:
    // One line as the store keeps it, valid until the store changes.
    struct Line
    {
        bool wide = false;
        QLatin1StringView narrow; // when !wide
        QStringView chars;        // when wide
        qsizetype size() const { return wide ? chars.size() : narrow.size(); }
        QString toString() const { return wide ? chars.toString() : QString(narrow); }
    };

    LineStore() = default;
    static LineStore fromList(const QStringList& lines);
    // The pieces of `text` between `separator` characters; the empty piece after a final
    // separator is no line, and an empty text holds none.
    static LineStore fromText(QString text, QChar separator);

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // Line i, or an empty text outside the list.
    QString at(qsizetype i) const;
    Line line(qsizetype i) const
    {
        Line l;
        if (i < 0 || i >= m_entries.size())
            return l;
        const quint64 entry = m_entries.at(i);
        if (entry & WideFlag) {
            l.wide = true;
            l.chars = m_wide.at(qsizetype(entry & ~WideFlag));
        } else {
            l.narrow =
                QLatin1StringView(bytes() + (entry & OffsetMask), qsizetype(entry >> LengthShift));
        }
        return l;
    }
    QStringList toList() const;
    // The lines joined, each followed by `terminator`.
    QString joined(QChar terminator) const;
    // The number of characters of all lines together.
    qsizetype characters() const;
    // Whether a line is exactly `text`.
    bool contains(QStringView text) const;
    // The first line from `from` on in which `text` occurs (case counting), or -1. Lines kept
    // one after another in the buffer are searched as one block.
    qsizetype firstContaining(QStringView text, qsizetype from) const;
    // The first line from `from` on that is `length` characters long or empty, or is kept as a
    // string (of whatever length); size() when there is none. A walk that compares only lines
    // of one length skips the others with it.
    qsizetype nextOfLength(qsizetype from, qsizetype length) const
    {
        const quint64 wanted = quint64(length);
        const qsizetype n = m_entries.size();
        const quint64* const entries = m_entries.constData();
        qsizetype i = std::max<qsizetype>(from, 0);
        for (; i < n; ++i) {
            const quint64 entry = entries[i];
            const quint64 size = entry >> LengthShift;
            if ((entry & WideFlag) | (size == wanted) | (size == 0))
                break;
        }
        return i;
    }

    void append(QStringView line) { insert(size(), line); }
    // Inserts before line i (at the end when i is the size).
    void insert(qsizetype i, QStringView line);
    void remove(qsizetype i);
    void clear();

    // Builds a store from lines already in `bytes`: each narrow line a span (offset, length)
    // of Latin-1 characters in the buffer, each other line given as a string. Used by the
    // list file reader, which decodes a file in place.
    class Builder;

    friend bool operator==(const LineStore& a, const LineStore& b);

    // Every character in Latin-1 (U+0000 to U+00FF).
    static bool isLatin1(QStringView text);

private:
    static constexpr quint64 WideFlag = quint64(1) << 63;
    static constexpr int LengthShift = 40;
    static constexpr quint64 OffsetMask = (quint64(1) << LengthShift) - 1;
    static constexpr qsizetype MaxNarrowLength = (qsizetype(1) << 23) - 1;

    static bool fitsLatin1(QStringView line); // Latin-1, and short enough to keep narrow
    const char* bytes() const
    {
        return m_inText ? reinterpret_cast<const char*>(m_text.constData()) : m_bytes.constData();
    }
    qsizetype byteCount() const { return m_inText ? m_textBytes : m_bytes.size(); }
    void ownBytes();
    quint64 keep(QStringView line);
    void dropData(quint64 entry);
    void compact();

    QByteArray m_bytes; // the narrow lines' characters, unused spans among them
    // A store taken from a text keeps the narrow lines' characters in that text's own memory,
    // m_textBytes of it, until a line is added.
    QString m_text;
    qsizetype m_textBytes = 0;
    bool m_inText = false;
    QList<quint64> m_entries; // per line: wide flag, or length and offset in m_bytes
    QList<QString> m_wide;    // the other lines; entries hold their index
    qsizetype m_unusedBytes = 0;
};

class LineStore::Builder
{
public:
    explicit Builder(QByteArray bytes);
    // Room for about this many lines; more only cost a reallocation.
    void reserve(qsizetype lines);
    void addNarrow(qsizetype offset, qsizetype length)
    {
        if (length > MaxNarrowLength) {
            addLong(offset, length);
            return;
        }
        add(quint64(offset) | (quint64(length) << LengthShift));
    }
    void addWide(QString line);
    LineStore take();

private:
    void add(quint64 entry)
    {
        if (m_used == m_store.m_entries.size())
            reserve(2 * m_used + 16);
        m_entries[m_used++] = entry;
    }
    void addLong(qsizetype offset, qsizetype length);

    LineStore m_store;
    quint64* m_entries = nullptr; // m_store's entries, written in place
    qsizetype m_used = 0;
};
