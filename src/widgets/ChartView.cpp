/*
 * Draws a bar chart with an oblique depth effect, on the widget or on a printed page. layout()
 * works out the whole geometry for one area and one paint device, and render() draws from that
 * result in back-to-front order. The rectangle queries use the same layout, so they agree with
 * what is painted on the widget. Nothing of the geometry is cached: the setters store a value and
 * call update(), and the next paint computes everything again.
 */
#include "ChartView.h"

#include "ParentFill.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double frameWidth = 4; // single-line border and the 3-pixel lowered bevel
constexpr double margin = 8;     // between the bevel and what stands inside it
constexpr double depthShare = 0.30;
constexpr double barShare = 0.70; // of each bar's slot, the rest is the gap
constexpr double arrowLength = 20;
constexpr double barPenWidth = 3;
constexpr double tickLength = 4;
constexpr int legendFontPixels = 11;

QFont chartFont(const char* family, int pixels, bool bold = false)
{
    // Sizes are in pixels, not points, so text grows with the rest when renderOnPage() scales the
    // painter. Qt refuses a pixel size of 0 or less, hence the minimum of 1.
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(std::max(pixels, 1));
    font.setBold(bold);
    return font;
}

QFont titleFont()
{
    QFont font = chartFont("Arial Black", 21, true);
    font.setItalic(true);
    return font;
}

// The height a value is drawn at: far beyond any cost, but safe from overflow in the scale.
double plotted(double value)
{
    // NaN and the infinities get height 0 here, while valueText() still prints them as they are.
    return std::isfinite(value) ? std::clamp(value, -1e15, 1e15) : 0.0;
}

// 1, 2 or 5 times a power of ten, the smallest not below `raw`.
double niceStep(double raw)
{
    // Written as a negation so that NaN is caught too; zero and negative values have no logarithm.
    if (!(raw > 0) || !std::isfinite(raw))
        return 1;
    // For 37 the power is 10: 10 and 20 are too small, so 50 is returned. For 70 all three factors
    // fail and the result is 100.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        // The tolerance keeps a value a rounding error above 20 from jumping to 50.
        if (factor * power >= raw * (1 - 1e-9))
            return factor * power;
    }
    return 10 * power;
}

QString axisText(double value, int decimals)
{
    if (std::abs(value) < 1e-12)
        value = 0; // no "-0"
    return QString::number(value, 'f', decimals);
}

// The colour with `share` of white mixed in.
QColor tint(const QColor& colour, double share)
{
    // With a share of 0.45, channel 0 becomes 115 and channel 255 stays as it is.
    auto mix = [share](int channel) { return qRound(channel + (255 - channel) * share); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

} // namespace

// Where everything stands for one drawing area. The plot is a box seen obliquely: its front
// plane `front` at depth 0, its back plane the same rectangle moved `depth` right and up.
struct ChartView::Layout
{
    QRectF inner;
    QRectF title;
    QFont axisFont = chartFont("Arial", 11);
    QFont markFont = chartFont("Arial", 10);
    QFont legendFont = chartFont("Arial", legendFontPixels);

    QRectF front;
    double depth = 0;
    double barDepth = 0; // less than the walls' when bars are narrow, so neighbours stay readable
    double axisMin = 0;
    double axisMax = 1;
    double step = 1;
    int decimals = 0;

    double slot = 0;
    double barWidth = 0;
    bool labelsUpright = false; // dates turned to read upwards when they do not fit a slot

    QRectF legend;
    double legendRow = 0;
    double legendSwatch = 0;
    double legendValueWidth = 0;

    // Rounded, because the division may give 4.9999 for 5. An axis from 0 to 50 in steps of 10 has
    // 6 ticks, both ends counted.
    int tickCount() const { return static_cast<int>(std::lround((axisMax - axisMin) / step)) + 1; }
    double tick(int k) const { return axisMin + k * step; }
    double y(double value) const
    {
        // Relies on axisMax being above axisMin, which layout() ensures. On an axis from 0 to 50
        // with a front 200 high, the value 20 lies 80 above the bottom.
        const double share = (plotted(value) - axisMin) / (axisMax - axisMin);
        return front.bottom() - std::clamp(share, 0.0, 1.0) * front.height();
    }
    static QPointF behind(const QPointF& point, double offset)
    {
        // y grows downwards, so the negative offset moves the point up.
        return point + QPointF(offset, -offset);
    }
    QPointF back(const QPointF& point) const { return behind(point, depth); }
    QRectF barFront(int position, double value) const
    {
        // Centres the bar in its slot: a slot of 100 holds a bar of 70 with 15 free on either
        // side.
        const double left = front.left() + slot * position + (slot - barWidth) / 2;
        // One of the two edges is the zero baseline: a positive bar stands on it and a negative
        // one hangs from it.
        const double top = y(std::max(value, 0.0));
        const double bottom = y(std::min(value, 0.0));
        return QRectF(left, top, barWidth, bottom - top);
    }
};

ChartView::ChartView(QWidget* parent) : QWidget(parent), m_fill(new ParentFill(this, false)) {}

bool ChartView::fillParent() const
{
    return m_fill->isEnabled();
}

void ChartView::setFillParent(bool on)
{
    m_fill->setEnabled(on);
}

void ChartView::clearBars()
{
    m_bars.clear();
    update();
}

void ChartView::addBar(double value, const QString& label, const QColor& colour)
{
    // An invalid colour is stored as it is and resolved at each paint, so such a bar follows later
    // palette changes.
    m_bars.append(ChartBar{value, label, colour});
    update();
}

QColor ChartView::barColour(int position)
{
    static const QColor table[] = {
        {128, 0, 128}, {0, 128, 0},   {0, 128, 128}, {0, 255, 255}, {0, 255, 0},   {255, 0, 0},
        {0, 0, 255},   {255, 255, 0}, {255, 0, 255}, {128, 0, 0},   {128, 128, 0}, {128, 128, 128},
    };
    if (position >= 0 && position < static_cast<int>(std::size(table)))
        return table[position];
    // Positions past the table give an invalid colour, which resolvedColour() turns into the
    // scroll-bar colour.
    return QColor();
}

QColor ChartView::scrollBarColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Mid);
}

QString ChartView::valueText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // 12.5 goes from "12.5000" to "12.50", and 12.345 from "12.3450" to "12.345": zeros are
    // dropped until two decimals remain.
    QString text = QString::number(value, 'f', 4);
    // Costs have two decimals; a hand-edited eighth character can add a third.
    while (text.endsWith(u'0') && text.indexOf(u'.') < text.size() - 3)
        text.chop(1);
    // A tiny negative such as -0.00001 rounds to zero but keeps its sign.
    if (text == QLatin1String("-0.00"))
        text.remove(0, 1);
    return text;
}

void ChartView::setTitle(const QString& title)
{
    m_title = title;
    update();
}

void ChartView::setColor(const QColor& colour)
{
    m_color = colour;
    update();
}

void ChartView::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    update();
}

void ChartView::setLeftWallColor(const QColor& colour)
{
    m_leftWallColor = colour;
    update();
}

QColor ChartView::resolvedColour(int position) const
{
    // The position must be that of a stored bar, since at() merely asserts its range.
    const QColor& colour = m_bars.at(position).colour;
    return colour.isValid() ? colour : scrollBarColour();
}

// The order matters, as each step uses the space the earlier ones leave: title, legend, a
// provisional scale, the plot box, the date labels and then the final scale.
ChartView::Layout ChartView::layout(const QRect& area, const QPaintDevice* device) const
{
    Layout l;
    // Text is measured for the device it will be drawn on, since widths can differ between screen
    // and printer. Without a device the screen's metrics serve.
    auto metrics = [device](const QFont& font) {
        return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    };
    const int n = barCount();

    l.inner = QRectF(area).adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    const QFontMetricsF titleMetrics = metrics(titleFont());
    l.title = QRectF(l.inner.left(), l.inner.top() + 4, l.inner.width(), titleMetrics.height());

    // In a very small area this rectangle can come out with no or negative size, hence the lower
    // limits on several lengths below.
    const QRectF content(QPointF(l.inner.left() + margin, l.title.bottom() + 6),
                         QPointF(l.inner.right() - margin, l.inner.bottom() - margin));

    // The legend stands at the right, centred in the height left under the title.
    double plotRight = content.right();
    if (n > 0) {
        QFontMetricsF legendMetrics = metrics(l.legendFont);
        l.legendRow = legendMetrics.height() + 3;
        // Too many rows shrink to fit: 30 bars in a height of 248 get (248 - 8) / 30 = 8 each,
        // with a 5-pixel font. The 8 taken off is the space of 4 above and below the rows.
        if (n * l.legendRow + 8 > content.height()) {
            const double row = std::max((content.height() - 8) / n, 2.0);
            l.legendFont.setPixelSize(std::max(static_cast<int>(row - 3), 1));
            legendMetrics = metrics(l.legendFont);
            l.legendRow = row;
        }
        l.legendSwatch = std::max(l.legendRow - 5, 2.0);
        double labelWidth = 0;
        for (int i = 0; i < n; ++i) {
            l.legendValueWidth = std::max(l.legendValueWidth,
                                          legendMetrics.horizontalAdvance(valueText(bar(i).value)));
            labelWidth = std::max(labelWidth, legendMetrics.horizontalAdvance(bar(i).label));
        }
        // From left to right: 6, swatch, 6, values, 10, labels, 6. The cap of 40 percent leaves
        // the plot the larger part; the label column then gives way, as render() lays it out last.
        const double width =
            std::min(6 + l.legendSwatch + 6 + l.legendValueWidth + 10 + labelWidth + 6,
                     content.width() * 0.4);
        const double height = std::min(n * l.legendRow + 8, content.height());
        l.legend = QRectF(content.right() - width, content.top() + (content.height() - height) / 2,
                          width, height);
        plotRight = l.legend.left() - 12;
    }

    // Both limits start at 0, so the baseline is on the axis even when the values all lie between
    // 40 and 50.
    double minValue = 0;
    double maxValue = 0;
    bool markUp = false;
    bool markDown = false;
    double labelWidth = 0;
    const QFontMetricsF axisMetrics = metrics(l.axisFont);
    // Zero counts as an upward value, as it does when render() places the marks.
    for (const ChartBar& b : m_bars) {
        const double v = plotted(b.value);
        minValue = std::min(minValue, v);
        maxValue = std::max(maxValue, v);
        (v < 0 ? markDown : markUp) = true;
        labelWidth = std::max(labelWidth, axisMetrics.horizontalAdvance(b.label));
    }

    // The value axis from the zero baseline, stretched so that the marks fit above (or below)
    // the highest (lowest) bar, in round steps.
    const double markSpace = arrowLength + metrics(l.markFont).height() + 6;
    // Sets step, axisMin, axisMax and decimals afresh at each call, so the last call decides what
    // is drawn.
    auto scale = [&](double frontHeight) {
        double lo = minValue;
        // With no bars, or with all values zero, the range would be empty; 1 is used instead to
        // keep the divisions valid.
        double hi = maxValue > lo ? maxValue : lo + 1;
        const int ends = int(markUp) + int(markDown);
        const double share = std::clamp(markSpace / std::max(frontHeight, 1.0), 0.0, 0.3);
        // The extra is a share of the stretched range, not of the old one: a range of 100 with
        // share 0.2 at one end grows by 100 * 0.2 / 0.8 = 25, which is 20 percent of 125. As the
        // share is at most 0.3, the divisor stays at 0.4 or more even with two ends.
        const double extra = (hi - lo) * share / (1 - ends * share);
        if (markUp)
            hi += extra;
        if (markDown)
            lo -= extra;
        // About one tick for every three text heights. A front 300 high with text of 12 gives 8.3
        // ticks, so a range of 125 has a raw step of 15, rounded up to 20.
        const double ticks = std::clamp(frontHeight / (axisMetrics.height() * 3), 2.0, 10.0);
        l.step = niceStep((hi - lo) / ticks);
        // The limits move outwards to whole steps: 125 with step 20 ends at 140. The tiny offsets
        // stop a rounding error from adding an empty step.
        l.axisMin = std::floor(lo / l.step + 1e-9) * l.step;
        l.axisMax = std::ceil(hi / l.step - 1e-9) * l.step;
        // y() divides by this difference.
        if (!(l.axisMax > l.axisMin))
            l.axisMax = l.axisMin + l.step;
        // Step 0.05 has a logarithm of -1.3, floored to -2, and so gets 2 decimals; step 20 would
        // give -1 and is clamped to 0.
        l.decimals = std::clamp(static_cast<int>(-std::floor(std::log10(l.step) + 1e-9)), 0, 6);
    };
    auto axisLabelWidth = [&] {
        double width = 0;
        for (int k = 0; k < l.tickCount(); ++k)
            width = std::max(width, axisMetrics.horizontalAdvance(axisText(l.tick(k), l.decimals)));
        return width;
    };

    // The left labels' width needs the scale, which needs the plot's height: a first guess of
    // the height is near enough.
    scale(content.height() * 0.8);
    const double boxLeft = content.left() + axisLabelWidth() + tickLength + 4;
    const double boxWidth = std::max(plotRight - boxLeft, 2.0);
    // The factor M_SQRT1_2 splits a 45-degree line into equal parts right and up: a box of 600 by
    // 400 gives a line of 60 and a depth of about 42.4.
    l.depth = depthShare * std::min(boxWidth, content.height()) * 0.5 * M_SQRT1_2;
    // The back plane reaches further right by the depth, so the front gives up that much of the
    // box.
    const double frontWidth = std::max(boxWidth - l.depth, 1.0);
    l.slot = frontWidth / std::max(n, 1);
    l.barWidth = l.slot * barShare;
    l.barDepth = std::min(l.depth, l.slot * 0.6);
    // One label that is too wide turns all of them: a width of 38 plus 4 exceeds a slot of 40.
    l.labelsUpright = n > 0 && labelWidth + 4 > l.slot;
    const double labelSpace =
        (l.labelsUpright ? labelWidth : axisMetrics.height()) + tickLength + 4;
    // The room above the front is taken by the raised back plane.
    const double frontTop = content.top() + l.depth;
    const double frontBottom = std::max(content.bottom() - labelSpace, frontTop + 1);
    l.front = QRectF(boxLeft, frontTop, frontWidth, frontBottom - frontTop);
    // Now the real height is known. The axis is scaled again, while boxLeft keeps the label width
    // of the first pass.
    scale(l.front.height());
    return l;
}

QRect ChartView::barRect(int position, const QRect& area) const
{
    if (position < 0 || position >= barCount())
        return QRect();
    // Measured with screen metrics, so the result fits the widget and not necessarily a printed
    // page.
    return layout(area, nullptr).barFront(position, bar(position).value).toRect();
}

QRect ChartView::legendSwatchRect(int position, const QRect& area) const
{
    if (position < 0 || position >= barCount())
        return QRect();
    const Layout l = layout(area, nullptr);
    // The same arithmetic as in the legend loop of render(); change both together.
    const double top =
        l.legend.top() + 4 + position * l.legendRow + (l.legendRow - l.legendSwatch) / 2;
    return QRectF(l.legend.left() + 6, top, l.legendSwatch, l.legendSwatch).toRect();
}

void ChartView::render(QPainter& p, const QRect& area) const
{
    const Layout l = layout(area, p.device());
    const int n = barCount();
    p.save();
    // Intersecting keeps a clip that the caller has set.
    p.setClipRect(area, Qt::IntersectClip);

    // Panel, single-line border, lowered inner bevel.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF panel(area);
    p.fillRect(panel, m_color);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    QRectF edge = panel;
    // Ring 0 is the black border and the other three form the bevel. layout() keeps the same
    // frameWidth free on each side.
    for (int i = 0; i < int(frameWidth); ++i) {
        const QColor topLeft = i == 0 ? QColor(Qt::black) : shadow;
        const QColor bottomRight = i == 0 ? QColor(Qt::black) : light;
        p.fillRect(QRectF(edge.left(), edge.top(), edge.width(), 1), topLeft);
        p.fillRect(QRectF(edge.left(), edge.top(), 1, edge.height()), topLeft);
        p.fillRect(QRectF(edge.left(), edge.bottom() - 1, edge.width(), 1), bottomRight);
        p.fillRect(QRectF(edge.right() - 1, edge.top(), 1, edge.height()), bottomRight);
        edge.adjust(1, 1, -1, -1);
    }
    // The back area: the plot box, where the walls leave it uncovered.
    const QRectF box(l.front.left(), l.front.top() - l.depth, l.front.width() + l.depth,
                     l.front.height() + l.depth);
    p.fillRect(box, m_backColor);

    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    p.setFont(titleFont());
    p.setPen(Qt::black);
    p.drawText(l.title, Qt::AlignHCenter | Qt::AlignVCenter, m_title);

    // Walls: back, left, floor.
    const QRectF& f = l.front;
    const QRectF backWall = f.translated(l.depth, -l.depth);
    const QPen wallPen(Qt::black, 1);
    p.setPen(wallPen);
    p.setBrush(backWallColor());
    p.drawRect(backWall);
    p.setBrush(m_leftWallColor);
    // A slanted wall joining the left edges of the front and back planes, its corners listed in
    // order around the outline.
    p.drawPolygon(
        QPolygonF{f.topLeft(), backWall.topLeft(), backWall.bottomLeft(), f.bottomLeft()});
    p.setBrush(backWallColor());
    p.drawPolygon(
        QPolygonF{f.bottomLeft(), backWall.bottomLeft(), backWall.bottomRight(), f.bottomRight()});

    // Grid on the back and left walls, value labels at the front left edge.
    p.setFont(l.axisFont);
    const QFontMetricsF axisMetrics(l.axisFont, p.device());
    for (int k = 0; k < l.tickCount(); ++k) {
        const double v = l.tick(k);
        const QPointF front(f.left(), l.y(v));
        // Compared with half a step, since a computed tick may miss zero by a rounding error.
        const bool zero = std::abs(v) < l.step / 2;
        // The solid line marks a baseline inside the plot; when the axis starts at 0, the front's
        // bottom edge, drawn after the loop, is the baseline.
        p.setPen(zero && l.axisMin < 0 ? QPen(Qt::black, 1)
                                       : QPen(QColor(160, 160, 160), 1, Qt::DotLine));
        // Each grid line runs obliquely along the left wall and then level across the back wall.
        p.drawLine(front, l.back(front));
        p.drawLine(l.back(front), QPointF(backWall.right(), front.y() - l.depth));
        p.setPen(Qt::black);
        p.drawLine(front, front - QPointF(tickLength, 0));
        // A fixed box 200 wide, right-aligned, makes the numbers end 2 pixels before the tick
        // without measuring them.
        const QRectF label(f.left() - tickLength - 2 - 200, front.y() - axisMetrics.height() / 2,
                           200, axisMetrics.height());
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, axisText(v, l.decimals));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(f.topLeft(), f.bottomLeft());
    p.drawLine(f.bottomLeft(), f.bottomRight());

    // Bars from left to right, so that each one's front hides the side of the one before.
    QPen barPen(Qt::black, barPenWidth);
    barPen.setJoinStyle(Qt::MiterJoin);
    for (int i = 0; i < n; ++i) {
        const QColor colour = resolvedColour(i);
        const QRectF face = l.barFront(i, bar(i).value);
        p.setPen(barPen);
        // Side and top come before the face, whose outline then covers the edges they share.
        p.setBrush(colour.darker(150));
        const double d = l.barDepth;
        p.drawPolygon(QPolygonF{face.topRight(), Layout::behind(face.topRight(), d),
                                Layout::behind(face.bottomRight(), d), face.bottomRight()});
        p.setBrush(colour.lighter(125));
        p.drawPolygon(QPolygonF{face.topLeft(), Layout::behind(face.topLeft(), d),
                                Layout::behind(face.topRight(), d), face.topRight()});
        // Light at the left, plain from 35 to 65 percent and dark at the right, which makes the
        // flat face look rounded.
        QLinearGradient shade(face.topLeft(), face.topRight());
        shade.setColorAt(0, tint(colour, 0.45));
        shade.setColorAt(0.35, colour);
        shade.setColorAt(0.65, colour);
        shade.setColorAt(1, colour.darker(130));
        p.setBrush(shade);
        p.drawRect(face);
    }

    // Marks: the value in a small box, joined to the middle of the bar's top (or, below the
    // baseline, its bottom) by the arrow.
    p.setFont(l.markFont);
    const QFontMetricsF markMetrics(l.markFont, p.device());
    // A separate pass after all the bars, so that no bar covers a neighbour's mark.
    for (int i = 0; i < n; ++i) {
        const double value = plotted(bar(i).value);
        const QRectF face = l.barFront(i, value);
        const bool up = value >= 0;
        // Half the depth back is the middle of the top face: with a bar depth of 20, 10 right and
        // 10 up from the front edge.
        const QPointF anchor = up ? Layout::behind({face.center().x(), face.top()}, l.barDepth / 2)
                                  : QPointF(face.center().x(), face.bottom());
        const QPointF end = anchor + QPointF(0, up ? -arrowLength : arrowLength);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(anchor, end);
        // The text comes from the stored value, not from the limited one that sets the height.
        const QString text = valueText(bar(i).value);
        const QSizeF size(markMetrics.horizontalAdvance(text) + 6, markMetrics.height() + 2);
        const QRectF markBox(end.x() - size.width() / 2, up ? end.y() - size.height() : end.y(),
                             size.width(), size.height());
        p.setBrush(QColor(255, 255, 225));
        p.drawRect(markBox);
        p.drawText(markBox, Qt::AlignCenter, text);
    }

    // Dates under the bars.
    p.setFont(l.axisFont);
    p.setPen(Qt::black);
    for (int i = 0; i < n; ++i) {
        const double x = f.left() + l.slot * (i + 0.5);
        p.drawLine(QPointF(x, f.bottom()), QPointF(x, f.bottom() + tickLength));
        const QString& label = bar(i).label;
        const double width = axisMetrics.horizontalAdvance(label);
        const double height = axisMetrics.height();
        if (l.labelsUpright) {
            p.save();
            // After the turn the local x axis points up the page, so negative x lies below the
            // tick. Right alignment puts the end of each date next to the axis.
            p.translate(x, f.bottom() + tickLength + 2);
            p.rotate(-90);
            p.drawText(QRectF(-width - 1, -height / 2, width + 1, height),
                       Qt::AlignRight | Qt::AlignVCenter, label);
            p.restore();
        } else {
            // One spare pixel on either side keeps rounding from clipping the text.
            p.drawText(QRectF(x - width / 2 - 1, f.bottom() + tickLength + 2, width + 2, height),
                       Qt::AlignCenter, label);
        }
    }

    // Legend: one line per bar, its colour, value and date.
    if (n > 0) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(l.legend);
        p.setFont(l.legendFont);
        for (int i = 0; i < n; ++i) {
            const double top = l.legend.top() + 4 + i * l.legendRow;
            // Rows can still overflow when their height was held at the minimum of 2; those that
            // do not fit are left out.
            if (top + l.legendRow > l.legend.bottom() + 1)
                break;
            const double left = l.legend.left() + 6;
            p.setBrush(resolvedColour(i));
            p.drawRect(QRectF(left, top + (l.legendRow - l.legendSwatch) / 2, l.legendSwatch,
                              l.legendSwatch)
                           .toRect());
            const double valueLeft = left + l.legendSwatch + 6;
            p.drawText(QRectF(valueLeft, top, l.legendValueWidth, l.legendRow),
                       Qt::AlignRight | Qt::AlignVCenter, valueText(bar(i).value));
            const double labelLeft = valueLeft + l.legendValueWidth + 10;
            p.drawText(QRectF(labelLeft, top, l.legend.right() - labelLeft - 2, l.legendRow),
                       Qt::AlignLeft | Qt::AlignVCenter, bar(i).label);
        }
    }
    p.restore();
}

void ChartView::renderOnPage(QPainter& painter, const QRect& page) const
{
    // A widget less than 100 wide or high gives no usable proportions for a page, so a fixed size
    // stands in.
    QSize logical = size();
    if (logical.width() < 100 || logical.height() < 100)
        logical = QSize(950, 629);
    // The smaller ratio fits both ways: 1000 by 500 on a page of 3000 by 1200 gives 2.4, so the
    // chart is 2400 wide with 300 free on each side. It stays at the top of the page.
    const double factor =
        std::min(double(page.width()) / logical.width(), double(page.height()) / logical.height());
    painter.save();
    painter.translate(page.left() + (page.width() - logical.width() * factor) / 2, page.top());
    painter.scale(factor, factor);
    // The area starts at the origin because the painter has already been moved and scaled.
    render(painter, QRect(QPoint(0, 0), logical));
    painter.restore();
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    render(painter, rect());
}

void ChartView::changeEvent(QEvent* event)
{
    // Bars in the scroll-bar colour follow the desktop's colour scheme.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        update();
    QWidget::changeEvent(event);
}
