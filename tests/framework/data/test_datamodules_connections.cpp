// The data modules on real report folders and keyed databases: pointing connections, the
// bank notes' events.

#include "framework/data/DataModules.h"
#include "platform/Error.h"
#include "platform/Settings.h"
#include "platform/dbf/DbfTable.h"
#include "platform/sql/SqlDatabase.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <optional>

using namespace vz;
namespace fs = std::filesystem;

namespace {

// Without a name it gives the folder itself, which is what the connections are pointed at.
fs::path pathOf(const QTemporaryDir& dir, const char* name = nullptr)
{
    fs::path p(dir.path().toStdString());
    return name ? p / name : p;
}

// Keeps the tests off the user's own settings file.
class PrivateSettings : public ::testing::Test {
protected:
    // The redirection comes before the test body, so whatever a module reads or stores in the
    // settings goes to the temporary folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings::useFile(dir.filePath(QStringLiteral("settings.ini")));
    }
    // The redirection outlasts a single fixture while its folder does not, so it is withdrawn
    // before the folder is removed.
    void TearDown() override { settings::useFile(QString()); }
    QTemporaryDir dir;
};

// --- Report folders ---

using ReportFolder = PrivateSettings;

// Opening the current folder must leave the connection for the old report closed, since the two
// are pointed separately.
TEST_F(ReportFolder, PointingTheQuarterlyModuleOpensAdocKvartalOnTheFolder)
{
    TdmQuarter q;
    q.openReportFolder(pathOf(dir));
    EXPECT_TRUE(q.adocKvartal->isOpen());
    EXPECT_EQ(q.adocKvartal->folder(), pathOf(dir));
    EXPECT_FALSE(q.adocOldKvartal->isOpen());
}

// The failure must reach the caller as an exception and leave the connection closed, so a later
// check of isOpen() is not misled.
TEST_F(ReportFolder, AMissingFolderRaisesPlatformError)
{
    TdmQuarter q;
    EXPECT_THROW(q.openReportFolder(pathOf(dir, "missing")), PlatformError);
    EXPECT_FALSE(q.adocKvartal->isOpen());
    TdmFinzvit48 m48;
    EXPECT_THROW(m48.openReportFolder(pathOf(dir, "missing")), PlatformError);
}

// A dataset left open after the move would go on showing rows of the previous folder under the new
// one.
TEST_F(ReportFolder, RepointingClosesTheDatasetsOfTheOldFolder)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    dbf::Table::create(pathOf(dir, "TITLIST.DBF"), {{"E_NAME", 'C', 20, 0}});
    TdmQuarter q;
    q.openReportFolder(pathOf(dir));
    q.adodsTitlist->open();
    ASSERT_TRUE(q.adodsTitlist->isActive());

    // The other folder holds no TITLIST at all. Pointing the module needs only the folder, since
    // tables are looked for when a dataset opens.
    q.openReportFolder(pathOf(other));
    EXPECT_FALSE(q.adodsTitlist->isActive());
    EXPECT_EQ(q.adocKvartal->folder(), pathOf(other));
    EXPECT_TRUE(q.adocKvartal->isOpen());
}

TEST_F(ReportFolder, CloseAllClosesDatasetsAndConnections)
{
    dbf::Table::create(pathOf(dir, "Zmist.dbf"), {{"NAME", 'C', 20, 0}});
    TdmQuarter q;
    q.openReportFolder(pathOf(dir));
    // Both connections may stand on the same folder at once, and closeAll must release each of
    // them.
    q.openOldReportFolder(pathOf(dir));
    q.adodsZmist->open();
    q.adodsOldZmist->open();
    q.closeAll();
    EXPECT_FALSE(q.adodsZmist->isActive());
    EXPECT_FALSE(q.adodsOldZmist->isActive());
    EXPECT_FALSE(q.adocKvartal->isOpen());
    EXPECT_FALSE(q.adocOldKvartal->isOpen());
}

// --- Keyed databases ---

class ReferenceDatabase : public PrivateSettings {
protected:
    // Builds a small keyed database with one row in opf and an empty Emitent. It is closed before
    // returning, so the module under test opens the finished file by itself.
    fs::path makeDatabase(const QString& password)
    {
        const fs::path file = pathOf(dir, "Reference.mdb");
        sql::Database db;
        db.open(file, password, true);
        db.exec(QStringLiteral("create table opf (kd text, nu text)"));
        db.exec(QStringLiteral("insert into opf values (?, ?)"), {QStringLiteral("110"), QStringLiteral("Акціонерне товариство")});
        db.exec(QStringLiteral("create table Emitent (em_edrpou text, em_name text, em_paper_type integer)"));
        db.close();
        return file;
    }
};

// The module is given only the file. It finds the key by itself, so the database is made with the
// same DbPasswordSource().
TEST_F(ReferenceDatabase, AReportModuleOpensTheKeyedReferenceDatabase)
{
    const fs::path file = makeDatabase(DbPasswordSource());
    TdmQuarter q;
    q.pointReference(file);
    EXPECT_EQ(q.adocReference->databaseFile(), file);
    q.adocReference->open();
    q.adoqReference->open();
    ASSERT_EQ(q.adoqReference->recordCount(), 1);
    EXPECT_EQ(q.adoqReference->value(QStringLiteral("nu")).toString(), QStringLiteral("Акціонерне товариство"));
}

TEST_F(ReferenceDatabase, AWrongPasswordFailsWithoutShowingThePassword)
{
    // Any key other than the one the module uses will do, so that opening must fail.
    const fs::path file = makeDatabase(QStringLiteral("notthepasswd1"));
    TdmFinzvit73 m73;
    m73.pointReference(file);
    // Caught by hand instead of with EXPECT_THROW, because the text of the message has to be
    // examined too.
    try {
        m73.adocReference->open();
        FAIL() << "opened with a wrong password";
    } catch (const PlatformError& e) {
        EXPECT_FALSE(e.message().contains(DbPasswordSource()));
    }
    // A failed opening must not leave the connection looking usable.
    EXPECT_FALSE(m73.adocReference->isOpen());
}

TEST_F(ReferenceDatabase, GeneralCommandsBindTheirValuesAndOpenTheConnection)
{
    const fs::path file = makeDatabase(DbPasswordSource());
    TdmGeneral g;
    g.pointReference(file);
    // Pointing only records the file. The connection opens with the first command, as checked
    // after the insert.
    EXPECT_FALSE(g.adocReference->isOpen());
    // Holds quotes and a semicolon, which would break the statement if the text were pasted into
    // it. Bound to a placeholder, it comes back character for character.
    const QString name = QStringLiteral("Банк 'Щит'; drop table opf");
    g.ADOCommand1->exec(QStringLiteral("insert into Emitent (em_edrpou, em_name, em_paper_type) values (?, ?, 0)"),
                        {QStringLiteral("12345678"), name});
    EXPECT_TRUE(g.adocReference->isOpen());
    EXPECT_EQ(g.ADOCommand1->rowsAffected(), 1);
    EXPECT_EQ(g.myADOCommand->scalar(QStringLiteral("select em_name from Emitent where em_edrpou = ?"),
                                     {QStringLiteral("12345678")}).toString(), name);
    // The row of opf is still there, so the end of the name was stored as text and not run as a
    // statement.
    EXPECT_EQ(g.myADOCommand->scalar(QStringLiteral("select count(*) from opf")).toInt(), 1);
}

TEST_F(ReferenceDatabase, TheSpecialInformationModuleOpensItsDatabaseAndTheReference)
{
    const fs::path reference = makeDatabase(DbPasswordSource());
    const fs::path osoblyva = pathOf(dir, "Osoblyva.mdb");
    {
        // An empty keyed database is enough. The block closes it before the module opens the same
        // file.
        sql::Database db;
        db.open(osoblyva, DbPasswordSource(), true);
    }
    TdmOsoblyva o;
    o.pointOsoblyva(osoblyva);
    o.pointReference(reference);
    // In this module myADOCommand works on adocOsoblyva, not on the reference as in TdmGeneral,
    // and opens it on first use. The reference is opened separately below.
    o.myADOCommand->exec(QStringLiteral("create table o_kind (kd text)"));
    EXPECT_TRUE(o.adocOsoblyva->isOpen());
    o.adocReference->open();
    o.adoqReference->open();
    EXPECT_EQ(o.adoqReference->recordCount(), 1);
    o.closeAll();
    EXPECT_FALSE(o.adocOsoblyva->isOpen());
    EXPECT_FALSE(o.adocReference->isOpen());
    EXPECT_FALSE(o.adoqReference->isActive());
}

// --- Bank notes and their references ---

class BankNotes : public PrivateSettings {
protected:
    // ISPRYM: one row per NN; ISPREF: one row per (NN, text).
    void makeTables(const QList<std::optional<int>>& notes, const QList<QPair<int, QString>>& refs)
    {
        // Writes both tables from scratch and fills them through separate handles, which are
        // closed before the module is pointed at the folder. A note without a number is stored
        // with an empty NN.
        dbf::Table::create(pathOf(dir, "ISPRYM.DBF"), {{"NN", 'N', 4, 0}, {"PRYM", 'C', 40, 0}});
        dbf::Table::create(pathOf(dir, "ISPREF.DBF"), {{"NN", 'N', 4, 0}, {"REF", 'C', 40, 0}});
        {
            auto t = dbf::Table::open(pathOf(dir, "ISPRYM.DBF"), true);
            for (const auto& nn : notes)
                t.appendRecord({nn ? QVariant(double(*nn)) : QVariant(), QStringLiteral("Примітка")});
            t.close();
        }
        {
            auto t = dbf::Table::open(pathOf(dir, "ISPREF.DBF"), true);
            for (const auto& [nn, text] : refs)
                t.appendRecord({double(nn), text});
            t.close();
        }
        isb.openReportFolder(pathOf(dir));
    }

    // Moves ISPRYM to the note numbered `nn`.
    bool goToNote(int nn)
    {
        // Leaves the cursor on the note it found, which is what decides the references shown. When
        // it returns false the cursor stands at the end.
        for (isb.adodsISPRYM->first(); !isb.adodsISPRYM->eof(); isb.adodsISPRYM->next())
            if (isb.adodsISPRYM->value(QStringLiteral("NN")).toInt() == nn)
                return true;
        return false;
    }

    // Sets no filter of its own. Only the references of the current note are visible, so goToNote
    // must come first, and the walk moves the ISPREF cursor to its end.
    QStringList shownRefs()
    {
        QStringList result;
        for (isb.adodsISPREF->first(); !isb.adodsISPREF->eof(); isb.adodsISPREF->next())
            result << isb.adodsISPREF->value(QStringLiteral("REF")).toString();
        return result;
    }

    // Belongs to the derived fixture, so it is destroyed, and its tables let go, before the
    // temporary folder of the base class is removed.
    TdmFinzvitISB isb;
};

TEST_F(BankNotes, OpeningNotesFindsTheHighestNumber)
{
    struct Case {
        QList<std::optional<int>> notes;
        int maxNN;
    };
    // The highest number must not depend on row order, so 5 is tried both last and first. An empty
    // table gives 0, and a note without a number is passed over.
    const Case cases[] = {
        {{}, 0},
        {{1, 2, 5}, 5},
        {{5, 2, 1}, 5},
        {{std::nullopt, 3}, 3},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a right answer proves that opening set the value; with no notes
        // it must become 0.
        isb.MaxNN = -1;
        // The files are created again under the same names, so the datasets and connections from
        // the last round are released first.
        isb.closeAll();
        makeTables(c.notes, {});
        isb.adodsISPRYM->open();
        EXPECT_EQ(isb.MaxNN, c.maxNN) << c.notes.size() << " notes";
        EXPECT_EQ(isb.adodsISPRYM->recordCount(), int(c.notes.size()));
        if (!c.notes.isEmpty()) {
            EXPECT_EQ(isb.adodsISPRYM->recNo(), 1); // the count leaves the cursor on the first note
        }
    }
}

TEST_F(BankNotes, ReopeningRecountsTheHighestNumber)
{
    makeTables({1, 2}, {});
    isb.adodsISPRYM->open();
    EXPECT_EQ(isb.MaxNN, 2);
    isb.adodsISPRYM->append();
    // The new number must be posted to the dataset and applied to the table before refresh reads
    // it back, which moves the maximum from 2 to 7.
    isb.adodsISPRYM->setValue(QStringLiteral("NN"), 7);
    isb.adodsISPRYM->post();
    isb.adodsISPRYM->applyUpdates();
    isb.adodsISPRYM->refresh();
    EXPECT_EQ(isb.MaxNN, 7);
}

TEST_F(BankNotes, DeletingANoteDeletesAllItsReferencesAndKeepsTheOthers)
{
    // The references of note 2 stand at places 1, 3 and 5 among the others. A deletion that
    // stopped at the first foreign row, or skipped a row after each removal, would leave some
    // behind.
    makeTables({1, 2, 3},
               {{2, QStringLiteral("a2")}, {1, QStringLiteral("b1")}, {2, QStringLiteral("c2")},
                {3, QStringLiteral("d3")}, {2, QStringLiteral("e2")}, {1, QStringLiteral("f1")}});
    isb.adodsISPRYM->open();
    isb.adodsISPREF->open();

    ASSERT_TRUE(goToNote(2));
    EXPECT_EQ(shownRefs(), (QStringList{QStringLiteral("a2"), QStringLiteral("c2"), QStringLiteral("e2")}));
    // Deletes only the note. Its references go with it through the module's own handling, with no
    // call on ISPREF here.
    isb.adodsISPRYM->deleteRecord();

    EXPECT_EQ(isb.adodsISPRYM->recordCount(), 2);
    EXPECT_FALSE(goToNote(2));
    ASSERT_TRUE(goToNote(1));
    EXPECT_EQ(shownRefs(), (QStringList{QStringLiteral("b1"), QStringLiteral("f1")}));
    ASSERT_TRUE(goToNote(3));
    EXPECT_EQ(shownRefs(), QStringList{QStringLiteral("d3")});

    // Saved, the reference table keeps exactly the other notes' rows.
    isb.adodsISPRYM->applyUpdates();
    // Each table saves its own changes, so applying those of ISPRYM alone would not write the
    // removed references.
    isb.adodsISPREF->applyUpdates();
    auto t = dbf::Table::open(pathOf(dir, "ISPREF.DBF"));
    QStringList kept;
    // A DBF file may keep deleted records with a mark on them, so the loop runs over all rows and
    // skips the marked ones. Field 1 is REF, counted from 0.
    for (int r = 0; r < t.recordCount(); ++r)
        if (!t.isDeleted(r))
            kept << t.value(r, 1).toString();
    // Sorted because the file keeps its own row order, here b1, d3, f1, and the test should not
    // depend on it.
    kept.sort();
    EXPECT_EQ(kept, (QStringList{QStringLiteral("b1"), QStringLiteral("d3"), QStringLiteral("f1")}));
}

} // namespace
