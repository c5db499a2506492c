#include "ListFile.h"

#include "PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr char16_t ByteOrderMark = 0xFEFF;
constexpr QByteArrayView Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Windows-1252's 0x80 to 0x9F; its five unassigned bytes keep their own code, as the rest of
// the code page (Latin-1) does.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(const unsigned char* bytes, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = bytes[i];
        out[i] = c >= 0x80 && c <= 0x9F ? cp1252High[c - 0x80] : char16_t(c);
    }
    return text;
}

// One line: strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF) is decoded as
// such, a byte-order mark inside it kept; any other line is Windows-1252.
QString decodeLine(const unsigned char* bytes, qsizetype size)
{
    // UTF-16 never needs more units than UTF-8 has bytes.
    QString text(size, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    const unsigned char* p = bytes;
    const unsigned char* const end = bytes + size;
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            *out++ = c;
            ++p;
            continue;
        }
        int trail;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        char32_t code;
        if (c >= 0xC2 && c <= 0xDF) {
            trail = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            trail = 2;
            code = c & 0x0F;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            trail = 3;
            code = c & 0x07;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return fromWindows1252(bytes, size);
        }
        if (end - p <= trail || p[1] < low || p[1] > high)
            return fromWindows1252(bytes, size);
        code = (code << 6) | (p[1] & 0x3F);
        for (int i = 2; i <= trail; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF)
                return fromWindows1252(bytes, size);
            code = (code << 6) | (p[i] & 0x3F);
        }
        p += trail + 1;
        if (code >= 0x10000) {
            *out++ = QChar::highSurrogate(code);
            *out++ = QChar::lowSurrogate(code);
        } else {
            *out++ = char16_t(code);
        }
    }
    text.truncate(out - begin);
    return text;
}

// Every byte below 0x80 and none a CR, LF or NUL: the line's bytes are its UTF-8 as they are.
// Eight bytes at a time: a word has a zero byte exactly when (w - 0x01..) & ~w & 0x80.. is not 0.
bool isPlainAscii(const unsigned char* text, qsizetype size)
{
    constexpr quint64 ones = 0x0101010101010101ull;
    constexpr quint64 highs = 0x8080808080808080ull;
    const auto hasZeroByte = [](quint64 w) { return (w - ones) & ~w & highs; };
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 w;
        std::memcpy(&w, text + i, 8);
        if ((w & highs) | hasZeroByte(w) | hasZeroByte(w ^ (ones * '\r')) |
            hasZeroByte(w ^ (ones * '\n')))
            return false;
    }
    for (; i < size; ++i) {
        if (text[i] >= 0x80 || text[i] == '\r' || text[i] == '\n' || text[i] == '\0')
            return false;
    }
    return true;
}

bool breaksALine(QChar c)
{
    return c == u'\r' || c == u'\n' || c == u'\0';
}

// A line as it may stand in a list file: each line break in it one blank, no NUL.
QString writable(const QString& line)
{
    QString text;
    text.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'\0')
            continue;
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < line.size() && line.at(i + 1) == u'\n')
                ++i;
            text += u' ';
            continue;
        }
        text += c;
    }
    return text;
}

[[noreturn]] void cannotCreate(const QString& fileName)
{
    throw PlatformError(QStringLiteral("Cannot create file %1").arg(fileName));
}

[[noreturn]] void streamWriteError()
{
    throw PlatformError(QStringLiteral("Stream write error"));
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

// A list file kept elsewhere through a symbolic link is written where the link points, so
// the link stays.
QString resolvedTarget(const QString& fileName)
{
    QString target = fileName;
    for (int i = 0; i < 16; ++i) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

const QString TemporaryMark = QStringLiteral(".quorvale-save-");
constexpr int TemporaryTagLength = 6;

// ".<name>.quorvale-save-" and six letters or digits: hidden, and no name a user gives a file.
QString temporaryName(const QFileInfo& target)
{
    static constexpr char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < TemporaryTagLength; ++i)
        tag += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return target.dir().filePath(QLatin1Char('.') + target.fileName() + TemporaryMark + tag);
}

// Creates the temporary file; -1 when the folder takes none.
int createTemporary(const QFileInfo& target, QByteArray& path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = QFile::encodeName(temporaryName(target));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

void syncFolder(const QString& folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    return parseLines(bytes.toByteArray()).toList();
}

// The lines are cut and decoded where they stand: a line of ASCII, as nearly every line is,
// stays in the file's bytes as it was read; any other line that fits Latin-1 is written back
// over its own bytes, which are never fewer than its characters.
LineStore parseLines(QByteArray bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // A byte-order mark is no part of the first line: it would stand in the cost columns.
    const qsizetype first = bytes.startsWith(Utf8ByteOrderMark) ? Utf8ByteOrderMark.size() : 0;

    const qsizetype n = bytes.size();
    auto* const data = reinterpret_cast<unsigned char*>(bytes.data());
    LineStore::Builder lines(std::move(bytes));
    lines.reserve(n / 40 + 1);
    const auto addLine = [&](qsizetype start, qsizetype end, bool ascii) {
        if (ascii) {
            lines.addNarrow(start, end - start);
            return;
        }
        QString line = decodeLine(data + start, end - start);
        if (!LineStore::isLatin1(line)) {
            lines.addWide(std::move(line));
            return;
        }
        const auto* chars = line.utf16();
        for (qsizetype i = 0, length = line.size(); i < length; ++i)
            data[start + i] = static_cast<unsigned char>(chars[i]);
        lines.addNarrow(start, line.size());
    };

    qsizetype start = first;
    bool high = false; // the line so far holds a byte past ASCII
    qsizetype i = first;
#ifdef __SSE2__
    // Sixteen bytes at a time: where the line ends are, and which bytes are past ASCII.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; n - i >= 16; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        unsigned ends = unsigned(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf))));
        const unsigned highs = unsigned(_mm_movemask_epi8(chunk));
        while (ends) {
            const int bit = __builtin_ctz(ends);
            ends &= ends - 1;
            const qsizetype at = i + bit;
            if (at < start) // the LF of a CR LF
                continue;
            const int from = int(std::max<qsizetype>(start - i, 0));
            high = high || (highs & ((1u << bit) - 1) & ~((1u << from) - 1)) != 0;
            addLine(start, at, !high);
            high = false;
            start = data[at] == '\r' && at + 1 < n && data[at + 1] == '\n' ? at + 2 : at + 1;
        }
        const qsizetype from = std::max<qsizetype>(start - i, 0);
        if (from < 16)
            high = high || (highs >> from) != 0;
    }
#endif
    for (; i < n; ++i) {
        if (i < start) // the LF of a CR LF
            continue;
        const unsigned char c = data[i];
        if (c != '\r' && c != '\n') {
            high = high || c >= 0x80;
            continue;
        }
        addLine(start, i, !high);
        high = false;
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        addLine(start, n, !high);
    return lines.take();
}

QByteArray serialize(const QStringList& lines)
{
    return serializeLines(LineStore::fromList(lines));
}

namespace {

// Appends lines [from, to) to `bytes`, each as UTF-8 followed by CR LF.
void appendLines(const LineStore& lines, qsizetype from, qsizetype to, QByteArray& bytes)
{
    qsizetype room = 0;
    for (qsizetype i = from; i < to; ++i)
        room += 3 * lines.line(i).size() + 2;
    // Room for the worst case, three bytes a character; only what is written is touched.
    const qsizetype at = bytes.size();
    bytes.resize(at + room + Utf8ByteOrderMark.size());
    char* const begin = bytes.data() + at;
    char* out = begin;
    const auto put = [&out](const char* data, qsizetype size) {
        std::memcpy(out, data, size_t(size));
        out += size;
    };
    // Reading drops one leading mark, so a first line that begins with one gets one more.
    if (from == 0 && to > 0) {
        const LineStore::Line first = lines.line(0);
        if (first.wide && first.chars.startsWith(QChar(ByteOrderMark)))
            put(Utf8ByteOrderMark.data(), Utf8ByteOrderMark.size());
    }
    for (qsizetype i = from; i < to; ++i) {
        const LineStore::Line line = lines.line(i);
        if (line.wide) {
            const QByteArray utf8 = std::any_of(line.chars.cbegin(), line.chars.cend(), breaksALine)
                                        ? writable(line.chars.toString()).toUtf8()
                                        : line.chars.toUtf8();
            put(utf8.constData(), utf8.size());
        } else {
            const auto* const text = reinterpret_cast<const unsigned char*>(line.narrow.data());
            const qsizetype length = line.narrow.size();
            if (isPlainAscii(text, length)) {
                put(line.narrow.data(), length);
            } else if (std::any_of(text, text + length, [](unsigned char c) {
                           return c == '\r' || c == '\n' || c == '\0';
                       })) {
                const QByteArray utf8 = writable(line.toString()).toUtf8();
                put(utf8.constData(), utf8.size());
            } else {
                for (qsizetype k = 0; k < length; ++k) {
                    if (text[k] < 0x80) {
                        *out++ = char(text[k]);
                    } else {
                        *out++ = char(0xC0 | (text[k] >> 6));
                        *out++ = char(0x80 | (text[k] & 0x3F));
                    }
                }
            }
        }
        put("\r\n", 2);
    }
    bytes.truncate(at + (out - begin));
}

// Writes the content through a temporary file renamed over the target; `content` writes it
// to the file and tells whether every byte went.
template <typename Content>
void replaceFile(const QString& fileName, Durability durability, Content content)
{
    const bool synced = durability == Durability::Synced;
    const QFileInfo target(resolvedTarget(fileName));
    const QByteArray targetPath = QFile::encodeName(target.filePath());
    if (existsUnwritable(targetPath))
        cannotCreate(fileName);

    QByteArray temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0)
        cannotCreate(fileName);
    struct stat former;
    if (::stat(targetPath.constData(), &former) == 0)
        (void)::fchmod(fd, former.st_mode & 07777);

    const bool written = content(fd) && (!synced || ::fsync(fd) == 0);
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.constData());
        streamWriteError();
    }
    if (::rename(temporary.constData(), targetPath.constData()) != 0) {
        ::unlink(temporary.constData());
        cannotCreate(fileName);
    }
    if (synced)
        syncFolder(target.absolutePath());
}

} // namespace

QByteArray serializeLines(const LineStore& lines)
{
    QByteArray bytes;
    appendLines(lines, 0, lines.size(), bytes);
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

void writeBytes(const QString& fileName, const QByteArray& bytes, Durability durability)
{
    replaceFile(fileName, durability, [&](int fd) { return writeAll(fd, bytes); });
}

void writeLines(const QString& fileName, const LineStore& lines, Durability durability)
{
    // A megabyte at a time through one buffer: no copy of a long list is made in memory.
    constexpr qsizetype Chunk = 1 << 20;
    replaceFile(fileName, durability, [&](int fd) {
        QByteArray buffer;
        buffer.reserve(2 * Chunk);
        for (qsizetype from = 0, n = lines.size(); from < n;) {
            qsizetype to = from;
            for (qsizetype size = 0; to < n && size < Chunk; ++to)
                size += lines.line(to).size() + 2;
            buffer.truncate(0);
            appendLines(lines, from, to, buffer);
            if (!writeAll(fd, buffer))
                return false;
            from = to;
        }
        return true;
    });
}

void removeLeftovers(const QStringList& fileNames)
{
    for (const QString& fileName : fileNames) {
        const QFileInfo target(fileName);
        const QRegularExpression leftover(QStringLiteral("^\\.%1%2[A-Za-z0-9]{%3}$")
                                              .arg(QRegularExpression::escape(target.fileName()),
                                                   QRegularExpression::escape(TemporaryMark))
                                              .arg(TemporaryTagLength));
        const QDir folder = target.dir();
        const QStringList candidates =
            folder.entryList({QLatin1Char('.') + target.fileName() + TemporaryMark + u'*'},
                             QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QString& name : candidates) {
            if (leftover.match(name).hasMatch())
                QFile::remove(folder.filePath(name));
        }
    }
}

} // namespace ListFile
