// The program folder's db/ as the generator lays it, read by other programs; laying and copying templates;
// building the databases.

#include "platform/Catalog.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "platform/sql/SqlDatabase.h"
#include "support/Files.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <filesystem>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

namespace fs = std::filesystem;
using vz::catalog::Path;

// The program folder is the generator's finished output and the data folder its source. The tests
// take both as input and build or copy into temporary folders.
const Path programDir = Path(VZ_PROGRAM_DIR);
const Path dataDir = Path(VZ_SOURCE_DIR) / "data";

// Replaces a file that already exists, which is how copyData puts a test's text over a shipped
// one. It has to return void, because ASSERT_TRUE leaves the function with a plain return.
void writeText(const Path& file, const QString& text)
{
    fs::create_directories(file.parent_path());
    QFile f(vz::files::fromPath(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// --- the template tables of the program folder ---

// Reads the header of every table with dbfread: version, language byte, record count, fields.
const char* const DbfreadScript = R"(
import json, sys
from dbfread import DBF
out = {}
for path in sys.argv[1:]:
    t = DBF(path, load=False)
    out[path] = {
        'version': t.header.dbversion,
        'language': t.header.language_driver,
        'records': t.header.numrecords,
        'fields': [[f.name, f.type, f.length, f.decimal_count] for f in t.fields],
    }
print(json.dumps(out))
)";

// Compares the generated tables with the catalog through a separate reader, so a mistake shared by
// the program's own writer and reader would still show.
TEST(ProgramTemplates, EveryCatalogTableReadsAsTheCatalogSaysWithDbfread)
{
    const vz::catalog::Catalog catalog = vz::catalog::load(dataDir);
    ASSERT_FALSE(catalog.tables.isEmpty());

    QStringList files;
    for (const vz::catalog::TableEntry& e : catalog.tables) {
        const Path dbf = vz::catalog::templatesPath(programDir, e.folder) / vz::files::toPath(e.table + u".dbf"_s);
        ASSERT_TRUE(fs::is_regular_file(dbf)) << dbf;
        // A memo table carries its .dbt; the others have none.
        const Path dbt = Path(dbf).replace_extension(".dbt");
        EXPECT_EQ(fs::is_regular_file(dbt), e.hasMemo()) << dbt;
        // Kept in the catalog's order: the second loop finds the result for table i under
        // files.at(i), as the script keys its output by path.
        files << vz::files::fromPath(dbf);
    }

    // One Python process reads all the tables, their paths following the script as arguments.
    const vz::support::ProcessResult r =
        vz::support::run(u"/usr/bin/python3"_s, QStringList{u"-c"_s, QString::fromUtf8(DbfreadScript)} << files);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject all = QJsonDocument::fromJson(r.outBytes).object();

    for (int i = 0; i < catalog.tables.size(); ++i) {
        const vz::catalog::TableEntry& e = catalog.tables.at(i);
        SCOPED_TRACE((e.folder + u'/' + e.table).toStdString());
        const QJsonObject t = all.value(files.at(i)).toObject();
        EXPECT_EQ(t.value(u"language"_s).toInt(), 38);
        // The version byte depends on the memo: 0x8B for a table with a .dbt beside it, 0x03 for
        // one without.
        EXPECT_EQ(t.value(u"version"_s).toInt(), e.hasMemo() ? 0x8B : 0x03);
        // Templates carry structure only and must not contain records.
        EXPECT_EQ(t.value(u"records"_s).toInt(), 0);
        const QJsonArray fields = t.value(u"fields"_s).toArray();
        // Fatal, because the loop takes the catalog's field by the index of the one read from the
        // file.
        ASSERT_EQ(fields.size(), e.fields.size());
        for (int f = 0; f < fields.size(); ++f) {
            const QJsonArray got = fields.at(f).toArray();
            const vz::dbf::FieldDef& want = e.fields.at(f);
            // Field names are in capitals in the file, whatever case the catalog writes them in.
            EXPECT_EQ(got.at(0).toString(), want.name.toUpper());
            EXPECT_EQ(got.at(1).toString(), QString(QChar::fromLatin1(want.type)));
            EXPECT_EQ(got.at(2).toInt(), want.width) << want.name.toStdString();
            EXPECT_EQ(got.at(3).toInt(), want.decimals) << want.name.toStdString();
        }
    }
}

// The reverse of the test above: a file left in a template folder whose table the catalog does not
// know is an error.
TEST(ProgramTemplates, TemplateFoldersHoldOnlyCatalogTables)
{
    const vz::catalog::Catalog catalog = vz::catalog::load(dataDir);
    for (const QString& folder : vz::catalog::templateFolders()) {
        const Path dir = vz::catalog::templatesPath(programDir, folder);
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const fs::directory_entry& file : fs::directory_iterator(dir)) {
            // Subfolders such as Quarter/854 are template folders of their own and get their own
            // turn in the outer loop.
            if (!file.is_regular_file())
                continue;
            // The stem drops the extension, so Zmist.dbf and Zmist.dbt are both looked up as
            // Zmist.
            const QString table = vz::files::fromPath(file.path().stem());
            EXPECT_NE(catalog.find(folder, table), nullptr) << file.path();
        }
    }
}

TEST(ProgramTemplates, EveryReportTableStartsWithTheReportKey)
{
    const vz::catalog::Catalog catalog = vz::catalog::load(dataDir);
    for (const vz::catalog::TableEntry& e : catalog.tables) {
        SCOPED_TRACE((e.folder + u'/' + e.table).toStdString());
        // Every table begins with the issuer's code, C 10, and the year, N 4. Tables under
        // Quarter, its subfolders included, add the quarter, N 1, as the third field.
        QList<vz::dbf::FieldDef> key{{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}};
        if (e.folder.startsWith(u"Quarter"_s))
            key << vz::dbf::FieldDef{u"ZVIT_KV"_s, 'N', 1, 0};
        ASSERT_GE(e.fields.size(), key.size());
        for (int i = 0; i < key.size(); ++i) {
            vz::dbf::FieldDef got = e.fields.at(i);
            // Only the name is brought to capitals; type, width and decimals are compared as they
            // stand.
            got.name = got.name.toUpper();
            EXPECT_EQ(got, key.at(i)) << got.name.toStdString();
        }
    }
}

// --- laying and copying ---

vz::catalog::TableEntry entry(const QString& folder, const QString& table, QList<vz::dbf::FieldDef> fields)
{
    // A field of type 'M' among `fields` is what gives the table a .dbt when it is laid.
    vz::catalog::TableEntry e;
    e.folder = folder;
    e.table = table;
    e.fields = std::move(fields);
    return e;
}

// The second catalog drops the memo field of Zmist and the whole table Gone. Laying it over the
// first must delete Zmist.dbt and Gone.dbf, which would otherwise stay beside the new templates.
TEST(LayTemplates, RelayingRemovesTablesAndMemosTheCatalogNoLongerHas)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Path program = vz::files::toPath(tmp.path());

    vz::catalog::Catalog first;
    first.tables << entry(u"Quarter"_s, u"Zmist"_s, {{u"E_EDRPOU"_s, 'C', 10}, {u"PRIM"_s, 'M', 10}})
                 << entry(u"Quarter/854"_s, u"Gone"_s, {{u"E_EDRPOU"_s, 'C', 10}});
    vz::catalog::layTemplates(first, program);
    EXPECT_TRUE(fs::exists(program / "db" / "Quarter" / "Zmist.dbt"));
    EXPECT_TRUE(fs::exists(program / "db" / "Quarter" / "854" / "Gone.dbf"));
    // Every template folder is created, even those for which this catalog has no table.
    for (const QString& folder : vz::catalog::templateFolders())
        EXPECT_TRUE(fs::is_directory(vz::catalog::templatesPath(program, folder))) << folder.toStdString();

    vz::catalog::Catalog second;
    second.tables << entry(u"Quarter"_s, u"Zmist"_s, {{u"E_EDRPOU"_s, 'C', 10}});
    vz::catalog::layTemplates(second, program);
    EXPECT_TRUE(fs::exists(program / "db" / "Quarter" / "Zmist.dbf"));
    EXPECT_FALSE(fs::exists(program / "db" / "Quarter" / "Zmist.dbt"));
    EXPECT_FALSE(fs::exists(program / "db" / "Quarter" / "854" / "Gone.dbf"));
    // The folder outlives its last table, because laying creates the full set of folders each
    // time.
    EXPECT_TRUE(fs::is_directory(program / "db" / "Quarter" / "854"));
}

// On a file system that tells letter case apart, a plain copy would put Zmist.dbf next to the
// report's ZMIST.DBF and leave two tables of one name.
TEST(CopyTemplates, ReplacesTheReportFilesWhateverTheirLetterCase)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Path report = vz::files::toPath(tmp.path());
    writeText(report / "ZMIST.DBF", u"old"_s);
    writeText(report / "Other.txt", u"kept"_s);

    vz::catalog::copyTemplates(programDir, u"Quarter"_s, report);

    const Path templates = vz::catalog::templatesPath(programDir, u"Quarter"_s);
    // The old file keeps its name and takes the template's bytes. Tables the report did not have
    // yet get the template's own spelling.
    EXPECT_EQ(vz::support::fileBytes(report / "ZMIST.DBF"), vz::support::fileBytes(templates / "Zmist.dbf"));
    EXPECT_FALSE(fs::exists(report / "Zmist.dbf"));
    EXPECT_EQ(vz::support::fileBytes(report / "Zmist.dbt"), vz::support::fileBytes(templates / "Zmist.dbt"));
    EXPECT_EQ(vz::support::fileBytes(report / "Titlist.dbf"), vz::support::fileBytes(templates / "Titlist.dbf"));
    // Files that match no template are left alone.
    EXPECT_EQ(vz::support::fileBytes(report / "Other.txt"), "kept");
    // The subfolder's templates are another folder's.
    EXPECT_FALSE(fs::exists(report / "Extparts.dbf"));
}

TEST(CopyTemplates, CopiesOneTableWithItsMemoFile)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Path report = vz::files::toPath(tmp.path());

    // Folder and table are both given in another letter case. They are found all the same, and the
    // copy is named as in the catalog, Extparts.
    vz::catalog::copyTemplate(programDir, u"quarter/854"_s, u"EXTPARTS"_s, report);
    const Path templates = vz::catalog::templatesPath(programDir, u"Quarter/854"_s);
    EXPECT_EQ(vz::support::fileBytes(report / "Extparts.dbf"), vz::support::fileBytes(templates / "Extparts.dbf"));
    EXPECT_EQ(vz::support::fileBytes(report / "Extparts.dbt"), vz::support::fileBytes(templates / "Extparts.dbt"));
    EXPECT_FALSE(fs::exists(report / "Titlist.dbf"));

    // An unknown table, a table name with a path in it and an unknown folder are all refused with
    // the same exception.
    EXPECT_THROW(vz::catalog::copyTemplate(programDir, u"Quarter"_s, u"Nosuch"_s, report), vz::PlatformError);
    EXPECT_THROW(vz::catalog::copyTemplate(programDir, u"Quarter"_s, u"../Zmist"_s, report), vz::PlatformError);
    EXPECT_THROW(vz::catalog::copyTemplates(programDir, u"Annual/none"_s, report), vz::PlatformError);
}

// --- the databases of the program folder ---

struct ShippedDatabase {
    const char* path; // under db/
    // A table to look for after the right password has opened the file, or null where opening
    // alone is checked.
    const char* someTable;
};

constexpr ShippedDatabase ShippedDatabases[] = {
    {"Reference.mdb", "Emitent"},
    {"osoblyva/Osoblyva.mdb", "titul_o"},
    {"prat/jurfact/JurFact.mdb", nullptr},
};

TEST(ProgramDatabases, AreKeyedAndOpenOnlyWithTheConfiguredPassword)
{
    const QString password = vz::settings::databasePassword();
    for (const ShippedDatabase& d : ShippedDatabases) {
        SCOPED_TRACE(d.path);
        const Path file = programDir / "db" / d.path;
        const QByteArray bytes = vz::support::fileBytes(file);
        ASSERT_GE(bytes.size(), 16);
        // A plain SQLite file begins with these 16 bytes, so an encrypted one must not. The length
        // is given because the last byte is a zero, which a C string would drop.
        EXPECT_NE(bytes.left(16), QByteArray("SQLite format 3\0", 16));
        // concat adds to the full name, giving Reference.mdb.new. Such a file would be a build
        // that never reached its final name.
        EXPECT_FALSE(fs::exists(Path(file).concat(".new")));

        vz::sql::Database db;
        ASSERT_NO_THROW(db.open(file, password));
        if (d.someTable) {
            EXPECT_TRUE(db.hasTable(QString::fromLatin1(d.someTable)));
        }
        // The same object is opened again below, so the good connection is closed first. A
        // password one character longer and an empty one must both fail.
        db.close();
        EXPECT_THROW(db.open(file, password + u"x"_s), vz::PlatformError);
        EXPECT_THROW(db.open(file, QString()), vz::PlatformError);
    }
}

TEST(ProgramDatabases, ReferenceHoldsTheClassifierRows)
{
    vz::sql::Database db;
    db.open(programDir / "db" / "Reference.mdb", vz::settings::databasePassword());

    // Tables the user fills, such as Emitent and Report, must arrive empty, so their zeros are
    // checked along with the classifiers' counts.
    const struct {
        const char* table;
        int rows;
    } counts[] = {
        {"a_obl_katottg", 54}, {"total_country", 249}, {"opf", 73},          {"total_opf", 73},
        {"total_typ_cp", 187}, {"total_vyd_cp", 0},    {"total_form_cp_1160", 0},
        {"Emitent", 0},        {"Report", 0},          {"LastOpened", 1},
    };
    // A table name cannot be bound as a parameter, so it is joined into the query; the names come
    // from the list above.
    for (const auto& c : counts)
        EXPECT_EQ(db.scalar(u"SELECT count(*) FROM "_s + QString::fromLatin1(c.table)).toInt(), c.rows) << c.table;

    // Codes are compared as text, which keeps the leading zeros of "004". The apostrophe in
    // "Кот-д'Івуар" shows that quotes survive loading.
    const struct {
        const char* table;
        const char* kd;
        QString nu;
    } rows[] = {
        {"total_country", "804", u"Україна"_s},
        {"total_country", "004", u"Афганістан"_s},
        {"total_country", "384", u"Кот-д'Івуар"_s},
        {"a_obl_katottg", "UA80000000000093317", u"м.Київ"_s},
        {"total_opf", "110", u"Фермерське господарство"_s},
        {"total_typ_cp", "1110101", u"Акція привілейована бездокументарна іменна"_s},
        {"opf", "120", u"Приватне підприємство"_s},
    };
    for (const auto& r : rows)
        EXPECT_EQ(db.scalar(u"SELECT nu FROM "_s + QString::fromLatin1(r.table) + u" WHERE kd = ?"_s,
                            {QString::fromLatin1(r.kd)})
                      .toString(),
                  r.nu)
            << r.table << " " << r.kd;

    const vz::sql::QueryResult last = db.query(u"SELECT em_edrpou, r_type FROM LastOpened"_s);
    ASSERT_EQ(last.rows.size(), 1);
    // An empty string and NULL both read as empty text, so the type is checked as well: the row
    // must hold a real empty string.
    EXPECT_EQ(last.rows.first().at(0).typeId(), QMetaType::QString);
    EXPECT_TRUE(last.rows.first().at(0).toString().isEmpty());
    EXPECT_EQ(last.rows.first().at(1).toInt(), 1);
}

// The key is written into the statement as an SQL literal, in which a single quote is doubled:
// it's becomes 'it''s'.
QByteArray keyPragma(const QString& password)
{
    QString quoted = password;
    quoted.replace(u'\'', u"''"_s);
    return u"PRAGMA key = '%1';\n"_s.arg(quoted).toUtf8();
}

// Shows that the file is an ordinary SQLCipher database which the standard command-line tool opens
// with the same password.
TEST(ProgramDatabases, SqlcipherReadsEmitentColumnsWithTheKey)
{
    const QString file = vz::files::fromPath(programDir / "db" / "Reference.mdb");
    const QByteArray pragma = keyPragma(vz::settings::databasePassword());

    // The key goes through standard input, never on a command line.
    const vz::support::ProcessResult r = vz::support::run(u"sqlcipher"_s, {file}, pragma + "PRAGMA table_info(Emitent);\n");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList columns; // lines "cid|name|type|notnull|default|pk"
    // The second part of each line is the column's name: "0|em_edrpou|..." gives em_edrpou.
    for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts))
        columns << line.section(u'|', 1, 1);
    EXPECT_EQ(columns, (QStringList{u"em_edrpou"_s, u"em_name"_s, u"em_paper_type"_s}));

    const vz::support::ProcessResult wrong =
        vz::support::run(u"sqlcipher"_s, {file}, keyPragma(u"wrong"_s) + "SELECT count(*) FROM Emitent;\n");
    EXPECT_TRUE(wrong.out.isEmpty()) << wrong.out.toStdString();
    EXPECT_FALSE(wrong.err.isEmpty());
}

// --- building the databases ---

// A data folder with the shipped schemas and classifiers and, where given, another mapping.
Path copyData(const Path& target, const QString& mapping, const QString& extraTsv, const QString& osoblyvaSql)
{
    fs::create_directories(target);
    fs::copy(dataDir / "db", target / "db", fs::copy_options::recursive);
    fs::copy(dataDir / "classifiers", target / "classifiers", fs::copy_options::recursive);
    // A null string keeps the shipped file. An empty string that is not null would replace it with
    // an empty file, so the cases pass {} for whatever they leave unchanged.
    if (!mapping.isNull())
        writeText(target / "db" / "Reference.classifiers", mapping);
    if (!extraTsv.isNull())
        writeText(target / "classifiers" / "bad.tsv", extraTsv);
    if (!osoblyvaSql.isNull())
        writeText(target / "db" / "Osoblyva.sql", osoblyvaSql);
    return target;
}

// Finds what an unfinished build would leave anywhere below `dir`: the .new files and SQLite's
// rollback journals.
QList<Path> leftovers(const Path& dir)
{
    QList<Path> out;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(".new") || name.ends_with("-journal"))
            out << e.path();
    }
    return out;
}

struct BuildFailure {
    // Becomes part of the test's name, so it must be unique and hold letters, digits and
    // underscores only.
    const char* name;
    // The mapping of tables to classifier files, one pair to a line, parted by a tab.
    QString mapping;
    QString tsv;         // classifiers/bad.tsv
    QString osoblyvaSql; // another schema of the special-information database
    const char* where;   // file and line that the message starts with
};

// googletest finds this by the argument's type and prints the case's name in its messages;
// otherwise it would dump the bytes of the struct.
void PrintTo(const BuildFailure& c, std::ostream* os)
{
    *os << c.name;
}

// Holds nothing itself; it only ties the cases to the test.
class MakeDatabasesFailure : public ::testing::TestWithParam<BuildFailure> {};

// A good build comes first, and then one from a faulty data folder into the same program folder.
// The error has to name the place, and both databases must keep the bytes they had.
TEST_P(MakeDatabasesFailure, NamesTheLineAndLeavesTheOldDatabasesAlone)
{
    const BuildFailure& c = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Path root = vz::files::toPath(tmp.path());
    const Path program = root / "program";
    const QString password = u"test2010secret"_s;

    vz::catalog::makeDatabases(dataDir, program, password);
    const QByteArray reference = vz::support::fileBytes(program / "db" / "Reference.mdb");
    const QByteArray osoblyva = vz::support::fileBytes(program / "db" / "osoblyva" / "Osoblyva.mdb");
    ASSERT_FALSE(reference.isEmpty());

    const Path bad = copyData(root / "bad", c.mapping, c.tsv, c.osoblyvaSql);
    try {
        vz::catalog::makeDatabases(bad, program, password);
        FAIL() << "no error";
    } catch (const vz::PlatformError& e) {
        // The message starts with the full path of the faulty file and, where one is known, the
        // line, as in ".../bad/db/Reference.classifiers:2: ".
        const QString start = vz::files::fromPath(bad) + u'/' + QString::fromUtf8(c.where);
        EXPECT_TRUE(e.message().startsWith(start)) << e.message().toStdString();
        // The message may be shown or logged, so the password must not appear in it.
        EXPECT_FALSE(e.message().contains(password));
    }
    // Bytes are compared, not rows: SQLCipher salts each new file at random, so even a rebuild
    // with the same content would be noticed.
    EXPECT_EQ(vz::support::fileBytes(program / "db" / "Reference.mdb"), reference);
    EXPECT_EQ(vz::support::fileBytes(program / "db" / "osoblyva" / "Osoblyva.mdb"), osoblyva);
    EXPECT_TRUE(leftovers(program).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MakeDatabasesFailure,
    ::testing::Values(
        BuildFailure{"TableNotInTheSchema", u"# comment\nnosuch\topf.tsv\n"_s, {}, {}, "db/Reference.classifiers:2: "},
        BuildFailure{"ClassifierFileOutsideItsFolder", u"opf\t../db/Reference.sql\n"_s, {}, {},
                     "db/Reference.classifiers:1: "},
        BuildFailure{"MissingClassifierFile", u"opf\tnone.tsv\n"_s, {}, {}, "db/Reference.classifiers:1: "},
        BuildFailure{"LineWithoutFile", u"opf\n"_s, {}, {}, "db/Reference.classifiers:1: "},
        BuildFailure{"RowWithoutName", u"opf\tbad.tsv\n"_s, u"kd\tnu\n110\tFirst\n120\n"_s, {},
                     "classifiers/bad.tsv:3: "},
        BuildFailure{"HeaderWithoutCodeColumn", u"opf\tbad.tsv\n"_s, u"code\tnu\n110\tFirst\n"_s, {},
                     "classifiers/bad.tsv:1: "},
        // Reference.mdb is built by then; it must not replace the old one either.
        BuildFailure{"SchemaOfTheSecondDatabaseFails", {}, {}, u"CREATE TABLE titul_o (e_edrpou VARCHAR(10);\n"_s,
                     "db/Osoblyva.sql: "}),
    [](const ::testing::TestParamInfo<BuildFailure>& info) { return std::string(info.param.name); });

// A row added between two builds has to be gone after the second: the build makes a new file and
// does not update the one it finds.
TEST(MakeDatabases, RebuildReplacesTheOldFileWithAFreshOne)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Path program = vz::files::toPath(tmp.path());
    const QString password = u"test2010secret"_s;

    vz::catalog::makeDatabases(dataDir, program, password);
    {
        // The block ends this connection before the second build replaces the file.
        vz::sql::Database db;
        db.open(program / "db" / "Reference.mdb", password);
        db.exec(u"INSERT INTO Emitent (em_edrpou, em_name) VALUES (?, ?)"_s, {u"12345678"_s, u"Емітент"_s});
        // A new issuer's paper type is 0 unless said otherwise.
        EXPECT_EQ(db.scalar(u"SELECT em_paper_type FROM Emitent"_s).toInt(), 0);
    }
    vz::catalog::makeDatabases(dataDir, program, password);

    vz::sql::Database db;
    db.open(program / "db" / "Reference.mdb", password);
    EXPECT_EQ(db.scalar(u"SELECT count(*) FROM Emitent"_s).toInt(), 0);
    EXPECT_EQ(db.scalar(u"SELECT count(*) FROM total_country"_s).toInt(), 249);
    EXPECT_TRUE(leftovers(program).isEmpty());
}

// The refusal has to come before anything is written, so that no database without a key is left in
// the folder.
TEST(MakeDatabases, RefusesAnEmptyPassword)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Path program = vz::files::toPath(tmp.path());
    EXPECT_THROW(vz::catalog::makeDatabases(dataDir, program, QString()), vz::PlatformError);
    EXPECT_FALSE(fs::exists(program / "db" / "Reference.mdb"));
}

} // namespace
