// The generic section: a declared record and nothing else makes a section that writes, carries
// over, prints, checks and writes its XML; faults of the save reach the report's error sink.

#include "framework/data/DataModules.h"
#include "framework/data/ErrorSink.h"
#include "framework/data/RowWriters.h"
#include "framework/sections/Section.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/sections/StubSection.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// Takes one generic section through saving, carry-over, XML, printing and checking, driven by
// nothing but a declared record. gridRecord() is the base record, and a test that needs something
// different changes a copy of it. The fixture lays template tables into a temporary report folder,
// gives the section its context and reads the tables before rows are added. Faults of a save
// collect in an error sink and findings of a check in the wrongs window, so tests read results
// from there as well as from return values. The last tests cover what is derived from window
// declarations and how the registry picks a class. This text is the first line of the check's
// block.
const QString Header = u"5. 1) Тестові випуски:"_s;

// The printed head is this one fixed line, so expected printouts can tell it from rows and frame
// lines.
void testHead(QStringList& list)
{
    list << u"{\\b HEAD}"_s;
}

void testRow(QStringList& list)
{
    // The seven places match the record's print fields in order and type: two texts, two numbers,
    // then classifier, choice and memo. A field added to the record needs a place here too.
    list << u"\\trowd %s|%s|%g|%g|%s|%s|%s\\row"_s;
}

// A grid section over the share-issue table, with every kind of printed value and rule.
section::SectionSpec gridRecord()
{
    using section::Rule;
    using section::ValueKind;
    // carryFrom lists the earlier file names in order of preference. KD_STOCK has two rules, one
    // for a missing value and one for its format; a missing value is reported by the first alone.
    return {
        .className = u"TfTestIssues"_s,
        .slot = 9,
        .caption = u"1) Тестові випуски"_s,
        .flag = u"INF_13"_s,
        .itemCode = u"PAPERY_A"_s,
        .helpTopic = 29,
        .tables = {{.table = u"Papery_a"_s, .carryFrom = {u"Papery_x"_s, u"Papery1"_s, u"Papery_a"_s}}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .check = {.header = Header,
                  .leadingEmptyLine = false,
                  .emptyTable = true,
                  .rules = {{.field = u"DT_STOCK"_s, .label = u"Дата реєстрації випуску"_s},
                            {.field = u"KD_STOCK"_s, .label = u"Міжнародний ідентифікаційний номер"_s},
                            {.field = u"KD_STOCK"_s, .label = u"Міжнародний ідентифікаційний номер"_s,
                             .rule = Rule::Isin},
                            {.field = u"NV_STOCK"_s, .label = u"Номінальна вартість акцій (грн.)"_s}}},
        .print = {.head = testHead,
                  .row = testRow,
                  .fields = {{.field = u"OR_STOCK"_s},
                             {.field = u"KD_STOCK"_s},
                             {.field = u"NV_STOCK"_s, .kind = ValueKind::Number},
                             {.field = u"KL_STOCK"_s, .kind = ValueKind::Number},
                             {.field = u"TP_STOCK"_s, .kind = ValueKind::Classifier, .classifier = u"total_typ_cp"_s},
                             {.field = u"FV_STOCK"_s, .kind = ValueKind::Choice,
                              .choices = {{u"1"_s, u"Так"_s}, {u"2"_s, u"Ні"_s}}},
                             {.field = u"OPYS"_s, .kind = ValueKind::Memo}}},
    };
}

// Built on the first call and kept for the whole run, so the reference stays valid for each
// section made from it.
const section::SectionSpec& issues()
{
    static const section::SectionSpec s = gridRecord();
    return s;
}

// Gives each test a section opened on empty quarterly tables for the second quarter of 2024, with
// its own folders, error sink and wrongs window.
class SectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // "report" holds the working tables, "target" receives the saved copies, and "old" plays
        // the earlier report for carry-over.
        for (const char* sub : {"report", "target", "old"})
            ASSERT_TRUE(QDir(tmp.path()).mkpath(QString::fromLatin1(sub)));
        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        old = tmp.filePath(u"old"_s);
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        // The templates have to be in place before the module opens the folder, because its
        // datasets read the tables found there.
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        dmQuarter().openReportFolder(files::toPath(report));
        // The check writes to a window reached through a global pointer, so it has to be set
        // before a test calls Check().
        setFWrongs(&wrongs);

        context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly));
        context->edrpou = u"12345678"_s;
        context->year = 2024;
        context->quarter = 2;
        context->workDir = report;
        // From here on the section reports its faults to the fixture's sink instead of one of its
        // own.
        context->errors = &sink;
        // The context carries the report key and folder, so it is set before the tables are read.
        section.SetContext(context);
        ASSERT_TRUE(section.ReadFromTable());
    }

    // Clears the two global settings made in SetUp before the fixture's members are destroyed, so
    // the pointer to the wrongs window does not outlive it.
    void TearDown() override
    {
        setFWrongs(nullptr);
        paths::setProgramFolder(QString());
    }

    data::DataSet& ds() { return section.dataSet(); }

    // Fields that are not listed stay unset, which the check and print tests use for missing
    // values. The added row is left current, so a test that needs another row moves there itself.
    void addRow(const QList<std::pair<QString, QVariant>>& values)
    {
        ds().append();
        for (const auto& [field, value] : values)
            ds().setValue(field, value);
        ds().post();
    }

    // An earlier report's table of the share issues under the file name `name`.
    void layOld(const QString& name, const QString& organ)
    {
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, u"Papery_a"_s, files::toPath(old));
        // The memo file has to be renamed together with its table, as the two belong together by
        // base name.
        for (const char* ext : {".dbf", ".dbt"})
            QFile::rename(old + u"/Papery_a"_s + QLatin1String(ext), old + u'/' + name + QLatin1String(ext));
        auto t = dbf::Table::open(files::toPath(old + u'/' + name + u".dbf"_s), true);
        // The row has a place for each field of the template, and those not set below stay null.
        // The first three are the report key, deliberately different from the fixture's 12345678,
        // 2024 and 2, so a carried row shows whether its key was replaced.
        QVariantList row(t.fields().size());
        row[0] = u"87654321"_s;
        row[1] = 2023.0;
        row[2] = 4.0;
        row[t.fieldIndex(u"OR_STOCK"_s)] = organ;
        t.appendRecord(row);
        t.close();
    }

    // The folder is declared first and so removed last; the section is declared last and destroyed
    // first, while the context, sink and modules it works with still exist.
    QTemporaryDir tmp;
    QString report, target, old;
    DataModules modules;
    TfWrongs wrongs;
    ErrorSink sink;
    std::shared_ptr<ReportContext> context;
    Section section{issues()};
};

// ---- the save ----

TEST_F(SectionTest, WriteToTableFlagsTheItemWritesEveryRowWithTheKeyAndCopiesTheFiles)
{
    data::DataSet& zmist = *dmQuarter().adodsZmist;
    zmist.open();
    // The contents row is left current, since the save sets the record's flag field INF_13 on it.
    zmist.append();
    addRow({{u"OR_STOCK"_s, u"НКЦПФР"_s}, {u"NV_STOCK"_s, 0.25}});
    addRow({{u"OR_STOCK"_s, u"Комісія"_s}});

    // An empty table is laid into the report folder first, so the save writes just the dataset's
    // rows.
    EXPECT_TRUE(section.CopyEmptyTable(QString(), report));
    // The answer is 1 for a save without faults and 0 once anything was refused or failed.
    EXPECT_EQ(section.WriteToTable(report, target), 1);
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
    EXPECT_EQ(zmist.value(u"INF_13"_s).toInt(), 1);
    // The record has a memo field, so the .dbt has to arrive in the target along with the .dbf.
    for (const char* file : {"Papery_a.dbf", "Papery_a.dbt"})
        EXPECT_TRUE(QFile::exists(target + u'/' + QLatin1String(file))) << file;

    const dbf::Table t = dbf::Table::open(files::toPath(target + u"/Papery_a.dbf"_s));
    ASSERT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.value(1, t.fieldIndex(u"OR_STOCK"_s)).toString(), u"Комiсiя"_s); // і kept as the Latin letter
    // The rows were added without a key; these values come from the context.
    EXPECT_EQ(t.value(0, t.fieldIndex(u"E_EDRPOU"_s)).toString(), u"12345678"_s);
    EXPECT_EQ(t.value(0, t.fieldIndex(u"ZVIT_KV"_s)).toInt(), 2);
    EXPECT_DOUBLE_EQ(t.value(0, t.fieldIndex(u"NV_STOCK"_s)).toDouble(), 0.25);
}

TEST_F(SectionTest, RefusedRowsAndFaultsOfTheSaveGoToTheErrorSinkNamingSectionTableAndRow)
{
    addRow({{u"OR_STOCK"_s, u"Перший"_s}});
    // Written out, 1e20 takes 21 digits.
    addRow({{u"KL_STOCK"_s, 1e20}}); // wider than the field
    section.CopyEmptyTable(QString(), report);
    // The target folder does not exist, so copying fails as well and adds a second fault to that
    // of the refused row.
    EXPECT_EQ(section.WriteToTable(report, tmp.filePath(u"missing/folder"_s)), 0);

    // The size is a fatal check because both faults are then read by index.
    ASSERT_EQ(sink.size(), 2) << sink.lines().join(u'\n').toStdString();
    const SectionFault& refused = sink.faults()[0];
    EXPECT_EQ(refused.section, u"1) Тестові випуски"_s);
    EXPECT_EQ(refused.table, u"Papery_a"_s);
    // Rows are counted from 1, so this is the second row added.
    EXPECT_EQ(refused.row, 2);
    EXPECT_TRUE(sink.lines()[0].startsWith(u"Розділ \"1) Тестові випуски\", таблиця Papery_a, рядок 2: "_s))
        << sink.lines()[0].toStdString();
    // The copying fault belongs to no row, so its line names the section and then the file,
    // without a table and row number.
    EXPECT_TRUE(sink.lines()[1].startsWith(u"Розділ \"1) Тестові випуски\": "_s));
    EXPECT_TRUE(sink.lines()[1].contains(u"Papery_a.dbf"_s)) << sink.lines()[1].toStdString();

    // The row that went in is in the table; the refused one stays in the dataset to be mended.
    EXPECT_EQ(dbf::Table::open(files::toPath(report + u"/Papery_a.dbf"_s)).recordCount(), 1);
    EXPECT_EQ(ds().recordCount(), 2);
}

TEST_F(SectionTest, ASectionWithoutAContextKeepsItsFaultsInItsOwnSink)
{
    Section alone(issues());
    // The key is given directly, taking the place of what a context would provide.
    alone.SetKey(u"12345678"_s, 2024, 2);
    alone.ReadFromTable();
    alone.dataSet().append();
    alone.dataSet().setValue(u"KL_STOCK"_s, 1e20);
    alone.dataSet().post();
    alone.CopyEmptyTable(QString(), report);
    EXPECT_EQ(alone.WriteToTable(report, target), 0);
    EXPECT_EQ(alone.errors().size(), 1);
    // The fault is counted in the section's own sink above, and the fixture's sink must not see
    // it.
    EXPECT_TRUE(sink.isEmpty());
}

// ---- carry-over ----

TEST_F(SectionTest, RowCopyTakesTheFirstCarryOverNameTheEarlierFolderHoldsWithTheNewKey)
{
    layOld(u"Papery_a"_s, u"Новий орган"_s);
    layOld(u"Papery1"_s, u"Старий орган"_s); // named before Papery_a: it wins
    addRow({{u"OR_STOCK"_s, u"Поточний"_s}});

    EXPECT_EQ(section.LoadOldTable(old, report), 1);
    // The row that was there before is replaced, not joined by the carried one.
    ASSERT_EQ(ds().recordCount(), 1);
    ds().first();
    EXPECT_EQ(ds().value(u"OR_STOCK"_s).toString(), u"Старий орган"_s);
    // The earlier row was stored under 87654321 and 2023; carrying it over gives it the current
    // report's key.
    EXPECT_EQ(ds().value(u"E_EDRPOU"_s).toString(), u"12345678"_s);
    EXPECT_EQ(ds().value(u"ZVIT_GOD"_s).toInt(), 2024);
}

TEST_F(SectionTest, RowCopyFromAFolderWithoutTheTableAnswersNoughtAndKeepsTheRows)
{
    addRow({{u"OR_STOCK"_s, u"Поточний"_s}});
    // The earlier folder is empty here, and a failed search must not clear what the user has
    // already entered.
    EXPECT_EQ(section.LoadOldTable(old, report), 0);
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().value(u"OR_STOCK"_s).toString(), u"Поточний"_s);
}

TEST_F(SectionTest, WithoutCarryOverOnlyTheDataSetsAreOpened)
{
    section::SectionSpec none = gridRecord();
    none.carry = section::CarryOver::None;
    // The earlier table does exist, so the answer 0 below comes from the record's setting and not
    // from a missing file.
    layOld(u"Papery_a"_s, u"Старий"_s);
    Section s(none);
    s.SetContext(context);
    // Closed on purpose: the second section works on the same dataset, and its LoadOldTable has to
    // open it again.
    ds().close();
    EXPECT_EQ(s.LoadOldTable(old, report), 0);
    EXPECT_TRUE(ds().isActive());
    EXPECT_EQ(ds().recordCount(), 0);
}

// ---- Report.xml ----

TEST_F(SectionTest, WriteToXMLWritesEachTableOrTheRecordsOwnElement)
{
    addRow({{u"OR_STOCK"_s, u"Орган"_s}});
    addRow({{u"KD_STOCK"_s, u"UA1234567890"_s}});
    xml::Document doc = xml::Document::create(u"root"_s);
    xml::Element root = doc.documentElement();
    // The second argument tells whether the contents item is ticked. Each call adds one element
    // under the root and returns the root, so the three calls in this test give three elements.
    EXPECT_EQ(section.WriteToXML(root, true), root);
    EXPECT_EQ(section.WriteToXML(root, false), root);

    section::SectionSpec own = gridRecord();
    // A name given by the record replaces the one otherwise made with the prefix z:DTS, such as
    // z:DTSPAPERY_A.
    own.xmlElement = u"z:DTSOWN"_s;
    Section s(own);
    s.SetContext(context);
    s.WriteToXML(root, true);

    const QList<xml::Element> elements = root.children();
    ASSERT_EQ(elements.size(), 3);
    EXPECT_EQ(elements[0].qualifiedName(), u"z:DTSPAPERY_A"_s);
    EXPECT_EQ(elements[1].qualifiedName(), u"z:DTSPAPERY_A"_s);
    EXPECT_EQ(elements[2].qualifiedName(), u"z:DTSOWN"_s);
    // Element 1 comes from the unticked call and has no rows, so it is checked separately below.
    for (int e : {0, 2}) {
        const QList<xml::Element> rows = elements[e].children(u"z:row"_s);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].attributeValue(u"OR_STOCK"_s), u"Орган"_s);
        EXPECT_EQ(rows[1].attributeValue(u"KD_STOCK"_s), u"UA1234567890"_s);
        // The report key is stored in the table's rows but is left out of the XML rows.
        EXPECT_FALSE(rows[0].hasAttribute(u"E_EDRPOU"_s));
    }
    EXPECT_TRUE(elements[1].children().isEmpty()); // an unticked item: the element alone
}

// ---- the printout ----

TEST_F(SectionTest, AGridPrintsItsHeadThenOneEscapedRowPerRowByValueKind)
{
    // KL_STOCK and TP_STOCK are left unset: the number prints as 0 and the classifier as one
    // blank. Choice "2" becomes its text, CR LF in the memo becomes two \par, and braces and
    // backslashes are escaped in text and memo alike.
    addRow({{u"OR_STOCK"_s, u"Орган {А}\\Б"_s},
            {u"KD_STOCK"_s, u"UA1234567890"_s},
            {u"NV_STOCK"_s, 12.5},
            {u"FV_STOCK"_s, u"2"_s},
            {u"OPYS"_s, u"Рядок 1\r\nРядок {2}"_s}});
    addRow({{u"FV_STOCK"_s, u"7"_s}}); // a value the choice does not know
    const QStringList expected = {
        u"{\\b HEAD}"_s,
        u"\\trowd Орган (А//Б|UA1234567890|12,5|0| |Ні|Рядок 1\\par \\par Рядок (2/\\row"_s,
        u"\\trowd ||0|0| | |\\row"_s,
    };
    EXPECT_EQ(section.PrintFile(), expected);
}

// The head does not depend on rows, which lets the frame tests below work on an empty table and
// expect just this line from the section itself.
TEST_F(SectionTest, AnEmptyGridPrintsItsHeadOnly)
{
    EXPECT_EQ(section.PrintFile(), QStringList{u"{\\b HEAD}"_s});
}

// ---- the frame of a group ----

struct FrameCase {
    const char* what;
    QStringList members;       // the group's, the printed section's item code among them
    section::PrintFrame frame; // its group set by the test
    QSet<QString> ticked;      // the contents items ticked besides it
    // The complete output of PrintFile, frame lines included.
    QStringList printed;
};

TEST_F(SectionTest, AGroupsOpeningGoesBeforeALaterMemberWithNoEarlierOneTickedAndItsClosingAfterTheLastTicked)
{
    using section::FrameJoin;
    const QString Head = u"{\\b HEAD}"_s;
    // The section stands in the group under its item code, so its place in the members list
    // decides which members are earlier and which later.
    const QString Me = issues().itemCode;
    // With FIRST, the section and LAST and nothing else ticked, the result is OPEN, HEAD, END;
    // ticking FIRST removes OPEN and ticking LAST removes END. By default each frame part is a
    // line of its own. Prefix glues the opening and the sub-heading to the front of the first
    // printed line, with a blank after the opening if spaced is set. Line joins the parts into one
    // line that stands before the printout.
    const FrameCase cases[] = {
        {"a later member alone: the opening as a line of its own, the closing",
         {u"FIRST"_s, Me, u"LAST"_s},
         {.closing = u"END"_s},
         {},
         {u"OPEN"_s, Head, u"END"_s}},
        {"an earlier member ticked: no opening; a later one ticked: no closing",
         {u"FIRST"_s, Me, u"LAST"_s},
         {.closing = u"END"_s},
         {u"FIRST"_s, u"LAST"_s},
         {Head}},
        {"items outside the group count for nothing",
         {u"FIRST"_s, Me, u"LAST"_s},
         {.closing = u"END"_s},
         {u"OTHER"_s},
         {u"OPEN"_s, Head, u"END"_s}},
        {"its own lines after the printout come before the closing",
         {u"FIRST"_s, Me, u"LAST"_s},
         {.after = {u"PAR"_s}, .closing = u"END"_s},
         {},
         {u"OPEN"_s, Head, u"PAR"_s, u"END"_s}},
        {"and stay when a later member closes the group instead",
         {u"FIRST"_s, Me, u"LAST"_s},
         {.after = {u"PAR"_s}, .closing = u"END"_s},
         {u"LAST"_s},
         {u"OPEN"_s, Head, u"PAR"_s}},
        {"the first member's head opens the group itself",
         {Me, u"LAST"_s},
         {.closing = u"END"_s},
         {},
         {Head, u"END"_s}},
        {"put before the first line with a blank",
         {u"FIRST"_s, Me},
         {.join = FrameJoin::Prefix, .spaced = true},
         {},
         {u"OPEN "_s + Head}},
        {"its own sub-heading after the opening, on the first line",
         {u"FIRST"_s, Me},
         {.lead = {u"SUB"_s}, .join = FrameJoin::Prefix},
         {},
         {u"OPENSUB"_s + Head}},
        {"the sub-heading alone when an earlier member opened the group",
         {u"FIRST"_s, Me},
         {.lead = {u"SUB"_s}, .join = FrameJoin::Prefix},
         {u"FIRST"_s},
         {u"SUB"_s + Head}},
        {"a page of its own, the opening and the sub-heading on one line",
         {u"FIRST"_s, Me},
         {.before = {u"PAGE"_s}, .lead = {u"SUB"_s}, .join = FrameJoin::Line},
         {},
         {u"PAGEOPENSUB"_s, Head}},
        {"each a line of its own",
         {u"FIRST"_s, Me},
         {.before = {u"PAGE"_s}, .lead = {u"SUB"_s}},
         {},
         {u"PAGE"_s, u"OPEN"_s, u"SUB"_s, Head}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The frame keeps a pointer to this group, so the group is declared before the section
        // that prints with it.
        const section::PrintGroup group{.opening = u"OPEN"_s, .members = c.members};
        section::SectionSpec record = gridRecord();
        record.print.frame = c.frame;
        record.print.frame.group = &group;
        Section framed(record);
        // Works on a copy of the context, so the ticks of one case reach neither the next case nor
        // the fixture's section.
        auto ticks = std::make_shared<ReportContext>(*context);
        // The printed section counts as ticked in each case; the case lists just the others.
        ticks->isTicked = [&](const QString& code) { return code == Me || c.ticked.contains(code); };
        framed.SetContext(ticks);
        ASSERT_TRUE(framed.ReadFromTable());
        EXPECT_EQ(framed.PrintFile(), c.printed);
    }
    // Without a group the section's own lines and closing frame it whatever is ticked.
    section::SectionSpec record = gridRecord();
    // No opening and no members here, so no ticks are set up for this section.
    record.print.frame = {.before = {u"PAGE"_s, u"HEADING"_s}, .closing = u"END"_s};
    Section alone(record);
    alone.SetContext(context);
    ASSERT_TRUE(alone.ReadFromTable());
    EXPECT_EQ(alone.PrintFile(), (QStringList{u"PAGE"_s, u"HEADING"_s, Head, u"END"_s}));
}

// A section both editions' contents hold is framed in the reports before 2010 by its older frame
// where it has one, an empty one adding nothing there.
TEST_F(SectionTest, TheOlderFrameTakesThePlaceOfTheCurrentOneBefore2010)
{
    const QString Head = u"{\\b HEAD}"_s;
    // The section is the second member, so this group's opening can appear before its printout.
    const section::PrintGroup older{.opening = u"OLD"_s, .members = {u"FIRST"_s, issues().itemCode}};
    struct Case {
        int year;
        // Unset and empty mean different things: with no older frame the current one stays in use,
        // while an empty older frame prints nothing around the section.
        std::optional<section::PrintFrame> olderFrame;
        QStringList printed;
    };
    // The first case gives 2024 an empty older frame, which must be ignored. The other three use
    // 2009, the last year the older frame applies to.
    const QList<Case> cases = {
        {2024, section::PrintFrame{}, {u"NEW"_s, Head}},
        {2009, std::nullopt, {u"NEW"_s, Head}},
        {2009, section::PrintFrame{}, {Head}},
        {2009,
         section::PrintFrame{.group = &older, .after = {u"PAR"_s}, .closing = u"END"_s},
         {u"OLD"_s, Head, u"PAR"_s, u"END"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        section::SectionSpec record = gridRecord();
        record.print.frame = {.before = {u"NEW"_s}};
        record.print.olderFrame = c.olderFrame;
        Section framed(record);
        auto year = std::make_shared<ReportContext>(*context);
        // Only the year in the copied context changes; the record decides nothing about the year
        // itself.
        year->year = c.year;
        framed.SetContext(year);
        ASSERT_TRUE(framed.ReadFromTable());
        EXPECT_EQ(framed.PrintFile(), c.printed);
    }
}

// ---- the check ----

struct CheckCase {
    const char* name;
    // Each inner list is one row, given as the field and value pairs that addRow takes.
    QList<QList<std::pair<QString, QVariant>>> rows;
    QStringList findings; // empty: the block passes
};

const QString Isin = u"UA1234567890"_s;

// A stored zero counts as filled, so NV_STOCK 0.0 passes. Findings follow the rows and, within a
// row, the order of the rules: the first row lacks its date and nominal value, the second its
// number. "UA123456789" has 11 characters, one fewer than an ISIN, so it breaks the format rule
// but not the rule for missing values.
const CheckCase kCheckCases[] = {
    {"no row", {}, {u"   Таблиця не заповнена"_s}},
    {"complete",
     {{{u"DT_STOCK"_s, u"01.02.2020"_s}, {u"KD_STOCK"_s, Isin}, {u"NV_STOCK"_s, 0.0}}},
     {}},
    {"gaps in every row, in rule order",
     {{{u"KD_STOCK"_s, Isin}}, {{u"DT_STOCK"_s, u"01.02.2020"_s}, {u"NV_STOCK"_s, 1.0}}},
     {u"   Не заповнене поле \"Дата реєстрації випуску\""_s,
      u"   Не заповнене поле \"Номінальна вартість акцій (грн.)\""_s,
      u"   Не заповнене поле \"Міжнародний ідентифікаційний номер\""_s}},
    {"eleven characters of an ISIN",
     {{{u"DT_STOCK"_s, u"01.02.2020"_s}, {u"KD_STOCK"_s, u"UA123456789"_s}, {u"NV_STOCK"_s, 5.0}}},
     {u"   Значення поля \"Міжнародний ідентифікаційний номер\" має невірний формат"_s}},
};

TEST_F(SectionTest, TheCheckWritesTheRecordsBlockByteForByte)
{
    for (const CheckCase& c : kCheckCases) {
        // Rows of the previous case were posted to the dataset but never saved, so reading the
        // table again starts the case empty.
        ds().refresh();
        for (const auto& row : c.rows)
            addRow(row);
        // Clears the lines of the previous case, so the comparison sees one block.
        wrongs.beginCheck();
        // Check() answers true when it has no findings, even though it still writes the header and
        // a closing line.
        EXPECT_EQ(section.Check(), c.findings.isEmpty()) << c.name;
        QStringList expected{Header}; // this block has no empty line before it
        expected += c.findings.isEmpty() ? QStringList{u"   Не містить критичних помилок"_s} : c.findings;
        EXPECT_EQ(wrongs.lines(), expected) << c.name;
        const QTextBlock first = wrongs.mMyWrongs->document()->begin();
        // The header is bold only when findings follow it, so its weight has to agree with the
        // expected list.
        EXPECT_EQ(first.begin().fragment().charFormat().fontWeight() >= QFont::Bold, !c.findings.isEmpty()) << c.name;
    }
}

TEST_F(SectionTest, TheCheckAndThePrintKeepTheCurrentRow)
{
    addRow({{u"OR_STOCK"_s, u"1"_s}});
    addRow({{u"OR_STOCK"_s, u"2"_s}});
    // Two rows with the first one current: going through them to the end without restoring the
    // position would leave the second row current.
    ds().first();
    section.Check();
    section.PrintFile();
    EXPECT_EQ(ds().recNo(), 1);
}

// A record's own rules: a rule held to rows of one kind, the whole-number rule, a line before a
// table's findings that is not a finding, a field kept out of Report.xml, a number printed by
// its mask.
TEST_F(SectionTest, RulesHeldToARowKindWholeNumbersTableHeadersSkippedFieldsAndMasks)
{
    section::SectionSpec own = gridRecord();
    // Replaces the whole check part, so emptyTable is no longer set and a table without rows is
    // not a finding. The date rule applies only to rows whose FV_STOCK is "1", and the
    // whole-number rule brings its own finding text.
    own.check = {.header = Header,
                 .leadingEmptyLine = false,
                 .rules = {{.field = u"DT_STOCK"_s, .label = u"Дата"_s, .whenField = u"FV_STOCK"_s,
                            .whenValue = u"1"_s},
                           {.field = u"PR_STOCK"_s, .rule = section::Rule::Whole, .text = u"Ціле число"_s}},
                 .tableHeaders = {u"1. Випуски:"_s}};
    // Written in lower case on purpose: the field is matched without regard to case.
    own.xmlSkip = {u"or_stock"_s};
    own.print = {.head = testHead,
                 .row = [](QStringList& l) { l << u"%s|%s"_s; },
                 .fields = {{.field = u"NV_STOCK"_s, .kind = section::ValueKind::Number, .pattern = u"#,##0.##"_s},
                            {.field = u"KL_STOCK"_s, .kind = section::ValueKind::Number, .pattern = u"#,##0"_s}}};
    Section s(own);
    s.SetContext(context);

    wrongs.beginCheck();
    EXPECT_TRUE(s.Check()); // the header line alone is no finding
    EXPECT_EQ(wrongs.lines(), (QStringList{Header, u"1. Випуски:"_s, u"   Не містить критичних помилок"_s}));

    // This row breaks nothing: its FV_STOCK is "2", so the missing date is not looked at, and 3.0
    // is a whole number.
    addRow({{u"FV_STOCK"_s, u"2"_s}, {u"PR_STOCK"_s, 3.0}, {u"OR_STOCK"_s, u"Орган"_s}, {u"NV_STOCK"_s, 1234.567},
            {u"KL_STOCK"_s, 1500.0}});
    // Here FV_STOCK is "1", so the missing date counts, and 2.5 is not whole. The second finding
    // is the rule's text exactly as given, without the indent of the standard ones.
    addRow({{u"FV_STOCK"_s, u"1"_s}, {u"PR_STOCK"_s, 2.5}});
    wrongs.beginCheck();
    EXPECT_FALSE(s.Check());
    EXPECT_EQ(wrongs.lines(),
              (QStringList{Header, u"1. Випуски:"_s, u"   Не заповнене поле \"Дата\""_s, u"Ціле число"_s}));

    const QStringList printed = s.PrintFile();
    // One head line and two rows, so index 1 is the first row.
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(printed[1], fmt::FormatFloat(u"#,##0.##"_s, 1234.567) + u'|' + fmt::FormatFloat(u"#,##0"_s, 1500));
    // Checks the digits apart from the formatter used above: 1234.567 is rounded to two decimals,
    // while the group separator is left open.
    EXPECT_TRUE(printed[1].startsWith(u"1"_s) && printed[1].contains(u"234,57"_s)) << printed[1].toStdString();

    xml::Document doc = xml::Document::create(u"root"_s);
    s.WriteToXML(doc.documentElement(), true);
    const xml::Element row = doc.documentElement().children().first().children().first();
    EXPECT_FALSE(row.hasAttribute(u"OR_STOCK"_s));
    EXPECT_TRUE(row.hasAttribute(u"PR_STOCK"_s));
}

// A field declared once, with its control: its rule's place and its printed place come from
// there, its finding names it by the control's caption unless it gives another text, and what
// the record lists itself fills the places left.
TEST(SectionRecords, AFieldsControlDeclaresItsCheckRuleAndItsPlaceInThePrintout)
{
    using form::Kind;
    using section::Rule;
    using section::ValueKind;
    // The lists keep just OPYS, which has no place number of its own and has to fill a gap left by
    // the columns.
    section::SectionSpec s = gridRecord();
    s.check.rules = {{.field = u"OPYS"_s, .label = u"Опис"_s}};
    s.print.fields = {{.field = u"OPYS"_s, .kind = ValueKind::Memo}};
    // The numbers in use are places counted from 1. The columns take places 1 and 3 among the
    // rules and 1, 2, 3, 4, 6 and 7 in the printout, so OPYS is left with rule 2 and printed place
    // 5.
    s.window.controls = {
        {.kind = Kind::Grid,
         .columns =
             {{.field = u"DT_STOCK"_s, .caption = u"Дата реєстрації"_s, .use = {.check = 1, .print = 2}},
              {.field = u"KD_STOCK"_s,
               .caption = u"ISIN"_s,
               .use =
                   {.check = 3, .rule = Rule::Isin, .checkLabel = u"Міжнародний ідентифікаційний номер"_s, .print = 1}},
              {.field = u"TP_STOCK"_s, .caption = u"Тип"_s, .classifier = u"total_typ_cp"_s, .use = {.print = 3}},
              {.field = u"FV_STOCK"_s, .caption = u"Форма"_s, .choices = {{u"1"_s, u"Так"_s}}, .use = {.print = 4}},
              {.field = u"NV_STOCK"_s,
               .caption = u"Номінал"_s,
               .use = {.print = 6, .printAs = ValueKind::Number, .pattern = u"#,##0"_s}},
              // Choices stored as they are shown: the stored text prints, escaped.
              {.field = u"OR_STOCK"_s,
               .caption = u"Орган"_s,
               .choices = {{u"НКЦПФР"_s, u"НКЦПФР"_s}},
               .use = {.print = 7}}}},
        {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s}};
    const section::SectionSpec d = section::declared(s);

    QStringList rules;
    for (const section::CheckRule& r : d.check.rules)
        rules << r.field + u'|' + r.label + u'|' + QString::number(int(r.rule));
    // The label is the column's caption unless checkLabel gives another, as it does for KD_STOCK.
    // The last number is the rule, 0 for the default and 1 for the ISIN format.
    EXPECT_EQ(rules, (QStringList{u"DT_STOCK|Дата реєстрації|0"_s, u"OPYS|Опис|0"_s,
                                  u"KD_STOCK|Міжнародний ідентифікаційний номер|1"_s}));
    QStringList fields;
    for (const section::PrintField& f : d.print.fields)
        fields << f.field + u'|' + QString::number(int(f.kind)) + u'|' + f.classifier + u'|' +
                      QString::number(f.choices.size()) + u'|' + f.pattern;
    // A kind that is not given follows from the column: one with a classifier prints as 3, one
    // with choices as 4. OR_STOCK has choices whose stored value is the text itself, so it becomes
    // plain text, kind 0, with no choices to look up.
    EXPECT_EQ(fields,
              (QStringList{u"KD_STOCK|0||0|"_s, u"DT_STOCK|0||0|"_s, u"TP_STOCK|3|total_typ_cp|0|"_s,
                           u"FV_STOCK|4||1|"_s, u"OPYS|1||0|"_s, u"NV_STOCK|2||0|#,##0"_s, u"OR_STOCK|0||0|"_s}));
}

// A window's columns as a report of each year and format shows them, and the findings that
// follow a column's older title.
TEST(SectionRecords, AWindowsColumnsFollowTheReportsYearAndFormatAsTheirFieldsDeclare)
{
    using form::Kind;
    section::SectionSpec s = gridRecord();
    // NAME has an older title, FORM an older classifier marked as listed, KIND an older one
    // without that mark, and ISSUE is for older reports only, so each column shows one rule by
    // itself.
    s.window.controls = {
        {.kind = Kind::Grid,
         .columns = {{.field = u"NAME"_s,
                      .caption = u"Повна назва"_s,
                      .olderCaptionUpTo = 2008,
                      .olderCaption = u"Назва"_s,
                      .use = {.check = 1}},
                     {.field = u"FORM"_s,
                      .caption = u"Форма"_s,
                      .classifier = u"total_form"_s,
                      .use = {.olderClassifiers = {{.upTo = 2009, .table = u"a_form"_s, .listed = true,
                                                    .caption = u"Форма|існування"_s}}}},
                     {.field = u"KIND"_s,
                      .caption = u"Вид"_s,
                      .classifier = u"total_kind"_s,
                      .use = {.olderClassifiers = {{.upTo = 2009, .table = u"a_kind"_s}}}},
                     {.field = u"ISSUE"_s, .caption = u"Випуск"_s, .use = {.olderOnly = true}}}}};
    const section::SectionSpec d = section::declared(s);
    ASSERT_FALSE(d.check.rules.isEmpty());
    // The year in olderCaptionUpTo is included: 2008 still takes the older title and 2009 the
    // current one.
    EXPECT_EQ(d.check.rules.first().labelFor(2008), u"Назва"_s);
    EXPECT_EQ(d.check.rules.first().labelFor(2009), u"Повна назва"_s);

    struct Case {
        int year;
        bool forced;
        QStringList columns; // field: title, classifier
    };
    // FORM changes to a_form and its older title up to 2009, but KIND keeps total_kind because its
    // older table is not listed. Forcing the format in 2008 gives FORM its current classifier and
    // drops ISSUE, yet NAME keeps its older title, since that depends on the year alone.
    const QList<Case> cases{
        {2008, false, {u"NAME:Назва:"_s, u"FORM:Форма|існування:a_form"_s, u"KIND:Вид:total_kind"_s, u"ISSUE:Випуск:"_s}},
        {2009, false, {u"NAME:Повна назва:"_s, u"FORM:Форма|існування:a_form"_s, u"KIND:Вид:total_kind"_s,
                       u"ISSUE:Випуск:"_s}},
        {2008, true, {u"NAME:Назва:"_s, u"FORM:Форма:total_form"_s, u"KIND:Вид:total_kind"_s}},
        {2010, false, {u"NAME:Повна назва:"_s, u"FORM:Форма:total_form"_s, u"KIND:Вид:total_kind"_s}},
    };
    for (const Case& c : cases) {
        // forReport changes the list it is given, so each case starts from a fresh copy of the
        // declared controls.
        QList<form::Control> controls = s.window.controls;
        section::forReport(controls, c.year, c.forced);
        QStringList shown;
        for (const form::GridColumn& col : controls.first().columns)
            shown << col.field + u':' + col.caption + u':' + col.classifier;
        EXPECT_EQ(shown, c.columns) << c.year << (c.forced ? " forced" : "");
    }
}

// ---- the registry ----

TEST(SectionRecords, ARecordAloneGivesTheGenericSectionAStandInOrTheLaterRegistration)
{
    // Registrations outlast the test, so these records use class names of their own instead of the
    // base record's.
    section::SectionSpec plain = gridRecord();
    plain.className = u"TfTestPlain"_s;
    registerSection(plain);
    section::SectionSpec standIn = gridRecord();
    standIn.className = u"TfTestStandIn"_s;
    // A slot of its own lets the lookup by position below find this record and not the plain one.
    standIn.slot = 10;
    // A record not marked as built in gets the stub window instead of the generic section.
    standIn.builtIn = false;
    registerSection(standIn);

    // Created without a parent, so the test itself has to delete the window.
    std::unique_ptr<tBaseForm> generic(createSection(u"TfTestPlain"_s));
    auto* asSection = qobject_cast<Section*>(generic.get());
    ASSERT_NE(asSection, nullptr);
    EXPECT_EQ(asSection->spec().className, u"TfTestPlain"_s);
    EXPECT_EQ(generic->windowTitle(), u"1) Тестові випуски"_s);
    EXPECT_EQ(generic->objectName(), u"TfTestPlain"_s);

    std::unique_ptr<tBaseForm> kept(createSection(u"TfTestStandIn"_s));
    auto* stub = qobject_cast<TStubSection*>(kept.get());
    ASSERT_NE(stub, nullptr);
    EXPECT_EQ(stub->windowTitle(), u"1) Тестові випуски"_s);
    // The stub still names its table and memo file with their template folder, although the
    // section is not built.
    const QList<TableFile> files = {{u"Quarter"_s, u"Papery_a.dbf"_s}, {u"Quarter"_s, u"Papery_a.dbt"_s}};
    EXPECT_EQ(stub->tables(), files);
    EXPECT_EQ(sectionSpecAt(section::Report::Quarterly, 10, 2024), sectionSpec(u"TfTestStandIn"_s));

    // The built class registered later with its own record takes the name over.
    section::SectionSpec built = standIn;
    built.builtIn = true;
    built.caption = u"Збудований"_s;
    // The factory looks the record up when a window is created, so the window gets whichever
    // record is registered at that moment.
    registerSection(built, [](QWidget* parent) -> tBaseForm* { return new Section(*sectionSpec(u"TfTestStandIn"_s), parent); });
    EXPECT_EQ(sectionSpec(u"TfTestStandIn"_s)->caption, u"Збудований"_s);
    // Creating by the same name now gives a real section, while the stub made earlier is still
    // alive.
    std::unique_ptr<tBaseForm> later(createSection(u"TfTestStandIn"_s));
    EXPECT_NE(qobject_cast<Section*>(later.get()), nullptr);
    EXPECT_EQ(later->windowTitle(), u"Збудований"_s);
    EXPECT_EQ(stub->windowTitle(), u"1) Тестові випуски"_s); // the earlier window keeps its record
}

TEST(SectionRecords, TemplateFoldersFollowTheReportYear)
{
    // Each pair is the first year a folder applies to, newest first. The first pair whose year is
    // not after the report's year wins, so 2024 stops at 2019 and 2016 passes on to its own entry;
    // 2015 matches neither and falls back to the default folder.
    const section::TableSpec t{.table = u"Person_p"_s,
                               .folderFrom = {{2019, u"Quarter/854"_s}, {2016, u"Quarter/2016"_s}}};
    EXPECT_EQ(t.folderFor(2015), u"Quarter"_s);
    EXPECT_EQ(t.folderFor(2016), u"Quarter/2016"_s);
    EXPECT_EQ(t.folderFor(2024), u"Quarter/854"_s);
    EXPECT_EQ(t.files(), (QStringList{u"Person_p.dbf"_s, u"Person_p.dbt"_s}));
    EXPECT_EQ(t.dataSetName(), u"adodsPerson_p"_s);
}

} // namespace
