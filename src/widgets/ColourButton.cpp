#include "ColourButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent)
{
    m_color = palette().color(QPalette::Button);
}

void ColourButton::setColor(const QColor& color)
{
    m_color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Button, color);
    setPalette(pal);
    update();
}

// A disabled button keeps its colour; the style greys its caption.
QColor ColourButton::faceColor() const
{
    return isDown() || isChecked() ? m_color.darker(115) : m_color;
}

void ColourButton::paintEvent(QPaintEvent*)
{
    // Styles such as Fusion shade the face with a gradient of their own; the bevel is the
    // style's, the face inside it is filled flat in the button's colour.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette.setColor(QPalette::Button, faceColor());
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (!isFlat() || isDown() || isChecked())
        painter.fillRect(style()->subElementRect(QStyle::SE_PushButtonContents, &option, this),
                         faceColor());
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
