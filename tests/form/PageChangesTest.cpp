/*
 * Checks what happens when the user changes pages or picks a line in the full list: captions,
 * sounds, the grand total and when the chart appears. A test first writes the list files if it
 * needs any, then starts and shows the form, and acts through real clicks and keys or through
 * setActivePage. The difference matters, because a tab click sets the caption and recomputes the
 * total, while a switch from code just changes the page. The total appears in two places, `grand`
 * and `viewresult`, which are written at different moments, so the tests read them separately.
 */
#include "FormFixture.h"

#include "ChartView.h"
#include "ListHolder.h"
#include "Notebook.h"
#include "QtPrinters.h"
#include "RaisedLabel.h"
#include "Wait.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

namespace {

// The costs add up to 47.50, a sum below a thousand, so that the padded form 0,047.50 and the
// short form 47.50 differ.
const QByteArray FullList47 = "0040.00 05/03/2014  BOOKCASE  BATHROOM\r\n"
                              "0007.50 06/03/2014  TABLE  KITCHEN\r\n";
const QString StartSentence = QStringLiteral("Grand Total For all Items is");

class PageChanges : public FormFixture
{
protected:
    // The other four lists exist and are empty.
    void writeFullList(const QByteArray& text)
    {
        for (const char* name : {"qorv.zkj", "qorv.zvb", "qorv.zte", "qorv.zsb"})
            dir.write(QString::fromLatin1(name), QByteArray());
        dir.write("qorv.zxn", text);
    }
    void startAndShow()
    {
        start();
        form->show();
    }
    Notebook* tabber() const { return find<Notebook>("tabber"); }
    ListHolder* viewfull() const { return find<ListHolder>("viewfull"); }
    QString grand() const { return find<RaisedLabel>("grand")->text(); }
    QString viewresult() const { return find<QLineEdit>("viewresult")->text(); }
    // Asks whether the chart itself is hidden, not whether it can be seen. isVisible() would also
    // be false for a chart that has been shown on a page not in front.
    bool chartShown() const { return !find<ChartView>("Chart1")->isHidden(); }

    // Clicks the tab itself, so the click handling runs even when that page is already in front.
    void clickTab(int index)
    {
        QTabBar* bar = tabber()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // Opens the drop-down list and clicks the line.
    void pickWithMouse(int row)
    {
        ListHolder* box = viewfull();
        box->showPopup();
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }));
        // The row's rectangle is in the coordinates of the viewport, so the click is sent there
        // and not to the view. The full list's page must be in front for its list to open.
        const QRect r = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_TRUE(waitUntil([&] { return !view->isVisible(); }));
    }
};

TEST_F(PageChanges, StoredComponentsAndTheFirstShowing)
{
    startAndShow();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvale")) << "start-up runs no click";
    // The first showing plays the page sound once, so later tests find one 0 already in the list
    // unless they clear it.
    EXPECT_EQ(services.sounds, QVector<int>{0});
    EXPECT_EQ(form->grandsum, 0);
    EXPECT_EQ(grand(), QStringLiteral("0000.00")) << "an empty full list writes nothing";
    EXPECT_FALSE(chartShown());

    auto* grandLabel = find<RaisedLabel>("grand");
    EXPECT_EQ(grandLabel->toolTip(), QStringLiteral("Running Grand Total"));
    EXPECT_EQ(grandLabel->font().pixelSize(), 67);
    EXPECT_FALSE(grandLabel->font().bold());
    auto* result = find<QLineEdit>("viewresult");
    EXPECT_EQ(result->text(), StartSentence);
    EXPECT_EQ(result->toolTip(), QStringLiteral("Results Box"));
    EXPECT_TRUE(result->isReadOnly());
    EXPECT_TRUE(result->font().bold());
    EXPECT_EQ(find<QLabel>("Label18")->text(), QString());
    EXPECT_EQ(find<QLabel>("chrtlabel")->text(), QStringLiteral("No Filtered Information  "));

    auto* things = find<QLabel>("things");
    auto* inform = find<QLabel>("inform");
    EXPECT_EQ(things->parentWidget(), find<ChartView>("Chart1"));
    EXPECT_EQ(things->text(), QStringLiteral("Item/Location"));
    // The label is a child of the chart, so its position counts from the chart's left edge.
    EXPECT_EQ(things->x(), 67) << "the chart's left plus 67";
    EXPECT_EQ(inform->text(), QStringLiteral("Amount"));
    EXPECT_EQ(inform->y(), things->geometry().bottom() + 1) << "directly under the name label";
    EXPECT_EQ(things->font().pixelSize(), 19);
}

// The first caption ends in a blank and so differs from the title at start-up. That shows the
// click on the Main tab ran, although the page did not change.
TEST_F(PageChanges, EveryTabClickSetsItsCaption)
{
    startAndShow();
    const char* const captions[] = {
        "Quorvale ",
        "Quorvale Add Items",
        "Quorvale View Full List",
        "Quorvale Filter Items",
        "Quorvale Filter Locations",
        "Quorvale Chart",
        "Quorvale Print",
        "Quorvale Help",
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        services.sounds.clear();
        clickTab(i);
        EXPECT_EQ(tabber()->currentIndex(), i);
        EXPECT_EQ(form->windowTitle(), QString::fromLatin1(captions[i]));
        // Not compared with an empty QVector: Qt 6.4's operator== hands a null pointer to
        // memcmp when one empty list has storage and the other none.
        if (i == 0)
            EXPECT_TRUE(services.sounds.isEmpty()) << "the Main tab is already shown: no sound";
        else
            EXPECT_EQ(services.sounds, QVector<int>{0});
        // The tabs are clicked in order, so the flag must be false up to index 4 and true from the
        // Chart tab at 5 onwards.
        EXPECT_EQ(form->chartseen, i >= 5) << "set by the Chart tab, never cleared";
    }
}

TEST_F(PageChanges, ClickOnTheTabShownRunsOnlyTheClick)
{
    writeFullList(FullList47);
    startAndShow();
    clickTab(5);
    // One sound is from the first showing and one from the change to the chart page. The same two
    // are expected after the second click, which changes no page.
    EXPECT_EQ(services.sounds, (QVector<int>{0, 0}));
    // Emptied so that the caption found later must have been written by the second click.
    form->setWindowTitle(QString());
    viewfull()->addLine(QStringLiteral("0002.50 07/03/2014  LAMP  HALL"));

    clickTab(5);
    EXPECT_EQ(services.sounds, (QVector<int>{0, 0}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvale Chart")) << "set again";
    // The added line brings the total from 47.50 to 50.00.
    EXPECT_EQ(grand(), QStringLiteral("50.00")) << "recomputed from the list as it is now";
}

// Right and Down go to the next page, Left and Up to the one before, with 7 and 0 as neighbours.
// Every row sets its own starting page, so no row depends on the one before.
TEST_F(PageChanges, ArrowKeysOnTheFocusedStripSwitchAndWrap)
{
    startAndShow();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTabBar* bar = tabber()->tabBar();
    bar->setFocus();
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == bar; }));

    struct Case
    {
        int from;
        Qt::Key key;
        int to;
        const char* caption;
    };
    const Case cases[] = {
        {7, Qt::Key_Right, 0, "Quorvale "},
        {0, Qt::Key_Left, 7, "Quorvale Help"},
        {2, Qt::Key_Down, 3, "Quorvale Filter Items"},
        {4, Qt::Key_Up, 3, "Quorvale Filter Items"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        tabber()->setActivePage(c.from);
        // The caption and sounds are reset after the starting page is set, so that what is
        // compared comes from the key alone.
        form->setWindowTitle(QString());
        services.sounds.clear();
        // Sent to the widget that has the focus at that moment, so from the second row on the test
        // also needs the focus to stay where arrow keys switch pages.
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(tabber()->currentIndex(), c.to);
        EXPECT_EQ(services.sounds, QVector<int>{0});
        EXPECT_EQ(form->windowTitle(), QString::fromLatin1(c.caption));
    }
}

TEST_F(PageChanges, SwitchFromCodeSetsNoCaption)
{
    startAndShow();
    tabber()->setActivePage(QStringLiteral("Chart"));
    EXPECT_EQ(services.sounds, (QVector<int>{0, 0}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvale"));
    EXPECT_FALSE(form->chartseen);
}

// The first showing writes the total with at least four digits before the decimal sign, a tab
// click writes it without the padding, and a pick writes the padded form into the sentence. With
// 47.50 the forms are 0,047.50 and 47.50; with 4000.00 and 796.75 both are 4,796.75, since there
// is nothing to pad.
TEST_F(PageChanges, GrandTotalInBothFormsOnEveryLocale)
{
    struct Case
    {
        const char* name;
        const char* decimal;
        const char* thousands;
        QByteArray fullList;
        const char* fourDigits;
        const char* shortForm;
    };
    const QByteArray fullList4796 = "4000.00 05/03/2014  PIANO  LOUNGE\r\n"
                                    "0796.75 06/03/2014  SOFA  LOUNGE\r\n";
    const Case cases[] = {
        {"point and comma", ".", ",", FullList47, "0,047.50", "47.50"},
        {"comma and point", ",", ".", FullList47, "0.047,50", "47,50"},
        {"thousands, point and comma", ".", ",", fullList4796, "4,796.75", "4,796.75"},
        {"thousands, comma and point", ",", ".", fullList4796, "4.796,75", "4.796,75"},
        {"blank thousands", ",", "\u00a0", fullList4796, "4\u00a0796,75", "4\u00a0796,75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The separators and files are set before each start and the form is stopped at the end of
        // the round, so every locale goes through start-up anew.
        services.localeSeparators.decimal = QString::fromUtf8(c.decimal);
        services.localeSeparators.thousands = QString::fromUtf8(c.thousands);
        writeFullList(c.fullList);
        startAndShow();
        EXPECT_EQ(grand(), QString::fromUtf8(c.fourDigits)) << "after the first showing";

        // The Main page is already in front, but the click still rewrites the total.
        clickTab(0);
        EXPECT_EQ(grand(), QString::fromUtf8(c.shortForm)) << "after a tab click";

        tabber()->setActivePage(2);
        pickWithMouse(0);
        EXPECT_EQ(viewresult(),
                  StartSentence + QStringLiteral("  ") + QString::fromUtf8(c.fourDigits));
        EXPECT_EQ(grand(), QString::fromUtf8(c.shortForm)) << "a pick never writes grand";
        EXPECT_TRUE(services.errors.isEmpty());
        stop();
    }
}

TEST_F(PageChanges, FirstShowingAddsOntoStartUpsZeroOnce)
{
    writeFullList(FullList47);
    startAndShow();
    form->hide();
    form->show();
    // grandsum counts ten-thousandths: 47.50 is 475000. Had the second showing added the list
    // again, it would be 950000.
    EXPECT_EQ(form->grandsum, 475000);
    EXPECT_EQ(grand(), QStringLiteral("0,047.50"));
}

TEST_F(PageChanges, PickShowsTheLineAndClearsTheSelection)
{
    writeFullList(FullList47);
    startAndShow();
    clickTab(2);
    // Cleared after the tab click, so the list holds just the sounds of picks, which are 1 where a
    // page change gives 0.
    services.sounds.clear();

    pickWithMouse(1);
    EXPECT_EQ(find<QLabel>("Label18")->text(),
              QStringLiteral("0007.50 06/03/2014  TABLE  KITCHEN"));
    EXPECT_EQ(services.sounds, QVector<int>{1});
    EXPECT_EQ(viewresult(), QStringLiteral("Grand Total For all Items is  0,047.50"));
    // With the selection gone, picking the same row again counts as a change. If it stayed, the
    // second pick below might go unnoticed.
    EXPECT_EQ(viewfull()->selectedIndex(), -1);

    // The same line again is a new choice.
    viewfull()->addLine(QStringLiteral("0002.50 07/03/2014  LAMP  HALL"));
    pickWithMouse(1);
    EXPECT_EQ(services.sounds, (QVector<int>{1, 1}));
    EXPECT_EQ(viewresult(), QStringLiteral("Grand Total For all Items is  0,050.00"));

    // The list is closed and nothing is selected, so Down moves from -1 to row 0 and counts as a
    // pick of that line.
    QTest::keyClick(viewfull(), Qt::Key_Down);
    EXPECT_EQ(find<QLabel>("Label18")->text(),
              QStringLiteral("0040.00 05/03/2014  BOOKCASE  BATHROOM"));
    EXPECT_EQ(services.sounds, (QVector<int>{1, 1, 1}));
    EXPECT_EQ(viewfull()->selectedIndex(), -1);
    EXPECT_EQ(grand(), QStringLiteral("47.50")) << "left as the last tab click wrote it";
}

// An empty list resets the number to zero but writes neither text, so the figures of the former
// lines stay on show.
TEST_F(PageChanges, EmptiedFullListLeavesTheFormerFigures)
{
    writeFullList(FullList47);
    startAndShow();
    clickTab(2);
    pickWithMouse(0);
    ASSERT_EQ(grand(), QStringLiteral("47.50"));

    viewfull()->clearLines();
    clickTab(1);
    EXPECT_EQ(form->grandsum, 0);
    EXPECT_EQ(grand(), QStringLiteral("47.50"));
    EXPECT_EQ(viewresult(), QStringLiteral("Grand Total For all Items is  0,047.50"));
    EXPECT_TRUE(services.errors.isEmpty());
}

TEST_F(PageChanges, ChartShownOnlyByATabClickWhileTheFullListHoldsALine)
{
    startAndShow();
    clickTab(5);
    EXPECT_FALSE(chartShown()) << "empty full list";

    viewfull()->addLine(QStringLiteral("0002.50 07/03/2014  LAMP  HALL"));
    // The pick needs the full list's page in front. It is brought there from code, because a tab
    // click would show the chart and spoil the check that follows.
    tabber()->setActivePage(2);
    pickWithMouse(0);
    EXPECT_FALSE(chartShown()) << "a pick does not show it";

    clickTab(3);
    EXPECT_TRUE(chartShown()) << "any page's tab";
    viewfull()->clearLines();
    clickTab(5);
    auto* chart = find<ChartView>("Chart1");
    EXPECT_TRUE(chart->isVisible()) << "nothing hides it again";
    EXPECT_EQ(chart->geometry(), find<QWidget>("pageChart")->rect()) << "covers the page";

    form->resize(form->width() + 60, form->height() + 40);
    // The new size may reach the chart later than the form, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return chart->geometry() == find<QWidget>("pageChart")->rect(); }));
}

// Each sum runs down the list and stops at the cost it cannot read, keeping what it has added so
// far. With the bad line first that is nothing, so no text is written and the chart stays hidden.
// With it second, 10.00 has been added and is shown, but the 5.00 after it is not.
TEST_F(PageChanges, UnreadableCostStopsEachSumAtItsLine)
{
    const QString bad = QStringLiteral("12.3.45 05/03/2014  BROKEN  LINE");
    const QString error = QStringLiteral("'12.3.45' is not a valid floating point value.");
    struct Case
    {
        const char* name;
        QStringList lines;
        // The row to delete later, which must match the place of `bad` in `lines`.
        int badRow;
        const char* afterShow;
        const char* afterClick;
        QString afterPick;
        bool chartShown;
        // The total once the bad line is gone: 10.00 in the first case, 10.00 plus 5.00 in the
        // second.
        const char* afterRemoving;
    };
    const Case cases[] = {
        {"first line",
         {bad, "0010.00 05/03/2014  A  B"},
         0,
         "0000.00",
         "0000.00",
         StartSentence,
         false,
         "10.00"},
        {"second line",
         {"0010.00 05/03/2014  A  B", bad, "0005.00 05/03/2014  C  D"},
         1,
         "0,010.00",
         "10.00",
         StartSentence + QStringLiteral("  0,010.00"),
         true,
         "15.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded errors outlast a stop, so the second case would otherwise start with those
        // of the first.
        services.errors.clear();
        writeFullList(c.lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        startAndShow();
        EXPECT_TRUE(form->isVisible()) << "the window opens all the same";
        EXPECT_EQ(services.errors, QStringList{error});
        EXPECT_EQ(grand(), QString::fromLatin1(c.afterShow));

        clickTab(2);
        // One more error for each sum: the showing, the tab click and the pick make three.
        EXPECT_EQ(services.errors, (QStringList{error, error}));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvale View Full List"));
        EXPECT_EQ(grand(), QString::fromLatin1(c.afterClick));
        EXPECT_EQ(chartShown(), c.chartShown);

        // The last line is a readable one in both cases, row 1 and row 2. The error thus comes
        // from the sum over the list and not from the picked line.
        const int picked = static_cast<int>(c.lines.size()) - 1;
        pickWithMouse(picked);
        EXPECT_EQ(services.errors, (QStringList{error, error, error}));
        EXPECT_EQ(find<QLabel>("Label18")->text(), c.lines.at(picked));
        EXPECT_EQ(viewresult(), c.afterPick);
        EXPECT_EQ(viewfull()->selectedIndex(), picked) << "the picked line stays selected";

        viewfull()->deleteLine(c.badRow);
        clickTab(0);
        EXPECT_EQ(grand(), QString::fromLatin1(c.afterRemoving)) << "starts again from zero";
        // Still three, since the sum after the deletion meets no unreadable cost.
        EXPECT_EQ(services.errors.size(), 3);
        stop();
    }
}

} // namespace
