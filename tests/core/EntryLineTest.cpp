/*
 * Checks the fixed columns of an entry line: seven characters of cost, a blank, ten of date, two
 * blanks, then the text. The builders are compared with literal strings, the readers are run on a
 * built line and on lines that end early, and the cut cost is passed on to Money to show that the
 * two agree.
 */
#include "EntryLine.h"
#include "Money.h"
#include "PlatformError.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryLine, BuildsTheThreeLinesOfAnEntry)
{
    const QString full = EntryLine::full("0047.50", "05/03/2014", "BOOKCASE", "BATHROOM");
    EXPECT_EQ(full, QStringLiteral("0047.50 05/03/2014  BOOKCASE  BATHROOM"));
    // 7 + 1 + 10 + 2 + 8 + 2 + 8 characters.
    EXPECT_EQ(full.size(), 38);
    EXPECT_EQ(EntryLine::item("0047.50", "05/03/2014", "BOOKCASE"),
              QStringLiteral("0047.50 05/03/2014  BOOKCASE"));
    EXPECT_EQ(EntryLine::location("0047.50", "05/03/2014", "BATHROOM"),
              QStringLiteral("0047.50 05/03/2014  BATHROOM"));
}

TEST(EntryLine, BlanksInsideTheBoxesStay)
{
    // Nothing is trimmed. The item holds the same two blanks that separate the parts, so a text
    // part cannot be split reliably at a double blank.
    EXPECT_EQ(EntryLine::full("  47.50", "05.03.2014", "OLD  LAMP", "HALL "),
              QStringLiteral("  47.50 05.03.2014  OLD  LAMP  HALL "));
}

TEST(EntryLine, ReadersCutTheirColumns)
{
    const QString line = EntryLine::full("0047.50", "05/03/2014", "BOOKCASE", "BATHROOM");
    EXPECT_EQ(EntryLine::costPart(line), QStringLiteral("0047.50"));
    // One character wider than costPart(), taking in the blank after the cost; readCost() below
    // gives 47.5 for both.
    EXPECT_EQ(EntryLine::chartValuePart(line), QStringLiteral("0047.50 "));
    EXPECT_EQ(EntryLine::datePart(line), QStringLiteral("05/03/2014"));
    EXPECT_EQ(EntryLine::textPart(line), QStringLiteral("BOOKCASE  BATHROOM"));
    EXPECT_EQ(Money::readCost(EntryLine::costPart(line)), 47.5L);
    EXPECT_EQ(Money::readCost(EntryLine::chartValuePart(line)), 47.5L);
    // The total counts ten-thousandths: 47.5 * 10000 = 475000.
    EXPECT_EQ(Money::accumulate(0, Money::readCost(EntryLine::costPart(line))), 475000);
}

TEST(EntryLine, ShortLinesGiveWhatIsThere)
{
    // Lines ending inside or just after a column: a reader gives the characters present, or an
    // empty string when its column is not reached.
    const struct
    {
        const char* line;
        const char* cost;
        const char* date;
        const char* text;
    } cases[] = {
        {"", "", "", ""},
        {"0047", "0047", "", ""},
        {"0047.50 05/0", "0047.50", "05/0", ""},
        {"0047.50 05/03/2014  ", "0047.50", "05/03/2014", ""},
        {"0047.50 05/03/2014  X", "0047.50", "05/03/2014", "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(EntryLine::costPart(c.line), QString(c.cost));
        EXPECT_EQ(EntryLine::datePart(c.line), QString(c.date));
        EXPECT_EQ(EntryLine::textPart(c.line), QString(c.text));
    }
}

TEST(EntryLine, IncompleteOrEmptyCostsStopATotal)
{
    // The first line's cost is "12  .  ", blanks included, and the message must quote it
    // unchanged.
    for (const char* line : {"12  .   05/03/2014  LAMP", ""}) {
        SCOPED_TRACE(line);
        const QString cost = EntryLine::costPart(line);
        try {
            Money::readCost(cost);
            // Reached only if readCost() returns instead of throwing.
            ADD_FAILURE() << "read as a number";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("'%1' is not a valid floating point value").arg(cost));
        }
    }
}

} // namespace
