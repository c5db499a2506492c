#pragma once

#include "LineStore.h"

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

signals:
    // Each character typed into the memo, before the memo takes it; a handler may replace it.
    // Pasted text does not pass here.
    void keyPress(QChar& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Every paste and drop comes in here.
    void insertFromMimeData(const QMimeData* source) override;
};
