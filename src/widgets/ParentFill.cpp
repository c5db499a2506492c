/*
 * Filters the events of a widget and of its current parent, and gives the widget the parent's
 * rectangle when one of them calls for it. watch() moves the filter when the parent changes;
 * follow() sets the geometry and does nothing while disabled or without a parent.
 */
#include "ParentFill.h"

#include <QEvent>
#include <QWidget>

ParentFill::ParentFill(QWidget* widget, bool enabled)
    : QObject(widget), m_widget(widget), m_enabled(enabled)
{
    m_widget->installEventFilter(this);
    watch(m_widget->parentWidget());
    follow();
}

void ParentFill::setEnabled(bool on)
{
    m_enabled = on;
    follow();
}

bool ParentFill::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget) {
        if (event->type() == QEvent::ParentChange) {
            watch(m_widget->parentWidget());
            follow();
        } else if (event->type() == QEvent::Show) {
            follow();
        }
    } else if (watched == m_parent && event->type() == QEvent::Resize) {
        follow();
    }
    // Both widgets must still handle their events themselves.
    return false;
}

void ParentFill::watch(QWidget* parent)
{
    // The QPointer is null once the old parent is destroyed, so no filter is removed from a dead
    // widget.
    if (m_parent)
        m_parent->removeEventFilter(this);
    m_parent = parent;
    if (m_parent)
        m_parent->installEventFilter(this);
}

void ParentFill::follow()
{
    if (m_enabled && m_parent)
        m_widget->setGeometry(m_parent->rect());
}
