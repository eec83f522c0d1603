// The issuer's identification, its service providers, its participation in other entities, its
// separate subdivisions and the web address of its financial statements as a user meets them in
// a new annual report: typed into their windows, saved, read back by dbfread and xmllint, the
// tables deleted and the report opened again from its Report.xml, the same values shown.

#include "test_road_annual_support.h"

#include "support/Files.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

// Each number picks one entry of the report's contents. A test hands the same number and window
// class to createWithEntry and later to reopenWithEntry, so what was typed is read back through
// the same window; number and class have to be changed together.
constexpr int UrosobLine = 1;
constexpr int ObslugLine = 21;
constexpr int StvUoLine = 22;
constexpr int OrgstrLine = 23;
constexpr int FinzvitLine = 43;

// The tests share one order of steps: createWithEntry types and saves, savedRows and xmlRowsOf
// read the result, removeTables clears the tables, reopenWithEntry shows the entry again. Table
// checks have to stand before removeTables, since savedRows has no table left to read after it.
class AnnualIssuerRoad : public AnnualSectionRoad {
protected:
    // The tables go; the folder holds Report.xml alone.
    void removeTables()
    {
        support::removeTables(first);
        // A table left behind could feed the reopened window, and the later comparison would then
        // pass without proving anything about Report.xml. QDir matches these patterns in either
        // letter case. ASSERT_TRUE leaves only this method when it fails; the calling test carries
        // on with the failure recorded.
        ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
        // Messages of the first save are dropped, so the texts printed when a comparison after
        // reopening fails come from the reopening alone.
        texts.clear();
    }

    static QString attribute(const xml::Element& row, const QString& name) { return row.attributeValue(name); }
};

// Each entry gives the field, the text typed and the text expected in the table. The names are
// typed with the Latin i that the tables keep, which is why both texts are equal here; with the
// Ukrainian letter the third one would have to differ.
const QList<TypedBox> UrosobPage1 = {
    {"SHORT_NA", u"ПрАТ Сiтка"_s, u"ПрАТ Сiтка"_s},
    {"E_CONT", u"804"_s, u"804"_s},
    {"E_OBL", u"80000"_s, u"80000"_s},
    {"E_POST", u"01001"_s, u"01001"_s},
    {"E_ADRES", u"Київ"_s, u"Київ"_s},
    {"E_STREET", u"вул. Хрещатик, 1"_s, u"вул. Хрещатик, 1"_s},
    {"F_ADRES", u"Луцьк"_s, u"Луцьк"_s},
    {"E_MAIL", u"info@sitka.ua"_s, u"info@sitka.ua"_s},
};
const QList<TypedBox> UrosobPage2 = {
    {"OZN_ROZ", u"2"_s, u"2"_s},       {"CAT_PID", u"3"_s, u"3"_s},
    {"KVED1", u"64.19"_s, u"64.19"_s}, {"KVED_NM1", u"Грошове посередництво"_s, u"Грошове посередництво"_s},
    {"ST_UPR", u"3"_s, u"3"_s},        {"ST_UPRI", u"Рада директорiв"_s, u"Рада директорiв"_s},
};

TEST_F(AnnualIssuerRoad, TheIssuersIdentificationTypedOnBothPagesComesBackFromReportXml)
{
    // The window's lambda captures by value, so results leave it through shared pointers: the copy
    // inside and the one here point to the same map.
    auto shown = std::make_shared<QMap<QString, QString>>();
    auto ticked = std::make_shared<bool>(false);
    createWithEntry(UrosobLine, u"TfAUrosob854"_s, u"Button1"_s, [=](QWidget* w) {
        auto* pages = childOf<QTabWidget>(w, u"PageControl1"_s);
        // The page is set even for the first tab, so the typing doesn't depend on the tab the
        // window opens with. Each list is typed while its own page is in front.
        pages->setCurrentIndex(0);
        typeBoxes(w, UrosobPage1);
        pages->setCurrentIndex(1);
        typeBoxes(w, UrosobPage2);
        // The click toggles the box, so it ends up ticked only if it started clear; the state is
        // read back here and checked after the save.
        clickButton(w, u"OZN_SUSP"_s);
        *ticked = childOf<QCheckBox>(w, u"OZN_SUSP"_s)->isChecked();
        *shown = shownBoxes(w, UrosobPage1 + UrosobPage2);
    });
    // Everything below reads files written by this save, so a failed save ends the test here and
    // prints the messages the user saw.
    ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(*ticked);

    const QJsonArray rows = savedRows(u"Urosob_o"_s);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    // Neither the code nor the year is among the typed boxes; both come from the report itself.
    // The year is parsed with toInt, which gives 0 for text such as 2015.0, so the column has to
    // read back as a plain whole number.
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(row[u"ZVIT_GOD"_s].toString().toInt(), 2015);
    for (const TypedBox& b : UrosobPage1 + UrosobPage2)
        EXPECT_EQ(row[QString::fromLatin1(b.field)].toString().trimmed(), b.stored) << b.field;
    EXPECT_EQ(row[u"OZN_SUSP"_s].toString(), u"1"_s);

    // Report.xml names the short name and the other structure as the regulator does.
    const QList<xml::Element> xmlRows = xmlRowsOf(u"Report.xml"_s, u"z:DTSUROSOB_O"_s);
    ASSERT_EQ(xmlRows.size(), 1);
    EXPECT_EQ(attribute(xmlRows[0], u"SHORT_NAME"_s), u"ПрАТ Сiтка"_s);
    EXPECT_EQ(attribute(xmlRows[0], u"ST_UPR_IN"_s), u"Рада директорiв"_s);
    EXPECT_EQ(attribute(xmlRows[0], u"E_OBL"_s), u"80000"_s);
    // Finding the table's shorter name absent shows that the field was renamed on the way out, not
    // written under both names.
    EXPECT_FALSE(xmlRows[0].hasAttribute(u"SHORT_NA"_s));
    EXPECT_FALSE(xmlRows[0].hasAttribute(u"NUM_GOS"_s));

    removeTables();
    auto seen = std::make_shared<QMap<QString, QString>>();
    auto tickedAgain = std::make_shared<bool>(false);
    reopenWithEntry(UrosobLine, u"TfAUrosob854"_s, u"Button1"_s, [=](QWidget* w) {
        *seen = shownBoxes(w, UrosobPage1 + UrosobPage2);
        *tickedAgain = childOf<QCheckBox>(w, u"OZN_SUSP"_s)->isChecked();
    });
    // The comparison is with what the boxes showed before saving, not with the typed literals, so
    // formatting done by a box affects both sides alike.
    EXPECT_EQ(*seen, *shown) << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(*tickedAgain);
}

TEST_F(AnnualIssuerRoad, AServiceProviderTypedIntoTheGridKeepsItsPersonalNumbersOutOfTheSecondFile)
{
    auto typed = std::make_shared<QStringList>();
    createWithEntry(ObslugLine, u"TfAObslug854"_s, u"Button1"_s, [=](QWidget* w) {
        // Values go in by column position. An empty string holds the place of a column left blank,
        // as in the eighth and fourteenth; leaving one out would shift every later value by a
        // column.
        typeRow(w,
                {u"ТОВ Аудит"_s,
                 u"1234567890"_s,
                 u"19900101-12345"_s,
                 u"Товариство з обмеженою відповідальністю"_s,
                 u"01234567"_s,
                 u"Україна"_s,
                 u"Київська"_s,
                 QString(),
                 u"01001"_s,
                 u"Київ"_s,
                 u"вул. Хрещатик, 1"_s,
                 u"Л-15"_s,
                 u"АПУ"_s,
                 QString(),
                 u"044 1234567"_s,
                 u"69.20"_s,
                 u"Аудит"_s,
                 QString(),
                 QString(),
                 QString(),
                 QString(),
                 u"аудит"_s});
        *typed = shownRows(w, {});
    });
    ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    ASSERT_EQ(typed->size(), 1);

    const QJsonArray rows = savedRows(u"Obslug"_s);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    // The legal form, country and region were typed as words, and the table keeps their codes:
    // Україна becomes 804, for example.
    EXPECT_EQ(row[u"OB_OPF"_s].toString().trimmed(), u"240"_s);
    EXPECT_EQ(row[u"OB_CONT"_s].toString().trimmed(), u"804"_s);
    EXPECT_EQ(row[u"OB_OBL"_s].toString().trimmed(), u"UA32000000000030281"_s);
    EXPECT_EQ(row[u"RNOKPP"_s].toString().trimmed(), u"1234567890"_s);
    EXPECT_EQ(row[u"OBSTREET"_s].toString().trimmed(), u"вул. Хрещатик, 1"_s);

    // The full file is checked first: it proves that the personal numbers reach the XML at all, so
    // their absence from the second file means they were withheld.
    const QList<xml::Element> full = xmlRowsOf(u"Report.xml"_s, u"z:DTSOBSLUG"_s);
    ASSERT_EQ(full.size(), 1);
    EXPECT_EQ(attribute(full[0], u"RNOKPP"_s), u"1234567890"_s);
    EXPECT_EQ(attribute(full[0], u"UNZR"_s), u"19900101-12345"_s);
    EXPECT_EQ(attribute(full[0], u"OB_NAME"_s), u"ТОВ Аудит"_s);
    const QList<xml::Element> withheld = xmlRowsOf(u"ReportNoRNOKPP.xml"_s, u"z:DTSOBSLUG"_s);
    ASSERT_EQ(withheld.size(), 1);
    // The attributes have to be missing altogether; an empty value would still fail. The code
    // checked after them shows that the rest of the row stays.
    EXPECT_FALSE(withheld[0].hasAttribute(u"RNOKPP"_s));
    EXPECT_FALSE(withheld[0].hasAttribute(u"UNZR"_s));
    EXPECT_EQ(attribute(withheld[0], u"OBEDRPOU"_s), u"01234567"_s);

    removeTables();
    auto seen = std::make_shared<QStringList>();
    reopenWithEntry(ObslugLine, u"TfAObslug854"_s, u"Button1"_s, [=](QWidget* w) { *seen = shownRows(w, {}); });
    EXPECT_EQ(*seen, *typed) << texts.join(u" / "_s).toStdString();
}

TEST_F(AnnualIssuerRoad, TwoEntitiesTheIssuerParticipatesInComeBackWithTheirAssets)
{
    auto typed = std::make_shared<QStringList>();
    createWithEntry(StvUoLine, u"TfAStv_uo"_s, u"Button1"_s, [=](QWidget* w) {
        typeRow(w,
                {u"1"_s, u"ТОВ Перше"_s, u"Товариство з обмеженою відповідальністю"_s, u"Київ"_s, u"01234567"_s,
                 u"25"_s, u"0"_s, u"25"_s});
        typeRow(
            w,
            {u"2"_s, u"ПрАТ Друге"_s, u"Акціонерне товариство"_s, u"Одеса"_s, u"76543210"_s, u"10"_s, u"5"_s, u"15"_s});
        // The memo belongs to the grid's current row, here the second one just typed, so this text
        // is saved with ПрАТ Друге. Typed before the second typeRow, it would go to the first
        // entity.
        auto* memo = childOf<QPlainTextEdit>(w, u"ACTYVE"_s);
        memo->setFocus();
        typeText(memo, u"Обладнання"_s);
        *typed = shownRows(w, {u"ACTYVE"_s});
    });
    ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    // Two grid rows and the memo's text make three entries.
    ASSERT_EQ(typed->size(), 3);

    const QJsonArray rows = savedRows(u"Stv_uo"_s);
    ASSERT_EQ(rows.size(), 2);
    QStringList forms, names;
    for (const QJsonValue& v : rows) {
        forms << v.toObject()[u"UR_OPF"_s].toString().trimmed();
        names << v.toObject()[u"UR_NAME"_s].toString().trimmed();
    }
    // The rows are saved in the opposite order to the typing: form 230 comes before 240, and ПрАТ
    // Друге before ТОВ Перше. The row indexes used below, in the table and in the XML, rely on
    // this.
    EXPECT_EQ(forms, (QStringList{u"230"_s, u"240"_s}));
    EXPECT_EQ(names, (QStringList{u"ПрАТ Друге"_s, u"ТОВ Перше"_s}));
    EXPECT_EQ(rows[0].toObject()[u"ACTYVE"_s].toString(), u"Обладнання"_s);

    const QList<xml::Element> xmlRows = xmlRowsOf(u"Report.xml"_s, u"z:DTSSTV_UO"_s);
    ASSERT_EQ(xmlRows.size(), 2);
    EXPECT_EQ(attribute(xmlRows[0], u"UR_NAME"_s), u"ПрАТ Друге"_s);
    EXPECT_EQ(attribute(xmlRows[0], u"ACTYVE"_s), u"Обладнання"_s);
    EXPECT_EQ(attribute(xmlRows[1], u"UREDRPOU"_s), u"01234567"_s);
    // Compared as a number, so 25 and 25.00 both pass.
    EXPECT_EQ(attribute(xmlRows[1], u"PC_PR"_s).toDouble(), 25);

    removeTables();
    auto seen = std::make_shared<QStringList>();
    reopenWithEntry(StvUoLine, u"TfAStv_uo"_s, u"Button1"_s, [=](QWidget* w) { *seen = shownRows(w, {u"ACTYVE"_s}); });
    EXPECT_EQ(*seen, *typed) << texts.join(u" / "_s).toStdString();
}

TEST_F(AnnualIssuerRoad, ASubdivisionsStreetGoesOutAsOsStreetAndComesBackIntoItsField)
{
    auto typed = std::make_shared<QStringList>();
    createWithEntry(OrgstrLine, u"TfAOrgstr854"_s, u"Button1"_s, [=](QWidget* w) {
        typeRow(w,
                {u"1"_s, u"Фiлiя Захiд"_s, u"Філія"_s, u"Україна"_s, u"Львівська"_s, u"79000"_s, QString(), u"Луцьк"_s,
                 u"пл. Ринок, 1"_s});
        // The pairs are spelled out because the loop can't deduce an element type from bare nested
        // braces.
        for (const auto& [memo, text] :
             {std::pair{u"OS_FUNC"_s, u"Продаж"_s}, std::pair{u"URL"_s, u"https://sitka.ua/filii"_s}}) {
            auto* edit = childOf<QPlainTextEdit>(w, memo);
            edit->setFocus();
            typeText(edit, text);
        }
        *typed = shownRows(w, {u"OS_FUNC"_s, u"URL"_s});
    });
    ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    const QJsonArray rows = savedRows(u"Orgstr"_s);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[u"OS_TYPE"_s].toString(), u"1"_s);
    EXPECT_EQ(row[u"OS_CONT"_s].toString(), u"804"_s);
    EXPECT_EQ(row[u"OS_STREE"_s].toString().trimmed(), u"пл. Ринок, 1"_s);
    EXPECT_EQ(row[u"URL"_s].toString(), u"https://sitka.ua/filii"_s);

    const QList<xml::Element> xmlRows = xmlRowsOf(u"Report.xml"_s, u"z:DTSORGSTR"_s);
    ASSERT_EQ(xmlRows.size(), 1);
    EXPECT_EQ(attribute(xmlRows[0], u"OS_STREET"_s), u"пл. Ринок, 1"_s);
    EXPECT_FALSE(xmlRows[0].hasAttribute(u"OS_STREE"_s));
    EXPECT_EQ(attribute(xmlRows[0], u"OS_FUNC"_s), u"Продаж"_s);

    removeTables();
    auto seen = std::make_shared<QStringList>();
    reopenWithEntry(OrgstrLine, u"TfAOrgstr854"_s, u"Button1"_s, [=](QWidget* w) {
        *seen = shownRows(w, {u"OS_FUNC"_s, u"URL"_s});
    });
    // The typed row includes the street, so equality also needs OS_STREET to be mapped back to the
    // shorter table field; otherwise that column would come back empty.
    EXPECT_EQ(*seen, *typed) << texts.join(u" / "_s).toStdString();
}

TEST_F(AnnualIssuerRoad, TheStatementsWebAddressTypedIsCheckedSavedAndComesBack)
{
    auto findings = std::make_shared<QStringList>();
    // The second lambda runs the check in the contents window, after the entry window has been
    // filled in.
    createWithEntry(
        FinzvitLine, u"TfAFinzvit"_s, u"Button1"_s,
        [](QWidget* w) {
            auto* memo = childOf<QPlainTextEdit>(w, u"URL_ZVIT"_s);
            memo->setFocus();
            typeText(memo, u"https://sitka.ua/zvit"_s);
        },
        [findings](QWidget* z) { *findings = checkReport(z); });
    ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    // The findings are a flat list in which a section's heading is followed by its result. indexOf
    // gives -1 for a missing heading, and at + 1 would then be 0, the list's first line, so the
    // heading is asserted first. If the heading were the last line, value would return an empty
    // string and the comparison would fail.
    const qsizetype at = findings->indexOf(u"III.2. Річна фінансова звітність:"_s);
    ASSERT_GE(at, 0) << findings->join(u'\n').toStdString();
    EXPECT_EQ(findings->value(at + 1), u"   Не містить критичних помилок"_s);

    const QJsonArray rows = savedRows(u"Finzvit"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"URL_ZVIT"_s].toString(), u"https://sitka.ua/zvit"_s);
    const QList<xml::Element> xmlRows = xmlRowsOf(u"Report.xml"_s, u"z:DTSFINZVIT"_s);
    ASSERT_EQ(xmlRows.size(), 1);
    EXPECT_EQ(attribute(xmlRows[0], u"URL_ZVIT"_s), u"https://sitka.ua/zvit"_s);

    removeTables();
    auto seen = std::make_shared<QString>();
    reopenWithEntry(FinzvitLine, u"TfAFinzvit"_s, u"Button1"_s,
                    [=](QWidget* w) { *seen = childOf<QPlainTextEdit>(w, u"URL_ZVIT"_s)->toPlainText(); });
    EXPECT_EQ(*seen, u"https://sitka.ua/zvit"_s) << texts.join(u" / "_s).toStdString();
}

} // namespace
} // namespace vz
