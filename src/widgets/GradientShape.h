#pragma once

#include <QColor>
#include <QWidget>

class ParentFill;

// A page background: a rectangle that fills its parent and stays behind every sibling. With the
// gradient on, each of the four triangles that meet at the centre shades from brushColor at the
// outer edge to gradientColor at the centre; otherwise it is filled with brushColor in
// brushStyle, a pattern leaving its gaps to what lies beneath.
class GradientShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(Qt::BrushStyle brushStyle READ brushStyle WRITE setBrushStyle)
    Q_PROPERTY(QColor gradientColor READ gradientColor WRITE setGradientColor)
    Q_PROPERTY(bool gradient READ gradient WRITE setGradient)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(bool fillParent READ fillParent WRITE setFillParent)

public:
    explicit GradientShape(QWidget* parent = nullptr);

    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor& color);
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }
    void setBrushStyle(Qt::BrushStyle style);
    QColor gradientColor() const { return m_gradientColor; }
    void setGradientColor(const QColor& color);
    bool gradient() const { return m_gradient; }
    void setGradient(bool on);
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor& color);
    bool fillParent() const;
    void setFillParent(bool on);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_brushColor = Qt::white;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
    QColor m_gradientColor = Qt::black;
    bool m_gradient = true;
    int m_penWidth = 4;
    QColor m_penColor = Qt::black;
    ParentFill* m_fill;
};
