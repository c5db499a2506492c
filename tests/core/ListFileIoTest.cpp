/*
 * Runs ListFile's reading, writing and clearing of leftovers on real files and compares bytes,
 * permissions, folder entries and failure messages. The fixture makes a fresh temporary folder the
 * working directory for each test, and a derived one mounts a tiny file system in it to run out of
 * space. Permission tests hand their action to a child process under another user, and tests that
 * cannot get such a child or mount are skipped. Listing the folder after a write shows whether a
 * temporary file was left behind.
 */
#include "ListFile.h"
#include "PlatformError.h"

#include "Failure.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

// Runs the action as the unprivileged user 65534 in a child process, since as root every
// permission check passes. Returns the message it failed with, empty when it did not fail.
std::optional<QString> failureAsNobody(const std::function<void()>& action)
{
    if (::geteuid() != 0)
        return failureOf(action);
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::close(fds[0]);
        // The groups go first and the user last, because once the user is no longer root the
        // process may not change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
            ::setresuid(nobody, nobody, nobody) != 0)
            ::_exit(2);
        const QByteArray message = failureOf(action).toUtf8();
        // An empty message writes zero bytes, which equals its size and so counts as sent. Leaving
        // through _exit keeps the child from running the exit handlers and flushing the output
        // buffers it shares by copy with the test process.
        const bool sent = ::write(fds[1], message.constData(), message.size()) == message.size();
        ::_exit(sent ? 0 : 3);
    }
    ::close(fds[1]);
    QByteArray message;
    char buffer[512];
    ssize_t n;
    // The parent has closed its own write end, so the read reports the end once the child is gone.
    // Reading before waiting also keeps a child with a long message from blocking on a full pipe.
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(message);
}

QByteArray contentOf(const QString& name)
{
    QFile file(name);
    // The marker tells a file that cannot be opened from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed ASSERT leaves only this helper. The failure is recorded, but the calling test goes on.
void put(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

mode_t modeOf(const QString& name)
{
    struct stat st;
    // The mask drops the file type bits and keeps the permission bits. A file that cannot be
    // examined gives 0.
    return ::stat(QFile::encodeName(name).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The list files are named relative to the working directory, so the tests work in a fresh one.
class ListFileIo : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    // Leaves the temporary folder before the destructor of m_dir removes it.
    void TearDown() override { QDir::setCurrent(m_previous); }

    QStringList entries(const QString& folder = QStringLiteral(".")) const
    {
        // Hidden entries are included so that a leftover temporary file whose name begins with a
        // dot shows up too.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;

private:
    // Read while the fixture is constructed, before SetUp changes the working directory.
    QString m_previous = QDir::currentPath();
};

TEST_F(ListFileIo, ReadCutsTheFileIntoLines)
{
    put("qorv.zxn", "0047.50 05/03/2014  BOOKCASE  BATHROOM\r\n\nlast");
    EXPECT_EQ(ListFile::read("qorv.zxn"),
              QStringList({"0047.50 05/03/2014  BOOKCASE  BATHROOM", "", "last"}));
}

TEST_F(ListFileIo, ReadFailsForAMissingFileOrAFolder)
{
    ASSERT_TRUE(QDir().mkdir("qorv.zvb"));
    // A missing file, a folder and a file in a missing folder must all give the same message.
    for (const QString name : {"qorv.zkj", "qorv.zvb", "missing/qorv.zkj"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(failureOf([&] { ListFile::read(name); }),
                  QStringLiteral("Cannot open file %1").arg(name));
    }
}

TEST_F(ListFileIo, ReadFailsForAFileWithoutReadPermission)
{
    // QTemporaryDir creates its folder for the owner alone. Without this the child would already
    // be stopped at the folder, and the mode of the file would not be tested.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    put("qorv.zte", "secret\r\n");
    ASSERT_EQ(::chmod("qorv.zte", 0600), 0);
    const auto failure = failureAsNobody([] { ListFile::read("qorv.zte"); });
    if (!failure)
        GTEST_SKIP() << "cannot run a child process as user 65534";
    EXPECT_EQ(*failure, QStringLiteral("Cannot open file qorv.zte"));
}

TEST_F(ListFileIo, WriteReplacesTheFormerFileAndReadsBackTheSameLines)
{
    // Far longer than the new content, so a write that did not replace the whole file would leave
    // some of it behind.
    put("qorv.zxn", QByteArray(5000, 'x'));
    const QStringList lines{"A", "", "B  été"};
    ListFile::write("qorv.zxn", lines);
    EXPECT_EQ(contentOf("qorv.zxn"), QByteArray("A\r\n\r\nB  \xC3\xA9t\xC3\xA9\r\n"));
    EXPECT_EQ(ListFile::read("qorv.zxn"), lines);
    EXPECT_EQ(entries(), QStringList{"qorv.zxn"});
}

TEST_F(ListFileIo, WriteCreatesMissingFilesAndEmptyListsGiveZeroBytes)
{
    ListFile::write("qorv.zkj", {});
    ListFile::write("qorv.zvb", {""});
    EXPECT_EQ(contentOf("qorv.zkj"), QByteArray());
    EXPECT_TRUE(QFile::exists("qorv.zkj"));
    EXPECT_EQ(contentOf("qorv.zvb"), QByteArray("\r\n"));
}

TEST_F(ListFileIo, WriteKeepsTheFormerPermissions)
{
    // A save puts a new file in place of the old one by renaming, so the former mode has to be
    // carried over on purpose.
    put("qorv.zsb", "old\r\n");
    ASSERT_EQ(::chmod("qorv.zsb", 0640), 0);
    ListFile::write("qorv.zsb", {"new"});
    EXPECT_EQ(contentOf("qorv.zsb"), QByteArray("new\r\n"));
    EXPECT_EQ(modeOf("qorv.zsb"), mode_t(0640));
}

TEST_F(ListFileIo, WriteRefusesAReadOnlyFileAndLeavesIt)
{
    put("qorv.zxn", "former\r\n");
    ASSERT_EQ(::chmod("qorv.zxn", 0444), 0);
    // This runs under whatever user runs the tests, root included, and root passes the permission
    // checks. A rename does not ask for the mode of the file it replaces either, so the refusal
    // has to come from looking at that mode.
    EXPECT_EQ(failureOf([] { ListFile::write("qorv.zxn", {"new"}); }),
              QStringLiteral("Cannot create file qorv.zxn"));
    EXPECT_EQ(contentOf("qorv.zxn"), QByteArray("former\r\n"));
    EXPECT_EQ(modeOf("qorv.zxn"), mode_t(0444));
    EXPECT_EQ(entries(), QStringList{"qorv.zxn"});
}

TEST_F(ListFileIo, WriteRefusesAFolderInPlaceOfTheFileOrAMissingFolder)
{
    ASSERT_TRUE(QDir().mkdir("qorv.zte"));
    for (const QString name : {"qorv.zte", "missing/qorv.zte"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(failureOf([&] { ListFile::write(name, {"new"}); }),
                  QStringLiteral("Cannot create file %1").arg(name));
    }
    EXPECT_TRUE(QFileInfo("qorv.zte").isDir());
    EXPECT_EQ(entries(), QStringList{"qorv.zte"});
}

TEST_F(ListFileIo, WriteRefusesAFolderWithoutWritePermission)
{
    // The file itself may be written; only the folder for the temporary file is closed.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir().mkdir("locked"));
    put("locked/qorv.zkj", "former\r\n");
    ASSERT_EQ(::chmod("locked/qorv.zkj", 0666), 0);
    // Mode 0555 lets the child enter the folder and open the file, but not create anything beside
    // it.
    ASSERT_EQ(::chmod("locked", 0555), 0);

    const auto failure = failureAsNobody([] { ListFile::write("locked/qorv.zkj", {"new"}); });
    if (!failure)
        GTEST_SKIP() << "cannot run a child process as user 65534";
    EXPECT_EQ(*failure, QStringLiteral("Cannot create file locked/qorv.zkj"));
    EXPECT_EQ(contentOf("locked/qorv.zkj"), QByteArray("former\r\n"));
    EXPECT_EQ(entries("locked"), QStringList{"qorv.zkj"});
}

TEST_F(ListFileIo, WriteThroughASymbolicLinkKeepsTheLink)
{
    ASSERT_TRUE(QDir().mkdir("elsewhere"));
    put("elsewhere/qorv.zxn", "former\r\n");
    // Renaming a new file onto the name of the link would replace the link itself, so the write
    // has to go to the file it points to.
    ASSERT_TRUE(QFile::link("elsewhere/qorv.zxn", "qorv.zxn"));
    ListFile::write("qorv.zxn", {"new"});
    EXPECT_TRUE(QFileInfo("qorv.zxn").isSymLink());
    EXPECT_EQ(contentOf("elsewhere/qorv.zxn"), QByteArray("new\r\n"));
    EXPECT_EQ(entries("elsewhere"), QStringList{"qorv.zxn"});
}

// Long lists go out a piece at a time; the file holds exactly what serializing gives at once.
TEST_F(ListFileIo, WriteLinesInPiecesGivesTheSerializedBytes)
{
    // A first line that begins with a byte-order mark gets a second one in the file, so this
    // covers that step in the piecewise write as well.
    QStringList lines{QString(QChar(0xFEFF)) + QStringLiteral("first")};
    for (int i = 0; i < 120000; ++i) {
        // The five kinds of line take turns: ASCII, Latin-1, beyond Latin-1, empty, and one with a
        // line break inside that must be written as a blank.
        switch (i % 5) {
        case 0:
            lines << QStringLiteral("0047.50 05/03/2014  BOOKCASE  BATHROOM %1").arg(i);
            break;
        case 1:
            lines << QStringLiteral("0001.00 05/03/2014  CAF\u00C9 \u00A0%1").arg(i);
            break;
        case 2:
            lines << QStringLiteral("\u20AC %1 \U0001F4E6").arg(i);
            break;
        case 3:
            lines << QString();
            break;
        default:
            lines << QStringLiteral("TWO\nLINES %1").arg(i);
        }
    }
    const LineStore store = LineStore::fromList(lines);
    const QByteArray expected = ListFile::serializeLines(store);
    ASSERT_GT(expected.size(), 2 << 20) << "several pieces";
    for (const auto durability : {ListFile::Durability::Synced, ListFile::Durability::Unsynced}) {
        ListFile::writeLines("qorv.zxn", store, durability);
        // Compared as a plain condition, so a mismatch does not print megabytes of content.
        EXPECT_TRUE(contentOf("qorv.zxn") == expected);
        // The expected side is parsed from the bytes and not taken from the store, because
        // "TWO\nLINES" comes back as "TWO LINES".
        EXPECT_EQ(ListFile::readLines("qorv.zxn"), ListFile::parseLines(expected));
    }
    ListFile::writeLines("qorv.zte", LineStore());
    EXPECT_EQ(contentOf("qorv.zte"), QByteArray());
    EXPECT_EQ(entries(), (QStringList{"qorv.zte", "qorv.zxn"}));
}

// What a save killed before its rename leaves is removed; a user's own files never are.
TEST_F(ListFileIo, LeftoversOfAKilledSaveAreRemovedAndNothingElse)
{
    const QStringList leftovers{".qorv.zkj.quorvale-save-AbC123", ".qorv.zxn.quorvale-save-zzzzzz",
                                ".Print.txt.quorvale-save-000000"};
    // A leftover's name is a dot, one of the names asked for, the save marker and exactly six
    // letters or digits. These miss by one detail each, such as five or seven characters at the
    // end, a hyphen among them, a name not asked for or something before the dot.
    const QStringList kept{"qorv.zkj",
                           "qorv.zkj.backup",
                           "qorv.zxn.bak",
                           "qorv.zkj.AbCdEf",
                           ".qorv.zkj.quorvale-save-AbC12",
                           ".qorv.zkj.quorvale-save-AbC1234",
                           ".qorv.zkj.quorvale-save-AbC-12",
                           ".other.quorvale-save-AbC123",
                           "x.qorv.zkj.quorvale-save-AbC123"};
    for (const QString& name : leftovers + kept)
        put(name, "x");
    // This folder and the link below have names that fit the pattern in full, and their base names
    // are asked for, so they stay only because they are not regular files. The link's target
    // exists, as QDir would not list a broken link here.
    ASSERT_TRUE(QDir().mkdir(".qorv.zte.quorvale-save-Folder"));
    ASSERT_TRUE(QFile::link("qorv.zkj", ".qorv.zsb.quorvale-save-Linked"));

    ListFile::removeLeftovers(
        {"qorv.zkj", "qorv.zvb", "qorv.zxn", "qorv.zte", "qorv.zsb", "Print.txt"});
    QStringList expected = kept;
    expected << ".qorv.zte.quorvale-save-Folder"
             << ".qorv.zsb.quorvale-save-Linked";
    // Both sides are sorted the same way, as the order in which QDir lists names need not match
    // that of QStringList::sort().
    expected.sort();
    QStringList left = entries();
    left.sort();
    EXPECT_EQ(left, expected);
}

// A 64 KiB tmpfs as the folder, so that a write runs out of room for real.
class ListFileFullDisk : public ListFileIo
{
protected:
    void SetUp() override
    {
        ListFileIo::SetUp();
        ASSERT_TRUE(QDir().mkdir("small"));
        m_mountPoint = QFile::encodeName(QDir("small").absolutePath());
        if (::mount("tmpfs", m_mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a 64 KiB tmpfs (needs root): " << std::strerror(errno);
        m_mounted = true;
    }
    void TearDown() override
    {
        // TearDown also runs after a skip in SetUp, hence the flag. The unmount has to come before
        // the temporary folder is removed.
        if (m_mounted)
            ::umount2(m_mountPoint.constData(), MNT_DETACH);
        ListFileIo::TearDown();
    }

private:
    QByteArray m_mountPoint;
    bool m_mounted = false;
};

TEST_F(ListFileFullDisk, FailedWriteLeavesTheFormerFileWhole)
{
    QByteArray former;
    for (int i = 0; i < 500; ++i)
        former += "0047.50 05/03/2014  BOOKCASE  BATHROOM\r\n";
    put("small/qorv.zxn", former);
    // The former file takes 500 times 40 bytes, 20000 in all, and fits. The new one would need
    // 3000 times 32, or 96000 bytes, which is more than the 65536 there are.
    const QStringList tooMany(3000, QStringLiteral("0012.25 06/03/2014  LAMP  HALL"));

    EXPECT_EQ(failureOf([&] { ListFile::write("small/qorv.zxn", tooMany); }),
              QStringLiteral("Stream write error"));
    const QByteArray after = contentOf("small/qorv.zxn");
    EXPECT_EQ(after.size(), former.size());
    EXPECT_TRUE(after == former);
    EXPECT_EQ(entries("small"), QStringList{"qorv.zxn"});

    // No former file exists under this name, so neither a part of the new one nor a temporary file
    // may remain.
    EXPECT_EQ(failureOf([&] { ListFile::write("small/qorv.zte", tooMany); }),
              QStringLiteral("Stream write error"));
    EXPECT_EQ(entries("small"), QStringList{"qorv.zxn"});
}

TEST_F(ListFileFullDisk, WriteThatFitsStillSucceeds)
{
    put("small/qorv.zxn", QByteArray(30000, 'x'));
    ListFile::write("small/qorv.zxn", {"fits"});
    EXPECT_EQ(contentOf("small/qorv.zxn"), QByteArray("fits\r\n"));
}

} // namespace
