#pragma once

#include <QColor>
#include <QWidget>

// A frame of two lowered bevels, outer and inner, each bevelWidth wide. Only the bevel lines are
// drawn; the inside is left alone so that whatever lies beneath shows through.
class BevelFrame : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int bevelWidth READ bevelWidth WRITE setBevelWidth)

public:
    explicit BevelFrame(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    // Also derives the highlight (64 lighter per channel) and shadow (64 darker) colours.
    void setColor(const QColor& color);
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor& color);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    QColor m_highlightColor;
    QColor m_shadowColor;
    int m_bevelWidth = 6;
};
