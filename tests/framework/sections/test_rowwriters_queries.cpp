// Ad-hoc queries and the shared classifier queries over the reference database.

#include "framework/sections/ClassifierQueries.h"
#include "framework/data/DataModules.h"
#include "framework/files/Selection.h"
#include "framework/data/tBaseForm.h"
#include "platform/Error.h"
#include "platform/data/Connection.h"
#include "platform/sql/SqlDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using namespace vz;

namespace {

// Runs the shared classifier queries and an ad-hoc query against a small reference database built
// anew for each test. SetUp creates the file under this password and points a connection at it,
// and the connection gets the same password through its source function. The tests pass that
// connection to the queries, except one that points the quarterly module at the same file. The
// report selection is shared by the whole process, so TearDown resets it.
const QString Password = u"test-password"_s;

// A reference database holding the two classifiers the queries read.
class ClassifierQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const auto file = QDir(dir.path()).filePath(u"Reference.mdb"_s).toStdString();
        {
            // The inner scope ends the writing handle before the connection is pointed at the
            // file.
            sql::Database db;
            db.open(file, Password, true);
            db.execScript(uR"(
CREATE TABLE a_obl_katottg (kd VARCHAR(19), nu VARCHAR(255));
CREATE TABLE total_form_cp_1160 (kd VARCHAR(8), nu VARCHAR(255));
)"_s);
            // The third code contains a quote and a statement separator, so it can be found again
            // only if it travels as a bound value.
            for (const auto& [kd, nu] : {std::pair{u"UA80000000000093317"_s, u"м.Київ"_s},
                                         std::pair{u"UA12000000000090473"_s, u"Дніпропетровська"_s},
                                         std::pair{u"UA'; drop table x"_s, u"odd"_s}})
                db.exec(u"insert into a_obl_katottg values (?, ?)"_s, {kd, nu});
            db.exec(u"insert into total_form_cp_1160 values ('1', 'бездокументарна')"_s);
            db.exec(u"insert into total_form_cp_1160 values ('2', 'документарна')"_s);
        }
        // Nothing is opened here; the queries are expected to work with a connection that knows
        // just its file and its password source.
        reference.setDatabase(file);
        reference.setPasswordSource([] { return Password; });
    }

    void TearDown() override { Selection::instance().reset(); }

    QTemporaryDir dir;
    data::SqlConnection reference{u"adocReference"_s};
};

TEST_F(ClassifierQueries, OblSqlGivesEveryRegionOrTheOneWithTheCode)
{
    // An empty code means no filter, so all three regions come back.
    auto all = GetOblSql({}, &reference);
    ASSERT_TRUE(all->isActive());
    EXPECT_EQ(all->recordCount(), 3);

    auto one = GetOblSql(u"UA12000000000090473"_s, &reference);
    ASSERT_EQ(one->recordCount(), 1);
    EXPECT_EQ(one->value(u"nu"_s).toString(), u"Дніпропетровська"_s);

    // The code is a bound value, never statement text.
    auto odd = GetOblSql(u"UA'; drop table x"_s, &reference);
    ASSERT_EQ(odd->recordCount(), 1);
    EXPECT_EQ(odd->value(u"nu"_s).toString(), u"odd"_s);
    EXPECT_EQ(GetOblSql(u"none"_s, &reference)->recordCount(), 0);
}

TEST_F(ClassifierQueries, TotalFormSqlCompletesTheKeyFirst)
{
    // The form starts without a report key; the query call fills it from this selection, turning
    // the texts "2023" and "3" into the numbers checked below.
    Selection::instance().reportType = rtQuarter;
    Selection::instance().qZvitGod = u"2023"_s;
    Selection::instance().qZvitKv = u"3"_s;
    tBaseForm form;
    auto all = GetTotalFormSql(form, {}, &reference);
    EXPECT_EQ(all->recordCount(), 2);
    EXPECT_EQ(form.ZvitGod, 2023);
    EXPECT_EQ(form.ZvitKv, 3);

    auto one = GetTotalFormSql(form, u"2"_s, &reference);
    ASSERT_EQ(one->recordCount(), 1);
    EXPECT_EQ(one->value(u"nu"_s).toString(), u"документарна"_s);
}

TEST_F(ClassifierQueries, ClassifierQueriesUseTheQuarterlyModulesReferenceByDefault)
{
    // The modules must exist before dmQuarter() is used and stay alive while the query runs.
    DataModules modules;
    dmQuarter().pointReference(reference.databaseFile());
    // The module has a connection of its own, so the password source set in the fixture does not
    // reach it.
    dmQuarter().adocReference->setPasswordSource([] { return Password; });
    EXPECT_EQ(GetOblSql({})->recordCount(), 3);
}

TEST_F(ClassifierQueries, OpenQueryGivesAnOpenDataSetTheCallerOwns)
{
    // The pattern is passed as a parameter; of the three codes just UA80000000000093317 begins
    // with UA8.
    std::unique_ptr<data::DataSet> q =
        OpenQuery(u"select nu from a_obl_katottg where kd like ? order by nu"_s, reference, {u"UA8%"_s});
    ASSERT_TRUE(q->isActive());
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->value(u"nu"_s).toString(), u"м.Київ"_s);
    // Without a Qt parent the returned pointer is the sole owner, so the dataset is not deleted
    // twice.
    EXPECT_EQ(q->parent(), nullptr);
    // A failing statement throws instead of returning a dataset that is not open.
    EXPECT_THROW(OpenQuery(u"select * from no_such_table"_s, reference), PlatformError);
}

} // namespace
