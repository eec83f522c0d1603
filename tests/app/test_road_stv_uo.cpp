// The issuer's participation in legal entities as a user meets it in a new quarterly report: two
// entities typed into the grid, one legal form picked from the classifier's drop-down, the
// description typed, saved, read back by dbfread and xmllint, the tables deleted and the report
// opened again from its Report.xml, the same rows shown.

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

constexpr int ParticipationLine = 13;

class ParticipationRoad : public SectionRoad {};

TEST_F(ParticipationRoad, EntitiesTypedIntoTheGridComeBackWhenTheReportOpensFromItsReportXml)
{

    // 1. Two entities, the second with its description; the navigator's insert puts it first.
    auto typed = std::make_shared<QStringList>();
    createReportWithEntry(main, parent, first, ParticipationLine, u"TfQStv_uo"_s, u"Button1"_s, [typed](QWidget* w) {
        typeRow(w, {u"ТОВ Перше"_s, u"Товариство з обмеженою відповідальністю"_s, u"01234567"_s, u"Київ"_s});
        typeRow(w, {u"ПрАТ Друге"_s, u"Акціонерне товариство"_s, u"76543210"_s, u"Одеса"_s});
        auto* memo = childOf<QPlainTextEdit>(w, u"OPYS"_s);
        memo->setFocus();
        typeText(memo, u"Частка 25%"_s);
        *typed = shownRows(w);
    });
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(*typed, (QStringList{u"ПрАТ Друге|Акціонерне товариство|76543210|Одеса"_s,
                                   u"ТОВ Перше|Товариство з обмеженою відповідальністю|01234567|Київ"_s,
                                   u"Частка 25%"_s}));

    // The table as dbfread reads it: the codes of the legal forms, the report's key.
    const QJsonArray rows = support::dbfreadRows(first + u"/Stv_uo.dbf"_s);
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject second = rows[0].toObject(), firstEntity = rows[1].toObject();
    EXPECT_EQ(second[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(second[u"UR_NAME"_s].toString().trimmed(), u"ПрАТ Друге"_s);
    EXPECT_EQ(second[u"OPYS"_s].toString(), u"Частка 25%"_s);
    EXPECT_EQ(firstEntity[u"UR_OPF"_s].toString().trimmed(), u"240"_s);
    EXPECT_EQ(firstEntity[u"UREDRPOU"_s].toString().trimmed(), u"01234567"_s);
    EXPECT_EQ(firstEntity[u"UR_ADRES"_s].toString().trimmed(), u"Київ"_s);
    EXPECT_EQ(second[u"UR_OPF"_s].toString().trimmed(), u"230"_s);

    // Report.xml: well formed, the section's element with a row per entity by attribute name.
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(elementNames(first).contains(u"z:DTSSTV_UO"_s));
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    const QList<xml::Element> xmlRows = doc.documentElement().firstChild(u"z:DTSSTV_UO"_s).children(u"z:row"_s);
    ASSERT_EQ(xmlRows.size(), 2);
    EXPECT_EQ(xmlRows[0].attributeValue(u"UR_NAME"_s), u"ПрАТ Друге"_s);
    EXPECT_EQ(xmlRows[0].attributeValue(u"UR_OPF"_s), u"230"_s);
    EXPECT_EQ(xmlRows[0].attributeValue(u"OPYS"_s), u"Частка 25%"_s);
    EXPECT_EQ(xmlRows[1].attributeValue(u"UR_OPF"_s), u"240"_s);
    EXPECT_EQ(xmlRows[1].attributeValue(u"UREDRPOU"_s), u"01234567"_s);
    EXPECT_EQ(xmlRows[1].attributeValue(u"UR_ADRES"_s), u"Київ"_s);

    // 2. The tables go; the report opened again is rebuilt from Report.xml and shows the same.
    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QStringList>();
    texts.clear();
    reopenReportWithEntry(main, ParticipationLine, u"TfQStv_uo"_s, u"Button1"_s,
                          [seen](QWidget* w) { *seen = shownRows(w); });
    EXPECT_EQ(*seen, *typed) << texts.join(u" / "_s).toStdString();
}

} // namespace
} // namespace vz
