#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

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
    static LineStore fromText(QStringView text, QChar separator);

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
            l.narrow = QLatin1StringView(m_bytes.constData() + (entry & OffsetMask),
                                         qsizetype(entry >> LengthShift));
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

private:
    static constexpr quint64 WideFlag = quint64(1) << 63;
    static constexpr int LengthShift = 40;
    static constexpr quint64 OffsetMask = (quint64(1) << LengthShift) - 1;
    static constexpr qsizetype MaxNarrowLength = (qsizetype(1) << 23) - 1;

    static bool fitsLatin1(QStringView line);
    quint64 keep(QStringView line);
    void dropData(quint64 entry);
    void compact();

    QByteArray m_bytes;       // the narrow lines' characters, unused spans among them
    QList<quint64> m_entries; // per line: wide flag, or length and offset in m_bytes
    QList<QString> m_wide;    // the other lines; entries hold their index
    qsizetype m_unusedBytes = 0;
};

class LineStore::Builder
{
public:
    explicit Builder(QByteArray bytes);
    void reserve(qsizetype lines) { m_store.m_entries.reserve(lines); }
    void addNarrow(qsizetype offset, qsizetype length);
    void addWide(QString line);
    LineStore take();

private:
    LineStore m_store;
};
