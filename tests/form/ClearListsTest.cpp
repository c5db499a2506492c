/*
 * Drives the form's popup menu with mouse clicks and checks what clearing a drop-down list changes
 * and what it leaves alone. The fixture writes five small list files, starts the form on them and
 * shows it; the tests then open the menu from a result box and mostly go on to click an entry.
 * Lists, edit texts and totals from before the click are compared with those after it. The last
 * test also stops and restarts the form, to follow the emptied lists through their files.
 */
#include "FormFixture.h"
#include "ListInput.h"
#include "QtPrinters.h"

#include "ChartView.h"
#include "Memo.h"
#include "Notebook.h"
#include "RaisedLabel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWindow>

namespace {

// The boxes in the order of their files.
const char* const Boxes[] = {"suppcombo", "commcombo", "viewfull", "filtsource", "filtcomm"};

class ClearLists : public FormFixture
{
protected:
    // The files have to be written before start(), which loads them. show() must follow, because
    // windowHandle() is null until the native window exists and openMenuOn() clicks on that
    // handle.
    void SetUp() override
    {
        dir.write("qorv.zkj", "BOOKCASE\r\nTABLE\r\n");
        dir.write("qorv.zvb", "BATHROOM\r\n");
        dir.write("qorv.zxn", "0047.50 05/03/2014  BOOKCASE  BATHROOM\r\n");
        // Picking the first of these two items matches one line of 47.50, which gives the count
        // "01", a srcsum of 475000 and a single chart bar.
        dir.write("qorv.zte", "0047.50 05/03/2014  BOOKCASE\r\n0001.00 05/03/2014  TABLE\r\n");
        dir.write("qorv.zsb", "0047.50 05/03/2014  BATHROOM\r\n");
        start();
        form->show();
    }
    ListHolder* box(const char* name) const { return find<ListHolder>(name); }
    QMenu* popper() const { return find<QMenu>("popper"); }

    // A right-click on the result box, which shows its page first. The click goes to the
    // window, which makes a context-menu request of it as the desktop does.
    bool openMenuOn(const char* resultBox, QPoint at = QPoint(30, 10))
    {
        // The edit box's direct parent is taken as its notebook page, so this works only for a box
        // that lies straight on a page.
        auto* edit = find<QLineEdit>(resultBox);
        find<Notebook>("tabber")->setCurrentWidget(edit->parentWidget());
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, edit->mapTo(form.get(), at));
        return waitUntil([&] { return popper()->isVisible(); });
    }
    // Needs the menu open, since the click goes to the entry's place in the popup as laid out. A
    // failed ASSERT leaves choose() but not the calling test, which carries on with its own
    // checks.
    void choose(const char* action)
    {
        QAction* item = find<QAction>(action);
        QTest::mouseClick(popper(), Qt::LeftButton, {}, popper()->actionGeometry(item).center());
        ASSERT_TRUE(waitUntil([&] { return !popper()->isVisible(); }));
    }
};

TEST_F(ClearLists, RightClickOnEachResultBoxOpensTheOneMenuAtThePointer)
{
    for (const char* resultBox : {"viewresult", "sourceresult", "commresult"}) {
        SCOPED_TRACE(resultBox);
        ASSERT_TRUE(openMenuOn(resultBox, QPoint(40, 12)));
        QStringList captions;
        for (const QAction* item : popper()->actions())
            captions << item->text();
        EXPECT_EQ(captions,
                  (QStringList{"Clear Full List", "Clear Item List", "Clear Location List",
                               "Clear Suggestions_1", "Clear Suggestions_2", "Clear All Lists"}));
        for (const QAction* item : popper()->actions()) {
            EXPECT_TRUE(item->isEnabled());
            EXPECT_FALSE(item->isCheckable());
            EXPECT_FALSE(item->isSeparator());
        }
        const QPoint pointer = find<QLineEdit>(resultBox)->mapToGlobal(QPoint(40, 12));
        EXPECT_EQ(popper()->pos(), pointer);
        EXPECT_EQ(QApplication::activePopupWidget(), popper())
            << "the edit box's own menu is not shown";
        // openMenuOn() waits just for popper to be visible, so a menu left open would satisfy that
        // wait in the next pass before the new click had any effect.
        QTest::keyClick(popper(), Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !popper()->isVisible(); }));
    }
}

TEST_F(ClearLists, EachItemEmptiesItsOwnList)
{
    const struct
    {
        const char* action;
        const char* box;
    } cases[] = {
        {"ClearFullList1", "viewfull"},      {"ClearSourceList1", "filtsource"},
        {"ClearCommodityList1", "filtcomm"}, {"ClearSuggestions11", "suppcombo"},
        {"ClearSuggestions21", "commcombo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Taken afresh in each pass because all passes share one form: by the second one viewfull
        // is already empty and has to stay that way.
        std::map<std::string, QStringList> before;
        for (const char* name : Boxes)
            before[name] = box(name)->lines();
        const QString editText = box(c.box)->currentText();
        services.sounds.clear();

        ASSERT_TRUE(openMenuOn("sourceresult"));
        choose(c.action);
        EXPECT_EQ(box(c.box)->lineCount(), 0);
        EXPECT_EQ(box(c.box)->currentText(), editText) << "the edit text stays";
        for (const char* name : Boxes) {
            // Compares the characters, as two equal literals need not share an address.
            if (qstrcmp(name, c.box) != 0) {
                EXPECT_EQ(box(name)->lines(), before[name]) << name;
            }
        }
        EXPECT_TRUE(services.sounds.isEmpty());
        // Unlike the sounds, errors and messages are not cleared per pass, so an entry from the
        // start or an earlier pass fails here too.
        EXPECT_TRUE(services.errors.isEmpty());
        EXPECT_TRUE(services.messages.isEmpty());
    }
    EXPECT_EQ(box("viewfull")->currentText(), "View Full  Dropdown List");
}

TEST_F(ClearLists, ClearingLeavesWhatWasBuiltFromTheList)
{
    const QString grandTotal = find<RaisedLabel>("grand")->text();
    ASSERT_EQ(grandTotal, "0,047.50");
    auto* full = box("viewfull");
    find<Notebook>("tabber")->setCurrentWidget(full->parentWidget());
    ASSERT_TRUE(ListInput::pickLine(full, 0));
    const QString fullTotal = find<QLineEdit>("viewresult")->text();
    auto* items = box("filtsource");
    find<Notebook>("tabber")->setCurrentWidget(items->parentWidget());
    ASSERT_TRUE(ListInput::pickLine(items, 0));
    const QString amount = find<QLineEdit>("sourceresult")->text();
    // Read after both picks, because the item filter rewrites the display.
    const QStringList display = find<Memo>("display")->lines();

    ASSERT_TRUE(openMenuOn("viewresult"));
    choose("ClearFullList1");
    ASSERT_TRUE(openMenuOn("sourceresult"));
    choose("ClearSourceList1");
    EXPECT_EQ(full->lineCount(), 0);
    EXPECT_EQ(find<QLineEdit>("viewresult")->text(), fullTotal);
    EXPECT_EQ(find<RaisedLabel>("grand")->text(), grandTotal);
    EXPECT_EQ(find<Memo>("secret2")->lines(), QStringList{"0047.50 05/03/2014  BOOKCASE"});
    EXPECT_EQ(find<QLineEdit>("sourceresult")->text(), amount);
    EXPECT_EQ(find<QLabel>("srcitems")->text(), "01");
    // srcsum counts ten-thousandths: 47.50 * 10000 = 475000.
    EXPECT_EQ(form->srcsum, 475000);
    EXPECT_EQ(find<Memo>("display")->lines(), display);
    EXPECT_EQ(find<ChartView>("Chart1")->barCount(), 1);
}

TEST_F(ClearLists, ClearAllListsThenARestartGivesFiveEmptyListsWithoutAMessage)
{
    ASSERT_TRUE(openMenuOn("sourceresult"));
    choose("ClearAllLists1");
    for (const char* name : Boxes)
        EXPECT_EQ(box(name)->lineCount(), 0) << name;
    EXPECT_EQ(box("filtsource")->currentText(), "Filter Item Dropdown List");
    EXPECT_EQ(box("filtcomm")->currentText(), "Filter Location DropDown List");

    // SetUp filled these files, so finding them empty after stop() shows that the cleared lists
    // were written back.
    stop();
    for (const char* name : ListFileNames)
        EXPECT_EQ(dir.read(QString::fromLatin1(name)), QByteArray()) << name;
    services.errors.clear();
    start();
    EXPECT_TRUE(services.errors.isEmpty()) << services.errors.join(u'|').toStdString();
    // box() looks each widget up again, so no pointer from before stop() is used on the restarted
    // form.
    for (const char* name : Boxes)
        EXPECT_EQ(box(name)->lineCount(), 0) << name;
}

} // namespace
