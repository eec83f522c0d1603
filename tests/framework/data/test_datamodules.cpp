// The data modules: their components, the period wording and their lifetime.

#include "framework/data/DataModules.h"
#include "framework/widgets/MessageBoxes.h"
#include "platform/FileLookup.h"
#include "platform/data/DataSet.h"
#include "platform/dbf/DbfTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using namespace vz;

namespace {

// --- Period wording ---

struct PeriodCase {
    // In annual mode the quarter has no effect on the wording.
    bool annual;
    int quarter;
    const char* expected;
};

// Periods run from the start of the year, so quarter 2 reads as the first half-year, 3 as nine
// months and 4 as the whole year. Values outside 1 to 4 are not refused: 0 and 5 come out as a
// plain number before the word for quarter.
const PeriodCase kPeriodCases[] = {
    {false, 1, "1 квартал 2024 року"},
    {false, 2, "перше півріччя 2024 року"},
    {false, 3, "дев'ять місяців 2024 року"},
    {false, 4, "2024 рік"},
    {false, 0, "0 квартал 2024 року"},
    {false, 5, "5 квартал 2024 року"},
    {true, 1, "2024 рік"},
    {true, 2, "2024 рік"},
    {true, 3, "2024 рік"},
    {true, 4, "2024 рік"},
};

TEST(GetPeriod, WordsThePeriodByQuarterOrAsTheYearInAnnualMode)
{
    TdmFinzvit73 m73;
    TdmFinzvit48 m48;
    TdmFinzvitISB mIsb;
    // The modules are reached through their common base pointer, so one loop covers all three and
    // the name only serves the failure text.
    const std::pair<const char*, StatementDataModule*> modules[] = {
        {"dmFinzvit73", &m73}, {"dmFinzvit48", &m48}, {"dmFinzvitISB", &mIsb}};
    for (const auto& [name, m] : modules) {
        for (const PeriodCase& c : kPeriodCases) {
            // Set anew for each case, since the module is reused and would otherwise keep the mode
            // of the case before.
            m->AnnualMode = c.annual;
            EXPECT_EQ(m->GetPeriod(2024, c.quarter), QString::fromUtf8(c.expected))
                << name << " annual " << c.annual << " quarter " << c.quarter;
        }
    }
}

// These fields steer wording and numbering from the moment a module exists, so a newly made one
// must not start with a leftover value.
TEST(DataModuleFlags, StartCleared)
{
    TdmQuarter q;
    TdmFinzvit73 m73;
    TdmFinzvit48 m48;
    TdmFinzvitISB mIsb;
    EXPECT_FALSE(q.IsConsolidated);
    EXPECT_FALSE(m73.AnnualMode);
    EXPECT_FALSE(m48.AnnualMode);
    EXPECT_FALSE(mIsb.AnnualMode);
    EXPECT_EQ(mIsb.MaxNN, 0);
}

// --- Table datasets ---

struct TableListCase {
    const char* module;
    // Builds a module of its own for each test, which needs no DataModules owner.
    std::function<std::unique_ptr<ReportDataModule>()> make;
    std::function<std::span<const TableEntry>()> tables;
    int tableCount;          // datasets named after their tables (or renamed)
    int onReportConnection;  // with the scratch datasets
};

// The second number exceeds the first by the scratch datasets, which share the report connection
// but are not in the table list: 68 against 66 for dmQuarter, 212 against 206 for dmAnnual, and
// none extra for dmFinzvit48. Adding a table to a module means raising both numbers.
const TableListCase kTableLists[] = {
    {"dmQuarter", [] { return std::make_unique<TdmQuarter>(); }, &TdmQuarter::tables, 66, 68},
    {"dmAnnual", [] { return std::make_unique<TdmAnnual>(); }, &TdmAnnual::tables, 206, 212},
    {"dmFinzvit73", [] { return std::make_unique<TdmFinzvit73>(); }, &TdmFinzvit73::tables, 15, 16},
    {"dmFinzvit48", [] { return std::make_unique<TdmFinzvit48>(); }, &TdmFinzvit48::tables, 6, 6},
    {"dmFinzvitISB", [] { return std::make_unique<TdmFinzvitISB>(); }, &TdmFinzvitISB::tables, 10, 11},
};

TEST(TableDataSets, EveryListedTableHasItsDatasetOnTheReportConnection)
{
    for (const TableListCase& c : kTableLists) {
        SCOPED_TRACE(c.module);
        auto m = c.make();
        const auto tables = c.tables();
        EXPECT_EQ(int(tables.size()), c.tableCount);
        // Counting by connection also catches a dataset that was added to the report connection
        // without being listed.
        EXPECT_EQ(int(m->dataSetsOn(&m->reportConnection()).size()), c.onReportConnection);
        for (const TableEntry& e : tables) {
            data::DataSet* d = m->ds(e.componentName());
            ASSERT_NE(d, nullptr) << qPrintable(e.componentName());
            EXPECT_EQ(d->name(), e.componentName());
            // The command uses the table name and the lookup uses the component name. The two may
            // differ, so neither can be derived from the other.
            EXPECT_EQ(d->commandText(), QStringLiteral("select * from ") + QString::fromLatin1(e.table));
            EXPECT_EQ(d->connection(), &m->reportConnection()) << qPrintable(e.componentName());
        }
    }
}

// Lookup by name ignores case, so two datasets whose names differ only in case could not be told
// apart.
TEST(TableDataSets, NamesAreUniqueWithoutRegardToCase)
{
    for (const TableListCase& c : kTableLists) {
        SCOPED_TRACE(c.module);
        auto m = c.make();
        QSet<QString> names, tables;
        for (data::DataSet* d : m->dataSets())
            names.insert(d->name().toLower());
        // A set drops duplicates, so equal sizes mean that no two lower-cased names coincide.
        EXPECT_EQ(int(names.size()), int(m->dataSets().size()));
        for (const TableEntry& e : c.tables())
            tables.insert(QString::fromLatin1(e.table).toLower());
        // The same holds for the listed tables: none may appear twice in a module, even under
        // another case.
        EXPECT_EQ(int(tables.size()), c.tableCount);
    }
}

// One dataset looked up by module and name, with the command and the connection it must start
// with.
struct NamedDataSetCase {
    const char* module;
    const char* component;
    const char* commandText; // nullptr: none yet
    const char* connection;
};

// Most useful where the name misleads. In dmAnnual, adodsUrosob reads Urosob_o while
// adodsZatUrosob reads Urosob; in dmQuarter, adodsUrosob reads Urosob itself. Several datasets may
// also read one table, as adodsTitlist and adodsTitlist1 do.
const NamedDataSetCase kNamedDataSets[] = {
    {"dmGeneral", "adoqReference", "select * from Emitent", "adocReference"},
    {"dmGeneral", "adodsEDocs", "select * from EDocs", "adocReference"},
    {"dmQuarter", "adodsTitlist", "select * from TITLIST", "adocKvartal"},
    {"dmQuarter", "adodsTitlist1", "select * from TITLIST", "adocKvartal"},
    {"dmQuarter", "adodsUrosob", "select * from Urosob", "adocKvartal"},
    {"dmQuarter", "adodsUrosob_o", "select * from Urosob_o", "adocKvartal"},
    {"dmQuarter", "adodsTryTable", "select * from Finzv_ms", "adocKvartal"},
    {"dmQuarter", "adodsOldTitlist", "select * from TITLIST", "adocOldKvartal"},
    {"dmQuarter", "adodsOldZmist", "select * from Zmist", "adocOldKvartal"},
    {"dmQuarter", "adodsOldTable", nullptr, "adocOldKvartal"},
    {"dmQuarter", "adoqReference", "select * from opf", "adocReference"},
    {"dmQuarter", "adoqHelp", "select * from q_help", "adocReference"},
    {"dmAnnual", "adodsUrosob", "select * from Urosob_o", "adocRik"},
    {"dmAnnual", "adodsF5_FRBA_1", "select * from F5_FRBA1", "adocRik"},
    {"dmAnnual", "adodsCorpvzbory_r", "select * from CVZBORYR", "adocRik"},
    {"dmAnnual", "adodsDyvidend_p", "select * from Dyvidenp", "adocRik"},
    {"dmAnnual", "adodsZatUrosob", "select * from Urosob", "adocRik"},
    {"dmAnnual", "ADODataSet1", "select * from TITLIST", "adocRik"},
    {"dmAnnual", "adodsOldZmist", "select * from Zmist", "adocOldRik"},
    {"dmAnnual", "adoqHelp", "select * from help", "adocReference"},
    {"dmFinzvit73", "adodsIfrsprimk", "select * from IfrSPrmk", "adocFinzvit73"},
    {"dmFinzvit73", "adodsTryTable", "select * from bp73_pold", "adocFinzvit73"},
    {"dmFinzvit73", "adodsOldTable", nullptr, "adocOldFinzvit73"},
    {"dmFinzvit73", "adoqReference", "select * from opf", "adocReference"},
    {"dmFinzvit48", "adodsFms48", "select * from Fms48", "adocFinzvit48"},
    {"dmFinzvitISB", "adodsISVK_ADD", "select * from ISVK_ADD", "adocFinzvitISB"},
    {"dmFinzvitISB", "adodsTryTable", "select * from bp73_pold", "adocFinzvitISB"},
    {"dmOsoblyva", "adoqPIE", "select * from PIE", "adocReference"},
    {"dmOsoblyva", "adoqPIE1", "select max(id) as mid from PIE", "adocReference"},
    {"dmOsoblyva", "adoqPIE2", "select max(id) as mid from PIE", "adocReference"},
    {"dmOsoblyva", "adoqPIE_DP_t", "select * from PIE_DP_t", "adocReference"},
    {"dmOsoblyva", "adoqPIE_AUD", "select * from PIE_AUD", "adocReference"},
    {"dmOsoblyva", "adoqHelp", "select * from help", "adocReference"},
    {"dmOsoblyva", "adoqReference", "select * from opf", "adocReference"},
};

// Goes through the global accessors, so a DataModules object must be alive when this is called.
// The comparison respects case, and an unknown name gives nullptr.
DataModule* moduleNamed(const QString& name)
{
    for (DataModule* m : std::initializer_list<DataModule*>{&dmGeneral(), &dmQuarter(), &dmOsoblyva(), &dmAnnual(),
                                                            &dmFinzvit73(), &dmFinzvit48(), &dmFinzvitISB()})
        if (m->objectName() == name)
            return m;
    return nullptr;
}

TEST(DataModules, NamedDatasetsHaveTheirCommandTextAndConnection)
{
    // Must come before the loop, because moduleNamed reaches the modules that this object owns.
    DataModules modules;
    for (const NamedDataSetCase& c : kNamedDataSets) {
        SCOPED_TRACE(std::string(c.module) + "." + c.component);
        DataModule* m = moduleNamed(QString::fromLatin1(c.module));
        ASSERT_NE(m, nullptr);
        data::DataSet* d = m->ds(QString::fromLatin1(c.component));
        ASSERT_NE(d, nullptr);
        // A dataset without a command yet must give an empty text, which is what the nullptr
        // entries stand for.
        EXPECT_EQ(d->commandText(), c.commandText ? QString::fromUtf8(c.commandText) : QString());
        // Checked first, because a missing connection on both sides would make the comparison
        // below pass.
        ASSERT_NE(d->connection(), nullptr);
        EXPECT_EQ(d->connection(), m->connection(QString::fromLatin1(c.connection)));
    }
}

TEST(DataModules, LookUpDatasetsWithoutRegardToCaseAndReportUnknownNames)
{
    TdmQuarter q;
    EXPECT_EQ(q.ds(QStringLiteral("ADODSTITLIST")), q.adodsTitlist);
    EXPECT_EQ(q.ds(QStringLiteral("adodspohid_cp")), q.ds(QStringLiteral("adodsPohid_cp")));
    EXPECT_EQ(q.ds(QStringLiteral("adodsNoSuchTable")), nullptr);
    // The datasets are also Qt children that carry their name as object name, so findChild gives
    // the same object as ds().
    EXPECT_EQ(q.findChild<data::DataSet*>(QStringLiteral("adodsKer_ip")), q.ds(QStringLiteral("adodsKer_ip")));
}

// A limit left on any other dataset would silently cut its table short, so each dataset of both
// modules is checked, not just the one that has a limit.
TEST(DataModules, OnlyKorpSecFetchesOneRow)
{
    TdmQuarter q;
    TdmAnnual a;
    for (DataModule* m : std::initializer_list<DataModule*>{&q, &a}) {
        SCOPED_TRACE(qPrintable(m->objectName()));
        for (data::DataSet* d : m->dataSets())
            EXPECT_EQ(d->maxRecords(), d->name() == QLatin1String("adodsKorp_sec") ? 1 : 0) << qPrintable(d->name());
    }
    EXPECT_EQ(q.adodsKorp_sec->maxRecords(), 1);
    EXPECT_EQ(a.adodsKorp_sec->maxRecords(), 1);
}

// Separates the two kinds of connection, since one is pointed at a folder of tables and the other
// at a database file.
struct ConnectionsCase {
    const char* module;
    QStringList folders;   // report-folder connections
    QStringList databases; // database connections
};

TEST(DataModules, EachModuleHasItsConnections)
{
    // dmGeneral and dmOsoblyva have no report folder. Of the others, dmFinzvit48 and dmFinzvitISB
    // have no second folder for an old report.
    const ConnectionsCase cases[] = {
        {"dmGeneral", {}, {"adocReference", "adocReference_new"}},
        {"dmQuarter", {"adocKvartal", "adocOldKvartal"}, {"adocReference"}},
        {"dmOsoblyva", {}, {"adocOsoblyva", "adocReference", "adocTemp"}},
        {"dmAnnual", {"adocRik", "adocOldRik"}, {"adocReference"}},
        {"dmFinzvit73", {"adocFinzvit73", "adocOldFinzvit73"}, {"adocReference"}},
        {"dmFinzvit48", {"adocFinzvit48"}, {"adocReference"}},
        {"dmFinzvitISB", {"adocFinzvitISB"}, {"adocReference"}},
    };
    DataModules modules;
    for (const ConnectionsCase& c : cases) {
        SCOPED_TRACE(c.module);
        DataModule* m = moduleNamed(QString::fromLatin1(c.module));
        ASSERT_NE(m, nullptr);
        // The names alone would not reveal an extra connection; the total does. For dmQuarter it
        // is 2 + 1 = 3.
        EXPECT_EQ(int(m->connections().size()), int(c.folders.size() + c.databases.size()));
        // The cast checks the kind as well as the presence, because it gives null both for a
        // missing connection and for one of the other class.
        for (const QString& n : c.folders)
            EXPECT_NE(qobject_cast<data::DbfConnection*>(m->connection(n)), nullptr) << qPrintable(n);
        for (const QString& n : c.databases)
            EXPECT_NE(qobject_cast<data::SqlConnection*>(m->connection(n)), nullptr) << qPrintable(n);
    }
    // The named member and reportConnection() must be one object, or opening the folder through
    // one would leave the other closed.
    EXPECT_EQ(dmQuarter().adocKvartal, &dmQuarter().reportConnection());
    EXPECT_EQ(dmAnnual().adocRik, &dmAnnual().reportConnection());
    EXPECT_EQ(dmFinzvitISB().adocFinzvitISB, &dmFinzvitISB().reportConnection());
}

TEST(DataModules, AreReachableWhileTheirOwnerLives)
{
    // Holds only if no earlier test left a DataModules alive, so the tests here keep it as a local
    // variable.
    EXPECT_FALSE(DataModules::exist());
    {
        DataModules modules;
        EXPECT_TRUE(DataModules::exist());
        EXPECT_EQ(dmGeneral().objectName(), QStringLiteral("dmGeneral"));
        EXPECT_EQ(dmQuarter().objectName(), QStringLiteral("dmQuarter"));
        EXPECT_EQ(dmOsoblyva().objectName(), QStringLiteral("dmOsoblyva"));
        EXPECT_EQ(dmAnnual().objectName(), QStringLiteral("dmAnnual"));
        EXPECT_EQ(dmFinzvit73().objectName(), QStringLiteral("dmFinzvit73"));
        EXPECT_EQ(dmFinzvit48().objectName(), QStringLiteral("dmFinzvit48"));
        EXPECT_EQ(dmFinzvitISB().objectName(), QStringLiteral("dmFinzvitISB"));
        // Changed just before the owner goes, so that the new set of modules below can be seen not
        // to inherit it.
        dmFinzvit73().AnnualMode = true;
    }
    EXPECT_FALSE(DataModules::exist());
    DataModules again; // a fresh run starts with fresh flags
    EXPECT_FALSE(dmFinzvit73().AnnualMode);
}

TEST(DataModules, KeepWhatIsWrongWithATableOnceAndTellTheListenerShowingNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("Cut.dbf"));
    dbf::Table::create(files::toPath(file), {{QStringLiteral("A"), 'C', 10}});
    // One record of one ten-character field takes eleven bytes, the first being the deletion mark.
    dbf::Table::open(files::toPath(file), true).appendRecord({QStringLiteral("row")});
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Cutting four bytes off the end leaves the header whole but breaks the only record, so
        // the table still opens with 0 complete records and the file ends inside record 1.
        ASSERT_TRUE(f.resize(f.size() - 4));
    }
    data::DbfConnection conn(QStringLiteral("adocCut"));
    conn.setFolder(files::toPath(dir.path()));
    // Each pass makes a new data set, so the damage is met twice. Only then does a single notice
    // show that the repeat was dropped.
    const auto openTwice = [&conn] {
        for (int i = 0; i < 2; ++i) {
            data::DataSet ds(QStringLiteral("adodsCut"));
            ds.setConnection(&conn);
            ds.setCommandText(QStringLiteral("select * from Cut"));
            ds.open();
        }
    };
    // Collects requests for message boxes during both runs, with data modules and without, so the
    // check at the end covers the two together.
    msg::Recorder recorder;
    {
        DataModules modules;
        int told = 0;
        // The listener gets no text. It only learns that something was added, and the wording is
        // read from tableProblems().
        modules.setProblemListener([&told] { ++told; });
        openTwice();
        EXPECT_EQ(told, 1);
        EXPECT_EQ(
            modules.tableProblems().lines(),
            QStringList{QStringLiteral(
                            "Пошкоджено таблицю \"%1\": файл закінчується посеред запису 1; прочитано 0 цілих записів")
                            .arg(QDir::toNativeSeparators(file))});
    }
    openTwice(); // with no data modules nothing is kept
    EXPECT_TRUE(recorder.requests.isEmpty());
}

} // namespace
