/*
 * Checks what the form reads at start-up and what it writes at shut-down, using real files in the
 * test's folder. A test prepares the files, calls start, may change the holders or the files, then
 * calls stop and compares the bytes left behind. Errors are recorded in services instead of
 * waiting for an answer, and they add up over start and stop, so one list shows both phases. The
 * stored text mostly has bare LF ends, so that a file written back can be told from one left
 * alone.
 */
#include "FormFixture.h"

#include "ListHolder.h"
#include "Notebook.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStyle>
#include <unistd.h>

namespace {

class Startup : public FormFixture
{
protected:
    QStringList holderLines(const char* name) const { return find<ListHolder>(name)->lines(); }
};

TEST_F(Startup, FirstStartReportsOneMissingFileAndCreatesAllFiveAtShutDown)
{
    start();
    // All five files are missing, but only the first is named; the others are passed over without
    // a message.
    EXPECT_EQ(services.errors, QStringList{QStringLiteral("Cannot open file qorv.zkj.")});
    EXPECT_EQ(find<Notebook>("tabber")->currentIndex(), 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvale"));
    EXPECT_EQ(services.sounds, QVector<int>{0}) << "the switch to Main plays the first sound once";
    EXPECT_EQ(find<QLineEdit>("datebox")->text(), QStringLiteral("05/03/2014"));
    // The date box shows day before month, so 05/03 is the fifth of March.
    EXPECT_EQ(find<QCalendarWidget>("Choose")->selectedDate(), QDate(2014, 3, 5));
    EXPECT_EQ(find<QLabel>("title")->text(), QStringLiteral("Quorvale"));
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 10);
    EXPECT_FALSE(form->chartseen);
    EXPECT_EQ(form->grandsum, 0);
    EXPECT_EQ(find<QWidget>("helper")->x(), 100) << "the stored left edge 26, plus 74";

    // An empty list is still written, as a file of no bytes.
    stop();
    for (const char* name : ListFileNames) {
        ASSERT_TRUE(dir.exists(QString::fromLatin1(name))) << name;
        EXPECT_EQ(dir.read(QString::fromLatin1(name)), QByteArray()) << name;
    }
}

TEST_F(Startup, LoadsEachListIntoItsHolder)
{
    dir.write("qorv.zkj", "TABLE\r\nbed\r\nBOOKCASE\r\n");
    dir.write("qorv.zvb", "KITCHEN\r\nBATHROOM\r\n");
    dir.write("qorv.zxn", "0047.50 05/03/2014  BOOKCASE  BATHROOM\r\n"
                          "0010.00 06/03/2014  TABLE  KITCHEN\r\n");
    dir.write("qorv.zte", "0047.50 05/03/2014  BOOKCASE\r\n0010.00 06/03/2014  TABLE\r\n");
    dir.write("qorv.zsb", "0047.50 05/03/2014  BATHROOM\r\n0010.00 06/03/2014  KITCHEN\r\n");
    start();

    EXPECT_TRUE(services.errors.isEmpty()) << services.errors.join(u'|').toStdString();
    // Comparing by character code would put "bed" last, after TABLE, because lower case letters
    // come after upper case ones.
    EXPECT_EQ(holderLines("suppcombo"), (QStringList{"bed", "BOOKCASE", "TABLE"}))
        << "a suggestion file out of order comes in sorted, without regard to case";
    EXPECT_EQ(holderLines("commcombo"), (QStringList{"BATHROOM", "KITCHEN"}));
    // The entry lists keep the order of the file: 0047.50 stays ahead of 0010.00.
    EXPECT_EQ(holderLines("viewfull"), (QStringList{"0047.50 05/03/2014  BOOKCASE  BATHROOM",
                                                    "0010.00 06/03/2014  TABLE  KITCHEN"}));
    EXPECT_EQ(holderLines("filtsource").size(), 2);
    EXPECT_EQ(holderLines("filtcomm").size(), 2);
    EXPECT_EQ(find<ListHolder>("viewfull")->currentText(),
              QStringLiteral("View Full  Dropdown List"))
        << "loading keeps the edit text";
    EXPECT_EQ(find<ListHolder>("viewfull")->selectedIndex(), -1);

    stop();
    // The sorted order is what gets saved, so the file is put in order by one start and stop.
    EXPECT_EQ(dir.read("qorv.zkj"), QByteArray("bed\r\nBOOKCASE\r\nTABLE\r\n"));
}

TEST_F(Startup, ShutDownWritesEveryLineEndedByCrLf)
{
    struct Case
    {
        QByteArray stored;
        QByteArray written;
    };
    // In turn: LF alone, a last line without an end, a blank line in the middle and CR alone. The
    // blank line counts as a line and is written back.
    const Case cases[] = {
        {"A\nB\n", "A\r\nB\r\n"},
        {"A\r\nB", "A\r\nB\r\n"},
        {"A\r\n\r\nB\r\n", "A\r\n\r\nB\r\n"},
        {"A\rB\r", "A\r\nB\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // All five files are replaced before each start, so nothing from the case before is
        // loaded.
        for (const char* name : ListFileNames)
            dir.write(QString::fromLatin1(name), c.stored);
        start();
        stop();
        EXPECT_EQ(dir.read("qorv.zxn"), c.written);
        EXPECT_EQ(dir.read("qorv.zsb"), c.written);
    }
}

// One list that cannot be written must not cost the others the entries added since start-up.
TEST_F(Startup, ReadOnlyFilesAtShutDownAreReportedEachAndTheOthersWritten)
{
    for (const char* name : ListFileNames)
        dir.write(QString::fromLatin1(name), "A\n");
    start();
    // Set only after start, so the lists load normally and just the writing fails.
    for (const char* name : {"qorv.zkj", "qorv.zxn"})
        QFile::setPermissions(dir.filePath(name), QFile::ReadOwner | QFile::ReadGroup);
    // Two of these holders belong to the read-only files and one, filtsource, to a file that can
    // be written, so its NEW must reach the disk.
    for (const char* name : {"suppcombo", "viewfull", "filtsource"})
        find<ListHolder>(name)->addLine(QStringLiteral("NEW"));
    stop();

    EXPECT_EQ(services.errors, (QStringList{QStringLiteral("Cannot create file qorv.zkj."),
                                            QStringLiteral("Cannot create file qorv.zxn.")}));
    // The bare LF shows that the file was not touched, since a written one would end in CR LF as
    // qorv.zvb does.
    EXPECT_EQ(dir.read("qorv.zkj"), QByteArray("A\n"));
    EXPECT_EQ(dir.read("qorv.zvb"), QByteArray("A\r\n"));
    EXPECT_EQ(dir.read("qorv.zxn"), QByteArray("A\n"));
    EXPECT_EQ(dir.read("qorv.zte"), QByteArray("A\r\nNEW\r\n"));
    EXPECT_EQ(dir.read("qorv.zsb"), QByteArray("A\r\n"));
}

TEST_F(Startup, FileThatCannotBeReadIsReportedAndNeverWrittenBack)
{
    for (const char* name : ListFileNames)
        dir.write(QString::fromLatin1(name), "A\n");
    // A folder in place of the item list: it exists but cannot be read as a file.
    QFile::remove(dir.filePath("qorv.zte"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("qorv.zte"));
    start();

    EXPECT_EQ(services.errors, QStringList{QStringLiteral("Cannot open file qorv.zte.")});
    EXPECT_EQ(holderLines("filtsource"), QStringList());
    EXPECT_EQ(holderLines("filtcomm"), QStringList{"A"}) << "later files still load";
    EXPECT_EQ(find<QLineEdit>("datebox")->text(), QStringLiteral("05/03/2014"));

    // The holder now has this line but nothing of what is stored, so saving it would not be a true
    // copy of the list.
    find<ListHolder>("filtsource")->addLine(QStringLiteral("added since start-up"));
    stop();
    EXPECT_EQ(services.errors.size(), 1) << "the unread list is skipped, not reported again";
    EXPECT_TRUE(QFileInfo(dir.filePath("qorv.zte")).isDir());
    EXPECT_EQ(dir.read("qorv.zsb"), QByteArray("A\r\n")) << "the lists after it are written";
}

TEST_F(Startup, RemovesWhatAKilledSaveLeftAndKeepsTheUsersOwnFiles)
{
    // A leftover has a dot, the name of the file being saved, the save mark and six letters or
    // digits. The second one shows that files other than the five lists are covered.
    dir.write(".qorv.zxn.quorvale-save-AbC123", "half");
    dir.write(".Print.txt.quorvale-save-000000", "half");
    // This name begins like a list file but has no save mark, so it stays.
    dir.write("qorv.zxn.bak", "mine");
    start();
    EXPECT_FALSE(dir.exists(".qorv.zxn.quorvale-save-AbC123"));
    EXPECT_FALSE(dir.exists(".Print.txt.quorvale-save-000000"));
    EXPECT_EQ(dir.read("qorv.zxn.bak"), QByteArray("mine"));
}

TEST_F(Startup, DateUsesTheLocaleSeparator)
{
    // Set before start, because the date box is filled during start-up. Only the separator
    // changes, not the order of day, month and year.
    services.localeSeparators.date = QStringLiteral(".");
    start();
    EXPECT_EQ(find<QLineEdit>("datebox")->text(), QStringLiteral("05.03.2014"));
}

} // namespace
