#pragma once

#include "LineStore.h"
#include "PlatformError.h"
#include "Separators.h"

#include <QString>
#include <QtGlobal>
#include <optional>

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

// One accumulation step with the cost in characters 1 to 7 of a list line, read as readCost
// reads it; fails as readCost and accumulate fail.
Amount addLineCost(Amount total, const LineStore::Line& line);

// Adds the costs of a list's lines onto `total`, from the first line on, as one accumulation
// step each. A cost that fails ends the sum at its line: `total` then holds the lines before it,
// `lines` says how many they are, and `failure` holds the error.
struct CostSum
{
    Amount total = 0;
    qsizetype lines = 0;
    std::optional<PlatformError> failure;
};
CostSum addCosts(const LineStore& lines, Amount total);

enum class Format {
    FourDigits, // "#,##0000.00"
    Short,      // "#,##0.00"
};

// total / 10000 rounded to two decimals (half away from zero), grouped by threes.
QString format(Amount total, Format format, const Separators& separators);

} // namespace Money
