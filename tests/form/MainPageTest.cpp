/*
 * Checks the main page as the user sees it: the web link, the framed picture and the outlined
 * title. SetUp starts and shows the form and keeps the link and the page it lies on. Mouse events
 * go to the real widgets, and their effects are read from the recorded services or from a picture
 * of the whole page. Rendering the page and not the single widget matters, because a child's
 * geometry() can then be used directly as an area of the image.
 */
#include "FormFixture.h"

#include "../widgets/Rendering.h"
#include "BevelFrame.h"
#include "LinkLabel.h"
#include "OutlinedLabel.h"

#include <QTest>

namespace {

// Serves both as the expected caption of the link and as the address expected to be opened.
const QUrl address(QStringLiteral("https://www.example.org/quorvale"));

class MainPage : public FormFixture
{
protected:
    void SetUp() override
    {
        start();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        link = find<LinkLabel>("Linkme");
        page = link->parentWidget();
    }

    QImage renderedPage() const { return rendered(*page); }

    LinkLabel* link = nullptr;
    QWidget* page = nullptr;
};

TEST_F(MainPage, LinkShowsAndOpensItsOwnAddress)
{
    EXPECT_EQ(link->text(), address.toString());
    EXPECT_EQ(link->toolTip(), QStringLiteral("Author's WebSite"));
    EXPECT_EQ(link->geometry().top(), 520);
    EXPECT_EQ(link->height(), 45);
    EXPECT_EQ(link->width(), link->sizeHint().width()) << "as wide as its caption";
    EXPECT_EQ(link->font().family(), QStringLiteral("Arial Black"));
    EXPECT_EQ(link->font().pixelSize(), 32);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

    // The right button comes first, while the list of opened addresses is still empty; after a
    // left click it could not show that nothing was opened.
    QTest::mouseClick(link, Qt::RightButton);
    EXPECT_TRUE(services.urls.isEmpty());
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(services.urls, QList<QUrl>{address});
}

TEST_F(MainPage, AnAddressTheDesktopCannotOpenIsReportedInTheErrorBox)
{
    services.errors.clear();
    services.openUrlFailure = QStringLiteral("Cannot open ") + address.toString();
    QTest::mouseClick(link, Qt::LeftButton);
    // The box shows the failure text with a full stop added: the service reports it ending in
    // "quorvale", the message ends in "quorvale.".
    EXPECT_EQ(services.errors,
              QStringList{QStringLiteral("Cannot open https://www.example.org/quorvale.")});
    EXPECT_TRUE(link->isVisible());
}

// The colour is looked for within the link's own area, so white or black elsewhere on the page
// does not count. White must span more than half the width, which a few stray pixels would not.
TEST_F(MainPage, LinkTurnsWhiteWhileThePointerIsOverIt)
{
    const QRect area = link->geometry();
    QImage image = renderedPage();
    EXPECT_FALSE(boundsOf(image, is(Qt::black), area).isNull());
    EXPECT_TRUE(boundsOf(image, is(Qt::white), area).isNull());

    QTest::mouseMove(link, link->rect().center());
    ASSERT_TRUE(link->isHighlighted());
    image = renderedPage();
    const QRect white = boundsOf(image, is(Qt::white), area);
    EXPECT_GT(white.width(), link->width() / 2);

    // The point (10, 10) of the page lies far above the link, whose top edge is at 520, so the
    // pointer leaves it.
    QTest::mouseMove(page, QPoint(10, 10));
    EXPECT_FALSE(link->isHighlighted());
    EXPECT_TRUE(boundsOf(renderedPage(), is(Qt::white), area).isNull());
}

TEST_F(MainPage, PictureFillsItsBoxInsideTheBevelledFrame)
{
    auto* picture = find<QLabel>("Image1");
    auto* frame = find<BevelFrame>("kt");
    ASSERT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->pixmap().size(), QSize(180, 180));
    // The 180 by 180 picture is fitted to 129 by 137, so width and height are scaled by different
    // factors.
    EXPECT_EQ(picture->size(), QSize(129, 137));
    // Eight pixels on every side make the frame 145 by 153.
    EXPECT_EQ(frame->geometry(), picture->geometry().adjusted(-8, -8, 8, 8));

    const QImage image = renderedPage();
    const QRect box = picture->geometry();
    // Sampling the corners of the box itself would hit the bevel lines. The colours are compared
    // by channel and not by exact value, since scaling blends neighbouring pixels.
    const QRect inside = box.adjusted(4, 4, -4, -4); // the frame's inner bevel lines overlap 4
    // Stretched in both directions: evening sky at the top corners, lawn at the bottom ones.
    for (const QPoint p : {inside.topLeft(), inside.topRight()}) {
        const QColor c = pixel(image, p.x(), p.y());
        EXPECT_GT(c.blue(), c.green()) << "sky at " << p.x() << "," << p.y();
    }
    for (const QPoint p : {inside.bottomLeft(), inside.bottomRight()}) {
        const QColor c = pixel(image, p.x(), p.y());
        EXPECT_GT(c.green(), c.red()) << "lawn at " << p.x() << "," << p.y();
        EXPECT_GT(c.green(), c.blue()) << "lawn at " << p.x() << "," << p.y();
    }

    // Lowered bevels: black along the top and left, dark grey along the bottom and right.
    const QRect f = frame->geometry();
    // The right() and bottom() of a QRect are its last column and row, so all four samples lie on
    // the frame's outermost line.
    EXPECT_EQ(pixel(image, f.left(), f.center().y()), QColor(Qt::black));
    EXPECT_EQ(pixel(image, f.center().x(), f.top()), QColor(Qt::black));
    EXPECT_EQ(pixel(image, f.right(), f.center().y()), QColor(64, 64, 64));
    EXPECT_EQ(pixel(image, f.center().x(), f.bottom()), QColor(64, 64, 64));
    EXPECT_EQ(page->childAt(box.center()), picture) << "the frame lets the mouse through";
}

TEST_F(MainPage, TitleIsOutlinedCourierNewSixtyOnePixels)
{
    auto* title = find<OutlinedLabel>("title");
    EXPECT_EQ(title->text(), QStringLiteral("Quorvale"));
    EXPECT_EQ(title->geometry().top(), 244);
    EXPECT_EQ(title->size(), QSize(521, 81));
    EXPECT_EQ(title->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(title->font().pixelSize(), 61);
    EXPECT_TRUE(title->font().bold());

    const QImage image = renderedPage();
    // This is the colour of the caption's face. Its extent must exceed half of 521 pixels, so the
    // word has to be drawn across the label and not just begun.
    const QRect caption = boundsOf(image, is(QColor(219, 226, 166)), title->geometry());
    ASSERT_FALSE(caption.isNull());
    EXPECT_GT(caption.width(), title->width() / 2);
}

} // namespace
