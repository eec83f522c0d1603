// The notes under international standards: the two windows of four memos, their tables saved with
// the issuer and the year, carried over whole, written to Report.xml and printed.
#include "statements/general/uAIfrSPrim.h"

#include "framework/data/DataModules.h"
#include "framework/data/ErrorSink.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "print/sections/MemoParagraph.h"
#include "support/Files.h"
#include "support/FolderTables.h"
#include "support/PrivateUser.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// Drives the two notes windows, individual and consolidated, over a report folder laid from the
// templates in a temporary directory. Each window has its own dataset in the shared data module:
// setMemos() or typing fills the row, and the window's own methods then save, carry over, check,
// write to XML or print it. Saved tables are read back from disk with dbfreadRows, so a test sees
// the file itself and not just the dataset in memory. Files changed behind an open dataset need a
// refresh() before the row is touched.
const QString Code = u"12345678"_s;
const QString Heading =
    u"Примітки до фінансової звітності, складеної відповідно до міжнародних стандартів фінансової звітності"_s;
const QString HeadingK =
    u"Примітки до консолідованої фінансової звітності, складеної відповідно до міжнародних стандартів фінансової звітності"_s;
// The order counts: setMemos() pairs its texts with these names by index, and the window test
// expects the memos from top to bottom in the same order.
const QStringList Memos = {u"PRIM_OSN"_s, u"PRIM_D1"_s, u"PRIM_D2"_s, u"PRIM_D3"_s};

// Holds the folders, the data module and both windows for one test. The windows work on datasets
// the module owns, so they are created after it and dropped before it.
class NotesTest : public ::testing::Test {
protected:
    // The steps depend on each other: the folders must exist before the templates are copied in,
    // the module before its datasets are opened, and a window needs its key before it reads.
    // `target` and `old` start empty; only `report` gets the templates.
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        ASSERT_TRUE(tmp.isValid());
        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        old = tmp.filePath(u"old"_s);
        for (const QString& d : {report, target, old})
            ASSERT_TRUE(QDir().mkpath(d));
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR)); // where the templates lie
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        modules = std::make_unique<DataModules>();
        dmFinzvit73().openReportFolder(files::toPath(report));
        // Registers the address of a fixture member in global state, which is why TearDown()
        // clears it before the member dies.
        setFWrongs(&wrongs);
        notes.reset(finzvit::CreateNotesWindow(false));
        notesK.reset(finzvit::CreateNotesWindow(true));
        for (tBaseForm* w : {notes.get(), notesK.get()}) {
            w->SetKey(Code, 2024, 2);
            ASSERT_TRUE(w->ReadFromTable());
        }
    }

    // googletest runs this even when an ASSERT in SetUp() has failed, so any of the pointers may
    // still be empty; reset() on an empty one does nothing. The program folder is process-wide and
    // is cleared for the next test.
    void TearDown() override
    {
        notes.reset();
        notesK.reset();
        setFWrongs(nullptr);
        modules.reset();
        paths::setProgramFolder(QString());
    }

    static data::DataSet& ds(bool consolidated)
    {
        // The dataset name is not simply the table name with a prefix: the consolidated table is
        // IfrSPrmk on disk, while its dataset is adodsIfrsprimk.
        return *dmFinzvit73().ds(consolidated ? u"adodsIfrsprimk"_s : u"adodsIfrSPrim"_s);
    }
    tBaseForm& window(bool consolidated) { return consolidated ? *notesK : *notes; }

    // Fills the single row of a notes dataset, appending it on the first call and editing it
    // afterwards. A null text stores NULL, while memos past the end of the list are left alone:
    // {"A", null, "C"} sets PRIM_OSN to A, clears PRIM_D1, sets PRIM_D2 to C and does not touch
    // PRIM_D3. The list may hold at most four texts, as it indexes Memos.
    static void setMemos(bool consolidated, const QStringList& texts)
    {
        data::DataSet& d = ds(consolidated);
        if (d.isEmpty())
            d.append();
        else
            d.edit();
        for (int i = 0; i < texts.size(); ++i)
            d.setValue(Memos[i], texts[i].isNull() ? QVariant() : QVariant(texts[i]));
        d.post();
    }

    // The notes table of an earlier report holding `main` as its main text.
    void layOld(const QString& table, const QString& main)
    {
        // Only the named table is laid into `old`, so the other window finds no earlier notes
        // there.
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, table, files::toPath(old));
        support::writeRows(old, table, {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2023}, {u"PRIM_OSN"_s, main}}});
    }

    support::PrivateUser user;
    // Declared ahead of the module and the windows, so it is destroyed after them and the folder
    // is removed only once they are gone.
    QTemporaryDir tmp;
    QString report, target, old;
    std::unique_ptr<DataModules> modules;
    TfWrongs wrongs;
    std::unique_ptr<tBaseForm> notes, notesK;
};

// ---- the windows ----

TEST_F(NotesTest, EachWindowShowsItsHeadingFourLabelledMemosAndOk)
{
    for (bool consolidated : {false, true}) {
        SCOPED_TRACE(consolidated ? "consolidated" : "individual");
        tBaseForm& w = window(consolidated);
        EXPECT_EQ(w.objectName(), consolidated ? u"TfAIfrSPrimk"_s : u"TfAIfrSPrim"_s);
        EXPECT_EQ(w.windowTitle(), consolidated ? HeadingK : Heading);
        // isVisible() stays false for a child until its window is shown, so this comes before the
        // memo checks.
        w.show();
        auto* section = qobject_cast<finzvit::TfAIfrSPrim*>(&w);
        ASSERT_NE(section, nullptr);
        ASSERT_NE(section->view(), nullptr);
        EXPECT_EQ(section->view()->headingLabel()->text(), consolidated ? HeadingK : Heading);
        // Below every valid position, so the first memo passes even at the very top of the window.
        int previousTop = -1;
        for (const QString& field : Memos) {
            auto* memo = support::childOf<QPlainTextEdit>(&w, field);
            ASSERT_NE(memo, nullptr);
            EXPECT_TRUE(memo->isVisible());
            // Measured in window coordinates, because y() alone is relative to the direct parent
            // and could not be compared between memos in different containers.
            const int top = memo->mapTo(&w, QPoint(0, 0)).y();
            EXPECT_GT(top, previousTop) << field.toStdString(); // in this order, one under the other
            previousTop = top;
            auto* label = support::childOf<QLabel>(&w, u"lbl"_s + field);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), field == u"PRIM_OSN"_s ? u"Текст приміток"_s : u"Продовження тексту приміток"_s);
        }
        EXPECT_EQ(w.findChild<QToolButton*>(u"sbHelp"_s), nullptr);
        auto* ok = support::childOf<QPushButton>(&w, u"Button1"_s);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), u"Ok"_s);
        support::click(ok);
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(NotesTest, TheConsolidatedWindowEditsOnlyItsOwnTable)
{
    notesK->show();
    for (const QString& field : Memos)
        support::typeText(support::childOf<QPlainTextEdit>(notesK.get(), field), u"Текст "_s + field);
    support::clickButton(notesK.get(), u"Button1"_s);

    EXPECT_EQ(notesK->WriteToTable(report, target), 1);
    // Saving a window that has no row still counts as a success; the table simply ends up with no
    // rows.
    EXPECT_EQ(notes->WriteToTable(report, target), 1);
    const QJsonArray rows = support::dbfreadRows(target + u"/IfrSPrmk.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    for (const QString& field : Memos)
        EXPECT_EQ(rows[0].toObject()[field].toString(), u"Текст "_s + field);
    EXPECT_EQ(support::dbfreadRows(target + u"/IfrSPrim.dbf"_s).size(), 0);
    // The report's own table must stay empty too: opening and saving the individual window adds no
    // blank row.
    EXPECT_EQ(support::dbfreadRows(report + u"/IfrSPrim.dbf"_s).size(), 0);
}

// ---- the save ----

TEST_F(NotesTest, TheSavedRowCarriesTheIssuerAndTheYearButNoQuarterInEveryReportKind)
{
    for (bool annual : {false, true}) {
        SCOPED_TRACE(annual ? "annual" : "quarterly");
        // The templates are laid again for each pass under datasets that are already open, hence
        // the refresh() before each setMemos().
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        dmFinzvit73().AnnualMode = annual;
        for (bool consolidated : {false, true}) {
            tBaseForm& w = window(consolidated);
            if (annual)
                w.SetAnnualKey(Code, 2024);
            else
                w.SetKey(Code, 2024, 2);
            ds(consolidated).refresh();
            // Quotes and braces must come back unchanged from the saved file. The second memo is
            // stored as NULL and the fourth is not set.
            setMemos(consolidated, {u"Основний '{текст}'"_s, QString(), u"Продовження"_s});
            EXPECT_EQ(w.WriteToTable(report, target), 1);
        }
        for (const QString& table : {u"IfrSPrim"_s, u"IfrSPrmk"_s}) {
            EXPECT_TRUE(QFile::exists(target + u"/"_s + table + u".dbt"_s));
            const QJsonArray rows = support::dbfreadRows(target + u"/"_s + table + u".dbf"_s);
            ASSERT_EQ(rows.size(), 1) << table.toStdString();
            const QJsonObject row = rows[0].toObject();
            EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), Code);
            // QJsonValue::toString() returns an empty string for a number, so this passes only if
            // the reader delivers the year as text.
            EXPECT_EQ(row[u"ZVIT_GOD"_s].toString(), u"2024"_s);
            // Quarter 2 was in the key of the quarterly pass, yet the column stays NULL. The
            // column itself must exist: a missing key would be Undefined, for which isNull() is
            // false.
            EXPECT_TRUE(row[u"ZVIT_KV"_s].isNull());
            EXPECT_EQ(row[u"PRIM_OSN"_s].toString(), u"Основний '{текст}'"_s);
            EXPECT_TRUE(row[u"PRIM_D1"_s].isNull() || row[u"PRIM_D1"_s].toString().isEmpty());
            EXPECT_EQ(row[u"PRIM_D2"_s].toString(), u"Продовження"_s);
        }
    }
    dmFinzvit73().AnnualMode = false;
}

TEST_F(NotesTest, ARowTheTableRefusesFailsTheSaveAndIsToldThroughTheReportsSink)
{
    // The folder's table takes no issuer code this long.
    QFile::remove(report + u"/IfrSPrim.dbt"_s);
    // Three characters cannot hold the eight of Code. setMemos() types no issuer, so its post goes
    // through and the refusal comes only in WriteToTable().
    support::createTable(report, u"IfrSPrim"_s, {u"E_EDRPOU C 3"_s, u"ZVIT_GOD N 4 0"_s, u"PRIM_OSN M"_s});
    // The container hands on its report, whose datasets lie elsewhere.
    ErrorSink sink;
    auto container = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly));
    container->errors = &sink;
    qobject_cast<Section*>(notes.get())->SetContext(container);
    ds(false).refresh();
    setMemos(false, {u"Текст"_s});

    EXPECT_EQ(notes->WriteToTable(report, target), 0);
    ASSERT_EQ(sink.size(), 1);
    const SectionFault& fault = sink.faults().first();
    EXPECT_EQ(fault.section, Heading);
    // Compared in lower case, so the spelling of the table name in the fault does not matter.
    EXPECT_EQ(fault.table.toLower(), u"ifrsprim"_s);
    // Rows are counted from 1 in a fault.
    EXPECT_EQ(fault.row, 1);
    EXPECT_TRUE(fault.message.contains(u"E_EDRPOU"_s)) << fault.message.toStdString();
    // The typed text is still there for another save.
    EXPECT_EQ(ds(false).value(u"PRIM_OSN"_s).toString(), u"Текст"_s);
}

// With 0 as the last argument an existing table is kept, with 1 it is overwritten. The earlier
// table and the blank template serve as two distinguishable sources, so comparing bytes tells
// which one is in the folder.
TEST_F(NotesTest, TheTemplateCopyReplacesOrOnlyFillsWhatIsMissing)
{
    layOld(u"IfrSPrim"_s, u"Старі примітки"_s);
    const QString dir = tmp.filePath(u"copy"_s);
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(notes->CopyEmptyTableRik(old, dir, 0)); // missing: copied
    EXPECT_EQ(support::fileBytes(dir + u"/IfrSPrim.dbf"_s), support::fileBytes(old + u"/IfrSPrim.dbf"_s));
    const QString templates = files::fromPath(catalog::templatesPath(VZ_PROGRAM_DIR, u"Quarter"_s));
    EXPECT_TRUE(notes->CopyEmptyTableRik(templates, dir, 0)); // there: kept
    EXPECT_EQ(support::fileBytes(dir + u"/IfrSPrim.dbt"_s), support::fileBytes(old + u"/IfrSPrim.dbt"_s));
    EXPECT_TRUE(notes->CopyEmptyTableRik(templates, dir, 1)); // replaced
    EXPECT_EQ(support::fileBytes(dir + u"/IfrSPrim.dbf"_s), support::fileBytes(templates + u"/IfrSPrim.dbf"_s));
    // The individual window copies its own table only, so the consolidated one never appears here.
    EXPECT_FALSE(QFile::exists(dir + u"/IfrSPrmk.dbf"_s));
}

// ---- carry-over ----

TEST_F(NotesTest, TheEarlierNotesReplaceTheCurrentOnesAndAFolderWithoutThemKeepsThem)
{
    // Written straight to the file behind the open dataset, so ds(true) is refreshed below before
    // its text can be compared.
    support::writeRows(report, u"IfrSPrmk"_s, {{{u"E_EDRPOU"_s, Code}, {u"PRIM_OSN"_s, u"Нове"_s}}});
    layOld(u"IfrSPrim"_s, u"Давнє"_s);
    ds(true).refresh();

    notes->LoadOldTable(old, report);
    notesK->LoadOldTable(old, report); // the earlier folder has no consolidated notes
    EXPECT_EQ(ds(false).value(u"PRIM_OSN"_s).toString(), u"Давнє"_s);
    EXPECT_EQ(ds(true).value(u"PRIM_OSN"_s).toString(), u"Нове"_s);
    // The carried text has to be in the report's file as well, not only in the dataset.
    EXPECT_EQ(support::dbfreadRows(report + u"/IfrSPrim.dbf"_s)[0].toObject()[u"PRIM_OSN"_s].toString(), u"Давнє"_s);
}

// ---- the check ----

TEST_F(NotesTest, TheCheckPassesAndWritesNothing)
{
    // A continuation without a main text passes the check, although the same content prints
    // nothing.
    setMemos(false, {QString(), u"Лише продовження"_s});
    wrongs.beginCheck();
    EXPECT_TRUE(notes->Check());
    EXPECT_TRUE(notesK->Check());
    EXPECT_EQ(wrongs.lines(), QStringList());
}

// ---- Report.xml ----

TEST_F(NotesTest, TheXmlRowCarriesTheFilledMemosOnly)
{
    setMemos(false, {QString(), u"Лише перше продовження"_s});
    setMemos(true, {u"Консолідовані"_s, QString(), QString(), u"Третє"_s});
    xml::Document doc = xml::Document::create(u"z:root"_s);
    xml::Element root = doc.documentElement();
    // The elements are written with the z prefix, so the root has to declare it for the saved file
    // to be namespace-correct.
    root.setAttribute(u"xmlns:z"_s, u"urn:vedarzvit:test"_s);
    EXPECT_EQ(notes->WriteToXML(root, true), root);
    EXPECT_EQ(notesK->WriteToXML(root, true), root);
    const QString file = tmp.filePath(u"Report.xml"_s);
    doc.save(files::toPath(file));
    const support::ProcessResult lint = support::xmllint(file);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();

    const xml::Document saved = xml::Document::load(files::toPath(file));
    const QList<xml::Element> tables = saved.documentElement().children();
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0].qualifiedName(), u"z:DTSIFRSPRIM"_s);
    EXPECT_EQ(tables[1].qualifiedName(), u"z:DTSIFRSPRIMK"_s);
    const QList<xml::Element> rows = tables[0].children(u"z:row"_s);
    ASSERT_EQ(rows.size(), 1);
    // The list is compared whole, so neither the empty memos nor the issuer and year may show up
    // as attributes.
    EXPECT_EQ(rows[0].attributeNames(), QStringList{u"PRIM_D1"_s});
    EXPECT_EQ(rows[0].attributeValue(u"PRIM_D1"_s), u"Лише перше продовження"_s);
    const QList<xml::Element> rowsK = tables[1].children(u"z:row"_s);
    ASSERT_EQ(rowsK.size(), 1);
    EXPECT_EQ(rowsK[0].attributeNames(), (QStringList{u"PRIM_OSN"_s, u"PRIM_D3"_s}));

    xml::Document bare = xml::Document::create(u"root"_s);
    // With false the table's element is still written, but without its row, even though the
    // dataset holds one.
    notes->WriteToXML(bare.documentElement(), false);
    ASSERT_EQ(bare.documentElement().children().size(), 1);
    EXPECT_TRUE(bare.documentElement().children()[0].children().isEmpty());
}

// ---- the printout ----

struct PrintCase {
    const char* name;
    QStringList memos; // PRIM_OSN, PRIM_D1, PRIM_D2, PRIM_D3
    const char* body;  // the printed text after the heading; nullptr: nothing printed
};

// Without a main text nothing prints, whatever the continuations hold. Blank continuations are
// skipped without leaving an empty paragraph; the filled ones are joined with "\par ". Leading
// spaces survive, so "  D" follows its separator with three spaces in all, and the CR LF inside
// the last memo yields two "\par ".
TEST_F(NotesTest, ThePrintIsTheHeadingOverTheMainTextAndItsFilledContinuations)
{
    const PrintCase cases[] = {
        {"no row", {}, nullptr},
        {"main text blank, a continuation filled", {u"  "_s, u"Продовження"_s}, nullptr},
        {"main text alone", {u"Основний"_s}, "Основний"},
        {"main text and the third continuation", {u"Основний"_s, u" "_s, QString(), u"Третє"_s}, "Основний\\par Третє"},
        {"every continuation, escaped",
         {u"{A}"_s, u"B\\C"_s, u"  D"_s, u"E\r\nF"_s},
         "(A/\\par B/C\\par   D\\par E\\par \\par F"},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the row of the case before. setMemos() sets only the memos it is given, so "main
        // text alone" would otherwise still carry the continuation typed in the previous case.
        ds(false).refresh();
        if (!c.memos.isEmpty())
            setMemos(false, c.memos);
        const QStringList printed = notes->PrintFile();
        if (!c.body) {
            EXPECT_EQ(printed, QStringList());
            continue;
        }
        // The heading paragraph over the body paragraph.
        QStringList layout;
        // The expected text is built on the shared paragraph layout, so the test pins the heading
        // and body put into it, not the layout's own markup.
        LayoutMemoParagraph(layout);
        const QString expected = layout::fill(layout, {Heading, QString::fromUtf8(c.body)});
        EXPECT_EQ(printed.join(u"\r\n"_s), expected);
    }
    setMemos(true, {u"Консолідовані"_s});
    EXPECT_TRUE(notesK->PrintFile().join(QString()).contains(HeadingK));
}

} // namespace
