#include "Search.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchKey, UpperCasesOnlyTheLettersAToZ)
{
    const struct
    {
        const char* name;
        QString findText;
        QString key;
    } cases[] = {
        {"LowerCase", "bath", "BATH"},
        {"Mixed", "Book Case", "BOOK CASE"},
        {"DigitsAndPunctuation", "0047.50 05/03", "0047.50 05/03"},
        {"AccentedLettersStay", "café à", "CAFé à"},
        {"SharpSStays", "straße", "STRAßE"},
        {"EdgesOfTheRange", "`az{", "`AZ{"},
        {"Empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search::key(c.findText), c.key);
    }
}

TEST(SearchPosition, FirstOccurrenceAsStored)
{
    const QString line = QStringLiteral("0047.50 05/03/2004  BOOKCASE  BATHROOM");
    const struct
    {
        const char* name;
        QString key;
        QString line;
        qsizetype position;
    } cases[] = {
        {"InTheText", "BATH", line, 31},
        {"InTheCost", "47.5", line, 3},
        {"InTheDate", "2004", line, 15},
        {"AcrossTheColumns", "2004  BOOK", line, 15},
        {"ABlankIsCharacterEight", " ", line, 8},
        {"AtTheStart", "0047", line, 1},
        {"Absent", "KITCHEN", line, 0},
        {"LinesAreNotUpperCased", "BATH", "0001.00 01/01/2014  bathroom", 0},
        {"EmptyKeyOccursNowhere", "", line, 0},
        {"NothingInAnEmptyLine", "A", "", 0},
        {"EmptyKeyInAnEmptyLine", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search::position(c.key, c.line), c.position);
    }
}

} // namespace
