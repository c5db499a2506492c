/*
 * Drives the Print page as a user would, choosing a view by its radio button, editing the display,
 * then saving, printing or previewing the chart. Choosing a view copies a list or a result into
 * the shared display and sets the captions and buttons; Save Changes writes the display back to
 * the list whose radio is checked, and Print writes it to Print.txt. Most of the rules hang on
 * which radio is checked: Print moves the check to the hidden one, after which no view counts as
 * chosen. The tests fill the result memos themselves, and look at the list files after a stop,
 * since that is when they are written.
 */
#include "FormFixture.h"

#include "ChartView.h"
#include "ColourButton.h"
#include "ListHolder.h"
#include "Memo.h"
#include "Notebook.h"
#include "OutlinedLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

#include <string_view>

// Not in an unnamed namespace: the form lets this fixture reach its helper for the tab strip.
class PrintPage : public FormFixture
{
protected:
    // Positions on the tab strip, counted from 0. They have to follow the order of the notebook's
    // pages; startOnPrintPage stops with a failure if PrintTab no longer leads to the page with
    // that index.
    static constexpr int PrintTab = 6;
    static constexpr int ViewFullListTab = 2;
    static constexpr int ChartTab = 5;

    // The three lists get 2, 1 and 0 entries, so a view that loads the wrong list shows a wrong
    // count. Being declared here, this hides any inherited function of the same name.
    void writeLists()
    {
        dir.write("qorv.zxn", "0047.50 05/03/2014  BOOKCASE  BATHROOM\r\n"
                              "0010.00 06/03/2014  TABLE  KITCHEN\r\n");
        dir.write("qorv.zte", "0047.50 05/03/2014  BOOKCASE\r\n");
        dir.write("qorv.zsb", "");
    }

    // Starts with the lists above, shows the window and opens the Print page by its tab.
    void startOnPrintPage()
    {
        writeLists();
        start();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTabBar* bar = find<Notebook>("tabber")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(PrintTab).center());
        ASSERT_EQ(find<Notebook>("tabber")->currentIndex(), PrintTab);
        // Opening the page by its tab plays a sound of its own. Clearing the records here lets
        // each test state the exact sounds that its own actions cause.
        services.sounds.clear();
        services.errors.clear();
    }

    QRadioButton* radio(const char* name) const { return find<QRadioButton>(name); }
    Memo* display() const { return find<Memo>("display"); }

    // Clicks the middle of the round indicator, where the current style draws it. The middle of
    // the whole widget can lie beyond the end of a short caption, and a click there does not check
    // the button.
    void choose(const char* name)
    {
        QRadioButton* button = radio(name);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
    }
    // The click goes through the mouse, so a disabled button ignores it. Several tests rely on
    // that to show that a handler cannot be reached.
    void click(const char* name) { QTest::mouseClick(find<ColourButton>(name), Qt::LeftButton); }

    // Puts the cursor at the end of the display, as the user would, and types.
    void typeAtEnd(const QString& text)
    {
        Memo* memo = display();
        QTest::mouseClick(memo->viewport(), Qt::LeftButton);
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(memo, text);
    }
    // Qt Test's keyClicks takes ASCII only; a key for each character, as a keyboard sends it.
    static void typeCharacters(QWidget* widget, const QString& text)
    {
        // The key code comes from the capital and the text from the character itself, so "a" is
        // sent as Key_A with the text "a". Making it a capital is left to the display.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
    // Leaves the cursor on a new empty line below the typed one, ready for a further typeAtEnd.
    void typeNewLineAtEnd(const QString& text)
    {
        typeAtEnd(QString());
        QTest::keyClicks(display(), text);
        QTest::keyClick(display(), Qt::Key_Return);
    }

    // Returns names in the fixed order of the loop, so a result can be compared with a plain list.
    // The hidden button is included because it is the one checked after Print.
    QStringList checkedRadios() const
    {
        QStringList names;
        for (const char* name : {"R1", "R2", "R3", "R4", "R5", "R6", "hider"}) {
            if (radio(name)->isChecked())
                names << QString::fromLatin1(name);
        }
        return names;
    }

    // The form hands the editor an absolute path, so the expected value has to be made absolute as
    // well.
    QString printFilePath() const
    {
        return QFileInfo(dir.filePath("Print.txt")).absoluteFilePath();
    }

    // A click on the View Full List tab, then back to the Print page.
    void visitViewFullList()
    {
        // Two page changes, and therefore two sounds with the number 0, which callers have to
        // count or clear.
        QTabBar* bar = find<Notebook>("tabber")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(ViewFullListTab).center());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(PrintTab).center());
    }

    // Must stay the same, byte for byte, as what writeLists puts into qorv.zxn.
    static constexpr const char* FullList = "0047.50 05/03/2014  BOOKCASE  BATHROOM\r\n"
                                            "0010.00 06/03/2014  TABLE  KITCHEN\r\n";
};

namespace {

TEST_F(PrintPage, StartsWithNothingChosenAndAReadOnlyDisplay)
{
    startOnPrintPage();
    Memo* memo = display();
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineCount(), 0);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(checkedRadios().isEmpty());
    EXPECT_FALSE(radio("hider")->isVisible());
    EXPECT_EQ(find<OutlinedLabel>("disp")->text(), QString());
    EXPECT_EQ(find<ColourButton>("printme")->text(), QStringLiteral("Print"));
    // The buttons start enabled although no view is chosen, so their handlers must cope with being
    // run in that state; later tests click each of them like this.
    for (const char* name : {"modify", "printme", "chrtprn"})
        EXPECT_TRUE(find<ColourButton>(name)->isEnabled()) << name;

    const QStringList captions = {"View Full List", "Item List",         "Location List",
                                  "Filtered Item",  "Filtered Location", "Search Results"};
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "R" + QByteArray::number(i + 1);
        EXPECT_EQ(radio(name.constData())->text(), captions.at(i)) << name.constData();
        EXPECT_EQ(radio(name.constData())->parentWidget(), radio("hider")->parentWidget())
            << "all seven lie on the page itself, so they form one group";
    }
    EXPECT_EQ(radio("R6")->toolTip(), QStringLiteral("Last Search\nResult"));
    EXPECT_EQ(find<ColourButton>("modify")->toolTip(),
              QStringLiteral("Save any Changes to\nDisplayed List."));
    EXPECT_EQ(find<ColourButton>("printme")->toolTip(),
              QStringLiteral("Print using\nWindow's NotePad."));
    EXPECT_EQ(find<ColourButton>("chrtprn")->text(), QStringLiteral("Print Chart"));

    QLineEdit* commresult = find<QLineEdit>("commresult");
    EXPECT_TRUE(commresult->isReadOnly());
    EXPECT_EQ(commresult->text(), QString());
    EXPECT_EQ(commresult->toolTip(), QStringLiteral("Results Box"));
}

TEST_F(PrintPage, EachViewShowsItsListAndSetsTheButtons)
{
    struct Case
    {
        const char* radio;
        QByteArray shown;
        const char* disp;
        bool modify;
        bool chrtprn;
        bool editable;
        QString commresult = {};
        // A row that leaves out its last two members gets an empty result text and a one-line
        // location result.
        QStringList secret = {"L"};
    };
    // The count in the caption is that of the source lines, blank ones included: "A", "" and "B"
    // make 3. For R5 the text of the results box is added below as a line that is not counted, so
    // one result line gives two shown lines but "1 Items". With both empty that added line is
    // still there, as a bare CR LF.
    const Case cases[] = {
        {"R1", FullList, "View Full List 2 Items", true, false, true},
        {"R2", "0047.50 05/03/2014  BOOKCASE\r\n", "Item List 1 Items", true, false, true},
        {"R3", "", "Location List 0 Items", true, false, true},
        {"R4", "A\r\n\r\nB\r\n", "Filtered Item 3 Items", false, true, false},
        {"R5", "L\r\nAmount for Filtered Location is  0012.50\r\n", "Filtered Location 1 Items",
         false, true, false, "Amount for Filtered Location is  0012.50"},
        {"R5", "\r\n", "Filtered Location 0 Items", false, true, false, {}, {}},
        {"R6", "H1\r\nH2\r\n", "Search Results 2 Items", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.radio) + " " + c.disp);
        // Each row needs a new form. Once R1, R2 or R3 has been chosen the display stays editable,
        // which would spoil the read-only check of the rows after it.
        startOnPrintPage();
        find<Memo>("secret2")->setLines({"A", "", "B"});
        find<Memo>("secret")->setLines(c.secret);
        find<Memo>("fixer")->setLines({"H1", "H2"});
        find<QLineEdit>("commresult")->setText(c.commresult);
        // The opposite of what the view sets, so that each state is seen to change.
        find<ColourButton>("modify")->setEnabled(!c.modify);
        find<ColourButton>("chrtprn")->setEnabled(!c.chrtprn);

        choose(c.radio);
        EXPECT_EQ(services.sounds, QVector<int>{1});
        EXPECT_EQ(checkedRadios(), QStringList{QString::fromLatin1(c.radio)});
        EXPECT_EQ(display()->textBytes(), c.shown);
        EXPECT_EQ(find<OutlinedLabel>("disp")->text(), QString::fromLatin1(c.disp));
        // The caption is put together from the radio's own text, for instance "Print Item List"
        // for R2.
        EXPECT_EQ(find<ColourButton>("printme")->text(), "Print " + radio(c.radio)->text());
        EXPECT_EQ(find<ColourButton>("modify")->isEnabled(), c.modify);
        EXPECT_EQ(find<ColourButton>("chrtprn")->isEnabled(), c.chrtprn);
        EXPECT_EQ(display()->isReadOnly(), !c.editable);
        EXPECT_EQ(find<ListHolder>("viewfull")->lineCount(), 2) << "the source stays as it was";
        EXPECT_EQ(find<Memo>("secret")->lines(), c.secret);
        stop();
    }
}

TEST_F(PrintPage, EveryCaptionOfPrintFitsItsButton)
{
    startOnPrintPage();
    auto* printme = find<ColourButton>("printme");
    for (const char* name : {"R1", "R2", "R3", "R4", "R5", "R6"}) {
        choose(name);
        SCOPED_TRACE(printme->text().toStdString());
        // The width is the one the button has on the page, while the size hint grows with the
        // caption, so a longer radio text can break this.
        EXPECT_LE(printme->sizeHint().width(), printme->width());
    }
}

TEST_F(PrintPage, ChoosingTheCheckedViewAgainDoesNothing)
{
    startOnPrintPage();
    choose("R1");
    // The list has two entries and ends in a line break, so the typed word becomes the third line,
    // index 2.
    typeAtEnd("new");
    choose("R1");
    EXPECT_EQ(services.sounds, QVector<int>{1}) << "no second sound";
    EXPECT_EQ(display()->line(2), QStringLiteral("NEW")) << "no reload: the edits stay";

    choose("R2");
    EXPECT_EQ(services.sounds, (QVector<int>{1, 1})) << "unchecking R1 ran nothing";
    EXPECT_EQ(checkedRadios(), QStringList{"R2"});
    EXPECT_EQ(display()->lineCount(), 1) << "the unsaved edits are dropped";
}

TEST_F(PrintPage, CheckingFromCodeRunsTheHandlerOnlyWhenNotCheckedYet)
{
    startOnPrintPage();
    find<Memo>("secret2")->setLines({"A"});
    // Qt's setChecked signals a toggle when the state changes but sends no click, so a handler
    // tied to clicks would not run here.
    radio("R4")->setChecked(true);
    EXPECT_EQ(services.sounds, QVector<int>{1});
    EXPECT_EQ(find<OutlinedLabel>("disp")->text(), QStringLiteral("Filtered Item 1 Items"));

    // A filter run again while R4 is checked leaves its own display and the captions alone.
    display()->setLines({"A", "Amount line"});
    // R4 is checked already, so nothing toggles. If the handler did run, it would reload the
    // single line "A" and bring the count back to 1.
    radio("R4")->setChecked(true);
    EXPECT_EQ(services.sounds, QVector<int>{1});
    EXPECT_EQ(display()->lineCount(), 2);
    EXPECT_EQ(find<OutlinedLabel>("disp")->text(), QStringLiteral("Filtered Item 1 Items"));

    radio("R5")->setChecked(true);
    EXPECT_EQ(services.sounds, (QVector<int>{1, 1}));
    EXPECT_EQ(checkedRadios(), QStringList{"R5"});
}

TEST_F(PrintPage, DisplayStaysEditableOnceAListViewWasChosen)
{
    startOnPrintPage();
    find<Memo>("secret2")->setLines({"a"});
    choose("R4");
    typeAtEnd("x");
    // The typed x is refused. The "a" also shows that text set from code keeps its case, unlike
    // typed letters.
    EXPECT_EQ(display()->textBytes(), QByteArray("a\r\n")) << "read-only before R1 to R3";

    choose("R3");
    for (const char* view : {"R4", "R6", "R5"}) {
        choose(view);
        EXPECT_FALSE(display()->isReadOnly()) << view;
    }
    typeAtEnd("edited");
    // Looks at the last line by count, because R5 puts its result text and a line break above
    // whatever is typed.
    EXPECT_EQ(display()->line(display()->lineCount() - 1), QStringLiteral("EDITED"));
    EXPECT_FALSE(find<ColourButton>("modify")->isEnabled()) << "such edits cannot be saved";
}

TEST_F(PrintPage, SearchResultsAreConsumedWhenShown)
{
    startOnPrintPage();
    Memo* fixer = find<Memo>("fixer");
    fixer->setLines({"H1", "H2"});
    choose("R6");
    // Showing the results moves them: the display has them now and the source memo is empty.
    EXPECT_EQ(fixer->lineCount(), 0);
    EXPECT_EQ(display()->lines(), (QStringList{"H1", "H2"}));

    // Another view has to come in between, since choosing R6 while it is still checked would do
    // nothing.
    choose("R1");
    choose("R6");
    EXPECT_EQ(display()->lineCount(), 0);
    EXPECT_EQ(find<OutlinedLabel>("disp")->text(), QStringLiteral("Search Results 0 Items"));

    fixer->appendLine("H3");
    // Print moves the check to the hidden button, so R6 can be chosen again without going through
    // another view.
    click("printme");
    choose("R6");
    EXPECT_EQ(display()->lines(), QStringList{"H3"}) << "only the hits found since";
}

TEST_F(PrintPage, TypedLettersBecomeCapitals)
{
    startOnPrintPage();
    // The location list is empty, so the display holds just what this test types.
    choose("R3");
    typeAtEnd(QString());
    typeCharacters(display(), QStringLiteral("az 09,.;-\u00E9\u00DF"));
    // The letters a to z are raised; digits, signs, the accented e and the sharp s stay as typed.
    EXPECT_EQ(display()->lines(), QStringList{QStringLiteral("AZ 09,.;-\u00E9\u00DF")});
    QTest::keyClick(display(), Qt::Key_Return);
    QTest::keyClicks(display(), QStringLiteral("b"));
    QTest::keyClick(display(), Qt::Key_Backspace);
    QTest::keyClicks(display(), QStringLiteral("c"));
    // The bytes are UTF-8, so each of the two letters outside ASCII takes two, and the b removed
    // by Backspace leaves no trace before the C.
    EXPECT_EQ(display()->textBytes(), QByteArray("AZ 09,.;-\xC3\xA9\xC3\x9F\r\nC"))
        << "Enter and Backspace pass unchanged";

    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Some platforms do not give back what was put on the clipboard. The paste is checked where
    // the text survives the round trip and passed over elsewhere.
    if (QApplication::clipboard()->text() == QStringLiteral("pasted")) {
        QTest::keyClick(display(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(display()->line(1), QStringLiteral("Cpasted")) << "pasted text keeps its case";
    }
}

TEST_F(PrintPage, SaveChangesReplacesOnlyTheListShown)
{
    const char* const files[] = {"qorv.zxn", "qorv.zte", "qorv.zsb"};
    const struct
    {
        const char* radio;
        int list;
        const char* holder;
    } cases[] = {{"R1", 0, "viewfull"}, {"R2", 1, "filtsource"}, {"R3", 2, "filtcomm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        // Writes the three files afresh, so the lines saved in one turn do not reach the next.
        startOnPrintPage();
        QByteArray before[3];
        for (int i = 0; i < 3; ++i)
            before[i] = dir.read(files[i]);
        choose(c.radio);
        // Saving does not check the form of a line: text with no cost or date goes into the list
        // as it stands.
        typeNewLineAtEnd("not an entry");
        typeAtEnd("last");
        click("modify");
        // The 1 comes from choosing the view and the 0 from the Save Changes button.
        EXPECT_EQ(services.sounds, (QVector<int>{1, 0}));
        EXPECT_EQ(find<ListHolder>(c.holder)->lines(), display()->lines());
        stop();

        for (int i = 0; i < 3; ++i) {
            // LAST was typed without Enter, yet in the file it ends with CR LF like the other
            // lines.
            const QByteArray expected =
                i == c.list ? before[i] + "NOT AN ENTRY\r\nLAST\r\n" : before[i];
            EXPECT_EQ(dir.read(files[i]), expected) << files[i] << ", written at shut-down";
        }
    }
}

// Pasted in front of the list, a NUL would cut off every line after it when the file is read
// again, and a line separator would hide a second entry inside the first.
TEST_F(PrintPage, PastedLinesAreSavedAsTheLinesShown)
{
    startOnPrintPage();
    choose("R1");
    QTest::mouseClick(display()->viewport(), Qt::LeftButton);
    // With the cursor at the very start, the pasted text goes before the two old entries.
    QTest::keyClick(display(), Qt::Key_Home, Qt::ControlModifier);
    using namespace std::string_view_literals;
    // The line separator U+2028 becomes a real line break, the NUL is dropped so that "LAMP" and
    // two spaces join up again, and the closing CR keeps the last pasted entry apart from the
    // first old one. Two pasted and two old lines make the 4 expected below.
    const std::u16string_view pasted =
        u"0005.00 07/03/2014  CHAIR  HALL\u20280006.00 08/03/2014  LAMP\0  ATTIC\r"sv;
    QApplication::clipboard()->setText(
        QString::fromUtf16(pasted.data(), static_cast<qsizetype>(pasted.size())));
    QTest::keyClick(display(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(display()->lineCount(), 4);
    click("modify");
    const QStringList saved = {"0005.00 07/03/2014  CHAIR  HALL", "0006.00 08/03/2014  LAMP  ATTIC",
                               "0047.50 05/03/2014  BOOKCASE  BATHROOM",
                               "0010.00 06/03/2014  TABLE  KITCHEN"};
    EXPECT_EQ(find<ListHolder>("viewfull")->lines(), saved);
    stop();

    EXPECT_EQ(dir.read("qorv.zxn"), QByteArray("0005.00 07/03/2014  CHAIR  HALL\r\n"
                                               "0006.00 08/03/2014  LAMP  ATTIC\r\n") +
                                        FullList);
    // A second start reads the file back; entries cut off or merged would show up here and not in
    // the list saved before.
    start();
    EXPECT_EQ(find<ListHolder>("viewfull")->lines(), saved);
}

TEST_F(PrintPage, EmptiedDisplaySavedOverTheFullListEmptiesItsFile)
{
    startOnPrintPage();
    choose("R1");
    QTest::mouseClick(display()->viewport(), Qt::LeftButton);
    QTest::keyClick(display(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(display(), Qt::Key_Delete);
    ASSERT_EQ(display()->lineCount(), 0);
    click("modify");
    EXPECT_EQ(find<ListHolder>("viewfull")->lineCount(), 0);
    stop();
    // No entries means a file of zero bytes, without even a line break. The item list's file is
    // untouched, as each list is saved by itself.
    EXPECT_EQ(dir.read("qorv.zxn"), QByteArray());
    EXPECT_EQ(dir.read("qorv.zte"), QByteArray("0047.50 05/03/2014  BOOKCASE\r\n"));
}

TEST_F(PrintPage, SaveChangesWithNoListViewOnlyPlaysTheSound)
{
    startOnPrintPage();
    click("modify");
    EXPECT_EQ(services.sounds, QVector<int>{0}) << "nothing chosen yet";

    choose("R1");
    typeAtEnd("edit");
    // Print takes the check from R1, so the save that follows has no list to replace and the typed
    // line stays in the display alone.
    click("printme");
    services.sounds.clear();
    click("modify");
    EXPECT_EQ(services.sounds, QVector<int>{0}) << "Print left no view chosen";
    EXPECT_EQ(find<ListHolder>("viewfull")->lineCount(), 2);
    EXPECT_EQ(display()->line(2), QStringLiteral("EDIT")) << "Print leaves the edits shown";

    find<Memo>("secret2")->setLines({"A"});
    choose("R4");
    services.sounds.clear();
    click("modify");
    // Not even the sound is played, which sets this apart from the two clicks above, where the
    // handler ran and found no list.
    EXPECT_TRUE(services.sounds.isEmpty()) << "disabled while a result is shown";
    stop();
    EXPECT_EQ(dir.read("qorv.zxn"), QByteArray(FullList));
}

TEST_F(PrintPage, PrintWithNothingChosenWritesAnEmptyFile)
{
    startOnPrintPage();
    click("printme");
    EXPECT_EQ(services.sounds, QVector<int>{0});
    ASSERT_TRUE(dir.exists("Print.txt"));
    // The file is made even when there is nothing to print, and the editor is opened on it.
    EXPECT_EQ(dir.read("Print.txt"), QByteArray());
    EXPECT_EQ(services.editorFiles, QStringList{printFilePath()});
    EXPECT_EQ(checkedRadios(), QStringList{"hider"});
    EXPECT_TRUE(services.errors.isEmpty());
}

TEST_F(PrintPage, GrandTotalLineOnlyForTheFullListAndOnlyOnce)
{
    // With default separators the date in the total line is written with slashes.
    services.localeSeparators = Separators();
    startOnPrintPage();
    // The total is taken from this label as text and not added up again, so its leading zeros
    // appear in the printed line.
    find<QLabel>("grand")->setText(QStringLiteral("0057.50"));
    const QByteArray firstPrint = QByteArray(FullList) + "GRAND TOTAL  0057.50  AT  05/03/2014\r\n";

    choose("R1");
    click("printme");
    EXPECT_EQ(dir.read("Print.txt"), firstPrint);
    EXPECT_EQ(checkedRadios(), QStringList{"hider"});
    EXPECT_EQ(find<ColourButton>("printme")->text(), QStringLiteral("Print View Full List"))
        << "Print leaves the captions and buttons as the view set them";
    EXPECT_EQ(find<OutlinedLabel>("disp")->text(), QStringLiteral("View Full List 2 Items"));
    EXPECT_TRUE(find<ColourButton>("modify")->isEnabled());
    EXPECT_FALSE(find<ColourButton>("chrtprn")->isEnabled());

    // The line from the first Print is still in the display and is printed with it. No second one
    // is added, because the hidden button is checked now instead of R1.
    click("printme");
    EXPECT_EQ(dir.read("Print.txt"), firstPrint) << "R1 is no longer checked";
    EXPECT_EQ(services.editorFiles, (QStringList{printFilePath(), printFilePath()}));
    EXPECT_EQ(services.sounds, (QVector<int>{1, 0, 0}));

    // The date follows the clock at the time of printing, not the date of an entry or of the
    // start.
    services.clock = QDateTime(QDate(2015, 12, 31), QTime(9, 0));
    find<QLabel>("grand")->setText(QStringLiteral("1,234.00"));
    choose("R1");
    click("printme");
    EXPECT_EQ(dir.read("Print.txt"),
              QByteArray(FullList) + "GRAND TOTAL  1,234.00  AT  31/12/2015\r\n")
        << "the full list reloaded without the old line";

    for (const char* view : {"R2", "R3", "R4", "R5", "R6"}) {
        choose(view);
        // Taken before Print is clicked, so a total line added for one of these views would make
        // the file differ.
        const QByteArray shown = display()->textBytes();
        click("printme");
        EXPECT_EQ(dir.read("Print.txt"), shown) << view;
    }
}

TEST_F(PrintPage, DateInTheGrandTotalLineUsesTheLocaleSeparator)
{
    services.localeSeparators.date = QStringLiteral("-");
    startOnPrintPage();
    choose("R1");
    click("printme");
    // The label is left as the form filled it: 47.50 + 10.00 = 57.50, without leading zeros. Only
    // the date separator was changed, so the point in the amount stays.
    EXPECT_EQ(display()->line(2), QStringLiteral("GRAND TOTAL  57.50  AT  05-03-2014"));
}

TEST_F(PrintPage, TypedLastLineIsPrintedWithoutABreak)
{
    services.localeSeparators = Separators();
    startOnPrintPage();
    choose("R2");
    typeAtEnd("typed");
    click("printme");
    // The display is written as it stands, so a last line without a break stays without one in the
    // file.
    EXPECT_EQ(dir.read("Print.txt"), QByteArray("0047.50 05/03/2014  BOOKCASE\r\nTYPED"));

    choose("R1");
    typeAtEnd("typed");
    click("printme");
    // The added line takes over the ending of the text before it: here neither ends in a break,
    // whereas an unedited list ends in one and so does its total line.
    EXPECT_EQ(dir.read("Print.txt"),
              QByteArray(FullList) + "TYPED\r\nGRAND TOTAL  57.50  AT  05/03/2014")
        << "the break goes before the added line";
}

TEST_F(PrintPage, ReadOnlyPrintFileIsReportedAndStartsNoEditor)
{
    services.localeSeparators = Separators();
    dir.write("Print.txt", "old");
    // Taking away write permission makes opening the file for writing fail. An account that may
    // write regardless of permissions, such as root, would not meet the error.
    QFile::setPermissions(dir.filePath("Print.txt"), QFile::ReadOwner | QFile::ReadGroup);
    startOnPrintPage();
    choose("R1");
    click("printme");
    EXPECT_EQ(services.errors, QStringList{QStringLiteral("Cannot create file Print.txt.")});
    EXPECT_TRUE(services.editorFiles.isEmpty());
    EXPECT_EQ(dir.read("Print.txt"), QByteArray("old"));
    EXPECT_EQ(services.sounds, (QVector<int>{1, 0}));
    // The total line is put into the display before the file is written, so it is there even
    // though the write failed, and the check moves to the hidden button all the same.
    EXPECT_EQ(display()->line(2), QStringLiteral("GRAND TOTAL  57.50  AT  05/03/2014"));
    EXPECT_EQ(checkedRadios(), QStringList{"hider"});
}

TEST_F(PrintPage, PrintChartNeedsAResultAndTheChartPageSeen)
{
    startOnPrintPage();
    click("chrtprn");
    EXPECT_TRUE(services.sounds.isEmpty()) << "both results empty: not even the sound";
    EXPECT_EQ(services.previews, 0);

    find<Memo>("secret2")->setLines({"0047.50 05/03/2014  BOOKCASE"});
    // One result that is not empty is enough to get past the first condition; the second, a visit
    // to the Chart page, still stops the preview.
    click("chrtprn");
    EXPECT_EQ(services.sounds, QVector<int>{0});
    EXPECT_EQ(services.previews, 0) << "the Chart page was never reached";

    QTabBar* bar = find<Notebook>("tabber")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(ChartTab).center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(PrintTab).center());
    ASSERT_TRUE(form->chartseen);
    // The two tab clicks made sounds of their own, which must not be counted with that of the
    // button.
    services.sounds.clear();
    // Swaps the item result for a location result, to show that either one will do.
    find<Memo>("secret2")->clearLines();
    find<Memo>("secret")->setLines({"0047.50 05/03/2014  BATHROOM"});
    click("chrtprn");
    EXPECT_EQ(services.sounds, QVector<int>{0});
    EXPECT_EQ(services.previews, 1);
    EXPECT_EQ(services.previewOwner, form.get());
    EXPECT_EQ(services.previewedChart, find<ChartView>("Chart1"));

    choose("R1");
    click("chrtprn");
    EXPECT_EQ(services.previews, 1) << "disabled while a list is shown";
}

TEST_F(PrintPage, ViewFullListTabLeavesNoViewChosenAfterSearchResults)
{
    startOnPrintPage();
    choose("R1");
    visitViewFullList();
    EXPECT_EQ(checkedRadios(), QStringList{"R1"}) << "nothing happens unless R6 is checked";
    EXPECT_EQ(display()->lineCount(), 2);

    Memo* fixer = find<Memo>("fixer");
    fixer->setLines({"H1"});
    choose("R6");
    // R6 emptied this memo when it showed H1. The new line is a probe: if the tab change ran R6's
    // handler, H2 would be taken out as well.
    fixer->setLines({"H2"});
    services.sounds.clear();
    visitViewFullList();
    // Qt does not let setChecked(false) alone uncheck the checked button of an exclusive group, so
    // reaching a state with none checked takes more than that. The end of the test therefore makes
    // sure that R6 still gives way to R2.
    EXPECT_TRUE(checkedRadios().isEmpty());
    EXPECT_EQ(display()->lineCount(), 0);
    EXPECT_EQ(services.sounds, (QVector<int>{0, 0}))
        << "only the page changes: R6's handler did not run";
    EXPECT_EQ(fixer->lines(), QStringList{"H2"});
    // The caption keeps the old count although the display is empty by now; it changes when a view
    // is next chosen.
    EXPECT_EQ(find<OutlinedLabel>("disp")->text(), QStringLiteral("Search Results 1 Items"));

    choose("R6");
    EXPECT_EQ(display()->lines(), QStringList{"H2"}) << "R6 can be chosen again";
    choose("R2");
    EXPECT_EQ(checkedRadios(), QStringList{"R2"}) << "R6 is still one of the group";
}

} // namespace
