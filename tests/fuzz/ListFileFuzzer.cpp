// The list-file reader and writer on any bytes: no line holds a line break or a NUL, a written
// list reads back as the same list, and pure-ASCII text is cut exactly by the line rule.
#include "FuzzCheck.h"
#include "ListFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The line rule said another way: CR LF becomes LF, then a lone CR becomes LF, then the text is
// cut at each LF; a text that is empty or ends with LF has no last, open line.
template <typename Char>
std::vector<std::basic_string<Char>> referenceLines(std::basic_string<Char> text)
{
    const auto nul = text.find(Char(0));
    if (nul != text.npos)
        text.resize(nul);
    std::basic_string<Char> plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == Char('\r') && i + 1 < text.size() && text[i + 1] == Char('\n'))
            continue;
        plain += text[i] == Char('\r') ? Char('\n') : text[i];
    }
    std::vector<std::basic_string<Char>> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = plain.find(Char('\n'), start)) != plain.npos; start = end + 1)
        lines.push_back(plain.substr(start, end - start));
    if (start < plain.size())
        lines.push_back(plain.substr(start));
    return lines;
}

QStringList toList(const std::vector<std::u16string>& lines)
{
    QStringList list;
    for (const std::u16string& line : lines)
        list.append(QString(reinterpret_cast<const QChar*>(line.data()), qsizetype(line.size())));
    return list;
}

bool isAscii(std::string_view bytes)
{
    for (const char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    }
    return true;
}

void checkLines(const QStringList& lines)
{
    for (const QString& line : lines) {
        check(!line.contains(u'\r') && !line.contains(u'\n') && !line.contains(QChar(u'\0')),
              "no list line holds CR, LF or NUL");
    }
}

// Any list of lines the program can hold (no CR, LF or NUL; whole characters only), taken from
// the bytes as UTF-16 with LF between lines. A surrogate without its partner is no character:
// the replacement character stands in. (QString::fromUtf8 and fromUtf16 would also drop a
// leading byte-order mark, which a line may well begin with.)
QStringList listFromUtf16(std::string_view bytes)
{
    std::vector<char16_t> codes;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto code = char16_t(static_cast<unsigned char>(bytes[i]) |
                                   static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (code != u'\r' && code != u'\0')
            codes.push_back(code);
    }
    if (codes.empty())
        return {};
    QString text;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const QChar c(codes[i]);
        if (c.isHighSurrogate() && i + 1 < codes.size() && QChar::isLowSurrogate(codes[i + 1])) {
            text += c;
            text += QChar(codes[++i]);
        } else {
            text += c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
    return text.split(u'\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const QStringList lines = ListFile::parse(QByteArrayView(bytes.data(), bytes.size()));
    checkLines(lines);
    const QByteArray written = ListFile::serialize(lines);
    checkEqual(ListFile::parse(written), lines, "a list read from a file reads back the same");

    const QStringList held = listFromUtf16(bytes);
    checkEqual(ListFile::parse(ListFile::serialize(held)), held,
               "any list written reads back the same");

    // Pure ASCII: cut exactly by the line rule, written back as those lines with CR LF each.
    if (isAscii(bytes)) {
        std::u16string text(bytes.begin(), bytes.end());
        const QStringList expected = toList(referenceLines(text));
        checkEqual(lines, expected, "pure ASCII is cut by the line rule");
        QByteArray canonical;
        for (const QString& line : expected)
            canonical += line.toLatin1() + "\r\n";
        check(written == canonical, "pure ASCII is written back as its lines, each with CR LF");
    }

    // Byte-order marks, then ASCII: exactly one mark is dropped, the others stay characters.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    std::size_t marks = 0;
    while (bytes.substr(marks * bom.size(), bom.size()) == bom)
        ++marks;
    if (marks > 0 && isAscii(bytes.substr(marks * bom.size()))) {
        const std::string_view rest = bytes.substr(marks * bom.size());
        std::u16string text(marks - 1, u'\uFEFF');
        text.append(rest.begin(), rest.end());
        checkEqual(lines, toList(referenceLines(text)), "one leading byte-order mark is dropped");
    }
    return 0;
}
