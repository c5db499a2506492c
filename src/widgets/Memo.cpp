#include "Memo.h"

#include "LineText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstring>

namespace {

// A line that Qt's document keeps as one block, character for character.
bool isPlainLine(const LineStore::Line& line)
{
    if (line.wide)
        return false;
    const QLatin1StringView text = line.narrow;
    return std::none_of(text.data(), text.data() + text.size(),
                        [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool arePlainLines(const LineStore& lines)
{
    for (qsizetype i = 0, n = lines.size(); i < n; ++i) {
        if (!isPlainLine(lines.line(i)))
            return false;
    }
    return true;
}

} // namespace

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    setUndoRedoEnabled(false);
    // Any change that code does not make itself: typing, pasting, dropping, deleting.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (!m_settingText)
            m_codeLinesHold = false;
    });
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
    if (m_codeLinesHold)
        return m_codeLines;
    return LineStore::fromText(document()->toRawText(), QChar::ParagraphSeparator);
}

void Memo::clearLines()
{
    setStore(LineStore());
}

void Memo::setLines(const QStringList& lines)
{
    setStore(LineStore::fromList(lines));
}

void Memo::setStore(const LineStore& lines)
{
    {
        const QScopedValueRollback setting(m_settingText, true);
        if (lines.isEmpty())
            clear();
        else
            setPlainText(lines.joined(QLatin1Char('\n')));
    }
    m_codeLines = lines;
    // One block a line, and the empty one after the last break.
    m_codeLinesHold = document()->blockCount() == lines.size() + 1 && arePlainLines(lines);
}

void Memo::appendLine(const QString& line)
{
    {
        const QScopedValueRollback setting(m_settingText, true);
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        const bool endsInBreak = document()->isEmpty() || document()->lastBlock().length() <= 1;
        if (endsInBreak)
            cursor.insertText(line + QLatin1Char('\n'));
        else
            cursor.insertText(QLatin1Char('\n') + line);
    }
    if (!m_codeLinesHold)
        return;
    m_codeLines.append(line);
    m_codeLinesHold = isPlainLine(m_codeLines.line(m_codeLines.size() - 1)) &&
                      document()->blockCount() == m_codeLines.size() + 1;
}

void Memo::saveToFile(const QString& fileName, ListFile::Durability durability) const
{
    if (m_codeLinesHold)
        ListFile::writeLines(fileName, m_codeLines, durability);
    else
        ListFile::writeBytes(fileName, textBytes(), durability);
}

QByteArray Memo::textBytes() const
{
    // Lines of Latin-1 without line ends, each followed by CR LF, are what a list file holds.
    if (m_codeLinesHold)
        return ListFile::serializeLines(m_codeLines);
    // toPlainText() would turn no-break spaces into blanks.
    const QString text = document()->toRawText();
    // UTF-8 in one pass, each paragraph separator (a line end) written as CR LF.
    QByteArray bytes(3 * text.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = in + text.size();
    while (in != end) {
        // Runs of ASCII eight characters at a time.
        while (end - in >= 8) {
            quint64 first;
            quint64 second;
            std::memcpy(&first, in, 8);
            std::memcpy(&second, in + 4, 8);
            if ((first | second) & 0xFF80FF80FF80FF80ull)
                break;
            for (int k = 0; k < 8; ++k)
                out[k] = static_cast<unsigned char>(in[k]);
            in += 8;
            out += 8;
        }
        if (in == end)
            break;
        const char16_t c = *in++;
        if (c < 0x80) {
            *out++ = static_cast<unsigned char>(c);
        } else if (c == QChar::ParagraphSeparator) {
            *out++ = '\r';
            *out++ = '\n';
        } else if (c < 0x800) {
            *out++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && in != end && QChar::isLowSurrogate(*in)) {
            const char32_t code = QChar::surrogateToUcs4(c, *in++);
            *out++ = static_cast<unsigned char>(0xF0 | (code >> 18));
            *out++ = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (code & 0x3F));
        } else {
            // A lone surrogate is written as Qt writes it: a question mark.
            const char16_t code = QChar::isSurrogate(c) ? u'?' : c;
            if (code < 0x80) {
                *out++ = static_cast<unsigned char>(code);
                continue;
            }
            *out++ = static_cast<unsigned char>(0xE0 | (code >> 12));
            *out++ = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (code & 0x3F));
        }
    }
    bytes.truncate(out - reinterpret_cast<unsigned char*>(bytes.data()));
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
