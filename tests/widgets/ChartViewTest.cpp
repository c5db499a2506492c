/*
 * Checks the chart by its pixels and by the geometry it reports. The fixture sizes and colours one
 * chart; addBars fills it, rendered draws it into an image, and barRect or legendSwatchRect, given
 * the same area as the drawing, tells where to sample that image. Expected colours come from
 * barColour, whose table is itself checked against literal values. Later tests grab the widget,
 * print to a PDF page and, without the fixture, check how the chart follows its parent's size.
 */
#include "ChartView.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const QColor themeColour(219, 226, 166);
const QSize pageSize(950, 629);

// The limit holds for each channel by itself and is inclusive: with the default 12, red 140 still
// matches 128 and 141 does not. A tolerance of 0 asks for the exact colour.
bool near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor& c)
{
    return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// rgb() leaves alpha out, and a pixel blended by anti-aliasing does not match, so softened edges
// drop out of the count.
int countExact(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}

// Position 0 gives "01/03/2014" and 24 gives "25/03/2014"; beyond 30 the text is no longer a real
// date.
QString dateLabel(int i)
{
    return QStringLiteral("%1/03/2014").arg(i + 1, 2, 10, QLatin1Char('0'));
}

// The application palette for one test, put back after it.
class PaletteOverride
{
public:
    explicit PaletteOverride(const QPalette& palette) : m_saved(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    // Runs at the end of the enclosing scope, also when an ASSERT returns early, so the changed
    // palette cannot reach later tests.
    ~PaletteOverride() { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

class ChartViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chart.resize(pageSize);
        // As start-up colours it.
        chart.setColor(themeColour);
        chart.setBackColor(themeColour);
        chart.setLeftWallColor(themeColour);
    }

    // Bars as a filter build makes them: position i in the table's colour for i.
    void addBars(const std::vector<double>& values)
    {
        for (double value : values) {
            // The count before adding is the position the new bar takes, so a second call goes on
            // with the next date and colour rather than starting over.
            const int position = chart.barCount();
            chart.addBar(value, dateLabel(position), ChartView::barColour(position));
        }
    }

    QImage rendered(QSize size = pageSize) const
    {
        QImage image(size, QImage::Format_RGB32);
        // Magenta marks whatever render leaves unpainted; tests look for it in the result.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        chart.render(painter, image.rect());
        return image;
    }

    // An invalid colour stands for the system colour, which can change with the palette. Call this
    // under the same palette as the drawing it is compared with.
    QColor expectedColour(int position) const
    {
        const QColor colour = ChartView::barColour(position);
        return colour.isValid() ? colour : ChartView::scrollBarColour();
    }

    // The image must come from the chart as it stands now, because the faces are computed anew
    // from the current bars and the image size. ASSERT_TRUE only leaves this helper; the calling
    // test runs on.
    void expectBarsDrawn(const QImage& image)
    {
        for (int i = 0; i < chart.barCount(); ++i) {
            const QRect face = chart.barRect(i, image.rect());
            ASSERT_TRUE(image.rect().contains(face)) << "bar " << i;
            if (face.height() < 8)
                continue; // all outline
            const QColor seen = image.pixelColor(face.center());
            EXPECT_TRUE(near(seen, expectedColour(i)))
                << "bar " << i << " shows " << describe(seen).toStdString();
        }
    }

    ChartView chart;
};

TEST(ChartViewColours, TableGivesTwelveColoursThenTheSystemColour)
{
    const QColor fixed[] = {
        {128, 0, 128}, {0, 128, 0},   {0, 128, 128}, {0, 255, 255}, {0, 255, 0},   {255, 0, 0},
        {0, 0, 255},   {255, 255, 0}, {255, 0, 255}, {128, 0, 0},   {128, 128, 0}, {128, 128, 128},
    };
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ChartView::barColour(i), fixed[i]) << "position " << i;
    for (int i = 12; i < 25; ++i)
        EXPECT_FALSE(ChartView::barColour(i).isValid()) << "position " << i;
}

// Two decimals are the minimum, not a rounding: 47.5 is padded to "47.50" while 47.505 keeps its
// third place. Negative zero loses its sign.
TEST(ChartViewText, MarksShowTwoDecimalsAndAnyMoreTheValueHas)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {47.5, "47.50"},    {0, "0.00"},   {-0.0, "0.00"},     {1234.5, "1234.50"},
        {47.505, "47.505"}, {-3, "-3.00"}, {0.0625, "0.0625"}, {9999.99, "9999.99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartView::valueText(c.value).toStdString(), c.text) << c.value;
}

TEST_F(ChartViewTest, AddedBarsTakeTheNextPositionAndClearingEmptiesTheSeries)
{
    chart.addBar(47.5, QStringLiteral("05/03/2014"), ChartView::barColour(0));
    chart.addBar(12.25, QStringLiteral("06/03/2014"), ChartView::barColour(1));
    chart.addBar(3, QString(), QColor());
    ASSERT_EQ(chart.barCount(), 3);
    EXPECT_EQ(chart.bar(0).value, 47.5);
    EXPECT_EQ(chart.bar(1).label, QStringLiteral("06/03/2014"));
    EXPECT_EQ(chart.bar(1).colour, QColor(0, 128, 0));
    EXPECT_TRUE(chart.bar(2).label.isEmpty());
    EXPECT_FALSE(chart.bar(2).colour.isValid());

    chart.clearBars();
    EXPECT_EQ(chart.barCount(), 0);
    chart.addBar(8, QStringLiteral("07/03/2014"), ChartView::barColour(0));
    ASSERT_EQ(chart.barCount(), 1);
    EXPECT_EQ(chart.bar(0).value, 8);
}

TEST_F(ChartViewTest, ThreeBarsStandLeftToRightInPurpleGreenAndTeal)
{
    addBars({47.5, 30, 60});
    const QImage image = rendered();
    expectBarsDrawn(image);
    EXPECT_TRUE(near(image.pixelColor(chart.barRect(0, image.rect()).center()), {128, 0, 128}));
    EXPECT_TRUE(near(image.pixelColor(chart.barRect(1, image.rect()).center()), {0, 128, 0}));
    EXPECT_TRUE(near(image.pixelColor(chart.barRect(2, image.rect()).center()), {0, 128, 128}));
    for (int i = 0; i < 2; ++i)
        EXPECT_LT(chart.barRect(i, image.rect()).right(),
                  chart.barRect(i + 1, image.rect()).left());
}

TEST_F(ChartViewTest, TwentyFiveBarsWithOneLegendEntryEach)
{
    std::vector<double> values;
    for (int i = 0; i < 25; ++i)
        values.push_back(10 + i);
    addBars(values);
    ASSERT_EQ(chart.barCount(), 25);
    EXPECT_EQ(chart.bar(24).label, dateLabel(24));

    const QImage image = rendered();
    expectBarsDrawn(image);
    for (int i = 0; i < 25; ++i) {
        const QRect swatch = chart.legendSwatchRect(i, image.rect());
        ASSERT_FALSE(swatch.isEmpty()) << "entry " << i;
        EXPECT_TRUE(near(image.pixelColor(swatch.center()), expectedColour(i), 0)) << "entry " << i;
        // The legend keeps to the right, away from the form's labels at the top left.
        EXPECT_GT(swatch.left(), image.width() / 2);
        if (i > 0) {
            EXPECT_GT(swatch.top(), chart.legendSwatchRect(i - 1, image.rect()).bottom());
            EXPECT_GT(chart.barRect(i, image.rect()).left(),
                      chart.barRect(i - 1, image.rect()).right());
        }
    }
}

TEST_F(ChartViewTest, SystemColouredBarsFollowThePaletteAtEachDrawing)
{
    // Fourteen equal bars reach positions 12 and 13, the first two without a fixed colour;
    // position 11 is the last that has one and must ignore the palette.
    addBars(std::vector<double>(14, 20.0));
    QPalette palette = QApplication::palette();
    const QColor scheme(70, 150, 210);
    palette.setColor(QPalette::Active, QPalette::Mid, scheme);
    {
        PaletteOverride overridden(palette);
        const QImage image = rendered();
        EXPECT_TRUE(near(image.pixelColor(chart.barRect(12, image.rect()).center()), scheme));
        EXPECT_TRUE(near(image.pixelColor(chart.barRect(13, image.rect()).center()), scheme));
        EXPECT_TRUE(
            near(image.pixelColor(chart.barRect(11, image.rect()).center()), {128, 128, 128}));
    }
    // The override ended with the block above, so the same chart, with no bar touched, must now
    // show the restored palette's colour.
    const QImage image = rendered();
    EXPECT_TRUE(near(image.pixelColor(chart.barRect(12, image.rect()).center()),
                     QApplication::palette().color(QPalette::Mid)));
}

TEST_F(ChartViewTest, EmptyChartDrawsNoBarAndNoLegend)
{
    // Position 8 of the table is (255, 0, 255), the very magenta that rendered fills with, so a
    // count of 0 there also shows that the drawing covered the whole image.
    const QImage image = rendered();
    // Grey (11) is left out: anti-aliased black on white can make it.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(countExact(image, ChartView::barColour(i)), 0) << "colour of position " << i;
    EXPECT_TRUE(chart.barRect(0, image.rect()).isNull());
    EXPECT_TRUE(chart.legendSwatchRect(0, image.rect()).isNull());
}

TEST_F(ChartViewTest, ClearedBarsLeaveNothingBehind)
{
    addBars({10, 20, 30, 40, 50});
    // The image is not used; the drawing itself matters, since anything the chart kept from it
    // would show up in the next one.
    rendered();
    chart.clearBars();
    addBars({15, 25});
    ASSERT_EQ(chart.barCount(), 2);
    const QImage image = rendered();
    expectBarsDrawn(image);
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(countExact(image, ChartView::barColour(i)), 0) << "colour of position " << i;
}

TEST_F(ChartViewTest, HeightsAreProportionalToValuesFromTheZeroBaseline)
{
    addBars({10, 40, -20, 0});
    const QRect area(QPoint(0, 0), pageSize);
    const QRect small = chart.barRect(0, area);
    const QRect tall = chart.barRect(1, area);
    const QRect below = chart.barRect(2, area);
    const QRect flat = chart.barRect(3, area);

    // 40 is four times 10. Half a pixel of rounding in the small bar grows to two when multiplied
    // by 4, which the margin of 3 allows for.
    EXPECT_NEAR(tall.height(), 4 * small.height(), 3);
    EXPECT_NEAR(below.height(), 2 * small.height(), 3);
    // Positive bars stand on the baseline, negative ones hang from it, a zero bar is flat on it.
    const int baseline = small.bottom();
    EXPECT_NEAR(tall.bottom(), baseline, 1);
    EXPECT_NEAR(below.top(), baseline, 1);
    EXPECT_LE(flat.height(), 1);
    EXPECT_NEAR(flat.top(), baseline, 1);
    expectBarsDrawn(rendered());
}

TEST_F(ChartViewTest, UnusualValuesAndSizesDrawWithinTheArea)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* name;
        std::vector<double> values;
        QSize size;
    } cases[] = {
        {"all zero", {0, 0, 0}, pageSize},
        {"all negative", {-5, -47.5, -0.01}, pageSize},
        {"huge", {1e12, 3}, pageSize},
        {"tiny", {0.001, 0.002}, pageSize},
        {"not a number", {nan, 10}, pageSize},
        {"beyond any cost",
         {std::numeric_limits<double>::max(), -std::numeric_limits<double>::infinity()},
         pageSize},
        {"small area", {47.5, 30, 60}, QSize(120, 90)},
        {"area under the frame", {47.5}, QSize(6, 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chart.clearBars();
        addBars(c.values);
        const QImage image = rendered(c.size);
        EXPECT_NE(image.pixelColor(0, 0), QColor(Qt::magenta));
        if (c.size == pageSize) {
            for (int i = 0; i < chart.barCount(); ++i) {
                const QRect face = chart.barRect(i, image.rect());
                // contains() is false for a null rectangle, so even the bar for a value that is
                // not a number needs a real place in the chart.
                EXPECT_TRUE(image.rect().contains(face)) << "bar " << i;
            }
        }
    }
}

TEST_F(ChartViewTest, DrawingPutsTitleWallsAndBarsOnThePanel)
{
    addBars({47.5, 30, 60});
    const QImage image = rendered();
    QImage blank(pageSize, QImage::Format_RGB32);
    blank.fill(themeColour);

    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differing += image.pixel(x, y) != blank.pixel(x, y);
    EXPECT_GT(differing, image.width() * image.height() / 4);

    // Title ink: dark pixels in the top band, around the middle, that go with the title.
    chart.setTitle(QString());
    // Drawn again without the title, everything else equal, so that dark pixels found in both
    // images are not taken for title ink. The fixture sets no title, so the first image shows the
    // chart's own default.
    const QImage untitled = rendered();
    int ink = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = image.width() / 3; x < 2 * image.width() / 3; ++x)
            ink += image.pixelColor(x, y).lightness() < 60 &&
                   image.pixel(x, y) != untitled.pixel(x, y);
    EXPECT_GT(ink, 100);

    // Exact white only: of 950 x 629 = 597550 pixels, more than 59755 must match, with the bars
    // standing in front of the wall.
    int white = countExact(image, Qt::white);
    EXPECT_GT(white, image.width() * image.height() / 10) << "back wall";
}

TEST_F(ChartViewTest, WidgetPaintsTheSameChart)
{
    addBars({47.5, 30, 60});
    chart.resize(600, 400);
    const QImage shot = chart.grab().toImage();
    // grab() makes an image in device pixels. At a ratio of 2 it would be 1200 by 800 and the
    // rectangles below would miss, so the size is settled first.
    ASSERT_EQ(shot.size(), QSize(600, 400));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(
            near(shot.pixelColor(chart.barRect(i, chart.rect()).center()), expectedColour(i)))
            << "bar " << i;
}

TEST_F(ChartViewTest, RendersOnAPdfPage)
{
    std::vector<double> values;
    for (int i = 0; i < 25; ++i)
        values.push_back(5.5 * i);
    addBars(values);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    {
        // Painter and writer both end with this block, painter first, so the file is complete
        // before its size is read.
        QPdfWriter writer(path);
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(1200);
        QPainter painter(&writer);
        ASSERT_TRUE(painter.isActive());
        chart.renderOnPage(painter, QRect(0, 0, writer.width(), writer.height()));
    }
    EXPECT_GT(QFileInfo(path).size(), 2000);
}

} // namespace

namespace {

TEST(ChartViewPlacing, FillingTheParentFollowsItsSizeAlsoWhileHidden)
{
    QWidget page;
    page.resize(300, 200);
    // The chart is a child on the stack, so it must be declared after its parent: it is then
    // destroyed first and takes itself out of the page, which would otherwise delete it.
    ChartView chart(&page);
    chart.setFillParent(true);
    EXPECT_EQ(chart.geometry(), QRect(0, 0, 300, 200));

    // While hidden, the chart sees the page change size and is then given a different geometry;
    // after show() it must fill the page again.
    chart.hide();
    page.show();
    page.resize(950, 629);
    chart.setGeometry(10, 20, 30, 40); // as a stored layout would
    chart.show();
    EXPECT_EQ(chart.geometry(), QRect(0, 0, 950, 629));

    page.resize(500, 400);
    EXPECT_EQ(chart.geometry(), QRect(0, 0, 500, 400));
}

TEST(ChartViewPlacing, WithoutFillingKeepsItsOwnGeometry)
{
    QWidget page;
    page.resize(300, 200);
    ChartView chart(&page);
    chart.setGeometry(10, 20, 30, 40);
    page.show();
    page.resize(500, 400);
    EXPECT_EQ(chart.geometry(), QRect(10, 20, 30, 40));
}

} // namespace
