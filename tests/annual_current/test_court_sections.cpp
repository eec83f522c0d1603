// Items 6-8 of the annual report from 2010 as a user meets them: court cases, penalties and
// governing bodies typed into their windows, saved, written to Report.xml and opened again from
// it; their heads printed without rows, the landscape pages, and their tables of an older shape
// upgraded on reading (or left as they were when that fails).
#include "test_annual_section_support.h"

#include "annual/current/uAOrgupr854.h"
#include "annual/current/uAShtraf854.h"
#include "annual/current/uASudsprv854.h"
#include "framework/files/Folders.h"
#include "platform/dbf/DbfTable.h"
#include "print/sections/CourtCaseLayouts.h"
#include "support/Files.h"

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

// Fixture for three sections that share the same behaviour, so several tests run one body over a
// list of records. Round trips go through road(), upgrades start from a table laid by layOlder(),
// and reportFiles() shows whether an upgrade left anything behind or took anything away.
class CourtSections : public AnnualSectionTest {
protected:
    // The folder's table replaced by one of these fields with one record.
    void layOlder(const QString& table, const QList<dbf::FieldDef>& fields, const QVariantList& record)
    {
        // layTable takes a list of records, so the single one is wrapped. Its values must stand in
        // the order of `fields`.
        layTable(report, table, fields, {record});
    }
    // The listing is sorted by name, so two of them can be compared directly.
    QStringList reportFiles() const { return QDir(report).entryList(QDir::Files, QDir::Name); }
};

TEST_F(CourtSections, CourtCasesComeBackFromReportXml)
{
    // The seventh cell is left blank, and FL_THRD must then be missing from the written row. The
    // date typed as 01.02.2024 is stored year first, as 2024-02-01.
    road({.record = TfASudsprv854::record,
          .rows = {{{u"1"_s, u"905/123/24"_s, u"01.02.2024"_s, u"Господарський суд"_s, u"ТОВ Позивач"_s, u"ПАТ Сонце"_s,
                     QString(), u"розглядається"_s},
                    {{u"FL_SUBJ"_s, u"Стягнення 1000 грн"_s}}}},
          .memos = {u"FL_SUBJ"_s},
          .stored = {{{u"NZP"_s, u"1"_s},
                      {u"FL_NUM"_s, u"905/123/24"_s},
                      {u"FL_DAT"_s, u"2024-02-01"_s},
                      {u"FL_COURT"_s, u"Господарський суд"_s},
                      {u"FL_PLTF"_s, u"ТОВ Позивач"_s},
                      {u"FL_DFDT"_s, u"ПАТ Сонце"_s},
                      {u"FL_STATE"_s, u"розглядається"_s},
                      {u"FL_SUBJ"_s, u"Стягнення 1000 грн"_s}}},
          .written = {{{u"FL_NUM"_s, u"905/123/24"_s}, {u"FL_SUBJ"_s, u"Стягнення 1000 грн"_s}}},
          .unwritten = {u"FL_THRD"_s}});
}

TEST_F(CourtSections, PenaltiesComeBackFromReportXml)
{
    // Two memos are typed for one row, and each must come back in its own field.
    road({.record = TfAShtraf854::record,
          .rows = {{{u"1"_s, u"15-ЦД"_s, u"01.03.2024"_s, u"НКЦПФР"_s, u"Штраф 1700 грн"_s},
                    {{u"SF_NSC"_s, u"Стаття 11 Закону"_s}, {u"SF_EXEC"_s, u"Сплачено"_s}}}},
          .memos = {u"SF_NSC"_s, u"SF_EXEC"_s},
          .stored = {{{u"NZP"_s, u"1"_s},
                      {u"SF_NUM"_s, u"15-ЦД"_s},
                      {u"SF_DATE"_s, u"2024-03-01"_s},
                      {u"SF_BODY"_s, u"НКЦПФР"_s},
                      {u"SF_KIND"_s, u"Штраф 1700 грн"_s},
                      {u"SF_NSC"_s, u"Стаття 11 Закону"_s},
                      {u"SF_EXEC"_s, u"Сплачено"_s}}},
          .written = {{{u"SF_BODY"_s, u"НКЦПФР"_s}, {u"SF_NSC"_s, u"Стаття 11 Закону"_s}}}});
}

TEST_F(CourtSections, GoverningBodiesComeBackFromReportXml)
{
    // Two rows show that the memos stay with their own record. The expected rows name only some of
    // the fields, so they may be shorter than what was typed.
    road({.record = TfAOrgupr854::record,
          .rows = {{{u"1"_s, u"Наглядова рада"_s}, {{u"OU_STRU"_s, u"5 осiб"_s}, {u"OU_PERS"_s, u"Петренко П.П."_s}}},
                   {{u"2"_s, u"Правлiння"_s}, {{u"OU_STRU"_s, u"3 особи"_s}, {u"OU_PERS"_s, u"Коваль О.О."_s}}}},
          .memos = {u"OU_STRU"_s, u"OU_PERS"_s},
          .stored = {{{u"NZP"_s, u"1"_s},
                      {u"OU_BODY"_s, u"Наглядова рада"_s},
                      {u"OU_STRU"_s, u"5 осiб"_s},
                      {u"OU_PERS"_s, u"Петренко П.П."_s}},
                     {{u"OU_BODY"_s, u"Правлiння"_s}, {u"OU_PERS"_s, u"Коваль О.О."_s}}},
          .written = {{{u"OU_BODY"_s, u"Наглядова рада"_s}}, {{u"OU_STRU"_s, u"3 особи"_s}}}});
}

TEST_F(CourtSections, EachPrintsItsHeadWithoutRowsTheCasesAndPenaltiesOnLandscapePages)
{
    // The record is kept as a function and called when its turn comes; the head is the layout
    // function that PrintFile is measured against.
    struct Case {
        const section::SectionSpec& (*record)();
        section::LayoutFn head;
        bool portrait;
    };
    for (const Case& c : {Case{TfASudsprv854::record, LayoutASudsprv854Head, false},
                          Case{TfAShtraf854::record, LayoutAShtraf854Head, false},
                          Case{TfAOrgupr854::record, LayoutAOrgupr854Head, true}}) {
        open(c.record(), report);
        QStringList head;
        c.head(head);
        // The whole print is compared, so nothing may follow the head when there are no rows. The
        // class name is added because the three cases share this line.
        EXPECT_EQ(section->PrintFile(), head) << c.record().className.toStdString();
        EXPECT_EQ(section->IsPortrait(), c.portrait);
    }
    // The governing bodies' head opens chapter 2 even so.
    open(TfAOrgupr854::record(), report);
    EXPECT_TRUE(section->PrintFile().join(u""_s).contains(
        u"2. Органи управління та посадові особи. Організаційна структура"_s));
}

TEST_F(CourtSections, CasesAndPenaltiesTakeNothingFromLastYear)
{
    // Last year's folder is given real tables, so that the zero expected below cannot come from a
    // missing file.
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    for (const QString& table : {u"Sudsprv"_s, u"Shtraf"_s}) {
        auto t = dbf::Table::open(files::toPath(old) / files::toPath(table + u".dbf"_s), true);
        // The record needs a place for each field of the template; all stay null but NZP. One
        // filled row is enough to show that there was something to take.
        QVariantList record(t.fields().size());
        record[t.fieldIndex(u"NZP"_s)] = u"9"_s;
        t.appendRecord(record);
        // Closed before the section is asked to load from this folder.
        t.close();
    }
    for (const auto record : {TfASudsprv854::record, TfAShtraf854::record}) {
        open(record(), report);
        // Both the returned count and the dataset are checked, as either could be wrong without
        // the other.
        EXPECT_EQ(section->LoadOldTable(old, report), 0);
        EXPECT_EQ(ds().recordCount(), 0);
    }
}

TEST_F(CourtSections, AnOlderTableWithoutItsMarkerIsUpgradedWithItsRowsAndNothingSetAsideRemains)
{
    // `aside` is the name under which an upgrade keeps the old table while it works, and `kept` is
    // the memo whose text must survive. The memo has to be the last field of each case, because
    // its value is read back through row.last().
    struct Case {
        const section::SectionSpec& (*record)();
        QString table, aside, kept;
        QList<dbf::FieldDef> fields;
        QVariantList row;
    };
    // The name set aside is not formed alike: two tables add an o at the end, the governing bodies
    // put an underscore in front. The penalties' table already has NZP and must be upgraded all
    // the same, so for that table NZP cannot be what marks the new shape.
    const QList<Case> cases = {
        {TfAShtraf854::record,
         u"Shtraf"_s,
         u"Shtrafo"_s,
         u"SF_EXEC"_s,
         {{u"E_EDRPOU"_s, 'C', 10, 0},
          {u"ZVIT_GOD"_s, 'N', 4, 0},
          {u"NZP"_s, 'C', 10, 0},
          {u"SF_BODY"_s, 'C', 254, 0},
          {u"SF_EXEC"_s, 'M', 10, 0}},
         {Code, 2023, u"1"_s, u"НКЦПФР"_s, u"Сплачено вчасно"_s}},
        {TfASudsprv854::record,
         u"Sudsprv"_s,
         u"Sudsprvo"_s,
         u"FL_SUBJ"_s,
         {{u"E_EDRPOU"_s, 'C', 10, 0},
          {u"ZVIT_GOD"_s, 'N', 4, 0},
          {u"FL_NUM"_s, 'C', 50, 0},
          {u"FL_SUBJ"_s, 'M', 10, 0}},
         {Code, 2023, u"12/5"_s, u"Позов"_s}},
        {TfAOrgupr854::record,
         u"Orgupr"_s,
         u"_Orgupr"_s,
         u"OU_STRU"_s,
         {{u"E_EDRPOU"_s, 'C', 10, 0},
          {u"ZVIT_GOD"_s, 'N', 4, 0},
          {u"OU_BODY"_s, 'C', 254, 0},
          {u"OU_STRU"_s, 'M', 10, 0}},
         {Code, 2023, u"Рада"_s, u"5 осiб"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        layOlder(c.table, c.fields, c.row);
        // What an earlier, broken-off upgrade set aside goes as well.
        ASSERT_TRUE(QFile::copy(report + u'/' + c.table + u".dbf"_s, report + u'/' + c.aside + u".dbf"_s));
        // Opening runs the upgrade, here with an old copy already lying under the name it needs.
        open(c.record(), report);
        EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
        ASSERT_EQ(ds().recordCount(), 1);
        EXPECT_EQ(FieldText(ds(), c.kept), c.row.last().toString());
        const QString file = report + u'/' + c.table + u".dbf"_s;
        // The number of fields is compared with the template's own and not with a fixed figure, so
        // the test holds when the template gains a field.
        EXPECT_EQ(support::dbfreadFields(file).size(),
                  dbf::Table::open(files::toPath(Folders::GetTemplatesPath(u"Annual/854"_s))
                                   / files::toPath(c.table + u".dbf"_s))
                      .fields()
                      .size());
        // The dataset was checked above; this reads the file itself, to show that the upgraded row
        // reached the disk.
        EXPECT_EQ(tableRows(file).value(0)[c.kept].toString(), c.row.last().toString());
        // Both ways of naming are looked for in every case, with any extension, so a memo file
        // left behind is found too.
        EXPECT_TRUE(QDir(report).entryList({c.aside + u".*"_s, u"_"_s + c.table + u".*"_s}, QDir::Files).isEmpty())
            << reportFiles().join(u' ').toStdString();
    }
}

TEST_F(CourtSections, AFailedUpgradeLeavesTheFolderAsItWasAndNamesTheFile)
{
    // A number longer than the template's field takes: the row cannot go into the new table.
    layOlder(
        u"Shtraf"_s,
        {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"NZP"_s, 'C', 40, 0}, {u"SF_EXEC"_s, 'M', 10, 0}},
        {Code, 2023, u"номер, довший за десять знаків"_s, u"Сплачено"_s});
    // Taken after the older table is laid and before the section is opened, for the upgrade starts
    // with the opening. The number laid in NZP has 30 characters: it fits the 40 of the older
    // field but not the template's.
    const QStringList before = reportFiles();
    const QByteArray table = support::fileBytes(report + u"/Shtraf.dbf"_s);
    // The memo texts lie in a file of their own, so that file must be compared as well as the
    // table.
    const QByteArray memo = support::fileBytes(report + u"/Shtraf.dbt"_s);
    open(TfAShtraf854::record(), report);
    EXPECT_EQ(support::fileBytes(report + u"/Shtraf.dbf"_s), table);
    EXPECT_EQ(support::fileBytes(report + u"/Shtraf.dbt"_s), memo);
    // The same list of names means that no copy set aside and no half-made table was left in the
    // folder.
    EXPECT_EQ(reportFiles(), before);
    const QString told = sink.lines().join(u'\n');
    EXPECT_TRUE(told.contains(u"Не вдалося оновити таблицю за новим зразком"_s)) << told.toStdString();
    // The message must give the full path, so that the user can tell which table was not upgraded.
    EXPECT_TRUE(told.contains(report + u"/Shtraf.dbf"_s)) << told.toStdString();
    // The rows are still there to see.
    EXPECT_EQ(ds().recordCount(), 1);
}

} // namespace
} // namespace vz::annualtest
