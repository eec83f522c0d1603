// The loads of an annual report of the current edition and the help its sections call, on the
// user's road: "Завантажити звіт попереднього періоду" from last year's folder (the register's
// folder proposed, the note from the earlier contents, each enabled item ticked when its section
// brought rows, a disabled one never asked), "Завантажити з проміжної інформації" from a
// quarterly Report.xml this program saved (the sections that take its tables ticked, a stand-in
// named, a file of another issuer or the annual schema refused with nothing changed), and the
// title page's help button.

#include "test_create_support.h"
#include "test_gui_support.h"

#include "annual/current/AnnualHelp.h"
#include "annual/current/uAZmist854.h"
#include "app/uMain.h"
#include "framework/contents/ContentsWindow.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/sections/Section.h"
#include "framework/sections/StubSection.h"
#include "framework/sections/XmlTables.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "framework/widgets/HelpWindow.h"
#include "framework/widgets/uProgressBar.h"
#include "platform/Codepage.h"
#include "platform/Settings.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/dbf/DbfTable.h"
#include "support/Files.h"
#include "support/FolderTables.h"
#include "support/SectionRecords.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
using namespace vz::guitest;

namespace {

const QString CloseQuery = u"Зберегти річну інформацію?"_s;
const QString YearQuestion = u"УВАГА! При завантаженні річної регулярної інформації попереднього періоду деякі дані "
                             u"можуть бути втрачені. Завантажити дані?"_s;
const QString InterimQuestion =
    u"УВАГА! При завантаженні проміжної регулярної інформації деякі дані можуть бути втрачені. Завантажити дані?"_s;


// Item `item` of the contents held by a standard section of `table`, keyed and read as the
// contents' own windows are.
Section& putSection(TfAZmist854& z, int item, const QString& table)
{
    auto* s = new Section(support::AnnualTableRecord(table), &z);
    KeyLineWindow(*s, z.reportContext());
    s->CopyEmptyTableRik(QString(), Selection::instance().WorkDir, 0);
    s->ReadFromTable();
    z.setLineForm(item, s);
    return *s;
}

// The rows of `field` in a dataset, in order.
QStringList column(data::DataSet& ds, const QString& field)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.fieldByName(field).displayText();
    return out;
}

void addRow(data::DataSet& ds, const QList<std::pair<QString, QVariant>>& values)
{
    if (!ds.isActive())
        ds.open();
    ds.append();
    for (const auto& [field, value] : values)
        ds.setValue(field, value);
    ds.post();
}

// Rows written into a table of a folder.
void writeRows(const QString& folder, const QString& table, const QList<QList<std::pair<QString, QVariant>>>& rows)
{
    data::DbfConnection conn(u"adocEarlier"_s);
    conn.setFolder(files::toPath(folder));
    conn.open();
    data::DataSet ds(u"adodsEarlier"_s);
    ds.setConnection(&conn);
    ds.setCommandText(u"select * from "_s + table);
    ds.open();
    for (const auto& row : rows)
        addRow(ds, row);
    ds.applyUpdates();
}

bool progressShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TfProgressBar*>(w) && w->isVisible())
            return true;
    return false;
}

QList<int> tickedItems(TfAZmist854& z)
{
    QList<int> t;
    for (int i = 0; i < z.lineCount(); ++i)
        if (z.isTicked(i))
            t << i;
    return t;
}

class Annual854Loads : public guitest::RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        parent = root.filePath(u"reports"_s);
        ASSERT_TRUE(QDir().mkpath(parent));
        responder = std::make_unique<msg::ResponderGuard>([this](const msg::MessageRequest& r) {
            boxes.append(r);
            if (r.text == CloseQuery || r.text == u"Зберегти проміжну інформацію?"_s)
                return msg::Answer::No;
            return msg::answersOf(r.buttons).first();
        });
    }
    void TearDown() override
    {
        responder.reset();
        RoadTest::TearDown();
    }

    QWidget* program()
    {
        if (!main) {
            main = showProgram();
            addIssuer(main);
        }
        return main;
    }

    // A new annual report of 2024 for issuer type 2 without placements, made with "Створити новий
    // звіт"; `inContents` runs in its contents window, which is closed after it.
    void annualRoad(const std::function<void(TfAZmist854&)>& inContents)
    {
        QWidget* m = program();
        apptest::click(childOf<QRadioButton>(m, u"rgReportType_2"_s));
        auto* year = childOf<QComboBox>(m, u"cbAZvit_god"_s);
        year->lineEdit()->clear();
        QTest::keyClicks(year->lineEdit(), u"2024"_s);
        apptest::click(childOf<QRadioButton>(m, u"rgAE_type_2"_s));
        runContents(u"TfAZmist854"_s, [&](QWidget* z) { inContents(*static_cast<TfAZmist854*>(z)); });
    }

    // The quarterly report of quarter 3 of 2024; `inContents` runs in its contents window.
    void quarterlyRoad(const std::function<void(ContentsForm&)>& inContents)
    {
        QWidget* m = program();
        apptest::click(childOf<QRadioButton>(m, u"rgReportType_1"_s));
        typePeriod(m, u"2024"_s, u"3"_s);
        runContents(u"fQZmist"_s, [&](QWidget* z) { inContents(*static_cast<ContentsForm*>(z)); });
    }

    void runContents(const QString& name, const std::function<void(QWidget*)>& inContents)
    {
        answerModal(named(u"fSetDir"_s), [this](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        const auto answered = std::make_shared<bool>(false);
        answerModal(
            named(name),
            [inContents](QWidget* z) {
                inContents(z);
                static_cast<QDialog*>(z)->reject();
            },
            answered);
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        ASSERT_TRUE(*answered);
    }

    // "Завантажити звіт попереднього періоду" with `folder` chosen in the folder dialog; the folder
    // the dialog opened on goes to `proposed`.
    static void loadYear(TfAZmist854& z, const QString& folder, QString* proposed = nullptr)
    {
        answerModal(named(u"fGetDir"_s), [folder, proposed](QWidget* d) {
            auto* dialog = static_cast<FolderTreeDialog*>(d);
            if (proposed)
                *proposed = dialog->selectedFolder();
            dialog->setSelectedFolder(folder);
            clickButton(d, u"bOk"_s);
        });
        clickButton(&z, u"bFromOldZvit"_s);
    }

    static void loadInterim(TfAZmist854& z, const QString& file) { support::pickFile(&z, u"btnLoadFromQ"_s, file); }

    QStringList texts() const
    {
        QStringList t;
        for (const msg::MessageRequest& r : boxes)
            t << r.text;
        return t;
    }

    // An earlier annual report's folder: its templates, the title's row of `year` for `issuer`,
    // licences with two rows, an empty officials' table, item 100's table with a row, and the
    // contents note in TocZ (from 2010) or Zmist (before).
    QString earlierFolder(const QString& name, int year, const QString& issuer = Code)
    {
        const QString dir = root.filePath(name);
        EXPECT_TRUE(QDir().mkpath(dir));
        Folders::CopyAllFiles(Folders::GetTemplatesPath(u"Annual/854"_s), dir, true);
        writeRows(dir, u"Titlist"_s, {{{u"E_EDRPOU"_s, issuer}, {u"ZVIT_GOD"_s, year}}});
        writeRows(dir, u"Licence"_s,
                  {{{u"L_DIYAL"_s, u"Брокерська"_s}, {u"ZVIT_GOD"_s, year}}, {{u"L_DIYAL"_s, u"Дилерська"_s}}});
        writeRows(dir, u"Zmdeproz"_s, {{{u"ZVIT_GOD"_s, year}}});
        if (year >= NewEditionYear) {
            writeRows(dir, u"TocZ"_s,
                      {{{u"E_EDRPOU"_s, issuer}, {u"ZVIT_GOD"_s, year}, {u"PRIM"_s, u"Нотатка з TocZ"_s}}});
        } else {
            Folders::myCopyFile(u"Zmist.dbf"_s, Folders::GetTemplatesPath(u"Annual/cp"_s), dir, true);
            Folders::myCopyFile(u"Zmist.dbt"_s, Folders::GetTemplatesPath(u"Annual/cp"_s), dir, true);
            writeRows(dir, u"Zmist"_s, {{{u"PRIM"_s, u"Нотатка Zmist"_s}}});
        }
        return dir;
    }

    QString parent;
    QWidget* main = nullptr;
};

struct YearCase {
    const char* what;
    int year;
    QString issuer;
    QStringList removed;  // files taken out of the earlier folder
    bool loads;           // the sections came over
    QString note;         // the note afterwards
    QStringList messages; // after the question
};

TEST_F(Annual854Loads, LastYearsReportTicksTheEnabledItemsWhoseTablesHadRowsAndTakesItsNote)
{
    program();
    const QString tocz = u"Нотатка з TocZ"_s;
    const YearCase cases[] = {
        {"a report of 2012", 2012, Code, {}, true, tocz, {}},
        {"a report of 2009", 2009, Code, {}, true, u"Нотатка Zmist"_s, {}},
        {"another issuer's, after Yes",
         2012,
         u"87654321"_s,
         {},
         true,
         tocz,
         {u"У вказаній директорії знаходиться річна регулярна інформація іншого підприємства (ідентифікаційний "
          u"код 87654321). Завантажити ці дані?"_s}},
        {"a report of 2009 without Zmist.dbt",
         2009,
         Code,
         {u"Zmist.dbt"_s},
         false,
         QString(),
         {u"У вказаній директорії немає файлу Zmist.dbt. Завантажити цю річну регулярну інформацію неможливо."_s}},
        {"a folder without the title",
         2012,
         Code,
         {u"Titlist.dbf"_s, u"Titlist.dbt"_s},
         false,
         QString(),
         {u"У вказаній директорії немає файлу Titlist.dbf. Завантажити цю річну регулярну інформацію неможливо."_s}},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString earlier = earlierFolder(u"earlier-%1-%2"_s.arg(c.year).arg(c.issuer), c.year, c.issuer);
        for (const QString& f : c.removed)
            QFile::remove(earlier + u'/' + f);
        // The register keeps last year's report elsewhere: the dialog opens there.
        const QString registered = root.filePath(u"registered"_s);
        ASSERT_TRUE(QDir().mkpath(registered));
        onReference([&](sql::Database& db) {
            db.exec(u"delete from Report"_s);
            db.exec(u"insert into Report (r_edrpou, r_type, r_zvit_god, r_path) values (?, 2, 2023, ?)"_s,
                    {Code, registered});
        });
        boxes.clear();
        QString proposed, note;
        QList<int> ticked;
        QStringList licences, officials, shareholdings;
        bool progressLeft = true;
        annualRoad([&](TfAZmist854& z) {
            Section& licence = putSection(z, 15, u"Licence"_s);
            Section& person = putSection(z, 9, u"Person_p"_s);
            // Item 100 is not enabled for issuer type 2 without placements.
            Section& disabled = putSection(z, 100, u"Zmdeproz"_s);
            addRow(person.dataSet(), {{u"P_I_B"_s, u"Наявний"_s}});
            tickLine(z.clbZmist, 9);
            loadYear(z, earlier, &proposed);
            progressLeft = progressShown();
            ticked = tickedItems(z);
            note = childOf<QPlainTextEdit>(&z, u"dbmPrim"_s)->toPlainText();
            licences = column(licence.dataSet(), u"L_DIYAL"_s);
            officials = column(person.dataSet(), u"P_I_B"_s);
            shareholdings = column(disabled.dataSet(), u"ZVIT_GOD"_s);
        });
        EXPECT_EQ(proposed, registered);
        EXPECT_EQ(texts(), QStringList{YearQuestion} + c.messages + QStringList{CloseQuery});
        EXPECT_FALSE(progressLeft);
        // The officials' earlier table had no rows: their item keeps its tick and its rows. The
        // statements' web address takes last year's files whatever they hold, and counts as loaded;
        // so do the statements, which take whatever last year's tables hold of them. The liabilities
        // and the fixed assets come over whatever the folder held.
        const QList<int> expected = c.loads ? QList<int>{0, 9, 15, 16, 18, 43, 116, 117} : QList<int>{0, 9};
        EXPECT_EQ(ticked, expected);
        EXPECT_EQ(note, c.note);
        EXPECT_EQ(licences, c.loads ? (QStringList{u"Брокерська"_s, u"Дилерська"_s}) : QStringList{});
        EXPECT_EQ(officials, QStringList{u"Наявний"_s});
        EXPECT_TRUE(shareholdings.isEmpty());
    }
}

// The rows of a folder's table as dbfread reads them, each field's text.
QList<QJsonObject> storedRows(const QString& folder, const QString& table)
{
    QList<QJsonObject> rows;
    for (const QJsonValue& v : support::dbfreadRows(folder + u'/' + table + u".dbf"_s))
        rows << v.toObject();
    return rows;
}

TEST_F(Annual854Loads, LastYearsLiabilitiesAssetsAuditorsAndDividendsComeOverAsTheirRulesSayWhateverTheFolderLacks)
{
    // Mortgage bonds and fund certificates placed: the overdue payments and the fund's net assets
    // are items of the report.
    apptest::click(childOf<QRadioButton>(program(), u"rgReportType_2"_s));
    for (const QString& placed : {u"cbARozm_io"_s, u"cbARozm_fon"_s})
        apptest::click(childOf<QCheckBox>(main, placed));
    const QString earlier = earlierFolder(u"earlier-2023"_s, 2023);
    // Liabilities: last year's totals and an empty bond table, no bank credits table at all.
    writeRows(earlier, u"Zobovyaz"_s, {{{u"ZB_KREDT"_s, 5}, {u"ZB_RAZOM"_s, 5}}});
    // Fixed assets, overdue payments, the fund's net assets, bank credits: no table at all.
    for (const QString& table : {u"Z_kredit"_s, u"Osn_zasb"_s, u"Borg"_s, u"Cha_fon"_s})
        for (const QString& ext : {u".dbf"_s, u".dbt"_s})
            QFile::remove(earlier + u'/' + table + ext);
    // Auditors: the older table laid empty beside its filled successor.
    ASSERT_TRUE(Folders::myCopyFile(u"Audit.dbf"_s, Folders::GetTemplatesPath(u"Annual/cp"_s), earlier, true));
    Folders::myCopyFile(u"Audit.dbt"_s, Folders::GetTemplatesPath(u"Annual/cp"_s), earlier, true);
    writeRows(earlier, u"Auditinf"_s, {{{u"NAMEUR"_s, u"Аудитор минулого року"_s}}});
    // Dividends: a table of the layout before the decision's date, with two rows.
    support::createTable(earlier, u"Dyvidend"_s,
                         {u"E_EDRPOU C 10"_s, u"ZVIT_GOD N 4 0"_s, u"NAR_APZ N 20 6"_s, u"DPP_APZ D"_s});
    writeRows(earlier, u"Dyvidend"_s,
              {{{u"NAR_APZ"_s, 1.25}, {u"DPP_APZ"_s, QDate(2023, 5, 4)}}, {{u"NAR_APZ"_s, 9.5}}});
    ASSERT_EQ(storedRows(earlier, u"Audit"_s).size(), 0);
    ASSERT_EQ(storedRows(earlier, u"Auditinf"_s).size(), 1);
    ASSERT_EQ(storedRows(earlier, u"Dyvidend"_s).size(), 2);
    ASSERT_FALSE(QFile::exists(earlier + u"/Z_kredit.dbf"_s));

    QList<int> ticked;
    QStringList credits, bonds, totals, assets, auditors, dividends, decided, overdue, funds;
    int dividendRows = -1;
    QString work;
    QList<QJsonObject> dividendsOnDisk;
    const QString saved = root.filePath(u"saved-2024"_s);
    ASSERT_TRUE(QDir().mkpath(saved));
    annualRoad([&](TfAZmist854& z) {
        work = Selection::instance().WorkDir;
        const auto section = [&z](int item) -> Section& { return *static_cast<Section*>(z.lineForm(item)); };
        // This year's figures typed and not saved.
        addRow(section(18).dataSet(0), {{u"ZB_KREDT"_s, 7}});
        addRow(section(18).dataSet(1), {{u"ZBK_TYPE"_s, u"Кредит цього року"_s}});
        addRow(section(18).dataSet(2), {{u"ZBO_TYPE"_s, u"Облігації цього року"_s}});
        addRow(section(16).dataSet(0), {{u"OS_VVPV"_s, 3}});
        addRow(section(107).dataSet(0), {{u"KL_30"_s, 4}});
        addRow(section(112).dataSet(0), {{u"NAME_FON"_s, u"Фонд цього року"_s}});
        loadYear(z, earlier);
        ticked = tickedItems(z);
        totals = column(section(18).dataSet(0), u"ZB_KREDT"_s);
        credits = column(section(18).dataSet(1), u"ZBK_TYPE"_s);
        bonds = column(section(18).dataSet(2), u"ZBO_TYPE"_s);
        assets = column(section(16).dataSet(0), u"OS_VVPV"_s);
        overdue = column(section(107).dataSet(0), u"KL_30"_s);
        funds = column(section(112).dataSet(0), u"NAME_FON"_s);
        auditors = column(section(44).dataSet(0), u"NAMEUR"_s);
        data::DataSet& dividend = section(98).dataSet(0);
        dividendRows = dividend.recordCount();
        dividends = column(dividend, u"NAR_APP"_s);
        decided = column(dividend, u"DPP_APP"_s);
        // The carried row waits for the save.
        dividendsOnDisk = storedRows(work, u"Dyvidend"_s);
        saveInto(&z, saved);
    });
    for (int item : {16, 18, 44, 98, 107, 112})
        EXPECT_TRUE(ticked.contains(item)) << item;
    // The earlier totals replace this year's; the detail table the earlier folder lacks keeps this
    // year's rows, the one it holds empty ends empty.
    EXPECT_EQ(totals, QStringList{u"5"_s});
    EXPECT_EQ(credits, QStringList{u"Кредит цього року"_s});
    EXPECT_TRUE(bonds.isEmpty()) << bonds.join(u", "_s).toStdString();
    EXPECT_EQ(assets, QStringList{u"3"_s});
    EXPECT_EQ(overdue, QStringList{u"4"_s});
    EXPECT_EQ(funds, QStringList{u"Фонд цього року"_s});
    EXPECT_EQ(auditors, QStringList{u"Аудитор минулого року"_s});
    EXPECT_EQ(dividendRows, 1);
    EXPECT_EQ(dividends, QStringList{u"1,25"_s});
    EXPECT_EQ(decided, QStringList{QString()});
    EXPECT_TRUE(dividendsOnDisk.isEmpty());

    // Saved, the tables hold what the windows showed (dbfread).
    EXPECT_TRUE(texts().contains(u"Річну інформацію збережено"_s)) << texts().join(u" / "_s).toStdString();
    const QList<QJsonObject> savedTotals = storedRows(saved, u"Zobovyaz"_s);
    ASSERT_EQ(savedTotals.size(), 1);
    EXPECT_EQ(savedTotals[0][u"ZB_KREDT"_s].toString().toDouble(), 5);
    EXPECT_TRUE(storedRows(saved, u"Z_oblig"_s).isEmpty());
    // This year's rows of the tables last year's folder lacked, in their tables and in Report.xml.
    const QString xml = saved + u"/Report.xml"_s;
    EXPECT_EQ(support::xmllint(xml).exitCode, 0);
    const struct {
        QString table, field, value;
    } kept[] = {
        {u"Z_kredit"_s, u"ZBK_TYPE"_s, u"Кредит цього року"_s},
        {u"Borg"_s, u"KL_30"_s, u"4"_s},
        {u"Cha_fon"_s, u"NAME_FON"_s, u"Фонд цього року"_s},
    };
    for (const auto& k : kept) {
        SCOPED_TRACE(k.table.toStdString());
        const QList<QJsonObject> rows = storedRows(saved, k.table);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0][k.field].toString(), k.value);
        const support::ProcessResult filed = support::run(
            u"xmllint"_s,
            {u"--xpath"_s, u"string(//*[local-name()='DTS%1']/*[1]/@%2)"_s.arg(k.table.toUpper(), k.field), xml});
        EXPECT_EQ(filed.out.trimmed(), k.value) << filed.err.toStdString();
    }
    const QList<QJsonObject> savedAssets = storedRows(saved, u"Osn_zasb"_s);
    ASSERT_EQ(savedAssets.size(), 1);
    EXPECT_EQ(savedAssets[0][u"OS_VVPV"_s].toString().toDouble(), 3);
    const QList<QJsonObject> savedAuditors = storedRows(saved, u"Auditinf"_s);
    ASSERT_EQ(savedAuditors.size(), 1);
    EXPECT_EQ(savedAuditors[0][u"NAMEUR"_s].toString(), u"Аудитор минулого року"_s);
    const QList<QJsonObject> savedDividends = storedRows(saved, u"Dyvidend"_s);
    ASSERT_EQ(savedDividends.size(), 1);
    EXPECT_EQ(savedDividends[0][u"NAR_APP"_s].toString().toDouble(), 1.25);
    EXPECT_TRUE(savedDividends[0][u"DPP_APP"_s].isNull()) << savedDividends[0][u"DPP_APP"_s].toString().toStdString();
}

// Last year's table keeps a figure to more decimals, or more whole digits, than this year's field:
// the carry-over tells the table, the row, the field and the figure, and the rows typed stay.
TEST_F(Annual854Loads, AnEarlierFigureItsFieldWouldRoundOrCannotHoldIsRefusedByNameAndTheTypedRowStays)
{
    struct FigureCase {
        const char* what;
        int width, decimals; // of last year's closing figure, which opens this year
        double value;
        QString message;
    };
    const FigureCase cases[] = {
        {"a fifth decimal", 20, 6, 3.12345,
         u"Розділ \"4.3. Інформація про основні засоби (за залишковою вартістю)\": Таблиця \"Osn_zasb\", рядок 1: "
         u"Число 3.12345 не вміщується в поле OS_VVPV без округлення (знаків після коми не більше 4)"_s},
        {"twelve whole digits", 20, 2, 123456789012.0,
         u"Розділ \"4.3. Інформація про основні засоби (за залишковою вартістю)\": Таблиця \"Osn_zasb\", рядок 1: "
         u"Число 123456789012 не вміщується в поле OS_VVPV (ширина поля 16)"_s},
    };
    program();
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString earlier = earlierFolder(u"earlier-figures-%1"_s.arg(&c - cases), 2023);
        // Last year's table of this year's shape, its closing figure kept wider.
        QList<dbf::FieldDef> fields = dbf::Table::readFields(files::toPath(earlier + u"/Osn_zasb.dbf"_s));
        for (dbf::FieldDef& f : fields)
            if (f.name.compare(u"OS_VVKV"_s, Qt::CaseInsensitive) == 0) {
                f.width = c.width;
                f.decimals = c.decimals;
            }
        dbf::Table::create(files::toPath(earlier + u"/Osn_zasb.dbf"_s), fields);
        writeRows(earlier, u"Osn_zasb"_s, {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2023}, {u"OS_VVKV"_s, c.value}}});
        const QJsonArray earlierRows = support::dbfreadRows(earlier + u"/Osn_zasb.dbf"_s);
        ASSERT_EQ(earlierRows.size(), 1);
        boxes.clear();
        QStringList assets;
        QJsonArray workBefore, workAfter;
        annualRoad([&](TfAZmist854& z) {
            const QString work = Selection::instance().WorkDir;
            Section& fixed = *static_cast<Section*>(z.lineForm(16));
            // This year's figure typed and not saved.
            addRow(fixed.dataSet(0), {{u"OS_VVPV"_s, 3}});
            workBefore = support::dbfreadRows(work + u"/Osn_zasb.dbf"_s);
            loadYear(z, earlier);
            assets = column(fixed.dataSet(0), u"OS_VVPV"_s);
            workAfter = support::dbfreadRows(work + u"/Osn_zasb.dbf"_s);
        });
        EXPECT_TRUE(
            texts().contains(u"Звіт попереднього періоду не завантажено, звіт залишено без змін.\n"_s + c.message))
            << texts().join(u" / "_s).toStdString();
        EXPECT_EQ(assets, QStringList{u"3"_s});
        EXPECT_EQ(workAfter, workBefore);
        EXPECT_EQ(support::dbfreadRows(earlier + u"/Osn_zasb.dbf"_s), earlierRows);
    }
}

// Last year's folder holds a figure its field would round in an item before the licences (the
// officials) or after them (the fixed assets): nothing comes over, the work folder's tables, the
// rows shown, the ticks and the note stay as they were, and the message names the section.
TEST_F(Annual854Loads, AFigureRefusedInAnEarlyOrALateItemCarriesNothingOverAndNamesTheSection)
{
    struct StopCase {
        const char* what;
        QString table, field;
        QString message;
    };
    const StopCase cases[] = {
        {"an early item", u"Person_p"_s, u"STAGE"_s,
         u"Розділ \"2.2. Інформація щодо посадових осіб\": Таблиця \"Person_p\", рядок 1: Число 1.123456 не вміщується "
         u"в поле STAGE без округлення (знаків після коми не більше 2)"_s},
        {"a late item", u"Osn_zasb"_s, u"OS_VVKV"_s,
         u"Розділ \"4.3. Інформація про основні засоби (за залишковою вартістю)\": Таблиця \"Osn_zasb\", рядок 1: "
         u"Число 1.123456 не вміщується в поле OS_VVPV без округлення (знаків після коми не більше 4)"_s},
    };
    program();
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString earlier = earlierFolder(u"earlier-stop-%1"_s.arg(&c - cases), 2023);
        QList<dbf::FieldDef> fields = dbf::Table::readFields(files::toPath(earlier + u'/' + c.table + u".dbf"_s));
        for (dbf::FieldDef& f : fields)
            if (f.name.compare(c.field, Qt::CaseInsensitive) == 0) {
                f.width = 12;
                f.decimals = 6;
            }
        dbf::Table::create(files::toPath(earlier + u'/' + c.table + u".dbf"_s), fields);
        writeRows(earlier, c.table, {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2023}, {c.field, 1.123456}}});
        boxes.clear();
        QList<int> ticksBefore, ticksAfter;
        QString noteAfter;
        QStringList licencesAfter;
        QMap<QString, QJsonArray> before, after;
        QMap<QString, QByteArray> filesBefore, filesAfter;
        const QStringList tables{u"Licence"_s, u"Person_p"_s, u"Osn_zasb"_s, u"TocZ"_s};
        annualRoad([&](TfAZmist854& z) {
            const QString work = Selection::instance().WorkDir;
            // The report as saved, with a licence, and its note typed.
            writeRows(work, u"Licence"_s, {{{u"L_DIYAL"_s, u"Теперешня"_s}}});
            static_cast<Section*>(z.lineForm(15))->dataSet(0).refresh();
            childOf<QPlainTextEdit>(&z, u"dbmPrim"_s)->setPlainText(u"Теперешня нотатка"_s);
            ticksBefore = tickedItems(z);
            for (const QString& t : tables)
                before[t] = support::dbfreadRows(work + u'/' + t + u".dbf"_s);
            filesBefore = support::bytesUnder(work);
            loadYear(z, earlier);
            filesAfter = support::bytesUnder(work);
            ticksAfter = tickedItems(z);
            noteAfter = childOf<QPlainTextEdit>(&z, u"dbmPrim"_s)->toPlainText();
            licencesAfter = column(static_cast<Section*>(z.lineForm(15))->dataSet(0), u"L_DIYAL"_s);
            for (const QString& t : tables)
                after[t] = support::dbfreadRows(work + u'/' + t + u".dbf"_s);
        });
        EXPECT_TRUE(
            texts().contains(u"Звіт попереднього періоду не завантажено, звіт залишено без змін.\n"_s + c.message))
            << texts().join(u" / "_s).toStdString();
        EXPECT_EQ(ticksAfter, ticksBefore);
        EXPECT_EQ(noteAfter, u"Теперешня нотатка"_s);
        EXPECT_EQ(licencesAfter, QStringList{u"Теперешня"_s});
        for (const QString& t : tables)
            EXPECT_EQ(after[t], before[t]) << t.toStdString();
        // Every file of the folder byte for byte, memos, the contents and the title page included.
        EXPECT_EQ(filesAfter.keys(), filesBefore.keys());
        EXPECT_TRUE(filesAfter == filesBefore);
    }
}

TEST_F(Annual854Loads, AStatementSetTheEarlierFolderGivesNothingStartsEmptyAndItsEntryIsTicked)
{
    struct StatementCase {
        const char* what;
        int type;
        QString dataSet;
        QString field;
    };
    const StatementCase cases[] = {
        {"small", 1, u"adodsBm48_a"_s, u"BM1000_03"_s},
        {"micro", 2, u"adodsBms48_a"_s, u"BM1010_03"_s},
        {"bank, one income report", 3, u"adodsISBB"_s, u"BB1000_03"_s},
    };
    QWidget* m = program();
    apptest::click(childOf<QRadioButton>(m, u"rgReportType_2"_s));
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString earlier = earlierFolder(u"earlier-statements-%1"_s.arg(c.type), 2023);
        // Last year's folder has no statements of any format.
        for (const QString& f : QDir(earlier).entryList(QDir::Files))
            if (f.startsWith(u"Bm"_s, Qt::CaseInsensitive) || f.startsWith(u"Fm"_s, Qt::CaseInsensitive)
                || f.startsWith(u"IS"_s, Qt::CaseInsensitive))
                QFile::remove(earlier + u'/' + f);
        apptest::click(childOf<QRadioButton>(m, u"rgAE_OZN_%1"_s.arg(c.type)));
        int before = -1, after = -1;
        bool ticked = false;
        annualRoad([&](TfAZmist854& z) {
            data::DataSet* ds = nullptr;
            for (DataModule* module : {static_cast<DataModule*>(&dmFinzvit48()), static_cast<DataModule*>(&dmFinzvitISB())})
                if (!ds)
                    ds = module->ds(c.dataSet);
            ASSERT_NE(ds, nullptr);
            // A figure typed and not saved.
            addRow(*ds, {{c.field, 6}});
            before = ds->recordCount();
            loadYear(z, earlier);
            after = ds->recordCount();
            ticked = z.isTicked(116);
        });
        EXPECT_EQ(before, 1);
        EXPECT_EQ(after, 0);
        EXPECT_TRUE(ticked);
    }
    apptest::click(childOf<QRadioButton>(m, u"rgAE_OZN_0"_s));
}

TEST_F(Annual854Loads, AnInterimReportThisProgramSavedFillsTheSectionsThatTakeItsTables)
{
    // The quarterly report with officials and a corporate secretary, and its licences ticked without rows.
    const QString interim = root.filePath(u"interim"_s);
    ASSERT_TRUE(QDir().mkpath(interim));
    quarterlyRoad([&](ContentsForm& q) {
        int filled = 0;
        for (int line = 0; line < q.lineCount(); ++line) {
            auto* s = qobject_cast<Section*>(q.lineForm(line));
            if (!s || s->spec().tables.isEmpty())
                continue;
            const QString table = s->spec().tables.first().table;
            if (table.compare(u"Person_p"_s, Qt::CaseInsensitive) == 0)
                addRow(s->dataSet(), {{u"POSADA"_s, u"Голова правління"_s}, {u"P_I_B"_s, u"Петренко П.П."_s}});
            else if (table.compare(u"Korp_sec"_s, Qt::CaseInsensitive) == 0)
                addRow(s->dataSet(), {{u"PIB_SECR"_s, u"Коваль О.О."_s}});
            else if (table.compare(u"Licence"_s, Qt::CaseInsensitive) != 0)
                continue;
            ++filled;
            tickLine(q.clbZmist, line);
        }
        ASSERT_EQ(filled, 3);
        answerModal(named(u"fSetResultDir"_s), [interim](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(interim);
            clickButton(d, u"bOk"_s);
        });
        clickButton(&q, u"bSaveResult"_s);
    });
    const QString interimXml = interim + u"/Report.xml"_s;
    const QString saved = codepage::fromCp1251(support::fileBytes(interimXml));
    ASSERT_TRUE(saved.contains(u"<z:DTSLICENCE/>"_s)) << texts().join(u" / "_s).toStdString();
    const QString foreign = root.filePath(u"foreign.xml"_s);
    support::writeFile(
        foreign, codepage::toCp1251(QString(saved).replace(u"D_EDRPOU=\"12345678\""_s, u"D_EDRPOU=\"87654321\""_s)));

    const QString annualSaved = root.filePath(u"annual"_s);
    ASSERT_TRUE(QDir().mkpath(annualSaved));
    boxes.clear();
    struct Seen {
        QList<int> ticked;
        QStringList officials, licences;
    };
    QList<Seen> seen;
    annualRoad([&](TfAZmist854& z) {
        Section& person = putSection(z, 9, u"Person_p"_s);
        Section& licence = putSection(z, 15, u"Licence"_s);
        // The corporate secretary's section is not built yet.
        auto* secretary = new TStubSection(u"TfAKorp_sec"_s, &z);
        KeyLineWindow(*secretary, z.reportContext());
        z.setLineForm(10, secretary);
        const auto look = [&] {
            seen.append(
                {tickedItems(z), column(person.dataSet(), u"P_I_B"_s), column(licence.dataSet(), u"L_DIYAL"_s)});
        };
        // The annual report's own Report.xml, of the annual schema.
        answerModal(named(u"fSetResultDir"_s), [annualSaved](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(annualSaved);
            clickButton(d, u"bOk"_s);
        });
        clickButton(&z, u"bSaveResult"_s);
        addRow(licence.dataSet(), {{u"L_DIYAL"_s, u"Наявна"_s}});
        for (const QString& file : {foreign, annualSaved + u"/Report.xml"_s, interimXml}) {
            loadInterim(z, file);
            look();
        }
    });
    ASSERT_EQ(seen.size(), 3);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].ticked, QList<int>{0});
        EXPECT_EQ(seen[i].officials, QStringList{});
        EXPECT_EQ(seen[i].licences, QStringList{u"Наявна"_s});
    }
    // The officials came and are ticked; the empty licences' element left them and their tick alone.
    EXPECT_EQ(seen[2].ticked, (QList<int>{0, 9}));
    EXPECT_EQ(seen[2].officials, QStringList{u"Петренко П.П."_s});
    EXPECT_EQ(seen[2].licences, QStringList{u"Наявна"_s});

    QList<msg::MessageRequest> loads;
    for (const msg::MessageRequest& r : boxes)
        if (r.text != CloseQuery && !r.text.startsWith(u"УВАГА! Будуть збережені"_s)
            && r.text != u"Річну інформацію збережено"_s)
            loads << r;
    ASSERT_EQ(loads.size(), 6) << texts().join(u" / "_s).toStdString();
    for (int i : {0, 2, 4})
        EXPECT_EQ(loads[i].text, InterimQuestion);
    EXPECT_EQ(loads[1].kind, msg::Kind::Warning);
    EXPECT_EQ(loads[1].text, OtherIssuerText());
    EXPECT_EQ(loads[3].kind, msg::Kind::Warning);
    EXPECT_EQ(loads[3].text, WrongSchemaText());
    EXPECT_EQ(loads[5].kind, msg::Kind::Warning);
    EXPECT_EQ(loads[5].text,
              u"Дані проміжної інформації не завантажено до розділів, які ще не підтримуються цією "
              u"версією програми:\n2.3. Інформація щодо корпоративного секретаря"_s);
}

// An interim figure its field would round, written with more digits than a double keeps, is
// refused as the file writes it, naming the section by its line of the contents; the rows stay.
TEST_F(Annual854Loads, AnInterimFigureItsFieldWouldRoundIsRefusedAsWrittenNamingTheSectionsContentsLine)
{
    const QString file = root.filePath(u"interim-figure.xml"_s);
    support::writeFile(file,
                       codepage::toCp1251(u"<?xml version=\"1.0\" encoding=\"Windows-1251\"?>\n<z:root xmlns:z=\""_s
                                          + settings::regulatorNamespace() + u"\" D_EDRPOU=\""_s + Code
                                          + u"\"><z:DTSPERSON_P><z:row P_I_B=\"Петренко П.П.\" "
                                            u"RIK=\"1970.000000000001\"/></z:DTSPERSON_P></z:root>\n"_s));
    QStringList officials;
    annualRoad([&](TfAZmist854& z) {
        Section& person = putSection(z, 9, u"Person_p"_s);
        addRow(person.dataSet(), {{u"P_I_B"_s, u"Наявний"_s}});
        boxes.clear();
        loadInterim(z, file);
        officials = column(person.dataSet(), u"P_I_B"_s);
    });
    const QStringList told = texts();
    ASSERT_GE(told.size(), 2) << told.join(u" / "_s).toStdString();
    EXPECT_TRUE(
        told[1].startsWith(u"Помилка при завантаженні файлу: Розділ \"2.2. Інформація щодо посадових осіб\": "_s))
        << told[1].toStdString();
    EXPECT_TRUE(
        told[1].endsWith(u"рядок 1: Число 1970.000000000001 не вміщується в поле RIK без округлення (знаків після "
                         u"коми не більше 0)"_s))
        << told[1].toStdString();
    EXPECT_EQ(officials, QStringList{u"Наявний"_s});
}

TEST_F(Annual854Loads, TheTitlePagesHelpButtonShowsItsTopicOrSaysThereIsNone)
{
    QList<msg::MessageRequest> none;
    QStringList texts;
    QList<int> heights;
    annualRoad([&](TfAZmist854& z) {
        const QString title = z.lineForm(0)->objectName();
        answerModal(named(title), [&](QWidget* t) {
            boxes.clear();
            clickButton(t, u"sbHelp"_s);
            none = boxes;
            // The title page's topic, in two lines and then in fifty.
            for (int lines : {2, 50}) {
                onReference([lines](sql::Database& db) {
                    db.exec(u"delete from a_help781"_s);
                    QStringList text;
                    for (int i = 1; i <= lines; ++i)
                        text << u"Рядок %1"_s.arg(i);
                    db.exec(u"insert into a_help781 (kd, nu, punkt, help) values (1, ?, ?, ?)"_s,
                            {u"Титульний аркуш"_s, u"Пункт 1"_s, text.join(u'\n')});
                });
                clickButton(t, u"sbHelp"_s);
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* h = qobject_cast<TfAHelp*>(w); h && h->isVisible()) {
                        texts << h->windowTitle() + u'|' + h->dbtPunkt->text() + u'|'
                                + h->dbreHelp->toPlainText().section(u'\n', 0, 0);
                        heights << h->height();
                        h->close();
                    }
            }
            static_cast<QDialog*>(t)->reject();
        });
        doubleClickLine(z.clbZmist, 0);
    });
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].kind, msg::Kind::Information);
    EXPECT_EQ(none[0].text, u"Довідка до розділу \"Титульний аркуш\" відсутня."_s);
    EXPECT_EQ(texts, QStringList(2, u"Титульний аркуш|Пункт 1|Рядок 1"_s));
    // As tall as its lines, at most 600.
    EXPECT_EQ(heights, (QList<int>{2 * 14 + 100, 600}));
}

TEST_F(Annual854Loads, ASectionOfAReportBefore2010TakesItsHelpFromTheOlderEditionsTable)
{
    program();
    onReference([](sql::Database& db) {
        db.exec(u"insert into a_help (kd, nu, punkt, help) values (5, ?, '', ?)"_s, {u"Старий"_s, u"Старий текст"_s});
        db.exec(u"insert into a_help781 (kd, nu, punkt, help) values (5, ?, '', ?)"_s, {u"Новий"_s, u"Новий текст"_s});
    });
    QStringList shown;
    annualRoad([&](TfAZmist854&) {
        for (int year : {2009, 2024}) {
            tBaseForm section;
            section.SetAnnualKey(Code, year);
            annual854::ShowHelp(5, &section);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* h = qobject_cast<TfAHelp*>(w); h && h->isVisible()) {
                    shown << h->dbreHelp->toPlainText();
                    h->close();
                }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    });
    EXPECT_EQ(shown, (QStringList{u"Старий текст"_s, u"Новий текст"_s})) << texts().join(u" / "_s).toStdString();
}

} // namespace
