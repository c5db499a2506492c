// Draws the Main page's picture, resources/images/house.jpg: a house with a chimney, windows and
// a front door with steps, on a lawn under an evening sky. 180 x 180, baseline JPEG, 96 dpi.
// Not part of the build; make it by hand from the repository's root:
//
//   g++ -std=c++20 -fPIC resources/tools/make_house.cpp -o /tmp/make_house
//       $(pkg-config --cflags --libs Qt6Gui)          (one line)
//   QT_QPA_PLATFORM=offscreen /tmp/make_house resources/images/house.jpg

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

constexpr int Size = 180;
constexpr int Horizon = 124;
const QColor Ink(40, 28, 30);

void drawSky(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, Horizon + 4);
    sky.setColorAt(0.0, QColor(28, 30, 78));
    sky.setColorAt(0.45, QColor(104, 60, 128));
    sky.setColorAt(0.75, QColor(214, 104, 98));
    sky.setColorAt(1.0, QColor(250, 170, 90));
    p.fillRect(0, 0, Size, Size, sky); // the lawn covers the rest

    // The setting sun, half below the horizon, in its own glow.
    const QPointF sun(36, Horizon - 7);
    QRadialGradient glow(sun, 46);
    glow.setColorAt(0.0, QColor(255, 210, 120, 200));
    glow.setColorAt(1.0, QColor(255, 160, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 46, 46);
    p.setBrush(QColor(255, 196, 92));
    p.drawEllipse(sun, 15, 15);

    // The first stars, high up where the sky is darkest.
    p.setBrush(QColor(250, 246, 220));
    for (const QPointF star : {QPointF(20, 14), QPointF(62, 8), QPointF(98, 22), QPointF(140, 10),
                               QPointF(166, 30), QPointF(124, 40), QPointF(8, 40)})
        p.drawEllipse(star, 1.1, 1.1);

    // A thin crescent moon.
    QPainterPath moon;
    moon.addEllipse(QPointF(150, 52), 9, 9);
    QPainterPath bite;
    bite.addEllipse(QPointF(154, 49), 8, 8);
    p.setBrush(QColor(248, 240, 200));
    p.drawPath(moon.subtracted(bite));
}

void drawLawn(QPainter& p)
{
    QPainterPath lawn;
    lawn.moveTo(0, Horizon + 4);
    lawn.cubicTo(50, Horizon - 4, 120, Horizon - 2, Size, Horizon + 2);
    lawn.lineTo(Size, Size);
    lawn.lineTo(0, Size);
    lawn.closeSubpath();
    QLinearGradient grass(0, Horizon - 4, 0, Size);
    grass.setColorAt(0.0, QColor(84, 136, 62));
    grass.setColorAt(1.0, QColor(34, 82, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawPath(lawn);

    // The path from the steps to the bottom edge.
    p.setBrush(QColor(196, 172, 128));
    p.drawPolygon(
        QPolygonF{QPointF(93, 155), QPointF(107, 155), QPointF(122, Size), QPointF(78, Size)});

    // Tufts of grass.
    p.setPen(QPen(QColor(40, 96, 40), 1.2));
    for (const QPointF tuft : {QPointF(20, 150), QPointF(44, 166), QPointF(150, 158),
                               QPointF(166, 172), QPointF(60, 140), QPointF(140, 140)}) {
        p.drawLine(tuft, tuft + QPointF(-2, -5));
        p.drawLine(tuft, tuft + QPointF(0, -6));
        p.drawLine(tuft, tuft + QPointF(2, -5));
    }
}

void drawWindow(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(255, 216, 110));
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 70, 40), 1.5));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

void drawHouse(QPainter& p)
{
    // Chimney first, so that the roof covers its foot; a wisp of smoke above it.
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(150, 62, 48));
    p.drawRect(QRectF(114, 50, 11, 30));
    p.setBrush(QColor(120, 48, 38));
    p.drawRect(QRectF(112, 47, 15, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 190, 200, 140));
    p.drawEllipse(QPointF(123, 40), 5, 4);
    p.drawEllipse(QPointF(130, 32), 6, 4.5);
    p.drawEllipse(QPointF(139, 25), 7, 5);

    // Walls.
    QLinearGradient wall(60, 0, 140, 0);
    wall.setColorAt(0.0, QColor(236, 214, 168));
    wall.setColorAt(1.0, QColor(204, 176, 132));
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(wall);
    p.drawRect(QRectF(60, 88, 80, 57));

    // Roof.
    p.setBrush(QColor(132, 48, 40));
    p.drawPolygon(QPolygonF{QPointF(50, 90), QPointF(100, 48), QPointF(150, 90)});
    p.setPen(QPen(QColor(100, 34, 30), 1));
    for (int i = 1; i < 4; ++i) {
        const double y = 48 + i * 10.5;
        const double half = (y - 48) * 50 / 42;
        p.drawLine(QPointF(100 - half, y), QPointF(100 + half, y));
    }

    // Attic window and the two lit windows beside the door.
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(255, 216, 110));
    p.drawEllipse(QPointF(100, 74), 6, 6);
    drawWindow(p, QRectF(68, 100, 18, 18));
    drawWindow(p, QRectF(114, 100, 18, 18));

    // Front door with its knob.
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(110, 62, 36));
    p.drawRect(QRectF(92, 110, 16, 35));
    p.setBrush(QColor(230, 200, 90));
    p.drawEllipse(QPointF(104, 128), 1.4, 1.4);

    // Two steps.
    p.setBrush(QColor(170, 166, 160));
    p.drawRect(QRectF(89, 145, 22, 5));
    p.drawRect(QRectF(86, 150, 28, 5));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    QImage image(Size, Size, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawSky(p);
        drawLawn(p);
        drawHouse(p);
    }
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "jpeg");
    writer.setQuality(80);
    if (!writer.write(image)) {
        std::fprintf(stderr, "%s\n", qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
