/*
 * Joins cost, date and text into the three forms of entry line, which share one head.
 */
#include "EntryLine.h"

namespace EntryLine {

namespace {

// Nothing is padded, so the text starts at column 21 only with 7 characters of cost and 10 of
// date.
QString head(const QString& cost, const QString& date)
{
    return cost + QLatin1Char(' ') + date + QLatin1String("  ");
}

} // namespace

QString full(const QString& cost, const QString& date, const QString& item, const QString& location)
{
    return head(cost, date) + item + QLatin1String("  ") + location;
}

QString item(const QString& cost, const QString& date, const QString& item)
{
    return head(cost, date) + item;
}

QString location(const QString& cost, const QString& date, const QString& location)
{
    return head(cost, date) + location;
}

} // namespace EntryLine
