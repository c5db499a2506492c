/*
 * Checks a drop-down box that holds a list of lines: sorted and unsorted entry, the edit text, the
 * selection, and which user actions count as a pick. The list tests work on a box that is not
 * shown. The pick tests need real focus, so they put the box in an active window, perform one
 * action from a table and compare the number of picked signals and the selected index with the
 * table's values. The last tests watch the height of the open list as lines come and go, and limit
 * the time for a very long list.
 */
#include "ListHolder.h"
#include "ListInput.h"
#include "TimeBudget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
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
    // count() and itemText() are read besides lines() to show that the drop-down list and the
    // stored lines stay in step after sorted insertions.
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
    // The first line enters an empty list and setLines() then replaces the whole list; neither may
    // select a line or touch the text.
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
    // With two lines the valid indexes are 0 and 1, so -1 and 2 are the nearest ones outside on
    // either side.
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
    // "b" moves from index 1 to 0 when the line before it goes, and the selection moves with it.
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
    // Nothing is selected here, so there is nothing to clear and the text stays. In the test above
    // a line was selected, and the same call empties the text.
    box.setSelectedIndex(-1);
    EXPECT_EQ(box.currentText(), QStringLiteral("View Full  Dropdown List"));
}

TEST(ListHolder, SwitchingSortingOnAgainSortsAndKeepsTheSelectedIndex)
{
    ListHolder box;
    box.setLines({"c", "a", "b"});
    // Index 2 is "b" before sorting and "c" after it. Sorting keeps the index and not the line,
    // unlike deleting, where the selection follows its line.
    box.setSelectedIndex(2);
    box.setSorted(true);
    EXPECT_EQ(box.lines(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(box.selectedIndex(), 2);
}

// A list holder and a second box to move the focus to, in an active window.
struct PickWindow
{
    // The member initialisers have already created both widgets when this body runs. Adding them
    // to the layout makes them children of the window, which then deletes them.
    PickWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        box->setLines({"0003.00 05/03/2014  CHAIR", "0010.00 06/03/2014  TABLE"});
        window.show();
        // Activation can take effect later, so a test has to wait for the active window before it
        // relies on the focus.
        window.activateWindow();
        box->setFocus(Qt::TabFocusReason);
    }
    QWidget window;
    ListHolder* box = new ListHolder;
    QLineEdit* other = new QLineEdit;
};

// One user action with the number of picked signals it should cause and the index selected
// afterwards, where -1 means no line.
struct PickCase
{
    const char* name;
    std::function<void(PickWindow&)> act;
    int picks;
    int selectedAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PickCase. Without it, failure messages would show the struct as raw bytes.
void PrintTo(const PickCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListHolderPicks : public testing::TestWithParam<PickCase>
{
};

// Only a choice in the drop-down list or an arrow key is a pick; typing a line's text, Return,
// leaving the box or the wheel over it choose nothing and leave no line selected.
TEST_P(ListHolderPicks, OnlyAChoiceInTheListOrAnArrowKey)
{
    const PickCase& c = GetParam();
    PickWindow w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    ASSERT_TRUE(w.box->hasFocus());
    // Created only after the window is set up and focused, so signals from the set-up are not
    // counted.
    QSignalSpy picks(w.box, &ListHolder::picked);
    c.act(w);
    // Lets signals that are emitted from queued events arrive before they are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(picks.count(), c.picks);
    EXPECT_EQ(w.box->selectedIndex(), c.selectedAfter);
}

void typeLine(PickWindow& w)
{
    // Exactly the text of the line at index 1, so a box that matched typed text against its lines
    // would select it and fail the case.
    QTest::keyClicks(w.box, "0010.00 06/03/2014  TABLE");
}

void wheel(QWidget* target, int delta)
{
    const QPointF at = QRectF(target->rect()).center();
    // Only the vertical angle delta is filled in. 120 units are one notch of a common wheel, and a
    // negative value turns it towards the user.
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

const PickCase pickCases[] = {
    {"TypedLineThenReturn",
     [](PickWindow& w) {
         typeLine(w);
         QTest::keyClick(w.box, Qt::Key_Return);
     },
     0, -1},
    {"TypedLineThenEnter",
     [](PickWindow& w) {
         typeLine(w);
         QTest::keyClick(w.box, Qt::Key_Enter);
     },
     0, -1},
    {"TypedLineThenTab",
     [](PickWindow& w) {
         typeLine(w);
         QTest::keyClick(w.box, Qt::Key_Tab);
     },
     0, -1},
    {"TypedLineThenClickElsewhere",
     [](PickWindow& w) {
         typeLine(w);
         QTest::mouseClick(w.other, Qt::LeftButton);
     },
     0, -1},
    {"WheelOverTheClosedBox", [](PickWindow& w) { wheel(w.box, -120); }, 0, -1},
    {"DownArrow", [](PickWindow& w) { QTest::keyClick(w.box, Qt::Key_Down); }, 1, 0},
    {"ClickOnALineOfTheOpenList", [](PickWindow& w) { ASSERT_TRUE(ListInput::pickLine(w.box, 1)); },
     1, 1},
    {"ReturnOnAMarkedLineOfTheOpenList",
     [](PickWindow& w) {
         // A failed ASSERT leaves only this lambda; the test body goes on and compares the counts
         // as well.
         ASSERT_TRUE(ListInput::openDropDown(w.box));
         // The keys go to the list's view and not to the box. One Down and then Return pick index
         // 1.
         QTest::keyClick(w.box->view(), Qt::Key_Down);
         QTest::keyClick(w.box->view(), Qt::Key_Return);
     },
     1, 1},
};

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(Cases, ListHolderPicks, testing::ValuesIn(pickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListHolder, OpenListFollowsItsLinesAndClosesWhenTheLastGoes)
{
    PickWindow w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    ASSERT_TRUE(ListInput::openDropDown(w.box));
    // The view sits inside a top-level window of its own while the list is open, and that window's
    // height is what changes with the lines.
    QWidget* openList = w.box->view()->window();
    const int twoLines = openList->height();
    w.box->addLine("0001.00 07/03/2014  BED");
    const int threeLines = openList->height();
    EXPECT_GT(threeLines, twoLines);
    // Back to two lines: the height must be exactly the earlier one, so no space is left over from
    // the third.
    w.box->deleteLine(0);
    EXPECT_EQ(openList->height(), twoLines);
    w.box->deleteLine(0);
    EXPECT_LT(openList->height(), twoLines);
    w.box->deleteLine(0);
    // The list may close a little after the last line goes, so this is polled.
    EXPECT_TRUE(waitUntil([&] { return !w.box->view()->isVisible(); }));
}

TEST(ListHolder, HundredThousandLinesLoadAndSortAtOnce)
{
    QStringList lines;
    // The numbers run downwards, so the input is in exactly the reverse of the sorted order.
    // Padding to six digits makes text order equal number order: 1 becomes "ITEM 000001".
    for (int i = 100000; i > 0; --i)
        lines << QStringLiteral("ITEM %1").arg(i, 6, 10, QLatin1Char('0'));
    ListHolder box;
    box.setSorted(true);
    QElapsedTimer timer;
    // Building the input is left out of the time; loading the whole list and one sorted insertion
    // into it are both measured.
    timer.start();
    box.setLines(lines);
    box.addLine("ITEM 050000x");
    EXPECT_LT(timer.elapsed(), 2000 * TimeBudgetScale);
    EXPECT_EQ(box.lineCount(), 100001);
    EXPECT_EQ(box.line(0), QStringLiteral("ITEM 000001"));
}

} // namespace
