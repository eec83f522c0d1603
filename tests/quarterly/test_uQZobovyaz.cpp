// Item 4.1, the liabilities: the check's empty fields and its sums to a thousandth, the seven
// elements of Report.xml in their own order, the row-by-row carry-over and the printout
// assembled from the seven tables.
#include "test_uQOneSection_support.h"

#include "framework/sections/RtfText.h"
#include "quarterly/uQZobovyaz.h"

#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::onesection;

namespace {

// The expected texts are compared with the check's output character by character, three leading
// spaces included. Header is the line that follows the empty first line of every expected result.
// The four sum lines below hold no closing figure, because each case appends its own as two spaces
// and the sum in brackets, such as "  (5).".
const QString Header = u"4. 1) Інформація про зобов'язання емітента:"_s;
// Compares ZB_CP with the sum of its five kinds: ZB_OBL, ZB_ICP, ZB_FON, ZB_VEKSL and ZB_POH.
const QString SecuritiesLine =
    u"   Непогашена частина боргу за цінними паперами повинна дорівнювати сумі непогашених частин боргу за "
    u"облігаціями, за іпотечними цінними паперами, за сертифікатами ФОН, за векселями та за іншими цінними "
    u"паперами"_s;
// Compares ZB_RAZOM with ZB_KREDT, ZB_CP, ZB_FICP, ZB_TAX, ZB_FDZO and ZB_INSHI. The five kinds of
// securities are not added again here, since ZB_CP already holds them.
const QString TotalLine =
    u"   Загальна непогашена частина боргу (усього зобов'язань) повинна дорівнювати сумі непогашених частин боргу за "
    u"кредитами банків, цінними паперами, фінансовими інвестиціями в корпоративні права, податковими "
    u"зобов'язаннями, фінансовою допомогою на зворотній основі та іншими зобов'язаннями\""_s;
// This line and the next compare a field of the totals row with the debts in the rows of a detail
// table, here ZB_KREDT with ZBK_DEBT over Z_kredit.
const QString CreditsLine = u"   Непогашена частина боргу за кредитами банків повинна дорівнювати сумі непогашених "
                            u"частин боргу за кожним кредитом"_s;
const QString BondsLine = u"   Непогашена частина боргу за облігаціями повинна дорівнювати сумі непогашених частин "
                          u"боргу за кожним власним випуском облігацій"_s;

using Values = QList<std::pair<QString, QVariant>>;

// Every total filled and consistent: nothing on securities, 7 in all (a memo besides).
Values consistentTotals()
{
    // The sum that must hold is 0 + 0 + 0 + 3 + 4 + 0 = 7. The detail tables may stay empty
    // because the totals that would be compared with them are 0. A filled 0 counts as a value, so
    // no field is reported as empty.
    return {{u"ZB_KREDT"_s, 0}, {u"ZB_CP"_s, 0},    {u"ZB_OBL"_s, 0},  {u"ZB_ICP"_s, 0},   {u"ZB_FON"_s, 0},
            {u"ZB_VEKSL"_s, 0}, {u"ZB_POH"_s, 0},   {u"ZB_FICP"_s, 0}, {u"ZB_TAX"_s, 3},   {u"ZB_FDZO"_s, 4},
            {u"ZB_INSHI"_s, 0}, {u"ZB_RAZOM"_s, 7}, {u"OPYS"_s, u"Зобов'язання поточні"_s}};
}

// Takes the base list by value, so each case changes its own copy. Only fields already in the list
// are replaced: a change that names another field is dropped without a sign, so a misspelt name
// would leave the case testing the unchanged totals.
Values with(Values v, const Values& changes)
{
    for (const auto& [field, value] : changes)
        for (auto& [f, old] : v)
            if (f == field)
                old = value;
    return v;
}

class TfQZobovyazTest : public OneSectionTest<Section, TfQZobovyaz::record> {
protected:
    // Names are given without the common prefix: "Z_kredit" finds the data set adodsZ_kredit. The
    // reference is to the report's own data set, so changes made through it are what the section
    // then works on.
    data::DataSet& table(const char* name) { return *dmQuarter().ds(u"adods"_s + QString::fromLatin1(name)); }

    // Adds one posted row. Fields left out of the list are not set, which is how the cases below
    // produce empty fields.
    void add(const char* name, const Values& values)
    {
        data::DataSet& ds = table(name);
        ds.append();
        for (const auto& [f, v] : values)
            ds.setValue(f, v);
        ds.post();
    }
};

struct CheckCase {
    const char* name;
    // A missing totals row is a different input from a row of zeros: the first reports every field
    // as empty, the second can pass.
    std::optional<Values> totals; // none: the totals table has no row
    // Each pair is one row, its table name without the prefix. Rows are added in list order, and a
    // table named twice would get two rows.
    QList<std::pair<const char*, Values>> details;
    QStringList findings; // none: the check passes
};

TEST_F(TfQZobovyazTest, TheCheckReportsEmptyFieldsAndSumsThatDifferByMoreThanAThousandth)
{
    // The thirteen messages stand in the order the check must give them, one for each field of
    // consistentTotals(), since the lists are compared as a whole.
    const QStringList allEmpty = {
        u"   Не заповнене поле \"Непогашена частина боргу; Кредити банку\""_s,
        u"   Не заповнене поле \"Непогашена частина боргу; Зобов'язання за цінними паперами\""_s,
        u"   Не заповнене поле \"Непогашена частина боргу; за облігаціями\""_s,
        u"   Не заповнене поле \"Непогашена частина боргу; за іпотечними цінними паперами\""_s,
        u"   Не заповнене поле \"Непогашена частина боргу; за сертифікатами ФОН\""_s,
        u"   Не заповнене поле \"Непогашена частина боргу; за векселями (всього)\""_s,
        u"   Не заповнене поле \"Непогашена частина боргу; за іншими цінними паперами (у тому числі за похідними "
        u"цінними паперами)\""_s,
        u"   Не заповнене поле \"Непогашена частина боргу; за фінансовими інвестиціями в корпоративні права\""_s,
        u"   Не заповнене поле \"Непогашена частина боргу; Податкові зобов'язання\""_s,
        u"   Не заповнене поле \"Непогашена частина боргу; Фінансова допомога на зворотній основі\""_s,
        u"   Не заповнене поле \"Непогашена частина боргу; Інші зобов'язання\""_s,
        u"   Не заповнене поле \"Непогашена частина боргу; Усього зобов'язань\""_s,
        u"   Не заповнене поле \"Опис\""_s,
    };
    // Moves securities to 10 and the grand total to 10 + 3 + 4 = 17, so that the total still
    // agrees and only the comparison of securities with their parts is left open. Each case then
    // supplies the parts through ZB_VEKSL.
    const Values securities10 = {{u"ZB_CP"_s, 10}, {u"ZB_RAZOM"_s, 17}};
    // The figure in brackets is the sum the check worked out, not the stored total: 7.5 stored
    // against 3 + 4 gives (7). Parts of 10.0005 against 10 differ by 0.0005 and pass, while 10.002
    // differs by 0.002 and is reported with a decimal comma. Where a case changes a part, it also
    // moves ZB_CP and ZB_RAZOM, so that only the intended finding appears. In the last case Z_fon
    // is filled first, yet the bond finding must come first, so the order belongs to the check and
    // not to the data.
    const CheckCase cases[] = {
        {"no row of totals", std::nullopt, {}, allEmpty},
        {"no row of totals, a credit of 5", std::nullopt, {{"Z_kredit", {{u"ZBK_TYPE"_s, u"Кредит"_s},
                                                                         {u"ZBK_VYN"_s, u"01.01.2024"_s},
                                                                         {u"ZBK_DEBT"_s, 5},
                                                                         {u"ZBK_PROC"_s, 18},
                                                                         {u"ZBK_POG"_s, u"01.01.2026"_s}}}},
         allEmpty + QStringList{CreditsLine + u"  (5)."_s}},
        {"consistent", consistentTotals(), {}, {}},
        {"parts 10.0005 against 10", with(consistentTotals(), securities10 + Values{{u"ZB_VEKSL"_s, 10.0005}}), {}, {}},
        {"parts 10.002 against 10", with(consistentTotals(), securities10 + Values{{u"ZB_VEKSL"_s, 10.002}}), {},
         {SecuritiesLine + u"  (10,002)."_s}},
        {"a total that is not the sum", with(consistentTotals(), {{u"ZB_RAZOM"_s, 7.5}}), {},
         {TotalLine + u"  (7)."_s}},
        {"a bond total of 5 without rows", with(consistentTotals(), {{u"ZB_OBL"_s, 5}, {u"ZB_CP"_s, 5}, {u"ZB_RAZOM"_s, 12}}),
         {}, {BondsLine + u"  (0)."_s}},
        {"a negative total with no rows is not compared", with(consistentTotals(), {{u"ZB_KREDT"_s, -2}, {u"ZB_RAZOM"_s, 5}}),
         {}, {}},
        {"a credit whose debt is 0 is not tested", consistentTotals(), {{"Z_kredit", {{u"ZBK_DEBT"_s, 0}}}}, {}},
        {"a credit whose debt is empty is", consistentTotals(), {{"Z_kredit", {{u"ZBK_TYPE"_s, u"Кредит"_s}}}},
         {u"   Не заповнене поле \"Дата виникнення\" (кредити банку)"_s,
          u"   Не заповнене поле \"Непогашена частина боргу\" (кредити банку)"_s,
          u"   Не заповнене поле \"Відсоток за користування коштами (відсоток річних)\" (кредити банку)"_s,
          u"   Не заповнене поле \"Дата погашення\" (кредити банку)"_s}},
        {"an investment is tested on two fields and summed",
         with(consistentTotals(), {{u"ZB_FICP"_s, 2}, {u"ZB_RAZOM"_s, 9}}), {{"Z_invest", {{u"ZBI_DEBT"_s, 3}}}},
         {u"   Не заповнене поле \"Вид зобов'язань\" (зобов'язання за фінансовими інвестиціями в корпоративні права)"_s,
          u"   Непогашена частина боргу за фінансовими інвестиціями в корпоративні права повинна дорівнювати сумі "
          u"непогашених частин боргу за кожним видом фінансових інвестицій  (3)."_s}},
        {"bonds, then fund certificates, each table after its rows",
         with(consistentTotals(), {{u"ZB_OBL"_s, 1}, {u"ZB_FON"_s, 1}, {u"ZB_CP"_s, 2}, {u"ZB_RAZOM"_s, 9}}),
         {{"Z_fon", {{u"ZBO_DEBT"_s, 1}, {u"ZBO_TYPE"_s, u"ФОН"_s}, {u"ZBO_VYN"_s, u"1"_s}, {u"ZBO_PROC"_s, 1}}},
          {"Z_oblig", {{u"ZBO_DEBT"_s, 1.5}, {u"ZBO_TYPE"_s, u"Облігації"_s}, {u"ZBO_VYN"_s, u"1"_s},
                       {u"ZBO_PROC"_s, 1}, {u"ZBO_POG"_s, u"2"_s}}}},
         {BondsLine + u"  (1,5)."_s, u"   Не заповнене поле \"Дата погашення\" (зобов'язання за сертифікатами ФОН)"_s}},
    };
    // All cases run on one fixture, so the tables must be reset in each pass. Rows left from one
    // case would enter the sums of the next.
    for (const CheckCase& c : cases) {
        // Adds the case's name to any failure below, as the assertions are shared by all cases.
        SCOPED_TRACE(c.name);
        for (const char* t : {"Zobovyaz", "Z_kredit", "Z_oblig", "Z_invest", "Z_icp", "Z_fon", "Z_poh"})
            table(t).refresh(); // back to the empty tables of the folder
        // Without totals nothing is appended, so the table stays without a row instead of getting
        // one with empty fields.
        if (c.totals)
            add("Zobovyaz", *c.totals);
        for (const auto& [t, values] : c.details)
            add(t, values);
        bool passed = false;
        const QStringList lines = check(&passed);
        // Every result opens with an empty line and the heading. After them comes either the
        // single Clean line or the findings, so a failing case must not show Clean as well.
        const QStringList expected =
            QStringList{QString(), Header} + (c.findings.isEmpty() ? QStringList{Clean} : c.findings);
        EXPECT_EQ(lines, expected) << lines.join(u'\n').toStdString();
        EXPECT_EQ(passed, c.findings.isEmpty());
        // Walks every piece of formatted text in the window's document: all of it must be bold
        // after a failed check and none of it after a passed one. Empty paragraphs hold no
        // fragments and are not tested.
        for (QTextBlock b = wrongs.mMyWrongs->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                EXPECT_EQ(it.fragment().charFormat().fontWeight() >= QFont::Bold, !passed);
    }
}

TEST_F(TfQZobovyazTest, ReportXmlHoldsTheSevenElementsInTheirOwnOrderAlsoWhenEmpty)
{
    // This order differs from the one in which the check goes through its tables: ICP and INVEST
    // come last. Positions in this list are used as indexes further down.
    const QStringList order = {u"z:DTSZOBOVYAZ"_s, u"z:DTSZ_KREDIT"_s, u"z:DTSZ_OBLIG"_s, u"z:DTSZ_POH"_s,
                               u"z:DTSZ_FON"_s,    u"z:DTSZ_ICP"_s,    u"z:DTSZ_INVEST"_s};
    // Starts a new document on every call, so that elements from an earlier call don't add up, and
    // returns each child as its name and number of rows, such as "z:DTSZ_ICP:1". The document
    // stays in doc for the caller to read.
    const auto names = [&](bool withRows) {
        doc = xml::Document::create(u"root"_s);
        section->WriteToXML(doc.documentElement(), withRows);
        QStringList out;
        for (const xml::Element& e : doc.documentElement().children())
            out << e.qualifiedName() + u':' + QString::number(e.children(u"z:row"_s).size());
        return out;
    };
    QStringList empty;
    for (const QString& e : order)
        empty << e + u":0"_s;
    EXPECT_EQ(names(true), empty);

    // Two of the seven tables get a row: the totals at position 0 and Z_icp at position 5. The
    // other five must still be written, with no rows.
    add("Zobovyaz", consistentTotals());
    add("Z_icp", {{u"ZBO_TYPE"_s, u"Іпотечні облігації"_s}, {u"ZBO_DEBT"_s, 12.5}, {u"ZBO_POG"_s, u"01.02.2030"_s}});
    QStringList filled = empty;
    filled[0] = order[0] + u":1"_s;
    filled[5] = order[5] + u":1"_s;
    EXPECT_EQ(names(true), filled);
    // With the flag off the rows are left out although the tables now hold data, but all seven
    // elements remain.
    EXPECT_EQ(names(false), empty);

    // The call just above left a document without rows. It has to be written again with rows
    // before the attributes can be read.
    names(true);
    const xml::Element icp = doc.documentElement().firstChild(u"z:DTSZ_ICP"_s).firstChild(u"z:row"_s);
    EXPECT_EQ(icp.attributeValue(u"ZBO_TYPE"_s), u"Іпотечні облігації"_s);
    // The XML takes a decimal point, unlike the printout and the check's messages, which use a
    // comma.
    EXPECT_EQ(icp.attributeValue(u"ZBO_DEBT"_s), u"12.5"_s);
    EXPECT_EQ(icp.attributeValue(u"ZBO_POG"_s), u"01.02.2030"_s);
    const xml::Element totals = doc.documentElement().firstChild(u"z:DTSZOBOVYAZ"_s).firstChild(u"z:row"_s);
    EXPECT_EQ(totals.attributeValue(u"ZB_RAZOM"_s), u"7"_s);
    EXPECT_EQ(totals.attributeValue(u"OPYS"_s), u"Зобов'язання поточні"_s);
}

TEST_F(TfQZobovyazTest, AnEarlierFolderWithOnlyTheTotalsReplacesThemAndLeavesTheDetailRows)
{
    // The earlier folder will hold no credits, so this row must survive the load untouched.
    add("Z_kredit", {{u"ZBK_TYPE"_s, u"Поточний кредит"_s}, {u"ZBK_DEBT"_s, 4}});
    add("Zobovyaz", consistentTotals());
    // The old row's 1.0 and 2.0 are expected in ZB_KREDT and ZB_CP, where the current row holds 0
    // in both. This shows which of the two rows was kept.
    layOld(u"Zobovyaz"_s, {{Code, 2024, 1, 1.0, 2.0}});
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    data::DataSet& totals = table("Zobovyaz");
    // One row means that the old totals took the place of the current ones and were not added
    // beside them. The assertion stops the test here, because the values below are read from that
    // row.
    ASSERT_EQ(totals.recordCount(), 1);
    totals.first();
    EXPECT_DOUBLE_EQ(totals.value(u"ZB_KREDT"_s).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(totals.value(u"ZB_CP"_s).toDouble(), 2.0);
    EXPECT_EQ(totals.value(u"ZVIT_KV"_s).toInt(), 2); // the current report's key
    ASSERT_EQ(table("Z_kredit").recordCount(), 1);
    EXPECT_EQ(FieldText(table("Z_kredit"), u"ZBK_TYPE"_s), u"Поточний кредит"_s);

    // An earlier totals table without rows leaves the current row, and nothing came over.
    layOld(u"Zobovyaz"_s, {});
    // The result tells whether anything came over: 1 above, 0 here, where the old table exists but
    // is empty.
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    EXPECT_EQ(table("Zobovyaz").recordCount(), 1);
}

TEST_F(TfQZobovyazTest, ThePrintoutIsOneTableOfTheSevenTablesInTheirBlocks)
{
    // Printing does not depend on the totals being consistent: ZB_RAZOM stays 7 here. The braces
    // in the memo are there because they open and close groups in RTF and would damage the
    // document if printed as they are.
    add("Zobovyaz", with(consistentTotals(), {{u"ZB_KREDT"_s, 1234.5}, {u"ZB_ICP"_s, 77}, {u"OPYS"_s, u"Опис {1}"_s}}));
    add("Z_kredit", {{u"ZBK_TYPE"_s, u"Кредит {А}"_s}, {u"ZBK_VYN"_s, u"01.03.2023"_s}, {u"ZBK_DEBT"_s, 1000},
                     {u"ZBK_PROC"_s, 17.25}, {u"ZBK_POG"_s, u"01.03.2026"_s}});
    // A second credit without dates or a rate shows that a row with empty fields is still printed,
    // after the first one.
    add("Z_kredit", {{u"ZBK_TYPE"_s, u"Овердрафт"_s}, {u"ZBK_DEBT"_s, 234.5}});
    add("Z_invest", {{u"ZBI_TYPE"_s, u"Частка"_s}, {u"ZBI_VYN"_s, u"02.02.2022"_s}, {u"ZBI_DEBT"_s, 9}});
    const QStringList list = section->PrintFile();
    const QString text = list.join(u"\r\n"_s);
    EXPECT_EQ(list.last(), u"\\pard\\par"_s);
    // In print order: the heading of section VI, the credits' total, each credit, the blocks of
    // the securities with their totals, the investment, the memo escaped.
    const QStringList inOrder = {u"VI. Інформація про господарську та фінансову діяльність емітента"_s,
                                 u"Кредити банку"_s,
                                 u"1234,5"_s,
                                 TextToRtf(u"Кредит {А}"_s),
                                 u"01.03.2023"_s,
                                 u"17,25"_s,
                                 u"Овердрафт"_s,
                                 u"Зобов\\rquoteязання за цінними паперами"_s,
                                 u"за іпотечними цінними паперами (за кожним власним випуском):"_s,
                                 u"77"_s,
                                 u"за сертифікатами ФОН (за кожним власним випуском):"_s,
                                 u"за векселями (усього)"_s,
                                 u"за фінансовими інвестиціями в корпоративні права (за кожним видом):"_s,
                                 u"Частка"_s,
                                 u"02.02.2022"_s,
                                 u"Податкові зобов'язання"_s,
                                 TextToRtf(u"Опис {1}"_s)};
    // Each search starts where the last found piece ended, so a piece that is present but printed
    // too early counts as missing. This also keeps short pieces such as "77" from matching earlier
    // text.
    qsizetype at = 0;
    for (const QString& piece : inOrder) {
        const qsizetype found = text.indexOf(piece, at);
        EXPECT_GE(found, 0) << piece.toStdString() << " after " << at;
        // After a miss the position stays at the last hit, so one missing piece does not make the
        // later ones fail too.
        if (found >= 0)
            at = found + piece.size();
    }
    // The unescaped text must be gone, and no placeholder may be left: a remaining %s or %g would
    // mean that a value was not put in.
    EXPECT_FALSE(text.contains(u"Кредит {А}"_s));
    EXPECT_FALSE(text.contains(u"%s"_s));
    EXPECT_FALSE(text.contains(u"%g"_s));
}

} // namespace
