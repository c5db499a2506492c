/*
 * Builds the inventory lists in memory from a generator seeded with the entry count, then writes
 * them out as five files. The constructor draws the item names and locations first, then composes
 * the three long lists in one pass, so line i of each carries the same amount and date. The name
 * lists are sorted last, because the pass picks from them by their unsorted index. Every draw
 * advances one shared state, so adding, dropping or moving a draw changes all the data that
 * follows.
 */
#include "Lists.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// splitmix64: a fixed sequence from a fixed seed, unlike the standard distributions.
class Random
{
public:
    explicit Random(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        // Unsigned arithmetic wraps by definition, so the overflow here is part of the sequence.
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1; n must be above zero.
    int below(int n) { return static_cast<int>(next() % quint64(n)); }

private:
    quint64 m_state;
};

constexpr std::array adjectives{"OAK",   "PINE",  "BRASS",  "OLD",     "RED",    "BLUE", "SMALL",
                                "LARGE", "GLASS", "STEEL",  "LEATHER", "WICKER", "TEAK", "SILVER",
                                "IRON",  "CHINA", "WALNUT", "COPPER",  "GREEN",  "WHITE"};
constexpr std::array nouns{
    "BOOKCASE", "TABLE",  "LAMP",     "CHAIR",       "MIRROR",  "CLOCK",      "KETTLE", "RUG",
    "SOFA",     "DESK",   "CABINET",  "WARDROBE",    "VASE",    "TOASTER",    "RADIO",  "BICYCLE",
    "LADDER",   "DRILL",  "PAINTING", "CURTAIN",     "BLANKET", "TELEVISION", "CAMERA", "STOOL",
    "DRESSER",  "BED",    "PIANO",    "TRUNK",       "BASKET",  "FAN",        "HEATER", "SPEAKER",
    "KNIFE",    "TEAPOT", "PLATTER",  "CANDLESTICK", "OTTOMAN", "BENCH",      "SHELF",  "HAMMOCK"};
constexpr std::array rooms{"HALL",   "ATTIC",  "SHED",    "STUDY",    "PORCH",   "DEN",
                           "LOFT",   "CELLAR", "KITCHEN", "BATHROOM", "BEDROOM", "LOUNGE",
                           "GARAGE", "PANTRY", "LANDING", "NURSERY"};
constexpr std::array spots{"BOX",  "RACK", "WALL", "DOOR", "SHELF", "CHEST",
                           "DESK", "BIN",  "TRAY", "HOOK", "CASE",  "PEG"};

// The padded number keeps names distinct when the same words are drawn twice: "HALL", "BOX", 7 and
// width 3 give "HALL BOX 007".
QString numbered(const char* a, const char* b, int number, int width)
{
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(a), QLatin1String(b))
        .arg(number, width, 10, QLatin1Char('0'));
}

void sortLikeTheProgram(QStringList& names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

QByteArray listFile(const QStringList& lines)
{
    // Each line ends in CR LF, the last one too; an empty list gives no bytes.
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

BenchLists::BenchLists(int n) : entries(n)
{
    Random random(0x51A1E + quint64(n));
    // The last item name is the only one with the searched word, and stands on one line only.
    QStringList names;
    for (int i = 0; i < ItemNames - 1; ++i) {
        names << numbered(adjectives[random.below(adjectives.size())],
                          nouns[random.below(nouns.size())], i, 4);
    }
    const QString findName = numbered("GILT", "HARPSICHORD", ItemNames - 1, 4);
    for (int i = 0; i < Locations; ++i) {
        locations << numbered(rooms[random.below(rooms.size())], spots[random.below(spots.size())],
                              i, 3);
    }

    findLine = n - 1 - n / 100;
    const qsizetype estimate = qsizetype(n) * 60;
    full.reserve(estimate);
    items.reserve(estimate);
    places.reserve(estimate);
    char head[64];
    for (int i = 0; i < n; ++i) {
        // The amount fills exactly seven characters, "0000.00" to "9999.99"; 123456 becomes
        // "1234.56". The awk sums cut out those seven columns.
        const int cents = random.below(1000000);
        // Days stop at 28, so the date exists in every month.
        std::snprintf(head, sizeof head, "%04d.%02d %02d/%02d/%04d  ", cents / 100, cents % 100,
                      1 + random.below(28), 1 + random.below(12), 1990 + random.below(36));
        // The searched name is not yet in the list, and the range leaves out its index, so no
        // other line can receive it.
        const QByteArray item =
            (i == findLine ? findName : names.at(random.below(ItemNames - 1))).toLatin1();
        const QByteArray place = locations.at(random.below(Locations)).toLatin1();
        full += head + item + "  " + place + "\r\n";
        items += head + item + "\r\n";
        places += head + place + "\r\n";
        if (i == 0)
            firstItem = QString::fromLatin1(item);
    }
    names << findName;
    itemNames = names;
    sortLikeTheProgram(itemNames);
    sortLikeTheProgram(locations);
}

// Counts line ends as well, by building the two name files again just to measure them.
qint64 BenchLists::bytes() const
{
    return listFile(itemNames).size() + listFile(locations).size() + full.size() + items.size() +
           places.size();
}

void BenchLists::write(const QString& folder) const
{
    QDir().mkpath(folder);
    writeFile(folder + "/qorv.zkj", listFile(itemNames));
    writeFile(folder + "/qorv.zvb", listFile(locations));
    writeFile(folder + "/qorv.zxn", full);
    writeFile(folder + "/qorv.zte", items);
    writeFile(folder + "/qorv.zsb", places);
}

void BenchLists::writeEmpty(const QString& folder)
{
    QDir().mkpath(folder);
    for (const char* name : {"qorv.zkj", "qorv.zvb", "qorv.zxn", "qorv.zte", "qorv.zsb"})
        writeFile(folder + '/' + QLatin1String(name), QByteArray());
}
