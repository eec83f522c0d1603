// The security for debt securities as a user meets it in a new quarterly report: an issue typed
// into the grid with its kind of security picked from the drop-down and its description typed,
// saved, read back by dbfread and xmllint, the tables deleted and the report opened again from its
// Report.xml, the same row shown.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "support/Files.h"

#include <QJsonObject>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int SecurityLine = 18;

class SecurityRoad : public SectionRoad {};

TEST_F(SecurityRoad, AnIssueTypedIntoTheGridComesBackWhenTheReportOpensFromItsReportXml)
{
    const QStringList cells = {u"01.04.2022"_s, u"12/2/2022"_s,  u"UA4000123456"_s, u"1 000 000,50"_s,
                               u"страхування"_s, u"ТОВ Гарант"_s, u"87654321"_s,     u"500000"_s};
    auto typed = std::make_shared<QStringList>();
    createReportWithEntry(main, parent, first, SecurityLine, u"TfQGar_to"_s, u"Button1"_s, [&](QWidget* w) {
        typeRow(w, cells);
        auto* memo = childOf<QPlainTextEdit>(w, u"OPYS"_s);
        memo->setFocus();
        typeText(memo, u"Безстрокова порука"_s);
        *typed = shownRows(w);
    });
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(*typed, (QStringList{cells.join(u'|'), u"Безстрокова порука"_s}));

    // The table as dbfread reads it: every field as typed, the amounts as their text.
    const QJsonArray rows = support::dbfreadRows(first + u"/Gar_to.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString().trimmed(), Code);
    const QStringList fields = {u"DT_VYP"_s, u"NS_VYP"_s,   u"ISIN"_s,    u"OBS_VYP"_s,
                                u"VYD_ZAB"_s, u"G_NAME"_s, u"G_EDRPOU"_s, u"SUM_ZAB"_s};
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_EQ(row[fields[i]].toString().trimmed(), cells[i]) << fields[i].toStdString();
    EXPECT_EQ(row[u"OPYS"_s].toString(), u"Безстрокова порука"_s);

    // Report.xml: well formed, the element with the row by attribute name.
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(elementNames(first).contains(u"z:DTSGAR_TO"_s));
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    const QList<xml::Element> xmlRows = doc.documentElement().firstChild(u"z:DTSGAR_TO"_s).children(u"z:row"_s);
    ASSERT_EQ(xmlRows.size(), 1);
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_EQ(xmlRows[0].attributeValue(fields[i]), cells[i]) << fields[i].toStdString();
    EXPECT_EQ(xmlRows[0].attributeValue(u"OPYS"_s), u"Безстрокова порука"_s);

    // The tables go; the report opened again is rebuilt from Report.xml and shows the same.
    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QStringList>();
    texts.clear();
    reopenReportWithEntry(main, SecurityLine, u"TfQGar_to"_s, u"Button1"_s, [seen](QWidget* w) { *seen = shownRows(w); });
    EXPECT_EQ(*seen, *typed) << texts.join(u" / "_s).toStdString();
}

} // namespace
} // namespace vz
