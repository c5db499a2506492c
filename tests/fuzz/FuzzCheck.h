#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// A broken property aborts, so libFuzzer keeps the input that broke it.
inline void check(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "Property broken: %s\n", property);
    std::abort();
}

// The same with the two sides shown, one UTF-16 code per character where it is not ASCII.
inline QString shown(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

inline QString shown(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        out.append(QLatin1Char('"') + shown(line) + QLatin1Char('"'));
    return QLatin1Char('[') + out.join(QStringLiteral(", ")) + QLatin1Char(']');
}

template <typename T> void checkEqual(const T& actual, const T& expected, const char* property)
{
    if (actual == expected)
        return;
    std::fprintf(stderr, "Property broken: %s\n  got      %s\n  expected %s\n", property,
                 qPrintable(shown(actual)), qPrintable(shown(expected)));
    std::abort();
}
