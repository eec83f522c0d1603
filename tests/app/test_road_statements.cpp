// The general financial statements as a user meets them in a new quarterly report of 2024: the
// statement templates laid with the report, the balance typed through "Фінансова звітність" and
// its balance window, saved (dbfread, xmllint, z:Fin-general or a lone z:Fin-empty), the tables
// deleted and the report opened again from its Report.xml, saved once more to the same Report.xml;
// and "Перевірити звіт" on a balance that does not add up.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"
#include "test_statement_typing.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/files/Selection.h"
#include "framework/sections/uWrongs.h"
#include "statements/general/StatementWindows.h"
#include "statements/general/uQFinzvit73.h"
#include "support/Files.h"

#include <QFont>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;
using finzvit::TfQFinzvit73;

constexpr int StatementsLine = 32; // under national standards
constexpr int StatementsAltLine = 33;
const QString Container = u"TfQFinzvit73"_s;

const QStringList GeneralChildren = {u"z:DTSBP73_A"_s,   u"z:DTSBP73_P"_s,   u"z:DTSFP73"_s,    u"z:DTSRK73_1"_s,
                                     u"z:DTSRK73_2"_s,   u"z:DTSVK73"_s,     u"z:DTSBP73K_A"_s, u"z:DTSBP73K_P"_s,
                                     u"z:DTSFP73K"_s,    u"z:DTSRK73K_1"_s,  u"z:DTSRK73K_2"_s, u"z:DTSVK73K"_s,
                                     u"z:DTSIFRSPRIM"_s, u"z:DTSIFRSPRIMK"_s};

bool entryWindowsBuilt()
{
    std::unique_ptr<tBaseForm> w(finzvit::CreateStatementWindow(u"TfQBp73"_s));
    return w != nullptr;
}

xml::Element reportElement(const QString& folder, const QString& name, xml::Document& doc)
{
    doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
    return doc.documentElement().firstChild(name);
}

QStringList described(const xml::Element& e)
{
    QStringList lines;
    describe(e, 0, lines);
    return lines;
}

// The issuer's address typed into the title page.
void typeAddress(QWidget* contents)
{
    roadtest::inEntryWindow(contents, 0, u"TfQTitlist854"_s, u"Button1"_s, [](QWidget* t) {
        for (const auto& [name, text] :
             {std::pair{u"dbedtE_POST"_s, u"01001"_s}, std::pair{u"dbedtE_ADRES"_s, u"м. Київ"_s},
              std::pair{u"dbedtE_STREET"_s, u"вул. Хрещатик, 1"_s}}) {
            auto* edit = childOf<QLineEdit>(t, name);
            edit->setFocus();
            edit->selectAll();
            typeText(edit, text);
        }
    });
}

// Opens "Фінансова звітність" from the contents (from `line`), clicks "Баланс" and types `values`
// (field -> text) into the balance window, closed with its "Ok".
void typeBalance(QWidget* contents, const QList<std::pair<QString, QString>>& values, int line = StatementsLine)
{
    roadtest::inEntryWindow(contents, line, Container, u"bOk"_s, [values](QWidget* c) {
        typeStatement(c, u"bBalans"_s, u"TfQBp73"_s, u"Button1"_s, values);
    });
}

class StatementsRoad : public roadtest::SectionRoad {};

TEST_F(StatementsRoad, ANewReportHoldsTheStatementTemplatesAndWithNothingTypedWritesALoneFinEmpty)
{
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Баланс"_s, [](QWidget*, QListWidget* list) {
        const QString work = Selection::instance().WorkDir;
        const QString templates = Folders::GetTemplatesPath(u"Quarter"_s);
        for (const QString& file : TfQFinzvit73::StatementFiles()) {
            SCOPED_TRACE(file.toStdString());
            ASSERT_TRUE(files::existsNoCase(files::toPath(work), file));
            if (file.endsWith(u".dbf"_s)) {
                const QStringList fields = support::dbfreadFields(work + u'/' + file);
                EXPECT_FALSE(fields.isEmpty());
                EXPECT_EQ(fields, support::dbfreadFields(templates + u'/' + file));
            }
        }
        tickLine(list, StatementsLine);
        tickLine(list, StatementsAltLine);
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const QStringList names = elementNames(first);
    EXPECT_EQ(names.count(u"z:Fin-empty"_s), 1) << names.join(u' ').toStdString();
    EXPECT_FALSE(names.contains(u"z:Fin-general"_s));
    xml::Document doc;
    EXPECT_TRUE(reportElement(first, u"z:Fin-empty"_s, doc).children().isEmpty());
    // Both entries are flagged; the statements went in once, as their templates.
    const QJsonObject zmist = support::dbfreadRows(first + u"/Zmist.dbf"_s)[0].toObject();
    EXPECT_EQ(zmist[u"INF_7"_s].toString(), u"1"_s);
    EXPECT_EQ(zmist[u"INF_8"_s].toString(), u"1"_s);
    EXPECT_EQ(support::dbfreadRows(first + u"/Bp73_a.dbf"_s).size(), 1); // the balance always has its row
    EXPECT_TRUE(support::dbfreadRows(first + u"/Rk73_1.dbf"_s).isEmpty());
}

// The statements in the datasets as the entry windows leave them, saved from the contents.
TEST_F(StatementsRoad, TheStatementsAreSavedIntoTheirTablesAndReportXmlAndComeBackFromIt)
{
    const QString second = root.filePath(u"second"_s);
    ASSERT_TRUE(QDir().mkpath(second));
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Баланс"_s, [](QWidget* z, QListWidget* list) {
        typeAddress(z);
        tickLine(list, StatementsLine);
        if (entryWindowsBuilt()) {
            typeBalance(z, {{u"DATE1"_s, u"30.06.2024"_s}, {u"BP1300_04"_s, u"1234,5"_s}});
            return;
        }
        data::DataSet& bp = *dmFinzvit73().ds(u"adodsBp73_a"_s);
        bp.first();
        bp.edit();
        bp.setValue(u"DATE1"_s, QDate(2024, 6, 30));
        bp.setValue(u"BP1300_04"_s, 1234.5);
        bp.post();
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    // The tables hold what was typed, and the address composed from the title page.
    const QJsonObject bp = support::dbfreadRows(first + u"/Bp73_a.dbf"_s)[0].toObject();
    EXPECT_EQ(bp[u"BP1300_04"_s].toString(), u"1234.5"_s);
    EXPECT_EQ(bp[u"DATE1"_s].toString(), u"2024-06-30"_s);
    EXPECT_EQ(bp[u"ADRES"_s].toString(), u"01001 м. Київ, вул. Хрещатик, 1"_s);
    EXPECT_EQ(bp[u"E_EDRPOU"_s].toString().trimmed(), Code);

    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    xml::Document doc;
    const xml::Element general = reportElement(first, u"z:Fin-general"_s, doc);
    ASSERT_FALSE(general.isNull());
    EXPECT_TRUE(doc.documentElement().firstChild(u"z:Fin-empty"_s).isNull());
    QStringList children;
    for (const xml::Element& c : general.children())
        children << c.qualifiedName();
    EXPECT_EQ(children, GeneralChildren);
    const xml::Element row = general.firstChild(u"z:DTSBP73_A"_s).firstChild(u"z:row"_s);
    ASSERT_FALSE(row.isNull());
    EXPECT_EQ(row.attributeValue(u"BP1300_04"_s), u"1234.5"_s);
    EXPECT_EQ(row.attributeValue(u"DATE1"_s), u"2024-06-30T00:00:00"_s);
    const QStringList attributes = row.attributeNames();
    for (const QString& never : {u"FILL_00"_s, u"E_EDRPOU"_s, u"ZVIT_GOD"_s, u"ZVIT_KV"_s, u"KOATYY"_s})
        EXPECT_FALSE(attributes.contains(never)) << never.toStdString();
    for (const xml::Element& r : general.firstChild(u"z:DTSFP73"_s).children(u"z:row"_s))
        EXPECT_FALSE(r.attributeNames().contains(u"FST_OZN"_s));
    const QStringList written = described(general);

    // Rebuilt from Report.xml alone: every statement table back, the same Report.xml saved again.
    support::removeTables(first);
    ASSERT_TRUE(reopenReport(main, [this, second](QWidget* z) {
        for (const QString& file : TfQFinzvit73::StatementFiles())
            EXPECT_TRUE(files::existsNoCase(files::toPath(first), file)) << file.toStdString();
        saveInto(z, second);
    })) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(support::dbfreadRows(first + u"/Bp73_a.dbf"_s)[0].toObject()[u"BP1300_04"_s].toString(), u"1234.5"_s);
    xml::Document again;
    EXPECT_EQ(described(reportElement(second, u"z:Fin-general"_s, again)), written);
}

// The second statements entry alone ticked: what was typed through it is saved as through the first.
TEST_F(StatementsRoad, TheSecondStatementsEntryAloneSavesTheStatementsTypedThroughIt)
{
    if (!entryWindowsBuilt())
        GTEST_SKIP() << "the entry windows are not built";
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Баланс"_s, [](QWidget* z, QListWidget* list) {
        typeAddress(z);
        tickLine(list, StatementsAltLine);
        typeBalance(z, {{u"DATE1"_s, u"30.06.2024"_s}, {u"BP1300_04"_s, u"1234,5"_s}}, StatementsAltLine);
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    const QJsonObject bp = support::dbfreadRows(first + u"/Bp73_a.dbf"_s)[0].toObject();
    EXPECT_EQ(bp[u"BP1300_04"_s].toString(), u"1234.5"_s);
    EXPECT_EQ(bp[u"ADRES"_s].toString(), u"01001 м. Київ, вул. Хрещатик, 1"_s);
    const QJsonObject zmist = support::dbfreadRows(first + u"/Zmist.dbf"_s)[0].toObject();
    EXPECT_EQ(zmist[u"INF_7"_s].toString(), u"2"_s);
    EXPECT_EQ(zmist[u"INF_8"_s].toString(), u"1"_s);
    xml::Document doc;
    const xml::Element row =
        reportElement(first, u"z:Fin-general"_s, doc).firstChild(u"z:DTSBP73_A"_s).firstChild(u"z:row"_s);
    ASSERT_FALSE(row.isNull());
    EXPECT_EQ(row.attributeValue(u"BP1300_04"_s), u"1234.5"_s);
}

// Whether each line of the error list is bold.
QList<bool> boldLines(const QTextEdit* edit)
{
    QList<bool> out;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        bool bold = false;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            bold = bold || (it.fragment().length() > 0 && it.fragment().charFormat().fontWeight() >= QFont::Bold);
        out << bold;
    }
    return out;
}

TEST_F(StatementsRoad, TheCheckOfABalanceThatDoesNotAddUpPutsItsBlockInBold)
{
    if (!entryWindowsBuilt())
        GTEST_SKIP() << "the statement entry windows are not built";
    const auto lines = std::make_shared<QStringList>();
    const auto bold = std::make_shared<QList<bool>>();
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Баланс"_s, [lines, bold](QWidget* z, QListWidget* list) {
        tickLine(list, StatementsLine);
        tickLine(list, StatementsAltLine);
        typeBalance(z,
                    {{u"DATE1"_s, u"30.06.2024"_s},
                     {u"BP1001_04"_s, u"1500,25"_s},
                     {u"BP1002_04"_s, u"300"_s},
                     {u"BP1000_04"_s, u"1000"_s}});
        *lines = checkReport(z);
        *bold = boldLines(fWrongs()->mMyWrongs);
        fWrongs()->close();
    }));
    const QString finding = u"   Рядок балансу 1000 стовпчик 4 має дорівнювати: Рядок балансу 1001 стовпчик 4 - "
                            u"Рядок 1002 стовпчик 4  (1200,25)."_s;
    const qsizetype head = lines->indexOf(u"Баланс підприємства:"_s);
    ASSERT_GE(head, 0) << lines->join(u'\n').toStdString();
    EXPECT_EQ(lines->count(u"Баланс підприємства:"_s), 1); // both entries ticked: checked once
    const qsizetype at = lines->indexOf(finding);
    ASSERT_GT(at, head) << lines->join(u'\n').toStdString();
    ASSERT_EQ(bold->size(), lines->size());
    EXPECT_TRUE(bold->at(head));
    EXPECT_TRUE(bold->at(at));
    // The results block of the same set holds: its clean line follows it, not bold.
    const qsizetype results = lines->indexOf(u"Звіт про фінансові результати підприємства:"_s);
    ASSERT_GT(results, at);
    EXPECT_EQ(lines->value(results + 1), u"   Не містить критичних помилок"_s);
    EXPECT_FALSE(bold->at(results));
}

// A direct cash flow typed without its date or its lines 3400-3415, and a consolidated equity
// figure of line 4111 (in its table of its own): their figures are not saved, and the check says so.
TEST_F(StatementsRoad, TheCheckNamesEachStatementWhoseTypedFiguresWillNotBeSaved)
{
    if (!entryWindowsBuilt())
        GTEST_SKIP() << "the statement entry windows are not built";
    const auto lines = std::make_shared<QStringList>();
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Баланс"_s, [lines](QWidget* z, QListWidget* list) {
        tickLine(list, StatementsLine);
        roadtest::inEntryWindow(z, StatementsLine, Container, u"bOk"_s, [](QWidget* c) {
            typeStatement(c, u"bBalans"_s, u"TfQBp73"_s, u"Button1"_s,
                          {{u"DATE1"_s, u"30.06.2024"_s}, {u"BP1300_04"_s, u"1234,5"_s}});
            typeStatement(c, u"btnRk73_1"_s, u"TfQRk73_1"_s, u"btn1"_s, {{u"RK3000_03"_s, u"100"_s}});
            typeStatement(c, u"btnVk73k"_s, u"TfQVk73k"_s, u"btn1"_s, {{u"VK4111_03"_s, u"5"_s}});
        });
        *lines = checkReport(z);
        fWrongs()->close();
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    const QString direct = u"Звіт про рух грошових коштів (за прямим методом):"_s;
    const QString equity = u"Консолідований звіт про власний капітал:"_s;
    const QString notSaved = u"   Звіт не заповнено (немає дати звіту, рядків 3400, 3405 і 3415 стовпчик 3 та "
                             u"приміток), тому його показники не будуть збережені і записані у файл звіту"_s;
    const QString equityNotSaved = u"   Звіт не заповнено (немає дати звіту, рядків 4000 і 4300 стовпчик 3 та "
                                   u"приміток), тому його показники не будуть збережені і записані у файл звіту"_s;
    const qsizetype at = lines->indexOf(direct);
    ASSERT_GE(at, 0) << lines->join(u'\n').toStdString();
    EXPECT_EQ(lines->value(at + 1), notSaved);
    const qsizetype k = lines->indexOf(equity);
    ASSERT_GE(k, 0) << lines->join(u'\n').toStdString();
    EXPECT_EQ(lines->value(k + 1), equityNotSaved);
    // The statements not typed are not named; the individual indirect flow and equity stay quiet.
    EXPECT_FALSE(lines->contains(u"Звіт про рух грошових коштів (за непрямим методом):"_s));
    EXPECT_FALSE(lines->contains(u"Звіт про власний капітал:"_s));

    // As the check said: the statements' tables hold no row, and Report.xml files none of them.
    EXPECT_TRUE(support::dbfreadRows(first + u"/Rk73_1.dbf"_s).isEmpty());
    EXPECT_TRUE(support::dbfreadRows(first + u"/Vk73k2.dbf"_s).isEmpty());
    EXPECT_EQ(support::dbfreadRows(first + u"/Bp73_a.dbf"_s)[0].toObject()[u"BP1300_04"_s].toString(), u"1234.5"_s);
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    xml::Document doc;
    const xml::Element general = reportElement(first, u"z:Fin-general"_s, doc);
    ASSERT_FALSE(general.isNull());
    EXPECT_TRUE(general.firstChild(u"z:DTSRK73_1"_s).children().isEmpty());
}

} // namespace
} // namespace vz
