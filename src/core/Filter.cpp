#include "Filter.h"

#include "EntryLine.h"

namespace Filter {

bool matches(const QString& scanned, const QString& selected)
{
    const QString left = EntryLine::textPart(scanned).left(50);
    const QString right = selected.mid(20, scanned.size());
    return left == right;
}

} // namespace Filter
