#pragma once

#include "Separators.h"

#include <QDate>
#include <QString>

// Day, month and year as "dd/mm/yyyy", each "/" standing for the date separator.
QString dateText(QDate date, const Separators& separators);

// A count with at least two digits: "00" to "09", then "10", "125".
QString countText(int count);
