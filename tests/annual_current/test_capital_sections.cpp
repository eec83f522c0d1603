// Items 24-27 of the annual report from 2010 as a user meets them: the capital structure, the
// changes of share rights, the share issues and the restrictions on shares typed into their
// windows, saved, written to Report.xml and opened again from it; the headings of part II and of
// chapter 3 printed by the first ticked item; the capital structure's older table upgraded.
#include "test_annual_section_support.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/uACapstru854.h"
#include "annual/current/uAObmcp.h"
#include "annual/current/uAPapery_a.h"
#include "annual/current/uAZminakc.h"
#include "annual/current/uAZv_son.h"
#include "framework/sections/ClassifierQueries.h"
#include "framework/sections/ControlKinds.h"
#include "framework/files/Folders.h"
#include "platform/data/Connection.h"
#include "platform/sql/SqlDatabase.h"
#include "platform/dbf/DbfTable.h"
#include "print/sections/CapitalSecuritiesLayouts.h"
#include "print/sections/SecuritiesLayouts.h"
#include "support/Files.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

using Values = QList<std::pair<QString, QVariant>>;

// RTF for a centred bold line; \fs counts half points, so 24 is 12 point. The tests compare it
// with the printed text character for character.
const QString PartHeading =
    u"\\pard\\nowidctlpar\\b\\qc\\fs24 II. Інформація щодо капіталу та цінних паперів\\b0\\par"_s;
// Left-aligned bold italic at the same 12 points. It is kept apart from the part's heading because
// the two can be printed independently of each other.
const QString ChapterHeading = u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 3. Цінні папери\\b0\\i0\\par"_s;

// Fixture for two kinds of test. Those that call road() describe in one table what is typed and
// what must then be found in the stored table and in Report.xml. The others open a section, put
// rows straight into its dataset and look at the results of PrintFile, Check or a save.
class CapitalSections : public AnnualSectionTest {
protected:
    // Adds one record to the open section's dataset without going through its window, so a section
    // must be open first. Fields not named in `values` are left unset, which the tests of Check
    // rely on.
    void addRow(const Values& values)
    {
        // The values can be set only between append() and post(); post() completes the record.
        ds().append();
        for (const auto& [f, v] : values)
            ds().setValue(f, v);
        ds().post();
    }
    // Layout functions add their lines to a list they are given; this returns that list so it can
    // stand in an expression. Since the expected head comes from the layout itself, such tests
    // prove where and when the head is printed, not its wording.
    QStringList headLines(section::LayoutFn head)
    {
        QStringList lines;
        head(lines);
        return lines;
    }
};

TEST_F(CapitalSections, CapitalStructureComesBackFromReportXml)
{
    // The first list of a row holds the cells in the order they are typed, the second its memos.
    // The price typed as 0,25 with a comma must be stored and written as 0.25 with a point. OBLIC
    // is given no text, so it must not appear in the written row.
    road({.record = TfACapstru854::record,
          .rows = {{{u"1"_s, u"Простi iменнi"_s, u"1000"_s, u"0,25"_s},
                    {{u"PUBLOFR"_s, u"Допущенi до торгiв"_s}, {u"RIGHOBLG"_s, u"Право голосу"_s}}}},
          .memos = {u"PUBLOFR"_s, u"RIGHOBLG"_s, u"OBLIC"_s},
          .stored = {{{u"NZP"_s, u"1"_s},
                      {u"TP_STOCK"_s, u"Простi iменнi"_s},
                      {u"KL_STOCK"_s, u"1000"_s},
                      {u"NV_STOCK"_s, u"0.25"_s},
                      {u"PUBLOFR"_s, u"Допущенi до торгiв"_s},
                      {u"RIGHOBLG"_s, u"Право голосу"_s}}},
          .written = {{{u"TP_STOCK"_s, u"Простi iменнi"_s},
                       {u"NV_STOCK"_s, u"0.25"_s},
                       {u"RIGHOBLG"_s, u"Право голосу"_s}}},
          .unwritten = {u"OBLIC"_s}});
}

TEST_F(CapitalSections, RestrictionsAndShareIssuesComeBackFromReportXml)
{
    road({.record = TfAObmcp::record,
          .rows = {{{u"UA1234567890"_s, u"100"_s, u"5"_s, u"2"_s}}},
          .stored =
              {{{u"ISIN"_s, u"UA1234567890"_s}, {u"CP_KL"_s, u"100"_s}, {u"CP_VK"_s, u"5"_s}, {u"CP_GL"_s, u"2"_s}}},
          .written = {{{u"ISIN"_s, u"UA1234567890"_s}, {u"CP_GL"_s, u"2"_s}}}});
}

TEST_F(CapitalSections, ShareIssuesComeBackFromReportXml)
{
    // The date typed as 01.02.2020 is day first and must be stored as 2020-02-01, while the sum
    // typed as 250 comes back as 250.0. The two empty strings leave their cells blank.
    road({.record = TfAPapery_a::record,
          .rows = {{{u"01.02.2020"_s, u"12/1/20"_s, u"НКЦПФР"_s, u"UA1234567890"_s, QString(), QString(), u"0,25"_s,
                     u"1000"_s, u"250"_s, u"100"_s},
                    {{u"OPYS"_s, u"Один випуск"_s}}}},
          .memos = {u"OPYS"_s},
          .stored = {{{u"DT_STOCK"_s, u"2020-02-01"_s},
                      {u"KD_STOCK"_s, u"UA1234567890"_s},
                      {u"SM_STOCK"_s, u"250.0"_s},
                      {u"OPYS"_s, u"Один випуск"_s}}},
          .written = {{{u"NS_STOCK"_s, u"12/1/20"_s}, {u"OPYS"_s, u"Один випуск"_s}}}});
}

// A report of an older edition, opened or made in this run with the new format forced.
void asReportOf(Section& s, int year, bool forced)
{
    // Changes the context of a section that is already open, so it goes after open() and before
    // the PrintFile, Check or WriteToTable call whose result depends on the edition.
    s.context().year = year;
    s.context().selection.ForceNewFormat = forced;
}

TEST_F(CapitalSections, ShareIssuesOfOlderReportsNameTheirCodesAsTheirEditionDid)
{
    // The same code is given a different name in each classifier, so the name that gets printed
    // reveals which classifier was consulted.
    data::SqlConnection& reference = *dmAnnual().adocReference;
    // The reference connection may have been opened already, so it is opened only when needed.
    if (!reference.isOpen())
        reference.open();
    // Takes a code the current classifier really holds instead of fixing one here. At least one
    // code must match the pattern, because first() needs a list that is not empty.
    const QString type = form::readClassifier(reference, u"total_typ_cp"_s, {u"%0100"_s}).first().first.toString();
    const QString current = ClassifierName(u"total_typ_cp"_s, type, &reference).trimmed();
    // One type code goes into both older type classifiers and one form code into both form
    // classifiers, each time with its own wording. The current type name needs no row, as it was
    // looked up above.
    for (const auto& [table, code, name] :
         {std::tuple{u"a_typ_cp1598"_s, type, u"Акція за класифікатором 1998 року"_s},
          std::tuple{u"a_typ_cp"_s, type, u"Акція за давнім класифікатором"_s},
          std::tuple{u"a_fisn_cp"_s, u"F1"_s, u"Давня форма"_s},
          std::tuple{u"total_form_cp_1160"_s, u"F1"_s, u"Нинішня форма"_s}})
        reference.database().exec(u"INSERT INTO "_s + table + u" (kd, nu) VALUES (?, ?)"_s, {code, name});

    // One edition of the report with the names and the code's label expected from it.
    struct Case {
        int year;
        bool forced;
        QString type, form, codeLabel;
    };
    const QString oldCode = u"Код цінного папера"_s;
    const QString isin = u"Міжнародний ідентифікаційний номер"_s;
    // The three answers change at different points. For 2008, forcing the new format changes only
    // the form's name; for 2009 it changes the type's name too; for 2010 both are current without
    // forcing. The code's label depends on the year alone and changes from 2009.
    const QList<Case> cases = {
        {2008, false, u"Акція за класифікатором 1998 року"_s, u"Давня форма"_s, oldCode},
        {2008, true, u"Акція за класифікатором 1998 року"_s, u"Нинішня форма"_s, oldCode},
        {2009, false, u"Акція за давнім класифікатором"_s, u"Давня форма"_s, isin},
        {2009, true, current, u"Нинішня форма"_s, isin},
        {2010, false, current, u"Нинішня форма"_s, isin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + (c.forced ? " forced" : ""));
        open(TfAPapery_a::record(), report);
        asReportOf(*section, c.year, c.forced);
        addRow({{u"tp_stock"_s, type}, {u"fi_stock"_s, u"F1"_s}});
        const QString printed = section->PrintFile().join(u"\r\n"_s);
        // All five names are tried against each print. Exactly the two expected ones must be
        // there, so a print that gave both the old and the new name would fail as well.
        for (const QString& name : {u"Акція за класифікатором 1998 року"_s, u"Акція за давнім класифікатором"_s, current,
                                    u"Давня форма"_s, u"Нинішня форма"_s})
            EXPECT_EQ(printed.contains(name), name == c.type || name == c.form) << name.toStdString();
        // The list of complaints keeps growing from case to case, so its length is noted and only
        // the lines this Check adds are searched.
        const qsizetype before = wrongs.lines().size();
        section->Check();
        const QStringList found = wrongs.lines().mid(before);
        // The row was given a type and a form but no security code, so Check must complain of it,
        // under the label of that edition.
        EXPECT_TRUE(found.contains(u"   Не заповнене поле \""_s + c.codeLabel + u"\""_s)) << found.join(u'\n').toStdString();
    }
}

// The older contents table, its one row held by the save as the older contents window holds it.
TEST_F(CapitalSections, SavingShareIssuesOrTheRealEstateReportBefore2010FlagsThemInTheOlderContents)
{
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/cp"_s, files::toPath(old));
    data::DbfConnection older{u"adocOlder"_s};
    older.setFolder(files::toPath(old));
    older.open();
    data::DataSet zmist{u"adodsZmist"_s};
    zmist.setConnection(&older);
    zmist.setCommandText(u"select * from Zmist"_s);
    zmist.open();
    // An empty record is enough: it gives the edits below a current row to work on.
    zmist.append();
    zmist.post();
    // Each section is paired with the one contents flag its save must set.
    for (const auto& [record, flag] : {std::pair{&TfAPapery_a::record, u"INF_17"_s}, std::pair{&TfAZv_son::record, u"INF_47"_s}}) {
        for (const int year : {2009, 2010}) {
            SCOPED_TRACE((flag + u' ' + QString::number(year)).toStdString());
            // Both flags are cleared before every save. Otherwise the "1" left by the 2009 save
            // would still be there for 2010, and the first section's flag would still be there for
            // the second.
            zmist.edit();
            for (const QString& f : {u"INF_17"_s, u"INF_47"_s})
                zmist.setValue(f, QVariant());
            zmist.post();
            open(record(), report);
            asReportOf(*section, year, false);
            // The save reaches the older contents through this pointer. It belongs to the
            // section's context, so it is set again after each open().
            section->context().contents = &zmist;
            ASSERT_TRUE(section->CopyEmptyTableRik(QString(), report, 1));
            EXPECT_EQ(section->WriteToTable(report, target), 1);
            // The edge lies between the two years: 2009 must give "1", while for 2010 the flag
            // stays null, which reads as empty text.
            EXPECT_EQ(FieldText(zmist, flag), year < 2010 ? u"1"_s : QString());
            // The other section's flag must stay empty in both years.
            EXPECT_EQ(FieldText(zmist, flag == u"INF_17"_s ? u"INF_47"_s : u"INF_17"_s), QString());
        }
    }
}

TEST_F(CapitalSections, ChangesOfShareRightsComeBackFromReportXmlAndPrintAsOneParagraph)
{
    open(TfAZminakc::record(), report);
    // The middle row gets a null address, not an empty string, and stands between two filled ones
    // so that its effect on the print and on the file can be seen.
    for (const QString& url : {u"https://a.ua/1"_s, QString(), u"https://b.ua/2"_s})
        addRow({{u"URL"_s, url.isEmpty() ? QVariant() : QVariant(url)}});
    const QString text = section->PrintFile().join(u"\r\n"_s);
    // Its part's heading first: the capital structure is not ticked.
    EXPECT_TRUE(text.startsWith(PartHeading)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"\\i 2. Зміна прав на акції\\i0"_s));
    // The rows are joined by \par, so the empty one in the middle shows as two separators in a
    // row.
    EXPECT_TRUE(text.contains(u"https://a.ua/1\\par \\par https://b.ua/2"_s)) << text.toStdString();
    save(*section);
    EXPECT_EQ(xmlRows(u"z:DTSZMINAKC"_s).size(), 2); // the empty address writes no row
    // Index 1 is the second written row but the third of the dataset, as the empty one was passed
    // over.
    EXPECT_EQ(xmlRows(u"z:DTSZMINAKC"_s).value(1).value(u"URL"_s), u"https://b.ua/2"_s);
    reopenFromReportXml(TfAZminakc::record());
    // Three rows went in and two come back: what Report.xml does not carry is lost on reopening.
    ASSERT_EQ(ds().recordCount(), 2);
    ds().last();
    EXPECT_EQ(FieldText(ds(), u"URL"_s), u"https://b.ua/2"_s);
}

TEST_F(CapitalSections, ChangesOfShareRightsPrintTheirHeadingWithoutRowsAndTheirPartsOnlyWhenFirst)
{
    // The third argument lists the ticked items. With the capital structure ticked, the part's
    // heading is left to it and this item begins with its own.
    open(TfAZminakc::record(), report, {u"CAPSTRU"_s});
    const QString alone = section->PrintFile().join(u"\r\n"_s);
    EXPECT_TRUE(alone.startsWith(u"\\pard\\slmult1\\ql\\b\\f0\\fs24 \\i 2. Зміна прав на акції\\i0\\par"_s))
        << alone.toStdString();
    EXPECT_FALSE(alone.contains(u"II. Інформація"_s));
    EXPECT_FALSE(section->Check());
    // Only the last two lines are compared: the item's heading, then the one complaint that the
    // table is empty.
    EXPECT_EQ(wrongs.lines().mid(wrongs.lines().size() - 2),
              (QStringList{u"II.2. Зміна прав на акції:"_s, u"   Таблиця не заповнена"_s}));
}

TEST_F(CapitalSections, TheFirstTickedItemOfPartTwoAndOfChapterThreePrintsTheirHeadings)
{
    // Restrictions: none of 24-26 ticked gives both headings over an empty table; item 26 neither.
    open(TfAObmcp::record(), report);
    EXPECT_EQ(section->PrintFile(), (QStringList{PartHeading, ChapterHeading}));
    // A ticked capital structure takes over the part's heading but not chapter 3's, since it lies
    // outside that chapter.
    open(TfAObmcp::record(), report, {u"CAPSTRU"_s});
    EXPECT_EQ(section->PrintFile(), QStringList{ChapterHeading});
    open(TfAObmcp::record(), report, {u"PAPERY_A"_s});
    // The zeros count as filled in, so together with the short code this row must still pass
    // Check.
    addRow({{u"ISIN"_s, u"ua12"_s}, {u"CP_KL"_s, 1}, {u"CP_VK"_s, 0}, {u"CP_GL"_s, 0}});
    QStringList table = headLines(LayoutAObmcpHead);
    // Only the start of the print is compared, as the row's own lines follow the head. Starting
    // with the table's head means that neither heading was printed.
    EXPECT_EQ(section->PrintFile().mid(0, table.size()), table);
    // Only emptiness is checked, not the number's form.
    EXPECT_TRUE(section->Check()) << wrongs.text().toStdString();
    // The changes of share rights also belong to the part but not to chapter 3, so once more only
    // the chapter's heading is due.
    open(TfAObmcp::record(), report, {u"ZMINAKC"_s});
    addRow({{u"ISIN"_s, u"UA1234567890"_s}, {u"CP_KL"_s, 1}, {u"CP_VK"_s, 0}, {u"CP_GL"_s, 0}});
    const QStringList printed = section->PrintFile();
    EXPECT_EQ(printed.first(), ChapterHeading);
    // Position 0 is the chapter's heading, so the table's head is looked for from position 1.
    EXPECT_EQ(printed.mid(1, table.size()), table);

    // Share issues: their head holds the chapter's heading, the part's goes before it alone.
    QStringList head = headLines(LayoutAPapery_aHead);
    open(TfAPapery_a::record(), report);
    EXPECT_EQ(section->PrintFile(), QStringList{PartHeading} + head);
    open(TfAPapery_a::record(), report, {u"CAPSTRU"_s});
    EXPECT_EQ(section->PrintFile(), head);
    EXPECT_FALSE(section->Check());

    // The capital structure's head opens the part and chapter 1 itself, rows or none.
    open(TfACapstru854::record(), report);
    // Equality with the bare head shows that no separate heading is put before it, although
    // nothing is ticked.
    EXPECT_EQ(section->PrintFile(), headLines(LayoutACapstru854Head));
    EXPECT_FALSE(section->IsPortrait());
}

TEST_F(CapitalSections, CapitalStructurePrintsItsNumbersGroupedAndChecksAfterAnEmptyLine)
{
    open(TfACapstru854::record(), report);
    addRow({{u"NZP"_s, u"1"_s},
            {u"TP_STOCK"_s, u"Прості"_s},
            {u"KL_STOCK"_s, 1234567},
            {u"NV_STOCK"_s, 0.5},
            {u"RIGHOBLG"_s, u"Права {усі}"_s}});
    const QString text = section->PrintFile().join(u"\r\n"_s);
    // Thousands are parted by a no-break space, U+00A0, so 1234567 prints as 1 234 567 and cannot
    // break across lines.
    EXPECT_TRUE(text.contains(u"1\u00A0234\u00A0567"_s)) << text.toStdString();
    // 0.5 prints with a decimal comma and is filled up to two places.
    EXPECT_TRUE(text.contains(u"0,50"_s));
    // Braces delimit groups in RTF, so they cannot go into the text as they are: { is replaced by
    // ( and } by a slash.
    EXPECT_TRUE(text.contains(u"Права (усі/"_s));
    // A line already in the list lets the test see the empty line that Check puts between it and
    // its own heading.
    wrongs.addLine(u"перед"_s);
    EXPECT_FALSE(section->Check());
    // Four lines counted back from the end must begin with the earlier line, so Check added
    // exactly three. The unset OBLIC therefore raises no complaint of its own.
    EXPECT_EQ(wrongs.lines().mid(wrongs.lines().size() - 4),
              (QStringList{u"перед"_s, QString(), u"II.1. Структура капіталу:"_s,
                           u"   Не заповнене поле \"Наявність публічної пропозиції та/або допуску до торгів на "
                           u"організованих ринках капіталу\""_s}));
}

TEST_F(CapitalSections, AnOlderCapitalStructureIsUpgradedOnceAndNothingSetAsideRemains)
{
    // The table lacks NZP, and its code and year differ from those of the open report, so the
    // upgrade has both a field to add and values to replace.
    layTable(
        report, u"Capstru"_s,
        {{u"E_EDRPOU"_s, 'C', 10, 0},
         {u"ZVIT_GOD"_s, 'N', 4, 0},
         {u"TP_STOCK"_s, 'C', 254, 0},
         {u"RIGHOBLG"_s, 'M', 10, 0}},
        {{u"87654321"_s, 2023, u"Прості"_s, u"Голос"_s}, {u"87654321"_s, 2023, u"Привiлейованi"_s, u"Дивiденди"_s}});
    // Opening the section is what runs the upgrade; no other call is needed.
    open(TfACapstru854::record(), report);
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
    const QString file = report + u"/Capstru.dbf"_s;
    const QList<QJsonObject> rows = tableRows(file);
    ASSERT_EQ(rows.size(), 2);
    // Looking at the second row shows that the order was kept and that each memo stayed with its
    // own record.
    EXPECT_EQ(rows[1][u"TP_STOCK"_s].toString(), u"Привiлейованi"_s);
    EXPECT_EQ(rows[1][u"RIGHOBLG"_s].toString(), u"Дивiденди"_s);
    // The code and the year are those of the report now open, not the 87654321 and 2023 that were
    // laid.
    EXPECT_EQ(rows[0][u"E_EDRPOU"_s].toString(), Code);
    EXPECT_EQ(rows[0][u"ZVIT_GOD"_s].toString(), u"2024"_s);
    EXPECT_TRUE(support::dbfreadFields(file).contains(u"NZP"_s));
    EXPECT_TRUE(QDir(report).entryList({u"Capstruo.*"_s}, QDir::Files).isEmpty());
    // A second opening finds the marker and leaves the table as it is.
    const QByteArray upgraded = support::fileBytes(file);
    open(TfACapstru854::record(), report);
    // Comparing bytes catches even a rewrite that keeps the same rows but changes something else
    // in the file.
    EXPECT_EQ(support::fileBytes(file), upgraded);
}

TEST_F(CapitalSections, AnOlderReportsShareIssuesOpenItsPartXAndCloseItWhenNoLaterMemberIsTicked)
{
    const QString partX = u"X. Відомості про цінні папери емітента"_s;
    // POHID_CP stands for a later member of the older part: when it is ticked, closing the part is
    // left to it.
    for (const auto& [ticked, closed] : {std::pair{QStringList{u"PAPERY_A"_s}, true},
                                         std::pair{QStringList{u"PAPERY_A"_s, u"POHID_CP"_s}, false}}) {
        open(TfAPapery_a::record(), report, ticked);
        asReportOf(*section, 2008, false);
        const QStringList lines = section->PrintFile();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().contains(partX));
        EXPECT_FALSE(lines.join(QString()).contains(u"II. Інформація щодо капіталу"_s));
        // One comparison covers both ways: the section break must be the last line when the part
        // closes here and must not be when it goes on.
        EXPECT_EQ(lines.last() == u"\\sect "_s, closed);
    }
    // A report of the current edition keeps its own part.
    open(TfAPapery_a::record(), report, {u"PAPERY_A"_s});
    EXPECT_FALSE(section->PrintFile().join(QString()).contains(partX));
}

} // namespace
} // namespace vz::annualtest
