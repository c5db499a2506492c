#pragma once

#include <QColor>
#include <QLabel>

class QPainterPath;

// A one-line caption drawn raised (solid light edge up and left, shadow edge down and right) and
// bent along a chair-like profile: the start of the text rises like a chair's back, the middle
// lies flat as the seat and the end dips a little at the seat's front. No background.
class RaisedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QColor lightColor READ lightColor WRITE setLightColor)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int lightDepth READ lightDepth WRITE setLightDepth)
    Q_PROPERTY(int shadowDepth READ shadowDepth WRITE setShadowDepth)

public:
    explicit RaisedLabel(QWidget* parent = nullptr);

    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor& color);
    QColor lightColor() const { return m_lightColor; }
    void setLightColor(const QColor& color);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);
    int lightDepth() const { return m_lightDepth; }
    void setLightDepth(int depth);
    int shadowDepth() const { return m_shadowDepth; }
    void setShadowDepth(int depth);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int bendHeight() const;
    QSize effectSize() const;
    QPainterPath bentText(const QPointF& baselineStart) const;

    QColor m_fontColor = Qt::black;
    QColor m_lightColor = Qt::black;
    QColor m_shadowColor = Qt::black;
    int m_lightDepth = 3;
    int m_shadowDepth = 3;
};
