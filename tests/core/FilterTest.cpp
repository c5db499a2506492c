/*
 * Runs Filter::matches() over a table of scanned and selected lines. Only the text parts decide,
 * compared exactly, including case and trailing blanks, and at most fifty characters of the
 * scanned text count.
 */
#include "Filter.h"

#include <gtest/gtest.h>

namespace {

// The text part starts at character 21.
QString entry(const QString& text)
{
    // The prefix is 20 characters long, so cost and date are the same in each line built here.
    return QStringLiteral("0047.50 05/03/2014  ") + text;
}

TEST(FilterMatch, TextPartAgainstTheSelectedLine)
{
    // Only the scanned side is cut to fifty: 51 characters scanned match a selection of 50, but
    // not the same 51 selected.
    const QString fifty(50, u'A');
    // The two lines are not interchangeable. An empty scanned line lets no character of the
    // selection count, so it matches; "0047.50" lets seven count, and "BOOKCAS" differs from its
    // own empty text part.
    const struct
    {
        const char* name;
        QString scanned;
        QString selected;
        bool matches;
    } cases[] = {
        {"SameItem", entry("BOOKCASE"), entry("BOOKCASE"), true},
        {"SameItemOtherCostAndDate", "0010.00 06/03/2014  BOOKCASE", entry("BOOKCASE"), true},
        {"LongerNameIsAnotherItem", entry("BOOKCASES"), entry("BOOKCASE"), false},
        {"ShorterNameIsAnotherItem", entry("BOOKCASE"), entry("BOOKCASES"), false},
        {"CaseCounts", entry("Bookcase"), entry("BOOKCASE"), false},
        {"TrailingBlankCounts", entry("BOOKCASE "), entry("BOOKCASE"), false},
        {"TrailingBlankOnTheSelectedLineCounts", entry("BOOKCASE"), entry("BOOKCASE "), false},
        {"FiftyCharactersMatchThemselves", entry(fifty), entry(fifty), true},
        {"FiftyOneCharactersNeverMatchThemselves", entry(fifty + "B"), entry(fifty + "B"), false},
        {"ScannedCutToFiftyMatchesTheFiftyCharacters", entry(fifty + "B"), entry(fifty), true},
        {"SelectedLongerThanFiftyMatchesNoFiftyLine", entry(fifty), entry(fifty + "B"), false},
        {"PrefixOfTheSelectedItem", entry("BOOK"), entry("BOOKCASE"), false},
        // The right side takes no more characters than the scanned line has in all.
        {"EmptyLineMatchesEverySelection", "", entry("BOOKCASE"), true},
        {"EmptyLineMatchesNoSelection", "", "", true},
        {"ShortLineMatchesASelectionWithNoTextPart", "0047.50", "0010.00 06/03/2014", true},
        {"ShortLineMatchesNoSelection", "0047.50 05/03/2014  ", "", true},
        {"ShortLineIsNotASelectedItem", "0047.50", entry("BOOKCASE"), false},
        {"ItemIsNotAnEmptySelection", entry("BOOKCASE"), "", false},
    };
    for (const auto& c : cases) {
        // Names the failing row in the test output.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Filter::matches(c.scanned, c.selected), c.matches);
    }
}

} // namespace
