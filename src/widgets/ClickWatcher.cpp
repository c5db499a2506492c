#include "ClickWatcher.h"

#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

ClickWatcher::ClickWatcher(QWidget* watched) : QObject(watched), m_watched(watched)
{
    watched->installEventFilter(this);
    // Popups (a calendar's month menu) are windows of their own, not part of the widget.
    for (QWidget* part : watched->findChildren<QWidget*>()) {
        if (!part->isWindow())
            part->installEventFilter(this);
    }
}

// A press or release that a part ignores goes on to the parts around it and so may pass here
// more than once; only the first release of a pressed button counts.
bool ClickWatcher::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_pressed |= static_cast<QMouseEvent*>(event)->button();
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(m_pressed & mouse->button()))
            break;
        m_pressed &= ~mouse->button();
        const QPoint at = m_watched->mapFromGlobal(mouse->globalPosition()).toPoint();
        const bool click = mouse->button() == Qt::LeftButton && m_watched->rect().contains(at);
        QTimer::singleShot(0, this, [this, click] {
            emit released();
            if (click)
                emit clicked();
        });
        break;
    }
    default:
        break;
    }
    return false;
}
