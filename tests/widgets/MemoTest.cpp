#include "Memo.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Memo, AssignedLinesEachEndInALineBreak)
{
    Memo memo;
    memo.setLines({"a", "", "b"});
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
        EXPECT_EQ(memo.line(c.lines), QString());
    }
}

TEST(Memo, SavedBytesKeepEveryCharacterAsHeld)
{
    Memo memo;
    memo.setLines({QStringLiteral("no\u00A0break"), QStringLiteral("caf\u00E9\ttab")});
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
    EXPECT_EQ(memo.textBytes(), QByteArray("aYb\r\nc"));
    EXPECT_EQ(memo.lines(), (QStringList{"aYb", "c"}));
}

TEST_F(MemoTyping, ShiftEnterEndsTheLineLikeEnter)
{
    QTest::keyClicks(&memo, QStringLiteral("a"));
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
    EXPECT_FALSE(seen.contains(u'x'));
}

TEST_F(MemoTyping, ReadOnlyMemoIgnoresTyping)
{
    memo.setLines({"kept"});
    memo.setReadOnly(true);
    QTest::keyClicks(&memo, QStringLiteral("ax"));
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.textBytes(), QByteArray("kept\r\n"));
    memo.appendLine("code still writes");
    EXPECT_EQ(memo.lineCount(), 2);
}

} // namespace
