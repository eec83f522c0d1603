// The contents marks kept over a fresh contents table: Zmist becomes ZmistO, the template Zmist
// comes in, and the rows of ZmistO (all or the first few) are copied into it.

#include "framework/files/Selection.h"
#include "framework/contents/ZmistCarry.h"
#include "framework/data/tBaseForm.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/TableCommand.h"
#include "platform/dbf/DbfTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using namespace vz;

namespace {

// The memo field PRIM ('M') makes each table two files, a .dbf and a .dbt beside it, so the tests
// look for both halves after a copy or rename.
const QList<dbf::FieldDef> ZmistFields{{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0},
                                       {u"INF_1"_s, 'N', 1, 0},     {u"INF_2"_s, 'N', 1, 0},
                                       {u"PRIM"_s, 'M', 10, 0}};

// Works on real files in two temporary folders, one for the report and one for the templates.
// Members are destroyed in reverse order, so the data sets and the command go before the
// connection they use, and the connection goes before its folder.
class ZmistCarry : public ::testing::Test {
protected:
    // Puts an empty Zmist among the templates only. The report folder starts without one, so each
    // test decides what the earlier contents left there.
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(templates.isValid());
        dbf::Table::create(path(templates, u"Zmist.dbf"_s), ZmistFields);
        conn.setFolder(work.path().toStdString());
        conn.open();
        zmist.setConnection(&conn);
        scratch.setConnection(&conn);
        Selection::instance().edrpou = u"12345678"_s;
    }
    // Selection is shared by the whole process, so the issuer code must not reach the next test.
    void TearDown() override { Selection::instance().reset(); }

    static std::filesystem::path path(const QTemporaryDir& d, const QString& file)
    {
        return QDir(d.path()).filePath(file).toStdString();
    }

    // The folder's Zmist as an earlier contents left it: one row per INF_1 value.
    void previousZmist(const QList<int>& inf1)
    {
        // The rows carry another issuer code than the selected 12345678, so a copy that kept the
        // old code would show.
        dbf::Table::create(path(work, u"Zmist.dbf"_s), ZmistFields);
        for (int v : inf1)
            command.insertRow(u"Zmist"_s, {{u"e_edrpou"_s, u"87654321"_s}, {u"zvit_god"_s, 2008}, {u"INF_1"_s, v},
                                           {u"prim"_s, u"Немає застави"_s}});
    }

    bool holds(const QString& file) const { return files::existsNoCase(work.path().toStdString(), file); }

    QTemporaryDir work, templates;
    data::DbfConnection conn{u"adocRik"_s};
    data::DataSet zmist{u"adodsZmist"_s};
    data::DataSet scratch{u"adodsTryTable"_s};
    data::TableCommand command{conn};
    tBaseForm form;
};

TEST_F(ZmistCarry, TheRowsOfThePreviousZmistAreCopiedIntoAFreshOneAsTheLimitAllows)
{
    struct Case {
        int maxRows;
        int rows;
    };
    // With three earlier rows, a limit of 0 copies all three, while 1 and 2 copy just that many.
    for (const Case c : {Case{0, 3}, Case{1, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.maxRows);
        previousZmist({1, 2, 1});
        RenewZmist(form, work.path(), templates.path(), zmist, scratch, command, c.maxRows);

        EXPECT_TRUE(holds(u"ZmistO.dbf"_s));
        EXPECT_TRUE(holds(u"ZmistO.dbt"_s));
        ASSERT_TRUE(zmist.isActive());
        ASSERT_EQ(zmist.recordCount(), c.rows);
        zmist.first();
        EXPECT_EQ(zmist.value(u"e_edrpou"_s).toString(), u"12345678"_s); // the selected issuer's
        EXPECT_EQ(zmist.value(u"INF_1"_s).toInt(), 1);
        EXPECT_EQ(zmist.value(u"prim"_s).toString(), u"Немає застави"_s);
        EXPECT_FALSE(scratch.isActive());
        EXPECT_EQ(scratch.maxRecords(), 0);
        // Closed so that the next round can create Zmist again under the same name.
        zmist.close();
    }
}

// With no Zmist to rename there is no ZmistO and nothing to copy. The data set stays closed, so
// the test opens it itself to count the rows.
TEST_F(ZmistCarry, AFolderWithoutAnyContentsTableGetsTheEmptyTemplate)
{
    RenewZmist(form, work.path(), templates.path(), zmist, scratch, command, 1);
    EXPECT_TRUE(holds(u"Zmist.dbf"_s));
    EXPECT_TRUE(holds(u"Zmist.dbt"_s));
    EXPECT_FALSE(holds(u"ZmistO.dbf"_s));
    EXPECT_FALSE(zmist.isActive());
    zmist.setCommandText(u"select * from Zmist"_s);
    zmist.open();
    EXPECT_EQ(zmist.recordCount(), 0);
}

TEST_F(ZmistCarry, APreviousZmistThatIsNoTableIsReportedAndTheScratchDataSetLeftClosed)
{
    {
        QFile f(QDir(work.path()).filePath(u"Zmist.dbf"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a table");
    }
    // 5 differs both from the default 0 and from the limit 1 passed below, so finding 5 after the
    // exception proves the caller's limit was put back.
    scratch.setMaxRecords(5);
    EXPECT_THROW(RenewZmist(form, work.path(), templates.path(), zmist, scratch, command, 1), PlatformError);
    EXPECT_FALSE(scratch.isActive());
    EXPECT_EQ(scratch.maxRecords(), 5);
}

} // namespace
