/*
 * Checks the scrolling help box: its wording, frame and fonts, the markup of its first line, its
 * movement while another page is shown, and its place in front of the gradient. SetUp starts the
 * form and looks the box up, and the tests then work on that one widget. The two tests that
 * compare pixels call freezeAt before rendering, since a running timer would move the text; the
 * movement test leaves the timer on and waits for the offset to grow. SetUp shows nothing, so
 * tests that need a real window show the form themselves.
 */
#include "FormFixture.h"

#include "../widgets/Rendering.h"
#include "GradientShape.h"
#include "Notebook.h"
#include "ScrollingText.h"
#include "Wait.h"

#include <QTest>

namespace {

class HelpPage : public FormFixture
{
protected:
    void SetUp() override
    {
        start();
        helper = find<ScrollingText>("helper");
    }

    // Stops the box's own timer and moves the text so that its top lies `rise` pixels above
    // the box's bottom edge.
    void freezeAt(int rise)
    {
        helper->setAnimate(false);
        // The loop ends only on an exact match and has no limit, so `rise` must be a value that
        // the offset really takes as the text steps along.
        while (helper->offset() != rise)
            helper->step();
    }

    ScrollingText* helper = nullptr;
};

// Fixed lines are compared word for word. For a null entry the test only asks that the line is not
// blank and holds no markup sign. An empty string is not null: index 3 must be an empty line,
// while index 4 must hold some text.
TEST_F(HelpPage, HoldsTheFortyNineLinesOfTheHelpText)
{
    // A null entry is one of the maker's own lines: 5 to 8, 10, 44, 47 and 49.
    const QStringList fixed = {
        "&s20;Quorvale",
        "Version",
        "1.5",
        "",
        {},
        {},
        {},
        {},
        "",
        {},
        "The only claim I make for my programs, is that they are",
        "basically easy to use. Hope you Agree. ",
        "",
        "To Add Items - Type or Click Text into the Supplied Boxes",
        "for Cost, Date, Item and Location",
        "Then click the Add button to Save your input.",
        "Lists are Saved Automatically.",
        "",
        "In View Full List  Information can be Searched.",
        "",
        "Filter Item and Filter Location do pretty much as suggested.",
        "",
        "The Chart will show up to 25 filtered items/Locations",
        "Charts can be Printed out once they are Created.",
        "Execute your Filter of choice and then click on Chart tab to Create it.",
        "",
        "",
        "Individual items in lists can be deleted by highlighting them and",
        "hitting the keyboard delete key.  You will need to do this for the",
        "three lists that contain the information you wish to delete",
        "these are View Full List, Filter Items and Filter Commodity",
        "Whole Lists can be deleted by right clicking any black results box ",
        "and making a choice from a menu. Use with Care.",
        "",
        "Lists can be modified on the Print Page.  Use with Care.",
        "Again the three lists should be modified to match up.",
        "",
        "If reasonable care is taken when adding items then deletions",
        "and Modifications should rarely if ever be needed.",
        "",
        "Information can be printed out using Window's Notepad.",
        "",
        "",
        {},
        "Enjoy and Use at your own risk.",
        "",
        {},
        "",
        {},
    };
    const QStringList lines = helper->lines();
    // Both sizes are asserted before the loop, because it indexes the two lists side by side up to
    // 48.
    ASSERT_EQ(lines.size(), 49);
    ASSERT_EQ(fixed.size(), 49);
    for (int i = 0; i < 49; ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        if (!fixed[i].isNull()) {
            EXPECT_EQ(lines[i], fixed[i]);
            continue;
        }
        EXPECT_FALSE(lines[i].trimmed().isEmpty());
        EXPECT_FALSE(lines[i].contains(u'&'));
    }
    EXPECT_EQ(lines[5], QStringLiteral("\u00a9")) << "the notice of rights, one part per line";
    EXPECT_TRUE(lines[46].endsWith(QStringLiteral("@example.org")));
    EXPECT_TRUE(QUrl(lines[48]).host().endsWith(QStringLiteral("example.org")));
}

TEST_F(HelpPage, BoxIsFramedInArialBlackNineteenPixels)
{
    EXPECT_EQ(helper->geometry().top(), 10);
    EXPECT_EQ(helper->size(), QSize(769, 300));
    EXPECT_EQ(helper->font().family(), QStringLiteral("Arial Black"));
    EXPECT_EQ(helper->font().pixelSize(), 19);
    EXPECT_FALSE(helper->font().bold());
    EXPECT_TRUE(helper->showBorder());
    EXPECT_EQ(helper->borderColor(), QColor(Qt::black));
    EXPECT_EQ(helper->interval(), 50);
}

// A second box holding just the plain word, in the larger font and at the same offset, serves as
// the expected picture. Size, palette and background are copied so that the font markup is the one
// thing under test.
TEST_F(HelpPage, FirstLineIsDrawnLargerWithoutItsMarkup)
{
    freezeAt(helper->height()); // the first line at the top edge
    const QImage image = rendered(*helper);

    QFont big = helper->font();
    // Setting a point size replaces the pixel size that the copied font came with.
    big.setPointSize(20);
    ScrollingText reference;
    reference.setAnimate(false);
    reference.resize(helper->size());
    reference.setFont(big);
    reference.setPalette(helper->palette());
    reference.setBackgroundColor(helper->backgroundColor());
    reference.setLines({"Quorvale"});
    while (reference.offset() != reference.height())
        reference.step();
    const QImage expected = rendered(reference);

    const int bigHeight = QFontMetrics(big).height();
    const int baseHeight = QFontMetrics(helper->font()).height();
    ASSERT_GT(bigHeight, baseHeight);
    // The strip leaves out the one-pixel border: 767 is the width of 769 less a column on either
    // side, and rows 1 to bigHeight - 1 end just above the second line.
    EXPECT_FALSE(boundsOf(image, is(Qt::black), QRect(1, 1, 767, bigHeight - 1)).isNull());
    EXPECT_EQ(image.copy(1, 1, 767, bigHeight - 1), expected.copy(1, 1, 767, bigHeight - 1))
        << "\"Quorvale\" alone, at 20 points";
    // "Version" follows in the base size, right under the taller first line.
    const QRect version = boundsOf(
        image, [](QColor c) { return c.value() < 128; }, QRect(1, bigHeight, 767, baseHeight));
    ASSERT_FALSE(version.isNull());
    EXPECT_LT(version.height(), baseHeight);
}

// The offset must gain three steps while page 0 is in front, and must still have them when page 7
// is opened. A box that restarted on being shown would fall back below start + 3.
TEST_F(HelpPage, TextMovesWhileAnotherPageIsShownAndTheHelpPageShowsItFurtherOn)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* tabber = find<Notebook>("tabber");
    ASSERT_EQ(tabber->currentIndex(), 0);
    const int start = helper->offset();
    EXPECT_TRUE(waitUntil([&] { return helper->offset() >= start + 3; }));

    tabber->setCurrentIndex(7);
    ASSERT_TRUE(helper->isVisible());
    const int shown = helper->offset();
    EXPECT_GE(shown, start + 3) << "not started again at the bottom";
    EXPECT_TRUE(waitUntil([&] { return helper->offset() > shown; }));
}

TEST_F(HelpPage, BoxStaysInFrontOfThePageBackground)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    find<Notebook>("tabber")->setCurrentIndex(7);
    // The text may have risen while the window was being exposed; freezeAt then steps on until the
    // offset is 0 again.
    freezeAt(0); // no text inside the box yet
    QWidget* page = helper->parentWidget();
    EXPECT_EQ(find<GradientShape>("jvShape6")->geometry(), page->rect());

    const QImage image = rendered(*page);
    const QRect box = helper->geometry();
    EXPECT_EQ(pixel(image, box.center().x(), box.center().y()), helper->backgroundColor());
    EXPECT_EQ(pixel(image, box.left(), box.center().y()), QColor(Qt::black));
    // QRect::bottom() is the last row inside the box: with top 10 and height 300 it is 309, which
    // is the border itself. Forty rows further down, at 349, the page shows.
    EXPECT_EQ(pixel(image, box.center().x(), box.bottom()), QColor(Qt::black));
    EXPECT_NE(pixel(image, box.center().x(), box.bottom() + 40), helper->backgroundColor())
        << "the gradient below the box";
}

} // namespace
