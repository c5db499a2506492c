#include "FormFixture.h"

#include "OutlinedLabel.h"
#include "Wait.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace {

class Layout : public FormFixture
{
protected:
    // Shows the form with outer width `outer`, frame included.
    void showWithOuterWidth(int outer)
    {
        form->winId(); // the frame is known once the window exists
        form->resize(outer - frameWidth(), form->height());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_EQ(form->frameGeometry().width(), outer);
    }

    void resizeToOuterWidth(int outer)
    {
        form->resize(outer - frameWidth(), form->height());
        ASSERT_EQ(form->frameGeometry().width(), outer);
    }

    int frameWidth() const { return form->frameGeometry().width() - form->width(); }

    int left(const char* name) const { return find<QWidget>(name)->x(); }
};

struct Edge
{
    const char* name;
    int at974; // the left edge at the stored outer width
};

// Every control centred on the form's outer width, some shifted left.
const Edge Edges[] = {
    {"kt", 405},
    {"Image1", 413},
    {"title", 227},
    {"helper", 95},
};

TEST_F(Layout, FirstViewShowsTheResizedPlacesAtTheStoredWidth)
{
    start();
    showWithOuterWidth(974);
    for (const Edge& e : Edges)
        EXPECT_EQ(left(e.name), e.at974) << e.name;
    // Its width follows the caption, and so its place: 224 for a caption of 526 pixels.
    auto* link = find<QWidget>("Linkme");
    EXPECT_EQ(link->x(), 487 - link->width() / 2);
    // Placed by FormShow before the first resize.
    EXPECT_EQ(left("things"), 67);
    EXPECT_EQ(left("inform"), 67);
}

TEST_F(Layout, ResizingMovesEveryControlByHalfTheChangeRoundedDown)
{
    start();
    showWithOuterWidth(974);
    const int linkAt974 = left("Linkme");
    const struct
    {
        int outer;
        int shift;
    } widths[] = {{975, 0}, {976, 1}, {1200, 113}, {974, 0}, {300, -337}};
    for (const auto& w : widths) {
        SCOPED_TRACE("outer width " + std::to_string(w.outer));
        resizeToOuterWidth(w.outer);
        for (const Edge& e : Edges)
            EXPECT_EQ(left(e.name), e.at974 + w.shift) << e.name;
        EXPECT_EQ(left("Linkme"), linkAt974 + w.shift);
    }
}

TEST_F(Layout, ResizingKeepsTopEdgesAndSizes)
{
    start();
    showWithOuterWidth(974);
    const char* const names[] = {"kt",     "Image1", "title",     "grand",
                                 "Linkme", "helper", "chrtlabel", "inform"};
    QList<QRect> before;
    for (const char* name : names)
        before << find<QWidget>(name)->geometry();
    resizeToOuterWidth(1100);
    for (int i = 0; i < int(std::size(names)); ++i) {
        const QRect now = find<QWidget>(names[i])->geometry();
        EXPECT_EQ(now.top(), before[i].top()) << names[i];
        EXPECT_EQ(now.size(), before[i].size()) << names[i];
    }
}

// Some window managers (openbox) offer maximising from the caption bar whatever the window asks
// for; the window takes it back and keeps its size. Its border still resizes it.
TEST_F(Layout, WindowCannotBeMaximisedButCanBeResized)
{
    start();
    showWithOuterWidth(974);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QRect normal = form->geometry();

    // What the window manager's maximise button does.
    form->windowHandle()->setWindowStates(Qt::WindowMaximized);
    EXPECT_TRUE(waitUntil([&] {
        return !form->isMaximized() &&
               !(form->windowHandle()->windowStates() & Qt::WindowMaximized);
    }));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->geometry().size(), normal.size());

    form->showMinimized();
    EXPECT_TRUE(waitUntil([&] { return form->isMinimized(); })) << "minimising stays";
    form->showNormal();
    resizeToOuterWidth(1100);
    EXPECT_EQ(left("title"), 1100 / 2 - find<QWidget>("title")->width() / 2);
}

TEST_F(Layout, ChartHeadingFitsItsStoredWidth)
{
    start();
    showWithOuterWidth(974);
    auto* heading = find<OutlinedLabel>("chrtlabel");
    EXPECT_EQ(heading->geometry(), QRect(175, 270, 624, 64));
    EXPECT_EQ(heading->font().pixelSize(), 48);
    EXPECT_TRUE(heading->font().bold());
    const QFontMetrics drawn(heading->captionFont());
    EXPECT_LE(drawn.horizontalAdvance(heading->text().trimmed()), heading->width() - 3)
        << "the whole caption inside the outline and shadow";
}

// The form's font is the pages'; the pop-up menu and the windows beside the form keep the
// desktop's.
TEST_F(Layout, PopupMenuKeepsTheDesktopsFont)
{
    start();
    showWithOuterWidth(974);
    auto* menu = find<QMenu>("popper");
    menu->ensurePolished();
    EXPECT_EQ(menu->font(), QApplication::font(menu));
    EXPECT_NE(menu->font().family(), QStringLiteral("Courier New"));
    const QFont page = find<QWidget>("viewfull")->font();
    EXPECT_EQ(page.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(page.pixelSize(), 19);
    EXPECT_TRUE(page.bold());
}

} // namespace
