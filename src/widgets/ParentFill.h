#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps a widget covering its parent's whole area: at once, when shown (a stored layout may
// have given it a geometry of its own), when the parent resizes and after a change of parent.
class ParentFill : public QObject
{
public:
    ParentFill(QWidget* widget, bool enabled);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* parent);
    void follow();

    QWidget* m_widget;
    QPointer<QWidget> m_parent;
    bool m_enabled;
};
