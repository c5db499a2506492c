/*
 * Moves a scrolling text box by hand, one pixel a step, and compares what it draws at known
 * offsets. At offset 0 the text waits just below the bottom edge, and after as many steps as the
 * box is high its top has reached the top edge. Animation is therefore switched off before
 * anything else in the tests that count steps, and only the timer tests let the box move by
 * itself.
 */
#include "ScrollingText.h"
#include "Rendering.h"
#include "Wait.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A help box that only moves when told to.
class ScrollingTextTest : public testing::Test
{
protected:
    static constexpr int W = 300;
    static constexpr int H = 200;

    static void setUp(ScrollingText& box, const QFont& font, const QStringList& lines)
    {
        // A new box animates by default, and a timer tick would add a step to those the test
        // counts.
        box.setAnimate(false);
        box.resize(W, H);
        box.setFont(font);
        box.setBackgroundColor(themeColour);
        box.setLines(lines);
    }

    // The text's top lies at row H minus the offset: 100 steps in a box 200 high put it at row
    // 100.
    static void advance(ScrollingText& box, int steps)
    {
        for (int i = 0; i < steps; ++i)
            box.step();
    }

    // Ink inside the frame, between rows top and bottom (exclusive).
    static QRect inkBetween(const QImage& image, int top, int bottom)
    {
        // The cut with the inside keeps the frame out, which is black like the text. The rows
        // asked for must touch the inside, because boundsOf() takes a null rectangle as the whole
        // image.
        return boundsOf(image, is(Qt::black), QRect(1, top, W - 2, bottom - top) & inside);
    }

    // Starts from the crisp font so that colours stay exact; the point size replaces the pixel
    // size.
    static QFont pointFont(int points)
    {
        QFont f = crispFont(19);
        f.setPointSize(points);
        return f;
    }

    static inline const QRect inside{1, 1, W - 2, H - 2};
    const QFont base = crispFont(19);
    // Must stay below the font it is computed from, as members are initialised in the order of
    // declaration.
    const int baseHeight = QFontMetrics(base).height();
    ScrollingText box;
};

TEST_F(ScrollingTextTest, SizeMarkupEnlargesItsLineAndIsNotShown)
{
    setUp(box, base, {"&s20;Quorvale", "Quorvale"});
    ScrollingText reference;
    setUp(reference, pointFont(20), {"Quorvale"});
    advance(box, H); // text top at the top edge
    advance(reference, H);
    const QImage image = rendered(box);
    const QImage expected = rendered(reference);

    const int big = QFontMetrics(pointFont(20)).height();
    ASSERT_GT(big, baseHeight);
    // Compares rows 1 to big - 1, the first line without the frame row above it.
    EXPECT_EQ(image.copy(1, 1, W - 2, big - 1), expected.copy(1, 1, W - 2, big - 1));

    const QRect first = inkBetween(image, 0, big);
    const QRect second = inkBetween(image, big, big + baseHeight);
    ASSERT_FALSE(second.isNull()) << "the plain line starts below the taller first line";
    EXPECT_LT(second.width(), first.width());
    EXPECT_LT(second.height(), first.height());
    EXPECT_TRUE(inkBetween(image, big + baseHeight, H).isNull());
}

TEST_F(ScrollingTextTest, EmptyLineIsABlankRowOfTheBaseHeight)
{
    setUp(box, base, {"Version", "", "1.5"});
    advance(box, H);
    const QImage image = rendered(box);
    EXPECT_FALSE(inkBetween(image, 0, baseHeight).isNull());
    EXPECT_TRUE(inkBetween(image, baseHeight, 2 * baseHeight).isNull());
    EXPECT_FALSE(inkBetween(image, 2 * baseHeight, 3 * baseHeight).isNull());
}

TEST_F(ScrollingTextTest, EachStepMovesTheTextUpOnePixel)
{
    setUp(box, base, {"Quorvale", "Version", "1.5"});
    EXPECT_TRUE(inkBetween(rendered(box), 0, H).isNull()) << "starts below the bottom edge";

    advance(box, H / 2);
    const QImage before = rendered(box);
    ASSERT_FALSE(inkBetween(before, 0, H).isNull());
    box.step();
    EXPECT_EQ(box.offset(), H / 2 + 1);
    const QImage after = rendered(box);
    // Row 1 after the step must equal row 2 before it, and so on; H - 3 rows keep both copies off
    // the bottom frame.
    EXPECT_EQ(after.copy(1, 1, W - 2, H - 3), before.copy(1, 2, W - 2, H - 3));
}

TEST_F(ScrollingTextTest, ComesInAtTheBottomAgainAfterRisingPastTheTopByAllItsLines)
{
    const QStringList lines{"&s20;Quorvale", "Version", "1.5", "", "Enjoy"};
    setUp(box, base, lines);
    const QImage start = rendered(box);

    int steps = 0;
    // The offset is 0 at the start as well, so the step comes before the test. The limit ends the
    // loop if the offset never returns to 0.
    do {
        box.step();
        ++steps;
    } while (box.offset() != 0 && steps < 10000);
    // Every line counts with the base height, even the enlarged one: five lines at a base height
    // of 22 would give 200 + 110 = 310 steps.
    EXPECT_EQ(steps, H + int(lines.size()) * baseHeight);
    EXPECT_EQ(rendered(box), start);

    advance(box, H);
    EXPECT_EQ(box.offset(), H);
    EXPECT_FALSE(inkBetween(rendered(box), 0, H).isNull());
}

TEST_F(ScrollingTextTest, LineWiderThanTheBoxIsCutAtBothEnds)
{
    setUp(box, base, {QString(80, QLatin1Char('W'))});
    advance(box, H / 2);
    const QImage image = rendered(box);
    const QRect ink = inkBetween(image, 0, H);
    // The columns inside the frame run from 1 to W - 2, so ink must come within two columns of
    // either end.
    EXPECT_LE(ink.left(), 3);
    EXPECT_GE(ink.right(), W - 4);
    for (const int y : {0, H - 1})
        EXPECT_EQ(pixel(image, W / 2, y), QColor(Qt::black)) << "frame row " << y;
    for (const int x : {0, W - 1})
        EXPECT_EQ(pixel(image, x, 10), QColor(Qt::black)) << "frame column " << x;
}

TEST_F(ScrollingTextTest, ShowsItsBackgroundColourInsideItsFrame)
{
    setUp(box, base, {"Quorvale"});
    box.setBorderColor(Qt::red);
    QImage image = rendered(box);
    EXPECT_EQ(pixel(image, 0, 0), QColor(Qt::red));
    // No step has been made, so the text is still below the box and the middle shows plain
    // background.
    EXPECT_EQ(pixel(image, W / 2, H / 2), themeColour);

    box.setShowBorder(false);
    box.setBackgroundColor(Qt::white);
    image = rendered(box);
    // Without the frame the corner belongs to the background too.
    EXPECT_EQ(pixel(image, 0, 0), QColor(Qt::white));
    EXPECT_EQ(pixel(image, W / 2, H / 2), QColor(Qt::white));
}

TEST_F(ScrollingTextTest, TimerMovesTheTextWhileHiddenUntilAnimationStops)
{
    setUp(box, base, {"Quorvale"});
    ASSERT_FALSE(box.isVisible());
    box.setInterval(5);
    box.setAnimate(true);
    EXPECT_TRUE(waitUntil([&] { return box.offset() >= 3; }));

    box.setAnimate(false);
    const int stopped = box.offset();
    // Ten intervals of 5 ms, time enough for a timer still running to show itself.
    QTest::qWait(50);
    EXPECT_EQ(box.offset(), stopped);
}

TEST(ScrollingText, AnimatesEveryFiftyMillisecondsByDefault)
{
    ScrollingText box;
    EXPECT_TRUE(box.animate());
    EXPECT_EQ(box.interval(), 50);
    // The box has no lines and is not shown, yet its offset must move.
    EXPECT_TRUE(waitUntil([&] { return box.offset() > 0; }));
}

} // namespace
