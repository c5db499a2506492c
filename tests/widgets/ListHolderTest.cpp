#include "ListHolder.h"
#include "TimeBudget.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

TEST(ListHolder, SortedHolderPutsEveryLineAtItsPlaceWithoutRegardToCase)
{
    ListHolder box;
    box.setSorted(true);
    box.setLines({"TABLE", "bed", "BOOKCASE"});
    EXPECT_EQ(box.lines(), (QStringList{"bed", "BOOKCASE", "TABLE"}));
    box.addLine("BookCase");
    box.addLine("ARMCHAIR");
    box.addLine("zebra");
    EXPECT_EQ(box.lines(),
              (QStringList{"ARMCHAIR", "bed", "BOOKCASE", "BookCase", "TABLE", "zebra"}))
        << "an equal line goes after the ones already there";
    EXPECT_EQ(box.count(), 6) << "the drop-down list shows the same lines";
    EXPECT_EQ(box.itemText(3), QStringLiteral("BookCase"));
}

TEST(ListHolder, UnsortedHolderKeepsOrderOfEntry)
{
    ListHolder box;
    box.setLines({"b", "a"});
    box.addLine("c");
    EXPECT_EQ(box.lines(), (QStringList{"b", "a", "c"}));
}

TEST(ListHolder, ChangesToTheListKeepTheEditTextAndSelectNothing)
{
    ListHolder box;
    box.setEditText("View Full  Dropdown List");
    box.addLine("first");
    box.setLines({"x", "y"});
    EXPECT_EQ(box.currentText(), QStringLiteral("View Full  Dropdown List"));
    EXPECT_EQ(box.selectedIndex(), -1);
    box.clearLines();
    EXPECT_EQ(box.lineCount(), 0);
    EXPECT_EQ(box.currentText(), QStringLiteral("View Full  Dropdown List"));
}

TEST(ListHolder, ReadingOrDeletingOutsideTheListDoesNothing)
{
    ListHolder box;
    box.setLines({"a", "b"});
    EXPECT_EQ(box.line(-1), QString());
    EXPECT_EQ(box.line(2), QString());
    box.deleteLine(-1);
    box.deleteLine(2);
    EXPECT_EQ(box.lines(), (QStringList{"a", "b"}));
    box.deleteLine(0);
    EXPECT_EQ(box.lines(), QStringList{"b"});
}

TEST(ListHolder, SelectionFollowsItsLineAndEmptiesTheTextWhenCleared)
{
    ListHolder box;
    box.setLines({"a", "b", "c"});
    box.setSelectedIndex(1);
    EXPECT_EQ(box.currentText(), QStringLiteral("b"));
    box.deleteLine(0);
    EXPECT_EQ(box.selectedIndex(), 0);
    box.setSelectedIndex(-1);
    EXPECT_EQ(box.currentText(), QString());
}

TEST(ListHolder, ClearingASelectionThatIsNotThereKeepsTheEditText)
{
    ListHolder box;
    box.setLines({"a", "b"});
    box.setEditText("View Full  Dropdown List");
    box.setSelectedIndex(-1);
    EXPECT_EQ(box.currentText(), QStringLiteral("View Full  Dropdown List"));
}

TEST(ListHolder, SwitchingSortingOnAgainSortsAndKeepsTheSelectedIndex)
{
    ListHolder box;
    box.setLines({"c", "a", "b"});
    box.setSelectedIndex(2);
    box.setSorted(true);
    EXPECT_EQ(box.lines(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(box.selectedIndex(), 2);
}

TEST(ListHolder, HundredThousandLinesLoadAndSortAtOnce)
{
    QStringList lines;
    for (int i = 100000; i > 0; --i)
        lines << QStringLiteral("ITEM %1").arg(i, 6, 10, QLatin1Char('0'));
    ListHolder box;
    box.setSorted(true);
    QElapsedTimer timer;
    timer.start();
    box.setLines(lines);
    box.addLine("ITEM 050000x");
    EXPECT_LT(timer.elapsed(), 2000 * TimeBudgetScale);
    EXPECT_EQ(box.lineCount(), 100001);
    EXPECT_EQ(box.line(0), QStringLiteral("ITEM 000001"));
}

} // namespace
