// One run of the real form over the lists in a folder, driven by the input a user gives, each
// action timed until the window is idle again: its handlers have returned and the layouts and
// repaints they asked for are done. Prints one "name value" line per figure.

#include "Child.h"

#include "FindDialog.h"
#include "ListFile.h"
#include "ListHolder.h"
#include "Marlune1.h"
#include "Memo.h"
#include "Notebook.h"
#include "QtServices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <climits>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

// The desktop's services, less everything that would wait for a person or start a program.
class BenchServices : public QtServices
{
public:
    void showError(QWidget*, const QString& text) override { boxes << text; }
    void showMessage(QWidget*, const QString& text) override { boxes << text; }
    void openTextEditor(const QString&) override {}
    void previewChart(QWidget*, ChartView*) override {}
    QStringList boxes;
};

void report(const char* name, const QString& value)
{
    std::printf("%s %s\n", name, value.toUtf8().constData());
    std::fflush(stdout);
}

void reportSeconds(const char* name, qint64 ns)
{
    report(name, QString::number(double(ns) / 1e9, 'f', 6));
}

// Peak resident memory of this process so far, in KiB.
qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

class IdleMarker : public QObject
{
public:
    bool seen = false;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        seen = true;
        return true;
    }
};

// Runs every posted event, those that their handling posts included (layout requests and
// repaints come last, at low priority), and the window system's events; twice, for the work a
// repaint may post in turn.
void settle()
{
    IdleMarker marker;
    for (int round = 0; round < 2; ++round) {
        marker.seen = false;
        QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), INT_MIN);
        while (!marker.seen)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

qint64 timed(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    settle();
    return timer.nsecsElapsed();
}

template <typename T> T* child(const char* name)
{
    T* found = Form1->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no component %s\n", name);
        std::exit(2);
    }
    return found;
}

void clickTab(int index)
{
    QTabBar* bar = child<Notebook>("tabber")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
}

bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

qint64 monotonicNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The offscreen platform's notes on what it cannot do say nothing about the program.
QtMessageHandler previousHandler = nullptr;

void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(u"This plugin does not support") || text.startsWith(u"QStandardPaths:"))
        return;
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

int runChild(int argc, char** argv, const QString& folder, qint64 spawnedNs,
             const QString& findText)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(dropPlatformNotes);
    if (!QDir::setCurrent(folder))
        return 2;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvale"));

    // Start-up as Dorvun does it, until the window is on the screen and painted.
    BenchServices services;
    Form1 = new TForm1(services);
    Form1->show();
    if (!waitFor([] { return Form1->windowHandle() && Form1->windowHandle()->isExposed(); }))
        return 3;
    settle();
    reportSeconds("startup", monotonicNs() - spawnedNs);
    report("hwm_startup", QString::number(peakMemoryKiB()));
    report("grand_shown", child<QLabel>("grand")->text());

    reportSeconds("tab_click", timed([] { clickTab(3); }));
    report("grand_clicked", child<QLabel>("grand")->text());

    auto* filtsource = child<ListHolder>("filtsource");
    reportSeconds("dropdown", timed([&] {
                      QTest::keyClick(filtsource, Qt::Key_F4);
                      // An empty list opens no drop-down.
                      if (filtsource->lineCount() > 0)
                          waitFor([&] { return filtsource->view()->isVisible(); });
                  }));
    QAbstractItemView* list = filtsource->view();
    const QModelIndex first = list->model()->index(0, 0);
    list->scrollTo(first);
    const QPoint firstLine = list->visualRect(first).center();
    reportSeconds("filter", timed([&] {
                      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, firstLine);
                  }));
    report("filter_count", child<QLabel>("srcitems")->text());
    report("filter_amount", child<QLineEdit>("sourceresult")->text());

    reportSeconds("tab_view", timed([] { clickTab(2); }));
    auto* dialog = child<FindDialog>("FindDialog1");
    reportSeconds("search", timed([] { click(child<QPushButton>("searcher")); }));
    dialog->findChild<QLineEdit*>(QStringLiteral("findBox"))->setText(findText);
    auto* findNext = dialog->findChild<QPushButton*>(QStringLiteral("findNext"));
    reportSeconds("find", timed([&] { click(findNext); }));
    report("find_index", QString::number(child<ListHolder>("viewfull")->selectedIndex()));
    timed([&] { click(dialog->findChild<QPushButton*>(QStringLiteral("cancel"))); });

    reportSeconds("tab_print", timed([] { clickTab(6); }));
    const QSize displaySize = child<Memo>("display")->size();
    reportSeconds("r1", timed([] { click(child<QRadioButton>("R1")); }));
    report("hwm_r1", QString::number(peakMemoryKiB()));
    report("r1_status", child<QLabel>("disp")->text());
    reportSeconds("save", timed([] { click(child<QPushButton>("modify")); }));
    reportSeconds("print", timed([] { click(child<QPushButton>("printme")); }));
    report("print_bytes", QString::number(QFile(QStringLiteral("Print.txt")).size()));
    for (const char* view : {"r2", "r3", "r4", "r5", "r6"}) {
        const QByteArray button = QByteArray(view).toUpper();
        reportSeconds(view, timed([&] { click(child<QRadioButton>(button.constData())); }));
        report((QByteArray(view) + "_status").constData(), child<QLabel>("disp")->text());
    }

    // Closing the window ends the message loop; destroying the form writes the five lists.
    reportSeconds("shutdown", timed([] {
                      Form1->close();
                      QCoreApplication::processEvents();
                      delete Form1;
                      Form1 = nullptr;
                  }));
    report("hwm_end", QString::number(peakMemoryKiB()));

    // What Qt alone takes to show the full list in a plain text box of the display's size and
    // settings, beside the program's own "View Full List".
    {
        QPlainTextEdit plain;
        plain.setLineWrapMode(QPlainTextEdit::NoWrap);
        plain.resize(displaySize);
        plain.show();
        settle();
        const QString text = ListFile::readLines(QStringLiteral("qorv.zxn")).joined(u'\n');
        reportSeconds("plain_set", timed([&] { plain.setPlainText(text); }));
    }
    report("boxes", QString::number(services.boxes.size()));
    for (const QString& box : services.boxes)
        report("box", box);
    return 0;
}
