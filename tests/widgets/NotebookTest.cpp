/*
 * Drives a notebook of four pages by mouse, by arrow keys and from code, and checks which of its
 * two signals come, in what order, and which page is current at each. The fixture's handlers write
 * every signal as text into one list, so one comparison covers kind, order and page. The change
 * handler also answers through a reference argument, which lets a test refuse the switch.
 */
#include "Notebook.h"

#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Records the notebook's events in the order they come, with the page shown at each.
class NotebookEvents : public ::testing::Test
{
protected:
    // The handlers are connected last, so signals sent while the pages are added and shown stay
    // out of the list.
    void SetUp() override
    {
        for (const char* caption : {"Main", "Add Items", "View Full List", "Help"})
            notebook.addTab(new QWidget, QString::fromLatin1(caption));
        notebook.resize(600, 300);
        notebook.show();
        QObject::connect(
            &notebook, &Notebook::pageChanging, &notebook, [this](int newTab, bool& allow) {
                // The current index is read while the signal is still being handled, so "change 2
                // from 0" shows that the switch has not happened yet.
                events
                    << QStringLiteral("change %1 from %2").arg(newTab).arg(notebook.currentIndex());
                allow = allowChange;
            });
        QObject::connect(&notebook, &Notebook::clicked, &notebook, [this] {
            events << QStringLiteral("click on %1").arg(notebook.currentIndex());
        });
    }

    void clickTab(int index)
    {
        // tabRect() is in the bar's own coordinates, so the click goes to the bar and not to the
        // notebook.
        QTabBar* bar = notebook.tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    Notebook notebook;
    QStringList events;
    bool allowChange = true;
};

TEST_F(NotebookEvents, ClickOnAnotherTabChangesFirstThenClicksAfterTheSwitch)
{
    clickTab(2);
    EXPECT_EQ(events, (QStringList{"change 2 from 0", "click on 2"}));
}

TEST_F(NotebookEvents, ClickOnTheTabShownClicksWithoutAChange)
{
    clickTab(0);
    EXPECT_EQ(events, QStringList{"click on 0"});
}

TEST_F(NotebookEvents, RightClickDoesNothing)
{
    QTabBar* bar = notebook.tabBar();
    QTest::mouseClick(bar, Qt::RightButton, {}, bar->tabRect(1).center());
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(notebook.currentIndex(), 0);
}

TEST_F(NotebookEvents, ArrowKeysOnTheStripSwitchAndWrapAtBothEnds)
{
    struct Case
    {
        Qt::Key key;
        int from;
        int to;
    };
    // With pages 0 to 3, Right from 3 wraps to 0 and Left from 0 wraps to 3.
    const Case cases[] = {
        {Qt::Key_Right, 0, 1}, {Qt::Key_Down, 1, 2}, {Qt::Key_Right, 3, 0},
        {Qt::Key_Left, 0, 3},  {Qt::Key_Up, 2, 1},
    };
    for (const Case& c : cases) {
        // QTest::toString() returns a new array that the caller must free.
        const std::unique_ptr<char[]> keyName(QTest::toString(c.key));
        SCOPED_TRACE(keyName.get());
        // Moving to the start page may itself record a change, so the list is cleared only
        // afterwards.
        notebook.setCurrentIndex(c.from);
        events.clear();
        QTest::keyClick(notebook.tabBar(), c.key);
        EXPECT_EQ(events, (QStringList{QStringLiteral("change %1 from %2").arg(c.to).arg(c.from),
                                       QStringLiteral("click on %1").arg(c.to)}));
        EXPECT_EQ(notebook.currentIndex(), c.to);
    }
}

TEST_F(NotebookEvents, SwitchFromCodeRunsOnlyTheChange)
{
    notebook.setActivePage(QStringLiteral("View Full List"));
    notebook.setActivePage(QStringLiteral("View Full List"));
    EXPECT_EQ(events, QStringList{"change 2 from 0"}) << "the page already shown is no change";
}

TEST_F(NotebookEvents, RefusedChangeKeepsThePage)
{
    allowChange = false;
    clickTab(1);
    EXPECT_EQ(notebook.currentIndex(), 0);
}

} // namespace
