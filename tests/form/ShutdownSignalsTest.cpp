#include "ShutdownSignals.h"
#include "FolderLock.h"
#include "TimeBudget.h"
#include "WorkDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True once the process catches `sig`, read from its signal mask in /proc.
bool catchesSignal(qint64 pid, int sig)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (sig - 1)) & 1;
    }
    return false;
}

// The real program, started in a folder on the offscreen platform, with its real message boxes.
class RealProgram
{
public:
    explicit RealProgram(const WorkDir& dir)
    {
        m_process.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(QUORVALE_EXECUTABLE), {});
    }
    ~RealProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Started, and its signal handlers are in place.
    bool ready()
    {
        if (!m_process.waitForStarted(10000))
            return false;
        for (int i = 0; i < 1000; ++i) {
            if (catchesSignal(m_process.processId(), SIGTERM))
                return true;
            QTest::qSleep(10);
        }
        return false;
    }
    void signal(int sig)
    {
        m_signalled.start();
        ::kill(static_cast<pid_t>(m_process.processId()), sig);
    }
    void kill() { ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL); }
    bool running()
    {
        return !m_process.waitForFinished(0) && m_process.state() != QProcess::NotRunning;
    }
    // Waits for the end; the time since the last signal, or -1 when it does not end.
    qint64 finish(int timeoutMs = 10000 * TimeBudgetScale)
    {
        if (!m_process.waitForFinished(timeoutMs))
            return -1;
        return m_signalled.isValid() ? m_signalled.elapsed() : 0;
    }
    int exitCode() const { return m_process.exitCode(); }
    // Exit code 0 as well: under the sanitizers a report at exit shows only there.
    bool endedNormally() const
    {
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    QString standardError() { return QString::fromUtf8(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    QElapsedTimer m_signalled;
};

void writeAllLists(const WorkDir& dir, const QByteArray& bytes)
{
    for (const char* name : ListFileNames)
        dir.write(QString::fromLatin1(name), bytes);
}

TEST(ShutdownSignals, EachSignalEndsTheProgramThroughItsNormalShutDown)
{
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        WorkDir dir;
        writeAllLists(dir, "B\nA\n");
        RealProgram program(dir);
        ASSERT_TRUE(program.ready());
        QTest::qSleep(300);
        program.signal(sig);
        ASSERT_GE(program.finish(), 0) << "the program did not end";
        EXPECT_TRUE(program.endedNormally());
        EXPECT_EQ(dir.read("qorv.zkj"), QByteArray("A\r\nB\r\n"));
        EXPECT_EQ(dir.read("qorv.zxn"), QByteArray("B\r\nA\r\n"));
    }
}

// Two start-up boxes: the signal closes the first, the second never opens, and every list that
// can be read is read and written back.
TEST(ShutdownSignals, SignalDuringAStartUpBoxClosesItAndNoLaterBoxOpens)
{
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        WorkDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("qorv.zxn"));
        dir.write("qorv.zkj", "KEEP\n");
        RealProgram program(dir); // boxes: "Cannot open file qorv.zvb.", then qorv.zxn
        ASSERT_TRUE(program.ready());
        QTest::qSleep(300);
        program.signal(sig);
        const qint64 ended = program.finish();
        ASSERT_GE(ended, 0) << "the program did not end";
        EXPECT_LT(ended, 1000 * TimeBudgetScale);
        EXPECT_TRUE(program.endedNormally());
        EXPECT_TRUE(program.standardError().contains(
            QStringLiteral("Quorvale: Cannot open file qorv.zxn.")));
        EXPECT_EQ(dir.read("qorv.zkj"), QByteArray("KEEP\r\n"));
        EXPECT_TRUE(QFileInfo(dir.filePath("qorv.zxn")).isDir());
        for (const char* name : {"qorv.zvb", "qorv.zte", "qorv.zsb"})
            EXPECT_EQ(dir.read(QString::fromLatin1(name)), QByteArray()) << name;
    }
}

// The first signal ends a program that shows no box; the first write failure is still shown,
// and a second signal closes it, the later failures going to standard error.
TEST(ShutdownSignals, SecondSignalClosesAShutDownBoxAndTheLaterOnesGoToStandardError)
{
    WorkDir dir;
    // Entries whose total reads, so that no box is open when the first signal comes.
    writeAllLists(dir, "0002.00 05/03/2014  B\n0001.00 05/03/2014  A\n");
    const QByteArray stored = dir.read("qorv.zkj");
    const QByteArray inOrder = "0002.00 05/03/2014  B\r\n0001.00 05/03/2014  A\r\n";
    const QByteArray sorted = "0001.00 05/03/2014  A\r\n0002.00 05/03/2014  B\r\n";
    for (const char* name : {"qorv.zkj", "qorv.zxn"})
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(name)).constData(), 0444), 0);
    RealProgram program(dir);
    ASSERT_TRUE(program.ready());
    QTest::qSleep(300);
    program.signal(SIGTERM);
    QTest::qSleep(700);
    ASSERT_TRUE(program.running()) << "the box for qorv.zkj waits for an answer";
    EXPECT_EQ(dir.read("qorv.zvb"), stored) << "not yet written";

    program.signal(SIGTERM);
    const qint64 ended = program.finish();
    ASSERT_GE(ended, 0) << "the program did not end";
    EXPECT_LT(ended, 1000 * TimeBudgetScale);
    const QString errors = program.standardError();
    EXPECT_TRUE(errors.contains(QStringLiteral("Quorvale: Cannot create file qorv.zkj.")));
    EXPECT_TRUE(errors.contains(QStringLiteral("Quorvale: Cannot create file qorv.zxn.")));
    EXPECT_FALSE(errors.contains(QStringLiteral("valid floating point")));
    EXPECT_EQ(dir.read("qorv.zkj"), stored);
    EXPECT_EQ(dir.read("qorv.zvb"), sorted);
    EXPECT_EQ(dir.read("qorv.zxn"), stored);
    EXPECT_EQ(dir.read("qorv.zte"), inOrder);
    EXPECT_EQ(dir.read("qorv.zsb"), inOrder);
}

TEST(FolderLock, SecondCopyInTheSameFolderIsRefusedAndWritesNoList)
{
    WorkDir dir;
    writeAllLists(dir, "B\nA\n");
    RealProgram first(dir);
    ASSERT_TRUE(first.ready());
    RealProgram second(dir);
    ASSERT_TRUE(second.ready());
    QTest::qSleep(500);
    ASSERT_TRUE(second.running()) << "its error box waits for an answer";
    second.signal(SIGTERM);
    ASSERT_GE(second.finish(), 0);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.standardError().contains(
        QStringLiteral("Quorvale: Quorvale is already running in this folder.")));
    for (const char* name : ListFileNames)
        EXPECT_EQ(dir.read(QString::fromLatin1(name)), QByteArray("B\nA\n")) << name;

    first.signal(SIGTERM);
    ASSERT_GE(first.finish(), 0);
    EXPECT_EQ(dir.read("qorv.zxn"), QByteArray("B\r\nA\r\n"));
    EXPECT_FALSE(dir.exists(FolderLock::fileName())) << "the lock goes with its copy";
}

TEST(FolderLock, LockOfACopyThatNoLongerRunsIsTakenOver)
{
    WorkDir dir;
    {
        const FolderLock first;
        EXPECT_FALSE(first.heldByAnotherCopy());
        const FolderLock second;
        EXPECT_TRUE(second.heldByAnotherCopy());
    }
    // What a killed copy leaves: its process number, name and host.
    dir.write(FolderLock::fileName(),
              "2147483646\nquorvale\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    const FolderLock afterCrash;
    EXPECT_FALSE(afterCrash.heldByAnotherCopy());
}

// A copy killed while it saves leaves its temporary file; the next start removes it.
TEST(ListFileSave, HardKillDuringTheSaveLeavesOnlyAHiddenFileThatTheNextStartRemoves)
{
    WorkDir dir;
    QByteArray big;
    for (int i = 0; i < 400000; ++i)
        big += "0001.25 05/03/2014  BOOKCASE  BATHROOM\r\n";
    writeAllLists(dir, big);
    const QDir folder(dir.path());
    QString leftover;
    for (int attempt = 0; attempt < 5 && leftover.isEmpty(); ++attempt) {
        RealProgram program(dir);
        ASSERT_TRUE(program.ready());
        program.signal(SIGTERM);
        while (leftover.isEmpty() && program.running()) {
            const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
            for (const QString& name : names) {
                if (name.contains(QStringLiteral("quorvale-save"))) {
                    program.kill();
                    leftover = name;
                }
            }
        }
        program.finish();
    }
    if (leftover.isEmpty())
        GTEST_SKIP() << "every save ended before the kill";
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^\\.qorv\\.z(kj|vb|xn|te|sb)\\.quorvale-save-[A-Za-z0-9]{6}$"))
                    .match(leftover)
                    .hasMatch())
        << leftover.toStdString();
    if (!folder.exists(leftover))
        GTEST_SKIP() << "the save renamed its file just before the kill";

    RealProgram next(dir);
    ASSERT_TRUE(next.ready());
    QTest::qSleep(300);
    EXPECT_FALSE(folder.exists(leftover));
    next.signal(SIGTERM);
    ASSERT_GE(next.finish(), 0);
}

// The sockets that carry signals to the event loop never block and do not reach the programs
// the program starts; the handler leaves errno as it found it.
TEST(ShutdownSignals, SignalPipeDoesNotBlockIsNotInheritedAndKeepsErrno)
{
    // The process's open sockets: readlink() of one gives "socket:[inode]".
    const auto sockets = [] {
        QSet<QString> found;
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
            char target[64] = {};
            const QByteArray path = QFile::encodeName(fds.filePath(fd));
            if (::readlink(path.constData(), target, sizeof target - 1) > 0 &&
                QByteArray(target).startsWith("socket:"))
                found << fd;
        }
        return found;
    };
    const QSet<QString> before = sockets();
    auto* shutdown = new ShutdownSignals;
    const QSet<QString> added = sockets() - before;
    ASSERT_EQ(added.size(), 2);
    for (const QString& fd : added) {
        QFile info(QStringLiteral("/proc/self/fdinfo/") + fd);
        ASSERT_TRUE(info.open(QIODevice::ReadOnly));
        quint64 flags = 0;
        for (const QByteArray& line : info.readAll().split('\n')) {
            if (line.startsWith("flags:"))
                flags = line.mid(6).trimmed().toULongLong(nullptr, 8);
        }
        ASSERT_TRUE(flags & O_NONBLOCK) << fd.toStdString();
        ASSERT_TRUE(flags & O_CLOEXEC) << fd.toStdString();
    }
    // Enough signals to fill the socket, so that its writes fail; no event is processed here.
    errno = 0;
    for (int i = 0; i < 5000; ++i) {
        errno = ERANGE;
        ::raise(SIGHUP);
        ASSERT_EQ(errno, ERANGE);
    }
    delete shutdown;
}

} // namespace
