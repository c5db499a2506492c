/*
 * Scrolls lines of text by counting an offset up on a timer and painting them downward from
 * height() minus that offset. setLines() keeps the strings as given for the property and a parsed
 * copy, without size marks, for painting. cycleLength() decides when the offset goes back to zero.
 */
#include "ScrollingText.h"

#include <QPainter>
#include <QRegularExpression>

ScrollingText::ScrollingText(QWidget* parent) : QWidget(parent)
{
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &ScrollingText::step);
    m_timer.start();
}

ScrollingText::Line ScrollingText::parse(const QString& line)
{
    // "&s12;Hello" gives the text "Hello" at 12 points. A mark further along the line is plain
    // text, and a number too large for an int reads as 0, the widget's font.
    static const QRegularExpression sizeMark(QStringLiteral("^&s(\\d+);"));
    const QRegularExpressionMatch m = sizeMark.match(line);
    if (!m.hasMatch())
        return {line, 0};
    return {line.mid(m.capturedLength()), m.captured(1).toInt()};
}

void ScrollingText::setLines(const QStringList& lines)
{
    m_lines = lines;
    m_parsed.clear();
    for (const QString& line : lines)
        m_parsed.append(parse(line));
    update();
}

void ScrollingText::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void ScrollingText::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    update();
}

void ScrollingText::setShowBorder(bool on)
{
    m_showBorder = on;
    update();
}

void ScrollingText::setAnimate(bool on)
{
    m_animate = on;
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

void ScrollingText::setInterval(int ms)
{
    m_timer.setInterval(ms);
}

QFont ScrollingText::fontFor(const Line& line) const
{
    QFont f = font();
    if (line.pointSize > 0)
        f.setPointSize(line.pointSize);
    return f;
}

int ScrollingText::cycleLength() const
{
    // At a height of 100 with three lines and a base line height of 20 this is 160, so the offset
    // runs from 0 to 159. A line with its own size still counts as one base line.
    return height() + int(m_parsed.size()) * fontMetrics().height();
}

void ScrollingText::step()
{
    // Not a test for equality, because a resize or fewer lines can put the cycle's end below the
    // current offset.
    if (++m_offset >= cycleLength())
        m_offset = 0;
    update();
}

void ScrollingText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);

    const QRect inside = m_showBorder ? rect().adjusted(1, 1, -1, -1) : rect();
    painter.save();
    painter.setClipRect(inside);
    painter.setPen(palette().color(QPalette::WindowText));
    // At offset 0 the first line starts just below the bottom edge.
    int y = height() - m_offset;
    for (const Line& line : std::as_const(m_parsed)) {
        if (y >= height())
            break;
        const QFont f = fontFor(line);
        const int lineHeight = QFontMetrics(f, this).height();
        // A line wholly above the top edge is not drawn, but its height still moves the next one
        // down.
        if (y + lineHeight > 0 && !line.text.isEmpty()) {
            painter.setFont(f);
            // Centred on the whole box: a line wider than it is cut at both ends.
            painter.drawText(QRect(0, y, width(), lineHeight),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, line.text);
        }
        y += lineHeight;
    }
    // Lifts the clip, which leaves out the outermost pixels where the border goes.
    painter.restore();

    if (m_showBorder) {
        painter.setPen(m_borderColor);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
