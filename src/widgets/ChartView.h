#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class ParentFill;
class QPainter;

struct ChartBar
{
    double value;
    QString label;
    // Invalid means the desktop's scroll-bar colour, looked up each time the bar is drawn.
    QColor colour;
};

// The Chart page's bar chart: one series of bars standing left to right in the order they were
// added, each in its own colour, marked with its value and labelled under the axis and in the
// legend. Drawn as an oblique three-dimensional view inside a bevelled panel. The mouse does
// nothing on it. The form puts its own labels at the top left, which the drawing leaves to them.
// With fillParent on it covers its parent's whole area and follows it when the parent resizes.
class ChartView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool fillParent READ fillParent WRITE setFillParent)

public:
    explicit ChartView(QWidget* parent = nullptr);

    void clearBars();
    // The new bar takes the position equal to the number of bars already there.
    void addBar(double value, const QString& label, const QColor& colour);
    int barCount() const { return static_cast<int>(m_bars.size()); }
    const ChartBar& bar(int position) const { return m_bars.at(position); }

    // The colour a bar gets for its position: twelve fixed colours, then (invalid) the desktop's
    // scroll-bar colour for every later position.
    static QColor barColour(int position);
    // What an invalid bar colour stands for on this desktop: the application palette's Mid, the
    // grey that Qt's styles draw scroll-bar tracks and groove shadows with.
    static QColor scrollBarColour();
    // A bar's mark and legend value: two decimals, more only when the value has them.
    static QString valueText(double value);

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    QColor color() const { return m_color; }
    void setColor(const QColor& colour);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    QColor leftWallColor() const { return m_leftWallColor; }
    void setLeftWallColor(const QColor& colour);
    static QColor backWallColor() { return Qt::white; }

    bool fillParent() const;
    void setFillParent(bool on);

    // Draws the whole chart into `area` of the painter's logical coordinates; the widget paints
    // itself with it and printing reuses it.
    void render(QPainter& painter, const QRect& area) const;
    using QWidget::render;
    // Draws the chart as it stands on screen, scaled to fit `page` with its proportions kept.
    void renderOnPage(QPainter& painter, const QRect& page) const;

    // Where render(painter, area) draws bar `position`'s front face, and its legend swatch.
    QRect barRect(int position, const QRect& area) const;
    QRect legendSwatchRect(int position, const QRect& area) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Layout;
    Layout layout(const QRect& area, const QPaintDevice* device) const;
    QColor resolvedColour(int position) const;

    QVector<ChartBar> m_bars;
    QString m_title = QStringLiteral("Quorvale");
    QColor m_color = Qt::lightGray;
    QColor m_backColor = Qt::white;
    QColor m_leftWallColor = Qt::lightGray;
    ParentFill* m_fill;
};
