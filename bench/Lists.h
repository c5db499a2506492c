#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The five list files of an inventory of a given size, the same bytes for the same size on
// every machine: a full list, an item list and a location list of `entries` lines each, 2,003
// item names and 300 locations.
struct BenchLists
{
    static constexpr int ItemNames = 2003;
    static constexpr int Locations = 300;

    explicit BenchLists(int entries);

    int entries;
    QStringList itemNames; // sorted, as the program keeps them
    QStringList locations; // sorted
    QByteArray full;       // qorv.zxn
    QByteArray items;      // qorv.zte
    QByteArray places;     // qorv.zsb

    // The one full-list line (0-based) that holds the word the search looks for.
    int findLine = 0;
    static QString findText() { return QStringLiteral("harpsichord"); }
    // The item name of the item list's first line, which the filter pick chooses.
    QString firstItem;

    qint64 bytes() const;
    // Writes the five files into `folder`.
    void write(const QString& folder) const;
    // The five files, all empty.
    static void writeEmpty(const QString& folder);
};
