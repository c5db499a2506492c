#pragma once

#include <QLocale>
#include <QString>

// The locale's separators for showing amounts and dates, read once at start-up.
// Costs are always read with "." whatever these say.
struct Separators
{
    QString decimal = QStringLiteral(".");
    QString thousands = QStringLiteral(",");
    QString date = QStringLiteral("/");

    // decimal and thousands from the locale; date is the first character of its short date
    // format that is neither a letter nor a blank, "/" where it has none.
    static Separators fromLocale(const QLocale& locale);
};
