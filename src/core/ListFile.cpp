#include "ListFile.h"

#include "PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes = bytes.first(nul);
    // A byte-order mark is no part of the first line: it would stand in the cost columns.
    if (bytes.startsWith(Utf8ByteOrderMark))
        bytes = bytes.sliced(Utf8ByteOrderMark.size());

    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = data[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(decodeLine(data + start, i - start));
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(decodeLine(data + start, n - start));
    return lines;
}

QByteArray serialize(const QStringList& lines)
{
    QByteArray bytes;
    qsizetype estimate = Utf8ByteOrderMark.size();
    for (const QString& line : lines)
        estimate += line.size() + 2;
    bytes.reserve(estimate);
    // Reading drops one leading mark, so a first line that begins with one gets one more.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(ByteOrderMark)))
        bytes.append(Utf8ByteOrderMark);
    for (const QString& line : lines) {
        if (std::any_of(line.cbegin(), line.cend(), breaksALine))
            bytes.append(writable(line).toUtf8());
        else
            bytes.append(line.toUtf8());
        bytes.append("\r\n", 2);
    }
    return bytes;
}

QStringList read(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError(QStringLiteral("Cannot open file %1").arg(fileName));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw PlatformError(QStringLiteral("Cannot open file %1").arg(fileName));
    return parse(bytes);
}

void writeBytes(const QString& fileName, const QByteArray& bytes)
{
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

    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.constData());
        streamWriteError();
    }
    if (::rename(temporary.constData(), targetPath.constData()) != 0) {
        ::unlink(temporary.constData());
        cannotCreate(fileName);
    }
    syncFolder(target.absolutePath());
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
