#pragma once

#include "LineStore.h"
#include "Money.h"
#include "PlatformError.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Filter {

// Whether a scanned list line belongs to the filter of the selected line: the scanned line's
// text part, cut to 50 characters, equals the selected line's characters from 21 on, taken no
// further than the scanned line's whole length. Case and blanks count. An empty scanned line
// matches every selection, and so does a short one when the selected line has no text part.
bool matches(const QString& scanned, const QString& selected);

// One filter's walk over its list, from the first line to the last: the lines that match the
// selected line, whole and in list order, and the total of their costs. A cost that fails ends
// the walk at its line, which is not collected; `scanned` counts the lines walked before it.
struct Collection
{
    QStringList lines;
    Amount total = 0;
    qsizetype scanned = 0;
    std::optional<PlatformError> failure;
};
Collection collect(const LineStore& list, const QString& selected);

} // namespace Filter
