/*
 * Paints nested one-pixel rings that look like a sunken border, in shadow and highlight colours
 * derived from one base colour or set one by one. The setters store their value and ask for a
 * repaint.
 */
#include "BevelFrame.h"

#include <QPainter>

namespace {

QColor shifted(const QColor& color, int delta)
{
    // Channels are clamped: 230 lightened by 64 gives 255, not 294.
    return QColor(qBound(0, color.red() + delta, 255), qBound(0, color.green() + delta, 255),
                  qBound(0, color.blue() + delta, 255));
}

} // namespace

BevelFrame::BevelFrame(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setColor(QColor(Qt::lightGray));
}

void BevelFrame::setColor(const QColor& color)
{
    // This replaces highlight and shadow colours set earlier, so set those after the base colour.
    m_color = color;
    m_highlightColor = shifted(color, 64);
    m_shadowColor = shifted(color, -64);
    update();
}

void BevelFrame::setHighlightColor(const QColor& color)
{
    m_highlightColor = color;
    update();
}

void BevelFrame::setShadowColor(const QColor& color)
{
    m_shadowColor = color;
    update();
}

void BevelFrame::setBevelWidth(int width)
{
    m_bevelWidth = qMax(0, width);
    update();
}

void BevelFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Lowered: shadow along the top and left, highlight along the bottom and right. Two lowered
    // bevels side by side read as one of twice the width.
    const int lines = qMin(2 * m_bevelWidth, (qMin(width(), height()) + 1) / 2);
    // Width 6 asks for 12 rings, but a frame 15 pixels high stops at (15 + 1) / 2 = 8, its middle.
    for (int i = 0; i < lines; ++i) {
        const QRect r = rect().adjusted(i, i, -i, -i);
        painter.setPen(m_shadowColor);
        painter.drawLine(r.left(), r.bottom() - 1, r.left(), r.top());
        painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        painter.setPen(m_highlightColor);
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
    }
}
