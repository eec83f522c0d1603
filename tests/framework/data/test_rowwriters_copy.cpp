// Row copying between tables: one record, a whole table, and carry-over from an earlier report.

#include "framework/data/RowWriters.h"
#include "framework/files/Selection.h"
#include "framework/data/tBaseForm.h"
#include "platform/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/TableCommand.h"
#include "platform/dbf/DbfTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vz;

namespace {

// Copies rows between two report folders, a new one and an earlier one, and checks which key,
// which fields and which rows arrive. A test makes the tables, opens a dataset on each connection,
// fills the source with fill, calls one copy function and looks at the target. The functions
// differ in the key they stamp: CopyRowsToTable takes the issuer from Selection and the period
// from the row, the others take the form's key. Selection is shared by the whole process, so the
// fixture resets it after each test.
const QList<dbf::FieldDef> KeyFields{{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"ZVIT_KV"_s, 'N', 1, 0}};

// Two report folders: the new one and an earlier one, each a connection.
class RowCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(oldDir.isValid());
        conn.setFolder(dir.path().toStdString());
        oldConn.setFolder(oldDir.path().toStdString());
        form.SetKey(u"12345678"_s, 2024, 2);
    }

    // Without this the issuer or report type set by one test would still be in force in the next,
    // and the order of the tests would change their results.
    void TearDown() override { Selection::instance().reset(); }

    static void makeTable(const QTemporaryDir& in, const QString& file, const QList<dbf::FieldDef>& fields)
    {
        dbf::Table::create(QDir(in.path()).filePath(file).toStdString(), fields);
    }

    // The connection passed in decides which of the two folders is read, so the same table name
    // can be open on both sides at once. The dataset gets the connection's address and must not
    // outlive it.
    static std::unique_ptr<data::DataSet> openDataSet(data::DbfConnection& on, const QString& component,
                                                      const QString& table)
    {
        auto ds = std::make_unique<data::DataSet>(component);
        ds->setConnection(&on);
        ds->setCommandText(u"select * from "_s + table);
        ds->open();
        return ds;
    }

    // Rows written straight into a table, as an earlier report left them.
    static void fill(data::DataSet& ds, const QList<QList<QPair<QString, QVariant>>>& rows)
    {
        for (const auto& row : rows) {
            ds.append();
            for (const auto& [name, value] : row)
                ds.setValue(name, value);
            ds.post();
        }
        // Sends the posted rows to the table; until then they are cached and a dataset opened on
        // the same table would not see them. None of the copy functions is involved, so the rows
        // keep the key they were given, or none.
        ds.applyUpdates();
    }

    // Walks from the first row to the end and leaves the dataset there, so a test that needs a
    // current record must move to one afterwards. A null value comes out as an empty string, the
    // same as empty text.
    static QStringList column(data::DataSet& ds, const QString& field)
    {
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out.append(ds.value(field).toString());
        return out;
    }

    // Both folders are declared before the connections and so are deleted after them.
    QTemporaryDir dir, oldDir;
    data::DbfConnection conn{u"adocKvartal"_s};
    data::DbfConnection oldConn{u"adocOldKvartal"_s};
    data::TableCommand command{conn};
    tBaseForm form;
};

// Has to stand below KeyFields: objects at this level are initialised in the order they are
// written, and this one copies the other.
const QList<dbf::FieldDef> PersonFields = KeyFields + QList<dbf::FieldDef>{
    {u"NN"_s, 'N', 4, 0}, {u"P_I_B"_s, 'C', 254, 0}, {u"OSVITA"_s, 'M', 10, 0}, {u"DAT"_s, 'D', 8, 0}};

// --- WriteRecordToTable ---

TEST_F(RowCopy, WriteRecordPutsTheKeyThenTheNonKeyFieldsTheTargetHas)
{
    makeTable(dir, u"PERSON_P.DBF"_s, PersonFields);
    // EXTRA exists in the source alone. A field the target lacks must be passed over, not
    // reported.
    makeTable(oldDir, u"PERSON_P.DBF"_s, PersonFields + QList<dbf::FieldDef>{{u"EXTRA"_s, 'C', 10, 0}});
    auto target = openDataSet(conn, u"adodsPerson_p"_s, u"Person_p"_s);
    auto source = openDataSet(oldConn, u"adodsOldTable"_s, u"Person_p"_s);
    fill(*source, {{{u"E_EDRPOU"_s, u"1"_s}, {u"ZVIT_GOD"_s, 2000}, {u"ZVIT_KV"_s, 4}, {u"NN"_s, 1},
                    {u"P_I_B"_s, u"Перша «і»"_s}},
                   {{u"E_EDRPOU"_s, u"2"_s}, {u"ZVIT_GOD"_s, 2001}, {u"ZVIT_KV"_s, 3}, {u"NN"_s, 2},
                    {u"P_I_B"_s, u"Друга"_s}, {u"OSVITA"_s, u"вища"_s}, {u"DAT"_s, QDate(1970, 1, 2)},
                    {u"EXTRA"_s, u"x"_s}}});

    // The current record is the one copied. Moving to the last one means the values expected below
    // are those of the second row, apart from the key.
    source->last();
    WriteRecordToTable(form, *target, *source, true, command);
    ASSERT_EQ(target->recordCount(), 1); // reopened
    EXPECT_EQ(target->value(u"E_EDRPOU"_s).toString(), u"12345678"_s);
    EXPECT_EQ(target->value(u"ZVIT_GOD"_s).toInt(), 2024);
    EXPECT_EQ(target->value(u"ZVIT_KV"_s).toInt(), 2);
    EXPECT_EQ(target->value(u"NN"_s).toInt(), 2);
    EXPECT_EQ(target->value(u"P_I_B"_s).toString(), u"Друга"_s);
    EXPECT_EQ(target->value(u"OSVITA"_s).toString(), u"вища"_s);
    EXPECT_EQ(target->value(u"DAT"_s).toDate(), QDate(1970, 1, 2));

    // Without the quarter, zvit_kv stays empty (it is a key field, never taken from the row).
    command.deleteRows(u"Person_p"_s);
    source->first();
    // False leaves out the quarter. The source row has 4 there, so a null in the target shows that
    // neither the form's 2 nor the row's own value was written.
    WriteRecordToTable(form, *target, *source, false, command);
    ASSERT_EQ(target->recordCount(), 1);
    EXPECT_TRUE(target->value(u"ZVIT_KV"_s).isNull());
    EXPECT_EQ(target->value(u"P_I_B"_s).toString(), u"Перша \"i\""_s); // as code page 866 holds it
}

// This function returns no report that could list a refusal, so 1234 for a one-digit field has to
// come out as an exception.
TEST_F(RowCopy, WriteRecordRaisesWhatTheTableRefuses)
{
    makeTable(dir, u"PERSON_P.DBF"_s, KeyFields + QList<dbf::FieldDef>{{u"NN"_s, 'N', 1, 0}});
    makeTable(oldDir, u"PERSON_P.DBF"_s, KeyFields + QList<dbf::FieldDef>{{u"NN"_s, 'N', 4, 0}});
    auto target = openDataSet(conn, u"adodsPerson_p"_s, u"Person_p"_s);
    auto source = openDataSet(oldConn, u"adodsOldTable"_s, u"Person_p"_s);
    fill(*source, {{{u"NN"_s, 1234}}});
    source->first();
    EXPECT_THROW(WriteRecordToTable(form, *target, *source, true, command), PlatformError);
}

// --- CopyRowsToTable ---

TEST_F(RowCopy, CopyRowsTakesTheSelectedIssuerAndTheRowsPeriod)
{
    makeTable(dir, u"ZMIST.DBF"_s, KeyFields + QList<dbf::FieldDef>{{u"INF_10"_s, 'N', 1, 0}});
    makeTable(oldDir, u"ZMIST.DBF"_s, KeyFields + QList<dbf::FieldDef>{{u"INF_10"_s, 'N', 1, 0},
                                                                       {u"OLDONLY"_s, 'C', 5, 0}});
    // Differs both from the form's 12345678 and from the codes in the rows, so the check on
    // E_EDRPOU shows which of the three was used.
    Selection::instance().edrpou = u"55555555"_s;
    auto target = openDataSet(conn, u"adodsZmist"_s, u"Zmist"_s);
    auto source = openDataSet(oldConn, u"adodsOldZmist"_s, u"Zmist"_s);
    fill(*source, {{{u"E_EDRPOU"_s, u"1"_s}, {u"ZVIT_GOD"_s, 2019}, {u"ZVIT_KV"_s, 1}, {u"INF_10"_s, 1},
                    {u"OLDONLY"_s, u"x"_s}},
                   {{u"E_EDRPOU"_s, u"2"_s}, {u"ZVIT_GOD"_s, 2020}, {u"ZVIT_KV"_s, 3}}});

    // The issuer is replaced in both rows, while year and quarter stay with each row: 2019 and 1,
    // then 2020 and 3, not the form's 2024 and 2.
    CopyRowsToTable(form, *target, *source, command);
    ASSERT_EQ(target->recordCount(), 2);
    EXPECT_EQ(column(*target, u"E_EDRPOU"_s), (QStringList{u"55555555"_s, u"55555555"_s}));
    EXPECT_EQ(column(*target, u"ZVIT_GOD"_s), (QStringList{u"2019"_s, u"2020"_s}));
    EXPECT_EQ(column(*target, u"ZVIT_KV"_s), (QStringList{u"1"_s, u"3"_s}));
    // The second source row has no INF_10 and must stay empty, not become 0.
    EXPECT_EQ(column(*target, u"INF_10"_s), (QStringList{u"1"_s, u""_s}));
}

// The table would hold both texts whole, 200 characters in C(254) and 400 in a memo, so any cut
// comes from the copying. It depends on two values in Selection together: the report must be
// annual and its year 2009 or later.
TEST_F(RowCopy, CopyRowsCutsTheOfficersNameAndEducationOfLaterAnnualReports)
{
    makeTable(dir, u"PERSON_P.DBF"_s, PersonFields);
    makeTable(oldDir, u"PERSON_P.DBF"_s, PersonFields);
    auto source = openDataSet(oldConn, u"adodsOldTable"_s, u"Person_p"_s);
    const QString name(200, u'П');
    const QString education(400, u'о');
    fill(*source, {{{u"P_I_B"_s, name}, {u"OSVITA"_s, education}}});

    struct Case {
        int reportType;
        const char* year;
        int nameLength, educationLength;
    };
    // 2008 and 2009 stand on either side of the limit. The quarterly case with 2015 shows that a
    // late year alone does not cut.
    const Case cases[] = {
        {rtAnnual, "2009", 100, 254},
        {rtAnnual, "2015", 100, 254},
        {rtAnnual, "2008", 200, 400},
        {rtQuarter, "2015", 200, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        Selection::instance().reportType = c.reportType;
        Selection::instance().aZvitGod = QString::fromLatin1(c.year);
        // Removes the row of the case before, and does so before the target is opened, so neither
        // the table nor the dataset still holds it.
        command.deleteRows(u"Person_p"_s);
        auto target = openDataSet(conn, u"adodsPerson_p"_s, u"Person_p"_s);
        // One source serves all four cases and is not moved back in between, so the copying must
        // not depend on where its current record stands.
        CopyRowsToTable(form, *target, *source, command);
        ASSERT_EQ(target->recordCount(), 1);
        EXPECT_EQ(target->value(u"P_I_B"_s).toString(), name.left(c.nameLength));
        EXPECT_EQ(target->value(u"OSVITA"_s).toString(), education.left(c.educationLength));
    }
}

// --- CopyRowsFromOldTable and AppendRowsFromOldTable ---

const QList<dbf::FieldDef> OwnerFields =
    KeyFields + QList<dbf::FieldDef>{{u"NAME"_s, 'C', 50, 0}, {u"PART"_s, 'N', 8, 2}, {u"NOTE"_s, 'C', 20, 0}};

// Copying normally replaces the target's rows, but an empty source has nothing to put in their
// place, so both rows stay. The answer is still true.
TEST_F(RowCopy, CopyFromAnEmptySourceKeepsTheTargetsRows)
{
    makeTable(dir, u"OWNER.DBF"_s, OwnerFields);
    makeTable(oldDir, u"OWNER.DBF"_s, OwnerFields);
    auto target = openDataSet(conn, u"adodsOwner"_s, u"Owner"_s);
    fill(*target, {{{u"NAME"_s, u"Є"_s}}, {{u"NAME"_s, u"Ще"_s}}});
    auto source = openDataSet(oldConn, u"adodsOldTable"_s, u"Owner"_s);
    // The last two arguments are the fields to skip and the fields to copy; with both empty
    // neither limits the copy.
    EXPECT_TRUE(CopyRowsFromOldTable(form, *target, *source, {}, {}));
    EXPECT_EQ(column(*target, u"NAME"_s), (QStringList{u"Є"_s, u"Ще"_s}));
    EXPECT_FALSE(target->hasPendingUpdates());
}

TEST_F(RowCopy, CopyFromOldTableReplacesTheRowsStampsTheKeyAndSavesAtOnce)
{
    makeTable(dir, u"OWNER.DBF"_s, OwnerFields);
    makeTable(oldDir, u"OWNER.DBF"_s, OwnerFields + QList<dbf::FieldDef>{{u"GONE"_s, 'C', 5, 0}});
    auto target = openDataSet(conn, u"adodsOwner"_s, u"Owner"_s);
    fill(*target, {{{u"NAME"_s, u"Старий"_s}}});
    auto source = openDataSet(oldConn, u"adodsOldTable"_s, u"Owner"_s);
    // The first row carries a foreign key and the second none at all; both must end with the
    // form's key. GONE has no counterpart in the target and is dropped.
    fill(*source, {{{u"E_EDRPOU"_s, u"1"_s}, {u"ZVIT_GOD"_s, 2020}, {u"ZVIT_KV"_s, 4}, {u"NAME"_s, u"Перший"_s},
                    {u"PART"_s, 12.5}, {u"NOTE"_s, u"a"_s}, {u"GONE"_s, u"g"_s}},
                   {{u"NAME"_s, u"Другий"_s}, {u"PART"_s, 87.5}, {u"NOTE"_s, u"b"_s}}});

    // NOTE is named in lower case here and must still be skipped, while NAME and PART are copied.
    EXPECT_TRUE(CopyRowsFromOldTable(form, *target, *source, {u"note"_s}, {}));

    // Read from the table itself: the rows are in the report folder.
    auto check = openDataSet(conn, u"adodsCheck"_s, u"Owner"_s);
    EXPECT_EQ(column(*check, u"NAME"_s), (QStringList{u"Перший"_s, u"Другий"_s}));
    EXPECT_EQ(column(*check, u"E_EDRPOU"_s), (QStringList{u"12345678"_s, u"12345678"_s}));
    EXPECT_EQ(column(*check, u"ZVIT_GOD"_s), (QStringList{u"2024"_s, u"2024"_s}));
    EXPECT_EQ(column(*check, u"ZVIT_KV"_s), (QStringList{u"2"_s, u"2"_s}));
    EXPECT_EQ(column(*check, u"PART"_s), (QStringList{u"12.5"_s, u"87.5"_s}));
    EXPECT_EQ(column(*check, u"NOTE"_s), (QStringList{u""_s, u""_s})); // skipped without regard to case
    EXPECT_FALSE(target->hasPendingUpdates());
    EXPECT_EQ(target->recordCount(), 2);
}

TEST_F(RowCopy, AGivenFieldListCopiesOnlyThoseFields)
{
    makeTable(dir, u"OWNER.DBF"_s, OwnerFields);
    makeTable(oldDir, u"OWNER.DBF"_s, OwnerFields);
    auto target = openDataSet(conn, u"adodsOwner"_s, u"Owner"_s);
    auto source = openDataSet(oldConn, u"adodsOldTable"_s, u"Owner"_s);
    fill(*source, {{{u"NAME"_s, u"Перший"_s}, {u"PART"_s, 1.0}, {u"NOTE"_s, u"a"_s}}});
    // Part matches PART without regard to case, and MISSING, which neither table has, is passed
    // over. NAME is not listed and stays empty, but the key is stamped although it is not listed
    // either.
    EXPECT_TRUE(CopyRowsFromOldTable(form, *target, *source, {}, {u"Part"_s, u"MISSING"_s}));
    ASSERT_EQ(target->recordCount(), 1);
    EXPECT_TRUE(target->value(u"NAME"_s).toString().isEmpty());
    EXPECT_DOUBLE_EQ(target->value(u"PART"_s).toDouble(), 1.0);
    EXPECT_EQ(target->value(u"E_EDRPOU"_s).toString(), u"12345678"_s);
}

// The counterpart of CopyRowsFromOldTable: the row already in the target stays, and the copied one
// follows it.
TEST_F(RowCopy, AppendFromOldTableKeepsTheTargetsRows)
{
    makeTable(dir, u"OWNER.DBF"_s, OwnerFields);
    makeTable(oldDir, u"OWNER.DBF"_s, OwnerFields);
    auto target = openDataSet(conn, u"adodsOwner"_s, u"Owner"_s);
    fill(*target, {{{u"NAME"_s, u"Є"_s}}});
    auto source = openDataSet(oldConn, u"adodsOldTable"_s, u"Owner"_s);
    fill(*source, {{{u"NAME"_s, u"Новий"_s}}});
    EXPECT_TRUE(AppendRowsFromOldTable(form, *target, *source, {}, {}));
    auto check = openDataSet(conn, u"adodsCheck"_s, u"Owner"_s);
    EXPECT_EQ(column(*check, u"NAME"_s), (QStringList{u"Є"_s, u"Новий"_s}));
}

// --- LoadTableFromFolder ---

TEST_F(RowCopy, LoadTableFromFolderAnswersWhetherTheEarlierTableHadRows)
{
    makeTable(dir, u"OWNER.DBF"_s, OwnerFields);
    // Not made with openDataSet, because the target has to start closed for the first check to
    // mean anything.
    auto target = std::make_unique<data::DataSet>(u"adodsOwner"_s);
    target->setConnection(&conn);
    target->setCommandText(u"select * from Owner"_s);

    // No such table in the earlier report: false, and the target stays closed.
    EXPECT_FALSE(LoadTableFromFolder(form, oldDir.path(), u"Owner"_s, oldConn, *target));
    EXPECT_FALSE(target->isActive());

    // An empty table: false, though the target is opened.
    makeTable(oldDir, u"OWNER.DBF"_s, OwnerFields);
    // Asks for owner while the file is OWNER.DBF, so the false here comes from the empty table,
    // not from the spelling.
    EXPECT_FALSE(LoadTableFromFolder(form, oldDir.path(), u"owner"_s, oldConn, *target));
    EXPECT_TRUE(target->isActive());

    // A table with rows, its file spelled in another case.
    QFile::rename(QDir(oldDir.path()).filePath(u"OWNER.DBF"_s), QDir(oldDir.path()).filePath(u"owner.dbf"_s));
    auto old = openDataSet(oldConn, u"adodsOldTable"_s, u"Owner"_s);
    fill(*old, {{{u"NAME"_s, u"З минулого"_s}}});
    // The target is still open from the step before, so loading has to work on an open dataset as
    // well as on a closed one. The row arrives with the form's key, though it had none in the
    // earlier table.
    EXPECT_TRUE(LoadTableFromFolder(form, oldDir.path(), u"OWNER"_s, oldConn, *target));
    EXPECT_EQ(column(*target, u"NAME"_s), (QStringList{u"З минулого"_s}));
    EXPECT_EQ(column(*target, u"E_EDRPOU"_s), (QStringList{u"12345678"_s}));
}

// A name with a separator could lead out of the given folder or into one below it, and an empty
// name means no table, so each raises PlatformError. The target has neither connection nor command
// text, as it is not meant to be opened.
TEST_F(RowCopy, LoadTableFromFolderRefusesATableNameThatIsAPath)
{
    data::DataSet target(u"adodsOwner"_s);
    for (const QString& name : {u"../Owner"_s, u"sub/Owner"_s, u""_s})
        EXPECT_THROW(LoadTableFromFolder(form, oldDir.path(), name, oldConn, target), PlatformError)
            << name.toStdString();
}

} // namespace
