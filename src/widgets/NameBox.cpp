#include "NameBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {}

int NameBox::room(int replaced) const
{
    const auto kept = text().size() - selectedText().size() - replaced;
    return std::max(0, m_maxTypedLength - static_cast<int>(kept));
}

void NameBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool shortcut = typed.size() == 1 && typed.front().isPrint() &&
                          (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (isReadOnly() || typed.size() != 1 || shortcut) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = typed.front();
    emit keyPress(key);
    // Control characters (Backspace, Ctrl+C) keep their meaning unless replaced.
    if (key == typed.front() && !key.isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (key.isPrint() && room() > 0)
        insert(QString(key));
}

void NameBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly() || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // A character committed by an input method is typed too.
    QString committed;
    for (QChar c : event->commitString()) {
        emit keyPress(c);
        if (c.isPrint())
            committed += c;
    }
    committed.truncate(room(event->replacementLength()));
    QInputMethodEvent passed(event->preeditString(), event->attributes());
    passed.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&passed);
    event->accept();
}
