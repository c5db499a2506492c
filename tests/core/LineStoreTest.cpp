/*
 * Checks LineStore, and the Search, Money and Filter functions that walk over one, against plain
 * reference results built from a QStringList or from calls on single lines. Random input comes
 * from a seeded generator, and a test usually draws its data and builds the expected result in the
 * same loop. Stores are reached by several routes: single edits, a list, a joined text and the
 * bytes of a file. The cost and filter tests also compare failure messages taken with failureOf,
 * where an empty message stands for success.
 */
#include "LineStore.h"
#include "Filter.h"
#include "ListFile.h"
#include "Money.h"
#include "Search.h"

#include "Failure.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The same pseudo-random cases on every run.
class Cases
{
public:
    explicit Cases(unsigned seed) : m_random(seed) {}
    // n must be at least 1, as the number drawn lies between 0 and n - 1 inclusive. A call
    // advances the one generator, so adding, dropping or reordering a draw changes the cases that
    // come after it.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    template <typename T, size_t N> const T& pick(const T (&items)[N])
    {
        return items[below(int(N))];
    }

private:
    std::mt19937 m_random;
};

// Lines in all the forms a store keeps them in: plain, Latin-1 past ASCII, and beyond Latin-1.
QString someLine(Cases& cases)
{
    static const char16_t* const pieces[] = {
        u"0047.50 05/03/2014  ", u"BOOKCASE", u"  ", u"BATHROOM", u"é", u"\u20AC", u"ÿ",
        u"\U0001F4E6",           u"A",        u" ",  u"\u00A0",   u"X",
    };
    QString line;
    // Zero to seven pieces, so about one line in eight is empty.
    for (int i = cases.below(8); i > 0; --i)
        line += QString::fromUtf16(cases.pick(pieces));
    return line;
}

// What a list file's reader must give for lines whose bytes are all UTF-8, or all
// Windows-1252 with a byte that is no UTF-8, cut by the three kinds of line end.
TEST(ListFileParse, LinesOfEveryLengthAndLineEndReadTheSameWhereverTheyFallInTheBuffer)
{
    struct Token
    {
        const char* bytes;
        const char16_t* chars;
    };
    static const Token utf8[] = {{"A", u"A"},
                                 {"0047.50 ", u"0047.50 "},
                                 {"\xC3\xA9", u"é"},
                                 {"\xE2\x82\xAC", u"€"},
                                 {"\xF0\x9F\x93\xA6", u"\U0001F4E6"},
                                 {" ", u" "}};
    static const Token cp1252[] = {{"A", u"A"},    {"\xE9", u"é"}, {"\x80", u"€"},
                                   {"\xC3", u"Ã"}, {"\xFF", u"ÿ"}, {" ", u" "}};
    static const char* const ends[] = {"\r\n", "\n", "\r"};

    Cases cases(14);
    for (int file = 0; file < 300; ++file) {
        QByteArray bytes;
        QStringList expected;
        bool afterCr = false;
        for (int lineCount = cases.below(12); lineCount > 0; --lineCount) {
            const bool windows = cases.below(3) == 0;
            QByteArray line;
            QString chars;
            for (int t = cases.below(30); t > 0; --t) {
                const Token& token = windows ? cases.pick(cp1252) : cases.pick(utf8);
                line += token.bytes;
                chars += QString::fromUtf16(token.chars);
            }
            if (windows) { // a lone lead byte makes the line no UTF-8
                // The drawn tokens alone do not settle the encoding: 0xC3 followed by 0x80 is
                // valid UTF-8 for À, and a line of A and blanks is plain ASCII. The final 0xE9 is
                // followed by a line end or by nothing, not by the continuation bytes it calls
                // for, so the whole line has to be read as Windows-1252.
                line += "\xE9";
                chars += u'é';
            }
            // A CR then an empty line ended by LF would read as one CR LF.
            const char* end = cases.pick(ends);
            // With CR LF as the end instead, the bytes are CR CR LF, which read as two line ends
            // and so keep the empty line.
            if (afterCr && line.isEmpty() && end[0] == '\n')
                end = "\r\n";
            // A CR LF end begins with CR too, hence the test that nothing follows it. Only a lone
            // CR can merge with a LF after it.
            afterCr = end[0] == '\r' && end[1] == '\0';
            bytes += line + end;
            expected << chars;
        }
        SCOPED_TRACE(bytes.toStdString());
        ASSERT_EQ(ListFile::parse(bytes), expected);
        // The last line without its line end reads the same.
        if (!expected.isEmpty() && !expected.last().isEmpty()) {
            // An empty last line would vanish together with its line end, so it is left out here.
            // A last line with characters holds no CR or LF of its own, so the loop takes off one
            // or two bytes and stops there.
            QByteArray open = bytes;
            while (open.endsWith('\n') || open.endsWith('\r'))
                open.chop(1);
            ASSERT_EQ(ListFile::parse(open), expected);
        }
    }
}

TEST(LineStore, EditsKeepEveryLineAsAStringListWould)
{
    Cases cases(7);
    LineStore store;
    QStringList model;
    // Enough removals that the buffer is compacted on the way.
    for (int step = 0; step < 60000; ++step) {
        const int choice = cases.below(10);
        // Inserts and removals are equally likely, so the list shrinks as well as grows. An empty
        // model forces an insert, which keeps the removal branch from drawing out of an empty
        // range.
        if (choice < 5 || model.isEmpty()) {
            // The + 1 lets a line also go in after the last one.
            const int at = cases.below(int(model.size()) + 1);
            QString line = someLine(cases);
            if (cases.below(50) == 0) // long lines, beyond a megabyte of them in all
                line = QString(2000 + cases.below(2000), u'L');
            store.insert(at, line);
            model.insert(at, line);
        } else {
            const int at = cases.below(int(model.size()));
            store.remove(at);
            model.removeAt(at);
        }
    }
    EXPECT_EQ(store.toList(), model);
    // An index just outside the range, on either side, gives an empty string instead of a failure.
    EXPECT_EQ(store.at(-1), QString());
    EXPECT_EQ(store.at(store.size()), QString());
    // One store went through thousands of edits and the other was filled in one go, so equality
    // has to rest on the lines and not on how they came to lie in memory.
    EXPECT_EQ(LineStore::fromList(model), store);
    // joined() also puts the separator after the last line, where QStringList::join() puts it only
    // between lines: A and B give "A\nB\n". A store without lines gives no separator at all.
    EXPECT_EQ(store.joined(u'\n'), model.join(u'\n') + (model.isEmpty() ? "" : "\n"));
}

TEST(LineStore, PiecesOfATextBetweenSeparators)
{
    const QChar p = QChar::ParagraphSeparator;
    // A separator ends a line rather than parting two: A with a final one is a single line, two
    // separators alone are two empty lines, and an empty text has no line.
    const struct
    {
        const char* name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"empty", "", {}},
        {"one", "A", {"A"}},
        {"final separator adds no line", QString("A") + p, {"A"}},
        {"empty line between", QString("A") + p + p + "B", {"A", "", "B"}},
        {"separator alone", QString(p), {""}},
        {"two separators", QString(p) + p, {"", ""}},
        {"beyond Latin-1", QString("€") + p + "é", {"€", "é"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineStore::fromText(c.text, p).toList(), c.lines);
    }

    // Taken from a text, the lines stand in its own memory; long and wide ones among them, and
    // edits afterwards, keep every line.
    Cases cases14(14);
    QStringList lines;
    for (int i = 0; i < 300; ++i) {
        QString line = someLine(cases14);
        if (i % 7 == 0)
            line = line.repeated(1 + cases14.below(20));
        lines << line;
    }
    // The last line may be empty, and join() alone would then end the text with the separator of
    // the line before it, losing that last line. The added separator closes the last line whatever
    // it holds.
    LineStore store = LineStore::fromText(lines.join(p) + p, p);
    EXPECT_EQ(store.toList(), lines);
    store.append(u"ADDED");
    // The insert below counts its index after this removal, so the model has to take the three
    // edits in the same order.
    store.remove(0);
    store.insert(5, u"\u20AC INSERTED");
    lines << QStringLiteral("ADDED");
    lines.removeFirst();
    lines.insert(5, QStringLiteral("\u20AC INSERTED"));
    EXPECT_EQ(store.toList(), lines);
}

// The search of a store finds what a walk over its lines with Search::position finds, however
// the lines lie in its buffer: read from a file, edited, or beyond Latin-1.
TEST(LineStore, FirstContainingFindsWhatAWalkOverTheLinesFinds)
{
    const QByteArray file = "0047.50 05/03/2014  BOOKCASE  BATHROOM\r\n"
                            "AB\r\nCD\r\n\r\n"
                            "0010.00 06/03/2014  TABLE  KITCHEN\r\n"
                            "CAF\xC3\x89\r\n\xE2\x82\xAC 5\r\n"
                            "LAST\r\n";
    LineStore store = ListFile::parseLines(file);
    LineStore edited = store;
    // The edits leave ten lines: AB, an empty one, INSERTED TABLE, CD, an empty one, the TABLE
    // line, CAFÉ, € 5, LAST and the HALL line.
    edited.insert(2, u"INSERTED TABLE");
    edited.remove(0);
    edited.append(u"0047.50 05/03/2014  BOOKCASE  HALL");
    edited.insert(1, u"");

    // Keys such as "B\r\nC" and "ST\r" occur in the bytes of the file but run over a line end, so
    // no line contains them and the search must not report them.
    const char16_t* const keys[] = {u"BOOKCASE", u"B\r\nC",  u"\r\n",    u"\n",  u"AB",   u"CD",
                                    u"TABLE",    u"É",       u"€",       u"€ 5", u"LAST", u"ST\r",
                                    u" ",        u"0047.50", u"MISSING", u"",    u"HALL", u"E\r\n"};
    for (const LineStore* lines : {&store, &edited}) {
        for (const char16_t* k : keys) {
            const QString key = QString::fromUtf16(k);
            // The starts reach past both ends: -1 counts as 0, while size and size + 1 leave
            // nothing to search and expect -1.
            for (qsizetype from = -1; from <= lines->size() + 1; ++from) {
                qsizetype expected = -1;
                for (qsizetype i = std::max<qsizetype>(from, 0); i < lines->size(); ++i) {
                    if (Search::position(key, lines->at(i)) != 0) {
                        expected = i;
                        break;
                    }
                }
                EXPECT_EQ(Search::findFrom(*lines, key, from), expected)
                    << key.toStdString() << " from " << from;
            }
        }
    }
}

// The sum of plain costs without floating point gives what the accumulation step gives.
TEST(Money, AddLineCostIsTheAccumulationStepOfTheCostCharacters)
{
    // A cost is the first seven characters of its line, so "0047.50x" and the one with a date
    // behind it both read as 0047.50. The shorter entries test lines that end before the seventh
    // character.
    const char* const costs[] = {
        "0047.50",
        "  47.50",
        "0000.00",
        "9999.99",
        "47.",
        ".5",
        "   .5  ",
        "0.12345",
        "1234567",
        ".0001",
        "1.0005",
        "12.3456",
        "00000.1",
        "0047.5 ",
        "0047.50x",
        "12  .  ",
        "",
        "   ",
        ".",
        "-047.50",
        "+047.50",
        "1e3",
        "4,50",
        "47.5é",
        "47.5\u20AC",
        "0047.50 05/03/2014",
        "\u00A047.50",
    };
    // An amount counts ten-thousandths, so 0047.50 is 475000. Added to the third total it gives 0,
    // added to the fifth it lands exactly on the largest 64-bit value, and added to the sixth it
    // would pass that by one. The last total is the smallest 64-bit value, written as a difference
    // because its digits alone do not fit a signed literal.
    const Amount totals[] = {0,
                             1,
                             -475000,
                             123456789012345,
                             9223372036854775807 - 475000,
                             9223372036854775807 - 474999,
                             -9223372036854775807 - 1};
    for (const char* cost : costs) {
        const QString text = QString::fromUtf8(cost);
        // The euro sign takes the second store's line beyond Latin-1. After a cost shorter than
        // seven characters it also falls within the cost itself, as in "47.€", and both ways of
        // reading must then agree on that too.
        for (const LineStore& lines :
             {LineStore::fromList({text}), LineStore::fromList({text + QChar(0x20AC)})}) {
            for (const Amount total : totals) {
                SCOPED_TRACE(std::string(cost) + " onto " + std::to_string(total));
                Amount expected = 0;
                const QString expectedFailure = failureOf([&] {
                    expected = Money::accumulate(total, Money::readCost(lines.at(0).left(7)));
                });
                Amount sum = 0;
                const QString failure =
                    failureOf([&] { sum = Money::addLineCost(total, lines.line(0)); });
                EXPECT_EQ(failure, expectedFailure);
                // After a failure both sums still hold their initial 0, so comparing them would
                // say nothing.
                if (expectedFailure.isEmpty()) {
                    EXPECT_EQ(sum, expected);
                }
            }
        }
    }
}

TEST(Money, AddCostsStopsAtTheFirstCostThatDoesNotRead)
{
    // The sum starts from 100 and adds 12500 and 25000. The empty third line does not read, so the
    // total and the count stay at the two lines before it, and 0004.00 is not reached.
    const LineStore lines = LineStore::fromList({"0001.25 A", "0002.50 B", "", "0004.00 C"});
    const Money::CostSum sum = Money::addCosts(lines, 100);
    EXPECT_EQ(sum.total, 100 + 37500);
    EXPECT_EQ(sum.lines, 2);
    ASSERT_TRUE(sum.failure);
    EXPECT_EQ(sum.failure->message(), QStringLiteral("'' is not a valid floating point value"));

    const Money::CostSum whole = Money::addCosts(LineStore::fromList({"0001.25", "0002.50"}), 0);
    EXPECT_EQ(whole.total, 37500);
    EXPECT_EQ(whole.lines, 2);
    EXPECT_FALSE(whole.failure);
}

// The filter's walk over a store collects what Filter::matches picks, line by line.
TEST(FilterCollect, CollectsWhatMatchesPicksWithTheirTotal)
{
    Cases cases(3);
    // The three long texts share their first 50 characters and differ only in the 51st: none, Y or
    // the euro sign.
    const char16_t* const texts[] = {
        u"BOOKCASE",
        u"BOOKCASE ",
        u"Bookcase",
        u"CAFÉ",
        u"CAF€",
        u"",
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWX",  // 50 characters
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXY", // 51
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWX€", // 51, beyond Latin-1
    };
    // The first two heads are 20 characters long, up to where the text begins. The other two stop
    // short at 17 and 4, so the text moves into the date or even into the cost, as in
    // 0003BOOKCASE.
    const char16_t* const heads[] = {u"0001.25 05/03/2014  ", u"0002.50 06/03/2014  ",
                                     u"0002.50 06/03/201", u"0003"};
    QStringList list;
    for (int i = 0; i < 400; ++i) {
        list << QString::fromUtf16(cases.pick(heads)) + QString::fromUtf16(cases.pick(texts));
    }
    const LineStore store = LineStore::fromList(list);
    QStringList selections = list.mid(0, 40);
    // Besides lines of the list itself, the selection may be null, a head without text, or shorter
    // than a head.
    selections << QString() << QStringLiteral("0001.25 05/03/2014  ") << QStringLiteral("short");
    for (const QString& selected : selections) {
        SCOPED_TRACE(selected.toStdString());
        QStringList expected;
        Amount total = 0;
        qsizetype scanned = 0;
        QString expectedFailure;
        for (const QString& line : list) {
            if (Filter::matches(line, selected)) {
                // The total is assigned only when both calls return, so a cost that does not read
                // leaves the sum of the lines before it.
                expectedFailure = failureOf(
                    [&] { total = Money::accumulate(total, Money::readCost(line.left(7))); });
                if (!expectedFailure.isEmpty())
                    break;
                expected << line;
            }
            // The break above skips this, so the line whose cost failed counts neither as scanned
            // nor as found.
            ++scanned;
        }
        const Filter::Collection found = Filter::collect(store, selected);
        EXPECT_EQ(found.lines, expected);
        EXPECT_EQ(found.total, total);
        EXPECT_EQ(found.scanned, scanned);
        EXPECT_EQ(found.failure ? found.failure->message() : QString(), expectedFailure);
    }
}

} // namespace
