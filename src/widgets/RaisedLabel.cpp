#include "RaisedLabel.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <cmath>
#include <numbers>

namespace {

// How far the seat's front edge dips, as a fraction of the back's rise.
constexpr double frontDip = 0.35;

// The chair's height above the seat at u in [0, 1] along the text, as a fraction of the bend:
// 1 at the top of the back, 0 along the seat, a slight negative dip at the front edge.
double chairLift(double u)
{
    constexpr double back = 0.3;
    constexpr double front = 0.8;
    if (u < back) {
        const double s = std::cos(std::numbers::pi / 2 * u / back);
        return s * s;
    }
    if (u > front) {
        const double s = std::sin(std::numbers::pi / 2 * qMin(1.0, (u - front) / (1 - front)));
        return -frontDip * s * s;
    }
    return 0;
}

} // namespace

RaisedLabel::RaisedLabel(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(false);
}

void RaisedLabel::setFontColor(const QColor& color)
{
    m_fontColor = color;
    update();
}

void RaisedLabel::setLightColor(const QColor& color)
{
    m_lightColor = color;
    update();
}

void RaisedLabel::setShadowColor(const QColor& color)
{
    m_shadowColor = color;
    update();
}

void RaisedLabel::setLightDepth(int depth)
{
    m_lightDepth = qMax(0, depth);
    updateGeometry();
    update();
}

void RaisedLabel::setShadowDepth(int depth)
{
    m_shadowDepth = qMax(0, depth);
    updateGeometry();
    update();
}

int RaisedLabel::bendHeight() const
{
    return qRound(fontMetrics().height() * 0.25);
}

// The caption's box: its advance and line height, the room the bend takes above and below the
// baseline's flat part, and the raised edges.
QSize RaisedLabel::effectSize() const
{
    const QFontMetrics fm = fontMetrics();
    const int bend = bendHeight();
    return QSize(fm.horizontalAdvance(text()) + m_lightDepth + m_shadowDepth,
                 fm.height() + bend + qCeil(bend * frontDip) + m_lightDepth + m_shadowDepth);
}

QSize RaisedLabel::sizeHint() const
{
    const int m = 2 * margin();
    return effectSize().grownBy(contentsMargins()) + QSize(m, m);
}

QSize RaisedLabel::minimumSizeHint() const
{
    return sizeHint();
}

QPainterPath RaisedLabel::bentText(const QPointF& baselineStart) const
{
    QPainterPath path;
    path.addText(baselineStart, font(), text());
    const double width = qMax(1, fontMetrics().horizontalAdvance(text()));
    const double bend = bendHeight();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const double u = qBound(0.0, (e.x - baselineStart.x()) / width, 1.0);
        path.setElementPositionAt(i, e.x, e.y - bend * chairLift(u));
    }
    return path;
}

void RaisedLabel::paintEvent(QPaintEvent*)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRect area =
        contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const QRect box = QStyle::alignedRect(layoutDirection(), alignment(), effectSize(), area);
    const QPointF baseline(box.left() + m_lightDepth,
                           box.top() + m_lightDepth + bendHeight() + fontMetrics().ascent());
    const QPainterPath caption = bentText(baseline);

    painter.setPen(Qt::NoPen);
    for (int i = m_shadowDepth; i > 0; --i)
        painter.fillPath(caption.translated(i, i), m_shadowColor);
    for (int i = m_lightDepth; i > 0; --i)
        painter.fillPath(caption.translated(-i, -i), m_lightColor);
    painter.fillPath(caption, m_fontColor);
}
