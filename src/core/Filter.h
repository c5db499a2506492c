#pragma once

#include <QString>

namespace Filter {

// Whether a scanned list line belongs to the filter of the selected line: the scanned line's
// text part, cut to 50 characters, equals the selected line's characters from 21 on, taken no
// further than the scanned line's whole length. Case and blanks count. An empty scanned line
// matches every selection, and so does a short one when the selected line has no text part.
bool matches(const QString& scanned, const QString& selected);

} // namespace Filter
