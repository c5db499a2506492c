#pragma once

#include <QString>

// One inventory entry as one line of fixed columns (counted from 1): cost 1-7, a blank,
// date 9-18, two blanks, then the text part from 21 on. Every reader cuts these ranges out of
// whatever line stands there; a range past the line's end gives only what is there.
namespace EntryLine {

QString full(const QString& cost, const QString& date, const QString& item,
             const QString& location);
QString item(const QString& cost, const QString& date, const QString& item);
QString location(const QString& cost, const QString& date, const QString& location);

inline QString costPart(const QString& line)
{
    return line.left(7);
}
inline QString chartValuePart(const QString& line)
{
    return line.left(8);
}
inline QString datePart(const QString& line)
{
    return line.mid(8, 10);
}
inline QString textPart(const QString& line)
{
    return line.mid(20);
}

} // namespace EntryLine
