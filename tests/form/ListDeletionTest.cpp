/*
 * Checks that the Delete key removes a line from the one list it is pressed in, and from no other.
 * SetUp writes five small list files, starts the form on them and keeps a copy of the loaded lines
 * in `stored`, against which later states are compared. A typical test shows the page of a box,
 * opens its drop-down list and highlights a line with the pointer, presses the key, then closes
 * the list and compares. Further tests cover the height of the open list, sorting, other keys, and
 * boxes with nothing highlighted or selected.
 */
#include "FormFixture.h"
#include "ListInput.h"
#include "QtPrinters.h"

#include "Notebook.h"

#include <QApplication>

namespace {

// The names of the five list boxes, used to look them up and as the keys of `stored`.
const char* const Boxes[] = {"suppcombo", "commcombo", "viewfull", "filtsource", "filtcomm"};

class ListDeletion : public FormFixture
{
protected:
    void SetUp() override
    {
        // The files must be in place before start(), which loads them. Every list gets three
        // lines, so that deleting the middle one leaves a neighbour on both sides.
        dir.write("qorv.zkj", "BED\r\nBOOKCASE\r\nTABLE\r\n");
        dir.write("qorv.zvb", "ATTIC\r\nBATHROOM\r\nKITCHEN\r\n");
        dir.write("qorv.zxn", "0001.00 05/03/2014  BED  ATTIC\r\n"
                              "0002.00 05/03/2014  BOOKCASE  BATHROOM\r\n"
                              "0003.00 05/03/2014  TABLE  KITCHEN\r\n");
        dir.write("qorv.zte", "0001.00 05/03/2014  BED\r\n"
                              "0002.00 05/03/2014  BOOKCASE\r\n"
                              "0003.00 05/03/2014  TABLE\r\n");
        dir.write("qorv.zsb", "0001.00 05/03/2014  ATTIC\r\n"
                              "0002.00 05/03/2014  BATHROOM\r\n"
                              "0003.00 05/03/2014  KITCHEN\r\n");
        start();
        form->show();
        // Taken from the boxes and not from the file texts, so later comparisons are with what was
        // really loaded.
        for (const char* name : Boxes)
            stored[name] = box(name)->lines();
        services.sounds.clear();
    }
    ListHolder* box(const char* name) const { return find<ListHolder>(name); }
    // The box must be on the visible page before its list can be opened or take keys. Changing the
    // page plays a sound, which is cleared so that expectNothingReported sees just what the key
    // causes.
    void showPageOf(ListHolder* holder)
    {
        find<Notebook>("tabber")->setCurrentWidget(holder->parentWidget());
        services.sounds.clear();
    }
    // Opens the drop-down list and points at line `row`, which the list then highlights.
    void pointAt(ListHolder* holder, int row)
    {
        ASSERT_TRUE(ListInput::openDropDown(holder));
        // From outside the list first: a pointer that stays where it was sends no move.
        QTest::mouseMove(holder->view()->viewport(), QPoint(-10, -10));
        QTest::mouseMove(holder->view()->viewport(), ListInput::lineRect(holder, row).center());
        // Waits for the highlight, since a key sent earlier could meet another current line. A
        // failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return holder->view()->currentIndex().row() == row; }));
    }
    // The key as it reaches the focused widget: the open drop-down list, or the box.
    void press(ListHolder* holder, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // An open drop-down list is a popup window with a focus widget of its own, so a key sent
        // to the box would miss the way a user's key takes.
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup->focusWidget() : holder, key, modifiers);
    }
    void closeDropDown(ListHolder* holder)
    {
        // Escape is sent only to an open list, so the helper can be called whether or not the key
        // before it closed the list.
        if (holder->view()->isVisible())
            press(holder, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !holder->view()->isVisible(); }));
    }
    // Every list but the named one as it was loaded.
    void expectOtherListsUnchanged(const char* changed)
    {
        for (const char* name : Boxes) {
            // qstrcmp compares the characters of the names, so the caller may pass any equal
            // string and not just the pointer from Boxes.
            if (qstrcmp(name, changed) != 0) {
                EXPECT_EQ(box(name)->lines(), stored[name]) << name;
            }
        }
    }
    void expectNothingReported()
    {
        EXPECT_TRUE(services.errors.isEmpty());
        EXPECT_TRUE(services.messages.isEmpty());
        EXPECT_TRUE(services.sounds.isEmpty());
    }

    // The expected lines by box name. A test that deletes on purpose must update its entry, or the
    // next comparison reports the change as an error.
    std::map<std::string, QStringList> stored;
};

TEST_F(ListDeletion, DeleteRemovesTheHighlightedLineFromThatListOnly)
{
    const Qt::KeyboardModifiers modifiers[] = {
        Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::KeypadModifier,
    };
    int round = 0;
    for (const char* name : Boxes) {
        SCOPED_TRACE(name);
        ListHolder* holder = box(name);
        // Each box is paired with one modifier, the first with none and the last with the keypad
        // flag. The array therefore needs at least as many entries as Boxes.
        const Qt::KeyboardModifiers held = modifiers[round++];
        showPageOf(holder);
        pointAt(holder, 1);
        press(holder, Qt::Key_Delete, held);
        QStringList expected = stored[name];
        expected.removeAt(1);
        EXPECT_EQ(holder->lines(), expected) << "modifiers " << held.toInt();
        closeDropDown(holder);
        expectNothingReported();
        // The shortened list becomes the new state to compare with; in the second round the first
        // box is expected to have two lines, not three.
        stored[name] = expected;
        expectOtherListsUnchanged(name);
    }

    // The files are read after stop(), to see that the BOOKCASE line is gone from disk as well as
    // from the boxes.
    stop();
    EXPECT_EQ(dir.read("qorv.zxn"), QByteArray("0001.00 05/03/2014  BED  ATTIC\r\n"
                                               "0003.00 05/03/2014  TABLE  KITCHEN\r\n"));
    EXPECT_EQ(dir.read("qorv.zte"), QByteArray("0001.00 05/03/2014  BED\r\n"
                                               "0003.00 05/03/2014  TABLE\r\n"));
}

TEST_F(ListDeletion, OpenListFitsItsLinesAfterADelete)
{
    ListHolder* full = box("viewfull");
    showPageOf(full);
    pointAt(full, 1);
    QWidget* openList = full->view()->window();
    const int heightBefore = openList->height();
    press(full, Qt::Key_Delete);
    ASSERT_EQ(full->lineCount(), 2);
    ASSERT_TRUE(full->view()->isVisible()) << "the list stays open";
    // Measured while the list is still open. The list opened afresh further down gives the right
    // height for two lines, so a list that kept its old height or shrank by a wrong amount would
    // fail.
    const int heightAfter = openList->height();
    EXPECT_LT(heightAfter, heightBefore);

    // As high as the list opened anew with the two lines left.
    closeDropDown(full);
    ASSERT_TRUE(ListInput::openDropDown(full));
    EXPECT_EQ(heightAfter, full->view()->window()->height());
    closeDropDown(full);
}

TEST_F(ListDeletion, FullListLineLeavesTheItemAndLocationLines)
{
    ListHolder* full = box("viewfull");
    showPageOf(full);
    pointAt(full, 0);
    press(full, Qt::Key_Delete);
    EXPECT_EQ(full->lineCount(), 2);
    expectOtherListsUnchanged("viewfull");
    EXPECT_EQ(box("filtsource")->line(0), "0001.00 05/03/2014  BED");
    EXPECT_EQ(box("filtcomm")->line(0), "0001.00 05/03/2014  ATTIC");
}

TEST_F(ListDeletion, SuggestionsStaySortedAndNewOnesGoToTheirPlace)
{
    ListHolder* items = box("suppcombo");
    showPageOf(items);
    pointAt(items, 1);
    press(items, Qt::Key_Delete);
    closeDropDown(items);
    EXPECT_EQ(items->lines(), (QStringList{"BED", "TABLE"}));
    items->addLine("CHAIR");
    EXPECT_EQ(items->lines(), (QStringList{"BED", "CHAIR", "TABLE"}));
}

TEST_F(ListDeletion, OtherKeysRemoveNothing)
{
    ListHolder* holder = box("filtsource");
    showPageOf(holder);
    // The full stop has the Delete key's code as a character.
    for (Qt::Key key : {Qt::Key_Period, Qt::Key_Backspace, Qt::Key_D, Qt::Key_Insert}) {
        SCOPED_TRACE(key);
        // Highlighted anew for every key, because closeDropDown ended the round before.
        pointAt(holder, 1);
        press(holder, key);
        closeDropDown(holder);
        EXPECT_EQ(holder->lines(), stored["filtsource"]);
    }
}

// Two cases for every box: closed with no selection, and open with a current line that the pointer
// has not highlighted. The second shows that a current line alone is not enough for a deletion.
TEST_F(ListDeletion, WithoutAMarkedLineNothingIsRemoved)
{
    for (const char* name : Boxes) {
        SCOPED_TRACE(name);
        ListHolder* holder = box(name);
        showPageOf(holder);
        press(holder, Qt::Key_Delete);
        EXPECT_EQ(holder->lines(), stored[name]) << "a closed box with no line selected";

        // Opening the list makes its first line current, but highlights nothing.
        ASSERT_TRUE(ListInput::openDropDown(holder));
        press(holder, Qt::Key_Delete);
        closeDropDown(holder);
        EXPECT_EQ(holder->lines(), stored[name]) << "an open list with no line highlighted";
        expectNothingReported();
    }
}

TEST_F(ListDeletion, RightAfterAPickNothingIsSelected)
{
    ListHolder* holder = box("filtsource");
    showPageOf(holder);
    ASSERT_TRUE(ListInput::pickLine(holder, 2));
    // The list has closed after the pick, so this key goes to the box, where the pick has left no
    // selection to delete.
    press(holder, Qt::Key_Delete);
    EXPECT_EQ(holder->lines(), stored["filtsource"]);
}

TEST_F(ListDeletion, LineLeftSelectedByAFailedFilterIsRemovedFromTheClosedBox)
{
    ListHolder* holder = box("filtsource");
    holder->setLines({"0001.00 05/03/2014  BED", "00x2.00 05/03/2014  BED", "LAST"});
    showPageOf(holder);
    ASSERT_TRUE(ListInput::pickLine(holder, 0));
    ASSERT_EQ(holder->selectedIndex(), 0) << services.errors.join(u'|').toStdString();
    press(holder, Qt::Key_Delete);
    EXPECT_EQ(holder->lines(), (QStringList{"00x2.00 05/03/2014  BED", "LAST"}));
}

} // namespace
