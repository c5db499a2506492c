/*
 * Shows a link label on a coloured backdrop and checks its colours, underline, click signal and
 * width. The fixture gives the label an address and a caption, and sends it made-up enter and
 * leave events, so no real pointer has to move. Appearance is judged from a rendering of the whole
 * page, by the bounds of the black or white pixels in it.
 */
#include "LinkLabel.h"
#include "Rendering.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Neither black nor white, so caption ink in either state can be told from the backdrop.
const QColor backdropColour(40, 90, 200);
const QUrl address("https://example.org/quorvale");

class LinkLabelTest : public testing::Test
{
protected:
    LinkLabelTest()
    {
        link.move(10, 10);
        // The width of 10 is only a start: setting the text below widens the label to its caption,
        // while the height of 45 stays.
        link.resize(10, 45);
        link.setFont(crispFont(32));
        link.setUrl(address);
        link.setText(address.toString());
    }

    void enter()
    {
        // The local point (5, 5) is (15, 15) on the page because the label stands at (10, 10).
        QEnterEvent event(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
        QApplication::sendEvent(&link, &event);
    }

    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&link, &event);
    }

    // The page has to be declared before the label: members are destroyed in reverse order, so the
    // label leaves its parent before the page deletes its children.
    Backdrop page{backdropColour, QSize(700, 80)};
    LinkLabel link{&page};
};

TEST_F(LinkLabelTest, TurnsWhileThePointerIsOverItAndBackAfter)
{
    QImage image = rendered(page);
    const QRect normal = boundsOf(image, is(Qt::black));
    ASSERT_FALSE(normal.isNull());
    EXPECT_TRUE(boundsOf(image, is(Qt::white)).isNull());
    // No fill: inside the label there is only the caption and what lies beneath.
    EXPECT_TRUE(boundsOf(
                    image, [](QColor c) { return c != QColor(Qt::black) && c != backdropColour; },
                    link.geometry())
                    .isNull());

    enter();
    image = rendered(page);
    // Equal bounds mean that only the colour changed; the caption neither moved nor grew.
    EXPECT_EQ(boundsOf(image, is(Qt::white)), normal);
    EXPECT_TRUE(boundsOf(image, is(Qt::black)).isNull());

    leave();
    EXPECT_EQ(boundsOf(rendered(page), is(Qt::black)), normal);
}

TEST_F(LinkLabelTest, CaptionIsUnderlinedEvenWhenALayoutSetsAPlainFont)
{
    link.setFont(crispFont(32)); // not underlined
    const QImage image = rendered(page);
    const QRect ink = boundsOf(image, is(Qt::black));
    ASSERT_FALSE(ink.isNull());
    // Some row below the letters is inked across nearly the whole caption.
    bool underline = false;
    // Counts the black pixels in each row of the lower half and stops at the first row that is
    // inked over more than nine tenths of the width. With ink 100 pixels wide, a row needs at
    // least 91; gaps between letters keep ordinary rows below that.
    for (int y = ink.top() + ink.height() / 2; y <= ink.bottom() && !underline; ++y) {
        int run = 0;
        for (int x = ink.left(); x <= ink.right(); ++x)
            run += pixel(image, x, y) == QColor(Qt::black) ? 1 : 0;
        underline = run > ink.width() * 9 / 10;
    }
    EXPECT_TRUE(underline);
}

TEST_F(LinkLabelTest, LeftClickReportsTheAddress)
{
    QSignalSpy clicks(&link, &LinkLabel::clicked);
    // The right button goes first on the same spy, so the single report counted later must come
    // from the left click.
    QTest::mouseClick(&link, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(&link, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toUrl(), address);
}

TEST_F(LinkLabelTest, WidthFollowsTheCaption)
{
    const int longWidth = link.width();
    EXPECT_EQ(longWidth, link.sizeHint().width());
    EXPECT_EQ(link.height(), 45);

    link.setText("example.org");
    EXPECT_LT(link.width(), longWidth);
    EXPECT_EQ(link.width(), link.sizeHint().width());

    // Setting the text by property name must resize the label just as setText() does.
    link.setProperty("text", address.toString());
    EXPECT_EQ(link.width(), longWidth);
}

} // namespace
