/*
 * Checks that one theme colour reaches the form's widgets, in two ways. The project's own
 * components are asked for their colour properties, while Qt's controls are grabbed as images and
 * a single pixel is compared, since only the painted result shows what the style sheet does. The
 * pixel tests bring the widget's notebook page to the front first and depend on sample points that
 * no text covers.
 */
#include "FormFixture.h"

#include "BevelFrame.h"
#include "ChartView.h"
#include "ColourButton.h"
#include "GradientShape.h"
#include "Notebook.h"
#include "OutlinedLabel.h"
#include "RaisedLabel.h"
#include "ScrollingText.h"

#include <QCalendarWidget>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

const QColor theme(219, 226, 166);

class Colours : public FormFixture
{
protected:
    void SetUp() override
    {
        start();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // The widget as it shows on its page.
    QImage shown(QWidget* widget) const
    {
        // Looks for the page that contains the widget, however deeply nested. A widget outside the
        // notebook matches no page and leaves the current one in front.
        auto* tabber = find<Notebook>("tabber");
        for (int i = 0; i < tabber->count(); ++i)
            if (tabber->widget(i)->isAncestorOf(widget))
                tabber->setCurrentIndex(i);
        return widget->grab().toImage();
    }

    // T appears only in the return type, so the caller has to name it. The result keeps the order
    // of the names.
    template <typename T> std::vector<T*> all(std::initializer_list<const char*> names) const
    {
        std::vector<T*> found;
        for (const char* name : names)
            found.push_back(find<T>(name));
        return found;
    }
};

TEST_F(Colours, OurComponentsTakeTheThemeColour)
{
    EXPECT_EQ(find<ScrollingText>("helper")->backgroundColor(), theme);
    for (auto* shape : all<GradientShape>({"topshp", "jvShape1", "jvShape2", "jvShape3", "jvShape4",
                                           "jvShape5", "jvShape6", "Shape1"}))
        EXPECT_EQ(shape->brushColor(), theme) << shape->objectName().toStdString();
    for (auto* button : all<ColourButton>({"enterer", "searcher", "modify", "printme", "chrtprn"}))
        EXPECT_EQ(button->color(), theme) << button->objectName().toStdString();
    for (auto* frame : all<BevelFrame>({"kt2", "k5"})) {
        SCOPED_TRACE(frame->objectName().toStdString());
        EXPECT_EQ(frame->color(), theme);
        // The bevel colours lie 64 from the theme in each channel, held within 0 to 255: 219 + 64
        // is capped at 255 and 166 + 64 gives 230, while the shadow has 219 - 64 = 155.
        EXPECT_EQ(frame->highlightColor(), QColor(255, 255, 230));
        EXPECT_EQ(frame->shadowColor(), QColor(155, 162, 102));
    }
    for (auto* label : all<OutlinedLabel>({"title", "chrtlabel", "cash", "showdate", "shower"}))
        EXPECT_EQ(label->fontColor(), theme) << label->objectName().toStdString();
    EXPECT_EQ(find<RaisedLabel>("grand")->fontColor(), theme);
    auto* chart = find<ChartView>("Chart1");
    EXPECT_EQ(chart->color(), theme);
    EXPECT_EQ(chart->backColor(), theme);
    EXPECT_EQ(chart->leftWallColor(), theme);
}

TEST_F(Colours, MainPageFrameKeepsItsStoredColours)
{
    auto* frame = find<BevelFrame>("kt");
    EXPECT_EQ(frame->color(), QColor(Qt::black));
    // The same step of 64 from black gives 64 here, and the shadow stops at 0.
    EXPECT_EQ(frame->highlightColor(), QColor(64, 64, 64));
    EXPECT_EQ(frame->shadowColor(), QColor(Qt::black));
}

// Qt's own controls: the colour must show through the form's style sheet, where no text lies.
TEST_F(Colours, BoxesAndRadioButtonsShowTheThemeColour)
{
    struct Spot
    {
        const char* name;
        QPoint (*at)(QSize); // a point of the widget that only its background covers
    };
    // These lambdas capture nothing, so they convert to the plain function pointer in Spot. For a
    // 200 by 24 image this one gives (192, 12). A longer caption or a wider arrow could cover a
    // point and fail the test.
    const auto rightOfText = [](QSize s) { return QPoint(s.width() - 8, s.height() / 2); };
    const auto leftOfArrow = [](QSize s) { return QPoint(s.width() - 60, s.height() / 2); };
    const auto middle = [](QSize s) { return QPoint(s.width() / 2, s.height() / 2); };
    const Spot spots[] = {
        {"viewfull", leftOfArrow},   {"suppcombo", leftOfArrow}, {"commcombo", leftOfArrow},
        {"filtsource", leftOfArrow}, {"filtcomm", leftOfArrow},  {"secret", middle},
        {"secret2", middle},         {"display", middle},        {"cashbox", rightOfText},
        {"datebox", rightOfText},    {"suppbox", rightOfText},   {"commbox", rightOfText},
        {"R1", rightOfText},         {"R2", rightOfText},        {"R3", rightOfText},
        {"R4", rightOfText},         {"R5", rightOfText},        {"R6", rightOfText},
    };
    for (const Spot& spot : spots) {
        QWidget* widget = find<QWidget>(spot.name);
        const QImage image = shown(widget);
        // Measured on the image and not on the widget: on a scaled screen the grab has more pixels
        // than the widget has units.
        const QPoint p = spot.at(image.size());
        EXPECT_EQ(image.pixelColor(p), theme) << spot.name;
    }
}

TEST_F(Colours, CalendarShowsTheMonthOnTheThemeColour)
{
    auto* calendar = find<QCalendarWidget>("Choose");
    auto* days = calendar->findChild<QTableView*>();
    // The table is an inner child of Qt's calendar, found by type alone, so its presence is
    // checked before use.
    ASSERT_NE(days, nullptr);
    // Called to bring the calendar's page to the front; the returned image is dropped. The table
    // is then grabbed by itself, so that the coordinates start at its own corner.
    shown(calendar);
    const QImage image = days->grab().toImage();
    // Corners of the week-number heading and of the last day, both free of text.
    EXPECT_EQ(image.pixelColor(2, 2), theme);
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), theme);
}

} // namespace
