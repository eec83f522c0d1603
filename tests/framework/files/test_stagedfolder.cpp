// A folder's tables changed all at once: written into copies, swapped in whole or not at all.
#include "framework/contents/ContentsSteps.h"
#include "framework/files/Folders.h"
#include "framework/files/StagedFolder.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

void put(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray got(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// The folder "report" of `tmp` holding `files` (name, bytes).
QString reportFolder(const QTemporaryDir& tmp, const QList<std::pair<QString, QByteArray>>& files)
{
    const QString dir = tmp.filePath(u"report"_s);
    EXPECT_TRUE(QDir().mkpath(dir));
    for (const auto& [name, bytes] : files)
        put(dir + u'/' + name, bytes);
    return dir;
}

TEST(StagedFolder, CopiesReplaceTheFilesOnlyOnCommitAndLinksAreLeftAlone)
{
    QTemporaryDir tmp;
    const QString dir =
        reportFolder(tmp, {{u"Ker_ip.DBF"_s, "table"}, {u"Ker_ip.dbt"_s, "memo"}, {u"notes.txt"_s, "other"}});
    put(tmp.filePath(u"outside.dbf"_s), "outside");
    ASSERT_TRUE(QFile::link(tmp.filePath(u"outside.dbf"_s), dir + u"/Linked.dbf"_s));

    for (bool commit : {false, true}) {
        {
            StagedFolder stage(dir);
            const QDir copies(stage.path());
            EXPECT_TRUE(stage.path().startsWith(dir + u"/."_s));
            EXPECT_EQ(copies.entryList(QDir::Files, QDir::Name), (QStringList{u"Ker_ip.DBF"_s, u"Ker_ip.dbt"_s}));
            put(copies.filePath(u"Ker_ip.DBF"_s), "changed");
            if (commit)
                stage.commit();
        }
        support::waitForFileWork();
        EXPECT_EQ(got(dir + u"/Ker_ip.DBF"_s), commit ? "changed" : "table");
        EXPECT_EQ(got(dir + u"/Ker_ip.dbt"_s), "memo");
        EXPECT_EQ(got(tmp.filePath(u"outside.dbf"_s)), "outside");
        EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                  (QStringList{u"Ker_ip.DBF"_s, u"Ker_ip.dbt"_s, u"Linked.dbf"_s, u"notes.txt"_s}));
    }
}

// Entries of a folder, hidden ones included.
QStringList entries(const QString& dir)
{
    support::waitForFileWork();
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A save lays every table afresh: the stage starts empty, and what commit() leaves beside the
// staged files depends on the folder: the work folder keeps no other report file, a result folder
// keeps them all. Another spelling of a staged file gives way to it.
TEST(StagedFolder, AFreshOrEmptyStageAddsItsFilesAndTheFreshOneLeavesNoOtherReportFile)
{
    for (const StagedFolder::Start start : {StagedFolder::Start::Fresh, StagedFolder::Start::Empty}) {
        const bool fresh = start == StagedFolder::Start::Fresh;
        SCOPED_TRACE(fresh ? "fresh" : "empty");
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(u"report"_s);
        ASSERT_TRUE(QDir().mkpath(dir + u"/backup"_s));
        put(dir + u"/TITLIST.DBF"_s, "old title");
        put(dir + u"/Ker_ip.dbf"_s, "unticked section");
        put(dir + u"/Report.xml"_s, "old report");
        put(dir + u"/notes.txt"_s, "other");
        {
            StagedFolder stage(dir, start);
            EXPECT_TRUE(entries(stage.path()).isEmpty());
            put(stage.path() + u"/Titlist.dbf"_s, "new title");
            put(stage.path() + u"/Zmist.dbf"_s, "contents");
            stage.commit();
        }
        const QStringList kept = fresh ? QStringList{u"Titlist.dbf"_s, u"Zmist.dbf"_s, u"backup"_s, u"notes.txt"_s}
                                       : QStringList{u"Ker_ip.dbf"_s, u"Report.xml"_s, u"Titlist.dbf"_s,
                                                     u"Zmist.dbf"_s,  u"backup"_s,     u"notes.txt"_s};
        EXPECT_EQ(entries(dir), kept);
        EXPECT_EQ(got(dir + u"/Titlist.dbf"_s), "new title");
        EXPECT_EQ(got(dir + u"/notes.txt"_s), "other");
    }
}

// A folder where a staged file is to go refuses the commit before anything moves: the folder is as
// it was, and the message names the file.
// What `commit` raises; it is given a writer of the new title and contents tables into a stage.
template <typename F>
QString refusedCommit(F&& commit)
{
    const auto write = [](const QString& stage) {
        put(stage + u"/Titlist.dbf"_s, "new title");
        put(stage + u"/Zmist.dbf"_s, "contents");
    };
    try {
        commit(write);
    } catch (const PlatformError& e) {
        return e.message();
    }
    return {};
}

TEST(StagedFolder, AFolderInTheWayRefusesTheCommitBeforeAnyFileMoves)
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(u"report"_s);
    ASSERT_TRUE(QDir().mkpath(dir + u"/zmist.DBF"_s));
    put(dir + u"/Titlist.dbf"_s, "old title");
    for (const StagedFolder::Start start : {StagedFolder::Start::Fresh, StagedFolder::Start::Empty}) {
        const QString message = refusedCommit([&](const auto& write) {
            StagedFolder stage(dir, start);
            write(stage.path());
            stage.commit();
        });
        EXPECT_EQ(message, u"Не вдалося записати файл \"%1/Zmist.dbf\": Це папка, а не файл"_s.arg(dir));
        EXPECT_EQ(entries(dir), (QStringList{u"Titlist.dbf"_s, u"zmist.DBF"_s}));
        EXPECT_EQ(got(dir + u"/Titlist.dbf"_s), "old title");
    }
}

// A file that cannot be replaced after others went in: each of those is put back, one spelt in
// another letter case under its own spelling, so the folder holds its previous files whole.
TEST(StagedFolder, AMoveThatFailsPutsBackTheFilesTheMovesBeforeItReplaced)
{
    for (const StagedFolder::Start start : {StagedFolder::Start::Fresh, StagedFolder::Start::Copies}) {
        SCOPED_TRACE(start == StagedFolder::Start::Fresh ? "fresh" : "copies");
        QTemporaryDir tmp;
        const QString dir = reportFolder(
            tmp,
            {{u"Ker_ip.dbf"_s, "old managers"}, {u"TITLIST.DBF"_s, "old title"}, {u"Zmist.dbf"_s, "old contents"}});
        const QStringList before = entries(dir);
        QString message;
        {
            StagedFolder stage(dir, start);
            if (start == StagedFolder::Start::Copies)
                QFile::remove(stage.path() + u"/TITLIST.DBF"_s);
            put(stage.path() + u"/Ker_ip.dbf"_s, "new managers");
            put(stage.path() + u"/Titlist.dbf"_s, "new title");
            put(stage.path() + u"/Report.xml"_s, "new report");
            put(stage.path() + u"/Zmist.dbf"_s, "new contents");
            support::ImmutableFile locked(dir + u"/Zmist.dbf"_s);
            if (!locked.holds())
                GTEST_SKIP() << "no immutable attribute here";
            try {
                stage.commit();
            } catch (const PlatformError& e) {
                message = e.message();
            }
        }
        EXPECT_EQ(message, u"Не вдалося записати файл \"%1/Zmist.dbf\": Немає доступу до файлу"_s.arg(dir));
        EXPECT_EQ(entries(dir), before);
        EXPECT_EQ(got(dir + u"/Ker_ip.dbf"_s), "old managers");
        EXPECT_EQ(got(dir + u"/TITLIST.DBF"_s), "old title");
        EXPECT_EQ(got(dir + u"/Zmist.dbf"_s), "old contents");
    }
}

TEST(StagedFolder, ASaveChecksBothFoldersBeforeEitherChanges)
{
    // The work folder, committed after the result folder, is the one that refuses.
    QTemporaryDir tmp;
    const QString work = tmp.filePath(u"work"_s);
    const QString result = tmp.filePath(u"result"_s);
    ASSERT_TRUE(QDir().mkpath(work + u"/zmist.DBF"_s));
    ASSERT_TRUE(QDir().mkpath(result));
    put(work + u"/Titlist.dbf"_s, "old work title");
    put(result + u"/Titlist.dbf"_s, "old result title");
    const QString message = refusedCommit([&](const auto& write) {
        SaveStage stage(work, result);
        write(stage.workDir());
        write(stage.resultDir());
        stage.commit();
    });
    EXPECT_EQ(message, u"Не вдалося записати файл \"%1/Zmist.dbf\": Це папка, а не файл"_s.arg(work));
    EXPECT_EQ(entries(work), (QStringList{u"Titlist.dbf"_s, u"zmist.DBF"_s}));
    EXPECT_EQ(got(work + u"/Titlist.dbf"_s), "old work title");
    EXPECT_EQ(entries(result), QStringList{u"Titlist.dbf"_s});
    EXPECT_EQ(got(result + u"/Titlist.dbf"_s), "old result title");
}

// A work folder holding a saved report and an empty result folder, as a save finds them.
struct SaveFolders {
    SaveFolders()
    {
        EXPECT_TRUE(QDir().mkpath(work));
        EXPECT_TRUE(QDir().mkpath(result));
        put(work + u"/Report.xml"_s, "old report");
    }
    QTemporaryDir tmp;
    const QString work = tmp.filePath(u"work"_s);
    const QString result = tmp.filePath(u"result"_s);
};

TEST(StagedFolder, ASaveWritesAsItGoesAndTheBackupWaitsForItsSync)
{
    const SaveFolders folders;
    const QString& work = folders.work;
    const QString& result = folders.result;
    put(work + u"/Titlist.dbf"_s, "old title");
    put(work + u"/notes.txt"_s, "not a report file");

    QList<std::filesystem::path> backup;
    ASSERT_TRUE(Folders::BackupReport(work, result, &backup));
    QStringList listed;
    for (const std::filesystem::path& file : backup)
        listed << files::fromPath(file);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{result + u"/backup/Report.xml"_s, result + u"/backup/Titlist.dbf"_s}));
    EXPECT_EQ(got(result + u"/backup/Titlist.dbf"_s), "old title");

    {
        SaveStage stage(work, result);
        stage.syncWith(backup);
        put(stage.workDir() + u"/Titlist.dbf"_s, "new title");
        stage.startWriting();
        // Written again after the disk was asked to write it, and a file the stage gains later.
        put(stage.workDir() + u"/Titlist.dbf"_s, "newer title");
        put(stage.workDir() + u"/Zmist.dbf"_s, "contents");
        put(stage.resultDir() + u"/Report.xml"_s, "new report");
        stage.startWriting();
        stage.commit();
    }
    EXPECT_EQ(entries(work), (QStringList{u"Titlist.dbf"_s, u"Zmist.dbf"_s, u"notes.txt"_s}));
    EXPECT_EQ(got(work + u"/Titlist.dbf"_s), "newer title");
    EXPECT_EQ(got(result + u"/Report.xml"_s), "new report");
    EXPECT_EQ(got(result + u"/backup/Report.xml"_s), "old report");
    EXPECT_EQ(got(result + u"/backup/Titlist.dbf"_s), "old title");
}

// A save's backup takes the report's files under second names where it can: a table written
// where it lies afterwards (an edit after a failed save, say) gets a copy of its own first, and the
// backup keeps the previous report's bytes.
TEST(StagedFolder, ABackupKeepsThePreviousReportWhenItsTablesAreWrittenLater)
{
    const SaveFolders folders;
    const QString& work = folders.work;
    const QString& result = folders.result;
    const auto table = files::toPath(work) / "Ker_ip.dbf";
    dbf::Table::create(table, {{u"NAME"_s, 'C', 20}});
    {
        dbf::Table t = dbf::Table::open(table, true);
        t.appendRecord({u"перший"_s});
    }
    const QByteArray before = got(work + u"/Ker_ip.dbf"_s);

    QList<std::filesystem::path> backup;
    ASSERT_TRUE(Folders::BackupReport(work, result, &backup));
    EXPECT_EQ(got(result + u"/backup/Ker_ip.dbf"_s), before);
    {
        dbf::Table t = dbf::Table::open(table, true);
        t.appendRecord({u"другий"_s});
    }
    EXPECT_EQ(dbf::Table::open(table).recordCount(), 2);
    EXPECT_EQ(got(result + u"/backup/Ker_ip.dbf"_s), before);
    EXPECT_EQ(got(result + u"/backup/Report.xml"_s), "old report");
    struct stat st{};
    ASSERT_EQ(::stat(table.c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 1u);
    EXPECT_EQ(entries(work), (QStringList{u"Ker_ip.dbf"_s, u"Report.xml"_s}));
}

} // namespace
} // namespace vz
