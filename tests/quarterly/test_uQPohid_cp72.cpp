// Item 5.4, the derivative securities: the check of each row, the printout framed by the ticks of
// the other securities items, the classifier drop-downs and names, the carry-over from either
// table name of an earlier report, an older table upgraded, and the Report.xml rows.
#include "quarterly/uQPohid_cp72.h"

#include "test_uQSecurities_support.h"

#include "framework/sections/RtfText.h"
#include "platform/Format.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterGroups.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace securitiestest;

// The check writes this line right after an empty one, and expectChecks compares the whole block,
// so the text must match to the character.
const QString Header = u"5. 4) Інформація про похідні цінні папери емітента"_s;
// Compared with the printed line by equality, so each control word and blank counts. It gets no
// list entry of its own: the printout joins it to the front of the layout's first head line.
const QString SubHeading = u"\\pard\\b\\i\\fs24 4. Інформація про похідні цінні папери емітента\\i0\\par"_s;
const QString Closing = u"\\pard\\sect\\sectd"_s;

// A row with every field the check wants.
Values fullRow(const QString& isin = u"UA4000123456"_s)
{
    // The strings are set as text, dates included, while the two amounts go in as numbers. Only
    // the number under test is a parameter, so a case can spoil it and leave the other fields
    // filled. A test may append a second pair for a field: addRow sets the pairs in order, so the
    // later value wins.
    return {{u"dt_pcp"_s, u"15.03.2023"_s},
            {u"ns_pcp"_s, u"7/1/2023"_s},
            {u"isin"_s, isin},
            {u"v_pcp"_s, u"0710"_s},
            {u"rv_pcp"_s, u"2110710"_s},
            {u"ser_pcp"_s, u"A"_s},
            {u"term_r"_s, u"1 рік"_s},
            {u"term_d"_s, u"2 роки"_s},
            {u"term_v"_s, u"30.06.2025"_s},
            {u"kl_pcp"_s, 1000},
            {u"obs_v"_s, 2500.5},
            {u"kl_opc"_s, u"цінні папери"_s},
            {u"OPYS"_s, u"опціон"_s}};
}

// Adds nothing to the shared fixture but a name for the tests. SetUp runs before each of them, so
// every test starts with its own report, target and old folders and its own copy of the reference
// database.
class TfQPohid_cp72Test : public SecuritiesTest {};

TEST_F(TfQPohid_cp72Test, EachRowIsCheckedInTheSectionsOrder)
{
    // Each case runs on a freshly opened section and the error block is compared as one joined
    // text. The findings must therefore stand in the order in which the section checks its fields,
    // and a clean row must give the clean line and a true result from Check.
    expectChecks(
        TfQPohid_cp72::record(), Header,
        {
            {"no rows", {}, {NotFilled}},
            {"a full row", {fullRow()}, {}},
            // Required and format-tested: an empty number is only not filled.
            {"an empty number", {fullRow(QString())}, {missing(u"Міжнародний ідентифікаційний номер"_s)}},
            {"a lower-case number", {fullRow(u"ua4000123456"_s)}, {BadIsin}},
            {"a number too short", {fullRow(u"UA400012345"_s)}, {BadIsin}},
            {"an empty row after a full one",
             {fullRow(), {{u"kl_pcp"_s, 0}}},
             {missing(u"Дата реєстрації випуску"_s), missing(u"Номер свідоцтва про реєстрацію випуску"_s),
              missing(u"Міжнародний ідентифікаційний номер"_s), missing(u"Вид похідних цінних паперів"_s),
              missing(u"Різновид похідних цінних паперів"_s), missing(u"Серія"_s), missing(u"Строк розміщення"_s),
              missing(u"Строк дії"_s), missing(u"Строк (термін) виконання"_s), missing(u"Обсяг випуску"_s),
              missing(u"Характеристика базового активу"_s), missing(u"Опис"_s)}}, // a 0 is filled
        });
}

struct FrameCase {
    const char* what;
    QSet<QString> ticked;
    bool opens; // the group opening stands before the sub-heading
};

TEST_F(TfQPohid_cp72Test, TheSubHeadingLeadsTheFragmentAndTheGroupOpensBeforeItWhenNoEarlierSecuritiesItemIsTicked)
{
    // The two contents items in the second case show that a tick alone does not suppress the
    // opening; it takes a ticked item of the securities group that prints earlier.
    const FrameCase cases[] = {
        {"only itself", {u"POHID_CP"_s}, true},
        {"with contents items outside the group", {u"POHID_CP"_s, u"LICENCE"_s, u"KER_IP"_s}, true},
        {"after share issues", {u"PAPERY_A"_s, u"POHID_CP"_s}, false},
        {"after bonds", {u"OBLIG"_s, u"POHID_CP"_s}, false},
        {"after other securities", {u"PAPER_DR"_s, u"POHID_CP"_s}, false},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigned as a whole, so no tick is left from the case before. The section's context
        // looks into this set at the moment it asks, which means it has to be right by the time
        // PrintFile runs.
        ticked = c.ticked;
        auto s = open(TfQPohid_cp72::record());
        const QStringList list = s->PrintFile();
        QStringList head;
        LayoutQPohid_cp72Head(head);
        // Stops the test on a wrong size, since the comparisons below take the first and last
        // lines and a slice between them. The lead adds nothing to the count because it shares a
        // line with the head.
        ASSERT_EQ(list.size(), head.size() + 1); // an empty table: the head and the closing
        const QString lead = c.opens ? SecuritiesGroup().opening + SubHeading : SubHeading;
        EXPECT_EQ(list.first(), lead + head.first());
        EXPECT_EQ(list.mid(1, head.size() - 1), head.mid(1));
        EXPECT_EQ(list.last(), Closing); // the derivatives always close the group
        // Counts the group title over the whole printout, so an opening repeated further down
        // fails as well as one that is missing.
        EXPECT_EQ(list.join(u'\n').count(u"VII. Відомості про цінні папери емітента"_s), c.opens ? 1 : 0);
    }
    // The opening has no blank before the sub-heading.
    EXPECT_FALSE(SecuritiesGroup().opening.endsWith(u' '));
}

TEST_F(TfQPohid_cp72Test, ARowPrintsItsValuesEscapedWithTheClassifierNamesAndCodesTheyLack)
{
    // Gives 0710 a name and leaves 0999 without one, so the two rows take the two different paths:
    // the name for a known code, the code itself otherwise.
    addClassifierRows(u"total_vyd_cp"_s, {{u"0710"_s, u"Опціонні сертифікати"_s}});
    ticked = {u"OBLIG"_s, u"POHID_CP"_s};
    auto s = open(TfQPohid_cp72::record());
    Values row = fullRow();
    // These pairs come after those of fullRow for the same fields and replace them. They carry
    // braces, a backslash and a line break, which have a meaning of their own in RTF.
    row.append({u"ser_pcp"_s, u"{A}\\1"_s});
    row.append({u"OPYS"_s, u"Опис {у дужках}\\кінець"_s});
    row.append({u"kl_opc"_s, u"Рядок 1\nРядок 2"_s});
    addRow(s->dataSet(), row);
    // A kind the classifier lacks, and a variety outside the drop-down's selection.
    addRow(s->dataSet(), {{u"v_pcp"_s, u"0999"_s}, {u"rv_pcp"_s, u"1110100"_s}, {u"obs_v"_s, QVariant()}});
    const QString text = s->PrintFile().join(u"\n"_s);

    for (const QString& v : {u"15.03.2023"_s, u"7/1/2023"_s, u"UA4000123456"_s, u"Опціонні сертифікати"_s, u"1 рік"_s,
                             u"2 роки"_s, u"30.06.2025"_s, fmt::FloatToStr(2500.5), u"1000"_s})
        EXPECT_TRUE(text.contains(v)) << v.toStdString();
    EXPECT_TRUE(text.contains(TextToRtf(u"Опціонний сертифікат на купівлю з поставкою базового активу (цінних паперів) "
                                        u"бездокументарний іменний"_s)));
    EXPECT_TRUE(text.contains(TextToRtf(u"{A}\\1"_s)));
    EXPECT_TRUE(text.contains(TextToRtf(u"Опис {у дужках}\\кінець"_s)));
    EXPECT_TRUE(text.contains(TextToRtf(u"Рядок 1\nРядок 2"_s)));
    // The raw form must be gone, not just accompanied by the escaped one. Escaped as \{A\}, the
    // text still holds {A\} but no longer {A}, so this search does tell the two apart.
    EXPECT_FALSE(text.contains(u"{A}"_s));
    EXPECT_FALSE(text.contains(u"{у дужках}"_s));
    // The second row: the code itself, the name of a variety the drop-down does not offer.
    EXPECT_TRUE(text.contains(u"0999"_s));
    // The last four characters of 1110100 are 0100, which the drop-down's 07 or 08 selection
    // leaves out, yet the printout must still find the name.
    EXPECT_TRUE(text.contains(u"Акція проста бездокументарна іменна"_s));
    // Every brace of the fragment is the layout's own: they balance.
    EXPECT_EQ(text.count(u'{'), text.count(u'}'));
}

TEST_F(TfQPohid_cp72Test, TheDropDownsOfferTheKindsAndVarietiesOfDerivativesOnly)
{
    // Two codes belong in the list. The others miss it narrowly: 1710 has the 7 but starts with 1,
    // 071 is one character short and 07101 one too long.
    addClassifierRows(u"total_vyd_cp"_s,
                      {{u"0710"_s, u"Опціон"_s},
                       {u"0820"_s, u"Форвард"_s},
                       {u"1710"_s, u"Інше"_s},
                       {u"071"_s, u"Закороткий"_s},
                       {u"07101"_s, u"Задовгий"_s}});
    auto s = open(TfQPohid_cp72::record());
    // The drop-down is read from the editor of row 0, so the grid needs a row. Its codes also
    // serve the two checks of the shown text.
    addRow(s->dataSet(), {{u"v_pcp"_s, u"0820"_s}, {u"rv_pcp"_s, u"2110710"_s}});
    s->show();
    EXPECT_EQ(shownCell(s.get(), 0, 3), u"Форвард"_s);
    EXPECT_EQ(dropDown(s.get(), 3),
              (QList<std::pair<QString, QString>>{{u"Опціон"_s, u"0710"_s}, {u"Форвард"_s, u"0820"_s}}));

    // The varieties: the type codes whose last four characters are 07 or 08 and two more.
    QFile tsv(QStringLiteral(VZ_SOURCE_DIR "/data/classifiers/total_typ_cp.tsv"));
    ASSERT_TRUE(tsv.open(QIODevice::ReadOnly));
    QList<std::pair<QString, QString>> varieties;
    // Four characters are fixed at the end: 0, then 7 or 8, then any two. So 2110710 matches
    // through 0710, and 1110100 does not.
    const QRegularExpression derivative(u"^.*0[78]..$"_s);
    QTextStream in(&tsv);
    // Skips the heading line of the file.
    in.readLine();
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(u'\t');
        // The file has the code first, while dropDown returns name and code, hence the swap. The
        // order of the file is kept, and the comparison below depends on it.
        if (cells.size() == 2 && derivative.match(cells[0]).hasMatch())
            varieties.append({cells[1], cells[0]});
    }
    // Without this an empty selection could equal an empty drop-down and pass, and first() below
    // needs an entry.
    ASSERT_FALSE(varieties.isEmpty());
    EXPECT_EQ(dropDown(s.get(), 4), varieties);
    // Holds because the row's 2110710 is also the first matching code in the file. A derivative
    // variety placed before it there would break this line, though the drop-down were right.
    EXPECT_EQ(shownCell(s.get(), 0, 4), varieties.first().first);
}

struct CarryCase {
    const char* what;
    QStringList oldTables; // files of the earlier folder, each with one row naming its table
    QString cameFrom;      // the table whose row comes over; empty: nothing does
};

TEST_F(TfQPohid_cp72Test, TheCarryOverTakesTheRowsOfPohidCpElsePohidcpWithTheNewKey)
{
    // In the case with both tables the older name must be laid first. layOld copies the template
    // as Pohid_cp and then renames it, so laying Pohidcp second would move the current table away.
    const CarryCase cases[] = {
        {"the current name", {u"Pohid_cp"_s}, u"Pohid_cp"_s},
        {"the older name", {u"Pohidcp"_s}, u"Pohidcp"_s},
        {"both", {u"Pohidcp"_s, u"Pohid_cp"_s}, u"Pohid_cp"_s},
        {"a lower-case file", {u"pohid_cp"_s}, u"pohid_cp"_s},
        {"neither", {}, QString()},
    };
    for (const CarryCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the tables of the previous case; a leftover Pohid_cp would win over the older
        // name in the next one.
        QDir(old).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(old));
        for (const QString& t : c.oldTables)
            layOld(u"Pohid_cp"_s, t, {{{u"NS_PCP"_s, t}, {u"ISIN"_s, u"UA4000123456"_s}, {u"OPYS"_s, u"з "_s + t}}});
        auto s = open(TfQPohid_cp72::record());
        addRow(s->dataSet(), {{u"ns_pcp"_s, u"поточний"_s}});
        // Measured and not assumed to be 1, because all cases open the same report folder.
        const int before = s->dataSet().recordCount();
        const int came = s->LoadOldTable(old, report);
        data::DataSet& ds = s->dataSet();
        if (c.cameFrom.isEmpty()) {
            EXPECT_EQ(came, 0);
            EXPECT_EQ(ds.recordCount(), before); // the rows stay as they were
            ds.last();
            EXPECT_EQ(ds.value(u"ns_pcp"_s).toString().trimmed(), u"поточний"_s);
            continue;
        }
        EXPECT_EQ(came, 1);
        // One row in total: the carried row replaces the current one and is not added to it.
        ASSERT_EQ(ds.recordCount(), 1);
        ds.first();
        EXPECT_EQ(ds.value(u"ns_pcp"_s).toString().trimmed(), c.cameFrom);
        EXPECT_EQ(ds.value(u"OPYS"_s).toString(), u"з "_s + c.cameFrom);
        // layOld wrote 87654321, year 2024 and quarter 1. The section's key is 12345678, 2024 and
        // 2, so the code and the quarter prove that the key was rewritten; the year is the same in
        // both.
        EXPECT_EQ(ds.value(u"E_EDRPOU"_s).toString().trimmed(), Code);
        EXPECT_EQ(ds.value(u"ZVIT_GOD"_s).toInt(), 2024);
        EXPECT_EQ(ds.value(u"ZVIT_KV"_s).toInt(), 2);
    }
}

TEST_F(TfQPohid_cp72Test, AnEarlierTableWithoutRowsUnticksTheItem)
{
    // The table exists here but has no rows, unlike the case above where no file is found; both
    // give 0.
    layOld(u"Pohid_cp"_s, u"Pohid_cp"_s, {});
    auto s = open(TfQPohid_cp72::record());
    EXPECT_EQ(s->LoadOldTable(old, report), 0);
}

TEST_F(TfQPohid_cp72Test, AnOlderTableWithoutIsinUnderALowerCaseNameKeepsItsRowsWhenTheSectionReadsIt)
{
    const auto folder = files::toPath(report);
    // The template pair has to go first, or the folder would hold two tables whose names differ
    // only in case.
    for (const char* f : {"Pohid_cp.dbf", "Pohid_cp.dbt"})
        ASSERT_TRUE(QFile::remove(files::fromPath(folder / f)));
    dbf::Table::create(folder / "pohid_cp.dbf",
                       {{u"E_EDRPOU"_s, 'C', 10, 0},
                        {u"ZVIT_GOD"_s, 'N', 4, 0},
                        {u"ZVIT_KV"_s, 'N', 1, 0},
                        {u"NS_PCP"_s, 'C', 50, 0},
                        {u"KL_PCP"_s, 'N', 15, 0},
                        {u"OPYS"_s, 'M', 10, 0}});
    {
        auto t = dbf::Table::open(folder / "pohid_cp.dbf", true);
        // Values follow the order of the fields above. The rows bear 2023 and quarter 4, not the
        // section's 2024 and 2, and must still be read.
        t.appendRecord({Code, 2023, 4, u"П-1"_s, 10, u"старий опис"_s});
        t.appendRecord({Code, 2023, 4, u"П-2"_s, 20, QVariant()});
        t.close();
    }
    auto s = open(TfQPohid_cp72::record());
    ASSERT_EQ(s->dataSet().recordCount(), 2);
    EXPECT_TRUE(s->dataSet().findField(u"ISIN"_s).has_value());
    const auto file = files::findEntry(folder, u"pohid_cp.dbf"_s);
    ASSERT_TRUE(file.has_value());
    const QJsonArray rows = support::dbfreadRows(files::fromPath(*file));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()[u"NS_PCP"_s].toString(), u"П-1"_s);
    EXPECT_EQ(rows[0].toObject()[u"OPYS"_s].toString(), u"старий опис"_s);
    EXPECT_EQ(rows[1].toObject()[u"KL_PCP"_s].toString(), u"20"_s);
    // A missing key would also read as an empty string here, so the presence of the field rests on
    // the findField check above.
    EXPECT_EQ(rows[0].toObject()[u"ISIN"_s].toString(), QString());
    for (const QString& f : QDir(report).entryList(QDir::Files))
        EXPECT_FALSE(f.startsWith(u'_')) << f.toStdString();
}

TEST_F(TfQPohid_cp72Test, TheSaveFlagsTheItemAndTheRowsGoIntoReportXmlByFieldName)
{
    auto s = open(TfQPohid_cp72::record());
    addRow(s->dataSet(), fullRow());
    dmQuarter().adodsZmist->open();
    // Gives the contents table a current record, on which the save sets the item's flag, read back
    // below as INF_32.
    dmQuarter().adodsZmist->append();
    ASSERT_TRUE(s->CopyEmptyTable(QString(), report));
    EXPECT_EQ(s->WriteToTable(report, target), 1);
    EXPECT_EQ(dmQuarter().adodsZmist->value(u"INF_32"_s).toInt(), 1);
    const auto file = files::findEntry(files::toPath(target), u"pohid_cp.dbf"_s);
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(files::existsNoCase(files::toPath(target), u"pohid_cp.dbt"_s));
    const QJsonArray saved = support::dbfreadRows(files::fromPath(*file));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].toObject()[u"RV_PCP"_s].toString().trimmed(), u"2110710"_s);
    EXPECT_EQ(saved[0].toObject()[u"E_EDRPOU"_s].toString(), Code);

    const auto rows = xmlRows(*s, u"z:DTSPOHID_CP"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(u"ISIN"_s), u"UA4000123456"_s);
    EXPECT_EQ(rows[0].value(u"V_PCP"_s), u"0710"_s);
    EXPECT_EQ(rows[0].value(u"RV_PCP"_s), u"2110710"_s);
    EXPECT_EQ(rows[0].value(u"KL_OPC"_s), u"цiннi папери"_s);      // the row writer stores "i"
    // xmlRows itself expects exactly one element, so this call checks both that the element is
    // written and that it has no rows.
    EXPECT_TRUE(xmlRows(*s, u"z:DTSPOHID_CP"_s, false).isEmpty()); // unticked: the element alone
}

} // namespace
} // namespace vz
