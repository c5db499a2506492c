#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <cstdlib>
#include <functional>

// A parent that paints itself in one colour, so that a child which leaves pixels alone shows it.
// It paints rather than filling from its palette, which children would inherit and fill alike.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(const QColor& color, QSize size = QSize(400, 200)) : m_color(color)
    {
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_color); }

private:
    QColor m_color;
};

inline QImage rendered(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

inline bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

inline QColor pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The smallest rectangle holding every pixel that matches; null when none does.
inline QRect boundsOf(const QImage& image, const std::function<bool(QColor)>& match,
                      QRect within = QRect())
{
    if (within.isNull())
        within = image.rect();
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (match(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline int countOf(const QImage& image, const std::function<bool(QColor)>& match)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += match(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

inline std::function<bool(QColor)> is(QColor wanted)
{
    return [wanted](QColor c) { return c.rgb() == wanted.rgb(); };
}

// Text with hard edges, so that each pixel has exactly one of the colours drawn.
inline QFont crispFont(int pixelSize, bool bold = false)
{
    QFont f;
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

inline const QColor themeColour(219, 226, 166);
