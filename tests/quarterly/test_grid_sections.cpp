// The first grid sections: licences, share issues and bonds typed into their grids, written,
// checked and printed; an older bond table upgraded when the section reads it.
#include "quarterly/uQLicence.h"
#include "quarterly/uQOblig.h"
#include "quarterly/uQPapery_a.h"

#include "framework/data/DataModules.h"
#include "framework/sections/Section.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"
#include "print/sections/QuarterlyLayouts.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// Each test gets its own report and target folders, and the report folder is filled from the
// program's templates. The temporary folder is declared first and so destroyed last, after the
// data modules and the findings list that are members here too.
class GridSectionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        ASSERT_TRUE(QDir().mkpath(report));
        ASSERT_TRUE(QDir().mkpath(target));
        // The program folder is set and the templates are copied before the report folder is
        // opened, so the data module finds the tables in place. The target folder is only created;
        // what a test reads from it was put there by the save.
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        dmQuarter().openReportFolder(files::toPath(report));
        // The check reports into this object through a global pointer. It must be set before a
        // section is checked, and is taken back in TearDown because the object ends with the test.
        setFWrongs(&wrongs);
    }
    void TearDown() override
    {
        setFWrongs(nullptr);
        paths::setProgramFolder(QString());
    }

    // The section of the record over the report folder, as the contents building makes it.
    std::unique_ptr<Section> open(const section::SectionSpec& record)
    {
        auto s = std::make_unique<Section>(record);
        // The key, here the issuer's code, the year 2024 and quarter 2, and the folder are set
        // before the table is read. The code comes back in the E_EDRPOU field of the rows that are
        // saved.
        s->SetKey(u"12345678"_s, 2024, 2);
        s->TargetDir = report;
        // The expectation does not stop the test, because a GoogleTest assertion that returns
        // early cannot stand in a function that returns a value.
        EXPECT_TRUE(s->ReadFromTable());
        return s;
    }

    // Appends one row and posts it, so the row is complete before the caller moves, checks or
    // saves. Fields not named in the list are left as append() made them, which is how the tests
    // produce missing values.
    static void addRow(data::DataSet& ds, const QList<std::pair<QString, QVariant>>& values)
    {
        ds.append();
        for (const auto& [f, v] : values)
            ds.setValue(f, v);
        ds.post();
    }

    QTemporaryDir tmp;
    QString report, target;
    DataModules modules;
    TfWrongs wrongs;
};

TEST_F(GridSectionsTest, TheLicenceWindowTakesRowsThroughItsGridAndTheSaveWritesThem)
{
    auto s = open(TfQLicence::record());
    s->show();
    auto* grid = s->findChild<QTableView*>(u"DBGrid1"_s);
    ASSERT_NE(grid, nullptr);
    // Columns are counted from 0, so these are the fourth and fifth, and their titles depend on
    // the order of the grid's columns.
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), u"Орган державної влади, що видав ліцензію"_s);
    EXPECT_EQ(grid->model()->headerData(4, Qt::Horizontal).toString(),
              u"Дата закінчення дії ліцензії (за наявності)"_s);
    for (const char* name : {"btnUp", "btnDown", "btn1", "btnHelp", "OPYS"})
        EXPECT_NE(s->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;

    data::DataSet& ds = s->dataSet();
    addRow(ds, {{u"L_DIYAL"_s, u"Страхування"_s}, {u"L_NUMBER"_s, u"77"_s}, {u"L_DATE"_s, QDate(2020, 1, 31)},
                {u"L_ORGAN"_s, u"Нацкомфінпослуг"_s}, {u"OPYS"_s, u"Опис {1}"_s}});
    // Only the kind of activity is given; the four missing fields are what the check must report
    // at the end of the test.
    addRow(ds, {{u"L_DIYAL"_s, u"Банківська"_s}});
    ds.first();
    QTest::mouseClick(s->findChild<QToolButton*>(u"btnUp"_s), Qt::LeftButton); // the first stays first
    // The current row is still the one with number 77, so the click neither moved the row nor the
    // position.
    EXPECT_EQ(ds.value(u"L_NUMBER"_s).toString().trimmed(), u"77"_s);
    ds.last();
    QTest::mouseClick(s->findChild<QToolButton*>(u"btnDown"_s), Qt::LeftButton); // the last stays last
    EXPECT_EQ(ds.recordCount(), 2);

    // The save ticks the section's item in the contents table, so that table is opened and given a
    // row first. Afterwards INF_35 of that row is 1, the same value the save returns.
    dmQuarter().adodsZmist->open();
    dmQuarter().adodsZmist->append();
    EXPECT_EQ(s->WriteToTable(report, target), 1);
    EXPECT_EQ(dmQuarter().adodsZmist->value(u"INF_35"_s).toInt(), 1);
    // The written table is read back from the target folder by a separate reader, so the file
    // itself is tested and not the data set in memory. Dates come back as ISO text.
    const QJsonArray rows = support::dbfreadRows(target + u"/Licence.dbf"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()[u"L_NUMBER"_s].toString(), u"77"_s);
    EXPECT_EQ(rows[0].toObject()[u"E_EDRPOU"_s].toString(), u"12345678"_s);
    EXPECT_EQ(rows[0].toObject()[u"L_DATE"_s].toString(), u"2020-01-31"_s);

    // The second row lacks all but the kind of activity; the expiry date has no rule.
    wrongs.beginCheck();
    EXPECT_FALSE(s->Check());
    // The section's title comes once, followed by one indented line for each missing field. The
    // first row has all four fields and adds nothing.
    EXPECT_EQ(wrongs.lines(), (QStringList{u"2. Інформація про одержані ліцензії на окремі види діяльності:"_s,
                                           u"   Не заповнене поле \"Номер ліцензії\""_s,
                                           u"   Не заповнене поле \"Дата видачі\""_s,
                                           u"   Не заповнене поле \"Державний орган, що видав\""_s,
                                           u"   Не заповнене поле \"Опис\""_s}));
}

TEST_F(GridSectionsTest, TheLicencesPrintOpenSectionThreeOnlyWithoutItemOne)
{
    auto s = open(TfQLicence::record());
    // The code UROSOB stands for item one being in the report. When it is ticked the licences must
    // leave out the heading of section three; when it is not, they open the section themselves.
    for (bool first : {false, true}) {
        auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly));
        // The flag is captured by value, since the function is stored in a context that the
        // section keeps hold of.
        context->isTicked = [first](const QString& code) { return first && code == u"UROSOB"_s; };
        s->SetContext(context);
        const QStringList list = s->PrintFile();
        ASSERT_FALSE(list.isEmpty());
        EXPECT_EQ(list.first().contains(u"ІІІ. Основні відомості про емітента"_s), !first);
        EXPECT_EQ(list.last(), u"\\pard\\par"_s);
    }
}

TEST_F(GridSectionsTest, AnIsinIsTwoCapitalsAndTenDigitsOrEmpty)
{
    auto s = open(TfQOblig::record());
    const struct {
        // Two capitals with ten digits pass, nine digits or small letters are reported, and an
        // empty number is accepted.
        const char* isin;
        bool finding;
    } cases[] = {{"UA1234567890", false}, {"UA123456789", true}, {"ua1234567890", true}, {"", false}};
    for (const auto& c : cases) {
        data::DataSet& ds = s->dataSet();
        ds.refresh(); // the table is empty: no row of the case before
        // All the other fields are filled so that the ISIN alone decides the result of the check.
        // The 0 in nv_obl counts as filled.
        addRow(ds, {{u"dt_obl"_s, u"01.02.2024"_s}, {u"ns_obl"_s, u"1"_s}, {u"org_obl"_s, u"НКЦПФР"_s},
                    {u"isin"_s, QString::fromLatin1(c.isin)}, {u"typ_obl"_s, u"1"_s}, {u"nv_obl"_s, 0},
                    {u"kl_obl"_s, 1}, {u"fi_stock"_s, u"1"_s}, {u"znv_obl"_s, 1}, {u"pr_obl"_s, 1},
                    {u"term_obl"_s, u"щокварталу"_s}, {u"sum_doh"_s, 1}, {u"dt_p_obl"_s, u"01.02.2027"_s},
                    {u"OPYS"_s, u"опис"_s}});
        wrongs.beginCheck();
        EXPECT_EQ(s->Check(), !c.finding) << c.isin;
        const QString finding = u"   Значення поля \"Міжнародний ідентифікаційний номер\" має невірний формат"_s;
        EXPECT_EQ(wrongs.lines().contains(finding), c.finding) << c.isin;
    }
}

TEST_F(GridSectionsTest, ABondOfTypeFourPrintsABlankTypeAndTheTicksFrameTheSecuritiesSection)
{
    auto s = open(TfQOblig::record());
    addRow(s->dataSet(), {{u"typ_obl"_s, u"4"_s}, {u"dt_obl"_s, u"01.02.2024"_s}});
    auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly));
    // With the derivatives ticked, the bonds open the landscape section but leave it open, because
    // a later item closes it. The shares further down are printed with the standard context and
    // have to end the section themselves.
    context->isTicked = [](const QString& code) { return code == u"POHID_CP"_s; };
    s->SetContext(context);
    const QStringList list = s->PrintFile();
    EXPECT_TRUE(list.first().startsWith(u"\\pard\\sect\\sectd\\lndscpsxn"_s));
    EXPECT_EQ(list.last(), u"\\pard\\par"_s); // the derivatives close the section
    QStringList head;
    // The head is built separately as a baseline: the word for an interest-bearing bond may occur
    // in the printout exactly as often as in the head, so a type text printed for type 4 would
    // raise the count.
    LayoutQObligHead(head);
    // No type text beyond the head's column title.
    EXPECT_EQ(list.join(u"\n"_s).count(u"відсоткові"_s), head.join(u"\n"_s).count(u"відсоткові"_s));

    auto shares = open(TfQPapery_a::record());
    shares->SetContext(std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly)));
    const QStringList alone = shares->PrintFile();
    ASSERT_GE(alone.size(), 2);
    // Printed alone, the shares end with an empty paragraph and then the section break that the
    // bonds above left to the later item.
    EXPECT_EQ(alone.mid(alone.size() - 2), (QStringList{u"\\pard\\par"_s, u"\\sect\\sectd"_s}));
}

TEST_F(GridSectionsTest, AnOlderBondTableWithoutIsinKeepsItsRowsWhenTheSectionReadsIt)
{
    const auto folder = files::toPath(report);
    // The copied template already has the new field, so both the table and its memo file are
    // removed before the older form is created.
    for (const char* f : {"Oblig.dbf", "Oblig.dbt"})
        QFile::remove(files::fromPath(folder / f));
    dbf::Table::create(folder / "Oblig.dbf", {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0},
                                              {u"ZVIT_KV"_s, 'N', 1, 0}, {u"NS_OBL"_s, 'C', 50, 0},
                                              {u"OPYS"_s, 'M', 10, 0}});
    {
        // The block closes the table before the section opens the same file, so the records are on
        // disk by then.
        auto t = dbf::Table::open(folder / "Oblig.dbf", true);
        t.appendRecord({u"12345678"_s, 2023, 4, u"N-1"_s, u"старий опис"_s});
        // This record has no memo text, so the upgrade also meets an empty memo.
        t.appendRecord({u"12345678"_s, 2023, 4, u"N-2"_s, QVariant()});
        t.close();
    }
    // Reading the section is what upgrades the table; the test calls nothing else for it. The rows
    // are of 2023, quarter 4, while the key is 2024, quarter 2, and both must still be there.
    auto s = open(TfQOblig::record());
    ASSERT_EQ(s->dataSet().recordCount(), 2);
    EXPECT_TRUE(s->dataSet().findField(u"ISIN"_s).has_value());
    // The file on disk is read again, so the new field is shown to be in the table itself. The
    // memo text has to survive the rebuilding, and the added ISIN is empty in the old rows.
    const QJsonArray rows = support::dbfreadRows(report + u"/Oblig.dbf"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()[u"NS_OBL"_s].toString(), u"N-1"_s);
    EXPECT_EQ(rows[0].toObject()[u"OPYS"_s].toString(), u"старий опис"_s);
    EXPECT_EQ(rows[0].toObject()[u"ISIN"_s].toString(), QString());
    // No file whose name starts with "_Oblig." may be left in the report folder once the upgrade
    // is done.
    EXPECT_TRUE(QDir(report).entryList({u"_Oblig.*"_s}, QDir::Files).isEmpty());
}

} // namespace
