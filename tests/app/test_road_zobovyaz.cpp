// The liabilities as a user meets them in a new quarterly report: the totals typed into their
// boxes, a bank credit and a bond issue added from the navigators of their groups and typed a row
// at a time, the description typed, saved, read back by dbfread and xmllint, the tables deleted
// and the report opened again from its Report.xml, the same values shown.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "framework/widgets/DbNavigator.h"
#include "support/Files.h"

#include <QJsonObject>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int LiabilitiesLine = 5;
const QString Class = u"TfQZobovyaz"_s;

const QList<std::pair<QString, QString>> Totals = {
    {u"ZB_KREDT"_s, u"1500,25"_s}, {u"ZB_CP"_s, u"300"_s},   {u"ZB_OBL"_s, u"300"_s},  {u"ZB_ICP"_s, u"0"_s},
    {u"ZB_FON"_s, u"0"_s},         {u"ZB_VEKSL"_s, u"0"_s},  {u"ZB_POH"_s, u"0"_s},    {u"ZB_FICP"_s, u"0"_s},
    {u"ZB_TAX"_s, u"40"_s},        {u"ZB_FDZO"_s, u"0"_s},   {u"ZB_INSHI"_s, u"9,75"_s}, {u"ZB_RAZOM"_s, u"1850"_s},
};
const QList<std::pair<QString, QString>> Credit = {
    {u"Z_kredit_ZBK_TYPE"_s, u"Кредит {обiговий}"_s}, {u"Z_kredit_ZBK_VYN"_s, u"01.02.2023"_s},
    {u"Z_kredit_ZBK_DEBT"_s, u"1500,25"_s},          {u"Z_kredit_ZBK_PROC"_s, u"18,5"_s},
    {u"Z_kredit_ZBK_POG"_s, u"01.02.2026"_s}};
const QList<std::pair<QString, QString>> Bond = {
    {u"Z_oblig_ZBO_TYPE"_s, u"Облiгацiї серiї А"_s}, {u"Z_oblig_ZBO_VYN"_s, u"10.10.2022"_s},
    {u"Z_oblig_ZBO_DEBT"_s, u"300"_s},               {u"Z_oblig_ZBO_PROC"_s, u"12"_s},
    {u"Z_oblig_ZBO_POG"_s, u"10.10.2027"_s}};
const QString Description = u"Зобов'язання погашаються вчасно"_s;

void typeInto(QWidget* w, const QList<std::pair<QString, QString>>& boxes)
{
    for (const auto& [name, text] : boxes) {
        auto* edit = childOf<QLineEdit>(w, name);
        edit->setFocus();
        typeText(edit, text);
    }
}

// A new row of a detail table from its group's navigator, its boxes typed.
void addDetail(QWidget* w, const QString& table, const QList<std::pair<QString, QString>>& boxes)
{
    auto* nav = childOf<DbNavigator>(w, u"DBNavigator_"_s + table);
    apptest::click(nav->button(DbNavigator::nbInsert));
    typeInto(w, boxes);
}

// What the window shows: every box named (a number by its value, however it is written), the memo.
QStringList shown(QWidget* w)
{
    QStringList out;
    for (const auto* list : {&Totals, &Credit, &Bond})
        for (const auto& [name, text] : *list) {
            QString t = childOf<QLineEdit>(w, name)->text();
            const bool number = name.contains(u"DEBT"_s) || name.contains(u"PROC"_s) || name.startsWith(u"ZB_"_s);
            out << name + u'=' + (number ? QString::number(t.replace(u',', u'.').toDouble()) : t);
        }
    out << childOf<QPlainTextEdit>(w, u"OPYS"_s)->toPlainText();
    return out;
}

class LiabilitiesRoad : public SectionRoad {};

TEST_F(LiabilitiesRoad, TotalsAndDetailRowsTypedIntoTheWindowComeBackWhenTheReportOpensFromItsReportXml)
{
    auto typed = std::make_shared<QStringList>();
    createReportWithEntry(main, parent, first, LiabilitiesLine, Class, u"Button1"_s, [typed](QWidget* w) {
        EXPECT_EQ(w->findChild<QWidget*>(u"sbHelp"_s), nullptr); // no help button
        typeInto(w, Totals);
        addDetail(w, u"Z_kredit"_s, Credit);
        addDetail(w, u"Z_oblig"_s, Bond);
        auto* memo = childOf<QPlainTextEdit>(w, u"OPYS"_s);
        memo->setFocus();
        typeText(memo, Description);
        *typed = shown(w);
    });
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(typed->contains(u"Z_kredit_ZBK_DEBT=1500.25"_s)) << typed->join(u" / "_s).toStdString();

    // The tables as dbfread reads them: one row of totals, a row in each detail table typed.
    const QJsonArray totals = support::dbfreadRows(first + u"/Zobovyaz.dbf"_s);
    ASSERT_EQ(totals.size(), 1);
    const QJsonObject t = totals[0].toObject();
    EXPECT_EQ(t[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(t[u"ZB_KREDT"_s].toString(), u"1500.25"_s);
    EXPECT_EQ(t[u"ZB_INSHI"_s].toString(), u"9.75"_s);
    EXPECT_EQ(t[u"ZB_RAZOM"_s].toString(), u"1850.0"_s);
    EXPECT_EQ(t[u"OPYS"_s].toString(), Description);
    const QJsonArray credits = support::dbfreadRows(first + u"/Z_kredit.dbf"_s);
    ASSERT_EQ(credits.size(), 1);
    EXPECT_EQ(credits[0].toObject()[u"ZBK_TYPE"_s].toString().trimmed(), u"Кредит {обiговий}"_s);
    EXPECT_EQ(credits[0].toObject()[u"ZBK_VYN"_s].toString().trimmed(), u"01.02.2023"_s);
    EXPECT_EQ(credits[0].toObject()[u"ZBK_PROC"_s].toString(), u"18.5"_s);
    EXPECT_EQ(credits[0].toObject()[u"ZVIT_KV"_s].toString(), u"2"_s);
    const QJsonArray bonds = support::dbfreadRows(first + u"/Z_oblig.dbf"_s);
    ASSERT_EQ(bonds.size(), 1);
    EXPECT_EQ(bonds[0].toObject()[u"ZBO_TYPE"_s].toString().trimmed(), u"Облiгацiї серiї А"_s);
    EXPECT_EQ(bonds[0].toObject()[u"ZBO_POG"_s].toString().trimmed(), u"10.10.2027"_s);
    for (const char* empty : {"Z_invest.dbf", "Z_icp.dbf", "Z_fon.dbf", "Z_poh.dbf"})
        EXPECT_EQ(support::dbfreadRows(first + u'/' + QString::fromLatin1(empty)).size(), 0) << empty;

    // Report.xml: well formed, the seven elements in their order, empty ones too.
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    QStringList liabilities;
    for (const QString& n : elementNames(first))
        if (n == u"z:DTSZOBOVYAZ"_s || n.startsWith(u"z:DTSZ_"_s))
            liabilities << n;
    EXPECT_EQ(liabilities, (QStringList{u"z:DTSZOBOVYAZ"_s, u"z:DTSZ_KREDIT"_s, u"z:DTSZ_OBLIG"_s, u"z:DTSZ_POH"_s,
                                        u"z:DTSZ_FON"_s, u"z:DTSZ_ICP"_s, u"z:DTSZ_INVEST"_s}));
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    const xml::Element credit = doc.documentElement().firstChild(u"z:DTSZ_KREDIT"_s).firstChild(u"z:row"_s);
    EXPECT_EQ(credit.attributeValue(u"ZBK_TYPE"_s), u"Кредит {обiговий}"_s);
    EXPECT_EQ(credit.attributeValue(u"ZBK_DEBT"_s), u"1500.25"_s);

    // 2. The tables go; the report opened again is rebuilt from Report.xml and shows the same.
    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QStringList>();
    texts.clear();
    reopenReportWithEntry(main, LiabilitiesLine, Class, u"Button1"_s, [seen](QWidget* w) { *seen = shown(w); });
    EXPECT_EQ(*seen, *typed) << texts.join(u" / "_s).toStdString();
}

// Bonds of 10,002 against liabilities on securities of 10: the check finds the thousandth, the
// save keeps it, and the report opened again finds it as before.
TEST_F(LiabilitiesRoad, AThousandthTypedIntoTheTotalsIsSavedAndTheCheckFindsItAgainAfterReopening)
{
    const QString finding = u"   Непогашена частина боргу за цінними паперами повинна дорівнювати сумі непогашених "
                            u"частин боргу за облігаціями, за іпотечними цінними паперами, за сертифікатами ФОН, за "
                            u"векселями та за іншими цінними паперами  (10,002)."_s;
    const QList<std::pair<QString, QString>> totals = {{u"ZB_CP"_s, u"10"_s},   {u"ZB_OBL"_s, u"10,002"_s},
                                                       {u"ZB_ICP"_s, u"0"_s},   {u"ZB_FON"_s, u"0"_s},
                                                       {u"ZB_VEKSL"_s, u"0"_s}, {u"ZB_POH"_s, u"0"_s}};
    auto before = std::make_shared<QStringList>();
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Сiтка"_s, [&totals, before](QWidget* z, QListWidget* list) {
        tickLine(list, LiabilitiesLine);
        inEntryWindow(z, LiabilitiesLine, Class, u"Button1"_s, [&totals](QWidget* w) {
            typeInto(w, totals);
            childOf<QPlainTextEdit>(w, u"OPYS"_s)->setFocus(); // the last box's editing ends
            EXPECT_EQ(childOf<QLineEdit>(w, u"ZB_OBL"_s)->text(), u"10,002"_s);
        });
        *before = checkReport(z);
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_FALSE(texts.join(u" / "_s).contains(u"Невірне число"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(before->contains(finding)) << before->join(u" / "_s).toStdString();

    // The table holds the thousandth, and Report.xml files it.
    const QJsonArray rows = support::dbfreadRows(first + u"/Zobovyaz.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"ZB_OBL"_s].toString(), u"10.002"_s);
    EXPECT_EQ(rows[0].toObject()[u"ZB_CP"_s].toString(), u"10.0"_s);
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    EXPECT_EQ(doc.documentElement().firstChild(u"z:DTSZOBOVYAZ"_s).firstChild(u"z:row"_s).attributeValue(u"ZB_OBL"_s),
              u"10.002"_s);

    // Opened again, from its tables and then from its Report.xml: the same finding.
    for (const bool fromXml : {false, true}) {
        SCOPED_TRACE(fromXml ? "from Report.xml" : "from its tables");
        if (fromXml)
            support::removeTables(first);
        auto after = std::make_shared<QStringList>();
        texts.clear();
        EXPECT_TRUE(reopenReport(main, [after](QWidget* z) { *after = checkReport(z); }));
        EXPECT_TRUE(after->contains(finding)) << after->join(u" / "_s).toStdString();
    }
}

} // namespace
} // namespace vz
