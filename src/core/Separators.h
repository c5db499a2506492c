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

    // decimal and thousands from the locale, date from its short date format.
    static Separators fromLocale(const QLocale& locale);
    // The first character of a date format that is neither a letter, a blank, a quote nor an
    // invisible format character; "/" where it has none.
    static QString dateSeparatorOf(const QString& shortFormat);
};
