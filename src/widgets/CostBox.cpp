#include "CostBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int PointPlace = 4;
constexpr int Places = 7;
constexpr QChar Unfilled = u'_';

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Focus that comes and goes with another window (a message box, a menu) is no move of the
// user's into or out of the box.
bool isMoveByUser(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

} // namespace

CostBox::CostBox(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("0000.00;_"));
    setText(QStringLiteral("0000.00"));
    // The mask takes any Unicode digit from a paste, a drop or an input method.
    connect(this, &QLineEdit::textEdited, this, &CostBox::refuseForeignCharacters);
}

QString CostBox::invalidInputMessage()
{
    return QStringLiteral("Invalid input value.  Use escape key to abandon changes");
}

QString CostBox::text() const
{
    QString cost = displayText();
    cost.replace(Unfilled, u' ');
    return cost;
}

void CostBox::setText(const QString& text)
{
    QString shown(Places, Unfilled);
    shown[PointPlace] = u'.';
    for (int i = 0; i < Places && i < text.size(); ++i) {
        if (i != PointPlace && isAsciiDigit(text.at(i)))
            shown[i] = text.at(i);
    }
    QLineEdit::setText(shown);
    m_entryText = this->text();
}

bool CostBox::isComplete() const
{
    return firstUnfilledPlace() < 0;
}

int CostBox::firstUnfilledPlace() const
{
    const QString shown = displayText();
    for (int i = 0; i < Places; ++i) {
        if (i != PointPlace && !isAsciiDigit(shown.at(i)))
            return i;
    }
    return -1;
}

void CostBox::refuse()
{
    emit beepRequested();
    setFocus(Qt::OtherFocusReason);
    deselect();
    setCursorPosition(std::max(firstUnfilledPlace(), 0));
    emit costRefused(invalidInputMessage());
}

// Where a typed character would go: a digit into the place at the caret or the next one, the
// point only from the whole-number places.
bool CostBox::fits(QChar typed) const
{
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    if (isAsciiDigit(typed))
        return at < Places;
    return typed == u'.' && at <= PointPlace;
}

void CostBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        setText(m_entryText);
        setCursorPosition(0);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mustRefuse()) {
            refuse();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    const QString typed = event->text();
    const bool typesText = typed.size() == 1 && typed.front().isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (typesText && !fits(typed.front())) {
        emit beepRequested();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CostBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A return forced by a refusal finds the cost incomplete and so does not count.
    if (isMoveByUser(event->reason()) && isComplete())
        m_entryText = text();
}

void CostBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!isMoveByUser(event->reason()) || !mustRefuse())
        return;
    // Taken back once the focus has settled in the other widget. A box whose page was left
    // refuses when it is next left on its page.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && mustRefuse())
            refuse();
    });
}

void CostBox::refuseForeignCharacters()
{
    const QString shown = displayText();
    for (int i = 0; i < Places; ++i) {
        const QChar c = shown.at(i);
        if (i != PointPlace && c != Unfilled && !isAsciiDigit(c)) {
            undo();
            emit beepRequested();
            return;
        }
    }
}
