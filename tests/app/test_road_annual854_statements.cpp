// The general financial statements of an annual report of the current edition (statement type 0)
// as a user meets them: item 116 ticked, both sets' statements and notes typed through
// "Фінансова звітність" and its windows, saved (dbfread, xmllint on both XML files), checked by the
// statement rules, printed with the year's periods (one LibreOffice run); the tables deleted and the
// report opened again from its Report.xml, saved once more with the same tables; and next year's
// report loaded from it with "Завантажити звіт попереднього періоду".

#include "test_road_annual_support.h"
#include "test_road_entries_support.h"
#include "test_statement_typing.h"

#include "framework/data/RowWriters.h"
#include "framework/sections/uWrongs.h"
#include "statements/general/uQFinzvit73.h"
#include "support/Files.h"
#include "support/Tools.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int StatementsItem = 116;
constexpr int UrosobItem = 1;
const QString Container = u"TfQFinzvit73"_s;
const QString TypedNotes = u"Поточна вартість запасу"_s;
const QString TypedConsolidatedNotes = u"Склад групи компаній"_s;
// As the tables keep them (the Ukrainian і as the Latin i).
const QString Notes = CleanTableText(TypedNotes, true);
const QString ConsolidatedNotes = CleanTableText(TypedConsolidatedNotes, true);

// A statement window: its class, the container's button that opens it, its OK button, what is typed.
struct TypedStatement {
    QString window;
    QString button;
    QString ok;
    StatementValues values;
};

const QList<TypedStatement>& typedStatements()
{
    static const QList<TypedStatement> all{
        {u"TfQBp73"_s,
         u"bBalans"_s,
         u"Button1"_s,
         {{u"DATE"_s, u"10.02.2016"_s},
          {u"DATE1"_s, u"31.12.2015"_s},
          {u"BP1300_03"_s, u"700"_s},
          {u"BP1300_04"_s, u"500"_s},
          {u"BP1900_03"_s, u"700"_s},
          {u"BP1900_04"_s, u"500"_s},
          {u"KERIVNYK"_s, u"Бойко Степан"_s},
          {u"BUHG"_s, u"Петренко Петро"_s}}},
        {u"TfQFp73"_s, u"bFinRez"_s, u"Button1"_s, {{u"FP2000_03"_s, u"1500"_s}, {u"FP2000_04"_s, u"1200"_s}}},
        {u"TfQRk73_1"_s,
         u"btnRk73_1"_s,
         u"btn1"_s,
         {{u"DATE"_s, u"10.02.2016"_s}, {u"RK3400_03"_s, u"300"_s}, {u"RK3400_04"_s, u"200"_s}}},
        {u"TfQRk73_2"_s,
         u"btnRk73_2"_s,
         u"btn1"_s,
         {{u"DATE"_s, u"10.02.2016"_s}, {u"RK3500_03"_s, u"40"_s}, {u"RK3500_04"_s, u"15"_s}}},
        {u"TfQVk73"_s,
         u"btnVk73"_s,
         u"btn1"_s,
         {{u"DATE"_s, u"10.02.2016"_s}, {u"VK4300_03"_s, u"900"_s}, {u"VK4300_10"_s, u"910"_s}}},
        {u"TfAIfrSPrim"_s, u"btnPrym"_s, u"Button1"_s, {{u"PRIM_OSN"_s, TypedNotes}}},
        {u"TfQBp73K"_s,
         u"bBalansK"_s,
         u"Button1"_s,
         {{u"DATE1"_s, u"31.12.2015"_s}, {u"BP1300_04"_s, u"9000"_s}, {u"KERIVNYK"_s, u"Сидоренко Марко"_s}}},
        {u"TfQFp73K"_s, u"bFinRezK"_s, u"Button1"_s, {{u"FP2000_03"_s, u"2500"_s}}},
        {u"TfQRk73k_1"_s, u"btnRk73k_1"_s, u"btn1"_s, {{u"DATE"_s, u"10.02.2016"_s}, {u"RK3400_03"_s, u"310"_s}}},
        {u"TfQRk73k_2"_s, u"btnRk73k_2"_s, u"btn1"_s, {{u"DATE"_s, u"10.02.2016"_s}, {u"RK3500_03"_s, u"41"_s}}},
        {u"TfQVk73k"_s, u"btnVk73k"_s, u"btn1"_s, {{u"DATE"_s, u"10.02.2016"_s}, {u"VK4300_03"_s, u"950"_s}}},
        {u"TfAIfrSPrimk"_s, u"btnPrymk"_s, u"Button1"_s, {{u"PRIM_OSN"_s, TypedConsolidatedNotes}}},
    };
    return all;
}

// Each statement's table with a figure typed into it, and the figure as stored.
struct StoredFigure {
    QString table;
    QString field;
    double value;
};
const QList<StoredFigure> StoredFigures{
    {u"Bp73_a"_s, u"BP1300_03"_s, 700},  {u"Bp73_a"_s, u"BP1300_04"_s, 500},   {u"Bp73_p"_s, u"BP1900_04"_s, 500},
    {u"Fp73"_s, u"FP2000_03"_s, 1500},   {u"Fp73"_s, u"FP2000_04"_s, 1200},    {u"Rk73_1"_s, u"RK3400_03"_s, 300},
    {u"Rk73_2"_s, u"RK3500_03"_s, 40},   {u"Rk73_2"_s, u"RK3500_04"_s, 15},    {u"Vk73"_s, u"VK4300_03"_s, 900},
    {u"Vk73"_s, u"VK4300_10"_s, 910},    {u"Bp73k_a"_s, u"BP1300_04"_s, 9000}, {u"Fp73k"_s, u"FP2000_03"_s, 2500},
    {u"Rk73k_1"_s, u"RK3400_03"_s, 310}, {u"Rk73k_2"_s, u"RK3500_03"_s, 41},   {u"Vk73k"_s, u"VK4300_03"_s, 950},
};

// The statements' elements inside z:Fin-general, in the order the regulator's schema takes them.
const QStringList GeneralChildren = {u"z:DTSBP73_A"_s,   u"z:DTSBP73_P"_s,   u"z:DTSFP73"_s,    u"z:DTSRK73_1"_s,
                                     u"z:DTSRK73_2"_s,   u"z:DTSVK73"_s,     u"z:DTSBP73K_A"_s, u"z:DTSBP73K_P"_s,
                                     u"z:DTSFP73K"_s,    u"z:DTSRK73K_1"_s,  u"z:DTSRK73K_2"_s, u"z:DTSVK73K"_s,
                                     u"z:DTSIFRSPRIM"_s, u"z:DTSIFRSPRIMK"_s};

// The issuer's address on the first page of item 1, which the balance's address is made of.
const QList<TypedBox> Address = {
    {"E_POST", u"01001"_s, u"01001"_s},
    {"E_ADRES", u"Київ"_s, u"Київ"_s},
    {"E_STREET", u"вул. Хрещатик, 1"_s, u"вул. Хрещатик, 1"_s},
};

// Every statement of both sets typed in the container window.
void typeEveryStatement(QWidget* container)
{
    for (const TypedStatement& s : typedStatements())
        typeStatement(container, s.button, s.window, s.ok, s.values);
}

QString cell(const QJsonArray& rows, const QString& field)
{
    return rows.isEmpty() ? QString() : rows[0].toObject()[field].toString();
}

class AnnualStatementsRoad : public AnnualSectionRoad {
protected:
    // Item 1's address typed and item 116 ticked, every statement typed, then `inContents`; saved
    // into `first`.
    void createWithStatements(std::function<void(QWidget*)> inContents = {})
    {
        createWithEntry(
            UrosobItem, u"TfAUrosob854"_s, u"Button1"_s, [](QWidget* w) { typeBoxes(w, Address); },
            [inContents](QWidget* z) {
                tickLine(childOf<QListWidget>(z, u"clbZmist"_s), StatementsItem);
                inEntryWindow(z, StatementsItem, Container, u"bOk"_s, typeEveryStatement);
                if (inContents)
                    inContents(z);
            });
        ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    }

    // The bytes of every statement table of `folder`.
    static QMap<QString, QByteArray> statementBytes(const QString& folder)
    {
        QMap<QString, QByteArray> bytes;
        for (const QString& file : finzvit::TfQFinzvit73::StatementFiles())
            bytes[file] = support::fileBytes(folder + u'/' + file);
        return bytes;
    }

    void setYear(int year)
    {
        auto* box = childOf<QComboBox>(main, u"cbAZvit_god"_s);
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), QString::number(year));
    }

    // A new report of 2016 loaded from `first` with "Завантажити звіт попереднього періоду": whether
    // item 116 is ticked then; `inContents` works in its contents window after the load.
    bool nextYearFromFirst(const std::function<void(QWidget*)>& inContents)
    {
        setYear(2016);
        texts.clear();
        answerModal(named(u"fSetDir"_s), [this](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        bool ticked = false;
        const auto made = std::make_shared<bool>(false);
        answerModal(
            named(u"TfAZmist854"_s),
            [&, this](QWidget* z) {
                answerModal(named(u"fGetDir"_s), [this](QWidget* d) {
                    static_cast<FolderTreeDialog*>(d)->setSelectedFolder(first);
                    clickButton(d, u"bOk"_s);
                });
                clickButton(z, u"bFromOldZvit"_s);
                ticked = childOf<QListWidget>(z, u"clbZmist"_s)->item(StatementsItem)->checkState() == Qt::Checked;
                inContents(z);
            },
            made);
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        EXPECT_TRUE(*made);
        return ticked;
    }
};

TEST_F(AnnualStatementsRoad, BothSetsTypedThroughTheirWindowsAreSavedWrittenCheckedAndPrintedForTheYear)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    keepOpened();
    QString findings;
    createWithStatements([&findings](QWidget* z) {
        clickButton(z, u"bCheckzvit"_s);
        findings = fWrongs()->text();
        clickButton(z, u"bShowReport"_s);
    });
    ASSERT_FALSE(HasFatalFailure());

    // The tables hold what was typed under the annual key, the balance the issuer's address.
    for (const StoredFigure& f : StoredFigures) {
        SCOPED_TRACE((f.table + u'.' + f.field).toStdString());
        const QJsonArray rows = savedRows(f.table);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(cell(rows, f.field).toDouble(), f.value);
        EXPECT_EQ(cell(rows, u"E_EDRPOU"_s).trimmed(), Code);
        EXPECT_EQ(cell(rows, u"ZVIT_GOD"_s).toDouble(), 2015);
        EXPECT_FALSE(rows[0].toObject().contains(u"ZVIT_KV"_s));
    }
    const QJsonArray balance = savedRows(u"Bp73_a"_s);
    EXPECT_EQ(cell(balance, u"DATE1"_s), u"2015-12-31"_s);
    EXPECT_EQ(cell(balance, u"ADRES"_s), u"01001 Київ, вул. Хрещатик, 1"_s);
    // The names of the head and the accountant go from the balance into the other statements.
    EXPECT_EQ(cell(savedRows(u"Vk73"_s), u"KERIVNYK"_s), u"Бойко Степан"_s);
    EXPECT_EQ(cell(savedRows(u"IfrSPrim"_s), u"PRIM_OSN"_s), Notes);
    EXPECT_EQ(cell(savedRows(u"IfrSPrmk"_s), u"PRIM_OSN"_s), ConsolidatedNotes);

    // Both files: the statements inside z:Fin-general in their order, the contents' FIN row ticked.
    for (const QString& file : {u"Report.xml"_s, u"ReportNoRNOKPP.xml"_s}) {
        SCOPED_TRACE(file.toStdString());
        const ProcessResult lint = xmllint(first + u'/' + file);
        ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        const xml::Document doc = xml::Document::load(files::toPath(first + u'/' + file));
        const xml::Element root = doc.documentElement();
        EXPECT_TRUE(root.firstChild(u"z:Fin-empty"_s).isNull());
        const xml::Element general = root.firstChild(u"z:Fin-general"_s);
        ASSERT_FALSE(general.isNull());
        QStringList children;
        for (const xml::Element& c : general.children())
            children << c.qualifiedName();
        EXPECT_EQ(children, GeneralChildren);
        const xml::Element assets = general.firstChild(u"z:DTSBP73_A"_s).firstChild(u"z:row"_s);
        EXPECT_EQ(assets.attributeValue(u"BP1300_04"_s).toDouble(), 500);
        EXPECT_EQ(assets.attributeValue(u"DATE1"_s), u"2015-12-31T00:00:00"_s);
        for (const QString& never : {u"E_EDRPOU"_s, u"ZVIT_GOD"_s, u"ZVIT_KV"_s, u"FILL_00"_s, u"KOATYY"_s})
            EXPECT_FALSE(assets.hasAttribute(never)) << never.toStdString();
        EXPECT_EQ(general.firstChild(u"z:DTSVK73K"_s).firstChild(u"z:row"_s).attributeValue(u"VK4300_03"_s).toDouble(),
                  950);
        EXPECT_EQ(general.firstChild(u"z:DTSIFRSPRIMK"_s).firstChild(u"z:row"_s).attributeValue(u"PRIM_OSN"_s),
                  ConsolidatedNotes);
        int finRows = 0;
        for (const xml::Element& row : root.firstChild(u"z:DTSTOC"_s).children(u"z:row"_s))
            if (row.attributeValue(u"ITEMCODE"_s) == u"FIN"_s) {
                ++finRows;
                EXPECT_EQ(row.attributeValue(u"ITEMEXIST"_s), u"1"_s);
            }
        EXPECT_EQ(finRows, 1);
    }
    EXPECT_EQ(savedRows(u"Toc"_s)[StatementsItem].toObject()[u"ITEMEXIS"_s].toString().trimmed(), u"1"_s);

    // The check runs the statement rules: the balance's totals were typed without their lines.
    EXPECT_TRUE(findings.contains(u"Баланс підприємства:\r\n"_s)) << findings.toStdString();
    EXPECT_TRUE(findings.contains(u"   Рядок балансу 1300 стовпчик 3 має дорівнювати: Рядок балансу 1095 стовпчик 3 + "
                                  u"Рядок 1195 стовпчик 3 + Рядок 1200 стовпчик 3"_s))
        << findings.toStdString();
    EXPECT_FALSE(findings.contains(u"Розділ ще не підтримується"_s)) << findings.toStdString();

    // The printout: each set's statements for the year, then its notes, every word within its page.
    ASSERT_EQ(opened.size(), 1);
    const QString rtf = opened[0].toLocalFile();
    const QString text = printedText(rtf, root.path());
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(support::wordsBeyondPage(root.filePath(u"pdf/"_s + QFileInfo(rtf).completeBaseName() + u".pdf"_s)),
              QStringList());
    expectInOrder(text, 0,
                  {u"Баланс (Звіт про фінансовий стан) на 31.12.2015"_s,
                   u"Баланс 1300 700 500"_s,
                   u"Керівник Бойко Степан"_s,
                   u"Звіт про фінансові результати"_s,
                   u"за 2015 рік Форма №2"_s,
                   u"2000 1 500 1 200"_s,
                   u"Звіт про рух грошових коштів (за прямим методом) За 2015 рік"_s,
                   u"3400 300 200"_s,
                   u"Звіт про рух грошових коштів (за непрямим методом) За 2015 рік"_s,
                   u"3500 40 15 0 0"_s,
                   u"Звіт про власний капітал За 2015 рік"_s,
                   u"4300 900"_s,
                   u"Примітки до фінансової звітності"_s,
                   u"Поточна вартість запасу"_s,
                   u"Консолідований баланс (Звіт про фінансовий стан)"_s,
                   u"Баланс 1300 0 9 000"_s,
                   u"Керівник Сидоренко Марко"_s,
                   u"Консолідований звіт про фінансові результати"_s,
                   u"за 2015 рік Форма №2-к"_s,
                   u"Консолідований звіт про рух грошових коштів (за прямим методом) За 2015 рік"_s,
                   u"Консолідований звіт про рух грошових коштів (за непрямим методом) За 2015 рік"_s,
                   u"Консолідований звіт про власний капітал За 2015 рік"_s,
                   u"4300 950"_s,
                   u"Примітки до консолідованої фінансової звітності"_s,
                   u"Склад групи компаній"_s},
                  "the statements");
    EXPECT_FALSE(text.contains(u"квартал"_s));
    EXPECT_FALSE(text.contains(u"півріччя"_s));
}

TEST_F(AnnualStatementsRoad, AReportKeptOnlyAsItsReportXmlGivesBackEveryFigureAndSavesTheSameTables)
{
    createWithStatements();
    ASSERT_FALSE(HasFatalFailure());
    const QMap<QString, QByteArray> saved = statementBytes(first);
    QMap<QString, QJsonArray> rows;
    for (const StoredFigure& f : StoredFigures)
        rows[f.table] = savedRows(f.table);

    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    texts.clear();
    bool ticked = false;
    QString shown;
    reopen([&, this](QWidget* z) {
        ticked = childOf<QListWidget>(z, u"clbZmist"_s)->item(StatementsItem)->checkState() == Qt::Checked;
        inEntryWindow(z, StatementsItem, Container, u"bOk"_s, [&shown](QWidget* c) {
            const auto seen = std::make_shared<bool>(false);
            answerModal(
                named(u"TfQBp73"_s),
                [&shown](QWidget* w) {
                    auto* box = childOf<QLineEdit>(w, u"BP1300_04"_s);
                    shown = box ? box->text() : QString();
                    clickButton(w, u"Button1"_s);
                },
                seen);
            clickButton(c, u"bBalans"_s);
            EXPECT_TRUE(*seen);
        });
        saveInto(z, first);
    });
    EXPECT_TRUE(ticked);
    EXPECT_EQ(shown.remove(u' ').toDouble(), 500) << shown.toStdString();
    ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    for (const StoredFigure& f : StoredFigures)
        EXPECT_EQ(savedRows(f.table), rows[f.table]) << f.table.toStdString();
    const QMap<QString, QByteArray> again = statementBytes(first);
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        EXPECT_EQ(again.value(it.key()), it.value()) << it.key().toStdString();
}

// A report of 2015 with every placement made, of each statement type, comes back from its
// Report.xml alone with every row.
TEST_F(AnnualStatementsRoad, AWholeReportOfEachStatementTypeReopenedFromItsReportXmlAloneKeepsEveryRow)
{
    expectEveryRowBackFromReportXmlAlone(
        u"TfAZmist854"_s, 2015, {u"Titlist"_s, u"Toc"_s, u"Tocz"_s, u"Extparts"_s},
        {u"licence"_s, u"z_kredit"_s, u"oblig_ip"_s, u"prav_fon"_s},
        [this](const std::function<void(QWidget*)>& tickAll) { ASSERT_TRUE(createAndSave(tickAll)); });
}

TEST_F(AnnualStatementsRoad, NextYearsReportTakesTheClosingFiguresAsItsOpeningOnesAndTheYearsDates)
{
    createWithStatements();
    ASSERT_FALSE(HasFatalFailure());
    const QString next = root.filePath(u"next"_s);
    ASSERT_TRUE(QDir().mkpath(next));
    EXPECT_TRUE(nextYearFromFirst([&, this](QWidget* z) { saveInto(z, next); }));
    ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    const auto rowOf = [&next](const QString& table) {
        const QJsonArray rows = support::dbfreadRows(next + u'/' + table + u".dbf"_s);
        return rows.isEmpty() ? QJsonObject() : rows[0].toObject();
    };
    const auto number = [](const QJsonObject& row, const QString& field) { return row[field].toString().toDouble(); };
    const auto empty = [](const QJsonObject& row, const QString& field) { return row[field].isNull(); };
    // The closing balance opens the year; the year's own column starts empty.
    const QJsonObject assets = rowOf(u"Bp73_a"_s);
    EXPECT_EQ(number(assets, u"BP1300_03"_s), 500);
    EXPECT_TRUE(empty(assets, u"BP1300_04"_s));
    EXPECT_EQ(number(rowOf(u"Bp73_p"_s), u"BP1900_03"_s), 500);
    EXPECT_EQ(number(rowOf(u"Bp73k_a"_s), u"BP1300_03"_s), 9000);
    EXPECT_EQ(assets[u"KERIVNYK"_s].toString(), u"Бойко Степан"_s);
    // The dates of the new year: the codes block's date a year on, the balance at its end.
    EXPECT_EQ(assets[u"DATE"_s].toString(), u"2017-01-01"_s);
    EXPECT_EQ(assets[u"DATE1"_s].toString(), u"2016-12-31"_s);
    EXPECT_EQ(assets[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(number(assets, u"ZVIT_GOD"_s), 2016);
    // Last year's figures become the previous year's.
    const QJsonObject results = rowOf(u"Fp73"_s);
    EXPECT_EQ(number(results, u"FP2000_04"_s), 1500);
    EXPECT_TRUE(empty(results, u"FP2000_03"_s));
    const QJsonObject direct = rowOf(u"Rk73_1"_s);
    EXPECT_EQ(number(direct, u"RK3400_04"_s), 300);
    EXPECT_EQ(direct[u"DATE"_s].toString(), u"2017-01-01"_s);
    const QJsonObject indirect = rowOf(u"Rk73_2"_s);
    EXPECT_EQ(number(indirect, u"RK3500_05"_s), 40);
    EXPECT_EQ(number(indirect, u"RK3500_06"_s), 15);
    EXPECT_TRUE(empty(indirect, u"RK3500_03"_s));
    EXPECT_EQ(number(rowOf(u"Rk73k_2"_s), u"RK3500_05"_s), 41);
    // Each column's closing equity opens, adjusts and closes the new year.
    const QJsonObject equity = rowOf(u"Vk73"_s);
    for (const QString& line : {u"4000"_s, u"4095"_s, u"4300"_s}) {
        EXPECT_EQ(number(equity, u"VK"_s + line + u"_03"_s), 900) << line.toStdString();
        EXPECT_EQ(number(equity, u"VK"_s + line + u"_10"_s), 910) << line.toStdString();
    }
    EXPECT_EQ(number(rowOf(u"Vk73k"_s), u"VK4095_03"_s), 950);
    // The notes are taken over whole.
    EXPECT_EQ(rowOf(u"IfrSPrim"_s)[u"PRIM_OSN"_s].toString(), Notes);
}

// The statements' carry-over answers that it loaded whatever the earlier folder held (each entry
// window answers so), and the contents tick every item whose window answers so: last year's report
// without statements ticks item 116 all the same, and its statements start empty.
TEST_F(AnnualStatementsRoad, LastYearsReportWithoutStatementsTicksTheStatementsItemWhichStartsEmpty)
{
    createWithEntry(UrosobItem, u"TfAUrosob854"_s, u"Button1"_s, [](QWidget* w) { typeBoxes(w, Address); });
    ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(savedRows(u"Toc"_s)[StatementsItem].toObject()[u"ITEMEXIS"_s].toString().trimmed(), u"0"_s);
    QString shown = u"?"_s;
    EXPECT_TRUE(nextYearFromFirst([&shown](QWidget* z) {
        inEntryWindow(z, StatementsItem, Container, u"bOk"_s, [&shown](QWidget* c) {
            answerModal(named(u"TfQBp73"_s), [&shown](QWidget* w) {
                auto* box = childOf<QLineEdit>(w, u"BP1300_03"_s);
                shown = box ? box->text() : u"?"_s;
                clickButton(w, u"Button1"_s);
            });
            clickButton(c, u"bBalans"_s);
        });
        static_cast<QDialog*>(z)->reject();
    }));
    EXPECT_TRUE(shown.trimmed().isEmpty()) << shown.toStdString();
}

} // namespace
} // namespace vz
