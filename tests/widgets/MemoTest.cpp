#include "Memo.h"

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

} // namespace
