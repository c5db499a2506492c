// The line rules on any text: the fixed parts of an entry line, the filter's match, the
// search's key and position, and the making of pasted text fit for a list line, each checked
// against what its definition says.
#include "EntryLine.h"
#include "Filter.h"
#include "FuzzCheck.h"
#include "LineText.h"
#include "Search.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Every code below 256 is one byte, so blanks, a to z and the Latin-1 letters are all near.
QString text(FuzzedDataProvider& input, std::size_t longest)
{
    return QString::fromLatin1(input.ConsumeRandomLengthString(longest));
}

void checkParts(const QString& line)
{
    const qsizetype n = line.size();
    const QString cost = EntryLine::costPart(line);
    const QString date = EntryLine::datePart(line);
    const QString rest = EntryLine::textPart(line);
    check(cost.size() == std::min<qsizetype>(n, 7), "the cost is characters 1 to 7");
    check(date.size() == std::clamp<qsizetype>(n - 8, 0, 10), "the date is characters 9 to 18");
    check(rest.size() == std::max<qsizetype>(n - 20, 0), "the text part is 21 to the end");
    checkEqual(EntryLine::chartValuePart(line), line.left(8), "the bar value is characters 1 to 8");
    // The parts and the blanks between them make up the line again.
    checkEqual(cost + line.mid(7, 1) + date + line.mid(18, 2) + rest, line,
               "the parts lie side by side");
}

void checkBuiltLines(const QString& cost, const QString& date, const QString& item,
                     const QString& location)
{
    const QString full = EntryLine::full(cost, date, item, location);
    const QString itemLine = EntryLine::item(cost, date, item);
    const QString locationLine = EntryLine::location(cost, date, location);
    check(full.size() == 24 + item.size() + location.size() - 2, "a full line's length");
    for (const QString& line : {full, itemLine, locationLine}) {
        checkEqual(EntryLine::costPart(line), cost, "a built line gives back its cost");
        checkEqual(EntryLine::datePart(line), date, "a built line gives back its date");
        checkEqual(line.mid(7, 1) + line.mid(18, 2), QStringLiteral("   "),
                   "blanks stand between the columns");
    }
    checkEqual(EntryLine::textPart(full), item + QStringLiteral("  ") + location,
               "a full line's text part is item, two blanks, location");
    checkEqual(EntryLine::textPart(itemLine), item, "an item line's text part is the item");
    checkEqual(EntryLine::textPart(locationLine), location,
               "a location line's text part is the location");
}

void checkFilter(const QString& scanned, const QString& selected)
{
    // Only the first 50 characters of the scanned line's text part are compared, while the
    // selected line's text part is taken whole; an empty line matches every selection.
    const bool expected =
        scanned.isEmpty() || EntryLine::textPart(selected) == EntryLine::textPart(scanned).left(50);
    check(Filter::matches(scanned, selected) == expected, "the filter's matching rule");
    if (!scanned.isEmpty()) {
        check(Filter::matches(scanned, scanned) == (EntryLine::textPart(scanned).size() <= 50),
              "a line matches itself exactly when its text part has at most 50 characters");
    }
}

// The first index at which `key` stands in `line`, found one place after another.
qsizetype naiveIndex(const QString& key, const QString& line)
{
    for (qsizetype at = 0; at + key.size() <= line.size(); ++at) {
        qsizetype i = 0;
        while (i < key.size() && line[at + i] == key[i])
            ++i;
        if (i == key.size())
            return at;
    }
    return -1;
}

void checkSearch(const QString& findText, const QString& line)
{
    const QString key = Search::key(findText);
    check(key.size() == findText.size(), "the key keeps the find text's length");
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = findText[i];
        const bool small = c >= u'a' && c <= u'z';
        check(key[i] == (small ? QChar(c.unicode() - 0x20) : c),
              "only a to z become A to Z, every other character stays");
    }
    checkEqual(Search::key(key), key, "a key is its own key");
    QString asciiUpper = findText;
    for (QChar& c : asciiUpper) {
        if (c.unicode() < 0x80)
            c = c.toUpper();
    }
    checkEqual(Search::key(asciiUpper), key,
               "a find text in small letters finds what its capitals find");

    const qsizetype position = Search::position(key, line);
    if (key.isEmpty() || line.isEmpty())
        check(position == 0, "an empty key occurs nowhere, and nothing in an empty line");
    else
        check(position == naiveIndex(key, line) + 1,
              "the 1-based position of the first occurrence");
}

// Any UTF-16, lone surrogates and every line separator included.
QString utf16(FuzzedDataProvider& input, std::size_t longest)
{
    const std::string bytes = input.ConsumeRandomLengthString(longest * 2);
    QString text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text += QChar(char16_t(static_cast<unsigned char>(bytes[i]) |
                               static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return text;
}

// CR, LF, VT, FF, NEL and the Unicode line and paragraph separators.
bool endsALine(QChar c)
{
    return QStringView(u"\r\n\v\f\u0085\u2028\u2029").contains(c);
}

void checkLineText(const QString& pasted, qsizetype limit)
{
    for (const QChar c : pasted)
        check(LineText::isLineEnd(c) == endsALine(c), "the line ends");
    const QString line = LineText::oneLine(pasted);
    for (const QChar c : line) {
        check(!endsALine(c) && c.category() != QChar::Other_Control,
              "one line holds no line end and no control character");
    }
    checkEqual(LineText::oneLine(line), line, "one line stays as it is");

    const QString lines = LineText::plainLineEnds(pasted);
    for (const QChar c : lines) {
        check(c == u'\n' || (!endsALine(c) && !c.isNull()),
              "lines are ended by LF alone and hold no NUL");
    }
    checkEqual(LineText::plainLineEnds(lines), lines, "plain line ends stay as they are");

    const QString left = LineText::leftWhole(pasted, limit);
    check(pasted.startsWith(left), "the cut text is the start of the text");
    check(left.size() == std::clamp<qsizetype>(limit, 0, pasted.size()) ||
              (left.size() + 1 == limit && pasted[limit - 1].isHighSurrogate() &&
               pasted[limit].isLowSurrogate()),
          "the cut keeps n units, one fewer only where it would split a surrogate pair");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString a = text(input, 120);
    const QString b = text(input, 120);
    const QString c = text(input, 40);
    const QString d = text(input, 40);

    checkParts(a);
    checkParts(b);

    // The boxes give a cost of 7 characters and a date of 10; names of any length.
    const QString cost = a.left(7).leftJustified(7, u' ');
    const QString date = b.left(10).leftJustified(10, u' ');
    checkBuiltLines(cost, date, c, d);
    // Typed names take at most 25 characters; for their lines the filter is plain equality.
    // Equal names are seldom made by chance, so they are often made on purpose.
    const QString item = c.left(25);
    const QString other = input.ConsumeBool() ? item : d.left(25);
    check(Filter::matches(EntryLine::item(cost, date, item),
                          EntryLine::item(QStringLiteral("0047.50"), QStringLiteral("05/03/2014"),
                                          other)) == (item == other),
          "lines of typed names match when the names are equal");

    checkFilter(a, b);
    checkFilter(b, a);
    checkFilter(a, EntryLine::item(cost, date, EntryLine::textPart(a).left(50)));

    // The key is often put into the line, so that hits are common.
    const QString findText = c.left(12);
    const QString line = input.ConsumeBool()
                             ? b.left(b.size() / 2) + Search::key(findText) + b.mid(b.size() / 2)
                             : b;
    checkSearch(findText, line);
    checkSearch(findText, a);

    checkLineText(utf16(input, 60), input.ConsumeIntegralInRange<qsizetype>(-1, 64));
    return 0;
}
