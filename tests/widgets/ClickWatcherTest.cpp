/*
 * Checks which mouse actions on a watched widget are reported as clicked and which as released.
 * The fixture puts a watcher on a shown calendar, opened at 5 March 2014, and notes the selected
 * date whenever clicked arrives. Tests send input to the calendar's inner widgets, then wait for
 * the signals, which need not have come by the time the input call returns.
 */
#include "ClickWatcher.h"
#include "Wait.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class CalendarClicks : public testing::Test
{
protected:
    void SetUp() override
    {
        calendar.resize(380, 260);
        calendar.setSelectedDate(QDate(2014, 3, 5));
        calendar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
        QObject::connect(watcher, &ClickWatcher::clicked,
                         [this] { datesAtClick << calendar.selectedDate(); });
    }
    QTableView* view() const { return calendar.findChild<QTableView*>("qt_calendar_calendarview"); }
    QWidget* grid() const { return view()->viewport(); }
    // The cell of a day of the month shown; days 13 to 22 appear once on any page.
    QPoint cellOf(int day) const
    {
        const QAbstractItemModel* model = view()->model();
        // Row 0 holds the day names, so the search starts below it. The first match wins, which is
        // why a day that also appears from the neighbouring month could give the wrong cell.
        for (int row = 1; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                if (index.data(Qt::DisplayRole).toInt() == day)
                    return view()->visualRect(index).center();
            }
        }
        ADD_FAILURE() << "no cell for day " << day;
        return {};
    }

    QCalendarWidget calendar;
    ClickWatcher* watcher = new ClickWatcher(&calendar);
    QSignalSpy clicks{watcher, &ClickWatcher::clicked};
    QList<QDate> datesAtClick;
};

TEST_F(CalendarClicks, DateCellClickComesAfterTheSelectionMoved)
{
    QTest::mouseClick(grid(), Qt::LeftButton, {}, cellOf(20));
    ASSERT_TRUE(waitUntil([&] { return clicks.count() == 1; }));
    EXPECT_EQ(datesAtClick, QList<QDate>{QDate(2014, 3, 20)});
}

TEST_F(CalendarClicks, ClickOutsideTheDatesCountsToo)
{
    QTest::mouseClick(grid(), Qt::LeftButton, {}, QPoint(5, 5)); // the day-name header
    QTest::mouseClick(calendar.findChild<QWidget*>("qt_calendar_navigationbar"), Qt::LeftButton, {},
                      QPoint(2, 2));
    ASSERT_TRUE(waitUntil([&] { return clicks.count() == 2; }));
    EXPECT_EQ(calendar.selectedDate(), QDate(2014, 3, 5));
}

TEST_F(CalendarClicks, KeysRightButtonAndReleaseOutsideAreNoClick)
{
    QSignalSpy releases(watcher, &ClickWatcher::released);
    QTest::keyClick(view(), Qt::Key_Right);
    // The selection moving on by a day proves that the key arrived, so the missing click further
    // down is no accident.
    EXPECT_EQ(calendar.selectedDate(), QDate(2014, 3, 6));
    QTest::mouseClick(grid(), Qt::RightButton, {}, cellOf(20));
    QTest::mousePress(grid(), Qt::LeftButton, {}, cellOf(20));
    QTest::mouseRelease(grid(), Qt::LeftButton, {}, QPoint(-50, -50));
    // Two releases: the right button's and that of the left one let go outside. Once both have
    // come, processEvents gives a late click its chance before the count is checked for zero.
    ASSERT_TRUE(waitUntil([&] { return releases.count() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.count(), 0);
}

TEST(ClickWatcher, EveryButtonReleasedOnAnEditBoxIsReportedOnce)
{
    QLineEdit box;
    box.show();
    auto* watcher = new ClickWatcher(&box);
    QSignalSpy releases(watcher, &ClickWatcher::released);
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::mouseClick(&box, Qt::RightButton);
    ASSERT_TRUE(waitUntil([&] { return releases.count() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(releases.count(), 2);
}

} // namespace
