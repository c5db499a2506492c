#pragma once

#include <QColor>
#include <QLabel>

// Caption drawn in fontColor with a one-pixel outline (copies one pixel off diagonally in each
// direction) and a shadow copy shadowDepth pixels right and down behind it. No background.
// With shrinkToFit on, a caption wider than the label is drawn in the largest pixel size that fits.
class OutlinedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(bool border READ border WRITE setBorder)
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int shadowDepth READ shadowDepth WRITE setShadowDepth)
    Q_PROPERTY(bool shrinkToFit READ shrinkToFit WRITE setShrinkToFit)

public:
    explicit OutlinedLabel(QWidget* parent = nullptr);

    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    bool border() const { return m_border; }
    void setBorder(bool on);
    bool shadow() const { return m_shadow; }
    void setShadow(bool on);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);
    int shadowDepth() const { return m_shadowDepth; }
    void setShadowDepth(int depth);
    bool shrinkToFit() const { return m_shrinkToFit; }
    void setShrinkToFit(bool on);
    // The font the caption is drawn in.
    QFont captionFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMargins effectMargins() const;
    QRect captionArea() const;

    QColor m_fontColor = Qt::black;
    QColor m_borderColor = Qt::black;
    bool m_border = true;
    bool m_shadow = true;
    QColor m_shadowColor = Qt::black;
    int m_shadowDepth = 2;
    bool m_shrinkToFit = false;
};
