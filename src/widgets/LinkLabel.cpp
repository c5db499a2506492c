#include "LinkLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void LinkLabel::setText(const QString& text)
{
    QLabel::setText(text);
    fitWidth();
}

void LinkLabel::setHighlightColor(const QColor& color)
{
    m_highlightColor = color;
    update();
}

void LinkLabel::fitWidth()
{
    resize(sizeHint().width(), height());
}

void LinkLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // A font set from a stored layout replaces the underlined one.
        if (!font().underline()) {
            QFont f = font();
            f.setUnderline(true);
            setFont(f);
            return;
        }
        fitWidth();
    }
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    m_highlighted = true;
    update();
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    m_highlighted = false;
    update();
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked(m_url);
}

void LinkLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(m_highlighted ? m_highlightColor : palette().color(foregroundRole()));
    const QRect area =
        contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    painter.drawText(area, int(QStyle::visualAlignment(layoutDirection(), alignment())), text());
}
