#include "FormFixture.h"
#include "Wait.h"

#include "ColourButton.h"
#include "CostBox.h"
#include "ListHolder.h"
#include "NameBox.h"
#include "Notebook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <QTest>

namespace {

class AddItems : public FormFixture
{
protected:
    // Starts with the given list files (the others empty), shown on the Add Items page.
    void startOnPage(const std::map<QString, QByteArray>& files = {})
    {
        services.localeSeparators = Separators{};
        writeLists(files);
        start();
        showOnPage(QStringLiteral("Add Items"));
        services.sounds.clear();
        ASSERT_TRUE(services.errors.isEmpty()) << services.errors.join(u'|').toStdString();
    }

    CostBox* cashbox() const { return find<CostBox>("cashbox"); }
    NameBox* suppbox() const { return find<NameBox>("suppbox"); }
    NameBox* commbox() const { return find<NameBox>("commbox"); }
    QLineEdit* datebox() const { return find<QLineEdit>("datebox"); }
    ListHolder* suppcombo() const { return find<ListHolder>("suppcombo"); }
    ListHolder* commcombo() const { return find<ListHolder>("commcombo"); }
    ColourButton* enterer() const { return find<ColourButton>("enterer"); }
    QStringList lines(const char* holder) const { return find<ListHolder>(holder)->lines(); }

    // Clicks into the box and types at its end; "\b" is Backspace.
    void typeName(NameBox* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_End);
        for (const QChar c : text) {
            if (c == u'\b')
                QTest::keyClick(box, Qt::Key_Backspace);
            else if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), {});
        }
    }
    // Clicks into the cost box and types over it from its first place; after the fourth digit
    // the caret is past the point already.
    void typeCost(const char* digits)
    {
        QTest::mouseClick(cashbox(), Qt::LeftButton);
        QTest::keyClick(cashbox(), Qt::Key_Home);
        QTest::keyClicks(cashbox(), QString::fromLatin1(digits));
    }
    void clickAdd()
    {
        QTest::mouseClick(enterer(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Drops the list down and clicks line `row`.
    void pick(ListHolder* box, int row)
    {
        box->showPopup();
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }));
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_TRUE(waitUntil([&] { return !view->isVisible(); }));
    }
    QWidget* focusedComponent() const
    {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
                return w;
        }
        return nullptr;
    }
};

TEST_F(AddItems, PageHoldsItsComponentsWithTheirHints)
{
    startOnPage();
    QWidget* page = find<QWidget>("pageAddItems");
    const std::pair<const char*, const char*> captions[] = {
        {"Label14", "Cost"}, {"Label15", "Date"}, {"Label16", "Item"}, {"Label17", "Location"}};
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(find<QLabel>(name)->text(), QString::fromLatin1(caption));
        EXPECT_EQ(find<QLabel>(name)->parentWidget(), page) << name;
    }
    const std::pair<const char*, const char*> hints[] = {
        {"datebox", "Use Calendar to\nChange Date Paid."},
        {"suppbox", "Name of Item\ne.g. BookCase"},
        {"commbox", "Location of Item\ne.g. Bathroom"},
        {"cashbox", "Enter Cost of Item\ne.g. 0047.50"},
        {"suppcombo", "Suggestions_1"},
        {"commcombo", "Suggestions_2"},
        {"Choose", ""},
        {"enterer", ""},
    };
    for (const auto& [name, hint] : hints) {
        EXPECT_EQ(find<QWidget>(name)->toolTip(), QString::fromLatin1(hint)) << name;
        EXPECT_EQ(find<QWidget>(name)->parentWidget(), page) << name;
    }
    EXPECT_EQ(cashbox()->text(), QStringLiteral("0000.00"));
    EXPECT_TRUE(datebox()->isReadOnly());
    EXPECT_EQ(suppbox()->text(), QString());
    EXPECT_EQ(suppbox()->maxTypedLength(), 25);
    EXPECT_EQ(commbox()->maxTypedLength(), 25);
    EXPECT_EQ(enterer()->text(), QStringLiteral("Add"));
    EXPECT_TRUE(enterer()->isEnabled());
    EXPECT_EQ(suppcombo()->maxVisibleItems(), 16);
    EXPECT_EQ(commcombo()->maxVisibleItems(), 16);
    EXPECT_TRUE(suppcombo()->isSorted());
    EXPECT_EQ(find<QWidget>("fixer")->parentWidget(), page);
    EXPECT_FALSE(find<QWidget>("fixer")->isVisible());
}

TEST_F(AddItems, TabGoesThroughTheBoxesInOrderAndNeverToTheCalendar)
{
    startOnPage();
    datebox()->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        order << (focusedComponent() ? focusedComponent()->objectName() : QString());
    }
    EXPECT_EQ(order,
              (QStringList{"suppbox", "commbox", "cashbox", "suppcombo", "commcombo", "enterer"}));
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(focusedComponent(), find<QWidget>("Choose"));
    }

    // A click on the button leaves the focus where it was.
    suppbox()->setFocus(Qt::MouseFocusReason);
    clickAdd();
    EXPECT_TRUE(suppbox()->hasFocus());
}

struct RefusedCase
{
    const char* name;
    const char* item; // typed
    const char* location;
    const char* cost; // digits typed over "0000.00"; empty leaves it
    QStringList itemSuggestions;
    QStringList locationSuggestions;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedEntries : public AddItems, public testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedEntries, StillFillTheSuggestionListsAndPlayTheSound)
{
    const RefusedCase& c = GetParam();
    startOnPage({{"qorv.zkj", "TABLE\r\n"}});
    typeName(suppbox(), QString::fromLatin1(c.item));
    typeName(commbox(), QString::fromLatin1(c.location));
    if (*c.cost)
        typeCost(c.cost);
    const QString item = suppbox()->text();
    const QString cost = cashbox()->text();
    clickAdd();

    EXPECT_EQ(suppcombo()->lines(), c.itemSuggestions);
    EXPECT_EQ(commcombo()->lines(), c.locationSuggestions);
    EXPECT_EQ(services.sounds, QVector<int>{1});
    EXPECT_TRUE(lines("viewfull").isEmpty());
    EXPECT_TRUE(lines("filtsource").isEmpty());
    EXPECT_TRUE(lines("filtcomm").isEmpty());
    EXPECT_TRUE(services.errors.isEmpty()) << "refused silently";
    EXPECT_EQ(services.beeps, 0);
    EXPECT_EQ(suppbox()->text(), item) << "the boxes keep their texts";
    EXPECT_EQ(cashbox()->text(), cost);
    EXPECT_TRUE(enterer()->isEnabled());
}

const RefusedCase refusedCases[] = {
    {"AtStart", "", "", "", {"TABLE"}, {}},
    {"EmptyNamesAndAValidCost", "", "", "004750", {"TABLE"}, {}},
    {"ZeroCost", "bed", "kitchen", "", {"BED", "TABLE"}, {"KITCHEN"}},
    {"ZeroCostTyped", "table", "hall", "000000", {"TABLE"}, {"HALL"}},
    {"OneCharacterItem", "b", "kitchen", "004750", {"B", "TABLE"}, {"KITCHEN"}},
    {"OneCharacterLocation", "bed", "k", "004750", {"BED", "TABLE"}, {"K"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RefusedEntries, testing::ValuesIn(refusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddItems, AcceptedEntryGoesToTheEndOfTheThreeListsAndClearsTheNames)
{
    startOnPage({{"qorv.zxn", "0010.00 01/01/2014  TABLE  KITCHEN\r\n"},
                 {"qorv.zte", "0010.00 01/01/2014  TABLE\r\n"},
                 {"qorv.zsb", "0010.00 01/01/2014  KITCHEN\r\n"}});
    typeName(suppbox(), "bed");
    typeName(commbox(), "hall");
    typeCost("000001");
    clickAdd();

    EXPECT_EQ(lines("viewfull"),
              (QStringList{"0010.00 01/01/2014  TABLE  KITCHEN", "0000.01 05/03/2014  BED  HALL"}));
    EXPECT_EQ(lines("filtsource"),
              (QStringList{"0010.00 01/01/2014  TABLE", "0000.01 05/03/2014  BED"}));
    EXPECT_EQ(lines("filtcomm"),
              (QStringList{"0010.00 01/01/2014  KITCHEN", "0000.01 05/03/2014  HALL"}));
    EXPECT_EQ(suppcombo()->lines(), QStringList{"BED"});
    EXPECT_EQ(commcombo()->lines(), QStringList{"HALL"});
    EXPECT_EQ(suppbox()->text(), QString());
    EXPECT_EQ(commbox()->text(), QString());
    EXPECT_FALSE(enterer()->isEnabled());
    EXPECT_EQ(cashbox()->text(), QStringLiteral("0000.01"));
    EXPECT_EQ(datebox()->text(), QStringLiteral("05/03/2014"));
    EXPECT_EQ(services.sounds, QVector<int>{1});

    clickAdd();
    EXPECT_EQ(lines("viewfull").size(), 2) << "the disabled button does nothing";
    EXPECT_EQ(services.sounds, QVector<int>{1});
}

TEST_F(AddItems, TwoCharacterNamesEnableNothingButPassWhileTheButtonIsEnabled)
{
    startOnPage();
    typeName(suppbox(), "ab");
    typeName(commbox(), "cd");
    typeCost("004750");
    clickAdd();
    ASSERT_EQ(lines("viewfull"), QStringList{"0047.50 05/03/2014  AB  CD"})
        << "enabled from the start, two characters pass";
    ASSERT_FALSE(enterer()->isEnabled());

    typeName(suppbox(), "ab");
    typeName(commbox(), "cde");
    EXPECT_FALSE(enterer()->isEnabled()) << "two characters in one box enable nothing";
    typeName(suppbox(), "c");
    EXPECT_TRUE(enterer()->isEnabled()) << "three in each";
    QTest::keyClick(suppbox(), Qt::Key_Backspace);
    QTest::keyClick(commbox(), Qt::Key_Backspace);
    EXPECT_TRUE(enterer()->isEnabled()) << "shortening never disables";
    enterer()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(enterer(), Qt::Key_Return);
    EXPECT_EQ(lines("viewfull"),
              (QStringList{"0047.50 05/03/2014  AB  CD", "0047.50 05/03/2014  AB  CD"}))
        << "the same entry twice stands twice";
}

TEST_F(AddItems, SuggestionsTellCapitalsApart)
{
    startOnPage({{"qorv.zkj", "BOOKCASE\r\n"}});
    QApplication::clipboard()->setText(QStringLiteral("BookCase"));
    QTest::mouseClick(suppbox(), Qt::LeftButton);
    QTest::keyClick(suppbox(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(suppbox()->text(), QStringLiteral("BookCase")) << "pasted text is not capitalised";
    clickAdd();
    EXPECT_EQ(suppcombo()->lines(), (QStringList{"BOOKCASE", "BookCase"}));

    pick(suppcombo(), 0);
    EXPECT_EQ(suppbox()->text(), QStringLiteral("BOOKCASE"));
    clickAdd();
    EXPECT_EQ(suppcombo()->lines(), (QStringList{"BOOKCASE", "BookCase"})) << "no second copy";
    pick(suppcombo(), 1);
    EXPECT_EQ(suppbox()->text(), QStringLiteral("BookCase"));
}

TEST_F(AddItems, PickPutsTheWholeEntryInTheBoxAndRemovesTheSelection)
{
    const QByteArray longName = "A BOOKCASE WITH GLASS DOORS AND A LAMP"; // 38 characters
    startOnPage({{"qorv.zkj", longName + "\r\nTABLE\r\n"}, {"qorv.zvb", "HALL\r\nKITCHEN\r\n"}});
    pick(suppcombo(), 0);
    EXPECT_EQ(suppbox()->text(), QString::fromLatin1(longName)) << "not cut to 25 characters";
    EXPECT_EQ(suppcombo()->selectedIndex(), -1);
    EXPECT_EQ(suppcombo()->currentText(), QString());
    EXPECT_EQ(services.sounds, QVector<int>{1});

    QSignalSpy itemChanges(suppbox(), &QLineEdit::textChanged);
    pick(suppcombo(), 0);
    EXPECT_EQ(itemChanges.count(), 0) << "the same text runs no change handler";
    EXPECT_EQ(suppcombo()->selectedIndex(), -1);
    EXPECT_EQ(services.sounds, (QVector<int>{1, 1}));

    // An arrow key in the closed box picks too; a plain click on it does not.
    QTest::keyClick(commcombo(), Qt::Key_Down);
    EXPECT_EQ(commbox()->text(), QStringLiteral("HALL"));
    EXPECT_EQ(commcombo()->selectedIndex(), -1);
    QTest::mouseClick(commcombo()->lineEdit(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(services.sounds, (QVector<int>{1, 1, 1}));
    EXPECT_TRUE(enterer()->isEnabled());
}

TEST_F(AddItems, CalendarClickWritesTheDateAndKeysDoNot)
{
    startOnPage();
    auto* calendar = find<QCalendarWidget>("Choose");
    auto* view = calendar->findChild<QTableView*>("qt_calendar_calendarview");
    const auto cellOf = [&](int day) {
        for (int row = 1; row < view->model()->rowCount(); ++row) {
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QModelIndex index = view->model()->index(row, column);
                if (index.data().toInt() == day)
                    return view->visualRect(index).center();
            }
        }
        return QPoint();
    };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellOf(20));
    ASSERT_TRUE(waitUntil([&] { return !services.sounds.isEmpty(); }));
    EXPECT_EQ(datebox()->text(), QStringLiteral("20/03/2014"));
    EXPECT_EQ(services.sounds, QVector<int>{1});

    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(calendar->selectedDate(), QDate(2014, 3, 28));
    EXPECT_EQ(datebox()->text(), QStringLiteral("20/03/2014"));
    EXPECT_EQ(services.sounds, QVector<int>{1});

    // A later click anywhere on it, here on the month's title, writes the date then selected.
    QTest::mouseClick(calendar->findChild<QWidget*>("qt_calendar_navigationbar"), Qt::LeftButton,
                      {}, QPoint(3, 3));
    ASSERT_TRUE(waitUntil([&] { return services.sounds.size() == 2; }));
    EXPECT_EQ(datebox()->text(), QStringLiteral("28/03/2014"));

    typeName(suppbox(), "bed");
    typeName(commbox(), "hall");
    typeCost("000100");
    clickAdd();
    EXPECT_EQ(lines("viewfull"), QStringList{"0001.00 28/03/2014  BED  HALL"});
}

struct TypedCase
{
    const char* name;
    const char* typed; // Latin-1
    const char* shown;
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypedNames : public AddItems, public testing::WithParamInterface<TypedCase>
{
};

TEST_P(TypedNames, OnlySmallLettersAToZBecomeCapitals)
{
    startOnPage();
    for (NameBox* box : {suppbox(), commbox()}) {
        typeName(box, QString::fromLatin1(GetParam().typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(GetParam().shown)) << box->objectName().data();
    }
}

const TypedCase typedCases[] = {
    {"SmallLetters", "az bed", "AZ BED"},
    {"CapitalsDigitsAndBlanks", "Q 2  7", "Q 2  7"},
    {"NeighboursOfTheLetters", "`{@[", "`{@["},
    {"AccentedLetters", "\xe9\xe0\xdf", "\xe9\xe0\xdf"},
    {"BackspaceStillWorks", "ab\bc", "AC"},
    {"TypingStopsAt25", "abcdefghijklmnopqrstuvwxyz0123", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TypedNames, testing::ValuesIn(typedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddItems, CostBoxRefusesToBeLeftWithAnUnfilledPlace)
{
    startOnPage();
    QTest::mouseClick(cashbox(), Qt::LeftButton);
    QTest::keyClick(cashbox(), Qt::Key_Home);
    QTest::keyClick(cashbox(), Qt::Key_Delete);
    QTest::keyClick(cashbox(), Qt::Key_Tab);
    ASSERT_TRUE(waitUntil([&] { return !services.errors.isEmpty(); }));
    EXPECT_EQ(services.errors,
              QStringList{"Invalid input value.  Use escape key to abandon changes."});
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(cashbox()->hasFocus());
    EXPECT_EQ(cashbox()->cursorPosition(), 0);

    QTest::keyClick(cashbox(), Qt::Key_A);
    EXPECT_EQ(services.beeps, 2) << "a key that fits no place beeps";

    QTest::keyClick(cashbox(), Qt::Key_Escape);
    EXPECT_EQ(cashbox()->text(), QStringLiteral("0000.00"));
    QTest::keyClick(cashbox(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(focusedComponent(), suppcombo());
    EXPECT_EQ(services.errors.size(), 1);
}

TEST_F(AddItems, CostBoxLeftByAPageChangeRefusesWhenLeftOnItsPage)
{
    startOnPage();
    QTest::mouseClick(cashbox(), Qt::LeftButton);
    QTest::keyClick(cashbox(), Qt::Key_Home);
    QTest::keyClick(cashbox(), Qt::Key_Delete);
    QTabBar* strip = find<Notebook>("tabber")->tabBar();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(0).center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(services.errors.isEmpty()) << "no message about a box out of sight";

    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(1).center());
    QCoreApplication::processEvents();
    ASSERT_TRUE(cashbox()->hasFocus()) << "the page gives the focus back to the box";
    QTest::keyClick(cashbox(), Qt::Key_Tab);
    ASSERT_TRUE(waitUntil([&] { return !services.errors.isEmpty(); }));
    EXPECT_TRUE(cashbox()->hasFocus());
    EXPECT_EQ(cashbox()->text(), QStringLiteral(" 000.00"));
}

TEST_F(AddItems, AddRefusesACostWithAnUnfilledPlaceAfterTheSuggestions)
{
    startOnPage();
    typeName(suppbox(), "bed");
    typeName(commbox(), "hall");
    // "0047. 0" sorts after "0000.00", but no cost could be read from it.
    typeCost("00475");
    QTest::keyClick(cashbox(), Qt::Key_Backspace);
    ASSERT_EQ(cashbox()->text(), QStringLiteral("0047. 0"));
    QTest::keyClick(cashbox(), Qt::Key_End);
    clickAdd();

    EXPECT_EQ(suppcombo()->lines(), QStringList{"BED"});
    EXPECT_EQ(commcombo()->lines(), QStringList{"HALL"});
    EXPECT_EQ(services.sounds, QVector<int>{1});
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(services.errors,
              QStringList{"Invalid input value.  Use escape key to abandon changes."});
    EXPECT_TRUE(cashbox()->hasFocus());
    EXPECT_EQ(cashbox()->cursorPosition(), 5);
    EXPECT_TRUE(lines("viewfull").isEmpty());
    EXPECT_EQ(suppbox()->text(), QStringLiteral("BED"));
    EXPECT_TRUE(enterer()->isEnabled());

    QTest::keyClick(cashbox(), Qt::Key_5);
    clickAdd();
    EXPECT_EQ(lines("viewfull"), QStringList{"0047.50 05/03/2014  BED  HALL"});
}

TEST_F(AddItems, ReleasingAMouseButtonOverTheBoxesChangesNothingShown)
{
    startOnPage({{"qorv.zkj", "bed\r\nBOOKCASE\r\nTABLE\r\n"}, {"qorv.zvb", "KITCHEN\r\n"}});
    typeName(suppbox(), "sofa");
    for (const char* name : {"cashbox", "datebox", "suppbox", "commbox"}) {
        QTest::mouseClick(find<QWidget>(name), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(suppcombo()->lines(), (QStringList{"bed", "BOOKCASE", "TABLE"})) << name;
        EXPECT_EQ(commcombo()->lines(), QStringList{"KITCHEN"}) << name;
        EXPECT_EQ(suppbox()->text(), QStringLiteral("SOFA")) << name;
        EXPECT_EQ(cashbox()->text(), QStringLiteral("0000.00")) << name;
        EXPECT_TRUE(enterer()->isEnabled()) << name;
    }
    EXPECT_TRUE(services.sounds.isEmpty());
}

TEST_F(AddItems, AcceptedEntryStandsInEveryListAfterARestart)
{
    startOnPage({{"qorv.zkj", "TABLE\r\n"}, {"qorv.zvb", "KITCHEN\r\n"}});
    typeName(suppbox(), "bed");
    typeName(commbox(), "hall");
    typeCost("004750");
    clickAdd();
    stop();
    EXPECT_EQ(dir.read("qorv.zxn"), QByteArray("0047.50 05/03/2014  BED  HALL\r\n"));
    EXPECT_EQ(dir.read("qorv.zkj"), QByteArray("BED\r\nTABLE\r\n"));

    start();
    EXPECT_EQ(lines("viewfull"), QStringList{"0047.50 05/03/2014  BED  HALL"});
    EXPECT_EQ(lines("filtsource"), QStringList{"0047.50 05/03/2014  BED"});
    EXPECT_EQ(lines("filtcomm"), QStringList{"0047.50 05/03/2014  HALL"});
    EXPECT_EQ(lines("suppcombo"), (QStringList{"BED", "TABLE"}));
    EXPECT_EQ(lines("commcombo"), (QStringList{"HALL", "KITCHEN"}));
}

} // namespace
