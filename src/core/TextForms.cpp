/*
 * Builds date and count texts, padding short numbers with leading zeros.
 */
#include "TextForms.h"

namespace {

QString padded(int value, int width)
{
    // The width is a minimum: 7 at width 2 gives "07", while longer numbers are never cut.
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

QString dateText(QDate date, const Separators& separators)
{
    return padded(date.day(), 2) + separators.date + padded(date.month(), 2) + separators.date +
           padded(date.year(), 4);
}

QString countText(int count)
{
    const QString digits = QString::number(count);
    return count < 10 ? QLatin1Char('0') + digits : digits;
}
