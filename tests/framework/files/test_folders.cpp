/*
 * Checks, on real files, how Folders builds paths, copies, removes and backs up report files, and
 * reads or sets the language byte of tables. The fixture makes a temporary root and points the
 * environment variables and the program folder into it, so these must be in place before a test
 * asks for a path. A test then lays its files, calls Folders and compares what stands on disk
 * through entries and readFile. Names are often spelt in another case than on disk, because
 * lookups must ignore case while results keep a definite spelling. The environment and the program
 * folder are shared by the whole process, so both are put back after each fixture test.
 */
#include "framework/files/Folders.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "support/Files.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <optional>
#include <sys/stat.h>

using vz::Folders;

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvGuard {
public:
    // The old value must be read before the new one is set. Guards on the same variable may nest:
    // the inner one puts back the value of the outer one, as long as it is destroyed first.
    EnvGuard(const char* name, const QString& value) : name_(name)
    {
        // A variable that was unset leaves old_ empty, which keeps "unset" apart from "set to an
        // empty text".
        if (qEnvironmentVariableIsSet(name))
            old_ = qEnvironmentVariable(name);
        qputenv(name, QFile::encodeName(value));
    }
    // Unsetting matters for a variable that did not exist before: an empty value left behind would
    // still count as set.
    ~EnvGuard()
    {
        if (old_)
            qputenv(name_, QFile::encodeName(*old_));
        else
            qunsetenv(name_);
    }

private:
    // The pointer is kept, not the text, so the name must outlive the guard; the tests pass
    // literals.
    const char* name_;
    std::optional<QString> old_;
};

// Gives a marker text for a file that cannot be opened, so that a missing file does not pass for
// an empty one in a comparison.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Names in a folder, sorted; subfolders end with "/".
QStringList entries(const QString& dir)
{
    // Must come before the listing: a folder listed while work on its files is still under way
    // could show names that are about to change.
    vz::support::waitForFileWork();
    QStringList names;
    // Hidden and System are asked for so that dot files and dangling links show up too; a leftover
    // of a copy would otherwise go unnoticed.
    for (const QFileInfo& i : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        names << (i.isDir() ? i.fileName() + "/" : i.fileName());
    // Sorted by character code, capitals before small letters, and the expected lists rely on it:
    // REPORT.XML comes before a.DBF, and Titlist.dbf before report.xml.
    names.sort();
    return names;
}

// A table of one text field, written byte by byte as dBase lays it out.
QByteArray dbfBytes(char languageByte)
{
    // Bytes left at zero count too: 4 to 7 hold the number of records, so the table is empty until
    // a test raises byte 4.
    QByteArray h(32, '\0');
    h[0] = 0x03;
    h[1] = char(110);
    h[2] = 1;
    h[3] = 1;
    h[8] = 65; // header: 32 + one field descriptor + terminator
    h[10] = 11; // record: deletion flag + 10
    // The one byte that differs between the tables made here, which lets tests compare whole files
    // after a change of it.
    h[29] = languageByte;
    QByteArray field(32, '\0');
    // Replaces four bytes by four, so the descriptor keeps its 32 bytes and the rest of the name
    // stays zero.
    field.replace(0, 4, "NAME");
    field[11] = 'C';
    field[16] = 10;
    // 0x0D closes the field descriptors and 0x1A the file, 66 bytes in all. A record has to go in
    // before that last byte.
    return h + field + QByteArray(1, 0x0D) + QByteArray(1, 0x1A);
}

// A program folder, a data folder and a temporary folder of the test's own.
class FoldersTest : public ::testing::Test {
protected:
    // Has to stay the first member: the paths and guards below are built from it in order.
    // Destruction runs backwards, so the environment is restored before the folder is deleted.
    QTemporaryDir root;
    QString prog = root.path() + "/prog";
    QString data = root.path() + "/data";
    QString tmp = root.path() + "/tmp";
    EnvGuard dataHome{"XDG_DATA_HOME", data};
    EnvGuard tmpdir{"TMPDIR", tmp};
    EnvGuard runtime{"XDG_RUNTIME_DIR", root.path() + "/run"};
    EnvGuard cacheHome{"XDG_CACHE_HOME", root.path() + "/cache"};

    void SetUp() override
    {
        // The data folder is not made here, so that a test can see Folders create it. If this
        // fails, the program folder is not set and the test body does not run.
        ASSERT_TRUE(QDir().mkpath(prog + "/db") && QDir().mkpath(tmp) && QDir().mkpath(root.path() + "/run"));
        vz::paths::setProgramFolder(prog);
    }
    // Runs before the temporary root is deleted, so the process does not keep a program folder
    // that is gone.
    void TearDown() override { vz::paths::setProgramFolder(QString()); }
};

} // namespace

// An empty path stays empty: with a slash added it would name the root of the file system.
TEST(AppendSlash, EndsAPathWithExactlyOneSlash)
{
    const struct {
        const char* path;
        const char* result;
    } cases[] = {
        {"/home/user/report", "/home/user/report/"},
        {"/home/user/report/", "/home/user/report/"},
        {"report", "report/"},
        {"/", "/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Folders::AppendSlash(QString::fromUtf8(c.path)), QString::fromUtf8(c.result)) << c.path;
}

// Of these paths only the program folder itself ends with a slash. No template folder exists here,
// so the names come back as they were asked for.
TEST_F(FoldersTest, ProgramPathsLieBelowTheProgramFolder)
{
    EXPECT_EQ(Folders::GetProgramFolderPath(), prog + "/");
    EXPECT_EQ(Folders::GetProgramDbFolderPath(), prog + "/db");
    // The backslash of the asked path becomes a slash, since on this platform it would otherwise
    // be part of a file name.
    EXPECT_EQ(Folders::GetTemplatesPath("Quarter\\854"), prog + "/db/Quarter/854");
    EXPECT_EQ(Folders::GetTemplatesPath("Annual/cp"), prog + "/db/Annual/cp");
    // The ".." parts are dropped rather than followed, which keeps the result below db.
    EXPECT_EQ(Folders::GetTemplatesPath("../../etc"), prog + "/db/etc");
    EXPECT_EQ(Folders::GetProgramOsoblyvaFolderPath(), prog + "/db/osoblyva");
    EXPECT_EQ(Folders::GetProgramJurfactFolderPath(), prog + "/db/prat/jurfact");
}

// Once the folder exists, its spelling on disk wins over the asked one, because the path must open
// on a file system that tells case apart.
TEST_F(FoldersTest, TemplateFoldersAreFoundWhateverTheirCase)
{
    ASSERT_TRUE(QDir().mkpath(prog + "/db/QUARTER/854"));
    EXPECT_EQ(Folders::GetTemplatesPath("Quarter\\854"), prog + "/db/QUARTER/854");
    EXPECT_EQ(Folders::GetTemplatesPath("quarter"), prog + "/db/QUARTER");
}

TEST_F(FoldersTest, UserFilesFolderIsCreatedUnderTheDataFolder)
{
    const QString user = data + "/Vedar/VedarZvit";
    EXPECT_EQ(Folders::GetUserFilesFolderPath(), user);
    EXPECT_TRUE(QFileInfo(user).isDir());
    EXPECT_EQ(Folders::GetUserFilesDbFolderPath(), user + "/db");
    // Asking for the db path only names it; the folder above it is created, this one is not.
    EXPECT_FALSE(QFileInfo::exists(user + "/db"));
}

TEST_F(FoldersTest, UserFilesFolderFallsBackToTheProgramFolder)
{
    // A plain file where a parent folder is needed makes creation fail whatever rights the user
    // running the test has.
    vz::support::writeFile(root.path() + "/file", "not a folder");
    // Nested in the fixture's guard for the same variable and destroyed before it, so the values
    // are put back in the right order.
    EnvGuard blocked("XDG_DATA_HOME", root.path() + "/file/share");
    EXPECT_EQ(Folders::GetUserFilesFolderPath(), prog + "/");
    EXPECT_EQ(Folders::GetUserFilesDbFolderPath(), prog + "/db");
}

// Each path is asked twice, before and after the user's file is written, so an answer remembered
// from the first call would fail. The program copies do not exist here: their path is the answer
// even so.
TEST_F(FoldersTest, DatabasePathsSwitchToTheUsersCopyOnceItExists)
{
    const QString userDb = data + "/Vedar/VedarZvit/db";
    const struct {
        QString (*path)();
        QString programCopy;
        const char* userFile; // spelt differently from the program's name on purpose
    } cases[] = {
        {&Folders::GetReferenceDbPath, prog + "/db/Reference.mdb", "REFERENCE.MDB"},
        {&Folders::GetOsoblyvaDbPath, prog + "/db/osoblyva/Osoblyva.mdb", "osoblyva.mdb"},
        {&Folders::GetJurfactDbPath, prog + "/db/prat/jurfact/JurFact.mdb", "Jurfact.mdb"},
    };
    for (const auto& c : cases) {
        // The user's files of the earlier cases already exist by now, so this also shows that each
        // database switches by its own file alone.
        EXPECT_EQ(c.path(), c.programCopy) << c.userFile;
        vz::support::writeFile(userDb + "/" + c.userFile, "db");
        EXPECT_EQ(c.path(), userDb + "/" + c.userFile);
    }
}

TEST_F(FoldersTest, TemporaryFoldersArePrivate)
{
    EXPECT_EQ(Folders::GetTempDirWinAPI(), tmp + "/");
    EXPECT_EQ(Folders::GetProgramTempPath(), tmp + "/VedarZvit");
    struct stat st {};
    // lstat looks at the entry itself; stat would follow a link and report the folder behind it.
    ASSERT_EQ(::lstat(QFile::encodeName(tmp + "/VedarZvit").constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask includes the set-id and sticky bits, so the mode must be exactly 0700, with nothing
    // for group or others.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(Folders::GetOsoblyvaTempPath(), tmp + "/VedarZvit/os");

    // rmdir removes only an empty folder, so this also proves that asking for the "os" path did
    // not create it.
    ASSERT_TRUE(QDir().rmdir(tmp + "/VedarZvit"));
    // A link now stands where the temporary folder should be. Although it leads to a real folder
    // it is not accepted, and the path moves to the runtime folder.
    ASSERT_TRUE(QFile::link(root.path(), tmp + "/VedarZvit"));
    EXPECT_EQ(Folders::GetProgramTempPath(), root.path() + "/run/VedarZvit");
}

TEST_F(FoldersTest, RemovingReportFilesLeavesOtherFilesAndSubfolders)
{
    const QString dir = root.path() + "/Report";
    for (const char* name : {"REPORT.XML", "a.DBF", "b.dbt", "C.Dbf", "d.DBT", "ReportNoRNOKPP.xml", "print.rtf", "report.xml.txt"})
        vz::support::writeFile(dir + "/" + name, name);
    vz::support::writeFile(dir + "/backup/old.dbf", "kept");

    // With false only report files go, in whatever case they are spelt; with true, further down,
    // the remaining files go as well. Subfolders and their contents stay both times.
    EXPECT_TRUE(Folders::RemoveAllFiles(dir, false));
    EXPECT_EQ(entries(dir), QStringList({"ReportNoRNOKPP.xml", "backup/", "print.rtf", "report.xml.txt"}));
    EXPECT_EQ(entries(dir + "/backup"), QStringList({"old.dbf"}));

    EXPECT_TRUE(Folders::RemoveAllFiles(dir, true));
    EXPECT_EQ(entries(dir), QStringList({"backup/"}));
    EXPECT_EQ(entries(dir + "/backup"), QStringList({"old.dbf"}));

    // A folder that does not exist has nothing to remove, which counts as success.
    EXPECT_TRUE(Folders::RemoveAllFiles(root.path() + "/missing", true));
}

// The whole name of the XML file must match, but for tables the last extension is enough. So
// report.xml.bak fails by its ending, and "dbf" fails because it has no extension.
TEST_F(FoldersTest, ReportFilesAreReportXmlAndTablesInAnyCase)
{
    const struct {
        const char* name;
        bool report;
    } cases[] = {
        {"report.xml", true}, {"Report.xml", true}, {"REPORT.XML", true}, {"Titlist.dbf", true},
        {"TITLIST.DBF", true}, {"Zob_ip.DbT", true}, {"ReportNoRNOKPP.xml", false}, {"Report.rtf", false},
        {"report.xml.bak", false}, {"dbf", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Folders::IsReportFile(c.name), c.report) << c.name;
}

TEST_F(FoldersTest, CopyingAFileRespectsTheTargetWhateverItsCase)
{
    // Source and target are spelt differently on purpose: the file on disk is TitList.DBF, the
    // copy is asked for as Titlist.dbf and takes the asked spelling.
    const QString src = root.path() + "/src";
    const QString dst = root.path() + "/dst";
    const struct {
        const char* existing; // a target file before the copy, or nullptr
        bool overwrite;
        bool copied;
        QStringList after;    // the target folder afterwards
        const char* content;  // of the one file there
    } cases[] = {
        {nullptr, false, true, {"Titlist.dbf"}, "new"},
        {nullptr, true, true, {"Titlist.dbf"}, "new"},
        {"Titlist.dbf", false, false, {"Titlist.dbf"}, "old"},
        {"Titlist.dbf", true, true, {"Titlist.dbf"}, "new"},
        {"TITLIST.DBF", false, false, {"TITLIST.DBF"}, "old"},
        {"TITLIST.DBF", true, true, {"Titlist.dbf"}, "new"},
    };
    // One file alone, and among others copied in one pass, synced or laid fresh (which replaces a
    // file all the same when it may).
    enum Way { Alone, Batch, Fresh };
    for (const Way way : {Alone, Batch, Fresh}) {
        const bool batch = way != Alone;
        const auto laying = way == Fresh ? Folders::Laying::Fresh : Folders::Laying::Synced;
        for (const auto& c : cases) {
            // Both folders are emptied for each case, as a file left by the case before would
            // decide the next one.
            QDir(src).removeRecursively();
            QDir(dst).removeRecursively();
            vz::support::writeFile(src + "/TitList.DBF", "new"); // the source is found without regard to case
            QDir().mkpath(dst);
            if (c.existing)
                vz::support::writeFile(dst + "/" + c.existing, "old");
            const std::string what = std::string(c.existing ? c.existing : "none") + (c.overwrite ? " overwrite" : "")
                + (way == Batch ? " batch" : way == Fresh ? " fresh" : "");
            // CopyFilesInto returns the names it did not copy. Absent.dbf has no source and is
            // reported in each case, and being first it also shows that a failure does not stop
            // the copies after it.
            if (batch)
                EXPECT_EQ(Folders::CopyFilesInto({{"Absent.dbf", src}, {"Titlist.dbf", src}}, dst, c.overwrite, laying),
                          c.copied ? QStringList{"Absent.dbf"} : (QStringList{"Absent.dbf", "Titlist.dbf"}))
                    << what;
            else
                EXPECT_EQ(Folders::myCopyFile("Titlist.dbf", src, dst, c.overwrite), c.copied) << what;
            // Replacing TITLIST.DBF must leave one file, not two that differ only in case.
            EXPECT_EQ(entries(dst), c.after) << what;
            EXPECT_EQ(readFile(dst + "/" + c.after[0]), QByteArray(c.content)) << what;
        }
    }
}

// The two sources stand for one table, since their names differ only in case. The second therefore
// meets the copy the first has just laid, although the target was empty when the pass began.
TEST_F(FoldersTest, CopyingInOnePassKnowsWhatItLaidItself)
{
    const QString a = root.path() + "/a";
    const QString b = root.path() + "/b";
    const QString dst = root.path() + "/dst";
    vz::support::writeFile(a + "/Titlist.dbf", "a");
    vz::support::writeFile(b + "/TITLIST.DBF", "b");
    const struct {
        bool overwrite;
        QStringList notCopied;
        QStringList after;
        const char* content;
    } cases[] = {
        {false, {"TITLIST.DBF"}, {"Titlist.dbf"}, "a"},
        {true, {}, {"TITLIST.DBF"}, "b"},
    };
    // Laid fresh, the first copy stands under its name at once; the second replaces it all the same.
    for (const auto laying : {Folders::Laying::Synced, Folders::Laying::Fresh})
        for (const auto& c : cases) {
            QDir(dst).removeRecursively();
            QDir().mkpath(dst);
            const bool fresh = laying == Folders::Laying::Fresh;
            // The list is worked in order: without overwriting the second copy is refused and "a"
            // stays, with it "b" replaces both content and spelling.
            EXPECT_EQ(Folders::CopyFilesInto({{"Titlist.dbf", a}, {"TITLIST.DBF", b}}, dst, c.overwrite, laying),
                      c.notCopied)
                << fresh;
            EXPECT_EQ(entries(dst), c.after) << fresh;
            EXPECT_EQ(readFile(dst + "/" + c.after[0]), QByteArray(c.content)) << fresh;
        }
}

TEST_F(FoldersTest, CopyingInOnePassPutsEveryCopyInPlaceAndKeepsWhatItReplacedMayDo)
{
    const QString src = root.path() + "/src";
    const QString dst = root.path() + "/dst";
    QList<std::pair<QString, QString>> copies;
    QStringList names;
    for (int i = 0; i < 5; ++i) {
        const QString name = QString("T%1.dbf").arg(i);
        vz::support::writeFile(src + "/" + name, name.toUtf8());
        copies.append({name, src});
        names << name;
    }
    // Only T0.dbf exists beforehand, so it is the one copy that replaces something; the other four
    // are new.
    vz::support::writeFile(dst + "/T0.dbf", "old");
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // A read-only target does not stop the replacing, and its mode must pass to the new file.
    ASSERT_TRUE(QFile::setPermissions(dst + "/T0.dbf", readOnly));
    EXPECT_EQ(Folders::CopyFilesInto(copies, dst, true), QStringList());
    EXPECT_EQ(entries(dst), names); // nothing left aside
    for (const QString& name : names)
        EXPECT_EQ(readFile(dst + "/" + name), name.toUtf8());
    // Compares the exact mode bits, so a right that was added would fail as well as one that was
    // lost.
    EXPECT_EQ(std::filesystem::status(vz::files::toPath(dst + "/T0.dbf")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read
                  | std::filesystem::perms::others_read);
    // A copy that replaced nothing has no mode to take over, and its owner can write it.
    EXPECT_TRUE(QFileInfo(dst + "/T1.dbf").permissions().testFlag(QFile::WriteOwner));
}

TEST_F(FoldersTest, ManyTablesLaidFreshAreEachCopiedWholeAndTheRefusedNamedInTheirOrder)
{
    // As many as a report's templates, so that laid fresh into a folder they are copied side by
    // side, and the same into a save's stage; among them sources that are missing or a folder, a
    // file the target holds already and a name that is no plain name.
    for (const QString& target : {QString("dst"), vz::files::stageName().replace("XXXXXX", "abcdef")}) {
        SCOPED_TRACE(target.toStdString());
        const QString src = root.path() + "/src";
        const QString dst = root.path() + "/" + target;
        // The source is built anew for each of the two targets; the target folders have different
        // names and do not meet.
        QDir(src).removeRecursively();
        QList<std::pair<QString, QString>> copies;
        QStringList refused, laid;
        for (int i = 0; i < 120; ++i) {
            // Three digits with leading zeros make the sorted order of the names the same as the
            // order of the numbers.
            const QString name = QString("T%1.dbf").arg(i, 3, 10, QChar('0'));
            copies.append({name, src});
            // Holds for 5, 42, 79 and 116: these names are asked for but have no source file.
            if (i % 37 == 5) {
                refused << name;
                continue;
            }
            // A folder bears the name of the table here, and a folder is not copied as a file.
            if (i == 60) {
                QDir().mkpath(src + "/" + name);
                refused << name;
                continue;
            }
            // Length and letter both depend on i, so a copy that was cut short or mixed up with
            // its neighbour shows. T000 is empty and T119 has 35,700 bytes.
            vz::support::writeFile(src + "/" + name.toUpper(), QByteArray(i * 300, char('a' + i % 26)));
            laid << name;
        }
        // Overwriting is off below, so this file blocks T100.dbf although its extension is in
        // capitals.
        vz::support::writeFile(dst + "/T100.DBF", "old");
        // Stands between T049 and T050 in the list, which fixes its place among the refused names.
        copies.insert(50, {"../T001.dbf", src});
        refused.insert(refused.indexOf("T079.dbf") + 1, "T100.dbf");
        laid.removeOne("T100.dbf");
        // Before this the list is T005, T042, T060, T079, T100, T116. Index 2 puts the new name
        // after T042 and before T060, matching its place at 50 in the copies.
        refused.insert(2, "../T001.dbf");

        // Compares the order as well as the names: copies that run side by side may finish in
        // another order, but the refused ones are named in the order of the list.
        EXPECT_EQ(Folders::CopyFilesInto(copies, dst, false, Folders::Laying::Fresh), refused);
        QStringList expected = laid;
        expected << "T100.DBF";
        expected.sort();
        // 114 tables are laid, plus the old T100.DBF, which keeps its spelling.
        EXPECT_EQ(entries(dst), expected);
        for (const QString& name : laid)
            EXPECT_EQ(readFile(dst + "/" + name), readFile(src + "/" + name.toUpper())) << name.toStdString();
        EXPECT_EQ(readFile(dst + "/T100.DBF"), QByteArray("old"));
    }
}

TEST_F(FoldersTest, CopyingNeverWritesThroughATargetThatIsALink)
{
    const QString src = root.path() + "/src";
    const QString dst = root.path() + "/dst";
    const QString outside = root.path() + "/outside.dbf";
    vz::support::writeFile(src + "/Titlist.dbf", "new");
    QDir().mkpath(dst);
    vz::support::writeFile(outside, "outside");
    ASSERT_TRUE(QFile::link(outside, dst + "/Titlist.dbf"));
    // Overwriting is allowed here, yet the copy is refused. The checks after it show that neither
    // the file behind the link nor the link itself was touched.
    EXPECT_FALSE(Folders::myCopyFile("Titlist.dbf", src, dst, true));
    EXPECT_EQ(readFile(outside), QByteArray("outside"));
    EXPECT_TRUE(QFileInfo(dst + "/Titlist.dbf").isSymLink());
}

TEST_F(FoldersTest, CopyingRefusesNamesThatAreNotPlainFileNames)
{
    const QString src = root.path() + "/src";
    const QString dst = root.path() + "/dst";
    vz::support::writeFile(src + "/a.dbf", "a");
    vz::support::writeFile(root.path() + "/outside.dbf", "outside");
    // This file exists in the source and its subfolder in the target, so "sub/b.dbf" can only be
    // refused for its name, not for want of a file or folder.
    vz::support::writeFile(src + "/sub/b.dbf", "b");
    QDir().mkpath(dst + "/sub");
    for (const char* name : {"../outside.dbf", "sub/b.dbf", "/etc/passwd", "..", ".", ""})
        EXPECT_FALSE(Folders::myCopyFile(name, src, dst, true)) << name;
    // A plain name without a source gives the same false as a bad name.
    EXPECT_FALSE(Folders::myCopyFile("missing.dbf", src, dst, true));
    EXPECT_EQ(entries(dst), QStringList({"sub/"}));
    EXPECT_EQ(entries(dst + "/sub"), QStringList());
}

TEST_F(FoldersTest, CopyFileDbfCopiesOrKeepsByItsFlag)
{
    const QString src = root.path() + "/src";
    const QString dst = root.path() + "/dst";
    vz::support::writeFile(src + "/BP73_A.DBF", "new");
    vz::support::writeFile(dst + "/bp73_a.dbf", "old");
    // The last argument means "keep what is there", the reverse of the overwrite flag of
    // myCopyFile: true leaves the old file alone, false replaces it.
    EXPECT_FALSE(Folders::CopyFileDbf(src + "/Bp73_a.dbf", dst + "/Bp73_a.dbf", true));
    EXPECT_EQ(entries(dst), QStringList({"bp73_a.dbf"}));
    EXPECT_EQ(readFile(dst + "/bp73_a.dbf"), "old");

    EXPECT_TRUE(Folders::CopyFileDbf(src + "/Bp73_a.dbf", dst + "/Bp73_a.dbf", false));
    // The replaced file takes the spelling of the target path that was asked for.
    EXPECT_EQ(entries(dst), QStringList({"Bp73_a.dbf"}));
    EXPECT_EQ(readFile(dst + "/Bp73_a.dbf"), "new");

    // Source and target names may differ in this call. Nothing stands under the new name, so the
    // flag does not hold the copy back.
    EXPECT_TRUE(Folders::CopyFileDbf(src + "/Bp73_a.dbf", dst + "/Oblig_ip.dbf", true)); // a new name
    EXPECT_EQ(readFile(dst + "/Oblig_ip.dbf"), "new");
    EXPECT_FALSE(Folders::CopyFileDbf(src + "/missing.dbf", dst + "/x.dbf", false));
    EXPECT_FALSE(QFileInfo::exists(dst + "/x.dbf"));
}

TEST_F(FoldersTest, CopyAllFilesCopiesFilesButNotSubfolders)
{
    const QString src = root.path() + "/src";
    const QString dst = root.path() + "/dst";
    vz::support::writeFile(src + "/A.DBF", "a");
    vz::support::writeFile(src + "/b.dbt", "b");
    vz::support::writeFile(src + "/sub/c.dbf", "c");
    vz::support::writeFile(dst + "/a.dbf", "old");
    QDir().mkpath(dst);

    // The result counts the files copied: b.dbt is new, A.DBF is held back by a.dbf, and the file
    // in the subfolder is not looked at.
    EXPECT_EQ(Folders::CopyAllFiles(src, dst, false), 1);
    EXPECT_EQ(entries(dst), QStringList({"a.dbf", "b.dbt"}));
    EXPECT_EQ(readFile(dst + "/a.dbf"), "old");

    // Both files are copied now, and the replaced one takes the spelling of the source.
    EXPECT_EQ(Folders::CopyAllFiles(src, dst, true), 2);
    EXPECT_EQ(entries(dst), QStringList({"A.DBF", "b.dbt"}));
    EXPECT_EQ(readFile(dst + "/A.DBF"), "a");
}

// A report is its report.xml, or its tables once one holds a record (a report saved without
// report.xml); empty tables laid from the templates hold nothing to keep.
TEST_F(FoldersTest, BackupTakesAReportWithOrWithoutReportXmlAndLeavesEmptyTemplatesAlone)
{
    // Makes a table of one record: the count in byte 4 becomes 1, and the record goes in before
    // the closing 0x1A. It is 11 bytes long, a space as deletion flag and ten for the field, as
    // the header says.
    QByteArray oneRecord = dbfBytes(38);
    oneRecord[4] = 1;
    oneRecord.insert(oneRecord.size() - 1, " NAME      ");
    // A table that cannot be read counts as holding data, so it is backed up rather than passed
    // over. In a report that is backed up, its empty tables go along too.
    const struct {
        const char* name;
        QList<std::pair<QString, QByteArray>> files;
        QStringList backedUp; // empty: no backup folder
    } cases[] = {
        {"report.xml alone", {{"report.xml", "r"}, {"a.dbf", dbfBytes(38)}}, {"a.dbf", "report.xml"}},
        {"a table with a record",
         {{"Obl_inf.DBF", oneRecord}, {"Obl_inf.dbt", "m"}, {"Zmist.dbf", dbfBytes(38)}, {"print.rtf", "p"}},
         {"Obl_inf.DBF", "Obl_inf.dbt", "Zmist.dbf"}},
        {"a table that cannot be read", {{"a.dbf", "x"}}, {"a.dbf"}},
        {"empty templates", {{"a.dbf", dbfBytes(38)}, {"a.dbt", "m"}}, {}},
        {"no report file", {{"ReportNoRNOKPP.xml", "x"}}, {}},
    };
    for (const auto& c : cases) {
        const QString dir = root.path() + "/" + c.name;
        for (const auto& [file, bytes] : c.files)
            vz::support::writeFile(dir + "/" + file, bytes);
        // True also when there was nothing to back up, so whether a backup was made shows only by
        // its folder.
        EXPECT_TRUE(Folders::BackupReport(dir, dir)) << c.name;
        EXPECT_EQ(QDir(dir + "/backup").exists(), !c.backedUp.isEmpty()) << c.name;
        if (c.backedUp.isEmpty())
            continue;
        EXPECT_EQ(entries(dir + "/backup"), c.backedUp) << c.name;
        for (const QString& file : c.backedUp)
            EXPECT_EQ(readFile(dir + "/backup/" + file), readFile(dir + "/" + file))
                << c.name << " " << file.toStdString();
    }
}

TEST_F(FoldersTest, BackupHoldsExactlyTheReportFilesOfTheSource)
{
    const QString work = root.path() + "/Work";
    const QString result = root.path() + "/Result";
    vz::support::writeFile(work + "/REPORT.XML", "report new");
    vz::support::writeFile(work + "/a.DBF", "a new");
    vz::support::writeFile(work + "/b.dbt", "b new");
    vz::support::writeFile(work + "/ReportNoRNOKPP.xml", "not a report file");
    vz::support::writeFile(work + "/print.rtf", "printout");
    // An earlier backup: stale report files go, other files stay.
    vz::support::writeFile(result + "/Backup/Report.xml", "report old");
    vz::support::writeFile(result + "/Backup/a.dbf", "a old");
    vz::support::writeFile(result + "/Backup/stale.DBF", "stale");
    vz::support::writeFile(result + "/Backup/notes.txt", "notes");

    // Source and result are different folders here. The old a.dbf must give way to a.DBF and
    // stale.DBF must go, or the backup would mix tables of two reports.
    EXPECT_TRUE(Folders::BackupReport(work, result));
    const QString backup = result + "/Backup"; // the folder found whatever its case
    EXPECT_EQ(entries(result), QStringList({"Backup/"}));
    EXPECT_EQ(entries(backup), QStringList({"REPORT.XML", "a.DBF", "b.dbt", "notes.txt"}));
    EXPECT_EQ(readFile(backup + "/REPORT.XML"), "report new");
    EXPECT_EQ(readFile(backup + "/a.DBF"), "a new");
    EXPECT_EQ(readFile(backup + "/notes.txt"), "notes");

    // Real copies: emptying the report folder, as a save does, keeps the backup whole.
    EXPECT_TRUE(Folders::RemoveAllFiles(work, false));
    // A link would dangle as soon as the report folder is emptied.
    EXPECT_FALSE(QFileInfo(backup + "/a.DBF").isSymLink());
    EXPECT_EQ(readFile(backup + "/b.dbt"), "b new");
}

// Source and result are the same folder, so the backup lies inside the folder that is emptied
// next. It survives because RemoveAllFiles does not go into subfolders.
TEST_F(FoldersTest, BackupInsideTheReportFolderSurvivesEmptyingIt)
{
    const QString dir = root.path() + "/Report";
    vz::support::writeFile(dir + "/report.xml", "r");
    vz::support::writeFile(dir + "/Titlist.dbf", "t");
    EXPECT_TRUE(Folders::BackupReport(dir, dir));
    EXPECT_TRUE(Folders::RemoveAllFiles(dir, false));
    EXPECT_EQ(entries(dir), QStringList({"backup/"}));
    EXPECT_EQ(entries(dir + "/backup"), QStringList({"Titlist.dbf", "report.xml"}));
}

TEST_F(FoldersTest, BackupReportsWhenItsFolderCannotBeMade)
{
    const QString dir = root.path() + "/Report";
    vz::support::writeFile(dir + "/report.xml", "r");
    // A plain file already has the name of the backup folder, so the folder cannot be made and the
    // failure must reach the caller as false.
    vz::support::writeFile(root.path() + "/Result/backup", "a file in the way");
    EXPECT_FALSE(Folders::BackupReport(dir, root.path() + "/Result"));
}

// Only a zero byte in a table is filled with 38. The value 0x57 is already set and stays, while
// the memo file and the .bak file keep their zero because they are not tables by extension.
TEST_F(FoldersTest, RepairSetsOnlyAMissingLanguageByteOfTables)
{
    const QString dir = root.path() + "/Report";
    const struct {
        const char* name;
        char before;
        char after;
    } cases[] = {
        {"a.DBF", 0, 38}, {"b.dbf", 0, 38}, {"c.Dbf", 38, 38}, {"d.dbf", 0x57, 0x57},
        {"m.DBT", 0, 0}, {"e.dbf.bak", 0, 0},
    };
    for (const auto& c : cases)
        vz::support::writeFile(dir + "/" + c.name, dbfBytes(c.before));

    Folders::RepairDbfCodepage(dir);
    for (const auto& c : cases) {
        const QByteArray bytes = readFile(dir + "/" + c.name);
        EXPECT_EQ(bytes, dbfBytes(c.after)) << c.name; // nothing else in the file changes
    }
}

TEST_F(FoldersTest, LanguageByteIsReadAndSetInPlace)
{
    const QString dir = root.path() + "/Report";
    vz::support::writeFile(dir + "/TITLIST.DBF", dbfBytes(0));
    // The path is spelt in another case than the file, so reading has to find the file first; the
    // same goes for setting the byte.
    EXPECT_EQ(Folders::GetDbfCodepage(dir + "/Titlist.dbf"), 0);
    Folders::SetDbfCodepage(dir + "/Titlist.dbf");
    EXPECT_EQ(Folders::GetDbfCodepage(dir + "/TITLIST.DBF"), 38);
    EXPECT_EQ(readFile(dir + "/TITLIST.DBF"), dbfBytes(38));
    // One file under its old name: setting the byte did not create a second one in the asked
    // spelling.
    EXPECT_EQ(entries(dir), QStringList({"TITLIST.DBF"}));
}

// Here a failure is thrown, where the copy functions return false, so a caller that works on
// language bytes has to be ready for PlatformError.
TEST_F(FoldersTest, ATableThatCannotBeOpenedRaises)
{
    const QString dir = root.path() + "/Report";
    EXPECT_THROW(Folders::GetDbfCodepage(dir + "/missing.dbf"), vz::PlatformError);
    // Nine bytes end well before the language byte at offset 29, and the repair raises for such a
    // file instead of skipping it.
    vz::support::writeFile(dir + "/short.DBF", "too short");
    EXPECT_THROW(Folders::RepairDbfCodepage(dir), vz::PlatformError);
}

TEST_F(FoldersTest, ACopyOfAReadOnlyTemplateCanBeWritten)
{
    const QString templates = root.path() + "/templates";
    const QString report = root.path() + "/Report";
    vz::support::writeFile(templates + "/Titlist.dbf", dbfBytes(38));
    // The template is read-only, and a copy that took over this mode could not be filled in. Only
    // the mode of a replaced file is kept, and the report folder is empty here.
    ASSERT_TRUE(QFile::setPermissions(templates + "/Titlist.dbf", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QDir().mkpath(report);
    ASSERT_TRUE(Folders::myCopyFile("Titlist.dbf", templates, report, true));
    EXPECT_TRUE(QFileInfo(report + "/Titlist.dbf").permissions().testFlag(QFile::WriteOwner));
}
