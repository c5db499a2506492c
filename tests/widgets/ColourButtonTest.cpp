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
                             const std::string name = info.param;
                             return name.empty() ? std::string("Application") : name;
                         });

TEST(ColourButton, DisabledButtonIsGreyAndIgnoresClicks)
{
    ColourButton button;
    button.resize(120, 40);
    button.setText("Print");
    button.setColor(themeColour);
    button.setEnabled(false);
    const QColor face = pixel(rendered(button), 10, 20);
    EXPECT_NE(face, themeColour);
    EXPECT_EQ(face.red(), face.green());
    EXPECT_EQ(face.green(), face.blue());

    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);

    button.setEnabled(true);
    EXPECT_EQ(pixel(rendered(button), 10, 20), themeColour);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
