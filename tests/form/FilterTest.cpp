/*
 * Runs the item and location filters through the form and checks the trail each run leaves. A test
 * writes list files with startWith(), picks a line with pick(), and the form collects the lines
 * with the same text part into a memo, adds up their costs, and then updates the count, the Print
 * page and the chart. Several tests break a run on purpose, by a cost that does not read, to pin
 * down the order of those steps: what was done before the failure stays and the rest keeps its
 * earlier state. Both filters share the Print page and the chart, but each has its own memo, total
 * and count.
 */
#include "FormFixture.h"

#include "ListFile.h"
#include "ListInput.h"
#include "QtPrinters.h"

#include "ChartView.h"
#include "Memo.h"
#include "Notebook.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Builds a line of fixed columns: cost in characters 0 to 6, a blank, the date in 8 to 17, two
// blanks, and the text from 20 on. Nothing is padded here, so the caller must pass a cost of seven
// characters and a date of ten or the later columns shift.
QString entry(const char* cost, const char* date, const QString& text)
{
    return QString::fromLatin1(cost) + u' ' + QString::fromLatin1(date) + QStringLiteral("  ") +
           text;
}

class Filters : public FormFixture
{
protected:
    // Leaves all lists empty and does not start the form; each test does that through startWith()
    // once its own lines are known.
    void SetUp() override
    {
        for (const char* name : ListFileNames)
            dir.write(QString::fromLatin1(name), "");
    }
    // Writes before start(), as the form reads its lists there. The sounds are cleared last, so
    // that tests count only what their own actions play.
    void startWith(const QStringList& items, const QStringList& locations = {})
    {
        dir.write("qorv.zte", ListFile::serialize(items));
        dir.write("qorv.zsb", ListFile::serialize(locations));
        start();
        form->show();
        services.sounds.clear();
    }
    // Picks line `row` of the item or location list on its own page.
    void pick(const char* box, int row)
    {
        ListHolder* holder = find<ListHolder>(box);
        auto* tabber = find<Notebook>("tabber");
        // Sounds are cleared only when the page changes, so that the switch itself is not counted.
        // Picks that stay on one page add up, and a test that wants the sounds of a later pick
        // alone must clear them itself.
        if (tabber->currentWidget() != holder->parentWidget()) {
            tabber->setCurrentWidget(holder->parentWidget());
            services.sounds.clear();
        }
        ASSERT_TRUE(ListInput::pickLine(holder, row)) << box << " line " << row;
    }
    QString text(const char* name) const
    {
        // findChild() gives null when no edit box has this name, and the name is then looked up as
        // a label. Tests can so read both kinds through one call.
        if (auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name)))
            return edit->text();
        return find<QLabel>(name)->text();
    }
    QStringList memo(const char* name) const { return find<Memo>(name)->lines(); }
    ChartView* chart() const { return find<ChartView>("Chart1"); }
    QStringList barLabels() const
    {
        QStringList labels;
        for (int i = 0; i < chart()->barCount(); ++i)
            labels << chart()->bar(i).label;
        return labels;
    }
};

// Both texts end in two blanks, and the tests append the formatted amount directly.
const QString ItemAmount = QStringLiteral("Amount for Filtered item is  ");
const QString LocationAmount = QStringLiteral("Amount for Filtered Location is  ");

TEST_F(Filters, StartShowsTheStoredTexts)
{
    startWith({});
    EXPECT_EQ(find<ListHolder>("filtsource")->currentText(), "Filter Item Dropdown List");
    EXPECT_EQ(find<ListHolder>("filtcomm")->currentText(), "Filter Location DropDown List");
    EXPECT_EQ(text("sourceresult"), "");
    EXPECT_EQ(text("srcitems"), "00");
    EXPECT_EQ(text("commitems"), "00");
    EXPECT_EQ(text("show1"), "show1");
    // The label is hidden but still takes the amount of each run, so later tests read it as a
    // plain copy of the total.
    EXPECT_FALSE(find<QLabel>("show1")->isVisible());
    EXPECT_TRUE(find<QLineEdit>("sourceresult")->isReadOnly());
    EXPECT_EQ(find<QLineEdit>("sourceresult")->toolTip(), "Results Box");
    EXPECT_TRUE(find<Memo>("secret2")->isReadOnly());
    EXPECT_TRUE(find<Memo>("secret")->isReadOnly());
}

TEST_F(Filters, ItemFilterCollectsTheLinesOfTheSameItemInListOrder)
{
    const QStringList items = {
        entry("0047.50", "05/03/2014", "BOOKCASE"), entry("0010.00", "06/03/2014", "TABLE"),
        entry("0002.50", "07/03/2014", "BOOKCASE"), entry("1200.00", "08/03/2014", "BOOKCASES"),
        entry("0000.01", "09/03/2014", "BOOKCASE"),
    };
    const QStringList bookcases = {items[0], items[2], items[4]};
    startWith(items);

    // Any of the three matching rows must give the same result: 47.50 + 2.50 + 0.01 = 50.01, held
    // as 500100 ten-thousandths. BOOKCASES stays out because the whole text part has to match, not
    // just its beginning.
    for (int row : {0, 2, 4}) {
        SCOPED_TRACE(row);
        services.sounds.clear();
        pick("filtsource", row);
        EXPECT_EQ(memo("secret2"), bookcases);
        EXPECT_EQ(text("srcitems"), "03");
        EXPECT_EQ(form->srcsum, 500100);
        EXPECT_EQ(text("show1"), "0,050.01");
        EXPECT_EQ(text("sourceresult"), ItemAmount + "0,050.01");
        EXPECT_EQ(find<ListHolder>("filtsource")->selectedIndex(), -1);
        EXPECT_EQ(find<ListHolder>("filtsource")->currentText(), "") << "the selection is cleared";
    }

    pick("filtsource", 3);
    EXPECT_EQ(memo("secret2"), QStringList{items[3]});
    EXPECT_EQ(text("srcitems"), "01");
    EXPECT_EQ(text("sourceresult"), ItemAmount + "1,200.00");
    EXPECT_TRUE(services.errors.isEmpty());
    EXPECT_EQ(find<ListHolder>("filtsource")->lines(), items) << "the list itself is unchanged";
}

TEST_F(Filters, CaseAndTrailingBlanksMakeOtherNames)
{
    const QStringList items = {
        entry("0001.00", "05/03/2014", "BOOKCASE"),
        entry("0002.00", "05/03/2014", "Bookcase"),
        entry("0004.00", "05/03/2014", "BOOKCASE "),
    };
    startWith(items);
    // Each line finds only itself. The third differs from the first by one trailing blank, which
    // therefore has to survive both the file and the comparison.
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        pick("filtsource", row);
        EXPECT_EQ(memo("secret2"), QStringList{items[row]});
        EXPECT_EQ(text("srcitems"), "01");
    }
}

TEST_F(Filters, CountHasAtLeastTwoDigits)
{
    QStringList items;
    for (int i = 0; i < 9; ++i)
        items << entry("0001.00", "05/03/2014", "NINE");
    for (int i = 0; i < 10; ++i)
        items << entry("0001.00", "05/03/2014", "TEN");
    startWith(items);

    pick("filtsource", 0);
    EXPECT_EQ(text("srcitems"), "09");
    // Row 9 is the first TEN line, right after the nine NINE lines at rows 0 to 8.
    pick("filtsource", 9);
    EXPECT_EQ(text("srcitems"), "10");
    EXPECT_EQ(text("sourceresult"), ItemAmount + "0,010.00");
}

TEST_F(Filters, TextPartsLongerThanFiftyCharacters)
{
    const QString fifty(50, u'L');
    const QStringList items = {
        entry("0001.00", "05/03/2014", fifty + "ONG"),
        entry("0002.00", "05/03/2014", fifty),
        entry("0004.00", "05/03/2014", fifty + "ER"),
    };
    startWith(items);

    // The picked text has 53 characters, but each line offers only its first 50 for comparison.
    // The two can never be equal, so the line does not even find itself and the total is zero.
    pick("filtsource", 0);
    EXPECT_EQ(memo("secret2"), QStringList());
    EXPECT_EQ(text("srcitems"), "00");
    EXPECT_EQ(text("sourceresult"), ItemAmount + "0,000.00");

    // Here the picked text is exactly 50 characters long and equals the shortened text of all
    // three lines.
    pick("filtsource", 1);
    EXPECT_EQ(memo("secret2"), items) << "only their first 50 characters are compared";
    EXPECT_EQ(text("srcitems"), "03");
}

TEST_F(Filters, CostThatDoesNotReadStopsTheFilterAtItsLine)
{
    const QStringList items = {
        entry("0001.00", "05/03/2014", "LAMP"),  entry("0002.00", "05/03/2014", "CHAIR"),
        entry("0004.00", "05/03/2014", "CHAIR"), entry("00x8.00", "05/03/2014", "CHAIR"),
        entry("0016.00", "05/03/2014", "CHAIR"),
    };
    startWith(items);
    // This run passes the unreadable CHAIR cost without an error: the cost of a filled line is
    // read only when its text matches.
    pick("filtsource", 0);
    ASSERT_EQ(text("srcitems"), "01");

    // The run adds 2.00 and 4.00, then stops at 00x8.00, so the 16.00 below is never reached.
    // Memo, total and amount texts grow line by line and show 6.00.
    pick("filtsource", 2);
    EXPECT_EQ(services.errors, QStringList{"'00x8.00' is not a valid floating point value."});
    EXPECT_EQ(memo("secret2"), (QStringList{items[1], items[2]})) << "the matches above it";
    EXPECT_EQ(form->srcsum, 60000);
    EXPECT_EQ(text("sourceresult"), ItemAmount + "0,006.00");
    EXPECT_EQ(text("show1"), "0,006.00");
    // The count, the clearing of the selection, the Print page and the chart come after the loop
    // over the lines. The failure skips them all, so they still show the LAMP run.
    EXPECT_EQ(text("srcitems"), "01") << "the count keeps the run before";
    EXPECT_EQ(find<ListHolder>("filtsource")->selectedIndex(), 2) << "the selection stays";
    EXPECT_EQ(services.sounds, (QVector<int>{1, 1, 1})) << "the first run and its view; the second";
    EXPECT_EQ(memo("display"), QStringList{items[0]}) << "the Print page keeps the run before";
    EXPECT_EQ(barLabels(), QStringList{"05/03/2014"});
    EXPECT_EQ(text("things"), "LAMP");
    EXPECT_EQ(text("inform"), "Amount 0,001.00");
}

TEST_F(Filters, EmptyLineStopsEveryRun)
{
    const QStringList items = {
        entry("0003.00", "05/03/2014", "LAMP"),
        entry("0001.00", "05/03/2014", "CHAIR"),
        "",
        entry("0002.00", "05/03/2014", "CHAIR"),
    };
    startWith(items);
    // An empty line has no cost to read and stops a run whatever name was picked, unlike a bad
    // cost on a line of another name. The LAMP run also ends there, although it has its only match
    // by then.
    pick("filtsource", 1);
    pick("filtsource", 0);

    EXPECT_EQ(services.errors, (QStringList{"'' is not a valid floating point value.",
                                            "'' is not a valid floating point value."}));
    // The CHAIR line of the first run is gone, so the memo is emptied at the start of a run and
    // not at its end.
    EXPECT_EQ(memo("secret2"), QStringList{items[0]});
    EXPECT_EQ(text("sourceresult"), ItemAmount + "0,003.00");
    EXPECT_EQ(text("srcitems"), "00") << "no run has reached its count";
}

TEST_F(Filters, FailureOnTheFirstLineKeepsThePreviousRunsAmount)
{
    startWith({entry("  x1.00", "05/03/2014", "CHAIR"), entry("0005.00", "05/03/2014", "LAMP")});
    // The LAMP run succeeds and leaves 5.00. The CHAIR run then fails on its very first cost: the
    // memo is already emptied, but the amount texts are written only after a cost has been read,
    // so they keep 5.00.
    pick("filtsource", 1);
    pick("filtsource", 0);
    EXPECT_EQ(services.errors, QStringList{"'  x1.00' is not a valid floating point value."});
    EXPECT_EQ(text("sourceresult"), ItemAmount + "0,005.00");
    EXPECT_EQ(text("show1"), "0,005.00");
    EXPECT_EQ(memo("secret2"), QStringList());
}

TEST_F(Filters, ArrowKeyOnTheClosedBoxPicksAndTheSameLineCanBePickedAgain)
{
    const QStringList items = {entry("0001.00", "05/03/2014", "CHAIR"),
                               entry("0002.00", "05/03/2014", "CHAIR")};
    startWith(items);
    auto* box = find<ListHolder>("filtsource");
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(memo("secret2"), items);
    services.sounds.clear();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(services.sounds, QVector<int>{1}) << "each move is a pick";
    EXPECT_EQ(memo("secret2"), items);
    EXPECT_EQ(box->selectedIndex(), -1);
}

TEST_F(Filters, TypedLineRunsNoFilterOnReturnOrLeavingAndSelectsNothing)
{
    const QStringList items = {entry("0003.00", "05/03/2014", "CHAIR"),
                               entry("0010.00", "06/03/2014", "TABLE")};
    startWith(items);
    // A widget has the focus only in an active window, and the hasFocus() checks below depend on
    // it.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    find<Notebook>("tabber")->setActivePage(QStringLiteral("Filter Item"));
    // Serves as a marker: a filter run would replace this text, so finding it unchanged later
    // shows that none took place.
    find<Memo>("display")->setLines({"UNSAVED EDIT"});
    services.sounds.clear();

    auto* box = find<ListHolder>("filtsource");
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(box->hasFocus());
    // Selects the caption in the edit field, so that the typed line replaces it instead of being
    // added to it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, items[0]);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Tab);
    // Delivers what is still queued, so that a delayed pick would show up before the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->hasFocus());

    EXPECT_EQ(box->currentText(), items[0]);
    EXPECT_EQ(box->selectedIndex(), -1);
    EXPECT_TRUE(services.sounds.isEmpty());
    EXPECT_EQ(memo("secret2"), QStringList());
    EXPECT_EQ(text("srcitems"), "00");
    EXPECT_EQ(memo("display"), QStringList{"UNSAVED EDIT"});

    // With nothing selected the Delete key removes no line.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->lines(), items);
}

TEST_F(Filters, ItemFilterFillsThePrintPageAndTheAmountLineStaysWhileItsViewIsChosen)
{
    const QStringList items = {entry("0047.50", "05/03/2014", "BOOKCASE"),
                               entry("0010.00", "06/03/2014", "TABLE"),
                               entry("0002.50", "07/03/2014", "BOOKCASE")};
    startWith(items);
    auto* r4 = find<QRadioButton>("R4");
    ASSERT_FALSE(r4->isChecked());

    pick("filtsource", 0);
    EXPECT_TRUE(r4->isChecked());
    // The filter writes the matches and the amount line, then checks R4. That changes the button's
    // state, so its view handler runs and fills the display again with the matches alone.
    EXPECT_EQ(memo("display"), (QStringList{items[0], items[2]})) << "its view shows the result";
    EXPECT_EQ(services.sounds, (QVector<int>{1, 1})) << "the filter, then its view";
    const QString status = text("disp");

    services.sounds.clear();
    // R4 is already checked, so checking it again sets off no handler. The amount line written by
    // the filter remains, and only the filter's own sound is heard.
    pick("filtsource", 1);
    EXPECT_TRUE(r4->isChecked());
    EXPECT_EQ(memo("display"), (QStringList{items[1], ItemAmount + "0,010.00"}));
    EXPECT_EQ(services.sounds, QVector<int>{1}) << "the view was chosen already";
    EXPECT_EQ(text("disp"), status);
}

TEST_F(Filters, EveryLocationFilterEndsTheDisplayWithItsAmountLine)
{
    const QStringList locations = {entry("0001.00", "05/03/2014", "KITCHEN"),
                                   entry("0020.00", "06/03/2014", "BATHROOM"),
                                   entry("0300.00", "07/03/2014", "KITCHEN")};
    startWith({}, locations);
    // Unlike the first item filter, this one keeps the amount line even though R5 has only just
    // been chosen. The sum is 1.00 + 300.00 = 301.00, or 3010000 ten-thousandths.
    pick("filtcomm", 2);
    EXPECT_TRUE(find<QRadioButton>("R5")->isChecked());
    EXPECT_EQ(memo("secret"), (QStringList{locations[0], locations[2]}));
    EXPECT_EQ(text("commresult"), LocationAmount + "0,301.00");
    EXPECT_EQ(text("commitems"), "02");
    EXPECT_EQ(form->commsum, 3010000);
    EXPECT_EQ(memo("display"),
              (QStringList{locations[0], locations[2], LocationAmount + "0,301.00"}));

    pick("filtcomm", 1);
    EXPECT_EQ(memo("display"), (QStringList{locations[1], LocationAmount + "0,020.00"}));
    EXPECT_EQ(text("things"), "BATHROOM");
    EXPECT_EQ(text("inform"), "Amount 0,020.00");
    EXPECT_EQ(find<ListHolder>("filtcomm")->selectedIndex(), -1);
}

TEST_F(Filters, PrintPageAndChartFollowTheLastFilterWhileEachPageKeepsItsOwn)
{
    const QStringList items = {entry("0001.00", "05/03/2014", "CHAIR"),
                               entry("0002.00", "06/03/2014", "CHAIR")};
    const QStringList locations = {entry("0004.00", "07/03/2014", "KITCHEN")};
    startWith(items, locations);

    pick("filtsource", 0);
    EXPECT_EQ(barLabels(), (QStringList{"05/03/2014", "06/03/2014"}));
    EXPECT_EQ(text("things"), "CHAIR");
    EXPECT_EQ(text("inform"), "Amount 0,003.00");

    pick("filtcomm", 0);
    EXPECT_EQ(memo("display"), (QStringList{locations[0], LocationAmount + "0,004.00"}));
    EXPECT_EQ(barLabels(), QStringList{"07/03/2014"}) << "no bar of the item filter is left";
    EXPECT_EQ(chart()->bar(0).value, 4.0);
    EXPECT_EQ(text("things"), "KITCHEN");
    EXPECT_EQ(text("inform"), "Amount 0,004.00");
    // The location filter chose R5, which unchecks R4. The next item filter therefore changes R4's
    // state again, and its handler rewrites the display.
    EXPECT_FALSE(find<QRadioButton>("R4")->isChecked());

    EXPECT_EQ(memo("secret2"), items) << "the item page keeps its result";
    EXPECT_EQ(text("srcitems"), "02");
    EXPECT_EQ(text("sourceresult"), ItemAmount + "0,003.00");
    EXPECT_EQ(form->srcsum, 30000);
    EXPECT_EQ(text("show1"), "0,003.00");

    // Only the shared parts change hands; picking either CHAIR line gives the same two matches as
    // before.
    pick("filtsource", 1);
    EXPECT_EQ(memo("display"), items) << "R4's handler runs again and drops the amount line";
}

TEST_F(Filters, ChartTakesTheFirstTwentyFiveLinesOfTheResult)
{
    QStringList items;
    for (int i = 1; i <= 40; ++i) {
        const QString cost = QStringLiteral("%1.00").arg(i, 4, 10, QLatin1Char('0'));
        // The remainder keeps the day between 01 and 28, which exists in every month: i = 27 gives
        // 28 and i = 28 gives 01.
        const QString date = QStringLiteral("%1/03/2014").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        items << entry(cost.toLatin1(), date.toLatin1(), "BOOK");
    }
    items << entry("0001.00", "05/03/2014", "LAMP");
    startWith(items);

    // Row 39 is the last BOOK line, so the bars must come from the top of the result and not from
    // the picked line. The total is 1 + 2 + ... + 40 = 820.
    pick("filtsource", 39);
    EXPECT_EQ(text("srcitems"), "40");
    EXPECT_EQ(form->srcsum, 8200000) << "the total covers all 40";
    ASSERT_EQ(chart()->barCount(), 25);
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chart()->bar(i).value, i + 1.0);
        // The label is the date column, ten characters from position 8 of the line.
        EXPECT_EQ(chart()->bar(i).label, items[i].mid(8, 10));
        EXPECT_EQ(chart()->bar(i).colour, ChartView::barColour(i));
    }
    EXPECT_EQ(chart()->bar(0).colour, QColor(128, 0, 128)) << "purple";
    EXPECT_EQ(chart()->bar(1).colour, QColor(0, 128, 0)) << "green";
    EXPECT_EQ(chart()->bar(2).colour, QColor(0, 128, 128)) << "teal";
    EXPECT_EQ(chart()->bar(11).colour, QColor(128, 128, 128)) << "grey";
    EXPECT_FALSE(chart()->bar(12).colour.isValid()) << "the desktop's scroll-bar colour";
    EXPECT_FALSE(chart()->bar(24).colour.isValid());
    EXPECT_EQ(text("things"), "BOOK");
    EXPECT_EQ(text("inform"), "Amount 0,820.00");

    pick("filtsource", 40);
    EXPECT_EQ(chart()->barCount(), 1) << "the next build starts from no bars";
}

TEST_F(Filters, BarValueReadsTheEighthCharacterAndShortLinesGiveShortLabels)
{
    // The first line has a 9 where the blank after the cost normally stands. The total takes
    // characters 0 to 6 and gets 47.50; the bar takes one more and gets 47.509.
    const QStringList items = {"0047.50905/03/2014  CHAIR", "0001.00 05/03", "0002.00"};
    startWith(items);

    pick("filtsource", 0);
    EXPECT_EQ(form->srcsum, 475000) << "the total reads seven characters";
    ASSERT_EQ(chart()->barCount(), 1);
    EXPECT_DOUBLE_EQ(chart()->bar(0).value, 47.509);
    EXPECT_EQ(chart()->bar(0).label, "05/03/2014");

    // Lines without a text part belong together.
    pick("filtsource", 1);
    EXPECT_EQ(memo("secret2"), (QStringList{items[1], items[2]}));
    // The second line ends after 13 characters and the third after 7, so the date column yields
    // "05/03" and an empty label.
    EXPECT_EQ(barLabels(), (QStringList{"05/03", ""}));
    EXPECT_EQ(chart()->bar(1).value, 2.0);
    EXPECT_EQ(text("things"), "");
}

TEST_F(Filters, BarValueThatDoesNotReadStopsTheChartAndKeepsItsLabels)
{
    // The second line passes the filter, which reads 0002.00, but fails in the chart, which also
    // reads the x in position 7.
    const QStringList items = {entry("0001.00", "05/03/2014", "CHAIR"), "0002.00x06/03/2014  CHAIR",
                               entry("0004.00", "07/03/2014", "CHAIR")};
    startWith(items);
    pick("filtsource", 0);

    EXPECT_EQ(services.errors, QStringList{"'0002.00x' is not a valid floating point value."});
    // The third line gets no bar either, as the build ends at the failure.
    EXPECT_EQ(barLabels(), QStringList{"05/03/2014"}) << "the bars before it stay";
    EXPECT_EQ(text("srcitems"), "03") << "the steps before the chart have run";
    EXPECT_EQ(memo("display"), items);
    EXPECT_EQ(find<ListHolder>("filtsource")->selectedIndex(), -1);
    // These two labels are set after the bars, so they still show their texts from the start. The
    // display and the selection are dealt with before the chart and are up to date.
    EXPECT_EQ(text("things"), "Item/Location");
    EXPECT_EQ(text("inform"), "Amount");
}

} // namespace
