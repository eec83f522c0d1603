// Item 1, the basic information about the issuer, as a user meets it in a new quarterly report:
// a value typed into each kind of its controls and a founder into its grid, saved, read back by
// dbfread and xmllint, the tables deleted and the report opened again from its Report.xml, the
// same values shown.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "support/Files.h"

#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int UrosobLine = 1;
const QString Class = u"TfQUrosob_o72"_s;

// Typed into the edits, field by field (code page 866 has no "і": the Latin letter stands in).
const QList<std::pair<QString, QString>> Typed = {
    {u"DAT_GOS"_s, u"04.03.2001"_s},      {u"STATUT"_s, u"2500000,5"_s},
    {u"PERS_KL"_s, u"120"_s},             {u"KVED1"_s, u"64.19"_s},
    {u"KVED_NM1"_s, u"Iншi {грошовi} послуги"_s}, {u"FND_PCNT"_s, u"25"_s},
    {u"NAC_BANK"_s, u"АТ Банк"_s},        {u"NAC_RAH"_s, u"UA213223130000026007233566001"_s},
};
const QString Bodies = u"Загальнi збори, наглядова рада"_s;
const QString Region = u"Вінницька"_s; // the classifier's own letters
const QStringList Founder = {u"ТОВ Засновник"_s, u"30000001"_s, u"м. Вiнниця"_s};

// Picks the drop-down's entry of `text` with the keyboard.
void choose(QComboBox* box, const QString& text)
{
    const int at = box->findText(text);
    ASSERT_GE(at, 0) << text.toStdString();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < at; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

const QStringList Numbers = {u"STATUT"_s, u"PERS_KL"_s, u"FND_PCNT"_s};

// What the window shows: each typed edit (a number by its value, however it is written), the
// region, the memo, the founders' grid.
QStringList shown(QWidget* w)
{
    QStringList out;
    for (const auto& [field, text] : Typed) {
        QString t = childOf<QLineEdit>(w, field)->text();
        out << (Numbers.contains(field) ? QString::number(t.replace(u',', u'.').toDouble()) : t);
    }
    out << childOf<QComboBox>(w, u"dbcbeE_OBL"_s)->currentText();
    out << shownRows(w, {u"ORG_UPR"_s});
    return out;
}

class UrosobRoad : public roadtest::SectionRoad {};

TEST_F(UrosobRoad, TheIssuersInformationTypedIntoEachControlComesBackWhenTheReportOpensFromItsReportXml)
{
    auto typed = std::make_shared<QStringList>();
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Сiтка"_s, [typed](QWidget* z, QListWidget* list) {
        tickLine(list, UrosobLine);
        roadtest::inEntryWindow(z, UrosobLine, Class, u"btn1"_s, [typed](QWidget* w) {
            // The title's name is shown, not edited here.
            auto* name = childOf<QLineEdit>(w, u"dbedtE_NAME"_s);
            EXPECT_EQ(name->text(), u"ПрАТ Сiтка"_s);
            EXPECT_TRUE(name->isReadOnly());
            for (const auto& [field, text] : Typed) {
                auto* edit = childOf<QLineEdit>(w, field);
                edit->setFocus();
                typeText(edit, text);
            }
            choose(childOf<QComboBox>(w, u"dbcbeE_OBL"_s), Region);
            auto* memo = childOf<QPlainTextEdit>(w, u"ORG_UPR"_s);
            memo->setFocus();
            typeText(memo, Bodies);
            typeRow(w, Founder);
            *typed = shown(w);
        });
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    // The tables as dbfread reads them.
    const QJsonArray issuers = support::dbfreadRows(first + u"/Urosob_o.dbf"_s);
    ASSERT_EQ(issuers.size(), 1);
    const QJsonObject issuer = issuers[0].toObject();
    EXPECT_EQ(issuer[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(issuer[u"DAT_GOS"_s].toString(), u"2001-03-04"_s);
    EXPECT_EQ(issuer[u"STATUT"_s].toString(), u"2500000.5"_s);
    EXPECT_EQ(issuer[u"PERS_KL"_s].toString(), u"120"_s);
    EXPECT_EQ(issuer[u"FND_PCNT"_s].toString(), u"25"_s);
    EXPECT_EQ(issuer[u"KVED_NM1"_s].toString().trimmed(), u"Iншi {грошовi} послуги"_s);
    EXPECT_EQ(issuer[u"NAC_RAH"_s].toString().trimmed(), u"UA213223130000026007233566001"_s);
    EXPECT_TRUE(issuer[u"E_OBL"_s].toString().startsWith(u"UA05"_s)) << issuer[u"E_OBL"_s].toString().toStdString();
    EXPECT_EQ(issuer[u"ORG_UPR"_s].toString(), Bodies);
    const QJsonArray founders = support::dbfreadRows(first + u"/Urosob_f.dbf"_s);
    ASSERT_EQ(founders.size(), 1);
    EXPECT_EQ(founders[0].toObject()[u"FND_NAME"_s].toString().trimmed(), Founder[0]);
    EXPECT_EQ(founders[0].toObject()[u"FND_EDRP"_s].toString().trimmed(), Founder[1]);
    EXPECT_EQ(founders[0].toObject()[u"FND_ADDR"_s].toString().trimmed(), Founder[2]);

    // Report.xml: well formed, both elements, the founder's code under the regulator's name.
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const QStringList names = elementNames(first);
    EXPECT_TRUE(names.contains(u"z:DTSUROSOB_O"_s));
    EXPECT_TRUE(names.contains(u"z:DTSUROSOB_F"_s));
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    const xml::Element row = doc.documentElement().firstChild(u"z:DTSUROSOB_F"_s).firstChild(u"z:row"_s);
    ASSERT_FALSE(row.isNull());
    EXPECT_EQ(row.attributeValue(u"FND_EDRPOU"_s), Founder[1]);
    EXPECT_FALSE(row.hasAttribute(u"FND_EDRP"_s));
    const xml::Element issuerRow = doc.documentElement().firstChild(u"z:DTSUROSOB_O"_s).firstChild(u"z:row"_s);
    ASSERT_FALSE(issuerRow.isNull());
    EXPECT_EQ(issuerRow.attributeValue(u"KVED1"_s), u"64.19"_s);

    // The tables go; "Відкрити існуючий звіт" rebuilds them from Report.xml, and the window shows
    // what was typed.
    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QStringList>();
    texts.clear();
    ASSERT_TRUE(reopenReport(main, [seen](QWidget* z) {
        roadtest::inEntryWindow(z, UrosobLine, Class, u"btn1"_s, [seen](QWidget* w) { *seen = shown(w); });
    })) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(*seen, *typed);
    EXPECT_TRUE(typed->contains(Region));
    EXPECT_TRUE(typed->contains(Bodies));
}

} // namespace
} // namespace vz
