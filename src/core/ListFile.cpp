#include "ListFile.h"

#include "PlatformError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int trail;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            trail = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            trail = 2;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            trail = 3;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p <= trail)
            return false;
        if (p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= trail; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        }
        p += trail + 1;
    }
    return true;
}

// Windows-1252's 0x80 to 0x9F; its five unassigned bytes keep their own code, as the rest of
// the code page (Latin-1) does.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        *out++ = QChar(c >= 0x80 && c <= 0x9F ? cp1252High[c - 0x80] : char16_t(c));
    }
    return text;
}

QString decode(QByteArrayView bytes)
{
    if (!isValidUtf8(bytes))
        return fromWindows1252(bytes);
    // A byte order mark is no part of the first line: it would stand in the cost columns.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    return QString::fromUtf8(bytes);
}

[[noreturn]] void cannotCreate(const QString& fileName)
{
    throw PlatformError(QStringLiteral("Cannot create file %1").arg(fileName));
}

// As root access() grants everything, so a file without any write bit is refused as well.
bool existsUnwritable(const QByteArray& path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::access(path.constData(), W_OK) != 0;
}

void syncFolderOf(const QString& fileName)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The new file is already in place; a folder that cannot be synced changes nothing.
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

namespace ListFile {

QStringList parse(QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes = bytes.first(nul);
    const QString text = decode(bytes);

    QStringList lines;
    const qsizetype n = text.size();
    const QChar* const chars = text.constData();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = chars[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && chars[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

LineStore parseLines(QByteArray bytes)
{
    return LineStore::fromList(parse(bytes));
}

QByteArray serialize(const QStringList& lines)
{
    QByteArray bytes;
    qsizetype estimate = 0;
    for (const QString& line : lines)
        estimate += line.size() + 2;
    bytes.reserve(estimate);
    for (const QString& line : lines) {
        bytes.append(line.toUtf8());
        bytes.append("\r\n", 2);
    }
    return bytes;
}

QByteArray serializeLines(const LineStore& lines)
{
    QByteArray bytes;
    bytes.reserve(lines.characters() + 2 * lines.size());
    for (qsizetype i = 0, n = lines.size(); i < n; ++i) {
        const LineStore::Line line = lines.line(i);
        if (line.wide) {
            bytes.append(line.chars.toUtf8());
        } else {
            const auto* text = reinterpret_cast<const uchar*>(line.narrow.data());
            const qsizetype length = line.narrow.size();
            if (std::all_of(text, text + length, [](uchar c) { return c < 0x80; })) {
                bytes.append(line.narrow.data(), length);
            } else {
                for (qsizetype k = 0; k < length; ++k) {
                    if (text[k] < 0x80) {
                        bytes.append(char(text[k]));
                    } else {
                        bytes.append(char(0xC0 | (text[k] >> 6)));
                        bytes.append(char(0x80 | (text[k] & 0x3F)));
                    }
                }
            }
        }
        bytes.append("\r\n", 2);
    }
    return bytes;
}

namespace {

QByteArray readAll(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError(QStringLiteral("Cannot open file %1").arg(fileName));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw PlatformError(QStringLiteral("Cannot open file %1").arg(fileName));
    return bytes;
}

} // namespace

QStringList read(const QString& fileName)
{
    return parse(readAll(fileName));
}

LineStore readLines(const QString& fileName)
{
    return parseLines(readAll(fileName));
}

void writeBytes(const QString& fileName, const QByteArray& bytes)
{
    if (existsUnwritable(QFile::encodeName(fileName)))
        cannotCreate(fileName);

    QSaveFile file(fileName);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        cannotCreate(fileName);

    // commit() may report success after a write that fell short (QTBUG-75077), so every step is
    // checked here and a failed file is dropped before commit() can rename it into place.
    const bool written = file.write(bytes) == bytes.size() && file.flush() &&
                         file.error() == QFileDevice::NoError && ::fsync(file.handle()) == 0;
    if (!written) {
        file.cancelWriting();
        throw PlatformError(QStringLiteral("Stream write error"));
    }
    if (!file.commit())
        cannotCreate(fileName);
    syncFolderOf(fileName);
}

} // namespace ListFile
