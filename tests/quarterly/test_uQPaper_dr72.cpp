// Item 5.3, the other securities: the check of each row, the printout framed by the ticks of the
// other securities items, the kinds drop-down and its names, the carry-over, an older table
// upgraded, and the Report.xml rows.
#include "quarterly/uQPaper_dr72.h"

#include "test_uQSecurities_support.h"

#include "framework/sections/ControlKinds.h"
#include "framework/sections/RtfText.h"
#include "platform/Format.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterGroups.h"

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace securitiestest;

// Drives the other securities section through its check, printout, window, carry-over, save and
// Report.xml. The tests open a section from TfQPaper_dr72::record(), usually add rows to its data
// set, call one step and compare the outcome with the data set, the printed lines, the drop-down,
// the XML rows or the table on disk. The fixture supplies the report, old and target folders and
// the set of ticked items. Ticks are set before PrintFile and tables are laid before the call that
// reads them, because those are the inputs of that call.
const QString Header = u"5. 3) Інформація про інші цінні папери, випущені емітентом"_s;

// The check finds nothing wrong in this row, so a test that changes one value knows that any
// finding comes from that value. The field names mix lower and upper case, as the lookups further
// down do.
Values fullRow(const QString& isin = u"UA4000123456"_s)
{
    return {{u"dt_pap"_s, u"01.04.2022"_s},
            {u"vid_pap"_s, u"1110100"_s},
            {u"or_pap"_s, u"НКЦПФР"_s},
            {u"isin"_s, isin},
            {u"obs_pap"_s, 100000},
            {u"rozm_pap"_s, 750.25},
            {u"UMOV_PAP"_s, u"вiльний обiг"_s},
            {u"OPYS"_s, u"сертифікати"_s}};
}

class TfQPaper_dr72Test : public SecuritiesTest {};

TEST_F(TfQPaper_dr72Test, EachRowIsCheckedInTheSectionsOrder)
{
    // The findings follow the rows, then the fields within a row. In the last case UA400012345 has
    // 11 characters instead of 12 and gives BadIsin first; the empty second row then adds seven
    // missing fields. The number is not among them, in line with the case where it alone is empty.
    expectChecks(TfQPaper_dr72::record(), Header,
                 {
                     {"no rows", {}, {NotFilled}},
                     {"a full row", {fullRow()}, {}},
                     {"an empty number", {fullRow(QString())}, {}}, // not required here
                     {"a lower-case number", {fullRow(u"ua4000123456"_s)}, {BadIsin}},
                     {"an empty row after a bad one",
                      {fullRow(u"UA400012345"_s), {}},
                      {BadIsin, missing(u"Дата випуску"_s), missing(u"Вид цінних паперів"_s),
                       missing(u"Найменування органу, що зареєстрував випуск"_s), missing(u"Обсяг випуску (грн)"_s),
                       missing(u"Обсяг розміщених цінних паперів на звітну дату (грн)"_s),
                       missing(u"Умови обігу та погашення"_s), missing(u"Опис"_s)}},
                 });
}

struct FrameCase {
    const char* what;
    // These ticks decide the frame: an earlier securities item takes over the opening, a later one
    // the closing.
    QSet<QString> ticked;
    bool opens;  // the fragment starts with the group opening
    bool closes; // it ends the landscape section
};

TEST_F(TfQPaper_dr72Test, TheFragmentOpensTheGroupAfterNoShareOrBondItemAndClosesItWithoutDerivatives)
{
    const FrameCase cases[] = {
        {"only itself", {u"PAPER_DR"_s}, true, true},
        {"after share issues", {u"PAPERY_A"_s, u"PAPER_DR"_s}, false, true},
        {"after bonds, before derivatives", {u"OBLIG"_s, u"PAPER_DR"_s, u"POHID_CP"_s}, false, false},
        {"before derivatives", {u"PAPER_DR"_s, u"POHID_CP"_s}, true, false},
    };
    // The expected heading comes from the layout itself, so a change of its wording does not break
    // this test, which is about the frame.
    QStringList head;
    LayoutQPaper_dr72Head(head);
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        ticked = c.ticked;
        auto s = open(TfQPaper_dr72::record());
        const QStringList list = s->PrintFile();
        // The group opening shares the first line with the heading, joined by a space. It
        // therefore adds no line, and the count below is the same whether the group opens here or
        // not.
        EXPECT_EQ(list.first(), c.opens ? SecuritiesGroup().opening + u' ' + head.first() : head.first());
        const QStringList ending =
            c.closes ? QStringList{u"\\pard\\par"_s, u"\\sect\\sectd"_s} : QStringList{u"\\pard\\par"_s};
        EXPECT_EQ(list.mid(list.size() - ending.size()), ending);
        // No row was added, so the heading and the ending must be all there is. Any stray line
        // between them shows up in this count.
        EXPECT_EQ(list.size(), head.size() + ending.size());
    }
}

TEST_F(TfQPaper_dr72Test, ARowPrintsItsValuesEscapedWithTheKindsName)
{
    ticked = {u"PAPER_DR"_s};
    auto s = open(TfQPaper_dr72::record());
    Values row = fullRow();
    // A second or_pap follows the one from fullRow. The values are set in list order, so the later
    // one is what the row holds, and its braces and backslash are characters that RTF reads as
    // control characters.
    row.append({u"or_pap"_s, u"Орган {1}\\2"_s});
    row.append({u"UMOV_PAP"_s, u"Умови {обігу}"_s});
    addRow(s->dataSet(), row);
    // With no name to show for this kind, the printout must fall back to the bare code.
    addRow(s->dataSet(), {{u"vid_pap"_s, u"9999999"_s}}); // a kind the classifier lacks
    const QString text = s->PrintFile().join(u"\n"_s);
    for (const QString& v : {u"01.04.2022"_s, u"Акція проста бездокументарна іменна"_s, u"UA4000123456"_s, u"100000"_s,
                             fmt::FloatToStr(750.25), u"сертифікати"_s, u"9999999"_s})
        EXPECT_TRUE(text.contains(v)) << v.toStdString();
    EXPECT_TRUE(text.contains(TextToRtf(u"Орган {1}\\2"_s))) << text.toStdString();
    EXPECT_TRUE(text.contains(TextToRtf(u"Умови {обігу}"_s)));
    // RTF groups are delimited by braces, so a lost or surplus one would upset the rest of the
    // document. The typed values hold balanced pairs and do not disturb the count.
    EXPECT_EQ(text.count(u'{'), text.count(u'}'));
}

TEST_F(TfQPaper_dr72Test, TheKindsDropDownOffersEveryTypeOfSecurity)
{
    auto s = open(TfQPaper_dr72::record());
    addRow(s->dataSet(), {{u"vid_pap"_s, u"1110101"_s}});
    s->show();
    // The row stores the code 1110101, while the cell shows the name the classifier gives for it.
    EXPECT_EQ(shownCell(s.get(), 0, 1), u"Акція привілейована бездокументарна іменна"_s);
    const auto items = dropDown(s.get(), 1);
    const auto all = form::readClassifier(*dmQuarter().adocReference, u"total_typ_cp"_s);
    ASSERT_EQ(items.size(), all.size());
    // Two empty lists would pass the size comparison and skip the loop, so a minimum length proves
    // the classifier was really read.
    ASSERT_GT(items.size(), 100);
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].second, all[i].first.toString().trimmed());
}

TEST_F(TfQPaper_dr72Test, TheCarryOverTakesTheEarlierRowsWithTheNewKeyOrLeavesTheRowsWithoutTheTable)
{
    auto s = open(TfQPaper_dr72::record());
    // This row marks the state before the carry-over: it must survive the first call and be gone
    // after the second.
    addRow(s->dataSet(), {{u"or_pap"_s, u"поточний"_s}});
    EXPECT_EQ(s->LoadOldTable(old, report), 0); // no table in the earlier folder
    ASSERT_EQ(s->dataSet().recordCount(), 1);
    EXPECT_EQ(s->dataSet().value(u"or_pap"_s).toString().trimmed(), u"поточний"_s);

    layOld(u"Paper_dr"_s, u"PAPER_DR"_s,
           {{{u"OR_PAP"_s, u"перший"_s}, {u"UMOV_PAP"_s, u"умови"_s}}, {{u"OR_PAP"_s, u"другий"_s}}});
    EXPECT_EQ(s->LoadOldTable(old, report), 1);
    data::DataSet& ds = s->dataSet();
    // Two rows and not three: the earlier rows replace the current one instead of being added to
    // it.
    ASSERT_EQ(ds.recordCount(), 2);
    ds.first();
    EXPECT_EQ(ds.value(u"or_pap"_s).toString().trimmed(), u"перший"_s);
    EXPECT_EQ(ds.value(u"UMOV_PAP"_s).toString(), u"умови"_s);
    EXPECT_EQ(ds.value(u"E_EDRPOU"_s).toString().trimmed(), Code);
    EXPECT_EQ(ds.value(u"ZVIT_KV"_s).toInt(), 2);
}

TEST_F(TfQPaper_dr72Test, AnOlderTableWithoutIsinKeepsItsRowsWhenTheSectionReadsIt)
{
    const auto folder = files::toPath(report);
    // The memo file goes together with the table, because the new table below has a memo field and
    // needs a memo file of its own.
    for (const char* f : {"Paper_dr.dbf", "Paper_dr.dbt"})
        ASSERT_TRUE(QFile::remove(files::fromPath(folder / f)));
    dbf::Table::create(folder / "Paper_dr.dbf",
                       {{u"E_EDRPOU"_s, 'C', 10, 0},
                        {u"ZVIT_GOD"_s, 'N', 4, 0},
                        {u"ZVIT_KV"_s, 'N', 1, 0},
                        {u"OR_PAP"_s, 'C', 254, 0},
                        {u"UMOV_PAP"_s, 'M', 10, 0}});
    {
        // The row is written and the table closed within this block, before the section opens the
        // same file.
        auto t = dbf::Table::open(folder / "Paper_dr.dbf", true);
        t.appendRecord({Code, 2023, 4, u"НКЦПФР"_s, u"старий текст"_s});
        t.close();
    }
    // Opening the section is what upgrades the table. The data set and then the file itself are
    // checked, so an upgrade that stayed in memory would be noticed.
    auto s = open(TfQPaper_dr72::record());
    ASSERT_EQ(s->dataSet().recordCount(), 1);
    EXPECT_TRUE(s->dataSet().findField(u"ISIN"_s).has_value());
    const QJsonArray rows = support::dbfreadRows(report + u"/Paper_dr.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"OR_PAP"_s].toString(), u"НКЦПФР"_s);
    EXPECT_EQ(rows[0].toObject()[u"UMOV_PAP"_s].toString(), u"старий текст"_s);
    EXPECT_EQ(rows[0].toObject()[u"ISIN"_s].toString(), QString());
    // Names starting with an underscore mark working copies, and none may stay behind in the
    // report folder.
    for (const QString& f : QDir(report).entryList(QDir::Files))
        EXPECT_FALSE(f.startsWith(u'_')) << f.toStdString();
}

TEST_F(TfQPaper_dr72Test, TheSaveFlagsTheItemAndTheRowsGoIntoReportXmlByFieldName)
{
    auto s = open(TfQPaper_dr72::record());
    addRow(s->dataSet(), fullRow());
    // The save puts its flag into the current row of the contents table, so there has to be a row
    // before WriteToTable runs.
    dmQuarter().adodsZmist->open();
    dmQuarter().adodsZmist->append();
    // The save starts from an empty table. The single row found in the target afterwards is the
    // one added above.
    ASSERT_TRUE(s->CopyEmptyTable(QString(), report));
    EXPECT_EQ(s->WriteToTable(report, target), 1);
    EXPECT_EQ(dmQuarter().adodsZmist->value(u"INF_15"_s).toInt(), 1);
    const QJsonArray saved = support::dbfreadRows(target + u"/Paper_dr.dbf"_s);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].toObject()[u"VID_PAP"_s].toString().trimmed(), u"1110100"_s);
    EXPECT_TRUE(QFile::exists(target + u"/Paper_dr.dbt"_s));

    const auto rows = xmlRows(*s, u"z:DTSPAPER_DR"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(u"ISIN"_s), u"UA4000123456"_s);
    EXPECT_EQ(rows[0].value(u"VID_PAP"_s), u"1110100"_s);
    EXPECT_EQ(rows[0].value(u"UMOV_PAP"_s), u"вiльний обiг"_s);
    // With false in place of the tick, the same filled data set must give no rows.
    EXPECT_TRUE(xmlRows(*s, u"z:DTSPAPER_DR"_s, false).isEmpty());
}

} // namespace
} // namespace vz
