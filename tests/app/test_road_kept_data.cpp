// What a saved quarterly report holds survives its reopening as a user meets it: the contents marks
// and note of a folder rebuilt from its Report.xml, and the tables and elements of a section whose
// window is not built yet, through two saves and a rebuild. Read back by dbfread and xmllint.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "quarterly/test_uQTitlist_support.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "app/uMigration.h"
#include "app/uReportList.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/sections/SectionSpec.h"
#include "framework/files/Folders.h"
#include "framework/sections/uWrongs.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "support/FolderTables.h"

#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using qtitlisttest::FolderSet;

const QString Note = u"Решта пунктiв не стосується емiтента"_s;

xml::Document reportOf(const QString& folder)
{
    const std::optional<files::Path> file = files::findEntry(files::toPath(folder), u"Report.xml"_s);
    EXPECT_TRUE(file.has_value()) << folder.toStdString();
    return file ? xml::Document::load(*file) : xml::Document::create(u"z:root"_s);
}

// The element of that name under the document element, described; empty when absent.
QStringList describeElement(const QString& folder, const QString& name)
{
    QStringList out;
    const xml::Document doc = reportOf(folder);
    if (const xml::Element e = doc.documentElement().firstChild(name))
        describe(e, 0, out);
    return out;
}

QString itemExist(const QString& folder, const QString& itemCode)
{
    const xml::Document doc = reportOf(folder);
    for (const xml::Element& row : doc.documentElement().firstChild(u"z:DTSTOC"_s).children())
        if (row.attributeValue(u"ITEMCODE"_s) == itemCode)
            return row.attributeValue(u"ITEMEXIST"_s);
    return {};
}

QJsonObject zmistRow(const QString& folder)
{
    const QJsonArray rows = support::dbfreadRows(folder + u"/Zmist.dbf"_s);
    EXPECT_EQ(rows.size(), 1) << folder.toStdString();
    return rows.isEmpty() ? QJsonObject() : rows[0].toObject();
}

QJsonArray withoutKey(const QJsonArray& rows)
{
    QJsonArray out;
    for (const QJsonValue& r : rows) {
        QJsonObject o = r.toObject();
        for (const char* key : {"E_EDRPOU", "ZVIT_GOD", "ZVIT_KV"})
            o.remove(QLatin1String(key));
        out.append(o);
    }
    return out;
}

class KeptDataRoad : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        responder = std::make_unique<msg::ResponderGuard>(answerNoToCloseQuery(texts));
        registerIssuer();
        parent = root.filePath(u"reports"_s);
        first = root.filePath(u"first"_s);
        for (const QString& d : {parent, first})
            ASSERT_TRUE(QDir().mkpath(d));

        session = std::make_unique<app::ProgramSession>();
        main = &session->main();
        main->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(Selection::instance().reportType, int(rtQuarter));
        typePeriod(main, u"2024"_s, u"2"_s);
        apptest::click(childOf<QAbstractButton>(main, u"cbQRozm_is"_s)); // mortgage certificates: line 21 opens
    }

    void TearDown() override
    {
        responder.reset();
        RoadTest::TearDown();
    }

    // A new report with its title, the mortgage manager's text and the note, saved into `first`.
    void createAndSave()
    {
        answerModal(named(u"fSetDir"_s), [this](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        const auto created = std::make_shared<bool>(false);
        answerModal(named(u"fQZmist"_s), [this](QWidget* z) {
            fillTitleAndMortgageManager(z, u"ПрАТ Збереження"_s, u"Керуючий iпотекою"_s);
            auto* note = childOf<QPlainTextEdit>(z, u"dbmPrim"_s);
            note->setFocus();
            typeText(note, Note);
            saveInto(z, first);
        }, created);
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        ASSERT_TRUE(*created);
        ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    }

    // "Відкрити існуючий звіт", the one row of the list, and `act` on the contents window, which
    // must close it.
    void openFromList(std::function<void(QWidget*)> act)
    {
        const auto listed = std::make_shared<bool>(false);
        const auto opened = std::make_shared<bool>(false);
        answerModal(named(u"fReportList"_s), [act, opened](QWidget* l) {
            childOf<QTableWidget>(l, u"sgEventsList"_s)->setCurrentCell(0, 0);
            answerModal(named(u"fQZmist"_s), act, opened);
            clickButton(l, u"bOpenZvit"_s);
        }, listed);
        texts.clear();
        apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
        ASSERT_TRUE(*listed);
        ASSERT_TRUE(*opened) << texts.join(u" / "_s).toStdString();
    }

    QStringList texts;
    std::unique_ptr<msg::ResponderGuard> responder;
    QString parent;
    QString first;
    QWidget* main = nullptr;
};

TEST_F(KeptDataRoad, ARebuiltReportKeepsItsMarksAndNoteOnDiskWhenClosedWithoutSaving)
{
    createAndSave();
    qtitlisttest::removeTables(first);

    // Opened: the folder is rebuilt from Report.xml; closed at once, answering "No".
    openFromList([](QWidget* z) { static_cast<QDialog*>(z)->reject(); });
    EXPECT_TRUE(texts.contains(u"Зберегти проміжну інформацію?"_s)) << texts.join(u" / "_s).toStdString();
    const QJsonObject row = zmistRow(first);
    EXPECT_EQ(row[u"PRIM"_s].toString(), Note);
    EXPECT_EQ(row[u"INF_20"_s].toString(), u"1"_s); // the mortgage manager
    EXPECT_EQ(row[u"INF_10"_s].toString(), u"2"_s);
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), Code);

    // Opened again, from the tables this time: the note and the ticks are there.
    struct Seen {
        QString note;
        bool kerIpTicked = false;
        bool titleTicked = false;
    };
    auto seen = std::make_shared<Seen>();
    openFromList([seen](QWidget* z) {
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        seen->titleTicked = list->item(0)->checkState() == Qt::Checked;
        seen->kerIpTicked = list->item(21)->checkState() == Qt::Checked;
        seen->note = childOf<QPlainTextEdit>(z, u"dbmPrim"_s)->toPlainText();
        static_cast<QDialog*>(z)->reject();
    });
    EXPECT_EQ(seen->note, Note);
    EXPECT_TRUE(seen->titleTicked);
    EXPECT_TRUE(seen->kerIpTicked);
}

// A section not built yet whose contents line a new quarterly report of 2024 opens (the lines the
// contents window disables without the issuer's choices are passed over); none once every
// section is built.
const section::SectionSpec* sectionNotBuilt()
{
    const QList<int> closedLines = {4, 8, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    for (const section::SectionSpec* s : sectionSpecs(section::Report::Quarterly))
        if (!s->builtIn && s->serves(2024) && s->slot > 0 && !closedLines.contains(s->slot) && !s->tables.isEmpty())
            return s;
    return nullptr;
}

// Two rows of the table as a saved report would hold them, a value of its type in every field.
QList<support::Row> rowsOf(const QString& folder, const QString& table)
{
    const QList<dbf::FieldDef> fields =
        dbf::Table::open(files::toPath(folder) / files::toPath(table + u".dbf"_s)).fields();
    QList<support::Row> rows;
    for (int r = 1; r <= 2; ++r) {
        support::Row row{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2024}, {u"ZVIT_KV"_s, 2}};
        for (const dbf::FieldDef& f : fields) {
            const QString name = f.name.toUpper();
            if (row.contains(name))
                continue;
            switch (f.type) {
            case 'C': row.insert(name, (u"Запис %1 {дужки} \\"_s.arg(r)).left(f.width)); break;
            case 'M': row.insert(name, u"Рядок перший\r\nрядок %1"_s.arg(r)); break;
            case 'N': row.insert(name, f.decimals > 0 ? QVariant(r + 0.5) : QVariant(r)); break;
            case 'D': row.insert(name, QDate(2024, 4, r)); break;
            default: break;
            }
        }
        rows << row;
    }
    return rows;
}

// The section's first table in a saved report, as a built section would have left it: rows in its
// table, its flag set, its element (by the program's table writer) after the contents element.
void addRowsOf(const section::SectionSpec& spec, const QString& folder)
{
    const section::TableSpec& table = spec.tables.first();
    for (const QString& f : table.files())
        ASSERT_TRUE(Folders::myCopyFile(f, Folders::GetTemplatesPath(table.folderFor(2024)), folder, true))
            << f.toStdString();
    support::writeRows(folder, table.table, rowsOf(folder, table.table));
    {
        FolderSet zm(folder, u"Zmist"_s);
        zm.ds.first();
        zm.ds.edit();
        zm.ds.setValue(spec.flag, 1);
        zm.ds.post();
        zm.ds.applyUpdates();
    }

    const xml::Document old = reportOf(folder);
    xml::Document doc = xml::Document::create(u"z:root"_s);
    xml::Element root = doc.documentElement();
    for (const QString& a : old.documentElement().attributeNames())
        root.setAttribute(a, old.documentElement().attributeValue(a));
    qtitlisttest::Writer writer(2);
    for (const xml::Element& e : old.documentElement().children()) {
        xml::Element copy = root.appendCopy(e);
        if (e.qualifiedName() == u"z:DTSTOC"_s) {
            for (xml::Element row : copy.children())
                if (row.attributeValue(u"ITEMCODE"_s) == spec.itemCode)
                    row.setAttribute(u"ITEMEXIST"_s, u"1"_s);
            qtitlisttest::appendTable(writer, root, folder, table.table);
        }
    }
    doc.save(files::toPath(folder) / "Report.xml");
}

TEST_F(KeptDataRoad, ASectionNotBuiltYetKeepsItsTablesAndElementThroughSavesAndTheRebuild)
{
    const section::SectionSpec* spec = sectionNotBuilt();
    if (!spec)
        GTEST_SKIP() << "every section of the quarterly report is built";
    const QString table = spec->tables.first().table;
    const QString file = u'/' + table + u".dbf"_s;
    const QString elementName = u"z:DTS"_s + table.toUpper();
    const int line = spec->slot;
    const QString caption = spec->caption;
    createAndSave();
    addRowsOf(*spec, first);
    const QJsonArray kept = support::dbfreadRows(first + file);
    ASSERT_EQ(kept.size(), 2);
    const QStringList element = describeElement(first, elementName);
    ASSERT_EQ(element.size(), 3) << element.join(u'\n').toStdString();

    // Opened and saved into its own folder twice: its rows pass through both saves.
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        auto ticked = std::make_shared<bool>(false);
        auto findings = std::make_shared<QString>();
        openFromList([this, ticked, findings, line](QWidget* z) {
            auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
            *ticked = list->item(line)->checkState() == Qt::Checked;
            clickButton(z, u"bCheckzvit"_s);
            *findings = fWrongs()->text();
            saveInto(z, first);
        });
        EXPECT_TRUE(*ticked);
        EXPECT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
        // The check names the section as not built yet, never as filled.
        EXPECT_TRUE(findings->contains(caption + u":\r\n   Розділ ще не підтримується цією версією програми: дані з "
                                                     u"папки звіту зберігаються без змін і не перевіряються\r\n"_s))
            << findings->toStdString();

        EXPECT_EQ(support::dbfreadRows(first + file), kept);
        EXPECT_EQ(support::dbfreadRows(first + u"/backup"_s + file), kept);
        EXPECT_EQ(describeElement(first, elementName), element);
        EXPECT_EQ(describeElement(first + u"/backup"_s, elementName), element);
        EXPECT_EQ(itemExist(first, spec->itemCode), u"1"_s);
        EXPECT_EQ(zmistRow(first)[spec->flag].toString(), u"1"_s);
        const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    }

    // The tables go; the rebuild from Report.xml restores the rows.
    qtitlisttest::removeTables(first);
    openFromList([](QWidget* z) { static_cast<QDialog*>(z)->reject(); });
    // The rows as the XML holds them: without their key, which the report's header carries.
    EXPECT_EQ(withoutKey(support::dbfreadRows(first + file)), withoutKey(kept));
    EXPECT_EQ(zmistRow(first)[spec->flag].toString(), u"1"_s);
}

TEST_F(KeptDataRoad, ATickedSectionNotBuiltYetWithoutDataIsSavedAbsentAndNamedByTheCheck)
{
    const section::SectionSpec* spec = sectionNotBuilt();
    if (!spec)
        GTEST_SKIP() << "every section of the quarterly report is built";
    const int line = spec->slot;
    answerModal(named(u"fSetDir"_s), [this](QWidget* d) {
        static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
        clickButton(d, u"bOk"_s);
    });
    auto findings = std::make_shared<QString>();
    answerModal(named(u"fQZmist"_s), [this, findings, line](QWidget* z) {
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        tickLine(list, line);
        clickButton(z, u"bCheckzvit"_s);
        *findings = fWrongs()->text();
        saveInto(z, first);
    });
    apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));

    EXPECT_TRUE(findings->contains(spec->caption + u":\r\n   Розділ ще не підтримується цією версією програми: дані не "
                                                 u"можна внести, пункт буде збережено як відсутній\r\n"_s))
        << findings->toStdString();
    EXPECT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(zmistRow(first)[spec->flag].toString(), u"2"_s);
    EXPECT_EQ(itemExist(first, spec->itemCode), u"0"_s);
    EXPECT_TRUE(describeElement(first, u"z:DTS"_s + spec->tables.first().table.toUpper()).isEmpty());
}

} // namespace
} // namespace vz
