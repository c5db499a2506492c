/*
 * Draws captions over a backdrop of one colour and judges them by pixels alone, telling caption,
 * black ink and backdrop apart by exact colour, which the crisp font makes possible. The effect
 * tests measure how far the black reaches past the caption on each side and whether the outline
 * has gaps at its corners. The others check alignment, the untouched background, and the shrinking
 * of wide captions, for which the same text in a much wider label serves as reference.
 */
#include "OutlinedLabel.h"
#include "Rendering.h"

#include <gtest/gtest.h>

namespace {

const QColor backdropColour(40, 90, 200);

// Bounds of the two inks in image coordinates; a rectangle is null when its colour does not occur.
struct Drawn
{
    QRect font;
    QRect black;
    int bareDiagonals = 0; // caption pixels with the backdrop on one of their diagonals
};

Drawn drawLabel(bool border, bool shadow, Qt::Alignment alignment = Qt::AlignCenter)
{
    Backdrop page(backdropColour, QSize(300, 80));
    // Declared after its parent, so it is destroyed first and the parent does not try to delete an
    // object on the stack.
    OutlinedLabel label(&page);
    label.setGeometry(0, 0, 300, 80);
    label.setFont(crispFont(40, true));
    label.setText("Quorvale");
    label.setFontColor(themeColour);
    label.setBorder(border);
    label.setShadow(shadow);
    label.setAlignment(alignment);
    const QImage image = rendered(page);
    Drawn drawn{boundsOf(image, is(themeColour)), boundsOf(image, is(Qt::black))};
    // The outermost rows and columns are left out, so the diagonal neighbours read below always
    // lie inside the image. An outline drawn only up, down, left and right would leave backdrop at
    // the corners of the letters and be counted here.
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (pixel(image, x, y) == themeColour)
                for (const QPoint d : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
                    if (pixel(image, x + d.x(), y + d.y()) == backdropColour)
                        ++drawn.bareDiagonals;
    return drawn;
}

struct EffectCase
{
    const char* name;
    bool border;
    bool shadow;
    // In pixels per side: 1 on the left means black starts one column before the caption, -2 that
    // it starts two columns after it.
    QMargins blackBeyondFont; // how far the black ink reaches past the caption's ink
};

void PrintTo(const EffectCase& c, std::ostream* os)
{
    *os << c.name;
}

// A shadow alone lies behind the caption, so up and left it may be hidden further in.
bool onlyBehind(const EffectCase& c)
{
    return c.shadow && !c.border;
}

class OutlinedLabelEffects : public testing::TestWithParam<EffectCase>
{
};

TEST_P(OutlinedLabelEffects, BlackInkSurroundsTheCaptionAsTheEffectsSay)
{
    const EffectCase c = GetParam();
    const Drawn drawn = drawLabel(c.border, c.shadow);
    ASSERT_FALSE(drawn.font.isNull()) << "caption not drawn in its font colour";
    // Without effects there is no black rectangle whose edges could be compared, so the case ends
    // here.
    if (!c.border && !c.shadow) {
        EXPECT_TRUE(drawn.black.isNull());
        return;
    }
    ASSERT_FALSE(drawn.black.isNull());
    // With neither effect already dealt with, the else branch is the shadow alone, which leaves
    // backdrop showing at the upper left of the letters.
    if (c.border)
        EXPECT_EQ(drawn.bareDiagonals, 0) << "outline has a gap";
    else
        EXPECT_GT(drawn.bareDiagonals, 0);
    if (onlyBehind(c)) {
        // An upper bound, not an exact value: with the caption's left at 50 and a margin of -2,
        // black may start at column 52 or further right.
        EXPECT_LE(drawn.font.left() - drawn.black.left(), c.blackBeyondFont.left());
        EXPECT_LE(drawn.font.top() - drawn.black.top(), c.blackBeyondFont.top());
    } else {
        EXPECT_EQ(drawn.font.left() - drawn.black.left(), c.blackBeyondFont.left());
        EXPECT_EQ(drawn.font.top() - drawn.black.top(), c.blackBeyondFont.top());
    }
    EXPECT_EQ(drawn.black.right() - drawn.font.right(), c.blackBeyondFont.right());
    EXPECT_EQ(drawn.black.bottom() - drawn.font.bottom(), c.blackBeyondFont.bottom());
}

// Where both effects are on, the larger reach counts on each side: the outline gives 1 at the left
// and top, the shadow 2 at the right and bottom.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutlinedLabelEffects,
    testing::Values(EffectCase{"OutlineAndShadow", true, true, QMargins(1, 1, 2, 2)},
                    EffectCase{"OutlineOnly", true, false, QMargins(1, 1, 1, 1)},
                    // Behind the caption, so it shows only to the right and below.
                    EffectCase{"ShadowOnly", false, true, QMargins(-2, -2, 2, 2)},
                    EffectCase{"Neither", false, false, QMargins()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutlinedLabel, FollowsAlignmentAndLeavesTheBackgroundAlone)
{
    Backdrop page(backdropColour, QSize(300, 80));
    OutlinedLabel label(&page);
    label.setGeometry(0, 0, 300, 80);
    label.setFont(crispFont(30, true));
    label.setText("Price");
    label.setFontColor(themeColour);

    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QImage image = rendered(page);
    const QRect left = boundsOf(image, is(themeColour));
    EXPECT_LT(left.left(), 6);
    // The right corners are far from the left-aligned text, so they must still show the parent's
    // colour.
    EXPECT_EQ(pixel(image, 299, 0), backdropColour);
    EXPECT_EQ(pixel(image, 299, 79), backdropColour);

    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QRect right = boundsOf(rendered(page), is(themeColour));
    EXPECT_GT(right.right(), 290);
    // Moving the text to the other side must not change its size; one column is allowed for
    // placement on whole pixels.
    EXPECT_NEAR(right.width(), left.width(), 1);
}

} // namespace

namespace {

class OutlinedLabelShrink : public testing::TestWithParam<Qt::Alignment>
{
};

// The caption's ink drawn at `font` in a label wide enough for all of it.
int wholeWidth(const QFont& font, const QString& text)
{
    Backdrop page(backdropColour, QSize(1200, 80));
    OutlinedLabel label(&page);
    label.setGeometry(0, 0, 1200, 80);
    label.setFont(font);
    label.setText(text);
    label.setFontColor(themeColour);
    return boundsOf(rendered(page), is(themeColour)).width();
}

// A heading whose font is too wide for its box, as on a desktop that lacks the requested font.
TEST_P(OutlinedLabelShrink, CaptionTooWideForTheLabelShrinksToFitWhole)
{
    // The two trailing blanks leave no ink, so the measured widths cover the letters only.
    const QString text = "No Filtered Information  ";
    Backdrop page(backdropColour, QSize(340, 80));
    OutlinedLabel label(&page);
    label.setGeometry(20, 0, 300, 80);
    label.setFont(crispFont(48, true));
    label.setText(text);
    label.setFontColor(themeColour);
    label.setAlignment(GetParam());

    // Shows first that the caption really is cut at full size; if it fitted, the checks below
    // would prove nothing about shrinking.
    EXPECT_LT(boundsOf(rendered(page), is(themeColour)).width(), wholeWidth(label.font(), text))
        << "cut without shrinking";

    label.setShrinkToFit(true);
    const QFont shrunk = label.captionFont();
    EXPECT_LT(shrunk.pixelSize(), 48);
    EXPECT_EQ(label.font().pixelSize(), 48) << "the label's own font stays";
    const QRect caption = boundsOf(rendered(page), is(themeColour));
    // Placed on whole pixels, the ink may differ by one column from the reference.
    EXPECT_NEAR(caption.width(), wholeWidth(shrunk, text), 1) << "drawn whole";
    // More than 270 of the 300 columns must be used, so a font reduced much too far fails as well.
    EXPECT_GT(caption.width(), 300 * 9 / 10) << "as large as fits";

    // The size must be worked out afresh from the label's own font, not from the one shrunk for
    // the previous text.
    label.setText("Chart");
    EXPECT_EQ(label.captionFont().pixelSize(), 48) << "a caption that fits keeps its size";
}

INSTANTIATE_TEST_SUITE_P(Alignments, OutlinedLabelShrink,
                         testing::Values(Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                         Qt::AlignRight | Qt::AlignVCenter),
                         [](const auto& info) {
                             // Qt::AlignCenter has neither the left nor the right bit set, so it
                             // falls through to the last name.
                             const Qt::Alignment a = info.param;
                             return std::string(a & Qt::AlignLeft    ? "Left"
                                                : a & Qt::AlignRight ? "Right"
                                                                     : "Centre");
                         });

} // namespace
