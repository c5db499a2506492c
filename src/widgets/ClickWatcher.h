#pragma once

#include <QObject>
#include <Qt>

class QWidget;

// Reports the mouse clicks on a widget and on every widget inside it, whatever those widgets do
// with the events themselves (a calendar's grid takes its clicks, a part of it without a date
// ignores them). Each report comes once the widget has handled the release, so a calendar has
// moved its selection by then. The watcher belongs to the watched widget.
class ClickWatcher : public QObject
{
    Q_OBJECT
public:
    explicit ClickWatcher(QWidget* watched);

signals:
    // A mouse button, any of them, was released on the widget.
    void released();
    // The left button was pressed on the widget and released over it.
    void clicked();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* m_watched;
    Qt::MouseButtons m_pressed;
};
