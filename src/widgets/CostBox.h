#pragma once

#include <QLineEdit>

// The masked cost box: four digit places, a fixed point and two digit places, an unfilled
// place showing "_". A typed digit overwrites the place at the caret and the caret moves on to
// the next digit place; the point typed in the whole-number places moves the caret past the
// point; any other key is refused with a beep. Once the user has changed the cost, leaving the
// box or pressing Enter with a place unfilled is refused; Escape puts back the text the box had
// when the user last moved into it.
class CostBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit CostBox(QWidget* parent = nullptr);

    // The cost as seven characters with a blank in each unfilled place. These hide QLineEdit's
    // text(), which drops the unfilled places, and setText().
    QString text() const;
    // Each place takes the digit that stands there, or stays unfilled.
    void setText(const QString& text);

    bool isComplete() const;
    // Refuses an incomplete cost: a beep, the focus back in the box with the caret at the first
    // unfilled place, then the message.
    void refuse();

    static QString invalidInputMessage();

signals:
    // The box refused a key or an incomplete cost; its owner beeps.
    void beepRequested();
    // The box refused an incomplete cost; its owner shows the message.
    void costRefused(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool mustRefuse() const { return isModified() && !isComplete(); }
    int firstUnfilledPlace() const;
    bool fits(QChar typed) const;
    void refuseForeignCharacters();

    QString m_entryText;
};
