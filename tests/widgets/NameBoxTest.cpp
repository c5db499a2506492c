#include "NameBox.h"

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
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, "z");
    EXPECT_EQ(box.text(), QStringLiteral("abcdefg")) << "still over the limit: typing is refused";

    box.setText(QStringLiteral("abcde"));
    box.setSelection(1, 2);
    QTest::keyClicks(&box, "zz");
    EXPECT_EQ(box.text(), QStringLiteral("azzde")) << "a typed character may replace a selection";
}

TEST_F(HookedNameBox, InputMethodCommitsAreTypedToo)
{
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("axqbcdef"));
    QApplication::sendEvent(&box, &commit);
    EXPECT_EQ(box.text(), QStringLiteral("aybcd"));
}

TEST(NameBox, ReadOnlyBoxTakesNothing)
{
    NameBox box;
    int hooked = 0;
    QObject::connect(&box, &NameBox::keyPress, [&](QChar&) { ++hooked; });
    box.setReadOnly(true);
    QTest::keyClicks(&box, "ab");
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(hooked, 0);
}

} // namespace
