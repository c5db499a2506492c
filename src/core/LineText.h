#pragma once

#include <QString>
#include <QStringView>

// Text that comes in from outside (pasted, dropped, committed by an input method) made fit
// for list lines, which can hold no line break and no NUL: a list file ends a line at CR or LF
// and its text at a NUL.
namespace LineText {

// CR, LF, VT, FF, NEL and the Unicode line and paragraph separators.
bool isLineEnd(QChar c);

// For a one-line box: every line end becomes one blank, CR LF counting as one line end; every
// other control character goes.
QString oneLine(QStringView text);

// For a multi-line box: every line end becomes LF, CR LF counting as one; NUL goes; all else
// stays as it is.
QString plainLineEnds(QStringView text);

// The first n UTF-16 units, one fewer where the cut would split a surrogate pair.
QString leftWhole(QStringView text, qsizetype n);

} // namespace LineText
