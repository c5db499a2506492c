/*
 * Checks how a bevelled frame gets its edge colours and where it paints them. The parameterised
 * cases look at the derived colours alone, without drawing. The other two tests put a frame on a
 * one-colour page, render the page and read single pixels, so whatever the frame leaves unpainted
 * shows the page's colour.
 */
#include "BevelFrame.h"
#include "Rendering.h"

#include <gtest/gtest.h>

namespace {

struct ColourCase
{
    const char* name;
    QColor color;
    QColor highlight;
    QColor shadow;
};

// googletest finds this overload through the argument's namespace and prints the case by name in
// failure messages, not as raw bytes.
void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.name;
}

class BevelFrameColours : public testing::TestWithParam<ColourCase>
{
};

TEST_P(BevelFrameColours, ColourDerivesHighlightAndShadow)
{
    const ColourCase c = GetParam();
    BevelFrame frame;
    frame.setColor(c.color);
    EXPECT_EQ(frame.highlightColor(), c.highlight);
    EXPECT_EQ(frame.shadowColor(), c.shadow);
}

// The edges lie 64 above and below the colour in each channel, held within 0 to 255.
// NearTheLimits: 200 + 64 stops at 255 and 63 - 64 stops at 0, while 100 gives 164 and 36.
INSTANTIATE_TEST_SUITE_P(
    Cases, BevelFrameColours,
    testing::Values(ColourCase{"Theme", themeColour, QColor(255, 255, 230), QColor(155, 162, 102)},
                    ColourCase{"Black", Qt::black, QColor(64, 64, 64), Qt::black},
                    ColourCase{"White", Qt::white, Qt::white, QColor(191, 191, 191)},
                    ColourCase{"NearTheLimits", QColor(200, 63, 100), QColor(255, 127, 164),
                               QColor(136, 0, 36)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BevelFrame, DrawsLoweredBevelsAndLeavesTheInsideAlone)
{
    const QColor underneath(200, 0, 0);
    Backdrop page(underneath, QSize(100, 100));
    BevelFrame frame(&page);
    frame.setGeometry(10, 10, 60, 60);
    frame.setColor(themeColour);
    const QColor shadow(155, 162, 102);
    const QColor highlight(255, 255, 230);
    const QImage image = rendered(page);

    // Two bevels of 6 pixels: 12 lines on each side, shadow top and left, highlight bottom and
    // right.
    EXPECT_EQ(pixel(image, 10, 40), shadow);
    EXPECT_EQ(pixel(image, 21, 40), shadow);
    EXPECT_EQ(pixel(image, 40, 10), shadow);
    EXPECT_EQ(pixel(image, 40, 21), shadow);
    EXPECT_EQ(pixel(image, 69, 40), highlight);
    EXPECT_EQ(pixel(image, 58, 40), highlight);
    EXPECT_EQ(pixel(image, 40, 69), highlight);
    EXPECT_EQ(pixel(image, 40, 58), highlight);
    // The frame covers 10 to 69, so 12 lines a side leave 22 to 57 inside, a square of 36. The
    // expected null rectangle stands for no pixel there differing from the page.
    EXPECT_EQ(boundsOf(
                  image, [&](QColor c) { return c != underneath; }, QRect(22, 22, 36, 36)),
              QRect());
    EXPECT_EQ(pixel(image, 9, 9), underneath);
    EXPECT_EQ(pixel(image, 70, 70), underneath);
    EXPECT_EQ(page.childAt(40, 40), nullptr);
}

// The stored layout sets the colour first and then both edge colours of its own.
TEST(BevelFrame, EdgeColoursSetAfterTheColourAreKept)
{
    Backdrop page(Qt::blue, QSize(100, 100));
    BevelFrame frame(&page);
    frame.setGeometry(0, 0, 100, 100);
    frame.setColor(Qt::black);
    frame.setHighlightColor(QColor(64, 64, 64));
    frame.setShadowColor(Qt::black);
    const QImage image = rendered(page);

    EXPECT_EQ(pixel(image, 0, 50), QColor(Qt::black));
    EXPECT_EQ(pixel(image, 99, 50), QColor(64, 64, 64));
    EXPECT_EQ(pixel(image, 50, 50), QColor(Qt::blue));
}

} // namespace
