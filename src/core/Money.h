#pragma once

#include "Separators.h"

#include <QString>
#include <QtGlobal>

// A total in ten-thousandths of the currency unit.
using Amount = qint64;

namespace Money {

// Reads a cost text as a number in extended precision: blanks around it ignored, an optional
// sign, digits with at most one "." (a lone "." reads as 0), an optional exponent.
// Fails with "'<text>' is not a valid floating point value".
long double readCost(const QString& text);

// One summing step: the nearest integer to total + cost * 10000 in extended precision, an exact
// half going to the even integer. Fails with "Invalid floating point operation" when the
// result does not fit a 64-bit total.
Amount accumulate(Amount total, long double cost);

enum class Format {
    FourDigits, // "#,##0000.00"
    Short,      // "#,##0.00"
};

// total / 10000 rounded to two decimals (half away from zero), grouped by threes.
QString format(Amount total, Format format, const Separators& separators);

} // namespace Money
