#include "Memo.h"

#include "LineText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstring>

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    setUndoRedoEnabled(false);
}

int Memo::lineCount() const
{
    const QTextDocument* doc = document();
    if (doc->isEmpty())
        return 0;
    const int blocks = doc->blockCount();
    return doc->lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

QString Memo::line(int i) const
{
    if (i < 0 || i >= lineCount())
        return QString();
    return document()->findBlockByNumber(i).text();
}

// The document's raw text holds each block's text, a paragraph separator between blocks.
QStringList Memo::lines() const
{
    return lineStore().toList();
}

LineStore Memo::lineStore() const
{
    return LineStore::fromText(document()->toRawText(), QChar::ParagraphSeparator);
}

void Memo::clearLines()
{
    clear();
}

void Memo::setLines(const QStringList& lines)
{
    if (lines.isEmpty()) {
        clear();
        return;
    }
    setPlainText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void Memo::setStore(const LineStore& lines)
{
    if (lines.isEmpty()) {
        clear();
        return;
    }
    setPlainText(lines.joined(QLatin1Char('\n')));
}

void Memo::appendLine(const QString& line)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const bool endsInBreak = document()->isEmpty() || document()->lastBlock().length() <= 1;
    if (endsInBreak)
        cursor.insertText(line + QLatin1Char('\n'));
    else
        cursor.insertText(QLatin1Char('\n') + line);
}

QByteArray Memo::textBytes() const
{
    // toPlainText() would turn no-break spaces into blanks.
    QByteArray bytes = document()->toRawText().toUtf8();
    // Each paragraph separator (E2 80 A9 in UTF-8, which no other character contains) becomes
    // CR LF, one byte shorter, so the bytes are rewritten in place.
    char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    char* out = begin;
    const char* in = begin;
    while (const char* lead = static_cast<const char*>(std::memchr(in, '\xE2', size_t(end - in)))) {
        const bool separator = end - lead >= 3 && lead[1] == '\x80' && lead[2] == '\xA9';
        const char* const next = separator ? lead + 3 : lead + 1;
        if (out != in)
            std::memmove(out, in, size_t(lead - in));
        out += lead - in;
        if (separator) {
            *out++ = '\r';
            *out++ = '\n';
        } else {
            *out++ = *lead;
        }
        in = next;
    }
    if (out != in)
        std::memmove(out, in, size_t(end - in));
    out += end - in;
    bytes.truncate(out - begin);
    return bytes;
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    QString text = event->text();
    for (QChar& key : text)
        emit keyPress(key);
    Qt::KeyboardModifiers modifiers = event->modifiers();
    // Shift+Enter would put a line separator inside the line; here every Enter ends the line.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter)
        modifiers &= ~Qt::ShiftModifier;
    else
        text = LineText::plainLineEnds(text);
    if (text == event->text() && modifiers == event->modifiers()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), modifiers, event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), text,
                       event->isAutoRepeat(), event->count());
    QPlainTextEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void Memo::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = LineText::plainLineEnds(event->commitString());
    if (committed == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent passed(event->preeditString(), event->attributes());
    passed.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&passed);
    event->setAccepted(passed.isAccepted());
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // The memo would break lines at CR, LF and U+2029 only, and keep a NUL.
    QMimeData plain;
    plain.setText(LineText::plainLineEnds(source->text()));
    QPlainTextEdit::insertFromMimeData(&plain);
}
