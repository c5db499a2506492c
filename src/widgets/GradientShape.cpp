#include "GradientShape.h"

#include "ParentFill.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

GradientShape::GradientShape(QWidget* parent) : QWidget(parent), m_fill(new ParentFill(this, true))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GradientShape::setBrushColor(const QColor& color)
{
    m_brushColor = color;
    update();
}

void GradientShape::setBrushStyle(Qt::BrushStyle style)
{
    m_brushStyle = style;
    update();
}

void GradientShape::setGradientColor(const QColor& color)
{
    m_gradientColor = color;
    update();
}

void GradientShape::setGradient(bool on)
{
    m_gradient = on;
    update();
}

void GradientShape::setPenWidth(int width)
{
    m_penWidth = qMax(0, width);
    update();
}

void GradientShape::setPenColor(const QColor& color)
{
    m_penColor = color;
    update();
}

bool GradientShape::fillParent() const
{
    return m_fill->isEnabled();
}

void GradientShape::setFillParent(bool on)
{
    m_fill->setEnabled(on);
}

void GradientShape::showEvent(QShowEvent* event)
{
    // Siblings created before it would otherwise be hidden behind it.
    lower();
    QWidget::showEvent(event);
}

void GradientShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    if (!m_gradient) {
        painter.fillRect(r, QBrush(m_brushColor, m_brushStyle));
    } else {
        const QPointF c = QRectF(r).center();
        const QPointF tl(r.left(), r.top());
        const QPointF tr(r.right() + 1, r.top());
        const QPointF bl(r.left(), r.bottom() + 1);
        const QPointF br(r.right() + 1, r.bottom() + 1);
        // Each triangle has one outer edge; its gradient runs from that edge to the centre.
        const struct
        {
            QPointF a, b, from, to;
        } quarters[] = {
            {tl, tr, QPointF(c.x(), tl.y()), c},
            {tr, br, QPointF(tr.x(), c.y()), c},
            {br, bl, QPointF(c.x(), bl.y()), c},
            {bl, tl, QPointF(tl.x(), c.y()), c},
        };
        painter.setPen(Qt::NoPen);
        for (const auto& q : quarters) {
            QLinearGradient shade(q.from, q.to);
            shade.setColorAt(0, m_brushColor);
            shade.setColorAt(1, m_gradientColor);
            painter.setBrush(shade);
            painter.drawPolygon(QPolygonF{q.a, q.b, c});
        }
    }

    // The outline lies wholly inside the widget, as wide as the pen.
    const int w = qMin(m_penWidth, qMin(r.width(), r.height()) / 2);
    if (w > 0) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), w), m_penColor);
        painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), m_penColor);
        painter.fillRect(QRect(r.left(), r.top(), w, r.height()), m_penColor);
        painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), m_penColor);
    }
}
