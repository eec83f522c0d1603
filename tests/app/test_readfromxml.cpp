/*
 * Drives `app::ReadFromXML()`, which refills the DBF tables of a report folder from its
 * Report.xml, and checks the rows, bytes and message boxes it leaves. The call takes no arguments,
 * so a test first sets the shared `Selection`, the data modules, the contents window and the
 * section slots, then writes the XML and runs the rebuild under a `msg::Recorder`. The refusal
 * tests compare the folder before and after, because a rebuild that fails must change nothing. One
 * test checks the name mapping functions alone, and the last runs inside a whole `ProgramSession`
 * instead of the hand-made modules.
 */
#include "app/test_fixture.h"
#include "quarterly/test_uQTitlist_support.h"

#include "app/Application.h"
#include "app/ErrorHandler.h"
#include "app/uMain.h"
#include "app/uReadFromXML.h"
#include "framework/data/DataModules.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/SectionRegistry.h"
#include "platform/Error.h"
#include "quarterly/QuarterForms.h"
#include "framework/contents/ContentsSteps.h"
#include "framework/contents/uQTitlist.h"
#include "quarterly/uQZmist.h"
#include "support/Cost.h"
#include "support/Files.h"

#include <QJsonObject>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace qtitlisttest;

// The guarantor section of the contents, as far as the rebuild reaches it.
class GuarantorProbe final : public tBaseForm {
public:
    // One entry per call, as table name, bar and folder, so a test can check the call count and
    // the arguments together.
    QStringList calls;
    bool ReadFromXMLTable(const QString& TableName, const QString& Folder) override
    {
        calls << TableName + u'|' + Folder;
        return true;
    }
};

// Key columns that open the statement tables made here, written as name, type, width and decimals.
// Tests append their own value columns to this list.
const QStringList StatementFields = {u"E_EDRPOU C 10"_s, u"ZVIT_GOD N 4 0"_s, u"ZVIT_KV N 1 0"_s};

// A quarterly report of 2014, quarter 3, being rebuilt: its folder laid, its contents window keyed.
class RebuildTest : public apptest::AppTest {
protected:
    // The order matters: the base class comes first because `root` is used below, and the data
    // modules exist before `dmQuarter()` is asked to open the folder.
    void SetUp() override
    {
        apptest::AppTest::SetUp();
        modules_ = std::make_unique<DataModules>();
        work = root.filePath(u"12345678_3_2014"_s);
        layQuarterTemplates(work);
        layStatementTables();
        dmQuarter().openReportFolder(files::toPath(work));

        // `Selection` is one object for the whole process, so what a test leaves in it is seen by
        // later code. Year and quarter are strings here but numbers in `SetKey` below; the two
        // must name the same period.
        Selection& s = Selection::instance();
        s.edrpou = Code;
        s.reportType = rtQuarter;
        s.qZvitGod = u"2014"_s;
        s.qZvitKv = u"3"_s;
        s.WorkDir = work;

        contents = new TfQZmist;
        contents->SetKey(Code, 2014, 3);
        guarantor = new GuarantorProbe;
        // Section slots lie one past the contents index, hence the + 1. Without it the rebuild
        // would not meet the probe when it reaches GARFIN.
        QuarterForms[GetTocIndex(u"GARFIN"_s) + 1] = guarantor;
    }

    // Windows go before the data modules, the reverse of the order in which `SetUp` made them.
    void TearDown() override
    {
        delete contents.data();
        // The whole array is emptied, not just the probe's slot, because a test may have put
        // another form there. Setting the slot to null keeps the next test from seeing this one's
        // sections.
        for (auto& slot : QuarterForms) {
            delete slot.data();
            slot = nullptr;
        }
        // Exists just when an annual rebuild made it; otherwise this deletes null, which does
        // nothing.
        delete app::fAGarfin();
        modules_.reset();
        apptest::AppTest::TearDown();
    }

    // Kept apart from `SetUp` because the first test lays these tables a second time after
    // removing them.
    void layStatementTables()
    {
        createTable(work, u"Bp73_a"_s, StatementFields + QStringList{u"A1000 N 12 2"_s, u"A1095 N 12 2"_s});
        createTable(work, u"Fp73"_s, StatementFields + QStringList{u"F2000 N 12 2"_s, u"F2350 N 12 2"_s});
    }

    QString work;
    QPointer<TfQZmist> contents;
    // A `QPointer` turns null when its object is deleted, so `guarantor` must not be used in a
    // test that replaces the probe.
    QPointer<GuarantorProbe> guarantor;

private:
    std::unique_ptr<DataModules> modules_;
};

// A round trip: fill the tables, save them to XML, lay empty tables again, rebuild, then compare
// with the rows remembered at the start.
TEST_F(RebuildTest, AQuarterlyFolderIsRefilledFromItsReportXmlElementByElement)
{
    writeRows(work, u"Titlist"_s, {{{u"E_NAME"_s, u"ПрАТ \"Тест\""_s}, {u"E_OPF"_s, u"230"_s}, {u"REGNUM"_s, u"77"_s},
                                    {u"REGDATE"_s, QDate(2010, 5, 17)}}});
    writeRows(work, u"Zmist"_s, {{{u"INF_10"_s, 1}, {u"INF_35"_s, 2}, {u"INF_20"_s, 1}, {u"PRIM"_s, u"Примітка"_s}}});
    // The expected note is what the table gives back, not the literal, so the later comparison
    // does not depend on how the text was stored the first time.
    const QString note = readRows(work, u"Zmist"_s).value(0).value(u"PRIM"_s).toString();
    writeRows(work, u"Ker_ip"_s, {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2014}, {u"ZVIT_KV"_s, 3},
                                   {u"OPYS"_s, u"Керуючий іпотекою:\r\nТОВ \"Менеджер\""_s}}});
    writeRows(work, u"Extparts"_s, {{{u"NN"_s, 1}, {u"FILENAME"_s, u"zvit.pdf"_s}, {u"FILESIZE"_s, 2048},
                                     {u"CRC32"_s, u"0000ABCD"_s}, {u"OPYS"_s, u"Звіт"_s}},
                                    {{u"NN"_s, 2}, {u"URL"_s, u"http://test.ua/a"_s}}});
    writeRows(work, u"Bp73_a"_s, {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2014}, {u"ZVIT_KV"_s, 3},
                                   {u"A1000"_s, 1500.25}, {u"A1095"_s, 3000.0}}});
    writeRows(work, u"Fp73"_s, {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2014}, {u"ZVIT_KV"_s, 3},
                                 {u"F2000"_s, 12.5}, {u"F2350"_s, -4.0}}});
    // Rows by table name, taken before the tables are removed; after that this is the sole record
    // of what should come back.
    QMap<QString, QList<Row>> before;
    for (const QString& t : {u"Ker_ip"_s, u"Extparts"_s, u"Bp73_a"_s, u"Fp73"_s})
        before[t] = readRows(work, t);

    // Report.xml as the save writes it.
    dmQuarter().adodsZmist->open();
    xml::Document doc = StartQuarterReportXml(u"QwartEmEs"_s, Code, 2014, 3, true);
    xml::Element rootElement = doc.documentElement();
    Writer writer(3);
    appendTable(writer, rootElement, work, u"Titlist"_s);
    // The contents go through their own window rather than `appendTable`, which is why its data
    // set was opened above.
    contents->WriteToXML(rootElement, true);
    appendTable(writer, rootElement, work, u"Ker_ip"_s);
    // Statement tables sit one level down, inside a wrapper element, while section tables hang
    // directly on the root.
    xml::Element fin = rootElement.appendChild(u"z:Fin-general"_s);
    appendTable(writer, fin, work, u"Bp73_a"_s);
    appendTable(writer, fin, work, u"Fp73"_s);
    rootElement.appendChild(u"z:DTSGARFIN"_s).appendChild(u"z:row"_s).setAttribute(u"G_EDRPOU"_s, u"87654321"_s);
    appendTable(writer, rootElement, work, u"Extparts"_s);
    // A well-formed table name that should be passed over in silence: the recorder is expected to
    // stay empty, unlike for names that cannot be tables at all.
    rootElement.appendChild(u"z:DTSNOTABLE"_s).appendChild(u"z:row"_s).setAttribute(u"A"_s, u"1"_s);
    // The prefix is in lower case, so its key is Z:DTSKER_IP and not KER_IP. Were it taken for the
    // managers' table, this row's text would show up in the comparison of Ker_ip.
    rootElement.appendChild(u"z:dtsKER_IP"_s).appendChild(u"z:row"_s).setAttribute(u"OPYS"_s, u"не те"_s);
    SaveReportXml(doc, work);

    // The contents building lays fresh templates before the rebuild.
    dmQuarter().adodsZmist->close();
    // With the old rows gone, whatever is read after the rebuild can have come from Report.xml
    // alone.
    removeTables(work);
    layQuarterTemplates(work);
    layStatementTables();

    msg::Recorder boxes;
    app::ReadFromXML();
    EXPECT_TRUE(boxes.requests.isEmpty()) << boxes.texts().join(u" | "_s).toStdString();

    // Section tables come back without the key, which the sections set when they write; the
    // statements get theirs from the document's header.
    for (const QString& t : {u"Ker_ip"_s, u"Extparts"_s}) {
        const QList<Row> after = readRows(work, t);
        ASSERT_EQ(after.size(), before[t].size()) << t.toStdString();
        for (int r = 0; r < after.size(); ++r) {
            Row expected = before[t][r];
            for (const QString& key : {u"E_EDRPOU"_s, u"ZVIT_GOD"_s, u"ZVIT_KV"_s})
                expected[key] = QVariant();
            EXPECT_EQ(texts(after[r]), texts(expected)) << t.toStdString() << " row " << r;
        }
    }
    for (const QString& t : {u"Bp73_a"_s, u"Fp73"_s}) {
        const QList<Row> after = readRows(work, t);
        ASSERT_EQ(after.size(), 1) << t.toStdString();
        EXPECT_EQ(texts(after[0]), texts(before[t][0])) << t.toStdString();
    }

    // The title table is left to the open routines.
    EXPECT_TRUE(readRows(work, u"Titlist"_s).isEmpty());

    // The contents element went to the contents window's record, and with it into Zmist.dbf.
    data::DataSet& zm = *dmQuarter().adodsZmist;
    // The data set was closed before the rebuild, so finding it active shows that the rebuild
    // opened it.
    ASSERT_TRUE(zm.isActive());
    ASSERT_EQ(zm.recordCount(), 1);
    // A pending change would mean the record was edited in memory but not yet written; the file
    // itself is read next to confirm it.
    EXPECT_FALSE(zm.hasPendingUpdates());
    const QList<Row> zmist = readRows(work, u"Zmist"_s);
    ASSERT_EQ(zmist.size(), 1);
    EXPECT_EQ(zmist[0].value(u"INF_20"_s).toInt(), 1);
    EXPECT_EQ(zmist[0].value(u"PRIM"_s).toString(), note);
    EXPECT_EQ(zm.value(u"INF_10"_s).toInt(), 1);
    EXPECT_EQ(zm.value(u"INF_35"_s).toInt(), 2);
    EXPECT_EQ(zm.value(u"INF_20"_s).toInt(), 1);
    // INF_21 was not among the fields written above. The 2 comes with the contents record on its
    // way through the window.
    EXPECT_EQ(zm.value(u"INF_21"_s).toInt(), 2);
    EXPECT_EQ(zm.value(u"PRIM"_s).toString(), note);

    // The guarantor section reads its table among the copies that replace the folder's tables.
    ASSERT_EQ(guarantor->calls.size(), 1);
    // The section is handed a working folder inside the report folder, not the report folder
    // itself, so a later failure can still discard what it wrote.
    EXPECT_TRUE(guarantor->calls[0].startsWith(u"GARFIN|"_s + work + u"/.vzstage-"_s))
        << guarantor->calls[0].toStdString();
    // Removal of the working folder may still be in progress when the rebuild returns, so wait
    // before looking. `section('|', 1)` takes the part after the first bar, which is the path.
    support::waitForFileWork();
    EXPECT_FALSE(QFileInfo::exists(guarantor->calls[0].section(u'|', 1)));
}

TEST_F(RebuildTest, AGuarantorSectionNotBuiltYetHasItsTableRefilledByTheTableReader)
{
    const int slot = GetTocIndex(u"GARFIN"_s) + 1;
    // The probe must go before its slot is overwritten, or nothing would be left to delete it
    // through; `TearDown` then frees the replacement.
    delete QuarterForms[slot].data();
    QuarterForms[slot] = createSection(u"TfQGarfinNotBuiltInThisTest"_s);
    createTable(work, u"garfin"_s, StatementFields + QStringList{u"G_EDRPOU C 10"_s, u"G_PATH C 254"_s});
    // Two rows rather than one, so that their order is checked as well as their number.
    writeReportXml(work, u"<z:DTSGARFIN><z:row G_EDRPOU=\"87654321\"/><z:row G_EDRPOU=\"11223344\"/></z:DTSGARFIN>"_s);

    app::ReadFromXML();

    const QList<Row> rows = readRows(work, u"garfin"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(u"G_EDRPOU"_s).toString(), u"87654321"_s);
    EXPECT_EQ(rows[1].value(u"G_EDRPOU"_s).toString(), u"11223344"_s);
}

// Fin-empty is not a statements wrapper, so the 7.0 put in beforehand must survive, although the
// file is read without complaint.
TEST_F(RebuildTest, WithoutStatementsTheStatementTablesAreNotTouched)
{
    writeRows(work, u"Bp73_a"_s, {{{u"A1000"_s, 7.0}}});
    writeReportXml(work, u"<z:DTSKER_IP/><z:Fin-empty/>"_s);
    msg::Recorder boxes;
    app::ReadFromXML();
    EXPECT_TRUE(boxes.requests.isEmpty());
    const QList<Row> rows = readRows(work, u"Bp73_a"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][u"A1000"_s].toDouble(), 7.0);
}

// One DTSBP element feeds two tables, and each takes the attributes it has fields for. Row 1 with
// A1="1" P1="2,5" gives Bp_a 1.0 and Bp_p 2.5, which also shows that a decimal comma is accepted.
TEST_F(RebuildTest, AnOlderStatementsWrapperFillsBothHalvesOfABalanceFromTheSameRows)
{
    createTable(work, u"Bp_a"_s, StatementFields + QStringList{u"A1 N 10 2"_s});
    createTable(work, u"Bp_p"_s, StatementFields + QStringList{u"P1 N 10 2"_s});
    createTable(work, u"Fb_sd"_s, StatementFields + QStringList{u"S1 N 10 2"_s});
    createTable(work, u"Vk_3"_s, StatementFields + QStringList{u"V1 N 10 2"_s});
    writeReportXml(work, u"<z:Fin><z:DTSBP><z:row A1=\"1\" P1=\"2,5\"/><z:row A1=\"3\" P1=\"4\"/></z:DTSBP>"
                         u"<z:DTSFB_SD1><z:row S1=\"5\"/></z:DTSFB_SD1><z:DTSVK_2><z:row V1=\"6\"/></z:DTSVK_2></z:Fin>"_s);
    app::ReadFromXML();

    const QList<Row> assets = readRows(work, u"Bp_a"_s);
    const QList<Row> liabilities = readRows(work, u"Bp_p"_s);
    ASSERT_EQ(assets.size(), 2);
    ASSERT_EQ(liabilities.size(), 2);
    EXPECT_EQ(assets[0][u"A1"_s].toDouble(), 1.0);
    EXPECT_EQ(assets[1][u"A1"_s].toDouble(), 3.0);
    EXPECT_EQ(liabilities[0][u"P1"_s].toDouble(), 2.5);
    EXPECT_EQ(liabilities[1][u"P1"_s].toDouble(), 4.0);
    // The XML rows carry no key, so the code and quarter found here were added by the rebuild, in
    // both halves.
    EXPECT_EQ(assets[0][u"E_EDRPOU"_s].toString(), Code);
    EXPECT_EQ(liabilities[1][u"ZVIT_KV"_s].toInt(), 3);
    // `value(0)` yields an empty row when the table has none, so a missing row fails the
    // comparison instead of stopping the test program. Note the renamed targets: DTSFB_SD1 fills
    // Fb_sd and DTSVK_2 fills Vk_3.
    EXPECT_EQ(readRows(work, u"Fb_sd"_s).value(0).value(u"S1"_s).toDouble(), 5.0);
    EXPECT_EQ(readRows(work, u"Vk_3"_s).value(0).value(u"V1"_s).toDouble(), 6.0);
}

TEST_F(RebuildTest, ElementsThatNameNoTableFileAreSkippedWithOneWarningAndTheRestIsRead)
{
    // Without the prefix these names leave ".." and ".", which are folder names and not tables.
    // They stand both at the top and inside a statements wrapper, ahead of a good table that must
    // still be read.
    writeReportXml(work, u"<z:DTS..><z:row OPYS=\"x\"/></z:DTS..><z:DTS.><z:row OPYS=\"y\"/></z:DTS.>"
                         u"<z:Fin-general><z:DTS..><z:row A1000=\"1\"/></z:DTS..></z:Fin-general>"
                         u"<z:DTSKER_IP><z:row OPYS=\"Текст\"/></z:DTSKER_IP>"_s);
    // Earlier background file work must be finished first, or its temporary files would get into
    // the lists compared at the end.
    support::waitForFileWork();
    // The parent folder is listed too, hidden entries included, to catch a file written outside
    // the report folder.
    const QStringList outside = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QStringList inside = QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    msg::Recorder boxes;
    app::ReadFromXML();
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests[0].kind, msg::Kind::Warning);
    // Names are told in document order and repeats are kept, so the two elements called z:DTS..
    // give two mentions in a single box.
    EXPECT_EQ(boxes.requests[0].text, app::SkippedElementsText({u"z:DTS.."_s, u"z:DTS."_s, u"z:DTS.."_s}));
    // The literal pins the wording itself; the comparison above would pass with any text the
    // function returned.
    EXPECT_EQ(boxes.requests[0].text,
              u"У файлі Report.xml пропущено елементи, назви яких не є іменами таблиць звіту: z:DTS.., z:DTS., z:DTS.."_s);

    EXPECT_EQ(readRows(work, u"Ker_ip"_s).value(0).value(u"OPYS"_s).toString(), u"Текст"_s);
    support::waitForFileWork();
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), outside);
    EXPECT_EQ(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), inside);
}

// A Report.xml the rebuild refuses whole: its rows of Ker_ip come first and are not written.
struct RefusedRebuild {
    // Names the case in failure output, since the loop has no trace of its own. A case expects one
    // of two outcomes: a warning, or an error that names an element or a locked file.
    const char* what;
    QString body;                     // after the Ker_ip element
    std::function<void(const QString&)> edit; // of the written file, may be empty
    QString warning;                  // the warning shown; empty: the error naming `element`
    QString element;
    QString row{};                    // the refused row as the error names it, where it is one
    QString locked{};                 // a table of the folder nothing may replace, `element` empty
};

TEST_F(RebuildTest, ARefusedReportXmlLeavesTheFolderExactlyAsItWasWithOneMessage)
{
    createTable(work, u"Dates"_s, {u"D1 D 8"_s});
    createTable(work, u"Sums"_s, {u"S1 N 10 2"_s});
    // Old rows in three tables, so that a partial write to any of them changes the bytes compared
    // below. Dates and Sums stay empty.
    writeRows(work, u"Ker_ip"_s, {{{u"OPYS"_s, u"Було"_s}}});
    writeRows(work, u"Zmist"_s, {{{u"INF_10"_s, 1}, {u"PRIM"_s, u"Примітка"_s}}});
    writeRows(work, u"Bp73_a"_s, {{{u"A1000"_s, 7.0}}});
    const auto issuer = [](const QString& dir) {
        editReportXml(dir, u"D_EDRPOU=\"12345678\""_s, u"D_EDRPOU=\"87654321\""_s);
    };
    // Returns an edit bound to one namespace. `ns` is captured by value because the edit runs long
    // after this call has ended.
    const auto schema = [](const QString& ns) {
        return [ns](const QString& dir) {
            editReportXml(dir, u"xmlns:z=\""_s + settings::regulatorNamespace() + u'"', u"xmlns:z=\""_s + ns + u'"');
        };
    };
    const QString toc = u"<z:DTSTOC><z:row ITEMCODE=\"DTSKER_IP\" ITEMEXIST=\"1\"/></z:DTSTOC>"_s;
    // Rows are counted from 1 in the messages: with S1="5" then S1="abc", row 2 is the one
    // refused. Bp73_a already holds a row and Sums does not, so the two number cases cover both
    // ways of filling.
    const RefusedRebuild cases[] = {
        {"another issuer", toc, issuer, OtherIssuerText(), {}},
        {"another schema", toc, schema(u"urn:other"_s), WrongSchemaText(), {}},
        {"the annual schema", toc, schema(settings::schemaNamespace(u"YearEmEs"_s)), WrongSchemaText(), {}},
        {"the consolidated schema", toc, schema(settings::schemaNamespace(u"QwartEmEs_Cons"_s)), WrongSchemaText(), {}},
        {"a number refused in a later statement",
         toc + u"<z:Fin-general><z:DTSBP73_A><z:row A1000=\"5\"/><z:row A1000=\"abc\"/></z:DTSBP73_A></z:Fin-general>"_s,
         {}, {}, u"z:DTSBP73_A"_s, u"Таблиця \"BP73_A\", рядок 2: Поле A1000: \"abc\" не є числом"_s},
        // A table that held no rows is filled another way than one that held some: it names the
        // row it refuses all the same.
        {"a number refused in the second row of an empty table",
         toc + u"<z:DTSSUMS><z:row S1=\"5\"/><z:row S1=\"abc\"/></z:DTSSUMS>"_s, {}, {}, u"z:DTSSUMS"_s,
         u"Таблиця \"SUMS\", рядок 2: Поле S1: \"abc\" не є числом"_s},
        {"a date refused in a later table", toc + u"<z:DTSDATES><z:row D1=\"не дата\"/></z:DTSDATES>"_s, {}, {},
         u"z:DTSDATES"_s},
        {"a contents mark refused", u"<z:DTSTOC><z:row ITEMCODE=\"DTSKER_IP\" ITEMEXIST=\"так\"/></z:DTSTOC>"_s, {},
         {}, u"z:DTSTOC"_s},
        // Every element read; the dates go in before the managers' table cannot, its memo file after it.
        {"a table that cannot be replaced", toc + u"<z:DTSDATES><z:row D1=\"2014-07-01T00:00:00\"/></z:DTSDATES>"_s,
         {}, {}, {}, {}, u"Ker_ip.dbf"_s},
    };
    for (const RefusedRebuild& c : cases) {
        writeReportXml(work, u"<z:DTSKER_IP><z:row OPYS=\"Нове\"/></z:DTSKER_IP>"_s + c.body);
        // Calling an empty `std::function` would throw, so cases without an edit skip it.
        if (c.edit)
            c.edit(work);
        // Taken after Report.xml is written and edited, so the snapshot includes the XML file,
        // which must not change either.
        const QMap<QString, QByteArray> before = bytesUnder(work);

        msg::Recorder boxes;
        {
            // The lock lives just for this block. It has to be released before the next case
            // writes to the folder.
            std::optional<support::ImmutableFile> locked;
            if (!c.locked.isEmpty()) {
                locked.emplace(work + u'/' + c.locked);
                // Where the system does not let the file be locked, the failure cannot be brought
                // about, so the case is passed over rather than failed.
                if (!locked->holds())
                    continue;
            }
            EXPECT_FALSE(app::ReadFromXML()) << c.what;
        }
        ASSERT_EQ(boxes.requests.size(), 1) << c.what << ": " << boxes.texts().join(u" | "_s).toStdString();
        const msg::MessageRequest& shown = boxes.requests[0];
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(shown.kind, msg::Kind::Warning) << c.what;
            EXPECT_EQ(shown.text, c.warning) << c.what;
        } else {
            EXPECT_EQ(shown.kind, msg::Kind::Error) << c.what;
            // Two forms of the same message: a refused value is told by its element, such as
            // z:DTSSUMS, while a table that cannot be replaced is told by its path in the report
            // folder.
            const QString head = u"Не вдалося завантажити звіт з файлу \""_s + work + u"/Report.xml\": "_s
                                 + (c.locked.isEmpty() ? u"елемент "_s + c.element + u": "_s
                                                       : u"Не вдалося записати файл \""_s + work + u'/' + c.locked
                                                             + u"\": Немає доступу до файлу"_s);
            EXPECT_TRUE(shown.text.startsWith(head)) << c.what << ": " << shown.text.toStdString();
            EXPECT_TRUE(shown.text.endsWith(u"\nТаблиці звіту залишено без змін."_s)) << c.what;
            if (!c.row.isEmpty())
                EXPECT_TRUE(shown.text.contains(u": "_s + c.row)) << c.what << ": " << shown.text.toStdString();
        }
        // For the locked table this covers Dates.dbf as well: it is replaced before Ker_ip.dbf
        // fails and has to have its old bytes again.
        EXPECT_EQ(bytesUnder(work), before) << c.what;
    }

    // The same file without its fault goes in whole, and other programs read what it wrote.
    writeReportXml(work, u"<z:DTSKER_IP><z:row OPYS=\"Нове\"/></z:DTSKER_IP>"_s + toc
                             + u"<z:Fin-general><z:DTSBP73_A><z:row A1000=\"5\"/></z:DTSBP73_A></z:Fin-general>"_s
                             + u"<z:DTSDATES><z:row D1=\"2014-07-01T00:00:00\"/></z:DTSDATES>"_s);
    msg::Recorder boxes;
    EXPECT_TRUE(app::ReadFromXML());
    EXPECT_TRUE(boxes.requests.isEmpty()) << boxes.texts().join(u" | "_s).toStdString();
    // Read by a second reader, not the program's own, so an error shared by its writing and
    // reading would not go unnoticed. The time part of the date is dropped, leaving 2014-07-01.
    EXPECT_EQ(support::dbfreadRows(work + u"/Ker_ip.dbf"_s).at(0).toObject()[u"OPYS"_s].toString(), u"Нове"_s);
    EXPECT_EQ(support::dbfreadRows(work + u"/Bp73_a.dbf"_s).at(0).toObject()[u"A1000"_s].toString(), u"5.0"_s);
    EXPECT_EQ(support::dbfreadRows(work + u"/Dates.dbf"_s).at(0).toObject()[u"D1"_s].toString(), u"2014-07-01"_s);
    // The contents record is updated in place; a second row here would mean it was appended.
    EXPECT_EQ(readRows(work, u"Zmist"_s).size(), 1);
    support::waitForFileWork();
    for (const QString& name : QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        EXPECT_FALSE(name.startsWith(u".vz"_s)) << name.toStdString(); // no copies left behind
}

TEST_F(RebuildTest, AMalformedReportXmlReachesTheProgramsErrorMessageAndChangesNothing)
{
    writeRows(work, u"Ker_ip"_s, {{{u"OPYS"_s, u"Було"_s}}});
    // The file name is in lower case here, and the rebuild is expected to find it all the same.
    QFile f(work + u"/report.xml"_s);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The row element is opened and not closed, and the root has no end tag, so the parser fails
    // before any table is looked at.
    f.write("<?xml version=\"1.0\"?>\n<z:root xmlns:z=\"urn:x\"><z:DTSKER_IP><z:row OPYS=\"1\"></z:DTSKER_IP>");
    f.close();
    QString parserMessage;
    // The expected text is taken from the loader itself, so the test does not depend on the
    // parser's wording. The assertion below guards against a loader that accepts the file, which
    // would leave nothing to compare.
    try {
        xml::Document::load(files::toPath(work + u"/report.xml"_s));
    } catch (const PlatformError& e) {
        parserMessage = e.message();
    }
    ASSERT_FALSE(parserMessage.isEmpty());

    msg::Recorder boxes;
    // A parser error leaves `ReadFromXML` as an exception, and `Guarded` turns it into the message
    // box. Refused tables differ: the rebuild reports those itself and returns false.
    app::Guarded([] { app::ReadFromXML(); });
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests[0].kind, msg::Kind::Error);
    EXPECT_EQ(boxes.requests[0].text, parserMessage);
    EXPECT_EQ(readRows(work, u"Ker_ip"_s).value(0).value(u"OPYS"_s).toString(), u"Було"_s);
}

// A Report.xml of one-letter memos: a million of them (17 MB) is refused by the reader's bound on
// elements, as many as it takes by the memo file's bound before anything is replaced (the table
// named by its file's name), and those within both are rebuilt; each within the readers' bound of
// time and memory.
TEST_F(RebuildTest, AReportOfOneLetterMemosIsRebuiltOrRefusedWithinTheBound)
{
    struct Case {
        const char* what;
        int rows;
        const char* refusal; // how the message tells it; null: rebuilt
    };
    // The counts lie on either side of two limits: 1,000,000 rows exceed 100,000 elements, and
    // 99,000 do not. For 99,000 memos to pass 32 MB and 60,000 to fit, a one-letter memo must take
    // between about 339 and 559 bytes of the memo file.
    const Case cases[] = {
        {"a million memos, 17 MB", 1000000, "У файлі понад 100000 елементів"},
        {"as many as the reader takes, past the memo file's bound", 99000, "перевищив би 32 МБ"},
        {"within the memo file's bound", 60000, nullptr},
    };
    // The refusals come first and leave the folder as it was.
    writeRows(work, u"Ker_ip"_s, {{{u"OPYS"_s, u"Було"_s}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString body = u"<z:DTSKER_IP>"_s;
        // One row element is 17 characters, and the opening and closing tags together take 27, so
        // the 64 spare cover them and the string grows without being copied again.
        body.reserve(c.rows * 17 + 64);
        for (int i = 0; i < c.rows; ++i)
            body += u"<z:row OPYS=\"x\"/>"_s;
        body += u"</z:DTSKER_IP>"_s;
        writeReportXml(work, body);
        // Confirms the size the case claims: a million rows of 17 bytes are 17,000,000, and the
        // surrounding tags take the file past that.
        if (c.rows == 1000000)
            ASSERT_GT(QFileInfo(work + u"/Report.xml"_s).size(), 17 * 1000 * 1000);

        msg::Recorder boxes;
        // `Guarded` is inside the measured call, so a refusal thrown as an exception is handled
        // there and its cost is counted too.
        const support::WorkCost cost = support::costOf([] { app::Guarded([] { app::ReadFromXML(); }); });
        EXPECT_LT(cost.cpuMs, support::BoundCpuMs);
        EXPECT_LT(cost.peakGrowthKb, support::BoundPeakGrowthKb);
        const QList<Row> rows = readRows(work, u"Ker_ip"_s);
        if (c.refusal) {
            ASSERT_EQ(boxes.requests.size(), 1);
            EXPECT_TRUE(boxes.requests[0].text.contains(QString::fromUtf8(c.refusal)))
                << boxes.requests[0].text.toStdString();
            // The copies the tables were read into are gone: never named.
            EXPECT_FALSE(boxes.requests[0].text.contains(u".vzstage"_s)) << boxes.requests[0].text.toStdString();
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows[0].value(u"OPYS"_s).toString(), u"Було"_s);
        } else {
            EXPECT_TRUE(boxes.requests.isEmpty()) << boxes.requests.value(0).text.toStdString();
            // This case must stay last, since it replaces the old row that the refusals look for.
            ASSERT_EQ(rows.size(), c.rows);
            EXPECT_EQ(rows.last().value(u"OPYS"_s).toString(), u"x"_s);
        }
    }
}

TEST_F(RebuildTest, ADocumentTypeIsRefusedAndATableInAnotherNamespaceIsPassedOver)
{
    writeRows(work, u"Ker_ip"_s, {{{u"OPYS"_s, u"Було"_s}}});

    // An entity of a document type would stand in the table as its literal reference.
    writeReportXml(work, u"<z:DTSKER_IP><z:row OPYS=\"&e;\"/></z:DTSKER_IP>"_s);
    // The declaration must stand between the XML header and the root, so the edit matches the
    // exact text where the two meet.
    editReportXml(work, u"?>\n<z:root"_s, u"?>\n<!DOCTYPE z:root [<!ENTITY e \"X\">]>\n<z:root"_s);
    const QMap<QString, QByteArray> before = bytesUnder(work);
    {
        // This recorder ends with its block, so the second half of the test counts its own
        // messages from zero.
        msg::Recorder boxes;
        app::Guarded([] { app::ReadFromXML(); });
        ASSERT_EQ(boxes.requests.size(), 1);
        EXPECT_EQ(boxes.requests[0].kind, msg::Kind::Error);
        EXPECT_EQ(boxes.requests[0].text,
                  u"Не вдалося прочитати XML \""_s + work
                      + u"/Report.xml\": файл містить оголошення типу документа (DOCTYPE), "
                        u"якого файли звітності не мають"_s);
        EXPECT_EQ(bytesUnder(work), before);
    }

    // The prefix bound to another namespace: not the report's table, told as a skipped element.
    writeReportXml(work, u"<z:DTSKER_IP xmlns:z=\"urn:other\"><z:row OPYS=\"Чуже\"/></z:DTSKER_IP>"_s);
    msg::Recorder boxes;
    // The element's written name is the right one and just its namespace differs. That earns a
    // warning, not a refusal, so the rebuild still returns true.
    EXPECT_TRUE(app::ReadFromXML());
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests[0].text, app::SkippedElementsText({u"z:DTSKER_IP"_s}));
    EXPECT_EQ(readRows(work, u"Ker_ip"_s).value(0).value(u"OPYS"_s).toString(), u"Було"_s);
}

TEST_F(RebuildTest, AFolderWithoutReportXmlOrWithNothingInItIsLeftAsItIs)
{
    writeRows(work, u"Ker_ip"_s, {{{u"OPYS"_s, u"Було"_s}}});
    msg::Recorder boxes;
    // The first run has no Report.xml at all. One recorder covers this run and those below, so a
    // message from any of them fails the test.
    app::ReadFromXML();
    // The last body holds a line break inside the wrapper, which must not be taken for a table
    // element.
    for (const QString& body : {QString(), u"<z:Fin-general/>"_s, u"<z:Fin-general>\n</z:Fin-general>"_s}) {
        writeReportXml(work, body);
        app::ReadFromXML();
    }
    EXPECT_TRUE(boxes.requests.isEmpty());
    EXPECT_EQ(readRows(work, u"Ker_ip"_s).value(0).value(u"OPYS"_s).toString(), u"Було"_s);
    EXPECT_TRUE(guarantor->calls.isEmpty());
}

TEST_F(RebuildTest, AnAnnualReportReadsItsOwnContentsTableAndCreatesItsGuarantorSection)
{
    // The quarterly report opened earlier in the run keeps its contents record.
    writeRows(work, u"Zmist"_s, {{{u"INF_10"_s, 1}}});
    dmQuarter().adodsZmist->open();

    const QString annual = root.filePath(u"12345678_2014"_s);
    QDir().mkpath(annual);
    // The field is ITEMEXIS but the XML attribute is ITEMEXIST, one letter longer; the annual read
    // has to match the two.
    createTable(annual, u"Toc"_s, {u"ITEMCODE C 20"_s, u"ITEMEXIS N 1 0"_s});
    writeReportXml(annual, u"<z:DTSTOC><z:row ITEMCODE=\"DTSZOBOVYAZ\" ITEMEXIST=\"1\"/>"
                           u"<z:row ITEMCODE=\"DTSPRIM\" ITEMEXIST=\"0\"/></z:DTSTOC>"
                           u"<z:DTSGARFIN><z:row G_EDRPOU=\"87654321\"/></z:DTSGARFIN>"_s,
                   u"2014-01-01T00:00:00"_s);
    // Puts the annual schema in the file, as the report type chosen below requires; a schema of
    // the other report type is a reason to refuse the whole file.
    setReportSchema(annual, u"YearEmEs"_s);
    Selection& s = Selection::instance();
    s.reportType = rtAnnual;
    s.aZvitGod = u"2014"_s;
    s.WorkDir = annual;
    // Null beforehand, so the form found after the rebuild must have been made by it.
    ASSERT_EQ(app::fAGarfin(), nullptr);

    app::ReadFromXML();

    const QList<Row> toc = readRows(annual, u"Toc"_s);
    ASSERT_EQ(toc.size(), 2);
    EXPECT_EQ(toc[0][u"ITEMCODE"_s].toString(), u"DTSZOBOVYAZ"_s);
    EXPECT_EQ(toc[0][u"ITEMEXIS"_s].toInt(), 1);
    EXPECT_EQ(toc[1][u"ITEMEXIS"_s].toInt(), 0);

    data::DataSet& zm = *dmQuarter().adodsZmist;
    // The quarterly record is still open during the annual rebuild and must not receive the annual
    // contents.
    EXPECT_EQ(zm.recordCount(), 1);
    EXPECT_FALSE(zm.hasPendingUpdates());
    EXPECT_EQ(zm.value(u"INF_10"_s).toInt(), 1);
    EXPECT_TRUE(guarantor->calls.isEmpty());

    // The annual guarantor section is not built yet: it is created and keyed, and reads nothing.
    tBaseForm* garfin = app::fAGarfin();
    ASSERT_NE(garfin, nullptr);
    EXPECT_EQ(garfin->objectName(), u"TfAGarfin"_s);
    EXPECT_EQ(garfin->Edrpou, Code);
    EXPECT_EQ(garfin->ZvitGod, 2014);
    // `Selection` still holds quarter 3 from `SetUp`, so the 0 shows that an annual section is not
    // keyed from it.
    EXPECT_EQ(garfin->ZvitKv, 0);
    EXPECT_FALSE(QFile::exists(annual + u"/Garfin.dbf"_s));
    app::ReadFromXML();
    EXPECT_EQ(app::fAGarfin(), garfin); // made once
}

TEST_F(RebuildTest, AQuarterlyContentsElementOfAReportBefore2010GoesToTheGenericReader)
{
    // Moves just the contents window to 2009; `Selection` keeps the year 2014 set by the fixture.
    contents->SetKey(Code, 2009, 3);
    createTable(work, u"Toc"_s, {u"ITEMCODE C 20"_s, u"ITEMEXIST N 1 0"_s});
    writeReportXml(work, u"<z:DTSTOC><z:row ITEMCODE=\"UROSOB\" ITEMEXIST=\"1\"/></z:DTSTOC>"_s, u"2009-07-01T00:00:00"_s);
    app::ReadFromXML();
    // The fixture does not open this data set, so it stays closed unless the contents element is
    // wrongly sent to the window.
    EXPECT_FALSE(dmQuarter().adodsZmist->isActive());
    EXPECT_EQ(readRows(work, u"Toc"_s).value(0).value(u"ITEMEXIST"_s).toInt(), 1);
}

TEST(ReadFromXMLNames, ElementsAreDispatchedByTheirTableKey)
{
    // The exact prefix z:DTS is cut off and the rest put in capitals. The last pair shows that a
    // repeated prefix goes too, leaving X. A name without the prefix is kept whole in capitals,
    // except extparts, which is lower case whichever way it is written.
    const QList<QPair<QString, QString>> keys = {
        {u"z:DTSKER_IP"_s, u"KER_IP"_s},       {u"z:DTSAuditInfo"_s, u"AUDITINFO"_s},
        {u"z:extparts"_s, u"extparts"_s},      {u"z:EXTPARTS"_s, u"extparts"_s},
        {u"z:dtsKER_IP"_s, u"Z:DTSKER_IP"_s},  {u"z:Fin-general"_s, u"Z:FIN-GENERAL"_s},
        {u"z:Fin-empty"_s, u"Z:FIN-EMPTY"_s},  {u"z:DTSz:DTSX"_s, u"X"_s},
    };
    for (const auto& [element, key] : keys)
        EXPECT_EQ(xmlreadnames::XmlTableKey(element), key) << element.toStdString();

    // The function expects a key already in capitals: Z:FIN-GENERAL is a wrapper, while
    // z:Fin-general below is not.
    for (const char* wrapper : {"Z:FIN", "Z:FIN-GENERAL", "Z:FIN-SMALL", "Z:FIN-SMALLSIMPLE", "Z:FIN-BANK"})
        EXPECT_TRUE(app::IsStatementsWrapper(QLatin1String(wrapper))) << wrapper;
    for (const char* other : {"Z:FIN-EMPTY", "FIN", "z:Fin-general", "TOC"})
        EXPECT_FALSE(app::IsStatementsWrapper(QLatin1String(other))) << other;

    // The numbers do not run in parallel: VK_1 fills Vk_1 and Vk_2, so VK_2 goes to Vk_3. A key
    // with no special rule, such as BP73_A, is its own table name.
    const QList<QPair<QString, QStringList>> targets = {
        {u"BP"_s, {u"Bp_a"_s, u"Bp_p"_s}},          {u"BM"_s, {u"Bm_a"_s, u"Bm_p"_s}},
        {u"BMS"_s, {u"Bms_a"_s, u"Bms_p"_s}},       {u"BM48"_s, {u"Bm48_a"_s, u"Bm48_p"_s}},
        {u"BMS48"_s, {u"Bms48_a"_s, u"Bms48_p"_s}}, {u"RK"_s, {u"Rk_1"_s, u"Rk_2"_s}},
        {u"VK_1"_s, {u"Vk_1"_s, u"Vk_2"_s}},        {u"VK_2"_s, {u"Vk_3"_s}},
        {u"VK73K"_s, {u"VK73K"_s, u"VK73K2"_s}},    {u"F5_BA"_s, {u"F5_BA"_s}},
        {u"F5_BA1"_s, {u"F5_BA"_s}},                {u"F5_FRBA1"_s, {u"F5_FRBA1"_s, u"F5_FRBA2"_s}},
        {u"FB_SD1"_s, {u"Fb_sd"_s}},                {u"ISVK"_s, {u"ISVK"_s, u"ISVK_ADD"_s}},
        {u"IFRSPRIMK"_s, {u"IFRSPRMK"_s}},          {u"BP73_A"_s, {u"BP73_A"_s}},
    };
    for (const auto& [key, tables] : targets)
        EXPECT_EQ(xmlreadnames::StatementTables(key), tables) << key.toStdString();
}

// ---- within the running program ----

class SessionRebuildTest : public apptest::AppTest {};

TEST_F(SessionRebuildTest, TheProgramsTitleWindowIsTheReaderAndTakesTheKeyOfTheContentsBeingBuilt)
{
    // The session stands in for the modules that the other fixture makes by hand, so it must exist
    // before `dmQuarter()` is used.
    auto session = std::make_unique<app::ProgramSession>();
    app::ProgramWindows& w = session->windows();
    ASSERT_NE(qobject_cast<TfQTitlist*>(w.fQTitlist.get()), nullptr);
    w.fQTitlist.reset(); // a program without one makes it

    const QString work = root.filePath(u"12345678_2_2013"_s);
    layQuarterTemplates(work);
    writeReportXml(work, u"<z:DTSKER_IP><z:row OPYS=\"Текст\"/></z:DTSKER_IP>"_s, u"2013-04-01T00:00:00"_s);
    dmQuarter().openReportFolder(files::toPath(work));
    Selection& s = Selection::instance();
    s.edrpou = Code;
    s.reportType = rtQuarter;
    s.WorkDir = work;
    auto contents = std::make_unique<TfQZmist>();
    contents->SetKey(Code, 2013, 2);

    app::ReadFromXML();
    // Fetched again after the rebuild, because the window checked at the start was destroyed by
    // the reset.
    auto* reader = qobject_cast<TfQTitlist*>(w.fQTitlist.get());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->Edrpou, Code);
    EXPECT_EQ(reader->ZvitGod, 2013);
    EXPECT_EQ(reader->ZvitKv, 2);
    EXPECT_EQ(readRows(work, u"Ker_ip"_s).value(0).value(u"OPYS"_s).toString(), u"Текст"_s);

    // An annual rebuild: the main window owns the guarantor section it creates.
    const QString annual = root.filePath(u"12345678_2013"_s);
    QDir().mkpath(annual);
    writeReportXml(annual, u"<z:DTSGARFIN><z:row G_EDRPOU=\"87654321\"/></z:DTSGARFIN>"_s, u"2013-01-01T00:00:00"_s);
    setReportSchema(annual, u"YearEmEs"_s);
    // The contents window is still keyed to quarter 2 of 2013, so the 0 expected below can come
    // just from the change to an annual report.
    s.reportType = rtAnnual;
    s.WorkDir = annual;
    app::ReadFromXML();
    // `reader` is the pointer from the first rebuild, so this also relies on the title window
    // being kept and given a new key, not replaced.
    EXPECT_EQ(reader->ZvitKv, 0);
    // Held in a `QPointer` so that the test can see the form vanish with the session. A plain
    // pointer would dangle at the last check.
    QPointer<tBaseForm> garfin = app::fAGarfin();
    ASSERT_FALSE(garfin.isNull());
    EXPECT_EQ(garfin->parent(), app::fMain());

    // The contents window goes first, while the session whose data it was opened on still exists.
    contents.reset();
    session.reset();
    EXPECT_TRUE(garfin.isNull());
}

} // namespace
} // namespace vz
