// The scale benchmark: generates the five lists at each size, runs the real form over them in
// child processes (start-up, a tab click, a filter pick, Find Next, each Print view, "Save
// Changes", "Print", shut-down), times awk and grep doing the same sums, filters and searches on
// the same files in the same run, and prints one table of times, ratios and peak memory.
//
//   quorvale_bench [--sizes 10000,100000,1000000] [--runs 3] [--dir FOLDER]
//
// Exits with 1 when the form's results differ from the tools' or the lists are not written
// back unchanged; targets that are missed are only reported.

#include "Child.h"
#include "Lists.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

// The order matters to the hash below, which runs through the files in this sequence.
const char* const listNames[] = {"qorv.zkj", "qorv.zvb", "qorv.zxn", "qorv.zte", "qorv.zsb"};

using Figures = QMap<QString, QString>;

// One list size with what is expected of it and what was measured. The hash is taken before the
// form first opens the files. Each successful form run adds one entry to the runs, and each tool
// call adds one time under the tool's name, while the tool's output is overwritten by the latest
// call.
struct Size
{
    int entries = 0; // 0: the empty lists
    QString folder;
    qint64 bytes = 0;
    double averageLine = 0;
    int findLine = -1;
    QString firstItem;
    QByteArray hash;
    QList<Figures> runs;
    QMap<QString, QList<double>> tools;
    QMap<QString, QString> toolOutput;
};

// The monotonic clock has one origin for all processes on the machine, so the child can subtract a
// value taken here from its own reading.
qint64 monotonicNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Gives one hash over the five files, or an empty array when one of them cannot be opened, which
// then differs from a real hash and shows up as a changed list.
QByteArray hashLists(const QString& folder)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char* name : listNames) {
        QFile file(folder + '/' + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        hash.addData(&file);
        // The separator marks where a file ends. Without it "ab" followed by "c" would hash like
        // "a" followed by "bc", and a line moved from one file to the start of the next would go
        // unnoticed.
        hash.addData("|");
    }
    return hash.result();
}

// Starts this same executable again in its child mode and reads the figures from its output. A run
// that fails adds a problem and gives no figures, so the caller leaves it out of the medians.
std::optional<Figures> runForm(const Size& size, QStringList& problems)
{
    QProcess child;
    // The child's error output goes straight to the terminal; its standard output stays separate,
    // to be parsed below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Taken just before the start, so that the start-up figure includes creating the process and
    // loading its libraries.
    const qint64 spawned = monotonicNs();
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--child"), size.folder, QString::number(spawned), BenchLists::findText()});
    // There is no time limit. A crash is told apart by the exit status, since the exit code means
    // nothing then; a child that ends normally gives 2 for a missing folder or component and 3
    // when its window does not appear in time.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        problems << QStringLiteral("the form at %1 entries did not run to its end (exit %2)")
                        .arg(size.entries)
                        .arg(child.exitCode());
        return std::nullopt;
    }
    Figures figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        // The first blank ends the name, and the value may hold more of them: "r1_status View Full
        // List 10000 Items" gives the key "r1_status" and the rest as its value. The empty piece
        // after the last newline is skipped.
        const qsizetype blank = line.indexOf(' ');
        if (blank <= 0)
            continue;
        const QString key = QString::fromUtf8(line.left(blank));
        const QString value = QString::fromUtf8(line.mid(blank + 1));
        // The empty lists have nothing to find, and the search says so.
        if (key == u"box" && size.entries > 0)
            problems
                << QStringLiteral("%1 entries: a box said \"%2\"").arg(size.entries).arg(value);
        else
            figures[key] = value;
    }
    return figures;
}

// Runs one tool in the list folder; its time in seconds, its output kept once.
void runTool(Size& size, const QString& name, const QString& program, const QStringList& args)
{
    QProcess tool;
    tool.setWorkingDirectory(size.folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // In the C locale the tools work on plain bytes and awk reads and prints a point as the
    // decimal sign, whatever the user's settings are.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    tool.setProcessEnvironment(environment);
    QElapsedTimer timer;
    // The time covers starting the process, its work and its exit, as seen from here.
    timer.start();
    tool.start(program, args);
    tool.waitForFinished(-1);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    size.tools[name] << seconds;
    size.toolOutput[name] = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

void runTools(Size& size)
{
    // Adds up the first seven characters of each line, the amount. The doubled backslash leaves a
    // backslash and an n for awk itself to turn into a newline.
    const QString sum = QStringLiteral("{s+=substr($0,1,7)} END{printf \"%.2f\\n\", s}");
    runTool(size, QStringLiteral("awk_zxn"), QStringLiteral("awk"), {sum, "qorv.zxn"});
    runTool(size, QStringLiteral("awk_zte"), QStringLiteral("awk"), {sum, "qorv.zte"});
    runTool(size, QStringLiteral("awk_zsb"), QStringLiteral("awk"), {sum, "qorv.zsb"});
    // The two blanks before the item are those that end the date column, so the pattern is tied to
    // the start of the item name. With -c grep prints the number of matching lines, which is
    // compared with the form's filter count.
    runTool(size, QStringLiteral("grep_count"), QStringLiteral("grep"),
            {"-c", "-F", "-e", "  " + size.firstItem, "qorv.zte"});
    // The search word is lower case and the lists are upper case, so it is raised for grep, which
    // minds case here. The output starts with the 1-based line number, such as "9900:", and -m1
    // stops at that first hit.
    runTool(size, QStringLiteral("grep_find"), QStringLiteral("grep"),
            {"-m1", "-n", "-F", BenchLists::findText().toUpper(), "qorv.zxn"});
}

// The list comes by value because it is sorted here. An even count takes the mean of the middle
// two: 1, 2, 4 and 9 give 3. No values give -1, the mark for "no figure" that the formatting and
// ratio code below tests for.
double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Takes the median over the runs that have this figure as a number. A missing key reads as an
// empty string, fails the conversion and is passed over rather than counted as zero.
double figure(const Size& size, const QString& key)
{
    QList<double> values;
    for (const Figures& run : size.runs) {
        bool ok = false;
        const double value = run.value(key).toDouble(&ok);
        if (ok)
            values << value;
    }
    return median(values);
}

// Serves the figures that are texts or counts to be compared, where a median makes no sense.
QString last(const Size& size, const QString& key)
{
    return size.runs.isEmpty() ? QString() : size.runs.last().value(key);
}

// Lets two amounts be compared without regard to signs and separators: "1,234.50" and "1234.50"
// both become "123450". Both sides must show the same number of decimals. Leading zeros go, but
// one digit stays, so "0.00" becomes "0".
QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    return digits;
}

QString seconds(double s)
{
    if (s < 0)
        return QStringLiteral("-");
    return s < 10 ? QString::number(s, 'f', 4) : QString::number(s, 'f', 2);
}

QString grouped(qint64 n)
{
    QString text = QString::number(n);
    // Works from the right, so a comma put in does not shift the places still to come: 1000000
    // becomes "1000,000", then "1,000,000". Stopping above zero keeps 100000 from getting a comma
    // in front.
    for (qsizetype i = text.size() - 3; i > 0; i -= 3)
        text.insert(i, u',');
    return text;
}

struct Row
{
    QString label;
    QString key;        // the form's figure
    QString tool;       // the tool's figure it is compared with, or empty
    QString toolLabel;  // how the ratio column names it
    bool action = true; // a user action, which must not hold the window at 100k
};

// A target: for a size, whether the figure passes, and its text.
struct Verdict
{
    QString what;
    bool met;
};

} // namespace

int main(int argc, char** argv)
{
    // This has to come before the application object below, because the child makes a QApplication
    // of its own and a process can hold just one.
    if (argc >= 5 && qstrcmp(argv[1], "--child") == 0) {
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]),
                        QByteArray(argv[3]).toLongLong(), QString::fromLocal8Bit(argv[4]));
    }

    QCoreApplication app(argc, argv);
    QList<int> entries = {10000, 100000, 1000000};
    int runs = 3;
    QString folder;
    const QStringList args = QCoreApplication::arguments();
    // Options are read in pairs, a name and then its value.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--sizes") {
            entries.clear();
            for (const QString& n : args[i + 1].split(u','))
                entries << n.toInt();
        } else if (args[i] == u"--runs") {
            // Text that is not a number converts to 0, which becomes one run.
            runs = std::max(1, args[i + 1].toInt());
        } else if (args[i] == u"--dir") {
            folder = args[i + 1];
        } else {
            std::fprintf(stderr, "usage: %s [--sizes N,N,...] [--runs R] [--dir FOLDER]\n",
                         argv[0]);
            return 2;
        }
    }
    // The scratch folder and the lists in it are deleted when main returns; lists written to a
    // folder given with --dir stay there.
    QTemporaryDir scratch;
    if (folder.isEmpty())
        folder = scratch.path();

    // The empty lists come first and keep that place: the table skips them with sliced(1), and
    // their figures are the baseline for start-up time and memory.
    QList<Size> sizes;
    {
        Size empty;
        empty.folder = folder + QStringLiteral("/empty");
        BenchLists::writeEmpty(empty.folder);
        empty.hash = hashLists(empty.folder);
        sizes << empty;
    }
    for (int n : entries) {
        std::fprintf(stderr, "generating %d entries\n", n);
        // The generated lists live for one turn of the loop, so the memory of a large size is
        // given back before the next one is built.
        const BenchLists lists(n);
        Size size;
        size.entries = n;
        size.folder = folder + '/' + QString::number(n);
        lists.write(size.folder);
        size.bytes = lists.bytes();
        // Includes the two bytes of the line end.
        size.averageLine = double(lists.full.size()) / n;
        size.findLine = lists.findLine;
        size.firstItem = lists.firstItem;
        size.hash = hashLists(size.folder);
        sizes << size;
    }

    QStringList problems;
    // Each round goes through all the sizes, rather than finishing one size before the next, so a
    // slow spell of the machine is spread over them. The tools run right after the form on the
    // same files.
    for (int run = 0; run < runs; ++run) {
        for (Size& size : sizes) {
            std::fprintf(stderr, "run %d of %d: %d entries\n", run + 1, runs, size.entries);
            if (const auto figures = runForm(size, problems))
                size.runs << *figures;
            // Compared after each run, because the form rewrites the files on closing and the next
            // run starts from what it wrote. The check also follows a failed run.
            if (hashLists(size.folder) != size.hash)
                problems << QStringLiteral("%1 entries: the lists were not written back unchanged")
                                .arg(size.entries);
            // The empty size has no first item to filter by, so no tool is timed on it.
            if (size.entries > 0)
                runTools(size);
        }
    }

    // Does the form compute what the tools compute?
    for (const Size& size : sizes) {
        if (size.entries == 0 || size.runs.isEmpty())
            continue;
        const QString n = QString::number(size.entries);
        // Compared as strings of digits, so neither the layout of the label nor rounding in a
        // conversion to double can affect the result.
        if (digitsOf(last(size, "grand_clicked")) != digitsOf(size.toolOutput["awk_zxn"]))
            problems << n + " entries: the grand total " + last(size, "grand_clicked") +
                            " is not awk's " + size.toolOutput["awk_zxn"];
        if (last(size, "filter_count").toInt() != size.toolOutput["grep_count"].toInt())
            problems << n + " entries: the filter found " + last(size, "filter_count") +
                            " lines, grep " + size.toolOutput["grep_count"];
        // The form counts lines from 0 and grep from 1: index 9899 matches an output that starts
        // with "9900:".
        if (last(size, "find_index").toInt() + 1 !=
            size.toolOutput["grep_find"].section(':', 0, 0).toInt())
            problems << n + " entries: Find Next stopped at line index " +
                            last(size, "find_index") + ", grep at " + size.toolOutput["grep_find"];
        if (last(size, "r1_status") != QStringLiteral("View Full List %1 Items").arg(size.entries))
            problems << n + " entries: the full list view says \"" + last(size, "r1_status") + '"';
    }

    // The reference stays valid because the list of sizes is no longer changed from here on.
    const Size& empty = sizes.first();
    // The order is used further down: the first row must be the start-up, and rows 1, 4 and 7,
    // counted from 0, must be the three tab clicks. Each key must match a name the child prints,
    // or its cells show "-".
    const QList<Row> rows = {
        {"start-up to the window shown", "startup", "", "empty start-up", false},
        {"tab click, grand total shown", "tab_click", "awk_zxn", "awk sum zxn"},
        {"\"Filter Item\" drop-down opened", "dropdown", "grep_count", "grep -c zte"},
        {"\"Filter Item\" pick", "filter", "grep_count", "grep -c zte"},
        {"tab click to View Full List", "tab_view", "awk_zxn", "awk sum zxn"},
        {"\"Search\"", "search", "grep_find", "grep -m1 zxn"},
        {"\"Find Next\", hit near the end", "find", "grep_find", "grep -m1 zxn"},
        {"tab click to Print", "tab_print", "awk_zxn", "awk sum zxn"},
        {"R1 \"View Full List\"", "r1", "awk_zxn", "awk sum zxn"},
        {"\"Save Changes\" (full list)", "save", "awk_zxn", "awk sum zxn"},
        {"\"Print\" (full list)", "print", "awk_zxn", "awk sum zxn"},
        {"R2 \"Item List\"", "r2", "awk_zte", "awk sum zte"},
        {"R3 \"Location List\"", "r3", "awk_zsb", "awk sum zsb"},
        {"R4 \"Filtered Item\"", "r4", "awk_zte", "awk sum zte"},
        {"R5 \"Filtered Location\"", "r5", "awk_zsb", "awk sum zsb"},
        {"R6 \"Search Results\"", "r6", "awk_zxn", "awk sum zxn"},
        {"shut-down, five files written", "shutdown", "awk_zxn", "awk sum zxn", false},
        {"Qt alone: setPlainText, full list", "plain_set", "awk_zxn", "awk sum zxn", false},
    };

    // A row without a tool is divided by the same figure of the empty lists. 0.5 s against 0.25 s
    // gives 2; a missing or zero divisor, or a missing figure of the form's own, gives -1.
    const auto ratioOf = [&](const Size& size, const Row& row) {
        const double mine = figure(size, row.key);
        const double other =
            row.tool.isEmpty() ? figure(empty, row.key) : median(size.tools.value(row.tool));
        return other > 0 && mine >= 0 ? mine / other : -1.0;
    };
    // The peak is in KiB, hence the 1024. What counts is the memory above the empty program:
    // 30,000 KiB more for 15,000,000 bytes of lists gives 2.05.
    const auto memoryRatio = [&](const Size& size, const char* key) {
        const double above = (figure(size, key) - figure(empty, key)) * 1024.0;
        return size.bytes > 0 ? above / double(size.bytes) : -1.0;
    };

    // The table.
    std::printf("\nQuorvale scale benchmark: %s build, offscreen platform, median of %d run%s\n",
#ifdef NDEBUG
                "optimised",
#else
                "DEBUG (figures not meaningful)",
#endif
                runs, runs == 1 ? "" : "s");
    std::printf("ratio: the form's time over the tool's (awk and grep under LC_ALL=C, run on the "
                "same files); below 1 the form is faster\n");
    std::printf("empty start-up (five empty files): %s s, peak memory %.1f MB\n\n",
                seconds(figure(empty, "startup")).toUtf8().constData(),
                figure(empty, "hwm_startup") / 1024);

    // A negative width pads on the right, so the text is left-aligned. Labels take 34 columns and
    // each size 21, which is the seconds in 10, a blank and the ratio in 10; the row cells below
    // must keep to these widths.
    QString header = QStringLiteral("%1").arg("", -34);
    QString sub = QStringLiteral("%1").arg("", -34);
    for (const Size& size : sizes.sliced(1)) {
        header += QStringLiteral("| %1").arg(grouped(size.entries) + " entries", -21);
        sub += QStringLiteral("| %1 %2").arg("seconds", 10).arg("ratio", -10);
    }
    // Three sizes mean the empty one and two real ones. The code below relies on this before it
    // reads the value next to last.
    const bool growth = sizes.size() >= 3;
    if (growth) {
        header += QStringLiteral("| %1").arg("growth", -9);
        sub += QStringLiteral("| %1").arg("last/prev", -9);
    }
    header += QStringLiteral("| compared with");
    sub += QStringLiteral("|");
    std::printf("%s\n%s\n", header.toUtf8().constData(), sub.toUtf8().constData());

    // Prints one table row; the growth cell is left out when the header has no such column.
    const auto line = [&](const QString& label, const QList<QString>& cells, const QString& grow,
                          const QString& note) {
        QString text = QStringLiteral("%1").arg(label, -34);
        for (const QString& cell : cells)
            text += QStringLiteral("| %1").arg(cell, -21);
        if (growth)
            text += QStringLiteral("| %1").arg(grow, -9);
        text += QStringLiteral("| ") + note;
        std::printf("%s\n", text.toUtf8().constData());
    };
    // 0.5 s followed by 5.5 s gives "11.0x". The last two sizes are compared in the order they
    // were given on the command line.
    const auto growthOf = [&](double previous, double latest) {
        return previous > 0 && latest >= 0 ? QString::number(latest / previous, 'f', 1) + 'x'
                                           : QStringLiteral("-");
    };

    {
        QList<QString> cells;
        for (const Size& size : sizes.sliced(1))
            cells << QStringLiteral("%1 MB, %2 B/line")
                         .arg(double(size.bytes) / 1e6, 0, 'f', 1)
                         .arg(size.averageLine, 0, 'f', 1);
        line(QStringLiteral("list bytes (five files)"), cells, QString(),
             QStringLiteral("full list"));
    }
    for (const QString& tool :
         {QStringLiteral("awk_zxn"), QStringLiteral("awk_zte"), QStringLiteral("awk_zsb"),
          QStringLiteral("grep_count"), QStringLiteral("grep_find")}) {
        QList<QString> cells;
        QList<double> values;
        for (const Size& size : sizes.sliced(1)) {
            values << median(size.tools.value(tool));
            cells << QStringLiteral("%1").arg(seconds(values.last()), 10);
        }
        const QMap<QString, QString> commands = {
            {"awk_zxn", "awk '{s+=substr($0,1,7)}...' qorv.zxn"},
            {"awk_zte", "the same on qorv.zte"},
            {"awk_zsb", "the same on qorv.zsb"},
            {"grep_count", "grep -c -F '  <item>' qorv.zte"},
            {"grep_find", "grep -m1 -n -F HARPSICHORD qorv.zxn"},
        };
        line("  " + tool, cells,
             growth ? growthOf(values[values.size() - 2], values.last()) : QString(),
             commands.value(tool));
    }
    for (const Row& row : rows) {
        QList<QString> cells;
        QList<double> values;
        for (const Size& size : sizes.sliced(1)) {
            values << figure(size, row.key);
            const double ratio = ratioOf(size, row);
            cells << QStringLiteral("%1 %2")
                         .arg(seconds(values.last()), 10)
                         .arg(ratio < 0 ? QStringLiteral("-")
                                        : QString::number(ratio, 'f', 2) + 'x',
                              -10);
        }
        line(row.label, cells, growth ? growthOf(values[values.size() - 2], values.last()) : "",
             row.toolLabel);
    }
    {
        QList<QString> cells;
        for (const Size& size : sizes.sliced(1)) {
            // Both times come from the same child processes, so this ratio sets the form's view
            // against a bare text box holding the same full list.
            const double plain = figure(size, "plain_set");
            cells << QStringLiteral("%1").arg(
                plain > 0 ? QString::number(figure(size, "r1") / plain, 'f', 2) + 'x'
                          : QStringLiteral("-"),
                21);
        }
        line(QStringLiteral("R1 over Qt alone"), cells, QString(),
             QStringLiteral("\"View Full List\" over setPlainText of the same text"));
    }
    for (const auto& [label, key] : {std::pair{"peak memory after start-up", "hwm_startup"},
                                     std::pair{"peak memory after View Full List", "hwm_r1"},
                                     std::pair{"peak memory at the end", "hwm_end"}}) {
        QList<QString> cells;
        QList<double> above;
        for (const Size& size : sizes.sliced(1)) {
            // Growth is taken on the memory above the empty program. The fixed cost of Qt and the
            // program would otherwise hide how the lists' share grows.
            above << (figure(size, key) - figure(empty, key)) / 1024;
            cells << QStringLiteral("%1 MB %2")
                         .arg(figure(size, key) / 1024, 7, 'f', 1)
                         .arg(QString::number(memoryRatio(size, key), 'f', 2) + 'x', -8);
        }
        line(QLatin1String(label), cells,
             growth ? growthOf(above[above.size() - 2], above.last()) : QString(),
             QStringLiteral("VmHWM; ratio: above the empty program, over the list bytes"));
    }

    // The targets.
    QList<Verdict> verdicts;
    // Gives null when the size was not asked for or no run of it succeeded, and the targets that
    // depend on it are then left out. The pointer leads into the list of sizes, which must not
    // change while it is used.
    const auto sizeOf = [&](int n) -> const Size* {
        for (const Size& size : sizes) {
            if (size.entries == n && !size.runs.isEmpty())
                return &size;
        }
        return nullptr;
    };
    const Row& startupRow = rows.first();
    if (const Size* s = sizeOf(100000)) {
        verdicts << Verdict{"start-up at 100,000 within 1.5x the empty start-up",
                            ratioOf(*s, startupRow) <= 1.5};
        // The yardstick for holding the window is awk's sum over the full list, for all actions
        // alike, and not the tool named in each row.
        const double awk = median(s->tools.value("awk_zxn"));
        QStringList slow;
        for (const Row& row : rows) {
            if (row.action && figure(*s, row.key) > awk)
                slow << row.label;
        }
        verdicts << Verdict{"no action at 100,000 holds the window longer than awk's sum" +
                                (slow.isEmpty() ? QString() : ": " + slow.join(", ")),
                            slow.isEmpty()};
    }
    if (const Size* s = sizeOf(1000000)) {
        verdicts << Verdict{"start-up at 1,000,000 within 5x the empty start-up",
                            ratioOf(*s, startupRow) <= 5};
        for (const Row& row : rows) {
            // The tab clicks are judged together below. "Print", the drop-down and "Search" get no
            // target against a tool at this size, though the growth check still covers them.
            if (row.tool.isEmpty() || !row.action || row.key == u"print" ||
                row.key.startsWith(u"tab_") || row.key == u"dropdown" || row.key == u"search")
                continue;
            verdicts << Verdict{row.label + " at 1,000,000 faster than " + row.toolLabel,
                                ratioOf(*s, row) < 1};
        }
        // All three tab click rows must pass for the one verdict.
        verdicts << Verdict{"tab clicks at 1,000,000 faster than awk's sum",
                            ratioOf(*s, rows[1]) < 1 && ratioOf(*s, rows[4]) < 1 &&
                                ratioOf(*s, rows[7]) < 1};
    }
    for (const Size& size : sizes.sliced(1)) {
        if (size.entries < 100000 || size.runs.isEmpty())
            continue;
        verdicts << Verdict{QStringLiteral("peak memory after start-up at %1 within 2.5x")
                                .arg(grouped(size.entries)),
                            memoryRatio(size, "hwm_startup") <= 2.5};
        verdicts << Verdict{QStringLiteral("peak memory after View Full List at %1 within 5x")
                                .arg(grouped(size.entries)),
                            memoryRatio(size, "hwm_r1") <= 5};
    }
    // Needs both sizes. The entries grow tenfold, so the limit of 12 leaves a fifth above linear
    // growth: 0.10 s may become at most 1.20 s.
    if (const Size* a = sizeOf(100000), *b = sizeOf(1000000); a && b) {
        QStringList grown;
        for (const Row& row : rows) {
            // Qt's own row is a yardstick, not a figure of the program.
            if (row.key != u"plain_set" && figure(*b, row.key) > 12 * figure(*a, row.key))
                grown << row.label;
        }
        for (const char* key : {"hwm_startup", "hwm_r1"}) {
            // The empty program's peak is taken off both sides, so the limit applies to the memory
            // that the lists add.
            if (figure(*b, key) - figure(empty, key) > 12 * (figure(*a, key) - figure(empty, key)))
                grown << QLatin1String(key);
        }
        verdicts << Verdict{"from 100,000 to 1,000,000 no figure grows more than 12x" +
                                (grown.isEmpty() ? QString() : ": " + grown.join(", ")),
                            grown.isEmpty()};
    }
    if (!verdicts.isEmpty()) {
        std::printf("\ntargets\n");
        for (const Verdict& v : verdicts)
            std::printf("  %s  %s\n", v.met ? "met    " : "MISSED ", v.what.toUtf8().constData());
    }

    // Problems gathered in the runs and in the comparisons with the tools decide the exit code;
    // the verdicts above have no part in it.
    if (!problems.isEmpty()) {
        std::printf("\nFAULTS\n");
        for (const QString& p : problems)
            std::printf("  %s\n", p.toUtf8().constData());
        return 1;
    }
    std::printf("\nthe form's totals, counts and hits agree with awk and grep; every list was "
                "written back unchanged\n");
    return 0;
}
