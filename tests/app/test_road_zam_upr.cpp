// Item 13, the change of manager, as a user meets it: open only with fund certificates placed, a
// change typed into its grid and its description into the memo, saved, read back by dbfread and
// xmllint, the tables deleted and the report opened again from its Report.xml, the same row shown.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "support/Files.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int ManagerLine = 20;
const QString Class = u"TfQZam_upr"_s;

// The fields of the grid in column order, and what is typed into each.
const QList<std::pair<QString, QString>> Cells = {
    {u"NZP"_s, u"1"_s},
    {u"DT_DOG"_s, u"01.04.2024"_s},
    {u"NU_NAME"_s, u"ТОВ Новий управитель"_s},
    {u"NUEDRPOU"_s, u"11111111"_s},
    {u"NU_POST"_s, u"01001"_s},
    {u"NU_ADRES"_s, u"Київ"_s},
    {u"NUSTREET"_s, u"Хрещатик, 1"_s},
    {u"NU_L_NUM"_s, u"АВ 123"_s},
    {u"NU_L_DAT"_s, u"02.03.2020"_s},
    {u"SU_NAME"_s, u"ТОВ Старий управитель"_s},
    {u"SUEDRPOU"_s, u"22222222"_s},
    {u"SU_POST"_s, u"61001"_s},
    {u"SU_ADRES"_s, u"Харкiв"_s},
    {u"SUSTREET"_s, u"Сумська, 2"_s},
    {u"SU_L_NUM"_s, u"ВГ 9"_s},
    {u"SU_L_DAT"_s, u"03.04.2019"_s},
};
const QString Memo = u"Замiна за рiшенням {загальних} зборiв"_s;

class ManagerRoad : public SectionRoad {};

TEST_F(ManagerRoad, AChangeOfManagerTypedIntoItsGridComesBackWhenTheReportOpensFromItsReportXml)
{
    apptest::click(childOf<QCheckBox>(main, u"cbQRozm_fon"_s));

    QStringList cells;
    for (const auto& [field, text] : Cells)
        cells << text;
    auto typed = std::make_shared<QStringList>();
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Фонд"_s, [&](QWidget* z, QListWidget* list) {
        EXPECT_TRUE(list->item(ManagerLine)->flags() & Qt::ItemIsEnabled);
        tickLine(list, ManagerLine);
        inEntryWindow(z, ManagerLine, Class, u"Button1"_s, [&](QWidget* w) {
            typeRow(w, cells);
            auto* memo = childOf<QPlainTextEdit>(w, u"OPYS"_s);
            memo->setFocus();
            typeText(memo, Memo);
            *typed = shownRows(w);
        });
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(*typed, (QStringList{cells.join(u'|'), Memo}));

    // The table as dbfread reads it: the row with the report's key, the item flagged.
    const QJsonArray rows = support::dbfreadRows(first + u"/Zam_upr.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(row[u"ZVIT_KV"_s].toString(), u"2"_s);
    for (const auto& [field, text] : Cells)
        EXPECT_EQ(row[field].toString().trimmed(), text) << field.toStdString();
    EXPECT_EQ(row[u"OPYS"_s].toString(), Memo);
    EXPECT_EQ(support::dbfreadRows(first + u"/Zmist.dbf"_s)[0].toObject()[u"INF_19"_s].toString(), u"1"_s);

    // Report.xml: well formed, the section's element with the row under the fields' names.
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(elementNames(first).contains(u"z:DTSZAM_UPR"_s));
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    const QList<xml::Element> xmlRows = doc.documentElement().firstChild(u"z:DTSZAM_UPR"_s).children(u"z:row"_s);
    ASSERT_EQ(xmlRows.size(), 1);
    for (const auto& [field, text] : Cells)
        EXPECT_EQ(xmlRows[0].attributeValue(field), text) << field.toStdString();
    EXPECT_EQ(xmlRows[0].attributeValue(u"OPYS"_s), Memo);

    // The tables go; the report opened again is rebuilt from Report.xml and shows the same row.
    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QStringList>();
    texts.clear();
    reopenReportWithEntry(main, ManagerLine, Class, u"Button1"_s, [seen](QWidget* w) { *seen = shownRows(w); });
    EXPECT_EQ(*seen, *typed) << texts.join(u" / "_s).toStdString();
}

} // namespace
} // namespace vz
