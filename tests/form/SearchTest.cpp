/*
 * Drives a search of the full list as a user would, by mouse clicks and typed keys, and reads the
 * outcome from the form's widgets and the recorded sounds and messages. Each test calls startWith
 * first, which writes the list files, starts the form and finds the widgets that the other helpers
 * use. A search then runs from the Search button through the find text to repeated Find Next
 * presses. Each hit moves the selection, the counter, the three labels and the fixer memo
 * together, and a press without a hit gives a message and closes the dialog a little later.
 */
#include "FormFixture.h"

#include "ListFile.h"

#include "FindDialog.h"
#include "ListHolder.h"
#include "Memo.h"
#include "Notebook.h"
#include "Wait.h"

#include "QtPrinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

namespace {

// BOOKCASE and LAMP share BATHROOM and the year 2004, while TABLE between them has neither, so a
// search for either text must skip a line. The cost takes 7 characters, the date starts at index 8
// and the item at index 20.
const QString Bookcase = QStringLiteral("0047.50 05/03/2004  BOOKCASE  BATHROOM");
const QString Table = QStringLiteral("0010.00 06/03/2014  TABLE  KITCHEN");
const QString Lamp = QStringLiteral("0125.00 07/03/2004  LAMP  BATHROOM");
const QString NoMoreMatches = QStringLiteral("   No More Matches for ");

// The form on its View Full List page, driven through the Search button and the find dialog.
class FullListSearch : public FormFixture
{
protected:
    void startWith(const QStringList& fullList)
    {
        // The other four files exist but are empty, so start-up has no missing file to report and
        // the tests can expect an empty error list.
        for (const char* name : {"qorv.zkj", "qorv.zvb", "qorv.zte", "qorv.zsb"})
            dir.write(QString::fromLatin1(name), QByteArray());
        dir.write("qorv.zxn", ListFile::serialize(fullList));
        start();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        find<Notebook>("tabber")->setCurrentIndex(2);
        viewfull = find<ListHolder>("viewfull");
        fixer = find<Memo>("fixer");
        dialog = find<FindDialog>("FindDialog1");
        // These widgets belong to the form of this start. A test that stops and starts again has
        // to come through here to get the new ones.
        findBox = dialog->findChild<QLineEdit*>("findBox");
        findNext = dialog->findChild<QPushButton*>("findNext");
        ASSERT_TRUE(viewfull && fixer && dialog && findBox && findNext);
        picks = std::make_unique<QSignalSpy>(viewfull, &ListHolder::picked);
        // Cleared last, because start-up and page changes play sounds too. From here on the
        // records hold only what the search causes.
        services.sounds.clear();
        services.messages.clear();
    }

    void pressSearch() { QTest::mouseClick(find<QPushButton>("searcher"), Qt::LeftButton); }
    void typeFindText(const QString& text)
    {
        // The box keeps its text from one opening to the next, so the old text is selected and the
        // first key typed replaces it.
        findBox->selectAll();
        QTest::keyClicks(findBox, text);
    }
    void pressFindNext() { QTest::mouseClick(findNext, Qt::LeftButton); }
    QString caption(const char* name) const { return find<QLabel>(name)->text(); }
    bool waitForClose() const
    {
        // After the last Find Next the dialog closes only once events are processed, so the state
        // is polled. Both conditions count: the dialog is gone and the list can be used again.
        return waitUntil([&] { return !dialog->isVisible() && viewfull->isEnabled(); });
    }
    // Presses Find Next until the dialog closes; the index selected at each hit.
    QList<int> walkToTheEnd()
    {
        QList<int> hits;
        // A list of n lines gives at most n hits and then one press that reports the end, so 3
        // lines need up to 4 presses. The bound stops the loop if the end is never reported, and
        // the wait below then fails the test.
        for (int press = 0; press <= viewfull->lineCount(); ++press) {
            const int messages = static_cast<int>(services.messages.size());
            pressFindNext();
            // A new message marks the end. That press selected no line, so no index is recorded
            // for it.
            if (services.messages.size() > messages)
                break;
            hits << viewfull->selectedIndex();
        }
        EXPECT_TRUE(waitForClose());
        return hits;
    }
    void expectDisplay(const char* cost, const char* date, const char* text) const
    {
        EXPECT_EQ(caption("cash"), QString::fromLatin1(cost));
        EXPECT_EQ(caption("showdate"), QString::fromLatin1(date));
        EXPECT_EQ(caption("shower"), QString::fromLatin1(text));
    }

    ListHolder* viewfull = nullptr;
    Memo* fixer = nullptr;
    FindDialog* dialog = nullptr;
    QLineEdit* findBox = nullptr;
    QPushButton* findNext = nullptr;
    // Counts the picks of the current list holder, and is made anew by each startWith.
    std::unique_ptr<QSignalSpy> picks;
};

TEST_F(FullListSearch, ShowsTheSearchComponentsAtStart)
{
    startWith({Bookcase});
    EXPECT_EQ(caption("Label1"), QStringLiteral("Cost"));
    EXPECT_EQ(caption("Label2"), QStringLiteral("Date"));
    EXPECT_EQ(caption("Label3"), QStringLiteral("Item+Location"));
    EXPECT_EQ(caption("Label11"), QStringLiteral("Search Instance"));
    EXPECT_EQ(caption("scorecap"), QStringLiteral("00"));
    EXPECT_EQ(find<QPushButton>("searcher")->text(), QStringLiteral("Search"));
    // Until the first hit the three labels show these words in place of an entry.
    expectDisplay("Price", "Date", "Item+Location");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->parentWidget(), form.get());
}

TEST_F(FullListSearch, WalksHitByHitThenReportsTheEndAndClosesAfterwards)
{
    startWith({Bookcase, Table, Lamp});
    pressSearch();
    EXPECT_TRUE(dialog->isVisible());
    // The dialog is not modal, so the form's tabs and its Search button still work while it is
    // open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(viewfull->isEnabled()) << "enabled until the first Find Next";
    EXPECT_EQ(viewfull->currentText(), QStringLiteral("View Full  Dropdown List"))
        << "clearing an empty selection keeps the box's text";
    typeFindText("bath");

    pressFindNext();
    EXPECT_EQ(viewfull->selectedIndex(), 0);
    EXPECT_EQ(viewfull->currentText(), Bookcase);
    EXPECT_FALSE(viewfull->isEnabled());
    EXPECT_EQ(caption("scorecap"), QStringLiteral("01"));
    expectDisplay("0047.50", "05/03/2004", "BOOKCASE  BATHROOM");
    EXPECT_EQ(fixer->lines(), QStringList{Bookcase});

    // Return in the find box does the same as a click on Find Next.
    QTest::keyClick(findBox, Qt::Key_Return);
    EXPECT_EQ(viewfull->selectedIndex(), 2);
    EXPECT_EQ(caption("scorecap"), QStringLiteral("02"));
    expectDisplay("0125.00", "07/03/2004", "LAMP  BATHROOM");
    EXPECT_EQ(fixer->lines(), (QStringList{Bookcase, Lamp}));
    EXPECT_EQ(form->searchpos, 3);

    pressFindNext();
    EXPECT_EQ(services.messages, QStringList{NoMoreMatches + "bath"}) << "as typed";
    EXPECT_EQ(viewfull->selectedIndex(), -1);
    EXPECT_TRUE(dialog->isVisible()) << "the close waits until Find Next has returned";
    EXPECT_FALSE(viewfull->isEnabled());

    EXPECT_TRUE(waitForClose());
    EXPECT_EQ(viewfull->selectedIndex(), -1);
    // The end clears only the selection. Counter, labels and memo still show the last hit.
    EXPECT_EQ(caption("scorecap"), QStringLiteral("02"));
    expectDisplay("0125.00", "07/03/2004", "LAMP  BATHROOM");
    EXPECT_EQ(fixer->lines(), (QStringList{Bookcase, Lamp}));
    EXPECT_EQ(form->searchpos, 3);
    EXPECT_EQ(form->foundcount, 2);
    EXPECT_EQ(services.sounds, (QVector<int>{1, 1, 1})) << "Search and each hit";
    EXPECT_EQ(picks->count(), 0) << "selecting a hit is no pick";
    EXPECT_TRUE(services.errors.isEmpty());
}

TEST_F(FullListSearch, FindTextsAndTheLinesTheyFind)
{
    const struct
    {
        const char* name;
        QString typed;
        QList<int> hits;
    } cases[] = {
        {"LowerCaseFindsUpperCase", "bath", {0, 2}},
        {"CostColumn", "47.5", {0}},
        {"YearOfTheDate", "2004", {0, 2}},
        {"OneBlankFindsEveryLine", " ", {0, 1, 2}},
        {"AcrossTheColumns", "2004  lamp", {2}},
        {"LastLineThenTheEnd", "lamp", {2}},
        {"Nowhere", "sofa", {}},
        {"EmptyFindText", "", {}},
    };
    const QStringList lines{Bookcase, Table, Lamp};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start for each case, since memo, messages and sounds would otherwise carry over
        // from the case before.
        startWith(lines);
        pressSearch();
        typeFindText(c.typed);
        EXPECT_EQ(walkToTheEnd(), c.hits);

        QStringList found;
        for (const int i : c.hits)
            found << lines.at(i);
        EXPECT_EQ(fixer->lines(), found);
        EXPECT_EQ(services.messages, QStringList{NoMoreMatches + c.typed});
        // One fixed zero is enough padding here, as no case has more than 3 hits.
        EXPECT_EQ(caption("scorecap"), QStringLiteral("0%1").arg(c.hits.size()));
        EXPECT_EQ(services.sounds, QVector<int>(1 + c.hits.size(), 1))
            << "Search and each hit play the second sound; the end plays none";
        // With or without hits, a finished walk leaves the position at the line count.
        EXPECT_EQ(form->searchpos, 3);
        stop();
    }
}

TEST_F(FullListSearch, EmptyListEndsAtTheFirstFindNext)
{
    startWith({});
    pressSearch();
    typeFindText("bath");
    pressFindNext();
    EXPECT_EQ(services.messages, QStringList{NoMoreMatches + "bath"});
    EXPECT_TRUE(waitForClose());
    EXPECT_EQ(caption("scorecap"), QStringLiteral("00"));
    EXPECT_EQ(fixer->lineCount(), 0);
    EXPECT_EQ(form->searchpos, 0);
    expectDisplay("Price", "Date", "Item+Location");
}

TEST_F(FullListSearch, PastedLowerCaseIsNeverFoundAndShortLinesShowWhatTheyHave)
{
    // The find text is put in upper case but the list line is compared as it stands, so typing
    // "vase" looks for VASE and misses this line.
    const QString pasted = QStringLiteral("0002.00 08/03/2014  vase  HALL");
    // This line ends inside the date column. The labels get the part that is there, "09/03", and
    // an empty item.
    const QString shortLine = QStringLiteral("0003.00 09/03");
    startWith({pasted, shortLine});
    pressSearch();
    typeFindText("vase");
    EXPECT_EQ(walkToTheEnd(), QList<int>{});

    pressSearch();
    typeFindText("09/03");
    pressFindNext();
    EXPECT_EQ(viewfull->selectedIndex(), 1);
    expectDisplay("0003.00", "09/03", "");
    // The first search had no hit and added nothing, so this is the only line.
    EXPECT_EQ(fixer->lines(), QStringList{shortLine});
}

TEST_F(FullListSearch, SearchWhileOpenStartsAgainFromTheFirstLine)
{
    startWith({Bookcase, Table, Lamp});
    pressSearch();
    typeFindText("bath");
    pressFindNext();
    pressFindNext();
    ASSERT_EQ(caption("scorecap"), QStringLiteral("02"));

    // A second press of Search resets position, counter and selection, but leaves the find text,
    // the labels, the memo and the disabled list as they were.
    pressSearch();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findText(), QStringLiteral("bath"));
    EXPECT_EQ(caption("scorecap"), QStringLiteral("00"));
    EXPECT_EQ(viewfull->selectedIndex(), -1);
    EXPECT_FALSE(viewfull->isEnabled()) << "a Find Next had run";
    EXPECT_EQ(form->searchpos, 0);
    expectDisplay("0125.00", "07/03/2004", "LAMP  BATHROOM");

    pressFindNext();
    EXPECT_EQ(viewfull->selectedIndex(), 0);
    EXPECT_EQ(caption("scorecap"), QStringLiteral("01"));
    // The memo is not cleared by the restart, so BOOKCASE is in it twice.
    EXPECT_EQ(fixer->lines(), (QStringList{Bookcase, Lamp, Bookcase}));
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(FullListSearch, CancelAfterHitsFreesTheListAndKeepsTheDisplay)
{
    startWith({Bookcase, Table, Lamp});
    pressSearch();
    typeFindText("kitchen");
    pressFindNext();
    ASSERT_FALSE(viewfull->isEnabled());

    QTest::mouseClick(dialog->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    // Cancel takes effect at once, so unlike after the last hit no waiting is needed.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(viewfull->isEnabled());
    EXPECT_EQ(viewfull->selectedIndex(), -1);
    EXPECT_EQ(caption("scorecap"), QStringLiteral("01"));
    expectDisplay("0010.00", "06/03/2014", "TABLE  KITCHEN");
    EXPECT_EQ(fixer->lines(), QStringList{Table});
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(FullListSearch, HitsOfSuccessiveSearchesPileUpInFixer)
{
    startWith({Bookcase, Table, Lamp});
    pressSearch();
    typeFindText("bath");
    walkToTheEnd();
    EXPECT_EQ(caption("scorecap"), QStringLiteral("02")) << "until Search is pressed";

    pressSearch();
    EXPECT_EQ(caption("scorecap"), QStringLiteral("00"));
    EXPECT_EQ(dialog->findText(), QStringLiteral("bath")) << "kept from the last opening";
    // Nothing is typed before this walk; it runs on the kept text and finds the same two lines
    // again.
    walkToTheEnd();
    pressSearch();
    typeFindText("table");
    walkToTheEnd();

    // Two hits, the same two again, then one: five lines in the order found.
    EXPECT_EQ(fixer->lines(), (QStringList{Bookcase, Lamp, Bookcase, Lamp, Table}));
    EXPECT_EQ(services.messages.size(), 3);
}

TEST_F(FullListSearch, FindNextWorksOnAnyPageAndWalksTheListAsItStands)
{
    startWith({Bookcase, Table, Lamp});
    pressSearch();
    typeFindText("bath");
    QTabBar* tabs = find<Notebook>("tabber")->tabBar();
    // The click reaches the tab although the dialog is open, and the search goes on from another
    // page.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    ASSERT_EQ(find<Notebook>("tabber")->currentIndex(), 0);

    pressFindNext();
    EXPECT_EQ(caption("scorecap"), QStringLiteral("01"));
    EXPECT_EQ(caption("cash"), QStringLiteral("0047.50"));

    // The list shrinks below the position (as by a clear command): the next press ends at once.
    viewfull->deleteLine(2);
    // Only BOOKCASE is left. The position is 1 after the first hit and the list now has 1 line, so
    // there is nothing more to look at.
    viewfull->deleteLine(1);
    pressFindNext();
    EXPECT_EQ(services.messages, QStringList{NoMoreMatches + "bath"});
    EXPECT_EQ(form->searchpos, 1);
    EXPECT_TRUE(waitForClose());
}

TEST_F(FullListSearch, ClosingTheProgramWhileSearchingClosesTheDialog)
{
    startWith({Bookcase, Table});
    pressSearch();
    typeFindText("bath");
    pressFindNext();
    // The guarded pointer turns null when the dialog is destroyed, which the plain member cannot
    // show.
    QPointer<FindDialog> open = dialog;
    stop();
    EXPECT_TRUE(open.isNull());
    EXPECT_TRUE(services.errors.isEmpty());
    // An open search with its list disabled does not keep the list from being saved unchanged.
    EXPECT_EQ(dir.read("qorv.zxn"), ListFile::serialize({Bookcase, Table}));
}

} // namespace
