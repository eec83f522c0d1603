// Item 1, the basic information about the issuer: an older table brought up to the template, the
// carry-over from the current and the older tables, no check of its own, the XML of both tables,
// the printout's values and the window's account edits.
#include "quarterly/uQUrosob_o72.h"

#include "framework/data/DataModules.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/RegisterSections.h"
#include "support/FolderTables.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// The registration test compares this with the window title character for character, so the double
// space after the number and the trailing space belong to it.
const QString Caption = u"1.  Основні відомості про емітента "_s;
// The key that open() gives the section. The carry-over test lays its earlier rows under 87654321,
// so finding this code in a carried row proves that the key was rewritten.
const QString Code = u"12345678"_s;

// Gives each test its own temporary folders and data modules. The usual path is open(), then
// setRow() into the module's datasets, then a call on the section, which works on those same
// datasets.
class TfQUrosob_o72Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        for (const char* sub : {"report", "target", "old"})
            ASSERT_TRUE(QDir(tmp.path()).mkpath(QString::fromLatin1(sub)));
        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        old = tmp.filePath(u"old"_s);
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        // The template tables have to lie in the report folder before openReportFolder() points
        // the quarterly module at it.
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        dmGeneral().pointReference();
        dmQuarter().pointReference();
        dmQuarter().openReportFolder(files::toPath(report));
        // Registers the fixture's own list as the global one, so a test can read what Check()
        // reported through the member wrongs.
        setFWrongs(&wrongs);
    }

    void TearDown() override
    {
        // The global pointer refers to a member of this fixture, which is destroyed right after
        // TearDown; left in place it would dangle into the next test.
        setFWrongs(nullptr);
        paths::setProgramFolder(QString());
    }

    // Returns a section read for quarter 2 of the given year, owned by the caller. The year picks
    // the edition: tests pass 2009 and 2010 to stand on both sides of the change. The read is
    // checked with EXPECT because ASSERT returns without a value and works only in void functions.
    std::unique_ptr<TfQUrosob_o72> open(int year = 2024)
    {
        auto s = std::make_unique<TfQUrosob_o72>();
        s->SetKey(Code, year, 2);
        s->TargetDir = report;
        EXPECT_TRUE(s->ReadFromTable());
        return s;
    }

    // Both references lead to datasets of the quarterly module, not of one section. Rows a test
    // posts here are therefore what PrintFile(), WriteToTable() and WriteToXML() work with.
    static data::DataSet& issuer() { return *dmQuarter().ds(u"adodsUrosob_o"_s); }
    static data::DataSet& founders() { return *dmQuarter().ds(u"adodsUrosob_f"_s); }

    // Writes one row and posts it. Without append it edits the current row and leaves the fields
    // not named as they were, so the issuer's table stays at one record; only an empty table gets
    // a new row. Founders are added with append set, since a second call without it would
    // overwrite the first founder.
    static void setRow(data::DataSet& ds, const QList<std::pair<QString, QVariant>>& values, bool append = false)
    {
        if (append || ds.isEmpty())
            ds.append();
        else
            ds.edit();
        for (const auto& [f, v] : values)
            ds.setValue(f, v);
        ds.post();
    }

    // A table of `dir` laid from the template `like` under the name `table`, holding `rows` with
    // the earlier report's key.
    static void lay(const QString& dir, const QString& like, const QString& table, QList<support::Row> rows)
    {
        // The template arrives under its own name and is renamed afterwards, which is how the
        // older table Urosob gets the structure of Urosob_o. The memo file is renamed only where
        // the template has one.
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, like, files::toPath(dir));
        if (table != like)
            for (const QString& ext : {u".dbf"_s, u".dbt"_s})
                if (QFile::exists(dir + u'/' + like + ext))
                    QFile::rename(dir + u'/' + like + ext, dir + u'/' + table + ext);
        // The earlier key differs from the current one in code and quarter (87654321 and 1 against
        // 12345678 and 2), so a carried row that kept it would be noticed.
        for (support::Row& row : rows)
            row.insert(support::Row{{u"E_EDRPOU"_s, u"87654321"_s}, {u"ZVIT_GOD"_s, 2024}, {u"ZVIT_KV"_s, 1}});
        support::writeRows(dir, table, rows);
    }

    // Members are destroyed in reverse order, so being declared first keeps the folder on disk
    // until the data modules below have gone.
    QTemporaryDir tmp;
    QString report, target, old;
    DataModules modules;
    TfWrongs wrongs;
};

// ---- reading ----

TEST_F(TfQUrosob_o72Test, AStoredTableWithoutTheFoundersCountIsRebuiltOnTheTemplateKeepingItsValues)
{
    const auto dbf = files::toPath(report) / "Urosob_o.dbf";
    QFile::remove(report + u"/Urosob_o.dbf"_s);
    QFile::remove(report + u"/Urosob_o.dbt"_s);
    // Six fields only: FND_PCNT is absent, and there is no memo field. The stored table is thus
    // narrower than the template and has to be rebuilt when it is read.
    dbf::Table::create(dbf, {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"ZVIT_KV"_s, 'N', 1},
                             {u"STATUT"_s, 'N', 17, 2}, {u"KVED1"_s, 'C', 10}, {u"NAC_RAH"_s, 'C', 14}});
    {
        // The inner block ends the life of t before open() reads the same file.
        auto t = dbf::Table::open(dbf, true);
        t.appendRecord({Code, 2024.0, 2.0, 2500000.0, u"64.19"_s, u"26001234567890"_s});
    }
    lay(report, u"Urosob_f"_s, u"Urosob_f"_s, {{{u"FND_NAME"_s, u"Держава"_s}}});
    // Takes the founders' file as raw bytes before the section is opened. Comparing bytes rather
    // than rows later also catches a rewrite that would leave the values equal.
    const QByteArray foundersBefore = [&] {
        QFile f(report + u"/Urosob_f.dbf"_s);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    auto s = open();
    // The field exists only in the template's structure, so its presence shows the rebuild took
    // place; the values below show that the stored row survived it.
    EXPECT_TRUE(issuer().findField(u"FND_PCNT"_s).has_value());
    EXPECT_EQ(issuer().recordCount(), 1);
    EXPECT_DOUBLE_EQ(issuer().value(u"STATUT"_s).toDouble(), 2500000.0);
    EXPECT_EQ(issuer().value(u"KVED1"_s).toString().trimmed(), u"64.19"_s);
    EXPECT_EQ(issuer().value(u"NAC_RAH"_s).toString().trimmed(), u"26001234567890"_s);
    // The template's memo came with it; nothing set aside is left; the founders are as they were.
    EXPECT_TRUE(QFile::exists(report + u"/Urosob_o.dbt"_s));
    EXPECT_TRUE(QDir(report).entryList({u"_*"_s}, QDir::Files).isEmpty());
    QFile f(report + u"/Urosob_f.dbf"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), foundersBefore);
    EXPECT_EQ(founders().recordCount(), 1);
}

// ---- carry-over ----

struct CarryCase {
    const char* name;
    const char* issuerTable; // the issuer's table of the earlier folder: "Urosob_o", "Urosob" or none
    int issuerRows;
    int founderRows; // -1: no founders' table
    // What LoadOldTable() must return. It does not simply say whether the issuer's row came: with
    // founders present but empty it is 0 although that row is carried over.
    int answer;
    bool issuerComes; // the issuer's row is the earlier one afterwards
};

// When both current tables exist, both need rows for an answer of 1. A missing founders' table
// does not lower the answer, an empty one does: one issuer row gives 1 with founderRows -1 and 0
// with founderRows 0.
const CarryCase kCarryCases[] = {
    {"current tables, both with rows", "Urosob_o", 1, 2, 1, true},
    {"current tables, founders empty", "Urosob_o", 1, 0, 0, true},
    {"current issuer table alone", "Urosob_o", 1, -1, 1, true},
    {"current tables, issuer empty", "Urosob_o", 0, 1, 0, false},
    {"older table only", "Urosob", 1, -1, 1, true},
    {"older table empty", "Urosob", 0, -1, 0, false},
    {"neither table", nullptr, 0, -1, 0, false},
};

TEST_F(TfQUrosob_o72Test, CarryOverTakesTheCurrentOrTheOlderTableWithoutTheRegistrationNumber)
{
    for (const CarryCase& c : kCarryCases) {
        SCOPED_TRACE(c.name);
        // The whole earlier folder goes, because a table left from the case before, such as
        // Urosob_f, would turn "issuer table alone" into a different case.
        QDir(old).removeRecursively();
        QDir().mkpath(old);
        // Both datasets are closed before the templates are copied again over the files they were
        // opened on.
        issuer().close();
        founders().close();
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        auto s = open();
        // The current report gets a recognisable row of its own: 10.11 must survive when nothing
        // comes and give way to 64.19 when the earlier row does.
        setRow(issuer(), {{u"KVED1"_s, u"10.11"_s}});
        if (c.issuerTable) {
            QList<support::Row> rows;
            // With issuerRows 0 the table is still laid, only empty, which is a different case
            // from a table that does not exist.
            if (c.issuerRows)
                rows << support::Row{{u"KVED1"_s, u"64.19"_s}, {u"NUM_GOS"_s, u"10701020000012345"_s}, {u"PERS_KL"_s, 120}};
            lay(old, u"Urosob_o"_s, QString::fromLatin1(c.issuerTable), rows);
        }
        // Here -1 lays no file at all and 0 lays an empty one.
        if (c.founderRows >= 0) {
            QList<support::Row> rows;
            for (int i = 0; i < c.founderRows; ++i)
                rows << support::Row{{u"FND_NAME"_s, u"Засновник %1"_s.arg(i + 1)}, {u"FND_EDRP"_s, u"3000000%1"_s.arg(i)}};
            lay(old, u"Urosob_f"_s, u"Urosob_f"_s, rows);
        }

        EXPECT_EQ(s->LoadOldTable(old, report), c.answer);
        // One record in either outcome: the earlier row takes the place of the current one and is
        // not added beside it.
        EXPECT_EQ(issuer().recordCount(), 1);
        EXPECT_EQ(issuer().value(u"KVED1"_s).toString().trimmed(), c.issuerComes ? u"64.19"_s : u"10.11"_s);
        // In the cases where the row comes, the earlier table holds 10701020000012345 here, so an
        // empty field shows that the number was skipped.
        EXPECT_TRUE(issuer().value(u"NUM_GOS"_s).toString().trimmed().isEmpty());
        if (c.issuerComes) {
            EXPECT_EQ(issuer().value(u"PERS_KL"_s).toInt(), 120);
            EXPECT_EQ(issuer().value(u"E_EDRPOU"_s).toString().trimmed(), Code); // the new key
        }
        // The maximum turns the -1 of a missing table into 0 rows. Founders come independently of
        // the issuer: with an empty issuer table and one founder, one founder is still expected.
        EXPECT_EQ(founders().recordCount(), std::max(c.founderRows, 0));
    }
}

TEST_F(TfQUrosob_o72Test, TheSkipListOfTheCarryOverIsTheRegistrationNumber)
{
    auto s = open();
    EXPECT_EQ(s->GetIgroreList(), QStringList{u"NUM_GOS"_s});
}

// ---- the check ----

TEST_F(TfQUrosob_o72Test, TheSectionChecksNothingAndPassesWithoutABlock)
{
    auto s = open();
    // The first pass has no data filled in and the second has one activity code; neither may leave
    // even a heading in the list.
    for (bool filled : {false, true}) {
        if (filled)
            setRow(issuer(), {{u"KVED1"_s, u"64.19"_s}});
        wrongs.beginCheck();
        EXPECT_TRUE(s->Check());
        EXPECT_TRUE(wrongs.lines().isEmpty()) << wrongs.lines().join(u'\n').toStdString();
    }
}

// ---- save and XML ----

TEST_F(TfQUrosob_o72Test, TheSaveWritesBothTablesAndTheXmlNamesTheFoundersCodeAsTheRegulatorDoes)
{
    // The contents table needs a row to stand on, because the save marks the section there: INF_10
    // is expected to be 1 afterwards.
    dmQuarter().adodsZmist->open();
    dmQuarter().adodsZmist->append();
    auto s = open();
    setRow(issuer(), {{u"KVED1"_s, u"64.19"_s}, {u"ORG_UPR"_s, u"Загальнi збори"_s}, {u"DAT_GOS"_s, QDate(2001, 3, 4)}});
    setRow(founders(), {{u"FND_NAME"_s, u"ТОВ Засновник"_s}, {u"FND_EDRP"_s, u"30000001"_s}}, true);
    EXPECT_EQ(s->WriteToTable(report, target), 1);
    EXPECT_EQ(dmQuarter().adodsZmist->value(u"INF_10"_s).toInt(), 1);
    for (const char* file : {"Urosob_o.dbf", "Urosob_o.dbt", "Urosob_f.dbf"})
        EXPECT_TRUE(QFile::exists(target + u'/' + QString::fromLatin1(file))) << file;
    // Reads the saved file from the target folder instead of asking the dataset, so the check
    // covers what reached the disk.
    const QJsonObject row = support::dbfreadRows(target + u"/Urosob_o.dbf"_s)[0].toObject();
    EXPECT_EQ(row[u"ORG_UPR"_s].toString(), u"Загальнi збори"_s); // code page 866 has no "і"
    EXPECT_EQ(row[u"DAT_GOS"_s].toString(), u"2001-03-04"_s);

    xml::Document doc = xml::Document::create(u"root"_s);
    xml::Element root = doc.documentElement();
    // The call hands back the parent it was given; the two table elements are added below it, the
    // issuer's first.
    EXPECT_EQ(s->WriteToXML(root, true), root);
    const QList<xml::Element> tables = root.children();
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0].qualifiedName(), u"z:DTSUROSOB_O"_s);
    EXPECT_EQ(tables[1].qualifiedName(), u"z:DTSUROSOB_F"_s);
    const QList<xml::Element> rows = tables[1].children(u"z:row"_s);
    ASSERT_EQ(rows.size(), 1);
    // The table's field FND_EDRP becomes the attribute FND_EDRPOU. The short name must be gone,
    // not written alongside.
    EXPECT_EQ(rows[0].attributeValue(u"FND_EDRPOU"_s), u"30000001"_s);
    EXPECT_FALSE(rows[0].hasAttribute(u"FND_EDRP"_s));
}

// ---- the printout ----

// The nineteen values as the layout takes them, every user value escaped.
struct Printed {
    QString name, date, region, statut, state, holding, staff, activities, bodies, founders, count;
    QString nacBank, nacMfo, nacAcc, valBank, valMfo, valAcc;

    QStringList expected() const
    {
        QStringList layout;
        LayoutQUrosob_o72Table(layout);
        // Seventeen fields make nineteen values because the layout takes each account number twice
        // in a row, once for nacAcc and once for valAcc.
        const QString text = layout::fill(layout, {name, date, region, statut, state, holding, staff, activities, bodies,
                                                   founders, count, nacBank, nacMfo, nacAcc, nacAcc, valBank, valMfo,
                                                   valAcc, valAcc});
        // The founders' value holds line breaks of its own, so the filled text is split again to
        // match PrintFile(), which returns single lines. The pair \r\n stands first in the pattern
        // so that it counts as one break, not two.
        return text.split(QRegularExpression(u"\r\n|\r|\n"_s));
    }
};

TEST_F(TfQUrosob_o72Test, ThePrintoutFillsTheNineteenValuesWithEveryUserValueEscaped)
{
    auto s = open();
    // The name comes from the title of the report's edition.
    dmQuarter().adodsTitlist1->open();
    // The outer spaces must be trimmed and the braces replaced: the expected name is "ПрАТ
    // (Нове/", with "{" turned into "(" and "}" into "/".
    setRow(*dmQuarter().adodsTitlist1, {{u"E_NAME"_s, u"  ПрАТ {Нове}  "_s}});
    // The values are chosen for their edge cases. A stored 0 in DAT_AK prints as "0", not as
    // blank. KVED2 has no name and KVED_NM3 no code, yet they meet as "66.12 - Iнше". In ORG_UPR
    // the \r and the \n each become "\par ", and the backslash becomes "/".
    setRow(issuer(), {{u"E_OBL"_s, u"UA05000000000010236"_s}, {u"DAT_GOS"_s, QDate(2001, 3, 4)},
                      {u"STATUT"_s, 2500000.5}, {u"DERG_AK"_s, 25}, {u"DAT_AK"_s, 0}, {u"PERS_KL"_s, 120},
                      {u"KVED1"_s, u"64.19"_s}, {u"KVED_NM1"_s, u"Банки {1}"_s}, {u"KVED2"_s, u"66.12"_s},
                      {u"KVED_NM3"_s, u"Iнше"_s}, {u"ORG_UPR"_s, u"Збори\r\nРада \\ Правлiння"_s},
                      {u"FND_PCNT"_s, 1234567}, {u"NAC_BANK"_s, u"АТ Банк"_s}, {u"NAC_MFO"_s, u"300001"_s},
                      {u"NAC_RAH"_s, u"UA213223130000026007233566001"_s}, {u"VAL_BANK"_s, u"АТ {Вал}"_s},
                      {u"VAL_MFO"_s, u"300002"_s}, {u"VAL_RAH"_s, u"UA903052992990004149123456789"_s}});
    setRow(founders(), {{u"FND_NAME"_s, u"Держава {Україна}"_s}, {u"FND_ADDR"_s, u"Київ"_s}, {u"FND_EDRP"_s, u"00015622"_s}},
           true);
    setRow(founders(), {{u"FND_NAME"_s, u"ТОВ Другий"_s}, {u"FND_EDRP"_s, u"30000002"_s}}, true);

    QStringList row;
    LayoutQUrosob_o72Row(row);
    // Designated initialisers must follow the order in which Printed declares its fields.
    Printed p{
        .name = u"ПрАТ (Нове/"_s,
        .date = u"04.03.2001"_s,
        .region = u"Вінницька обл."_s,
        .statut = fmt::FloatToStr(2500000.5),
        .state = u"25"_s,
        .holding = u"0"_s,
        .staff = u"120"_s,
        .activities = u"64.19 - Банки (1/\\pard\\par\\slmult1\\f0\\tab\\ 66.12 - Iнше"_s,
        .bodies = u"Збори\\par \\par Рада / Правлiння"_s,
        .founders = layout::fill(row, {u"Держава (Україна/"_s, u"Київ"_s, u"00015622"_s}) + u"\r\n"_s +
                    layout::fill(row, {u"ТОВ Другий"_s, QString(), u"30000002"_s}),
        .count = fmt::FormatFloat(u"#,##0"_s, 1234567),
        .nacBank = u"АТ Банк"_s,
        .nacMfo = u"300001"_s,
        .nacAcc = u"UA213223130000026007233566001"_s,
        .valBank = u"АТ (Вал/"_s,
        .valMfo = u"300002"_s,
        .valAcc = u"UA903052992990004149123456789"_s,
    };
    EXPECT_EQ(s->PrintFile(), p.expected());
}

TEST_F(TfQUrosob_o72Test, AnEmptySectionPrintsTheLayoutWithEmptyValuesAndNoFounderRows)
{
    auto s = open();
    // The founders' count is the one value that prints as "0" when nothing is entered; the others
    // stay empty.
    Printed p{.count = u"0"_s};
    EXPECT_EQ(s->PrintFile(), p.expected());
}

TEST_F(TfQUrosob_o72Test, TheIssuersNameComesFromTheTitleOfTheReportsEdition)
{
    for (int year : {2009, 2010}) {
        SCOPED_TRACE(year);
        auto s = open(year);
        dmQuarter().adodsTitlist->open();
        dmQuarter().adodsTitlist1->open();
        // Both titles are filled in both passes, so a name taken from the wrong edition's table
        // appears in the text and fails the check.
        setRow(*dmQuarter().adodsTitlist, {{u"E_NAME"_s, u"Старий"_s}});
        setRow(*dmQuarter().adodsTitlist1, {{u"E_NAME"_s, u"Новий"_s}});
        const QString text = s->PrintFile().join(u'\n');
        EXPECT_EQ(text.contains(u"Старий"_s), year == 2009);
        EXPECT_EQ(text.contains(u"Новий"_s), year == 2010);
        dmQuarter().adodsTitlist->close();
        dmQuarter().adodsTitlist1->close();
    }
}

struct RegionCase {
    const char* code;
    QString printed;
};

TEST_F(TfQUrosob_o72Test, ARegionPrintsWithOblastUnlessItIsACityOfItsOwn)
{
    // The bare "80000" gives the same city as the full code that has these digits after "UA". A
    // code without a row and an empty code both print as nothing.
    const RegionCase cases[] = {
        {"UA80000000000093317", u"м.Київ"_s},
        {"80000", u"м.Київ"_s},
        {"UA32000000000030281", u"Київська обл."_s},
        {"UA99999999999999999", QString()}, // no such row
        {"", QString()},
    };
    for (const RegionCase& c : cases)
        EXPECT_EQ(TfQUrosob_o72::regionText(QString::fromLatin1(c.code)), c.printed) << c.code;
}

struct ActivityCase {
    const char* name;
    QList<std::pair<QString, QString>> values;
    QString printed;
};

TEST_F(TfQUrosob_o72Test, TheActivitiesJoinOnlyTheirFilledParts)
{
    const QString br = u"\\pard\\par\\slmult1\\f0\\tab\\ "_s;
    const ActivityCase cases[] = {
        {"second code and third name", {{u"KVED2"_s, u"66.12"_s}, {u"KVED_NM3"_s, u"Iнше"_s}}, u"66.12 - Iнше"_s},
        {"one name alone", {{u"KVED_NM1"_s, u"Банки"_s}}, u"Банки"_s},
        {"three codes", {{u"KVED1"_s, u"1"_s}, {u"KVED2"_s, u"2"_s}, {u"KVED3"_s, u"3"_s}}, u"1"_s + br + u"2"_s + br + u"3"_s},
        {"none", {}, QString()},
    };
    auto s = open();
    for (const ActivityCase& c : cases) {
        // Drops the row of the case before. setRow() changes only the fields it is given, so "one
        // name alone" would otherwise still show 66.12.
        issuer().refresh();
        QList<std::pair<QString, QVariant>> values;
        for (const auto& [f, v] : c.values)
            values.append({f, v});
        setRow(issuer(), values);
        Printed p{.activities = c.printed, .count = u"0"_s};
        EXPECT_EQ(s->PrintFile(), p.expected()) << c.name;
    }
}

// ---- the window ----

TEST_F(TfQUrosob_o72Test, TheAccountEditsTakeFourteenCharactersBeforeTheCurrentEditionAndFiftyFrom)
{
    // The two years are neighbours on either side of the edition change, which pins the boundary
    // itself.
    for (const auto& [year, length] : {std::pair{2009, 14}, std::pair{2010, 50}}) {
        auto s = open(year);
        s->show();
        for (const QString& field : {u"NAC_RAH"_s, u"VAL_RAH"_s}) {
            // findChild() looks the edit up by its object name, so the window's account edits must
            // be named after their table fields.
            auto* edit = s->findChild<QLineEdit*>(field);
            ASSERT_NE(edit, nullptr) << field.toStdString();
            EXPECT_EQ(edit->maxLength(), length) << year;
        }
        s->hide();
    }
}

// ---- registration ----

TEST(QuarterlySections, TfQUrosob_o72IsRegisteredUnderItsClassName)
{
    registerQuarterlySections();
    // createSection() finds the class by its name, so the registration above has to run first; the
    // cast then proves the exact type behind the base pointer.
    std::unique_ptr<tBaseForm> f(createSection(u"TfQUrosob_o72"_s));
    EXPECT_NE(qobject_cast<TfQUrosob_o72*>(f.get()), nullptr);
    EXPECT_EQ(f->windowTitle(), Caption);
}

} // namespace
