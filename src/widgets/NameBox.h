#pragma once

#include <QClipboard>
#include <QLineEdit>

// An edit box for a name. Each character typed passes keyPress() first, which may replace it
// before the box takes it (a null character drops it); pasted text and text set from code do
// not. Text pasted or dropped is made one line first: each line end becomes a blank and other
// control characters go, so the box shows what will be stored. Typing, pasting and dropping stop
// at maxTypedLength characters, while text set from code (a picked suggestion) may be longer
// (QLineEdit's maxLength would cut that too).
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
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // How many more characters may come in place of the selection.
    int room(int replaced = 0) const;
    // Several characters typed at once: each passes keyPress(); printable ones are kept.
    QString typed(const QString& text);
    // Inserts the clipboard's text in place of the selection, made one line and cut to fit.
    void pasteFrom(QClipboard::Mode mode);

    int m_maxTypedLength = 32767;
};
