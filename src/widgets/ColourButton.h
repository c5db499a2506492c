#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose face is painted in its own colour, whatever the style, enabled or not; a
// disabled one has a greyed caption.
class ColourButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit ColourButton(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor faceColor() const;

    QColor m_color;
};
