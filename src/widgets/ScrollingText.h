#pragma once

#include <QColor>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Lines of text scrolling upward without end, each centred. A line may start with "&s<N>;" to be
// drawn at N points; the mark-up is not shown. The text enters at the bottom edge and, once it has
// risen past the top edge by the number of lines times the base line height, enters again.
// The timer runs whether or not the widget is shown.
class ScrollingText : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QStringList lines READ lines WRITE setLines)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(bool showBorder READ showBorder WRITE setShowBorder)
    Q_PROPERTY(bool animate READ animate WRITE setAnimate)
    Q_PROPERTY(int interval READ interval WRITE setInterval)

public:
    explicit ScrollingText(QWidget* parent = nullptr);

    QStringList lines() const { return m_lines; }
    void setLines(const QStringList& lines);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    bool showBorder() const { return m_showBorder; }
    void setShowBorder(bool on);
    bool animate() const { return m_animate; }
    void setAnimate(bool on);
    int interval() const { return m_timer.interval(); }
    void setInterval(int ms);

    // How far the text has risen from the bottom edge, in pixels.
    int offset() const { return m_offset; }
    // The number of steps after which the text enters at the bottom again.
    int cycleLength() const;

public slots:
    void step();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line
    {
        QString text;
        int pointSize = 0; // 0: the widget's font
    };
    static Line parse(const QString& line);
    QFont fontFor(const Line& line) const;

    QStringList m_lines;
    QList<Line> m_parsed;
    QColor m_backgroundColor = Qt::white;
    QColor m_borderColor = Qt::black;
    bool m_showBorder = true;
    bool m_animate = true;
    int m_offset = 0;
    QTimer m_timer;
};
