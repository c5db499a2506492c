/*
 * Renders a raised label showing a total and checks two things on its pixels: black edges about
 * three pixels deep around the caption, and a baseline that drops from the first character to the
 * middle.
 */
#include "RaisedLabel.h"
#include "Rendering.h"

#include <gtest/gtest.h>

namespace {

const QColor backdropColour(40, 90, 200);

// The font here is not a crisp one, so glyph edges may be blends and colours are matched with a
// tolerance.
bool yellowish(QColor c)
{
    return near(c, themeColour, 40);
}

// The backdrop's red of 40 is within the tolerance but its green of 90 is not, so it never counts
// as dark.
bool dark(QColor c)
{
    return near(c, Qt::black, 40);
}

// The grand total as the Main page shows it.
class RaisedLabelTest : public testing::Test
{
protected:
    RaisedLabelTest()
    {
        grand.setGeometry(0, 0, 485, 92);
        QFont f;
        f.setPixelSize(67);
        grand.setFont(f);
        grand.setAlignment(Qt::AlignCenter);
        grand.setText("0000.00");
        grand.setFontColor(themeColour);
    }

    Backdrop page{backdropColour, QSize(485, 92)};
    RaisedLabel grand{&page};
};

TEST_F(RaisedLabelTest, DrawsTheCaptionWithBlackEdgesThreePixelsDeepAndNoFill)
{
    const QImage image = rendered(page);
    const QRect caption = boundsOf(image, yellowish);
    const QRect edges = boundsOf(image, dark);
    ASSERT_FALSE(caption.isNull());
    ASSERT_FALSE(edges.isNull());
    EXPECT_NEAR(caption.left() - edges.left(), 3, 1);
    EXPECT_NEAR(caption.top() - edges.top(), 3, 1);
    EXPECT_NEAR(edges.right() - caption.right(), 3, 1);
    EXPECT_NEAR(edges.bottom() - caption.bottom(), 3, 1);
    EXPECT_EQ(pixel(image, 0, 0), backdropColour);
    EXPECT_EQ(pixel(image, 484, 91), backdropColour);
}

// The first character stands higher than those along the seat in the middle.
TEST_F(RaisedLabelTest, BendsTheBaselineLikeAChair)
{
    const QImage image = rendered(page);
    const QRect caption = boundsOf(image, yellowish);
    // The caption has seven characters, so a seventh of its width is roughly one of them; column 3
    // falls mostly on the fourth digit.
    const int column = caption.width() / 7;
    auto inkIn = [&](int index) {
        return boundsOf(image, yellowish,
                        QRect(caption.left() + index * column, 0, column, image.height()));
    };
    const QRect first = inkIn(0);
    const QRect seat = inkIn(3);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(seat.isNull());
    // Rows count downwards, so a larger top or bottom means lower on the screen.
    EXPECT_GT(seat.top() - first.top(), 8);
    EXPECT_GT(seat.bottom() - first.bottom(), 8);
}

} // namespace
