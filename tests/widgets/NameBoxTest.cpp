/*
 * Checks a single-line text box that passes typed characters through a keyPress signal and limits
 * the length of what the user enters. The receiver of the signal may replace a character or drop
 * it by setting it to null. Text set by code skips both the hook and the limit, while pasted or
 * dropped text skips the hook but is cleaned to one line and cut to the limit. The paste tests run
 * once for each way that PasteInput offers and also record every text the box shows.
 */
#include "NameBox.h"

#include "PasteInput.h"
#include "QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A box whose hook turns "x" into "y", drops "q" and records every key it sees.
class HookedNameBox : public testing::Test
{
protected:
    void SetUp() override
    {
        box.setMaxTypedLength(5);
        // The character is recorded before it is changed, so seen holds what was typed and the box
        // holds what the hook made of it.
        QObject::connect(&box, &NameBox::keyPress, [this](QChar& key) {
            seen += key;
            if (key == u'x')
                key = u'y';
            else if (key == u'q')
                key = QChar();
        });
    }

    NameBox box;
    QString seen;
};

TEST_F(HookedNameBox, TypedCharactersPassTheHookBeforeTheBoxTakesThem)
{
    QTest::keyClicks(&box, "axq");
    EXPECT_EQ(box.text(), QStringLiteral("ay"));
    EXPECT_EQ(seen, QStringLiteral("axq"));

    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("a")) << "Backspace passes the hook and still works";
    EXPECT_EQ(seen.back(), QChar(u'\b'));
}

TEST_F(HookedNameBox, PastedAndSetTextPassNoHook)
{
    QApplication::clipboard()->setText(QStringLiteral("xx"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("xx"));
    box.setText(QStringLiteral("xqx"));
    EXPECT_EQ(box.text(), QStringLiteral("xqx"));
    EXPECT_FALSE(seen.contains(u'x'));
}

TEST_F(HookedNameBox, TypingStopsAtTheLimitButLongerTextStands)
{
    QTest::keyClicks(&box, "abcdefg");
    EXPECT_EQ(box.text(), QStringLiteral("abcde"));

    box.setText(QStringLiteral("abcdefgh"));
    QTest::keyClicks(&box, "z");
    EXPECT_EQ(box.text(), QStringLiteral("abcdefgh")) << "text from code is not cut";
    // Eight characters less one is seven, still more than the limit of five.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, "z");
    EXPECT_EQ(box.text(), QStringLiteral("abcdefg")) << "still over the limit: typing is refused";

    box.setText(QStringLiteral("abcde"));
    // Selects "bc". The first "z" replaces both and leaves four characters, and the second fills
    // the box to five again.
    box.setSelection(1, 2);
    QTest::keyClicks(&box, "zz");
    EXPECT_EQ(box.text(), QStringLiteral("azzde")) << "a typed character may replace a selection";
}

TEST_F(HookedNameBox, InputMethodCommitsAreTypedToo)
{
    QInputMethodEvent commit;
    // The characters are taken one by one: "x" becomes "y" and "q" is dropped without using up
    // room, so "b", "c" and "d" still fit and "e" and "f" do not.
    commit.setCommitString(QStringLiteral("axqbcdef"));
    QApplication::sendEvent(&box, &commit);
    EXPECT_EQ(box.text(), QStringLiteral("aybcd"));
}

// Outside text comes in as one line, within the limit that typing has; the box shows the text
// that will be stored.
class NameBoxPaste : public testing::TestWithParam<PasteInput::Way>
{
protected:
    void SetUp() override
    {
        if (!PasteInput::available(GetParam()))
            GTEST_SKIP() << "no selection clipboard on this platform";
        box.setMaxTypedLength(25);
        box.resize(400, box.sizeHint().height());
        box.show();
        box.activateWindow();
        // Pasting by key needs the focus, which the box can have only in an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        // Keeps each text the box goes through, so a raw text that is shown first and corrected
        // afterwards would be noticed.
        QObject::connect(&box, &QLineEdit::textChanged,
                         [this](const QString& text) { shown << text; });
    }
    void setText(const QString& text)
    {
        box.setText(text);
        // Forgets the change made here, so that shown holds only what the paste causes.
        shown.clear();
    }
    // Puts the text in by the way under test, at the end of the box's text.
    bool put(const QString& text)
    {
        box.setFocus();
        // Moves the cursor without selecting; a selection would be replaced by the new text.
        box.end(false);
        // The point lies near the right edge at half height, past the end of a short text, for
        // ways that use a position.
        return PasteInput::put(GetParam(), &box, text, QPoint(box.width() - 4, box.height() / 2));
    }

    NameBox box;
    QStringList shown;
};

TEST_P(NameBoxPaste, LineEndsBecomeBlanksAndOtherControlCharactersGo)
{
    // CR LF becomes one blank, and the LF and U+2028 one each, which gives the two blanks before
    // "END". The NUL and the tab vanish. The length is passed because of the NUL.
    ASSERT_TRUE(put(QString::fromUtf16(u"TWO\r\nLINES\n\u2028END\0\t!", 18)));
    EXPECT_EQ(box.text(), QStringLiteral("TWO LINES  END!"));
    EXPECT_EQ(shown, QStringList{box.text()}) << "the box never shows the raw text";
}

TEST_P(NameBoxPaste, StopsAtTheTypingLimit)
{
    // 25 characters, exactly the limit set in SetUp().
    const QString full = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    const struct
    {
        const char* name;
        QString before;
        QString text;
        QString after;
    } cases[] = {
        {"cut to what is left", "KEEP",
         "A VERY LONG ITEM NAME PASTED FROM A SHOP'S WEB PAGE, 62 CHARS",
         "KEEPA VERY LONG ITEM NAME"},
        {"line ends counted as their blanks", "KEEP",
         "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11", "KEEP1 2 3 4 5 6 7 8 9 10 "},
        {"a full box takes nothing", full, "Z", full},
        {"no half of a surrogate pair", full.left(24), "\U0001F6CB", full.left(24)},
    };
    // "KEEP" leaves room for 21 characters. With CR LF counted as a single blank, "1 2 3" up to
    // "10 " is exactly 21 long. In the last case one place is free but the character needs two
    // UTF-16 units, so nothing is taken.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setText(c.before);
        put(c.text); // a drop that brings nothing is refused
        EXPECT_EQ(box.text(), c.after);
    }
}

TEST_P(NameBoxPaste, ReadOnlyBoxTakesNothing)
{
    setText(QStringLiteral("KEPT"));
    box.setReadOnly(true);
    put(QStringLiteral("MORE"));
    EXPECT_EQ(box.text(), QStringLiteral("KEPT"));
    EXPECT_TRUE(shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, NameBoxPaste, testing::ValuesIn(PasteInput::allWays),
                         [](const auto& info) {
                             return std::string(PasteInput::name(info.param));
                         });

TEST(NameBox, PasteReplacesTheSelectionWhichLeavesRoomForIt)
{
    NameBox box;
    box.setMaxTypedLength(25);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    // Selects "FGHIJ". Without it 20 characters remain, so five of the nine pasted ones fit:
    // "1234" and the blank that stands for the line end.
    box.setSelection(5, 5);
    QApplication::clipboard()->setText(QStringLiteral("1234\n6789"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("ABCDE1234 KLMNOPQRSTUVWXY"));
}

// A key may give a line separator, or several characters at once (QLineEdit would insert
// those whole, line breaks and all).
TEST_F(HookedNameBox, KeysGivingSeveralCharactersAreTypedOneByOne)
{
    const auto press = [this](const QString& text) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(&box, &key);
    };
    // Typed alone, the separator reaches the hook but not the box.
    press(QStringLiteral("\u2028"));
    EXPECT_EQ(box.text(), QString());
    press(QStringLiteral("\U0001F6CB"));
    EXPECT_EQ(box.text(), QStringLiteral("\U0001F6CB")) << "a surrogate pair stays whole";
    // The pair already takes two of the five places. "x" goes in as "y", the line feed, "q" and
    // the separator are dropped, and "a" and "b" fill the rest.
    press(QStringLiteral("x\nq\u2028abcdef"));
    EXPECT_EQ(box.text(), QStringLiteral("\U0001F6CByab"));
    // The characters refused for lack of room still passed the hook, but the surrogate pair is
    // absent: it went into the box without passing it.
    EXPECT_EQ(seen, QStringLiteral("\u2028x\nq\u2028abcdef"));
}

TEST(NameBox, ReadOnlyBoxTakesNothing)
{
    NameBox box;
    // Counts calls of the hook, since a read-only box must refuse the key before the hook sees it
    // and not only discard the result.
    int hooked = 0;
    QObject::connect(&box, &NameBox::keyPress, [&](QChar&) { ++hooked; });
    box.setReadOnly(true);
    QTest::keyClicks(&box, "ab");
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(hooked, 0);
}

} // namespace
