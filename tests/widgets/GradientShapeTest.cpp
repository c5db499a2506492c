/*
 * Paints a shape widget into an image and checks single pixels and the bounds of colours in it.
 * The tests cover the gradient, the plain fill, the brush pattern, how the shape follows its
 * parent's size, and its place behind sibling widgets. The shape is given a parent page and mostly
 * takes its size from it, so the coordinates in the checks derive from the page's size. Where the
 * shape is a local variable, it is declared after its page so that it is destroyed first;
 * otherwise the page would delete an object that is not on the heap.
 */
#include "GradientShape.h"
#include "Rendering.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Black gives 0, so a colour halfway between black and the brush has about half the brush's sum,
// whatever its hue.
int brightness(QColor c)
{
    return c.red() + c.green() + c.blue();
}

TEST(GradientShape, ShadesFromBrushAtEdgesToBlackAtCentreInsideABlackOutline)
{
    QWidget page;
    page.resize(200, 120);
    GradientShape shape(&page);
    shape.setBrushColor(themeColour);
    const QImage image = rendered(shape);

    // The outline is four pixels wide unless set otherwise: columns 0 to 3 and rows 116 to 119 are
    // black. The edge checks below therefore start at pixel 4 and end at 195 (200 - 1 - 4) and 115
    // (120 - 1 - 4).
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pixel(image, i, 60), QColor(Qt::black)) << "left outline " << i;
        EXPECT_EQ(pixel(image, 100, 119 - i), QColor(Qt::black)) << "bottom outline " << i;
    }
    EXPECT_TRUE(near(pixel(image, 4, 60), themeColour, 24)) << "left edge";
    EXPECT_TRUE(near(pixel(image, 195, 60), themeColour, 24)) << "right edge";
    EXPECT_TRUE(near(pixel(image, 100, 4), themeColour, 24)) << "top edge";
    EXPECT_TRUE(near(pixel(image, 100, 115), themeColour, 24)) << "bottom edge";
    EXPECT_TRUE(near(pixel(image, 100, 60), Qt::black, 12)) << "centre";

    // Halfway between an edge and the centre lies halfway between the two colours.
    const int half = brightness(themeColour) / 2;
    // x = 50 is halfway from the left edge to the centre at 100, and y = 30 is halfway from the
    // top to the centre at 60. The tolerance is for the sum of three channels.
    EXPECT_NEAR(brightness(pixel(image, 50, 60)), half, 40);
    EXPECT_NEAR(brightness(pixel(image, 100, 30)), half, 40);
    EXPECT_GT(brightness(pixel(image, 30, 60)), brightness(pixel(image, 70, 60)));
}

TEST(GradientShape, PlainShapeIsUniformBrushInsideOnePixelOutline)
{
    QWidget page;
    page.resize(120, 80);
    GradientShape shape(&page);
    shape.setGradient(false);
    shape.setPenWidth(1);
    shape.setBrushColor(themeColour);
    const QImage image = rendered(shape);

    // The area is the page less one pixel on each side, 118 by 78. A null rectangle means that no
    // pixel in it differs from the brush colour.
    EXPECT_EQ(boundsOf(
                  image, [](QColor c) { return c != themeColour; }, QRect(1, 1, 118, 78)),
              QRect());
    for (const QPoint p : {QPoint(0, 0), QPoint(60, 0), QPoint(119, 40), QPoint(60, 79),
                           QPoint(0, 40), QPoint(119, 79)})
        EXPECT_EQ(pixel(image, p.x(), p.y()), QColor(Qt::black)) << p.x() << "," << p.y();
}

TEST(GradientShape, FillsItsParentAndFollowsItsResize)
{
    QWidget page;
    page.resize(300, 200);
    GradientShape shape(&page);
    EXPECT_EQ(shape.geometry(), QRect(0, 0, 300, 200));

    // The shape may hold this geometry for a while; what counts is that it fills the page again
    // once the page is shown.
    shape.setGeometry(92, 10, 50, 50); // as a stored layout would
    page.show();
    EXPECT_EQ(shape.geometry(), QRect(0, 0, 300, 200));

    page.resize(950, 629);
    EXPECT_EQ(shape.geometry(), QRect(0, 0, 950, 629));

    // With filling off the shape keeps the last size it took, even though the page is now smaller.
    shape.setFillParent(false);
    page.resize(400, 300);
    EXPECT_EQ(shape.geometry(), QRect(0, 0, 950, 629));
}

TEST(GradientShape, StaysBehindSiblingsAndLetsTheMouseThrough)
{
    QWidget page;
    page.resize(200, 120);
    auto* sibling = new QLabel(&page);
    sibling->setGeometry(80, 40, 40, 40);
    sibling->setAutoFillBackground(true);
    QPalette pal = sibling->palette();
    pal.setColor(QPalette::Window, Qt::red);
    sibling->setPalette(pal);
    auto* shape = new GradientShape(&page); // created last, so first in front
    page.show();

    // The point lies inside the label (80 to 119 by 40 to 79) and also at the gradient's black
    // centre, so red shows that the label is in front.
    EXPECT_EQ(pixel(rendered(page), 100, 60), QColor(Qt::red));
    EXPECT_EQ(page.childAt(100, 60), sibling);
    // The shape covers this point but is not found there, so the mouse reaches the page. The
    // visibility check below rules out that it is merely hidden.
    EXPECT_EQ(page.childAt(10, 10), nullptr);
    EXPECT_TRUE(shape->isVisible());
}

} // namespace

namespace {

TEST(GradientShape, BrushPatternShowsOnlyOnAPlainShape)
{
    const QColor silver(192, 192, 192);
    Backdrop page(Qt::blue, QSize(120, 80));
    GradientShape shape(&page);
    shape.setBrushColor(silver);
    const QImage solid = rendered(page);
    shape.setBrushStyle(Qt::DiagCrossPattern);
    EXPECT_EQ(rendered(page), solid) << "no effect under the gradient";

    shape.setGradient(false);
    const QImage plain = rendered(page);
    // Four pixels are left out on each side so that the black outline stays out of the colour
    // checks.
    const QRect inside(4, 4, 112, 72);
    // The bounds equal the whole area only if silver touches all four of its sides. Together with
    // the checks for blue and for no third colour, this describes an unblended pattern with open
    // gaps.
    EXPECT_EQ(boundsOf(plain, is(silver), inside), inside) << "crossing lines in the brush colour";
    EXPECT_FALSE(boundsOf(plain, is(Qt::blue), inside).isNull()) << "gaps show what lies beneath";
    EXPECT_TRUE(boundsOf(
                    plain, [&](QColor c) { return c != silver && c != QColor(Qt::blue); }, inside)
                    .isNull());
}

} // namespace
