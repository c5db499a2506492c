#pragma once

#include <QLineEdit>

// An edit box for a name. Each character typed passes keyPress() first, which may replace it
// before the box takes it (a null character drops it); pasted text and text set from code do
// not. Typing stops at maxTypedLength characters, while text set from code, picked or pasted
// may be longer (QLineEdit's maxLength would cut that too).
class NameBox : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int maxTypedLength READ maxTypedLength WRITE setMaxTypedLength)
public:
    explicit NameBox(QWidget* parent = nullptr);

    int maxTypedLength() const { return m_maxTypedLength; }
    void setMaxTypedLength(int length) { m_maxTypedLength = length; }

signals:
    // One character typed, before the box takes it; the receiver may replace it.
    void keyPress(QChar& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many more characters typing may add in place of the selection.
    int room(int replaced = 0) const;

    int m_maxTypedLength = 32767;
};
