/*
 * Checks how LineText turns arbitrary text into a single line, into a memo with plain line feeds,
 * and into a prefix that keeps surrogate pairs whole. One table drives the first two: a row holds
 * a text and both expected results, which are then also sent through ListFile and back to show
 * that they survive storage.
 */
#include "LineText.h"
#include "ListFile.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace std::string_view_literals;

// Takes the length from the view, so a NUL inside the text is kept.
QString qs(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

struct LineTextCase
{
    const char* name;
    std::u16string_view text;
    std::u16string_view oneLine;
    std::u16string_view plainLineEnds;
};

// GoogleTest finds this through the namespace of the type and then prints the case by its name.
void PrintTo(const LineTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineTexts : public testing::TestWithParam<LineTextCase>
{
};

TEST_P(LineTexts, HoldNoLineBreakOrNulAndSurviveTheListFile)
{
    const LineTextCase& c = GetParam();
    const QString oneLine = LineText::oneLine(qs(c.text));
    EXPECT_EQ(oneLine, qs(c.oneLine));
    EXPECT_EQ(LineText::plainLineEnds(qs(c.text)), qs(c.plainLineEnds));

    // What the list file makes of them: the one line stays one line, the memo's lines stay
    // the same lines.
    EXPECT_EQ(ListFile::parse(ListFile::serialize({oneLine})), QStringList{oneLine});
    // An empty line at either end counts here: "\nA\n" splits into an empty line, A and another
    // empty line, and all three must come back.
    const QStringList memoLines = qs(c.plainLineEnds).split(u'\n');
    EXPECT_EQ(ListFile::parse(ListFile::serialize(memoLines)), memoLines);
}

// The sv suffix keeps the characters behind a NUL. Some literals are cut in two after a \x escape
// because C or D would otherwise be read as a further hex digit of it.
const LineTextCase lineTextCases[] = {
    {"PlainText", u"A BOOKCASE"sv, u"A BOOKCASE"sv, u"A BOOKCASE"sv},
    {"LineFeed", u"TWO\nLINES"sv, u"TWO LINES"sv, u"TWO\nLINES"sv},
    {"CrLfIsOneLineEnd", u"TWO\r\nLINES"sv, u"TWO LINES"sv, u"TWO\nLINES"sv},
    {"LoneCr", u"TWO\rLINES"sv, u"TWO LINES"sv, u"TWO\nLINES"sv},
    {"LfCrIsTwoLineEnds", u"A\n\rB"sv, u"A  B"sv, u"A\n\nB"sv},
    {"CrCrLfIsTwoLineEnds", u"A\r\r\nB"sv, u"A  B"sv, u"A\n\nB"sv},
    {"LineEndsAtBothEnds", u"\r\nA\n"sv, u" A "sv, u"\nA\n"sv},
    {"UnicodeLineEnds", u"A\u2028B\u2029C\u0085D\vE\fF"sv, u"A B C D E F"sv, u"A\nB\nC\nD\nE\nF"sv},
    {"Nul", u"A\0B"sv, u"AB"sv, u"AB"sv},
    {"OtherControlCharacters",
     u"A\tB\x1b"
     u"C\x7f"
     u"D\u009bE"sv,
     u"ABCDE"sv,
     u"A\tB\x1b"
     u"C\x7f"
     u"D\u009bE"sv},
    {"LettersBeyondLatin1AndFormatCharacters", u"CAF\u00c9 \U0001F6CB\u200d\u0301"sv,
     u"CAF\u00c9 \U0001F6CB\u200d\u0301"sv, u"CAF\u00c9 \U0001F6CB\u200d\u0301"sv},
};

INSTANTIATE_TEST_SUITE_P(Cases, LineTexts, testing::ValuesIn(lineTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineText, LeftWholeNeverSplitsASurrogatePair)
{
    const QString text = QStringLiteral("AB\U0001F6CBC"); // A, B, a pair, C
    // In UTF-16 units the text is five long, with the pair at indexes 2 and 3. A limit of 3 would
    // cut between its halves, so the result falls back to AB, while 4 takes the whole pair. A
    // negative limit gives nothing, and one past the end gives the whole text.
    const struct
    {
        qsizetype n;
        QString expected;
    } cases[] = {{-1, ""}, {0, ""}, {2, "AB"}, {3, "AB"}, {4, QStringLiteral("AB\U0001F6CB")},
                 {9, text}};
    for (const auto& c : cases)
        EXPECT_EQ(LineText::leftWhole(text, c.n), c.expected) << c.n;
}

} // namespace
