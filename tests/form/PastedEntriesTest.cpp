/*
 * Drives the Add Items page with pasted, dropped and typed names and checks where each name ends
 * up. A test writes list files, starts the form, fills the two name boxes, types a cost and clicks
 * the button that adds the entry. The new line is then looked for in the lists on screen, in the
 * files after a stop, and in the lists again after a second start. The order matters: files must
 * exist before the start that reads them, and they are read back after the stop that writes them.
 */
#include "FormFixture.h"
#include "ListInput.h"
#include "PasteInput.h"
#include "QtPrinters.h"

#include "ColourButton.h"
#include "CostBox.h"
#include "ListFile.h"
#include "Memo.h"
#include "NameBox.h"
#include "Notebook.h"

#include <QLabel>
#include <QTest>

namespace {

// Names that come in from outside the program, followed into the lists, the files and the
// next start.
class PastedEntries : public FormFixture
{
protected:
    void startWith(const std::map<QString, QByteArray>& files)
    {
        writeLists(files);
        start();
        showOnPage(QStringLiteral("Add Items"));
    }
    // The click comes first so that the box has the focus before the text arrives. The point lies
    // 4 pixels inside the top right corner. A failed ASSERT here leaves this helper but not the
    // calling test, which then goes on to its own checks.
    void put(PasteInput::Way way, const char* box, const QString& text)
    {
        auto* name = find<NameBox>(box);
        QTest::mouseClick(name, Qt::LeftButton);
        ASSERT_TRUE(PasteInput::put(way, name, text, QPoint(name->width() - 4, 4)));
    }
    void typeName(const char* box, const char* text)
    {
        QTest::mouseClick(find<NameBox>(box), Qt::LeftButton);
        QTest::keyClicks(find<NameBox>(box), QString::fromLatin1(text));
    }
    // Home puts the cursor before the first digit, so the six digits fill the box from the left:
    // "004750" becomes the 0047.50 seen in the stored lines.
    void addWithCost(const char* digits)
    {
        auto* cashbox = find<CostBox>("cashbox");
        QTest::mouseClick(cashbox, Qt::LeftButton);
        QTest::keyClick(cashbox, Qt::Key_Home);
        QTest::keyClicks(cashbox, QString::fromLatin1(digits));
        QTest::mouseClick(find<ColourButton>("enterer"), Qt::LeftButton);
    }
    QStringList lines(const char* holder) const { return find<ListHolder>(holder)->lines(); }
};

struct PastedNamesCase
{
    const char* name;
    PasteInput::Way way;
    // A view with its own length, because a pasted name may contain a NUL, at which a plain
    // character pointer would seem to end.
    std::u16string_view item; // pasted
    std::u16string_view location;
    const char* storedItem;
    const char* storedLocation;
};

void PrintTo(const PastedNamesCase& c, std::ostream* os)
{
    *os << c.name;
}

class PastedNames : public PastedEntries, public testing::WithParamInterface<PastedNamesCase>
{
};

TEST_P(PastedNames, MakeOneEntryLineInEveryListAndFile)
{
    const PastedNamesCase& c = GetParam();
    const auto qs = [](std::u16string_view text) {
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    };
    // This older entry stands in the full list alone. The other two entry files are not written,
    // so after the restart filtsource and filtcomm must hold one line each, the new one.
    const QByteArray before = "0010.00 01/01/2014  TABLE  KITCHEN\r\n";
    startWith({{"qorv.zkj", "TABLE\r\n"}, {"qorv.zvb", "KITCHEN\r\n"}, {"qorv.zxn", before}});
    put(c.way, "suppbox", qs(c.item));
    put(c.way, "commbox", qs(c.location));
    EXPECT_EQ(find<NameBox>("suppbox")->text(), QString::fromLatin1(c.storedItem))
        << "the box shows what will be stored";
    addWithCost("004750");
    const QString item = QString::fromLatin1(c.storedItem);
    const QString location = QString::fromLatin1(c.storedLocation);
    // Cost, one space, date, then two spaces before the item and two more before the location. A
    // line break left in a name would split this line in two.
    const QString full = "0047.50 05/03/2014  " + item + "  " + location;
    ASSERT_EQ(lines("viewfull").size(), 2);
    EXPECT_EQ(lines("viewfull")[1], full);
    // The lists reach their files at shut-down, so reading them any earlier would show the old
    // contents.
    stop();

    EXPECT_EQ(dir.read("qorv.zxn"), before + full.toLatin1() + "\r\n");
    EXPECT_EQ(dir.read("qorv.zte"), "0047.50 05/03/2014  " + item.toLatin1() + "\r\n");
    EXPECT_EQ(dir.read("qorv.zsb"), "0047.50 05/03/2014  " + location.toLatin1() + "\r\n");
    start();
    EXPECT_TRUE(services.errors.isEmpty()) << services.errors.join(u'|').toStdString();
    EXPECT_EQ(lines("viewfull").size(), 2);
    EXPECT_EQ(lines("filtsource").size(), 1);
    EXPECT_EQ(lines("filtcomm").size(), 1);
    // TABLE was there before, and the new name makes two. A stored line break would give three,
    // and a stored NUL could give fewer.
    EXPECT_EQ(lines("suppcombo").size(), 2) << "no suggestion split or lost";
    EXPECT_EQ(lines("commcombo").size(), 2);
    EXPECT_TRUE(lines("suppcombo").contains(item));
    EXPECT_TRUE(lines("commcombo").contains(location));
}

using PasteInput::Way;
using namespace std::string_view_literals;
// The sv suffix keeps characters after an embedded NUL. A line feed, a CR LF pair and a lone CR
// each turn into one space, while a NUL and a tab vanish without one: ATTIC, NUL, tab, X gives
// ATTICX.
const PastedNamesCase pastedNamesCases[] = {
    {"LineFeedByCtrlV", Way::CtrlV, u"TWO\nLINES"sv, u"ROOM"sv, "TWO LINES", "ROOM"},
    {"CrLfAndLoneCrByTheContextMenu", Way::ContextMenu, u"TWO\r\nLINES"sv, u"BIG\rROOM"sv,
     "TWO LINES", "BIG ROOM"},
    // Sorted before the suggestions already there, a NUL would cut them off the file.
    {"NulDropped", Way::Drop, u"LAMP\0SHADE"sv, u"ATTIC\0\tX"sv, "LAMPSHADE", "ATTICX"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PastedNames, testing::ValuesIn(pastedNamesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PastedEntries, LongPastedItemIsCutSoItsOwnFilterFindsIt)
{
    startWith({});
    // Of the 62 characters pasted, the first 25 are kept, up to "PAS".
    put(Way::CtrlV, "suppbox", "A VERY LONG ITEM NAME PASTED FROM A SHOP'S WEB PAGE: 62 CHARS.");
    typeName("commbox", "hall");
    addWithCost("004750");
    const QString line = QStringLiteral("0047.50 05/03/2014  A VERY LONG ITEM NAME PAS");
    ASSERT_EQ(lines("filtsource"), QStringList{line});

    find<Notebook>("tabber")->setActivePage(QStringLiteral("Filter Item"));
    ASSERT_TRUE(ListInput::pickLine(find<ListHolder>("filtsource"), 0));
    EXPECT_EQ(find<Memo>("secret2")->lines(), QStringList{line});
    EXPECT_EQ(find<QLabel>("srcitems")->text(), QStringLiteral("01"));
}

// The list file reader cuts lines at CR and LF and stops at a NUL, so a suggestion holds
// neither, and a pick (taken unchanged, of any length) brings none into an entry.
TEST_F(PastedEntries, SuggestionFromAHandEditedFileHoldsNoLineBreak)
{
    // The length is given because the constructor would otherwise stop at the NUL: 4 + 1 + 5 + 1 +
    // 6 + 2 = 19 bytes. The lone CR separates two suggestions, and HIDDEN lies beyond the NUL, so
    // it is not read.
    startWith({{"qorv.zkj", QByteArray("LAMP\rSHELF\0HIDDEN\r\n", 19)}});
    ASSERT_EQ(lines("suppcombo"), (QStringList{"LAMP", "SHELF"}));
    ASSERT_TRUE(ListInput::pickLine(find<ListHolder>("suppcombo"), 1));
    EXPECT_EQ(find<NameBox>("suppbox")->text(), QStringLiteral("SHELF"));
}

} // namespace
