/*
 * Checks a multi-line text box whose content is handled as a list of lines and as UTF-8 bytes with
 * CR LF line ends. Text arrives by four routes: set or appended by code, changed through a text
 * cursor, typed, and pasted or dropped. Typed characters first pass through the keyPress signal,
 * whose receiver may change them. After each route the tests compare lines(), lineCount() and
 * textBytes(), which have to agree with one another. A line break ends a line, so a break at the
 * very end does not start another, empty one.
 */
#include "Memo.h"

#include "PasteInput.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

TEST(Memo, AssignedLinesEachEndInALineBreak)
{
    Memo memo;
    memo.setLines({"a", "", "b"});
    // Three lines give three breaks, the empty one included. An empty list gives no bytes at all,
    // not a single break.
    EXPECT_EQ(memo.textBytes(), QByteArray("a\r\n\r\nb\r\n"));
    EXPECT_EQ(memo.lineCount(), 3);
    EXPECT_EQ(memo.lines(), (QStringList{"a", "", "b"}));
    memo.setLines({});
    EXPECT_EQ(memo.textBytes(), QByteArray());
    EXPECT_EQ(memo.lineCount(), 0);
}

TEST(Memo, AppendingPutsTheBreakBeforeTheLineWhenTheTextHasNone)
{
    struct Case
    {
        const char* name;
        QString text;
        QByteArray afterAppend;
        int lines;
    };
    // If the text is empty or ends in a break, the new line is put at the end and gets its own
    // break. If the last line is unfinished, a break goes in first and the new line stays without
    // one: "a" becomes "a\r\nnew", while "a\n" becomes "a\r\nnew\r\n".
    const Case cases[] = {
        {"empty", "", "new\r\n", 1},
        {"ends in a break", "a\n", "a\r\nnew\r\n", 2},
        {"typed without a break", "a", "a\r\nnew", 2},
        {"one empty line", "\n", "\r\nnew\r\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Memo memo;
        memo.setPlainText(c.text);
        memo.appendLine("new");
        EXPECT_EQ(memo.textBytes(), c.afterAppend);
        EXPECT_EQ(memo.lineCount(), c.lines);
        EXPECT_EQ(memo.line(c.lines - 1), QStringLiteral("new"));
        // One past the last line reads as an empty string.
        EXPECT_EQ(memo.line(c.lines), QString());
    }
}

// Lines that code put in are read back from what the memo kept of them, while nobody changed
// the text; that must give exactly what reading the text itself gives.
TEST(Memo, KeptLinesReadBackAsTheTextItself)
{
    struct Case
    {
        const char* name;
        QStringList lines;
        QString appended; // a line added after them, when not null
    };
    // The texts range from ASCII over Latin-1 to wider characters, and some hold separators inside
    // a line. No result is spelled out here; the two memos only have to agree.
    const Case cases[] = {
        {"ascii", {"A", "", "B  C"}, QString()},
        {"latin1", {"\u00E9t\u00E9", "\u00A0x\u00FF"}, QString()},
        {"wide", {"\u20AC 5", "A"}, QString()},
        {"paragraph separator in a line", {"A\u2029B", "C"}, QString()},
        {"line separator in a line", {"A\u2028B"}, QString()},
        {"line break in a line", {"A\nB", "C\rD"}, QString()},
        {"no lines", {}, QString()},
        {"one empty line", {""}, QString()},
        {"a line appended", {"A", "B"}, "GRAND TOTAL  0.00  AT  05/03/2014"},
        {"a wide line appended", {"A"}, "\u20AC"},
        {"a line appended to none", {}, "A"},
    };
    const QTemporaryDir dir;
    // A file that cannot be opened gives a marker instead of empty bytes, which would pass as
    // correct in the case with no lines.
    const auto contentOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Memo kept;
        Memo edited;
        // Both memos are filled in the same way; only the second is then edited.
        for (Memo* memo : {&kept, &edited}) {
            memo->setLines(c.lines);
            if (!c.appended.isNull())
                memo->appendLine(c.appended);
        }
        // A change by the user, undone at once: the same text, no longer code's own.
        QTextCursor cursor(edited.document());
        // The cursor starts at the beginning of the document, so the character goes in before all
        // the text and is taken out again.
        cursor.insertText(QStringLiteral("x"));
        cursor.deletePreviousChar();
        // The comparisons below mean something only if both memos hold the same text, so a
        // difference ends the test here.
        ASSERT_EQ(edited.toPlainText(), kept.toPlainText());

        EXPECT_EQ(kept.lines(), edited.lines());
        EXPECT_EQ(kept.textBytes(), edited.textBytes());
        EXPECT_EQ(kept.lineCount(), edited.lineCount());
        kept.saveToFile(dir.filePath("kept.txt"), ListFile::Durability::Unsynced);
        edited.saveToFile(dir.filePath("edited.txt"), ListFile::Durability::Unsynced);
        // The file of the unedited memo is compared with the bytes of the edited one, which ties
        // it to the text itself.
        EXPECT_EQ(contentOf(dir.filePath("kept.txt")), edited.textBytes());
        EXPECT_EQ(contentOf(dir.filePath("edited.txt")), edited.textBytes());
    }
}

TEST(Memo, TextChangedByTheUserIsReadFromTheText)
{
    Memo memo;
    memo.setLines({"A", "B"});
    QTextCursor cursor(memo.document());
    // The end of the text lies after the last break, so "C" becomes a third line that has no break
    // of its own. Appending "D" then has to add that break first.
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("C"));
    EXPECT_EQ(memo.lines(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(memo.textBytes(), QByteArray("A\r\nB\r\nC"));
    memo.appendLine(QStringLiteral("D"));
    EXPECT_EQ(memo.lines(), (QStringList{"A", "B", "C", "D"}));
    memo.setLines({"E"});
    EXPECT_EQ(memo.textBytes(), QByteArray("E\r\n"));
}

// The bytes written for Print are the document's text in UTF-8 with CR LF for each line end,
// whatever the width of its characters; a lone surrogate becomes "?" as in QString::toUtf8().
TEST(Memo, SavedBytesAreTheTextInUtf8WithCrLfLineEnds)
{
    QString odd = QStringLiteral("lone ");
    odd += QChar(0xD800);
    odd += QStringLiteral(" low ");
    odd += QChar(0xDC00);
    odd += QStringLiteral(" end ");
    odd += QChar(0xD83D);
    // The characters need one to four bytes in UTF-8. They include neighbours on both sides of a
    // limit: U+07FF is the last with two bytes and U+0800 the first with three, and U+00FF is the
    // last of Latin-1.
    const QStringList lines = {QStringLiteral("0047.50 05/03/2014  BOOKCASE  BATHROOM"), QString(),
                               QStringLiteral("caf\u00E9 \u20AC \U0001F4E6 \u07FF\u0800"),
                               QStringLiteral("\u00A0\u00FF\u0100\uFFFF"), odd};
    Memo memo;
    memo.setStore(LineStore::fromList(lines));
    QByteArray expected;
    for (const QString& line : lines)
        expected += line.toUtf8() + "\r\n";
    EXPECT_EQ(memo.textBytes(), expected);
    // The lone surrogates come back unchanged as text; only the bytes have "?" in their place.
    EXPECT_EQ(memo.lines(), lines);
    EXPECT_EQ(memo.lineStore(), LineStore::fromList(lines));

    memo.appendLine(QStringLiteral("typed"));
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral("x"));
    // The appended line ends in a break, so the typed "x" stands on a new line without one. That
    // makes two lines more than the store held.
    EXPECT_EQ(memo.textBytes(), expected + "typed\r\nx");
    EXPECT_EQ(memo.lineCount(), lines.size() + 2);
}

TEST(Memo, SavedBytesKeepEveryCharacterAsHeld)
{
    Memo memo;
    memo.setLines({QStringLiteral("no\u00A0break"), QStringLiteral("caf\u00E9\ttab")});
    // The literal is split because a hex escape takes in every hex digit that follows, and the "b"
    // of "break" is one.
    EXPECT_EQ(memo.textBytes(), QByteArray("no\xC2\xA0"
                                           "break\r\ncaf\xC3\xA9\ttab\r\n"));
    EXPECT_EQ(memo.line(0), QStringLiteral("no\u00A0break"));
}

// Typing goes through the key-press hook, one character at a time, before the memo takes it.
class MemoTyping : public ::testing::Test
{
protected:
    void SetUp() override
    {
        memo.resize(300, 200);
        memo.show();
        // The character is passed by reference and the slot runs during the emission, so the memo
        // receives the changed value. It is recorded before the change, so seen holds what was
        // typed.
        QObject::connect(&memo, &Memo::keyPress, &memo, [this](QChar& key) {
            seen += key;
            if (key == u'x')
                key = u'Y';
        });
    }

    Memo memo;
    QString seen;
};

TEST_F(MemoTyping, HookMayReplaceEachTypedCharacter)
{
    QTest::keyClicks(&memo, QStringLiteral("axb"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("cc"));
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_EQ(seen, QStringLiteral("axb\rcc\b")) << "control characters pass the hook too";
    // "x" went in as "Y", Return ended the line, and Backspace took away the second "c".
    EXPECT_EQ(memo.textBytes(), QByteArray("aYb\r\nc"));
    EXPECT_EQ(memo.lines(), (QStringList{"aYb", "c"}));
}

TEST_F(MemoTyping, ShiftEnterEndsTheLineLikeEnter)
{
    QTest::keyClicks(&memo, QStringLiteral("a"));
    // In a plain Qt text edit Shift+Enter puts a line separator inside the paragraph; here it has
    // to count as a line end.
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&memo, QStringLiteral("b"));
    EXPECT_EQ(memo.lineCount(), 2);
    EXPECT_EQ(memo.textBytes(), QByteArray("a\r\nb"));
}

TEST_F(MemoTyping, PastedTextDoesNotPassTheHook)
{
    QApplication::clipboard()->setText(QStringLiteral("xx"));
    if (QApplication::clipboard()->text() != QStringLiteral("xx"))
        GTEST_SKIP() << "no clipboard on this platform";
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("xx"));
    // Looks for "x" alone, so the check holds whether or not the Ctrl+V key press itself reaches
    // the hook.
    EXPECT_FALSE(seen.contains(u'x'));
}

TEST_F(MemoTyping, ReadOnlyMemoIgnoresTyping)
{
    memo.setLines({"kept"});
    // Read-only stops the user but not code, as the append below shows.
    memo.setReadOnly(true);
    QTest::keyClicks(&memo, QStringLiteral("ax"));
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.textBytes(), QByteArray("kept\r\n"));
    memo.appendLine("code still writes");
    EXPECT_EQ(memo.lineCount(), 2);
}

// A line of the memo is what it shows as one line and what a list file keeps as one: pasted or
// dropped text keeps no NUL, and its line separators end lines as its line breaks do.
class MemoPaste : public testing::TestWithParam<PasteInput::Way>
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp() keeps the test body from running for this way.
        if (!PasteInput::available(GetParam()))
            GTEST_SKIP() << "no selection clipboard on this platform";
        memo.resize(300, 200);
        memo.show();
        memo.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&memo));
    }

    Memo memo;
};

TEST_P(MemoPaste, NulGoesAndEveryLineEndEndsALine)
{
    memo.setLines({"KEEP"});
    // The cursor now stands on the empty line after "KEEP", so the new text starts a line of its
    // own.
    memo.moveCursor(QTextCursor::End);
    // The area starts 100 pixels down, so its centre lies well under the single line of text for a
    // way that uses a position.
    const QRect below = memo.viewport()->rect().adjusted(0, 100, 0, 0);
    // The length of 32 is passed because the text holds a NUL, at which fromUtf16() would
    // otherwise stop. CR, LF, U+0085, U+2028 and U+2029 end lines, and CR LF counts as one end;
    // the NUL vanishes and the tab stays. That gives six lines after "KEEP".
    ASSERT_TRUE(PasteInput::put(
        GetParam(), &memo,
        QString::fromUtf16(u"ONE\rTWO\0\u2028THREE\u0085FOUR\r\nFIVE\u2029\tSIX\r\n", 32),
        below.center()));
    EXPECT_EQ(memo.lines(), (QStringList{"KEEP", "ONE", "TWO", "THREE", "FOUR", "FIVE", "\tSIX"}));
    EXPECT_EQ(memo.lineCount(), 7);
    EXPECT_EQ(memo.textBytes(),
              QByteArray("KEEP\r\nONE\r\nTWO\r\nTHREE\r\nFOUR\r\nFIVE\r\n\tSIX\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Ways, MemoPaste, testing::ValuesIn(PasteInput::allWays),
                         [](const auto& info) {
                             return std::string(PasteInput::name(info.param));
                         });

TEST_F(MemoTyping, TypedNulAndLineSeparatorsStandInNoLine)
{
    const auto press = [this](const QString& text) {
        // A key event may carry any text, which makes it possible to send characters that the
        // usual key helpers do not produce.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(&memo, &key);
    };
    // A separator that comes alone leaves no line behind: "AB" is still the first line at the end.
    press(QStringLiteral("\u2028"));
    press(QString(QChar()));
    // Within a longer text the separator does end a line. This leaves "AB" and "C"; the commit
    // below continues the second line to "CD" and begins "EF", and the NULs are dropped.
    press(QString::fromUtf16(u"A\0B\u2028C", 5));
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf16(u"D\u2028E\0F", 5));
    QApplication::sendEvent(&memo, &commit);
    EXPECT_EQ(memo.lines(), (QStringList{"AB", "CD", "EF"}));
}

} // namespace
