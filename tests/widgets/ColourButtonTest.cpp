/*
 * Checks that a button shows its given colour in each tested style, enabled or disabled. Both
 * tests render the button and sample points clear of the caption; the second also compares the
 * caption's darkest pixel before and after disabling, then clicks in both states.
 */
#include "ColourButton.h"
#include "Rendering.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// "" stands for the application's own style, whatever the platform chose.
class ColourButtonStyles : public testing::TestWithParam<const char*>
{
};

TEST_P(ColourButtonStyles, FaceShowsTheButtonsColour)
{
    const QString name = QString::fromLatin1(GetParam());
    // setStyle() does not take ownership. The pointer is declared before the button, so the style
    // outlives it. With no style created, the button keeps the application's.
    std::unique_ptr<QStyle> style(name.isEmpty() ? nullptr : QStyleFactory::create(name));
    ColourButton button;
    if (style)
        button.setStyle(style.get());
    button.resize(120, 40);
    button.setText("Add");
    button.setColor(themeColour);
    const QImage image = rendered(button);

    SCOPED_TRACE(button.style()->name().toStdString());
    for (const QPoint p : {QPoint(10, 20), QPoint(110, 20), QPoint(60, 6), QPoint(60, 33)})
        EXPECT_EQ(pixel(image, p.x(), p.y()), themeColour) << p.x() << "," << p.y();
    EXPECT_EQ(button.palette().color(QPalette::Button), themeColour);
}

INSTANTIATE_TEST_SUITE_P(Styles, ColourButtonStyles, testing::Values("", "Fusion", "Windows"),
                         [](const auto& info) {
                             // googletest does not accept an empty test name, so an empty
                             // parameter needs a word of its own.
                             const std::string name = info.param;
                             return name.empty() ? std::string("Application") : name;
                         });

// The darkest pixel of the caption, which stands in the middle of the button.
QColor darkestOfCaption(const QImage& image)
{
    // White is the starting value, so an image of 20 pixels or less in either direction, with
    // nothing inside the margin of 10, gives white.
    QColor darkest = Qt::white;
    for (int y = 10; y < image.height() - 10; ++y) {
        for (int x = 10; x < image.width() - 10; ++x) {
            if (image.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = image.pixelColor(x, y);
        }
    }
    return darkest;
}

TEST_P(ColourButtonStyles, DisabledButtonKeepsItsColourWithAGreyedCaptionAndIgnoresClicks)
{
    const QString name = QString::fromLatin1(GetParam());
    std::unique_ptr<QStyle> style(name.isEmpty() ? nullptr : QStyleFactory::create(name));
    ColourButton button;
    if (style)
        button.setStyle(style.get());
    button.resize(200, 50);
    button.setStyleSheet("font: bold 24px \"Courier New\";");
    button.setText("Print");
    button.setColor(themeColour);
    // Taken before disabling, as the greyed caption is judged against it: that one must be more
    // than 40 lighter.
    const QColor enabledCaption = darkestOfCaption(rendered(button));
    button.setEnabled(false);
    const QImage image = rendered(button);

    SCOPED_TRACE(button.style()->name().toStdString());
    for (const QPoint p : {QPoint(10, 25), QPoint(190, 25), QPoint(100, 6), QPoint(100, 43)})
        EXPECT_EQ(pixel(image, p.x(), p.y()), themeColour) << p.x() << "," << p.y();
    const QColor caption = darkestOfCaption(image);
    EXPECT_GT(caption.lightness(), enabledCaption.lightness() + 40) << "greyed, not black";
    EXPECT_LT(caption.lightness(), themeColour.lightness()) << "still shown";
    EXPECT_LE(caption.hsvSaturation(), 16) << "grey";

    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    // The same spy counts on, so a total of 1 shows that the click works once enabled and that the
    // earlier one was not delivered late.
    button.setEnabled(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
