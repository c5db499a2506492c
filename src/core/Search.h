#pragma once

#include "LineStore.h"

#include <QString>

// The search of the full list: the find text is upper-cased for the letters a to z alone, and
// the lines are compared with it as they are stored.
namespace Search {

// The find text with a to z made A to Z; every other character stays.
QString key(const QString& findText);

// The 1-based position of the first occurrence of `key` in `line`, or 0. An empty key occurs
// nowhere.
qsizetype position(const QString& key, const QString& line);

// The index of the first line from `from` on in which `key` occurs, or -1.
qsizetype findFrom(const LineStore& lines, const QString& key, qsizetype from);

} // namespace Search
