#include "WorkDir.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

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

// Starts the real program in `dir`, sends it `sig` once it handles the signal, and waits for
// it to end.
void runAndSignal(const WorkDir& dir, int sig)
{
    QProcess program;
    program.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUORVALE_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    for (int i = 0; i < 500 && !catchesSignal(program.processId(), sig); ++i)
        QTest::qSleep(10);
    QTest::qSleep(300);
    ::kill(static_cast<pid_t>(program.processId()), sig);
    ASSERT_TRUE(program.waitForFinished(10000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // Under the sanitizers a report at exit shows only in the exit code.
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

TEST(ShutdownSignals, EachSignalEndsTheProgramThroughItsNormalShutDown)
{
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        WorkDir dir;
        for (const char* name : ListFileNames)
            dir.write(QString::fromLatin1(name), "B\nA\n");
        runAndSignal(dir, sig);
        EXPECT_EQ(dir.read("qorv.zkj"), QByteArray("A\r\nB\r\n"));
        EXPECT_EQ(dir.read("qorv.zxn"), QByteArray("B\r\nA\r\n"));
    }
}

TEST(ShutdownSignals, SignalDuringTheStartUpMessageStillWritesTheLists)
{
    WorkDir dir; // no list files: start-up shows "Cannot open file qorv.zkj."
    runAndSignal(dir, SIGTERM);
    for (const char* name : ListFileNames)
        EXPECT_TRUE(dir.exists(QString::fromLatin1(name))) << name;
}

} // namespace
