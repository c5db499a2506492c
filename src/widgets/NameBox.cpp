#include "NameBox.h"

#include "LineText.h"

#include <QAction>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {}

int NameBox::room(int replaced) const
{
    const auto kept = text().size() - selectedText().size() - replaced;
    return std::max(0, m_maxTypedLength - static_cast<int>(kept));
}

QString NameBox::typed(const QString& text)
{
    QString taken;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (QChar::isPrint(QChar::surrogateToUcs4(c, text[i + 1])))
                taken += text.mid(i, 2);
            ++i;
            continue;
        }
        emit keyPress(c);
        if (c.isPrint() && !LineText::isLineEnd(c))
            taken += c;
    }
    return taken;
}

void NameBox::pasteFrom(QClipboard::Mode mode)
{
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (!clip.isEmpty() || hasSelectedText())
        insert(LineText::leftWhole(LineText::oneLine(clip), room()));
}

void NameBox::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the selection where there is one, as in QLineEdit.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool shortcut = !text.isEmpty() && text.front().isPrint() &&
                          (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (isReadOnly() || text.isEmpty() || shortcut) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (text.size() > 1) {
        // A key that gives several characters, which QLineEdit would insert whole.
        if (!text.front().isPrint() && !text.front().isHighSurrogate()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        event->accept();
        insert(LineText::leftWhole(typed(text), room()));
        return;
    }
    QChar key = text.front();
    emit keyPress(key);
    // Control characters (Backspace, Ctrl+C) keep their meaning unless replaced.
    if (key == text.front() && !key.isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (key.isPrint() && !LineText::isLineEnd(key) && room() > 0)
        insert(QString(key));
}

void NameBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly() || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // A character committed by an input method is typed too.
    const QString committed =
        LineText::leftWhole(typed(event->commitString()), room(event->replacementLength()));
    QInputMethodEvent passed(event->preeditString(), event->attributes());
    passed.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&passed);
    event->accept();
}

void NameBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        // The X11 selection goes in at the caret, which the press has put under the mouse.
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NameBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The standard Paste entry would insert the clipboard's text as it is.
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this,
                    [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void NameBox::dropEvent(QDropEvent* event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drop goes in at the mouse and replaces nothing, so the whole text stays beside it. A
    // drop that brings nothing is refused.
    const int left = std::max(0, m_maxTypedLength - static_cast<int>(text().size()));
    QMimeData fitted;
    fitted.setText(LineText::leftWhole(LineText::oneLine(event->mimeData()->text()), left));
    QDropEvent passed(event->position(), event->possibleActions(), &fitted, event->buttons(),
                      event->modifiers(), event->type());
    passed.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&passed);
    event->setDropAction(passed.dropAction());
    event->setAccepted(passed.isAccepted());
}
