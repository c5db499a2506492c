#pragma once

#include "LineStore.h"
#include "ListFile.h"

#include <QChar>
#include <QPlainTextEdit>
#include <QStringList>

// A multi-line text box used as a list of lines. Code puts a line break after every line it
// adds; text the user typed may end without one. The empty line after a final break is no line.
// Text that comes in from the user keeps no NUL, and each line end in it ends a line, so no line
// holds a character that would end or cut it in a list file.
class Memo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    int lineCount() const;
    // Line i, or an empty text past the last line.
    QString line(int i) const;
    QStringList lines() const;
    LineStore lineStore() const;

    void clearLines();
    // Replaces the text: every line followed by a line break.
    void setLines(const QStringList& lines);
    void setStore(const LineStore& lines);
    // Adds a line after the last one, followed by a break; when the text does not end in a
    // break, the break goes before the new line instead.
    void appendLine(const QString& line);

    // The whole text as UTF-8 with CR LF for each line break, as saved to a file; every other
    // character exactly as the memo holds it.
    QByteArray textBytes() const;
    // Writes textBytes() to a file, replacing it whole (ListFile::writeBytes and its failures).
    void saveToFile(const QString& fileName, ListFile::Durability durability) const;

signals:
    // Each character typed into the memo, before the memo takes it; a handler may replace it.
    // Pasted text does not pass here.
    void keyPress(QChar& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Every paste and drop comes in here.
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Reading a long text back out of Qt's document is slow. While nobody but code has changed
    // the text, and every line code put in is one block of Latin-1 without a line end, the
    // text is exactly these lines, each followed by a break, and is read from here instead.
    LineStore m_codeLines;
    bool m_codeLinesHold = true;
    bool m_settingText = false;
};
