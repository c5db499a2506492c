/*
 * Checks ListFile's conversion between file bytes and lines without touching the disk. Two tables
 * feed one parameterized test, the first for line ends and NUL, the second for the choice between
 * UTF-8 and Windows-1252 that is made line by line. The serializing tests fix the bytes written,
 * and the round trips combine both directions: what was read must read back the same after
 * writing, even where the bytes themselves change. A last test holds both directions to a time
 * budget.
 */
#include "ListFile.h"

#include "QtPrinters.h"
#include "TimeBudget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

// A text ends at its first NUL, so cases with a NUL inside have to build their strings in another
// way.
QStringList lines(std::initializer_list<const char16_t*> texts)
{
    QStringList list;
    // QString::fromUtf16() would drop a leading byte-order mark.
    for (const char16_t* t : texts)
        list.append(QString(reinterpret_cast<const QChar*>(t),
                            qsizetype(std::char_traits<char16_t>::length(t))));
    return list;
}

struct ParseCase
{
    const char* name;
    QByteArray bytes;
    QStringList expected;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListFileParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ListFileParse, CutsLines)
{
    EXPECT_EQ(ListFile::parse(GetParam().bytes), GetParam().expected);
}

// Bytes with a NUL inside are given with their length, since QByteArray would otherwise stop at
// the NUL. The text ends there too: "A\r\nB\0C" gives A and B, while a NUL right after a line end
// adds no line.
const ParseCase lineEndCases[] = {
    {"Empty", QByteArray(), {}},
    {"OnlyCrLf", "\r\n", lines({u""})},
    {"EmptyLineBetween", "A\r\n\r\nB\r\n", lines({u"A", u"", u"B"})},
    {"LfOnly", "A\nB\n", lines({u"A", u"B"})},
    {"CrOnly", "A\rB\r", lines({u"A", u"B"})},
    {"LfCrIsTwoLineEnds", "A\n\rB\r\n", lines({u"A", u"", u"B"})},
    {"CrCrLfIsTwoLineEnds", "A\r\r\nB\r\n", lines({u"A", u"", u"B"})},
    {"NoFinalLineEnd", "A\r\nB", lines({u"A", u"B"})},
    {"LoneLineEnds", "\n\r\r\n", lines({u"", u"", u""})},
    {"BlanksKept", "  A  \r\n ", lines({u"  A  ", u" "})},
    {"NulEndsText", QByteArray("A\r\nB\0C\r\nD", 10), lines({u"A", u"B"})},
    {"NulFirst", QByteArray("\0A\r\n", 4), {}},
    {"NulAfterLineEnd", QByteArray("A\r\n\0\r\n", 6), lines({u"A"})},
};
INSTANTIATE_TEST_SUITE_P(LineEnds, ListFileParse, testing::ValuesIn(lineEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line that is not valid UTF-8 as a whole is read as Windows-1252 from its first byte, so 0xC3
// 0xA9 0xE9 gives Ã©é and not éé. Overlong forms, surrogates and values above U+10FFFF count as
// invalid. A leading byte-order mark is taken off before that choice, or the line behind it would
// begin with ï»¿. Bytes after a NUL have no say in it.
const ParseCase encodingCases[] = {
    {"Utf8", "\xC3\xA9t\xC3\xA9\r\n\xE2\x82\xAC 5\r\n", lines({u"été", u"€ 5"})},
    {"Utf8FourBytes", "\xF0\x9F\x93\xA6", lines({u"\U0001F4E6"})},
    {"Utf8NonCharacterKept", "\xEF\xBF\xBF", lines({u"\uFFFF"})},
    {"Utf8ByteOrderMarkDropped",
     "\xEF\xBB\xBF"
     "0047.50\r\n",
     lines({u"0047.50"})},
    {"Cp1252Letters", "\xE9t\xE9\r\n\x80 5\r\n", lines({u"été", u"€ 5"})},
    {"Cp1252Punctuation", "\x84\x85\x8A\x91\x92\x96\x97\x99\x9F", lines({u"„…Š‘’–—™Ÿ"})},
    {"Cp1252UnassignedBytesKeepTheirCode", "\x81\x8D\x8F\x90\x9D",
     lines({u"\u0081\u008D\u008F\u0090\u009D"})},
    {"Cp1252Latin1Range", "\xA0\xC4\xFF", lines({u"\u00A0Äÿ"})},
    // Each line is decided by itself: lists made on Windows get lines added here.
    {"MixedLinesEachKeepTheirOwnEncoding", "CAF\xC3\x89\r\nCH\xC2TEAU\r\n",
     lines({u"CAFÉ", u"CHÂTEAU"})},
    {"InvalidByteDecidesOnlyItsLine", "\xC3\xA9\r\n\xE9\n\xE2\x82\xAC", lines({u"é", u"é", u"€"})},
    {"LineOfUtf8AndCp1252IsCp1252", "\xC3\xA9\xE9", lines({u"Ã©é"})},
    {"OverlongSlash", "\xC0\xAF", lines({u"À¯"})},
    {"Surrogate", "\xED\xA0\x80", lines({u"í\u00A0€"})},
    {"AboveLastCodePoint", "\xF4\x90\x80\x80", lines({u"ô\u0090€€"})},
    {"TruncatedSequence", "A\xC3", lines({u"AÃ"})},
    {"ByteOrderMarkBeforeACp1252Line", "\xEF\xBB\xBF\xE9", lines({u"é"})},
    {"OnlyOneOfStackedByteOrderMarksDropped",
     "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"
     "A\r\n",
     lines({u"\uFEFF\uFEFFA"})},
    {"ByteOrderMarkLaterInTheFileKept",
     "A\r\n\xEF\xBB\xBF"
     "B",
     lines({u"A", u"\uFEFFB"})},
    {"InvalidByteAfterNulIgnored", QByteArray("\xC3\xA9\0\xE9", 4), lines({u"é"})},
};
INSTANTIATE_TEST_SUITE_P(Encodings, ListFileParse, testing::ValuesIn(encodingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListFileSerialize, EndsEveryLineWithCrLf)
{
    EXPECT_EQ(ListFile::serialize({}), QByteArray());
    EXPECT_EQ(ListFile::serialize(lines({u""})), QByteArray("\r\n"));
    EXPECT_EQ(ListFile::serialize(lines({u"A", u"", u"B"})), QByteArray("A\r\n\r\nB\r\n"));
    EXPECT_EQ(ListFile::serialize(lines({u"été", u"€"})),
              QByteArray("\xC3\xA9t\xC3\xA9\r\n\xE2\x82\xAC\r\n"));
}

TEST(ListFileSerialize, NoLineCanEndEarlyOrSplit)
{
    EXPECT_EQ(ListFile::serialize({QStringLiteral("TWO\nLINES"), QStringLiteral("A\r\nB\rC")}),
              QByteArray("TWO LINES\r\nA B C\r\n"));
    // A NUL would end the text when the file is read, cutting off this line and the ones after it,
    // so it is dropped on writing.
    EXPECT_EQ(ListFile::serialize({QString::fromUtf16(u"A\0B", 3)}), QByteArray("AB\r\n"));
}

TEST(ListFileSerialize, FirstLineBeginningWithAByteOrderMarkGetsOneMore)
{
    // Reading drops one mark at the start of a file, so a first line that begins with its own
    // needs a second to keep it. The second line's mark is not at the start and is written as it
    // is.
    EXPECT_EQ(ListFile::serialize(lines({u"\uFEFFA", u"\uFEFFB"})),
              QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                         "A\r\n\xEF\xBB\xBF"
                         "B\r\n"));
}

// Whatever a file holds, the list read from it is written so that it reads back the same, and
// a second round changes nothing.
TEST(ListFileRoundTrip, EveryOddFileReadsBackAsTheSameList)
{
    const QByteArray odd[] = {
        QByteArray(),
        "\r\n",
        "A\n\rB",
        "A\r\r\nB\r",
        QByteArray("A\r\nB\0C", 7),
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"
        "0001.00 05/03/2014  A\r\n",
        "\xEF\xBB\xBF\xEF\xBB\xBF\r\n",
        "\xEF\xBB\xBF\xE9\r\n\xEF\xBB\xBF",
        "CAF\xC3\x89\r\nCH\xC2TEAU\r\n",
        "\x80\xE9\n\n\xFF",
        "\xF0\x9F\x93\xA6\xED\xA0\x80\r\xC0\xAF",
    };
    for (const QByteArray& bytes : odd) {
        // Shown as hex because the bytes may hold a NUL or be invalid as text.
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        const QStringList read = ListFile::parse(bytes);
        // The first writing may change the bytes, since line ends become CR LF and Windows-1252
        // becomes UTF-8, so at first only the lists are compared. After that the form is settled,
        // and a second round must give identical bytes.
        const QByteArray written = ListFile::serialize(read);
        EXPECT_EQ(ListFile::parse(written), read);
        EXPECT_EQ(ListFile::serialize(ListFile::parse(written)), written);
    }
}

TEST(ListFileRoundTrip, AsciiCrLfFilesComeBackByteForByte)
{
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\r\n"), QByteArray("A\r\n\r\nB\r\n"),
                                    QByteArray("0047.50 05/03/2014  BOOKCASE  BATHROOM\r\n\r\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        // Bytes can be compared directly because these files are already in the form that is
        // written: ASCII, with CR LF after each line, the last one included.
        EXPECT_EQ(ListFile::serialize(ListFile::parse(bytes)), bytes);
    }
}

TEST(ListFileRoundTrip, OtherLineEndsAndCp1252ComeBackAsTheSameLines)
{
    for (const QByteArray& bytes :
         {QByteArray("A\nB"), QByteArray("\r\rA\r"), QByteArray("\x80\xE9\n\n\xFF"),
          QByteArray("\xF0\x9F\x93\xA6")}) {
        SCOPED_TRACE(bytes.toStdString());
        const QStringList read = ListFile::parse(bytes);
        EXPECT_EQ(ListFile::parse(ListFile::serialize(read)), read);
    }
}

TEST(ListFileRoundTrip, HundredThousandLinesTakeWellUnderASecond)
{
    constexpr int count = 100'000;
    QByteArray utf8;
    QByteArray cp1252;
    for (int i = 0; i < count; ++i) {
        const QByteArray line = "0047.50 05/03/2014  BOOKCASE  BATHROOM " + QByteArray::number(i);
        utf8 += line + (i % 3 == 0 ? "\n" : "\r\n");
        // The final 0xE9 before a lone CR makes each of these lines fail as UTF-8 and take the
        // Windows-1252 path.
        cp1252 += line + "\xE9\r";
    }

    // The input is built before the clock starts, and the results are checked after it stops, so
    // only two parses and one serialization are timed.
    const auto start = std::chrono::steady_clock::now();
    const QStringList fromUtf8 = ListFile::parse(utf8);
    const QByteArray written = ListFile::serialize(fromUtf8);
    const QStringList fromCp1252 = ListFile::parse(cp1252);
    const auto elapsed = std::chrono::steady_clock::now() - start;

    // These sizes have to be asserted first, because last() needs a list that is not empty.
    ASSERT_EQ(fromUtf8.size(), count);
    ASSERT_EQ(fromCp1252.size(), count);
    EXPECT_EQ(fromUtf8.last(), QStringLiteral("0047.50 05/03/2014  BOOKCASE  BATHROOM 99999"));
    EXPECT_EQ(fromCp1252.last(), QStringLiteral("0047.50 05/03/2014  BOOKCASE  BATHROOM 99999é"));
    EXPECT_EQ(ListFile::parse(written), fromUtf8);
    EXPECT_LT(elapsed, std::chrono::seconds(1) * TimeBudgetScale);
}

} // namespace
