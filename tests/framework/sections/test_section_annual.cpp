// A standard section of the annual report from 2010 made of a record alone: its rows keyed by the
// issuer and the year are saved, carried over from last year's folder, written to Report.xml,
// printed with running numbers and checked, with nothing of its own beside the record.

#include "framework/data/DataModules.h"
#include "framework/data/ErrorSink.h"
#include "framework/sections/Section.h"
#include "framework/sections/SectionSpec.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// Shared by the check settings below and by the test of the check, which expects it as the first
// line of the log. Changing it here changes both sides together.
const QString Header = u"1.4. Банки, що обслуговують особу:"_s;

void banksHead(QStringList& list)
{
    list << u"{\\b BANKS}"_s;
}

// The three places are filled in the order of the record's print fields: running number, VAL_BANK,
// VAL_RAH. The first bank of the print test thus comes out as 1|Банк (1/|UA21\row. A field added
// to the print list needs a place here too.
void bankRow(QStringList& list)
{
    list << u"%s|%s|%s\\row"_s;
}

// The banks of the issuer as a record of the standard annual section and nothing more.
const section::SectionSpec& banks()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // every fixture's section. The order of the check rules matters: findings within a row are
    // expected in that order.
    static const section::SectionSpec s = section::annualSection({
        .className = u"TfTestBanks"_s,
        .slot = 4,
        .caption = u"1.4. Інформація про банки, що обслуговують особу"_s,
        .itemCode = u"BANKS"_s,
        .tables = {{.table = u"Banks"_s, .memo = false}},
        .grid = true,
        .check = {.header = Header,
                  .emptyText = u"   Інформація про банки, що обслуговують особу, не заповнена"_s,
                  .rules = {{.field = u"VAL_BANK"_s, .label = u"Повне найменування банку"_s},
                            {.field = u"VAL_COD"_s, .label = u"Ідентифікаційний код юридичної особи"_s},
                            {.field = u"VAL_RAH"_s, .label = u"Поточний рахунок за стандартом IBAN"_s}}},
        .print = {.head = banksHead,
                  .row = bankRow,
                  .fields = {{.kind = section::ValueKind::RowNumber},
                             {.field = u"VAL_BANK"_s},
                             {.field = u"VAL_RAH"_s}}},
    });
    return s;
}

// Gives each test a fresh temporary tree and a section already attached to an empty report of
// 2024. Tests change rows through the section's own data set, then call the section and look at
// the files, lines or elements it produced.
class AnnualSectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT here makes GoogleTest skip the test body, so no test runs against a
        // half-made folder tree. TearDown still runs.
        ASSERT_TRUE(tmp.isValid());
        for (const char* sub : {"report", "target", "old"})
            ASSERT_TRUE(QDir(tmp.path()).mkpath(QString::fromLatin1(sub)));
        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        old = tmp.filePath(u"old"_s);
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        // The templates go in before the report folder is opened, so that the tables are there for
        // the data module to open.
        catalog::copyTemplates(VZ_PROGRAM_DIR, section::AnnualTemplates, files::toPath(report));
        dmAnnual().openReportFolder(files::toPath(report));
        // The global pointer now refers to a member of this fixture, so it has to be cleared in
        // TearDown, before the member is destroyed.
        setFWrongs(&wrongs);

        // The issuer and year set here are the key the tests later expect in the rows, 12345678
        // and 2024. The context is filled in before the section gets it and reads its table.
        context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Annual));
        context->edrpou = u"12345678"_s;
        context->year = 2024;
        context->workDir = report;
        context->errors = &sink;
        section.SetContext(context);
        ASSERT_TRUE(section.ReadFromTable());
    }

    void TearDown() override
    {
        setFWrongs(nullptr);
        paths::setProgramFolder(QString());
    }

    data::DataSet& ds() { return section.dataSet(); }

    // A null code or account leaves its field unset, while an empty string that isn't null would
    // still be set. The XML test uses this to get a row without an account.
    void addBank(const QString& bank, const QString& code = u"300001"_s, const QString& account = u"UA21"_s)
    {
        ds().append();
        ds().setValue(u"VAL_BANK"_s, bank);
        if (!code.isNull())
            ds().setValue(u"VAL_COD"_s, code);
        if (!account.isNull())
            ds().setValue(u"VAL_RAH"_s, account);
        ds().post();
    }

    // Last year's table of banks in the earlier folder, with the given banks.
    void layOld(const QStringList& names)
    {
        catalog::copyTemplate(VZ_PROGRAM_DIR, section::AnnualTemplates, u"Banks"_s, files::toPath(old));
        auto t = dbf::Table::open(files::toPath(old + u"/Banks.dbf"_s), true);
        for (const QString& name : names) {
            // The row has one value per table column, and those not named below stay invalid
            // QVariants. The key, 87654321 and 2023, differs on purpose from the context's, so a
            // row carried over without a new key would show.
            QVariantList row(t.fields().size());
            row[t.fieldIndex(u"E_EDRPOU"_s)] = u"87654321"_s;
            row[t.fieldIndex(u"ZVIT_GOD"_s)] = 2023.0;
            row[t.fieldIndex(u"VAL_BANK"_s)] = name;
            t.appendRecord(row);
        }
        t.close();
    }

    // Opens the file afresh, so the answer comes from what was saved on disk and not from the
    // section's rows in memory.
    QStringList banksOf(const QString& file)
    {
        const dbf::Table t = dbf::Table::open(files::toPath(file));
        QStringList out;
        for (int r = 0; r < t.recordCount(); ++r)
            out << t.value(r, t.fieldIndex(u"VAL_BANK"_s)).toString();
        return out;
    }

    // Members are destroyed in reverse order, so the declaration order matters: the section goes
    // first, while the sink, the log and the modules it works with still exist, and the temporary
    // folder is removed last.
    QTemporaryDir tmp;
    QString report, target, old;
    DataModules modules;
    TfWrongs wrongs;
    ErrorSink sink;
    std::shared_ptr<ReportContext> context;
    Section section{banks()};
};

TEST(AnnualSectionRecord, TheStandardAnnualSectionServesTheAnnualReportFrom2010FromItsTemplates)
{
    const section::SectionSpec& s = banks();
    EXPECT_EQ(s.report, section::Report::Annual);
    EXPECT_FALSE(s.serves(2009));
    EXPECT_TRUE(s.serves(2010));
    // The record of banks names neither a folder nor a carry-over, so this value and the next one
    // are filled in by annualSection.
    EXPECT_EQ(s.tables[0].folderFor(2024), u"Annual/854"_s);
    EXPECT_EQ(s.carry, section::CarryOver::RowCopy);

    // A record's own choices stay: a folder of its own, no carry-over, a first year of its own.
    const section::SectionSpec own =
        section::annualSection({.className = u"TfTestLicences"_s,
                                .fromYear = 2013,
                                .caption = u"Ліцензії"_s,
                                .tables = {{.table = u"Licence"_s, .folder = u"Annual/cp"_s}},
                                .carry = section::CarryOver::None});
    EXPECT_EQ(own.fromYear, 2013);
    EXPECT_EQ(own.tables[0].folder, u"Annual/cp"_s);
    EXPECT_EQ(own.carry, section::CarryOver::None);
}

TEST_F(AnnualSectionTest, TheSaveWritesEveryRowKeyedByIssuerAndYearAndCopiesTheTableOn)
{
    addBank(u"Банк «Перший»"_s);
    addBank(u"Другий"_s);
    // The blank table is laid first and the rows are written after it. Laying it does not touch
    // the rows held in the data set, which is why both banks still reach the target.
    EXPECT_TRUE(section.CopyEmptyTableRik(QString(), report, 1));
    EXPECT_EQ(section.WriteToTable(report, target), 1);
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();

    const dbf::Table t = dbf::Table::open(files::toPath(target + u"/Banks.dbf"_s));
    ASSERT_EQ(t.recordCount(), 2);
    EXPECT_LT(t.fieldIndex(u"ZVIT_KV"_s), 0); // an annual table has no quarter
    EXPECT_EQ(t.value(0, t.fieldIndex(u"E_EDRPOU"_s)).toString(), u"12345678"_s);
    EXPECT_EQ(t.value(1, t.fieldIndex(u"ZVIT_GOD"_s)).toInt(), 2024);
    // The angle quotes typed in the name come out as straight ones in the saved table.
    EXPECT_EQ(t.value(0, t.fieldIndex(u"VAL_BANK"_s)).toString(), u"Банк \"Перший\""_s);
    EXPECT_FALSE(QFile::exists(target + u"/Banks.dbt"_s)); // the table has no memo file

    // An empty section leaves the empty template, copied on as well.
    while (!ds().isEmpty()) {
        ds().first();
        ds().deleteRecord();
    }
    EXPECT_TRUE(section.CopyEmptyTableRik(QString(), report, 1));
    EXPECT_EQ(section.WriteToTable(report, target), 1);
    EXPECT_EQ(dbf::Table::open(files::toPath(target + u"/Banks.dbf"_s)).recordCount(), 0);
}

TEST_F(AnnualSectionTest, LayingTheTemplatesWithoutOverwriteKeepsTheReportsTable)
{
    addBank(u"Збережений"_s);
    section.CopyEmptyTableRik(QString(), report, 1);
    section.WriteToTable(report, target);
    // With 0 as the last argument an existing table is left alone, whereas the save above passes
    // 1. The saved row is looked for in the report folder, so this also shows that the save fills
    // that table and not just the target's copy.
    EXPECT_TRUE(section.CopyEmptyTableRik(QString(), report, 0));
    EXPECT_EQ(banksOf(report + u"/Banks.dbf"_s), QStringList{u"Збережений"_s});
}

TEST_F(AnnualSectionTest, ReadingAgainKeepsTheEditsMadeBefore)
{
    addBank(u"Набраний"_s);
    // Nothing has been saved yet, so the row exists in the data set alone. A second read must
    // neither drop it in favour of the empty table nor double it.
    EXPECT_TRUE(section.ReadFromTable());
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().value(u"VAL_BANK"_s).toString(), u"Набраний"_s);
}

TEST_F(AnnualSectionTest, LastYearsRowsComeOverWithTheNewKeyAndAnEmptyOrMissingTableKeepsTheRows)
{
    addBank(u"Поточний"_s);
    // No table in last year's folder.
    EXPECT_EQ(section.LoadOldTable(old, report), 0);
    EXPECT_EQ(ds().recordCount(), 1);
    // Last year's table without rows.
    layOld({});
    EXPECT_EQ(section.LoadOldTable(old, report), 0);
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().value(u"VAL_BANK"_s).toString(), u"Поточний"_s);
    // With rows: they replace the section's, keyed anew.
    layOld({u"Старий 1"_s, u"Старий 2"_s});
    // The result is 1 only when rows were taken over; a missing table and an empty one both gave
    // 0. Two rows and not three show that the current bank was replaced, not added to.
    EXPECT_EQ(section.LoadOldTable(old, report), 1);
    ASSERT_EQ(ds().recordCount(), 2);
    ds().first();
    EXPECT_EQ(ds().value(u"VAL_BANK"_s).toString(), u"Старий 1"_s);
    EXPECT_EQ(ds().value(u"E_EDRPOU"_s).toString(), u"12345678"_s);
    EXPECT_EQ(ds().value(u"ZVIT_GOD"_s).toInt(), 2024);
}

TEST_F(AnnualSectionTest, ReportXmlHoldsTheTablesElementWithItsRowsOrEmptyWhenUnticked)
{
    addBank(u"Банк"_s, u"300001"_s, QString());
    xml::Document doc = xml::Document::create(u"root"_s);
    xml::Element root = doc.documentElement();
    EXPECT_EQ(section.WriteToXML(root, true), root);
    EXPECT_EQ(section.WriteToXML(root, false), root);
    const QList<xml::Element> elements = root.children();
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(elements[0].qualifiedName(), u"z:DTSBANKS"_s);
    const QList<xml::Element> rows = elements[0].children(u"z:row"_s);
    ASSERT_EQ(rows.size(), 1);
    // The unset account gives no attribute at all, and the issuer and year of the key are not
    // written to the row either.
    EXPECT_EQ(rows[0].attributeNames(), (QStringList{u"VAL_BANK"_s, u"VAL_COD"_s}));
    EXPECT_EQ(elements[1].qualifiedName(), u"z:DTSBANKS"_s);
    EXPECT_TRUE(elements[1].children().isEmpty());
}

TEST_F(AnnualSectionTest, AnEmptyTablePrintsNothingAndRowsAreNumberedOnThroughTheTable)
{
    // Without rows even the table head is left out.
    EXPECT_TRUE(section.PrintFile().isEmpty());
    for (int i = 1; i <= 300; ++i)
        addBank(u"Банк {"_s + QString::number(i) + u'}');
    const QStringList printed = section.PrintFile();
    // One head line and 300 rows. In the names the braces, which are RTF control characters, are
    // replaced: { becomes ( and } becomes /, so Банк {1} is printed as Банк (1/.
    ASSERT_EQ(printed.size(), 301);
    EXPECT_EQ(printed.first(), u"{\\b BANKS}"_s);
    EXPECT_EQ(printed[1], u"1|Банк (1/|UA21\\row"_s);
    EXPECT_EQ(printed.last(), u"300|Банк (300/|UA21\\row"_s);
}

TEST_F(AnnualSectionTest, TheCheckListsEveryFindingInRowAndFieldOrderAsOneBoldBlock)
{
    struct Case {
        const char* name;
        QList<std::pair<QString, QString>> rows; // bank, code (null: not filled); the account is filled
        QStringList findings;
    };
    // In the last case the first row lacks both bank and code and the second only the code, giving
    // three findings, row by row. The account is filled in each row, so its rule adds none.
    const QList<Case> cases = {
        {"no rows", {}, {u"   Інформація про банки, що обслуговують особу, не заповнена"_s}},
        {"blanks count as filled", {{u" "_s, u"  "_s}}, {}},
        {"three empty fields in two rows",
         {{QString(), QString()}, {u"Банк"_s, QString()}},
         {u"   Не заповнене поле \"Повне найменування банку\""_s,
          u"   Не заповнене поле \"Ідентифікаційний код юридичної особи\""_s,
          u"   Не заповнене поле \"Ідентифікаційний код юридичної особи\""_s}},
    };
    for (const Case& c : cases) {
        ds().refresh(); // the report's table holds no rows
        for (const auto& [bank, code] : c.rows) {
            ds().append();
            if (!bank.isNull())
                ds().setValue(u"VAL_BANK"_s, bank);
            if (!code.isNull())
                ds().setValue(u"VAL_COD"_s, code);
            ds().setValue(u"VAL_RAH"_s, u"UA21"_s);
            ds().post();
        }
        // Starts the log anew for each case; otherwise lines of the previous case would stand
        // before the expected ones.
        wrongs.beginCheck();
        // An empty section counts as a finding, so the check returns false for it just as for
        // unfilled fields.
        EXPECT_EQ(section.Check(), c.findings.isEmpty()) << c.name;
        QStringList expected{Header}; // no empty line before the block
        expected += c.findings.isEmpty() ? QStringList{u"   Не містить критичних помилок"_s} : c.findings;
        EXPECT_EQ(wrongs.lines(), expected) << c.name;
        const QTextDocument* doc = wrongs.mMyWrongs->document();
        // Looks at the first fragment of each line and stops at the first empty one, which has no
        // fragment to look at. Header and findings must be bold together, and a block without
        // findings must have no bold line.
        for (QTextBlock b = doc->begin(); b.isValid() && !b.text().isEmpty(); b = b.next())
            EXPECT_EQ(b.begin().fragment().charFormat().fontWeight() >= QFont::Bold, !c.findings.isEmpty())
                << c.name << ": " << b.text().toStdString();
    }
}

} // namespace
