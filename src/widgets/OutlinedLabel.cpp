/*
 * Paints the caption several times at small offsets to get the shadow and the outline, instead of
 * leaving the text to QLabel. The effect margins tie layout and painting together: the size hints
 * add them and captionArea() takes them off again, so the displaced copies fall into reserved
 * room. The font is worked out from that area at each paint, so nothing has to be kept in step
 * with the text or the size.
 */
#include "OutlinedLabel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

OutlinedLabel::OutlinedLabel(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(false);
}

void OutlinedLabel::setFontColor(const QColor& color)
{
    m_fontColor = color;
    update();
}

void OutlinedLabel::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    update();
}

void OutlinedLabel::setBorder(bool on)
{
    m_border = on;
    update();
}

void OutlinedLabel::setShadow(bool on)
{
    m_shadow = on;
    update();
}

void OutlinedLabel::setShadowColor(const QColor& color)
{
    m_shadowColor = color;
    update();
}

void OutlinedLabel::setShadowDepth(int depth)
{
    // A negative depth becomes 0, which paints no shadow. The depth is part of the size hints, so
    // the layout is told too.
    m_shadowDepth = qMax(0, depth);
    updateGeometry();
    update();
}

void OutlinedLabel::setShrinkToFit(bool on)
{
    m_shrinkToFit = on;
    update();
}

// Room kept around the caption so that outline and shadow are not cut by the widget's edge.
QMargins OutlinedLabel::effectMargins() const
{
    const int outline = m_border ? 1 : 0;
    const int shadow = m_shadow ? m_shadowDepth : 0;
    // Outline and shadow overlap, so the larger counts, not the sum: with the border on and a
    // depth of 2 the margins are 1 left and top, 2 right and bottom.
    return QMargins(outline, outline, qMax(outline, shadow), qMax(outline, shadow));
}

QSize OutlinedLabel::sizeHint() const
{
    const QMargins m = effectMargins();
    return QLabel::sizeHint().grownBy(m);
}

QSize OutlinedLabel::minimumSizeHint() const
{
    const QMargins m = effectMargins();
    return QLabel::minimumSizeHint().grownBy(m);
}

QRect OutlinedLabel::captionArea() const
{
    return contentsRect()
        .marginsRemoved(QMargins(margin(), margin(), margin(), margin()))
        .marginsRemoved(effectMargins());
}

// Steps the pixel size down by one until the caption's advance fits the caption area, stopping at
// 1 even if it is still too wide. A wrapped caption keeps its font, since it can break into lines
// instead.
QFont OutlinedLabel::captionFont() const
{
    QFont f = font();
    if (!m_shrinkToFit || wordWrap())
        return f;
    // Blanks at the end take room only where they push the caption to the left.
    QString visible = text();
    if (QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignLeft)
        visible.remove(QRegularExpression(QStringLiteral("\\s+$")));
    const int room = captionArea().width();
    // QFontInfo gives the pixel size in use; QFont::pixelSize() would be -1 for a font set in
    // points.
    int size = QFontInfo(f).pixelSize();
    while (size > 1 && QFontMetrics(f).horizontalAdvance(visible) > room)
        f.setPixelSize(--size);
    return f;
}

void OutlinedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    if (text().isEmpty())
        return;

    const QRect area = captionArea();
    painter.setFont(captionFont());
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QString caption = text();
    auto drawAt = [&](int dx, int dy, const QColor& color) {
        painter.setPen(color);
        painter.drawText(area.translated(dx, dy), flags, caption);
    };

    // The order matters, as later copies cover earlier ones: shadow, then outline, then the
    // caption itself on top.
    if (m_shadow && m_shadowDepth > 0)
        drawAt(m_shadowDepth, m_shadowDepth, m_shadowColor);
    if (m_border) {
        drawAt(-1, -1, m_borderColor);
        drawAt(1, -1, m_borderColor);
        drawAt(-1, 1, m_borderColor);
        drawAt(1, 1, m_borderColor);
    }
    drawAt(0, 0, m_fontColor);
}
