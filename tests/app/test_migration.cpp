// The databases a user gets on the first start, the special-information and legal-facts
// drop-ins of a new version, and the upgrade of the special-information schema.

#include "app/uMigration.h"

#include "test_fixture.h"

#include "framework/files/Folders.h"
#include "platform/Error.h"
#include "support/Files.h"
#include "support/Tools.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <map>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// Every object of the database as sqlite_master describes it.
QStringList schemaOf(sql::Database& db)
{
    // The sort makes two listings comparable line by line: a table that is dropped and created
    // again may move within sqlite_master, yet it keeps its place here. The creating text is part
    // of each line, so a changed type, default or spelling shows up as a difference. An object
    // without a text, such as an automatic index, ends in a bare "|".
    QStringList lines;
    for (const QVariantList& row :
         db.query(u"select type, name, tbl_name, sql from sqlite_master order by type, name"_s).rows)
        lines << row.at(0).toString() + u'|' + row.at(1).toString() + u'|' + row.at(2).toString() + u'|'
                     + row.at(3).toString();
    return lines;
}

// Per table, its columns as SQLite reads them: name -> declared type (blanks and case aside)
// and whether it is the key.
using Structure = std::map<QString, std::map<QString, QString>>;

// The maps sort tables and columns by name, so column order does not count: a column appended by
// an upgrade equals the same column in the middle of a shipped table. "varchar (10)" and
// "VARCHAR(10)" both read VARCHAR(10). The " key" mark is added after the blanks are removed and
// so keeps its own, as in "INTEGER key".
Structure structureOf(sql::Database& db)
{
    Structure s;
    for (const QString& table : db.tables())
        for (const sql::ColumnInfo& c : db.columns(table))
            s[table.toLower()][c.name.toLower()] =
                c.declaredType.toUpper().remove(u' ') + (c.primaryKey ? u" key"_s : QString());
    return s;
}

// Only for failure messages: one line per table, such as "kredit_o: dt_od=DATETIME
// vd_kred=VARCHAR(2)", in the sorted order of the maps, so that two printed structures can be
// compared by eye.
std::string describe(const Structure& s)
{
    std::string out;
    for (const auto& [table, columns] : s) {
        out += table.toStdString() + ":";
        for (const auto& [name, type] : columns)
            out += " " + name.toStdString() + "=" + type.toStdString();
        out += "\n";
    }
    return out;
}

// Each caller passes a path where no file lies yet, and the third argument of open is given only
// here. The password is the one the tests open the file with later. The database is closed before
// returning, because callers go on to read the file's bytes or let the program move it.
void makeDatabase(const QString& file, const QString& script)
{
    sql::Database db;
    db.open(file.toStdString(), settings::databasePassword(), true);
    db.execScript(script);
    db.close();
}

// Shared by all suites of the file. A test works with the program folder set up by the base
// fixture unless it calls useProgramFolderWith, which puts a folder of its own in its place.
class Migration : public apptest::AppTest {
protected:
    QString programOsoblyva() const { return QStringLiteral(VZ_PROGRAM_DIR "/db/osoblyva/Osoblyva.mdb"); }

    // A program folder of the test's own holding only the given databases of the build's.
    void useProgramFolderWith(const QStringList& files)
    {
        // Both database folders are made even when the list is empty, so a case without a program
        // copy differs by a missing file and not by a missing folder. A failed ASSERT leaves only
        // this helper; the calling test runs on.
        const QString folder = root.filePath(u"program"_s);
        for (const char* sub : {"db/osoblyva", "db/prat/jurfact"})
            ASSERT_TRUE(QDir().mkpath(folder + u'/' + QString::fromLatin1(sub)));
        // The names are relative to the program folder and keep their subfolders. QFile::copy does
        // not overwrite, so the same file cannot be laid twice within one test.
        for (const QString& f : files)
            ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR) + u'/' + f, folder + u'/' + f)) << f.toStdString();
        paths::setProgramFolder(folder);
    }

    QStringList userFiles() const
    {
        // Sorted bare names, so that the lists taken before and after a start can be compared
        // directly.
        QStringList names = QDir(userDbFolder()).entryList(QDir::Files, QDir::Name);
        return names;
    }

    // The one set-aside file {prefix}{time stamp}.mdb of the user folder, empty when there is
    // not exactly one.
    QString setAside(const QString& prefix) const
    {
        // The prefix carries the underscore: "Osoblyva_" finds Osoblyva_20230501120000.mdb but
        // neither Osoblyva.mdb nor a stamped file that kept the ending .mdx. It goes into the
        // pattern unescaped, so it must hold no special characters of regular expressions.
        const QRegularExpression re(u"^"_s + prefix + u"\\d{14}\\.mdb$"_s);
        const QStringList found = userFiles().filter(re);
        // Two matches give the same empty string as none, so a non-empty result also proves that
        // only one file was set aside.
        return found.size() == 1 ? userDbFolder() + u'/' + found.first() : QString();
    }
};

// ---- the first start ----

using UserDatabases = Migration;

TEST_F(UserDatabases, GivesANewUserACopyOfEachEmptyDatabase)
{
    // The start under test must be a first one: the user folder is not there yet and HandleDropIns
    // has to make it.
    ASSERT_FALSE(QDir(userDbFolder()).exists());
    app::HandleDropIns();

    // The three empty databases lie in three different program folders but end up side by side in
    // the one user folder.
    const std::pair<QString, QString> copies[] = {
        {u"Reference.mdb"_s, Folders::GetProgramDbFolderPath()},
        {u"Osoblyva.mdb"_s, Folders::GetProgramOsoblyvaFolderPath()},
        {u"JurFact.mdb"_s, Folders::GetProgramJurfactFolderPath()},
    };
    for (const auto& [name, programFolder] : copies) {
        const QByteArray program = support::fileBytes(programFolder + u'/' + name);
        // Without this check an unreadable program file and a missing copy could both read as
        // empty and compare equal.
        ASSERT_FALSE(program.isEmpty()) << name.toStdString();
        EXPECT_EQ(support::fileBytes(userDbFolder() + u'/' + name), program) << name.toStdString();
    }
    // Once the copies are laid, the paths the rest of the program asks for must lead to the user's
    // files and not to the program's.
    EXPECT_EQ(Folders::GetReferenceDbPath(), userReferenceDb());
    EXPECT_EQ(Folders::GetOsoblyvaDbPath(), userDbFolder() + u"/Osoblyva.mdb"_s);
}

TEST_F(UserDatabases, LeavesTheUsersOwnDatabasesAlone)
{
    ASSERT_TRUE(QDir().mkpath(userDbFolder()));
    {
        // Where letter case counts in file names, a look-up by the exact name would miss this file
        // and lay an empty Reference.mdb beside it. The content is plain text, so opening it as a
        // database or writing to it would show as well.
        QFile f(userDbFolder() + u"/reference.MDB"_s); // the user's file, in another letter case
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's registers");
    }
    // The first call meets only the user's register file, the second also the databases the first
    // one laid. Neither may touch what is there.
    app::HandleDropIns();
    app::HandleDropIns();
    EXPECT_EQ(support::fileBytes(userDbFolder() + u"/reference.MDB"_s), QByteArray("the user's registers"));
    EXPECT_FALSE(QFile::exists(userDbFolder() + u"/Reference.mdb"_s));
    // One database already present does not stop the others from being laid.
    EXPECT_TRUE(QFile::exists(userDbFolder() + u"/Osoblyva.mdb"_s));
}

TEST_F(UserDatabases, WithoutDropInsNothingIsMovedCopiedOrUpgraded)
{
    // This start lays the usual copies, so that the start under test finds every database present
    // and has nothing to copy.
    app::HandleDropIns();
    // An Osoblyva.mdb of an older structure would be upgraded if anything ran on it.
    ASSERT_TRUE(QFile::remove(userDbFolder() + u"/Osoblyva.mdb"_s));
    makeDatabase(userDbFolder() + u"/Osoblyva.mdb"_s, u"create table kredit_o (e_edrpou VARCHAR(10), vd_kred VARCHAR(1));"_s);
    // The snapshot is taken after the older Osoblyva.mdb has replaced the copy. Names alone would
    // not show an upgrade, which changes a file in place, so the bytes are kept too.
    const QStringList before = userFiles();
    std::map<QString, QByteArray> contents;
    for (const QString& f : before)
        contents[f] = support::fileBytes(userDbFolder() + u'/' + f);

    app::HandleDropIns();

    EXPECT_EQ(userFiles(), before);
    for (const QString& f : before)
        EXPECT_EQ(support::fileBytes(userDbFolder() + u'/' + f), contents[f]) << f.toStdString();
}

// ---- the special-information and legal-facts drop-ins ----

struct DropInCase {
    // Also the last part of the test's name, so it must be unique within the suite and made of
    // letters and digits only.
    const char* label;
    // The user's database, the drop-in and the stamped file are all named from it: Osoblyva.mdb,
    // Osoblyva.mdx and Osoblyva_{time stamp}.
    QString name;        // "Osoblyva" or "JurFact"
    // Used twice: to lay the program's copy in the test's own folder, and to open the build's
    // database that a freshly laid one is compared with.
    QString programFile; // relative to the program folder
    // Whether a database of the user's own lies at target() before the start.
    bool userHas;
    // Whether the program folder holds the empty copy. It decides the outcome only when the user
    // has no database.
    bool programHas;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then show the label instead of a dump of the struct.
void PrintTo(const DropInCase& c, std::ostream* os)
{
    *os << c.label;
}

class SetAsideDropIns : public Migration, public ::testing::WithParamInterface<DropInCase> {
protected:
    // The program folder with the case's empty copy or without, and the user database folder.
    void layFolders()
    {
        // Call this before writing a target or a drop-in: it makes the user folder they are
        // written to.
        QStringList programFiles;
        if (GetParam().programHas)
            programFiles << GetParam().programFile;
        useProgramFolderWith(programFiles);
        ASSERT_TRUE(QDir().mkpath(userDbFolder()));
    }
    QString target() const { return userDbFolder() + u'/' + GetParam().name + u".mdb"_s; }
    QString dropIn() const { return userDbFolder() + u'/' + GetParam().name + u".mdx"_s; }
};

// An older special-information database: upgrading it adds kredit_o.dt_od and the tables the
// upgrade creates. The legal-facts database is never upgraded.
const QString OlderDatabase = u"create table kredit_o (e_edrpou VARCHAR(10), dat_pod DATETIME, vd_kred VARCHAR(1));"
                              "create table marker (who VARCHAR(20)); "_s;

// Three outcomes are told apart. The user has a database: it stays and the drop-in is set aside.
// Only the program has one: its empty copy is laid and the drop-in is set aside. Neither has one:
// the drop-in becomes the user's database. The row in marker tells whose file ended up at the
// target.
TEST_P(SetAsideDropIns, TakeTheDropInOnlyWhenTheUserAndTheProgramHaveNone)
{
    const DropInCase& c = GetParam();
    layFolders();
    const QString target = this->target();
    const QString dropIn = this->dropIn();
    makeDatabase(dropIn, OlderDatabase + u"insert into marker values ('drop-in');"_s);
    // Read before the start, because the drop-in is no longer under this name afterwards.
    const QByteArray dropInBytes = support::fileBytes(dropIn);
    if (c.userHas)
        makeDatabase(target, OlderDatabase + u"insert into marker values ('user');"_s);
    const QByteArray userBytes = support::fileBytes(target);

    // The stamp holds whole seconds. A start at 12:00:00.700 is stamped 12:00:00, which would lie
    // before an exact starting time; the second taken off here allows for that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    app::HandleDropIns();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    EXPECT_FALSE(QFile::exists(dropIn));
    const bool takenAsItIs = !c.userHas && !c.programHas;
    const QString aside = setAside(c.name + u'_');
    if (takenAsItIs) {
        EXPECT_TRUE(aside.isEmpty());
    } else {
        ASSERT_FALSE(aside.isEmpty()) << userFiles().join(u' ').toStdString();
        // A drop-in that is set aside is only renamed. An upgrade of it would change the bytes.
        EXPECT_EQ(support::fileBytes(aside), dropInBytes);
        // For Osoblyva_20230501120000.mdb the base name loses its ending, then mid(8 + 1) skips
        // the name and the underscore and leaves the 14 digits.
        const QString stamp = QFileInfo(aside).completeBaseName().mid(c.name.size() + 1);
        const QDateTime at = QDateTime::fromString(stamp, u"yyyyMMddHHmmss"_s);
        EXPECT_TRUE(at >= before && at <= after) << stamp.toStdString();
    }

    // Only the special-information database changes its structure at the start, so its bytes
    // cannot be compared; the legal-facts database must stay identical to the byte.
    const bool upgraded = c.name == u"Osoblyva";
    sql::Database db;
    db.open(target.toStdString(), settings::databasePassword());
    if (c.userHas || takenAsItIs) {
        EXPECT_EQ(db.scalar(u"select who from marker"_s).toString(), c.userHas ? u"user"_s : u"drop-in"_s);
        if (upgraded) {
            // OlderDatabase has no holdch, so the table can only come from the upgrade.
            EXPECT_TRUE(db.hasTable(u"holdch"_s));
            QStringList columns;
            for (const sql::ColumnInfo& col : db.columns(u"kredit_o"_s))
                columns << col.name + u' ' + col.declaredType;
            // The order counts here: the widened vd_kred, one character before and two now, keeps
            // its place, and the added dt_od comes last.
            EXPECT_EQ(columns, (QStringList{u"e_edrpou VARCHAR(10)"_s, u"dat_pod DATETIME"_s, u"vd_kred VARCHAR(2)"_s,
                                            u"dt_od DATETIME"_s}));
        } else {
            // Closed first, so that the bytes are read from a file no connection holds open.
            db.close();
            EXPECT_EQ(support::fileBytes(target), c.userHas ? userBytes : dropInBytes);
        }
    } else {
        // The program's empty database, as the program ships it.
        sql::Database program;
        program.open(QString(QStringLiteral(VZ_PROGRAM_DIR) + u'/' + c.programFile).toStdString(),
                     settings::databasePassword());
        // The schemas are compared in full, texts included: a laid copy must not carry anything of
        // the drop-in, such as its marker table.
        EXPECT_EQ(schemaOf(db), schemaOf(program));
    }
    db.close();

    // A second start finds no drop-in and changes nothing.
    const QStringList files = userFiles();
    // The stamped file now in the folder must not be taken for a new drop-in, or each start would
    // set it aside again.
    app::HandleDropIns();
    EXPECT_EQ(userFiles(), files);
}

// A drop-in that is no database at all is judged whatever the folders hold: set aside under its
// stamped name and told, the user's database byte for byte as it was, never taken as the user's.
TEST_P(SetAsideDropIns, ADropInThatIsNoDatabaseIsSetAsideAndTold)
{
    const DropInCase& c = GetParam();
    layFolders();
    const QString target = this->target();
    const QString dropIn = this->dropIn();
    {
        // These bytes are neither a plain SQLite file nor one encrypted with the program's
        // password, so the drop-in fails before any question about its tables arises.
        QFile f(dropIn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    if (c.userHas)
        makeDatabase(target, OlderDatabase + u"insert into marker values ('user');"_s);
    const QByteArray userBytes = support::fileBytes(target);

    // Must exist before the start, because it collects the messages the start would show.
    msg::Recorder boxes;
    app::HandleDropIns();
    // A refused file keeps the ending .mdx under its stamped name, while an accepted one that is
    // set aside becomes .mdb. The ending tells the two apart.
    const QStringList aside = userFiles().filter(QRegularExpression(u"^"_s + c.name + u"_\\d{14}\\.mdx$"_s));
    ASSERT_EQ(aside.size(), 1) << userFiles().join(u' ').toStdString();
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests.first().kind, msg::Kind::Error);
    // The whole text is compared, including the full path, since the user has to find the file by
    // it.
    EXPECT_EQ(boxes.requests.first().text,
              u"Нову базу даних "_s + c.name
                  + u".mdx не прийнято: файл пошкоджено, він не є базою даних програми або пароль бази даних інший.\n"
                    "Файл бази даних залишено як\n"_s
                  + userDbFolder() + u'/' + aside.first());
    EXPECT_EQ(support::fileBytes(userDbFolder() + u'/' + aside.first()), QByteArray(8192, 'x'));
    EXPECT_FALSE(QFile::exists(dropIn));
    // A refused drop-in must not hold up the upgrade of the database the user already has, so this
    // one is checked by its row and a new table instead of its bytes.
    if (c.userHas && c.name == u"Osoblyva") {
        // The user's database keeps its rows and still takes this version's structure.
        sql::Database db;
        db.open(target.toStdString(), settings::databasePassword());
        EXPECT_EQ(db.scalar(u"select who from marker"_s).toString(), u"user"_s);
        EXPECT_TRUE(db.hasTable(u"holdch"_s));
    } else if (c.userHas) {
        // With neither a user's nor a program's database there is nothing to lay, and the refused
        // file must not fill the gap.
        EXPECT_EQ(support::fileBytes(target), userBytes);
    } else if (!c.programHas)
        EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(setAside(c.name + u'_').isEmpty());

    // The stamped .mdx is not a drop-in any more: the count stays at one, so the user is not told
    // again at the next start.
    app::HandleDropIns();
    EXPECT_EQ(boxes.requests.size(), 1);
}

// Both tests above run for every case here, under names such as
// Migration/SetAsideDropIns.TakeTheDropInOnlyWhenTheUserAndTheProgramHaveNone/JurFactWithNone.
INSTANTIATE_TEST_SUITE_P(
    Migration, SetAsideDropIns,
    ::testing::Values(
        DropInCase{"OsoblyvaBesideTheUsers", u"Osoblyva"_s, u"db/osoblyva/Osoblyva.mdb"_s, true, true},
        DropInCase{"OsoblyvaBesideTheUsersWithoutAProgramCopy", u"Osoblyva"_s, u"db/osoblyva/Osoblyva.mdb"_s, true, false},
        DropInCase{"OsoblyvaWithOnlyTheProgramCopy", u"Osoblyva"_s, u"db/osoblyva/Osoblyva.mdb"_s, false, true},
        DropInCase{"OsoblyvaWithNone", u"Osoblyva"_s, u"db/osoblyva/Osoblyva.mdb"_s, false, false},
        DropInCase{"JurFactBesideTheUsers", u"JurFact"_s, u"db/prat/jurfact/JurFact.mdb"_s, true, true},
        DropInCase{"JurFactWithOnlyTheProgramCopy", u"JurFact"_s, u"db/prat/jurfact/JurFact.mdb"_s, false, true},
        DropInCase{"JurFactWithNone", u"JurFact"_s, u"db/prat/jurfact/JurFact.mdb"_s, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

// A drop-in taken as the user's database is judged first: one with SQL of its own (a view, a trigger)
// is set aside under its stamped name, named in the message, and the program's empty copy is
// laid in its place as on any start without one.
TEST_F(Migration, ADropInWithSqlOfItsOwnIsSetAsideAndNamed)
{
    for (const QString name : {u"Osoblyva"_s, u"JurFact"_s}) {
        SCOPED_TRACE(name.toStdString());
        // With no program copy and no user database the drop-in would be taken as it is, as the
        // OsoblyvaWithNone and JurFactWithNone cases show. The view is the one difference from a
        // drop-in that is accepted there.
        useProgramFolderWith({});
        // The second round must not see the files of the first. In the first round there is no
        // folder yet, which removeRecursively also reports as success.
        ASSERT_TRUE(QDir(userDbFolder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(userDbFolder()));
        const QString dropIn = userDbFolder() + u'/' + name + u".mdx"_s;
        makeDatabase(dropIn, OlderDatabase + u"create view marker_view as select who from marker;"_s);
        const QByteArray dropInBytes = support::fileBytes(dropIn);
        // A new recorder for each name, so the expected count is one in both rounds.
        msg::Recorder boxes;
        app::HandleDropIns();
        const QStringList aside =
            userFiles().filter(QRegularExpression(u"^"_s + name + u"_\\d{14}\\.mdx$"_s));
        ASSERT_EQ(aside.size(), 1) << userFiles().join(u' ').toStdString();
        ASSERT_EQ(boxes.requests.size(), 1);
        // The message gives the kind and the name of the object that caused the refusal, not the
        // general text for a damaged file.
        EXPECT_EQ(boxes.requests.first().text, u"Нову базу даних "_s + name
                                                   + u".mdx не прийнято: у базі даних є подання \"marker_view\".\n"
                                                     "Файл бази даних залишено як\n"_s
                                                   + userDbFolder() + u'/' + aside.first());
        EXPECT_EQ(support::fileBytes(userDbFolder() + u'/' + aside.first()), dropInBytes);
        EXPECT_FALSE(QFile::exists(dropIn));
        // The refused file is not taken, and this program folder has no empty copy to lay instead.
        EXPECT_FALSE(QFile::exists(userDbFolder() + u'/' + name + u".mdb"_s));
    }
}

TEST_F(Migration, ADropInInAnotherLetterCaseIsTakenAsWell)
{
    ASSERT_TRUE(QDir().mkpath(userDbFolder()));
    makeDatabase(userDbFolder() + u"/OSOBLYVA.MDX"_s, OlderDatabase);
    app::HandleDropIns();
    // The filter ignores case, so a drop-in left under any spelling is found, and so is one that
    // was refused and kept its .mdx ending.
    EXPECT_EQ(userFiles().filter(QRegularExpression(u"\\.mdx$"_s, QRegularExpression::CaseInsensitiveOption)),
              QStringList());
    // The stamped name uses the program's spelling, Osoblyva_, and not that of the drop-in.
    EXPECT_FALSE(setAside(u"Osoblyva_"_s).isEmpty());
}

// ---- the special-information schema upgrade ----

class OsoblyvaUpgrade : public Migration {
protected:
    // Outside the user database folder: these tests call the upgrade directly, without a start of
    // the program.
    QString file() const { return root.filePath(u"Osoblyva.mdb"_s); }

    // A database of the structure before the upgrade: the shipped tables the upgrade does not
    // create, with the columns it adds missing, those it drops present and the types it
    // changes older; a row in each table the upgrade rebuilds.
    void makeOlderDatabase()
    {
        // Tables left out of the older database so that the upgrade has to create them. The names
        // are compared with lower-cased ones and must be in lower case here. A table the upgrade
        // newly creates belongs in this list, otherwise its creation is not tested.
        static const QStringList createdByUpgrade{
            u"deal_ba"_s,  u"deal_bc"_s,  u"deal_wi"_s,     u"debtguar"_s,    u"divpaydc"_s, u"dmgsproc"_s,
            u"jsctyp_o"_s, u"vlasn"_s,    u"holdagr"_s,     u"chartch"_s,     u"chartbo"_s,  u"vykupos"_s,
            u"fundch"_s,   u"holdchctl"_s, u"holdchctl_t"_s, u"holdch"_s,      u"brdfeerp"_s, u"website"_s};
        // Replacements for the shipped definitions, with lower-case keys as well. An entry may
        // differ from the shipped table only in what the upgrade changes; any other difference
        // would remain afterwards and fail the comparison with the shipped structure.
        static const std::map<QString, QString> older{
            {u"titul_o"_s, u"create table titul_o (e_edrpou VARCHAR(10), dat_pod DATETIME, adr_www VARCHAR(100))"_s},
            {u"rozm_cp"_s, u"create table rozm_cp (e_edrpou VARCHAR(10), dat_pod DATETIME, vyd_cp VARCHAR(2))"_s},
            {u"list_cp"_s, u"create table list_cp (e_edrpou VARCHAR(10), dat_pod DATETIME, vyd_cp VARCHAR(2), typ_cp VARCHAR(4), form_cp VARCHAR(4))"_s},
            {u"kredit_o"_s, u"create table kredit_o (e_edrpou VARCHAR(10), dat_pod DATETIME, vd_kred VARCHAR(1))"_s},
            {u"zam_rip"_s, u"create table zam_rip (e_edrpou VARCHAR(10), dat_pod DATETIME, vyd_io VARCHAR(4))"_s},
            {u"ufon_pr"_s, u"create table ufon_pr (e_edrpou VARCHAR(10), dat_pod DATETIME, sub_pryp VARCHAR(1))"_s},
            {u"trans_ia"_s, u"create table trans_ia (e_edrpou VARCHAR(10), dat_pod DATETIME, vyd_is VARCHAR(4))"_s},
            {u"konv_is"_s, u"create table konv_is (e_edrpou VARCHAR(10), dat_pod DATETIME, vyd_scp VARCHAR(4), typ_ncp VARCHAR(4), vyd_ncp VARCHAR(2))"_s},
            {u"pozyka"_s, u"create table pozyka (e_edrpou VARCHAR(10), dat_pod DATETIME, pdedrpou VARCHAR(10), pd_drfo VARCHAR(10), pd_post VARCHAR(255), pd_adres VARCHAR(255), pdstreet VARCHAR(255))"_s},
            {u"person_o"_s, u"create table person_o (e_edrpou VARCHAR(10), dat_pod DATETIME, posada VARCHAR(100))"_s},
            {u"sanacia"_s, u"create table sanacia (e_edrpou VARCHAR(10), dat_pod DATETIME)"_s},
            {u"vlasn_tpr"_s, u"create table vlasn_tpr (e_edrpou VARCHAR(10), dat_pod DATETIME, nzp INTEGER, dat_zmin DATETIME, dat_pov DATETIME, em_name VARCHAR(255), kod_pers VARCHAR(20), chast_do DOUBLE, chast_po DOUBLE, zmist MEMO, id INTEGER PRIMARY KEY AUTOINCREMENT)"_s},
        };
        sql::Database shipped;
        shipped.open(programOsoblyva().toStdString(), settings::databasePassword());
        QStringList script;
        // SQLite reserves names beginning with sqlite_ and refuses to create such tables by
        // statement. It makes sqlite_sequence itself as soon as a table with AUTOINCREMENT exists.
        for (const QVariantList& row :
             shipped.query(u"select name, sql from sqlite_master where type = 'table' and name not like 'sqlite%'"_s).rows) {
            const QString name = row.at(0).toString().toLower();
            if (createdByUpgrade.contains(name))
                continue;
            const auto o = older.find(name);
            // A table without an older form is created from its shipped text and should come
            // through the upgrade with the same structure.
            script << (o != older.end() ? o->second : row.at(1).toString());
        }
        // Inserts without a column list depend on the number and order of columns in the older
        // definitions above, so change both together. Deleting row 9 of vlasn_tpr leaves the
        // counter at 9 while the highest remaining id is 5.
        script << u"insert into titul_o values ('12345678', '2023-05-01 00:00:00', 'http://a.example')"_s
               << u"insert into list_cp values ('12345678', '2023-05-01 00:00:00', '1', '2', '3')"_s
               << u"insert into pozyka values ('12345678', '2023-05-01 00:00:00', '87654321', '1', 'p', 'a', 's')"_s
               << u"insert into vlasn_tpr (e_edrpou, nzp, id) values ('12345678', 1, 5)"_s
               << u"insert into vlasn_tpr (e_edrpou, nzp, id) values ('12345678', 2, 9)"_s
               << u"delete from vlasn_tpr where id = 9"_s;
        makeDatabase(file(), script.join(u";\n"_s) + u';');
    }
};

TEST_F(OsoblyvaUpgrade, TheShippedDatabaseIsAlreadyAtTheUpgradedStructure)
{
    ASSERT_TRUE(QFile::copy(programOsoblyva(), file()));
    const QByteArray bytes = support::fileBytes(file());
    sql::Database db;
    db.open(file().toStdString(), settings::databasePassword());
    const QStringList before = schemaOf(db);
    // Nothing may be written when there is nothing to upgrade: the schema and, once closed, every
    // byte of the file must be unchanged. Even rebuilding a table to the same structure could show
    // in the bytes.
    app::UpdateOsoblyvaDb(db);
    EXPECT_EQ(schemaOf(db), before);
    db.close();
    EXPECT_EQ(support::fileBytes(file()), bytes);
}

TEST_F(OsoblyvaUpgrade, BringsAnOlderDatabaseToTheShippedStructureKeepingItsRows)
{
    makeOlderDatabase();
    sql::Database db;
    db.open(file().toStdString(), settings::databasePassword());
    app::UpdateOsoblyvaDb(db);

    sql::Database shipped;
    shipped.open(programOsoblyva().toStdString(), settings::databasePassword());
    // Compared through structureOf rather than schemaOf, because an upgraded table may have its
    // columns in another order and its text spelled differently from the shipped one.
    const Structure want = structureOf(shipped);
    const Structure got = structureOf(db);
    EXPECT_EQ(got, want) << "got:\n" << describe(got) << "want:\n" << describe(want);
    db.close();
    // Another program finds the rebuilt tables sound.
    EXPECT_EQ(support::sqlcipherLines(file(), "PRAGMA integrity_check;\n"), QStringList{u"ok"_s});
    // Closed for the check by the other program and opened again for the rows, which are thus read
    // back from the file and not from the upgrading connection.
    db.open(file().toStdString(), settings::databasePassword());

    // Each row went through a change of its table: titul_o and list_cp have columns of changed
    // types, and pozyka loses columns. The values in the remaining columns must be the ones
    // inserted.
    EXPECT_EQ(db.query(u"select e_edrpou, dat_pod, adr_www from titul_o"_s).rows,
              (QList<QVariantList>{{u"12345678"_s, u"2023-05-01 00:00:00"_s, u"http://a.example"_s}}));
    EXPECT_EQ(db.query(u"select e_edrpou, vyd_cp, typ_cp from list_cp"_s).rows,
              (QList<QVariantList>{{u"12345678"_s, u"1"_s, u"2"_s}}));
    EXPECT_EQ(db.query(u"select e_edrpou from pozyka"_s).rows, (QList<QVariantList>{{u"12345678"_s}}));
    // Rows from before the owner-change type existed get type 10.
    EXPECT_EQ(db.query(u"select id, pov_typ from vlasn_tpr"_s).rows, (QList<QVariantList>{{5LL, 10LL}}));
}

TEST_F(OsoblyvaUpgrade, RunningItTwiceLeavesTheSameSchemaAndRows)
{
    makeOlderDatabase();
    sql::Database db;
    db.open(file().toStdString(), settings::databasePassword());
    app::UpdateOsoblyvaDb(db);
    const QStringList once = schemaOf(db);
    const auto rows = db.query(u"select * from titul_o"_s).rows;
    // This time the columns to add exist and those to drop are gone, which makes single statements
    // fail, as the OsoblyvaStatement cases show. The upgrade as a whole must pass over that
    // without an exception or a change.
    app::UpdateOsoblyvaDb(db);
    EXPECT_EQ(schemaOf(db), once);
    EXPECT_EQ(db.query(u"select * from titul_o"_s).rows, rows);
}

TEST_F(OsoblyvaUpgrade, StatementsOnMissingTablesAreSkippedAndTheOthersRun)
{
    // The only table is kredit_o, so changes to any other existing table find nothing to work on.
    makeDatabase(file(), u"create table kredit_o (e_edrpou VARCHAR(10), vd_kred VARCHAR(1));"_s);
    sql::Database db;
    db.open(file().toStdString(), settings::databasePassword());
    app::UpdateOsoblyvaDb(db);
    EXPECT_FALSE(db.hasTable(u"titul_o"_s));
    EXPECT_TRUE(db.hasTable(u"website"_s)); // the last table the upgrade creates
    // The two columns above and the added dt_od. It shows that a statement on a table that is
    // there still ran between the skipped ones.
    EXPECT_EQ(db.columns(u"kredit_o"_s).size(), 3);
}

// ---- one statement of the earlier dialect ----

struct StatementCase {
    const char* label;
    // Written as the upgrade's own statements are, with types such as text, counter and note that
    // the runner has to translate.
    QString statement;
    // True when RunOsoblyvaDbQuery must throw a PlatformError and leave the schema as it was.
    bool fails;
    QString table;   // the table looked at afterwards
    QString columns; // its columns afterwards, "name TYPE" joined with ", "
};

void PrintTo(const StatementCase& c, std::ostream* os)
{
    *os << c.label;
}

class OsoblyvaStatement : public Migration, public ::testing::WithParamInterface<StatementCase> {};

// Unlike structureOf, this keeps the order and the spelling of names and types, because the cases
// also check where a column ends up and how its type is written.
QString columnsOf(sql::Database& db, const QString& table)
{
    QStringList cols;
    for (const sql::ColumnInfo& c : db.columns(table))
        cols << c.name + u' ' + c.declaredType + (c.primaryKey ? u" key"_s : QString());
    return cols.join(u", "_s);
}

TEST_P(OsoblyvaStatement, BecomesItsSqliteEquivalent)
{
    const StatementCase& c = GetParam();
    const QString file = root.filePath(u"s.mdb"_s);
    // Every case starts from this one table and row. The key column shows whether a rebuild keeps
    // the key, and the columns c and e are the ones the statements change or drop.
    makeDatabase(file, u"create table t (id INTEGER PRIMARY KEY AUTOINCREMENT, c VARCHAR(10), e VARCHAR(5));"
                       "insert into t (c, e) values ('abc', 'x');"_s);
    sql::Database db;
    db.open(file.toStdString(), settings::databasePassword());
    const QStringList before = schemaOf(db);

    if (c.fails) {
        EXPECT_THROW(app::RunOsoblyvaDbQuery(db, c.statement), PlatformError);
        // A failure must not leave half a rebuild behind, such as a renamed table or an interim
        // one.
        EXPECT_EQ(schemaOf(db), before);
        // The silent runner ignores the same failure.
        EXPECT_NO_THROW(app::RunOsoblyvaDbQuerySilent(db, c.statement));
        EXPECT_EQ(schemaOf(db), before);
    } else {
        EXPECT_NO_THROW(app::RunOsoblyvaDbQuery(db, c.statement));
    }
    EXPECT_EQ(columnsOf(db, c.table), c.columns);
    // The row survives in every case: when t is rebuilt, when the statement fails and when it
    // concerns another table.
    EXPECT_EQ(db.scalar(u"select count(*) from t"_s).toLongLong(), 1);
}

// Expected columns show the translation: text(19) becomes VARCHAR(19), counter becomes an INTEGER
// key, note becomes MEMO, and [value] loses its brackets. Table names match in any letter case, so
// T finds t. Altering a column to the type it already has is no failure, while adding an existing
// column is.
INSTANTIATE_TEST_SUITE_P(
    Migration, OsoblyvaStatement,
    ::testing::Values(
        StatementCase{"AlterColumnChangesTheType", u"alter table T alter column c varchar(20)"_s, false, u"t"_s,
                      u"id INTEGER key, c VARCHAR(20), e VARCHAR(5)"_s},
        StatementCase{"AlterColumnTextIsVarchar", u"alter table t alter column e text(19)"_s, false, u"t"_s,
                      u"id INTEGER key, c VARCHAR(10), e VARCHAR(19)"_s},
        StatementCase{"AlterColumnToTheSameTypeChangesNothing", u"alter table t alter column c varchar (10)"_s, false,
                      u"t"_s, u"id INTEGER key, c VARCHAR(10), e VARCHAR(5)"_s},
        StatementCase{"AlterOfAMissingColumnFails", u"alter table t alter column form_cp varchar(8)"_s, true, u"t"_s,
                      u"id INTEGER key, c VARCHAR(10), e VARCHAR(5)"_s},
        StatementCase{"AlterOfAMissingTableFails", u"alter table Titul_o alter column adr_www varchar(254)"_s, true,
                      u"t"_s, u"id INTEGER key, c VARCHAR(10), e VARCHAR(5)"_s},
        StatementCase{"DropColumnKeepsTheOthers", u"alter table t drop column c"_s, false, u"t"_s,
                      u"id INTEGER key, e VARCHAR(5)"_s},
        StatementCase{"DropOfAMissingColumnFails", u"alter table t drop column pdedrpou"_s, true, u"t"_s,
                      u"id INTEGER key, c VARCHAR(10), e VARCHAR(5)"_s},
        StatementCase{"AddColumnTakesOurType", u"alter table t add column d DateTime"_s, false, u"t"_s,
                      u"id INTEGER key, c VARCHAR(10), e VARCHAR(5), d DATETIME"_s},
        StatementCase{"AddOfAnExistingColumnFails", u"alter table t add column c text(5)"_s, true, u"t"_s,
                      u"id INTEGER key, c VARCHAR(10), e VARCHAR(5)"_s},
        StatementCase{"CreateTableTakesOurTypes",
                      u"create table n (id counter, e_edrpou  text(10), dat_pod datetime, [value] double, k byte, zmist note)"_s,
                      false, u"n"_s,
                      u"id INTEGER key, e_edrpou VARCHAR(10), dat_pod DATETIME, value DOUBLE, k BYTE, zmist MEMO"_s},
        StatementCase{"CreateOfAnExistingTableFails", u"create table t (id counter, zmist note)"_s, true, u"t"_s,
                      u"id INTEGER key, c VARCHAR(10), e VARCHAR(5)"_s}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(OsoblyvaUpgrade, ARebuiltTableKeepsItsCounterButNotTheIndexesOurSchemaLacks)
{
    // The rows get the ids 1 and 2, and deleting the second leaves the counter at 2. The row
    // inserted after the rebuild must therefore get 3. Had the rebuild lost the counter, it would
    // count on from the highest remaining id and give 2 out a second time.
    makeDatabase(file(), u"create table t (id INTEGER PRIMARY KEY AUTOINCREMENT, c VARCHAR(10), e VARCHAR(5));"
                         "create index t_e on t (e);"
                         "insert into t (c, e) values ('a', 'x');"
                         "insert into t (c, e) values ('b', 'y');"
                         "delete from t where c = 'b';"_s);
    sql::Database db;
    db.open(file().toStdString(), settings::databasePassword());
    app::RunOsoblyvaDbQuery(db, u"alter table t drop column c"_s);
    db.exec(u"insert into t (e) values ('z')"_s);
    EXPECT_EQ(db.query(u"select id, e from t order by id"_s).rows,
              (QList<QVariantList>{{1LL, u"x"_s}, {3LL, u"z"_s}}));
    // The index's text is the file's, not ours: it is not run again.
    EXPECT_EQ(db.scalar(u"select count(*) from sqlite_master where type = 'index'"_s).toLongLong(), 0);
    // The old table must not stay behind under an interim name once its rows are copied.
    EXPECT_FALSE(db.hasTable(u"t_vz_old"_s));
}

// A database from outside whose schema carries texts that would do harm if they were run: an
// index, a default and triggers on the tables the upgrade rebuilds and writes, a view over one.
TEST_F(OsoblyvaUpgrade, NoSqlTextOfTheUpgradedDatabaseIsRunAndTheResultIsOurSchema)
{
    makeOlderDatabase();
    {
        // The inner block ends this connection before the upgrade opens the file on its own.
        sql::Database db;
        db.open(file().toStdString(), settings::databasePassword());
        // The table loot is the detector: each trigger would write a row to it. The rows of
        // titul_o and list_cp were inserted before the triggers existed, and the insert into
        // vlasn_tpr fires no update trigger, so loot is still empty when the upgrade begins.
        db.execScript(
            u"create table loot (what TEXT);"
            "create index grab_idx on list_cp (typ_cp);"
            "create trigger grab_update after update on vlasn_tpr begin insert into loot values ('update'); end;"
            "create trigger grab_insert after insert on list_cp begin insert into loot values ('insert'); end;"
            "create trigger grab_delete after delete on titul_o begin insert into loot values ('delete'); end;"
            "create view grab_view as select * from list_cp;"
            // titul_o gets a default of its own: the rebuilt table takes our schema's, none.
            "alter table titul_o add column grab VARCHAR(10) DEFAULT 'default';"
            "insert into vlasn_tpr (e_edrpou, nzp, id) values ('12345678', 3, 11);"_s);
    }
    sql::Database db;
    db.open(file().toStdString(), settings::databasePassword());
    app::UpdateOsoblyvaDb(db);

    // Filling pov_typ updates vlasn_tpr and rebuilding list_cp copies its rows. With the file's
    // triggers active, either step could leave a row here.
    EXPECT_EQ(db.scalar(u"select count(*) from loot"_s).toLongLong(), 0);
    QStringList left;
    for (const QVariantList& row :
         db.query(u"select type || ' ' || name from sqlite_master where name like 'grab%' order by 1"_s).rows)
        left << row.at(0).toString();
    // The rebuilt tables lost the file's index and triggers; the table the upgrade only wrote
    // keeps its trigger, which never fired. The view is no table and nothing read it.
    EXPECT_EQ(left, (QStringList{u"trigger grab_update"_s, u"view grab_view"_s})) << left.join(u", "_s).toStdString();
    // titul_o keeps the file's column and its values, but not the file's default.
    const sql::QueryResult info = db.query(u"PRAGMA table_info(titul_o)"_s);
    // Every column is checked, not only grab: a default kept from the file would stand in this
    // field as an SQL text.
    for (const QVariantList& row : info.rows)
        EXPECT_TRUE(row.at(info.columnIndex(u"dflt_value"_s)).isNull()) << row.at(1).toString().toStdString();
    // Both rows got type 10, so the update did reach the table that still carries a trigger, and
    // loot stayed empty all the same.
    EXPECT_EQ(db.query(u"select id, pov_typ from vlasn_tpr order by id"_s).rows,
              (QList<QVariantList>{{5LL, 10LL}, {11LL, 10LL}}));

    // Besides the file's own extra table and column, the structure is ours.
    sql::Database shipped;
    shipped.open(programOsoblyva().toStdString(), settings::databasePassword());
    Structure got = structureOf(db);
    // Only the two additions made by this test are taken out before the comparison; anything else
    // left over from the file would still make it fail.
    got.erase(u"loot"_s);
    got[u"titul_o"_s].erase(u"grab"_s);
    EXPECT_EQ(got, structureOf(shipped)) << describe(got);
}

// ---- the kind tables named by the reference data ----

TEST_F(OsoblyvaUpgrade, AKindTableIsUsedOnlyWhenTheDatabaseHasIt)
{
    ASSERT_TRUE(QFile::copy(programOsoblyva(), file()));
    sql::Database db;
    db.open(file().toStdString(), settings::databasePassword());
    // Pairs of a name and the table expected for it, empty when the name must not be used. ZV_SIP
    // shows that any letter case matches and that the answer is in lower case. sqlite_master can
    // be queried but is no kind table. A name with further SQL or a path around titul_o must not
    // match by its valid part.
    const std::pair<QString, QString> cases[] = {
        {u"titul_o"_s, u"titul_o"_s},
        {u"ZV_SIP"_s, u"zv_sip"_s},
        {u"no_such_kind"_s, QString()},
        {u"sqlite_master"_s, QString()},
        {u"titul_o; drop table titul_o"_s, QString()},
        {u"../titul_o"_s, QString()},
        {QString(), QString()},
    };
    for (const auto& [tabName, table] : cases)
        EXPECT_EQ(app::OsoblyvaKindTable(db, tabName), table) << tabName.toStdString();
}

} // namespace
