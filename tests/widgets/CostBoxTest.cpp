/*
 * Checks a box for costs of the form 0000.00, in which places 0 to 3 and 5 to 6 take digits and 4
 * is the point. The first tests send keys or pasted text straight to a box without a window around
 * it and compare text, caret and beeps. The focus tests put it beside a second box in an active
 * window and check what happens on leaving: an unfilled place is refused and the focus comes back,
 * while Escape restores the text from the last move in.
 */
#include "CostBox.h"
#include "QtServices.h"
#include "Wait.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Types the keys one by one: '\b' is Backspace, '\x7f' Delete.
void type(QWidget* box, const char* keys)
{
    for (const char* k = keys; *k; ++k) {
        if (*k == '\x7f')
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClick(box, *k);
    }
}

struct TypingCase
{
    const char* name;
    const char* start;
    int caret;
    const char* keys;
    const char* text;    // with a blank in each unfilled place
    const char* display; // with "_" in each unfilled place
    int caretAfter;
    int beeps;
};

void PrintTo(const TypingCase& c, std::ostream* os)
{
    *os << c.name;
}

class CostBoxTyping : public testing::TestWithParam<TypingCase>
{
};

TEST_P(CostBoxTyping, FollowsTheMask)
{
    const TypingCase& c = GetParam();
    CostBox box;
    QSignalSpy beeps(&box, &CostBox::beepRequested);
    box.setText(QString::fromLatin1(c.start));
    // The caret is set after the text, because replacing the text of a line edit moves it.
    box.setCursorPosition(c.caret);
    type(&box, c.keys);
    EXPECT_EQ(box.text(), QString::fromLatin1(c.text));
    EXPECT_EQ(box.displayText(), QString::fromLatin1(c.display));
    EXPECT_EQ(box.cursorPosition(), c.caretAfter);
    EXPECT_EQ(beeps.count(), c.beeps);
}

// Carets count characters, with the point at 4. For "47.5" the digits fill places 0 and 1, the
// point jumps from 2 to 5 and the 5 lands there: "4700.50", caret 6. For three Backspaces from 7,
// places 6 and 5 empty, then the caret passes the point and empties 3.
const TypingCase typingCases[] = {
    {"DigitsOverwriteAndSkipThePoint", "0000.00", 0, "004750", "0047.50", "0047.50", 7, 0},
    {"PointInTheWholeNumberPlacesJumpsPastIt", "0000.00", 0, "47.5", "4700.50", "4700.50", 6, 0},
    {"PointAfterTheLastWholePlaceJumpsPastIt", "0000.00", 3, ".", "0000.00", "0000.00", 5, 0},
    {"PointInTheFractionPlacesIsRefused", "0000.00", 5, ".", "0000.00", "0000.00", 5, 1},
    {"LettersBlanksAndSignsAreRefused", "0000.00", 0, "a -,_", "0000.00", "0000.00", 0, 5},
    {"DigitAtTheEndIsRefused", "0047.50", 7, "1", "0047.50", "0047.50", 7, 1},
    {"BackspaceLeavesThePlacesUnfilled", "0047.50", 7, "\b\b\b", "004 .  ", "004_.__", 3, 0},
    {"DeleteLeavesThePlaceUnfilled", "0047.50", 1, "\x7f", "0 47.50", "0_47.50", 1, 0},
    {"UnfilledPlacesFillAgain", "12  .  ", 2, "3456", "1234.56", "1234.56", 7, 0},
};

INSTANTIATE_TEST_SUITE_P(Keys, CostBoxTyping, testing::ValuesIn(typingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CostBox, DigitOverASelectionEmptiesItsPlaces)
{
    CostBox box;
    box.setText("1234.56");
    box.selectAll();
    // The digit empties the whole selection before it takes place 0, so the old 234.56 does not
    // stay behind it.
    QTest::keyClick(&box, Qt::Key_7);
    EXPECT_EQ(box.text(), QStringLiteral("7   .  "));
    EXPECT_FALSE(box.isComplete());
}

TEST(CostBox, TextFromCodeKeepsDigitsInTheirPlaces)
{
    CostBox box;
    EXPECT_EQ(box.text(), QStringLiteral("0000.00"));
    box.setText("1 3 . 5");
    EXPECT_EQ(box.text(), QStringLiteral("1 3 . 5"));
    EXPECT_EQ(box.displayText(), QStringLiteral("1_3_._5"));
    EXPECT_FALSE(box.isComplete());
    box.setText("0047.50");
    EXPECT_TRUE(box.isComplete());
}

TEST(CostBox, PastedDigitsFillThePlacesAndOtherDigitsAreRefused)
{
    CostBox box;
    QSignalSpy beeps(&box, &CostBox::beepRequested);
    box.setCursorPosition(0);
    // Six characters cover places 0 to 5; place 6 keeps the 0 it had, which gives "0012.50".
    QApplication::clipboard()->setText(QStringLiteral("0012.5"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("0012.50"));
    EXPECT_EQ(beeps.count(), 0);

    // Arabic-Indic and full-width digits would pass the mask, but no cost could be read back.
    for (const QString& foreign : {QString::fromUtf8("١٢"), QString::fromUtf8("３")}) {
        box.setCursorPosition(0);
        QApplication::clipboard()->setText(foreign);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), QStringLiteral("0012.50"));
    }
    EXPECT_EQ(beeps.count(), 2);
}

// A cost box and a second box to move the focus to, in an active window.
class CostBoxFocus : public testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // hasFocus() is true only in the active window, so the tests cannot start before
        // activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        box->setCursorPosition(0);
    }
    void tabAway() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    QWidget window;
    // The layout hands both boxes to the window, which deletes them. The spies are declared last
    // and so go first, while the box still exists.
    CostBox* box = new CostBox;
    QLineEdit* other = new QLineEdit;
    QSignalSpy beeps{box, &CostBox::beepRequested};
    QSignalSpy refusals{box, &CostBox::costRefused};
};

TEST_F(CostBoxFocus, LeavingWithAnUnfilledPlaceBringsTheFocusBack)
{
    type(box, "\x7f");
    // End takes the caret away from place 0, so finding it there later shows that the refusal
    // moved it.
    QTest::keyClick(box, Qt::Key_End);
    tabAway();
    ASSERT_TRUE(waitUntil([&] { return refusals.count() == 1; }));
    EXPECT_EQ(refusals.at(0).at(0).toString(),
              QStringLiteral("Invalid input value.  Use escape key to abandon changes"));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->cursorPosition(), 0) << "the caret stands at the first unfilled place";
    EXPECT_EQ(box->text(), QStringLiteral(" 000.00")) << "the text stays as the user left it";

    QTest::keyClick(box, Qt::Key_5);
    tabAway();
    QCoreApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(refusals.count(), 1);
}

TEST_F(CostBoxFocus, EnterWithAnUnfilledPlaceIsRefused)
{
    // 1 and 2 fill places 0 and 1, then Backspace empties 1 again: "1 00.00", caret 1. Enter is
    // answered within the key press, so nothing is waited for.
    type(box, "12\b");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(refusals.count(), 1);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(box->cursorPosition(), 1);
}

TEST_F(CostBoxFocus, EscapePutsBackTheTextFromWhenTheUserMovedIn)
{
    type(box, "0047.50");
    tabAway();
    QCoreApplication::processEvents();
    ASSERT_TRUE(other->hasFocus());
    // Clicking back in is a new move in, so the text to restore is now "0047.50" and no longer the
    // "0000.00" from the start.
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->hasFocus());

    box->setCursorPosition(0);
    type(box, "9\x7f\x7f");
    tabAway();
    ASSERT_TRUE(waitUntil([&] { return refusals.count() == 1; }));
    // The forced return does not count as moving in: Escape goes back to "0047.50".
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->text(), QStringLiteral("0047.50"));
    tabAway();
    QCoreApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(refusals.count(), 1);
}

// With the real error box: once it is closed, Tab leaves the box again and the next click into
// it counts as moving in, so Escape goes back to the cost typed after the refusal.
TEST_F(CostBoxFocus, EscapeAfterTheErrorBoxPutsBackTheCostFromTheLastMoveIn)
{
    QtServices services;
    QObject::connect(box, &CostBox::costRefused, &window, [&](const QString& message) {
        // Queued before showError, so that it runs inside the error box's own event loop and
        // closes it. Started after the call, it would come too late for a box that waits for the
        // user.
        QTimer::singleShot(0, [] {
            if (QWidget* errorBox = QApplication::activeModalWidget())
                QTest::keyClick(errorBox, Qt::Key_Return);
        });
        services.showError(&window, message);
    });
    // The keys reach the window's focus widget, as the display server delivers them.
    const auto press = [&](const char* keys) { type(window.focusWidget(), keys); };
    const auto key = [&](Qt::Key k) { QTest::keyClick(window.focusWidget(), k); };

    // "1234.56" loses its last digit and is refused at place 6, where the 7 typed later makes it
    // "1234.57".
    press("123456");
    key(Qt::Key_End);
    key(Qt::Key_Backspace);
    key(Qt::Key_Tab);
    ASSERT_TRUE(waitUntil([&] { return refusals.count() == 1; }));
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return window.isActiveWindow(); }, 1000));

    press("7");
    key(Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    QTest::mouseClick(box, Qt::LeftButton);
    // These edits leave the box incomplete; Escape has to bring back "1234.57", the text at the
    // click, not the "0000.00" from the first move in.
    press("55");
    key(Qt::Key_End);
    key(Qt::Key_Backspace);
    key(Qt::Key_Escape);
    EXPECT_EQ(box->text(), QStringLiteral("1234.57"));
}

TEST_F(CostBoxFocus, UnchangedOrCompleteBoxIsLeftFreely)
{
    tabAway();
    QCoreApplication::processEvents();
    box->setFocus(Qt::TabFocusReason);
    // Place 0 is filled, emptied and filled again; the gap on the way does not matter, since the
    // box is complete when it is left.
    type(box, "1\b1");
    tabAway();
    QCoreApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(refusals.count(), 0);
    EXPECT_EQ(beeps.count(), 0);
}

} // namespace
