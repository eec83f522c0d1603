// Item 18 of the annual report from 2010 as a user meets it: the totals and a loan and a bond typed
// into the window beside their navigators, saved, read back by dbfread, written to Report.xml as
// eleven elements in their order, rebuilt and shown again; the check's sums to a thousandth, the
// detail rows asked for only once their kind is given, each securities group checked on the table
// shown under its total, and the printout with every kind's line.
#include "test_annual_section_support.h"

#include "annual/current/uAZobovyaz.h"
#include "framework/widgets/DbNavigator.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

using Boxes = QList<std::pair<QString, QString>>;
using Values = QList<std::pair<QString, QVariant>>;

// The totals agree among themselves: 1500,25 + 300 + 40 + 9,75 = 1850, the 300 of ZB_OBL being
// already part of ZB_CP. The debts typed in Credit and Bond repeat ZB_KREDT and ZB_OBL.
const Boxes Totals = {
    {u"ZB_KREDT"_s, u"1500,25"_s}, {u"ZB_CP"_s, u"300"_s},  {u"ZB_OBL"_s, u"300"_s},   {u"ZB_ICP"_s, u"0"_s},
    {u"ZB_FON"_s, u"0"_s},         {u"ZB_VEKSL"_s, u"0"_s}, {u"ZB_POH"_s, u"0"_s},     {u"ZB_FICP"_s, u"0"_s},
    {u"ZB_TAX"_s, u"40"_s},        {u"ZB_FDZO"_s, u"0"_s},  {u"ZB_INSHI"_s, u"9,75"_s}, {u"ZB_RAZOM"_s, u"1850"_s},
};
// Code page 866 has no "і": the texts take the Latin letter.
const Boxes Credit = {{u"Z_kredit_ZBK_TYPE"_s, u"Кредит обiговий"_s},
                      {u"Z_kredit_ZBK_VYN"_s, u"01.02.2023"_s},
                      {u"Z_kredit_ZBK_DEBT"_s, u"1500,25"_s},
                      {u"Z_kredit_ZBK_PROC"_s, u"18,5"_s},
                      {u"Z_kredit_ZBK_POG"_s, u"01.02.2026"_s}};
const Boxes Bond = {{u"Z_oblig_ZBO_TYPE"_s, u"Облiгацiї серiї А"_s},
                    {u"Z_oblig_ZBO_VYN"_s, u"10.10.2022"_s},
                    {u"Z_oblig_ZBO_DEBT"_s, u"300"_s},
                    {u"Z_oblig_ZBO_PROC"_s, u"12"_s},
                    {u"Z_oblig_ZBO_POG"_s, u"10.10.2027"_s}};

// The finding without its tail: the check appends the sum it found in the rows, so bonds of 60 and
// 30 give this text followed by "  (90).".
const QString BondSum = u"   Непогашена частина боргу за облігаціями повинна дорівнювати сумі непогашених частин боргу "
                        u"за кожним власним випуском облігацій"_s;

class TfAZobovyazTest : public AnnualSectionTest {
protected:
    // Finds a table by its name in the section's specification, whose order is also the order of
    // the data sets. The loop stops at the last entry, so a name that matches none yields the last
    // table.
    data::DataSet& table(const QString& name)
    {
        const QList<section::TableSpec>& tables = section->spec().tables;
        int i = 0;
        while (i + 1 < tables.size() && tables[i].table != name)
            ++i;
        return section->dataSet(i);
    }

    // Posts one row holding just the given fields. What is left out stays unfilled, which is how
    // the tests provoke a finding for a missing field.
    void add(const QString& name, const Values& values)
    {
        data::DataSet& d = table(name);
        d.append();
        for (const auto& [field, value] : values)
            d.setValue(field, value);
        d.post();
    }

    // Every total given and consistent, the description too.
    // The section over the report folder with fresh data modules: nothing typed before.
    void openAfresh()
    {
        pointModules(report);
        open(TfAZobovyaz::record(), report);
    }

    void consistentTotals(const Values& changes = {})
    {
        Values v = {{u"ZB_KREDT"_s, 0}, {u"ZB_CP"_s, 0},   {u"ZB_OBL"_s, 0},  {u"ZB_ICP"_s, 0},  {u"ZB_FON"_s, 0},
                    {u"ZB_VEKSL"_s, 0}, {u"ZB_POH"_s, 0},  {u"ZB_FICP"_s, 0}, {u"ZB_TAX"_s, 0},  {u"ZB_FDZO"_s, 0},
                    {u"ZB_INSHI"_s, 0}, {u"ZB_RAZOM"_s, 0}, {u"OPYS"_s, u"Опис"_s}};
        // Changes go after the defaults, and add() sets the fields in list order, so a field named
        // twice ends with the changed value: {ZB_CP, 100} is written over the 0.
        v += changes;
        add(u"Zobovyaz"_s, v);
    }

    QStringList findings()
    {
        wrongs.beginCheck();
        section->Check();
        // The first line of a check is the section's heading; mid(1) drops it, so the lists
        // compared hold only the findings, or the one line saying there are none.
        return wrongs.lines().mid(1);
    }

    static void typeBoxes(QWidget* w, const Boxes& boxes)
    {
        for (const auto& [name, text] : boxes) {
            auto* edit = support::childOf<QLineEdit>(w, name);
            ASSERT_NE(edit, nullptr) << name.toStdString();
            edit->setFocus();
            support::typeText(edit, text);
        }
    }

    // Reads the boxes back as name=text in the fixed order of the lists, with the description
    // last. Two such snapshots are compared with each other, so the displayed format need not
    // equal what was typed.
    static QStringList shown(QWidget* w)
    {
        QStringList out;
        for (const Boxes* list : {&Totals, &Credit, &Bond})
            for (const auto& [name, text] : *list)
                out << name + u'=' + support::childOf<QLineEdit>(w, name)->text();
        out << support::childOf<QPlainTextEdit>(w, u"OPYS"_s)->toPlainText();
        return out;
    }
};

TEST_F(TfAZobovyazTest, TotalsAndDetailRowsTypedBesideTheirNavigatorsComeBackFromReportXml)
{
    open(TfAZobovyaz::record(), report);
    QStringList typed;
    inWindow(*section, u"Button1"_s, [&](QWidget* w) {
        typeBoxes(w, Totals);
        for (const auto& [table, boxes] : {std::pair{u"Z_kredit"_s, Credit}, std::pair{u"Z_oblig"_s, Bond}}) {
            auto* nav = support::childOf<DbNavigator>(w, u"DBNavigator_"_s + table);
            ASSERT_NE(nav, nullptr);
            // The detail boxes need a row to write into, so Insert is pressed for each table
            // before its boxes are typed.
            support::click(nav->button(DbNavigator::nbInsert));
            typeBoxes(w, boxes);
        }
        auto* memo = support::childOf<QPlainTextEdit>(w, u"OPYS"_s);
        memo->setFocus();
        support::typeText(memo, u"Погашаються вчасно"_s);
        typed = shown(w);
    });
    save(*section);

    const QList<QJsonObject> totals = tableRows(target + u"/Zobovyaz.dbf"_s);
    ASSERT_EQ(totals.size(), 1);
    // The comma typed as the decimal sign is stored as a point: 1500,25 becomes 1500.25.
    EXPECT_EQ(totals[0][u"ZB_KREDT"_s].toString(), u"1500.25"_s);
    const QList<QJsonObject> credits = tableRows(target + u"/Z_kredit.dbf"_s);
    ASSERT_EQ(credits.size(), 1);
    EXPECT_EQ(credits[0][u"ZBK_TYPE"_s].toString().trimmed(), u"Кредит обiговий"_s);
    // The year was not typed in this test; it is put into the row for the user.
    EXPECT_EQ(credits[0][u"ZVIT_GOD"_s].toString(), u"2024"_s);
    EXPECT_EQ(tableRows(target + u"/Z_oblig.dbf"_s).size(), 1);

    const xml::Document doc = xml::Document::load(files::toPath(target + u"/Report.xml"_s));
    QStringList names;
    for (const xml::Element& e : doc.documentElement().children())
        names << e.qualifiedName();
    // Rows were typed into three tables, yet all eleven elements are expected: a table with no
    // rows still has its element, in its fixed place.
    EXPECT_EQ(names, (QStringList{u"z:DTSZOBOVYAZ"_s, u"z:DTSZ_KREDIT"_s, u"z:DTSZ_OBLIG"_s, u"z:DTSZ_POH"_s,
                                  u"z:DTSZ_FON"_s, u"z:DTSZ_VKL"_s, u"z:DTSZ_ICP"_s, u"z:DTSZ_INVEST"_s,
                                  u"z:DTSZ_PODAT"_s, u"z:DTSZ_FIND"_s, u"z:DTSZ_INSH"_s}));
    EXPECT_EQ(xmlRows(u"z:DTSZ_OBLIG"_s).value(0).value(u"ZBO_DEBT"_s), u"300"_s);

    reopenFromReportXml(TfAZobovyaz::record());
    QStringList again;
    inWindow(*section, u"Button1"_s, [&](QWidget* w) { again = shown(w); });
    EXPECT_EQ(again, typed);
}

TEST_F(TfAZobovyazTest, DetailSumsAreCheckedToAThousandthAndARowIsAskedForMoreOnlyOnceItsKindIsGiven)
{
    struct Case {
        const char* name;
        QList<double> bonds;
        QStringList findings;
    };
    // 60 + 40 meets the 100 of ZB_OBL; 60 + 30 gives 90 and is reported with that sum; 60 +
    // 40.0004 is off by 0.0004, under a thousandth, and passes.
    for (const Case& c : {Case{"the bonds add up", {60, 40}, {u"   Не містить критичних помилок"_s}},
                          Case{"they do not", {60, 30}, {BondSum + u"  (90)."_s}},
                          Case{"a ten-thousandth off", {60, 40.0004}, {u"   Не містить критичних помилок"_s}}}) {
        openAfresh();
        // ZB_CP and ZB_RAZOM carry the same 100 as ZB_OBL, so that the totals agree among
        // themselves and the sum of the rows is the only thing left to find.
        consistentTotals({{u"ZB_CP"_s, 100}, {u"ZB_OBL"_s, 100}, {u"ZB_RAZOM"_s, 100}});
        for (double debt : c.bonds)
            add(u"Z_oblig"_s, {{u"ZBO_TYPE"_s, u"Облiгацiї"_s},
                               {u"ZBO_VYN"_s, u"01.01.2024"_s},
                               {u"ZBO_DEBT"_s, debt},
                               {u"ZBO_PROC"_s, 10},
                               {u"ZBO_POG"_s, u"01.01.2027"_s}});
        EXPECT_EQ(findings(), c.findings) << c.name;
    }

    openAfresh();
    consistentTotals();
    // Of the five findings below the first comes from this blank row, which is asked for its kind
    // alone; the other four come from the next row, whose kind is given.
    add(u"Z_kredit"_s, {});
    add(u"Z_kredit"_s, {{u"ZBK_TYPE"_s, u"Кредит"_s}});
    EXPECT_EQ(findings(),
              (QStringList{u"   Не заповнене поле \"Вид зобов'язань\" (кредити банку)"_s,
                           u"   Не заповнене поле \"Дата виникнення\" (кредити банку)"_s,
                           u"   Не заповнене поле \"Непогашена частина боргу\" (кредити банку)"_s,
                           u"   Не заповнене поле \"Відсоток за користування коштами (відсоток річних)\" (кредити банку)"_s,
                           u"   Не заповнене поле \"Дата погашення\" (кредити банку)"_s}));
}

TEST_F(TfAZobovyazTest, EachSecuritiesGroupIsCheckedOnTheTableShownUnderItsTotal)
{
    struct Case {
        QString table, total, finding;
    };
    // The names cross over: Z_poh belongs to the total ZB_ICP and Z_icp to ZB_POH. Paired by like
    // names, 5 would be set against 0 and the sums would not agree.
    for (const Case& c :
         {Case{u"Z_poh"_s, u"ZB_ICP"_s, u"   Не заповнене поле \"Дата погашення\" (зобов'язання за іпотечними цінними паперами)"_s},
          Case{u"Z_icp"_s, u"ZB_POH"_s, u"   Не заповнене поле \"Дата погашення\" (зобов'язання за іншими цінними паперами)"_s}}) {
        openAfresh();
        consistentTotals({{c.total, 5}, {u"ZB_CP"_s, 5}, {u"ZB_RAZOM"_s, 5}});
        // Only ZBO_POG is left out, so exactly one finding is due, and its wording shows which
        // group the row was checked as.
        add(c.table, {{u"ZBO_TYPE"_s, u"Випуск"_s}, {u"ZBO_VYN"_s, u"01.01.2024"_s}, {u"ZBO_DEBT"_s, 5},
                      {u"ZBO_PROC"_s, 1}});
        EXPECT_EQ(findings(), QStringList{c.finding}) << c.table.toStdString();
    }
}

TEST_F(TfAZobovyazTest, AnEmptySectionAsksForEveryTotalAndThePrintoutShowsEveryKindsLine)
{
    open(TfAZobovyaz::record(), report);
    const QStringList lines = findings();
    // Twelve totals and the description, one finding for each on a table without a row.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.first(), u"   Не заповнене поле \"Непогашена частина боргу; Кредити банку\""_s);
    EXPECT_EQ(lines.last(), u"   Не заповнене поле \"Опис\""_s);

    // ZB_RAZOM stays 0 although 1234.5 and 7 are given; that does not matter here, as only the
    // printout follows and Check() is not run again.
    consistentTotals({{u"ZB_KREDT"_s, 1234.5}, {u"ZB_TAX"_s, 7}});
    add(u"Z_podat"_s, {{u"ZBI_TYPE"_s, u"ПДВ"_s}, {u"ZBI_DEBT"_s, 7}});
    const QString text = section->PrintFile().join(u"\n"_s);
    EXPECT_TRUE(text.startsWith(u"\\pard\\slmult1\\ql\\b\\f0\\fs24\\i 4. Опис господарської"_s));
    // The line for "за векселями" is expected though ZB_VEKSL is 0, and 1234.5 is printed with a
    // no-break space after the thousands and a decimal comma.
    for (const QString& caption : {u"за векселями (всього):"_s, u"Податкові зобов'язання"_s, u"ПДВ"_s,
                                   u"1\u00a0234,5"_s, u"Інші зобов'язання та забезпечення"_s})
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
}

} // namespace
} // namespace vz::annualtest
