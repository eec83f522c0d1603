// The quarterly save: tables and Report.xml in the folder chosen, the registers, the backup of
// the previous report, and what a failing section leaves.
#include "test_uQZmist_support.h"
#include "test_uQTitlist_support.h"

#include "framework/sections/Section.h"
#include "platform/Codepage.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "quarterly/uQKer_ip.h"
#include "support/Files.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::qzmisttest;

namespace {

using QZmistSave = QZmistTest;

QStringList childNames(const xml::Element& e)
{
    QStringList names;
    for (const xml::Element& c : e.children())
        names << c.qualifiedName();
    return names;
}

QString itemExist(const xml::Element& toc, const QString& code)
{
    for (const xml::Element& row : toc.children())
        if (row.attributeValue(u"ITEMCODE"_s) == code)
            return row.attributeValue(u"ITEMEXIST"_s);
    return u"(absent)"_s;
}

TEST_F(QZmistSave, WritesTheTickedSectionsTablesAndReportXmlIntoTheChosenFolder)
{
    build();
    for (int line : {1, 12, 21, 28})
        window->setTicked(line, true);
    const QString result = folder(u"result"_s);
    msg::Recorder rec;
    save(result);

    EXPECT_EQ(rec.texts(), (QStringList{AskSave, Saved}));
    EXPECT_EQ(rec.requests[0].kind, msg::Kind::Warning);
    EXPECT_EQ(rec.requests[0].buttons, msg::Buttons::YesCancel);
    EXPECT_TRUE(window->Saved());
    EXPECT_EQ(Selection::instance().ResultDir, result);
    EXPECT_TRUE(window->isTicked(0)); // the title page is always saved
    // Written aside and moved in whole: no staging folder is left in the work or the result folder.
    support::waitForFileWork();
    for (const QString& dir : {work, result})
        for (const QString& name : QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            EXPECT_FALSE(name.startsWith(u'.')) << dir.toStdString() << ": " << name.toStdString();

    // The tables, as another program reads them.
    for (const char* file : {"Zmist.dbf", "Zmist.dbt", "Titlist.dbf", "Report.xml"})
        EXPECT_TRUE(QFile::exists(result + u'/' + QString::fromLatin1(file))) << file;
    const QJsonArray zmist = support::dbfreadRows(result + u"/Zmist.dbf"_s);
    ASSERT_EQ(zmist.size(), 1);
    const QJsonObject row = zmist[0].toObject();
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), Code);
    EXPECT_EQ(row[u"ZVIT_GOD"_s].toString(), u"2024"_s);
    EXPECT_EQ(row[u"ZVIT_KV"_s].toString(), u"2"_s);
    EXPECT_EQ(row[u"PRIM"_s].toString(), u" "_s); // an empty note is kept as one blank
    for (int slot = 1; slot <= QuarterLastSlot; ++slot) {
        const QString flag = QuarterSlotFlag(slot);
        if (flag.isEmpty())
            continue;
        const bool ticked = QList<int>{1, 12, 21, 28}.contains(slot);
        EXPECT_EQ(row[flag].toString(), ticked ? u"1"_s : u"2"_s) << flag.toStdString();
    }
    const QJsonArray title = support::dbfreadRows(result + u"/Titlist.dbf"_s);
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title[0].toObject()[u"E_NAME"_s].toString(), u"Публiчне акцiонерне товариство \"Тест'Банк\""_s);

    // Report.xml: well formed, Windows-1251, the header in order.
    const QString xmlFile = result + u"/Report.xml"_s;
    const ProcessResult lint = support::xmllint(xmlFile);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const QByteArray bytes = support::fileBytes(xmlFile);
    EXPECT_TRUE(bytes.startsWith(R"(<?xml version="1.0" encoding="Windows-1251"?>)")) << bytes.left(60).toStdString();

    const xml::Document doc = xml::Document::load(files::toPath(xmlFile));
    const xml::Element root = doc.documentElement();
    EXPECT_EQ(root.qualifiedName(), u"z:root"_s);
    const QString ns = u"http://www.ssmsc.gov.ua/Schem/QwartEmEs"_s;
    // In the file's own order (a loaded document lists namespace declarations apart).
    const QString text = codepage::fromCp1251(bytes);
    const QString rootTag = text.mid(text.indexOf(u"<z:root"_s), text.indexOf(u'>', text.indexOf(u"<z:root"_s)) - text.indexOf(u"<z:root"_s));
    qsizetype at = 0;
    for (const char* name : {"xmlns:xsi=", "xsi:schemaLocation=", "xmlns:z=", "D_EDRPOU=", "D_NAME=", "STD=", "FID=",
                             "NREG=", "TTYPE=", "REGDATE=", "REGNUM="}) {
        const qsizetype found = rootTag.indexOf(u' ' + QString::fromLatin1(name));
        EXPECT_GT(found, at) << name << " in " << rootTag.toStdString();
        at = std::max(at, found);
    }
    EXPECT_EQ(root.attributeNames().size(), 11);
    const std::pair<const char*, QString> attributes[] = {
        {"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance"_s},
        {"xsi:schemaLocation", ns + u" QwartEmEs.xsd"_s},
        {"xmlns:z", ns},
        {"D_EDRPOU", Code},
        {"D_NAME", u"Публiчне акцiонерне товариство \"Тест'Банк\""_s},
        {"STD", u"2024-04-01T00:00:00"_s},
        {"FID", u"2024-06-30T00:00:00"_s},
        {"NREG", u"False"_s},
        {"TTYPE", u"010"_s},
        {"REGDATE", u"2010-05-17T00:00:00"_s},
        {"REGNUM", u"77"_s},
    };
    for (const auto& [name, value] : attributes)
        EXPECT_EQ(root.attributeValue(QString::fromLatin1(name)), value) << name;

    // The title, the contents, the statements' place; stub sections and no documents add nothing.
    EXPECT_EQ(childNames(root), (QStringList{u"z:DTSTITLIST"_s, u"z:DTSTOC"_s, u"z:Fin-empty"_s}));
    const xml::Element toc = root.firstChild(u"z:DTSTOC"_s);
    ASSERT_EQ(toc.children().size(), 37);
    int k = 0;
    for (const xml::Element& r : toc.children()) {
        EXPECT_EQ(r.attributeValue(u"ITEMCODE"_s), QString::fromLatin1(QuarterTocTable()[k].itemCode)) << k;
        ++k;
    }
    const std::pair<const char*, const char*> exist[] = {
        {"UROSOB", "1"}, {"LICENCE", "0"}, {"POHID_CP", "1"}, {"PAPERY", "1"}, {"GOSPFIN", "0"},
        {"KER_IP", "1"}, {"ZMINY_IA", "1"}, {"SSR_IP", "1"}, {"ZAM_IA", "0"}, {"FIN", "0"}, {"PRIM", "1"},
    };
    for (const auto& [code, value] : exist)
        EXPECT_EQ(itemExist(toc, QString::fromLatin1(code)), QString::fromLatin1(value)) << code;
    const xml::Element prim = toc.children().last();
    EXPECT_EQ(prim.attributeNames(), (QStringList{u"ITEMCODE"_s, u"ITEMEXIST"_s, u"PRIM"_s}));
    EXPECT_EQ(prim.attributeValue(u"PRIM"_s), u" "_s);
}

// A section that writes one element, so the order of the children shows.
class ElementSection final : public tBaseForm {
public:
    explicit ElementSection(const QString& element) : element_(element) {}
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override
    {
        xml::Element e = Node.appendChild(element_);
        e.setAttribute(u"ROWS"_s, WithRows ? u"1"_s : u"0"_s);
        return Node;
    }

private:
    QString element_;
};

// A section whose element makes Report.xml larger than the reader takes: the save refuses it,
// saying so, and the folder keeps the earlier save.
class HugeElementSection final : public tBaseForm {
public:
    xml::Element WriteToXML(xml::Element Node, bool) override
    {
        Node.appendChild(u"z:S29"_s).setAttribute(u"TEXT"_s, QString(xml::MaxDocumentBytes, u'x'));
        return Node;
    }
};

TEST_F(QZmistTest, AReportXmlPastTheReadersBoundIsRefusedSayingWhy)
{
    build();
    msg::Recorder rec;
    save(work);
    ASSERT_TRUE(window->Saved());
    const QByteArray before = support::fileBytes(work + u"/Report.xml"_s);
    delete QuarterForms[29].data();
    QuarterForms[29] = new HugeElementSection;
    rec.requests.clear();
    save(work);
    EXPECT_FALSE(window->Saved());
    const QStringList texts = rec.texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(u" / "_s).toStdString();
    const QRegularExpression told(u"^Звіт не збережено:\nНе вдалося записати файл Report\.xml у папку .+: документ "
                                  u"займає (\\d+) байт, а документ XML звіту не перевищує 20 МБ \\(20971520 байт\\)\\. "
                                  u"Звіт не збережено\\.$"_s);
    const QRegularExpressionMatch m = told.match(texts[1]);
    ASSERT_TRUE(m.hasMatch()) << texts[1].toStdString();
    EXPECT_GT(m.captured(1).toLongLong(), xml::MaxDocumentBytes);
    support::waitForFileWork();
    EXPECT_EQ(support::fileBytes(work + u"/Report.xml"_s), before);
}

struct FinCase {
    const char* name;
    QList<int> ticked;
    QString finElement; // what stands between GARFIN and ZV_SON
};

class QZmistSaveFin : public QZmistTest, public ::testing::WithParamInterface<FinCase> {};

TEST_P(QZmistSaveFin, PutsTheStatementsBeforeTheRealEstateReport)
{
    build();
    for (int slot : {29, 30, 31, 32, 33, 34}) {
        delete QuarterForms[slot].data();
        const QString element = slot == 32 ? u"z:Fin-general"_s : slot == 33 ? u"z:Fin-ifrs"_s : u"z:S%1"_s.arg(slot);
        QuarterForms[slot] = new ElementSection(element);
    }
    for (int slot : GetParam().ticked)
        window->setTicked(slot, true);
    window->setTicked(30, true);
    msg::Recorder rec;
    save(folder(u"result"_s));
    ASSERT_TRUE(window->Saved()) << rec.texts().join(u" / "_s).toStdString();

    const xml::Document doc = xml::Document::load(files::toPath(tmp.filePath(u"result/Report.xml"_s)));
    const QStringList names = childNames(doc.documentElement());
    EXPECT_EQ(names.mid(2), (QStringList{u"z:S29"_s, u"z:S30"_s, GetParam().finElement, u"z:S31"_s, u"z:S34"_s}));
    // Every section writes its element; only a ticked one with its rows.
    EXPECT_EQ(doc.documentElement().firstChild(u"z:S29"_s).attributeValue(u"ROWS"_s), u"0"_s);
    EXPECT_EQ(doc.documentElement().firstChild(u"z:S30"_s).attributeValue(u"ROWS"_s), u"1"_s);
}

INSTANTIATE_TEST_SUITE_P(Ticks, QZmistSaveFin,
                         ::testing::Values(FinCase{"National", {32, 33}, u"z:Fin-general"_s},
                                           FinCase{"OnlyInternational", {33}, u"z:Fin-ifrs"_s},
                                           FinCase{"Neither", {}, u"z:Fin-empty"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QZmistSave, TicksStubStatementsStillLeaveTheirPlaceMarked)
{
    build();
    window->setTicked(32, true);
    msg::Recorder rec;
    save(folder(u"result"_s));
    const xml::Document doc = xml::Document::load(files::toPath(tmp.filePath(u"result/Report.xml"_s)));
    EXPECT_EQ(childNames(doc.documentElement()), (QStringList{u"z:DTSTITLIST"_s, u"z:DTSTOC"_s, u"z:Fin-empty"_s}));
}

TEST_F(QZmistSave, StatementsNotBuiltYetAreWrittenBackAsTheOpenedFolderHeldThem)
{
    build();
    // The opened report's balance: its table row and its statements element.
    qtitlisttest::createTable(work, u"Bp73_a"_s, {u"R1 N 10 0"_s});
    qtitlisttest::writeRows(work, u"Bp73_a"_s, {{{u"R1"_s, 5}}});
    qtitlisttest::writeReportXml(work, u"<z:Fin-general><z:DTSBP73_A><z:row R1=\"5\"/></z:DTSBP73_A></z:Fin-general>"_s,
                                 u"2024-04-01T00:00:00"_s);
    for (int slot : {QuarterFinSlot, QuarterFinAltSlot}) {
        delete QuarterForms[slot].data();
        auto* fin = new TStubSection(u"TfQFinzvit73"_s);
        fin->setWindowTitle(QuarterSlotCaption(slot));
        SetStatementsStandIn(*fin, 0, 2024, false);
        fin->TargetDir = work;
        fin->ReadFromTable();
        QuarterForms[slot] = fin;
    }
    window->setTicked(QuarterFinAltSlot, true);
    msg::Recorder rec;
    const QString result = folder(u"result"_s);
    save(result);
    ASSERT_TRUE(window->Saved()) << rec.texts().join(u" / "_s).toStdString();

    const xml::Document doc = xml::Document::load(files::toPath(result + u"/Report.xml"_s));
    EXPECT_EQ(childNames(doc.documentElement()), (QStringList{u"z:DTSTITLIST"_s, u"z:DTSTOC"_s, u"z:Fin-general"_s}));
    const xml::Element row =
        doc.documentElement().firstChild(u"z:Fin-general"_s).firstChild(u"z:DTSBP73_A"_s).firstChild(u"z:row"_s);
    EXPECT_EQ(row.attributeNames(), QStringList{u"R1"_s});
    EXPECT_EQ(row.attributeValue(u"R1"_s), u"5"_s);
    const QJsonArray balance = support::dbfreadRows(result + u"/Bp73_a.dbf"_s);
    ASSERT_EQ(balance.size(), 1);
    EXPECT_EQ(balance[0].toObject()[u"R1"_s].toString(), u"5"_s);
    const QJsonObject zmist = support::dbfreadRows(result + u"/Zmist.dbf"_s)[0].toObject();
    EXPECT_EQ(zmist[u"INF_8"_s].toString(), u"1"_s);
    EXPECT_EQ(zmist[u"INF_7"_s].toString(), u"2"_s);
    EXPECT_EQ(itemExist(doc.documentElement().firstChild(u"z:DTSTOC"_s), u"FIN_IFRS"_s), u"1"_s);
}

TEST_F(QZmistSave, AttachedDocumentsComeLast)
{
    build();
    data::DataSet& ext = *dmQuarter().adodsExtparts;
    ext.append();
    ext.setValue(u"NN"_s, 1);
    ext.setValue(u"FILENAME"_s, u"audit.pdf"_s);
    ext.setValue(u"FILESIZE"_s, 1024);
    ext.setValue(u"CRC32"_s, u"0000ABCD"_s);
    ext.setValue(u"URL"_s, u"https://example.org/audit.pdf"_s);
    ext.setValue(u"OPYS"_s, u"Звіт аудитора"_s);
    ext.post();
    msg::Recorder rec;
    const QString result = folder(u"result"_s);
    save(result);
    ASSERT_TRUE(window->Saved()) << rec.texts().join(u" / "_s).toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(result + u"/Report.xml"_s));
    EXPECT_EQ(childNames(doc.documentElement()).last(), u"z:extparts"_s);
    const QJsonArray rows = support::dbfreadRows(result + u"/Extparts.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"FILENAME"_s].toString(), u"audit.pdf"_s);
}

TEST_F(QZmistSave, RegistersTheIssuerOnceAndUpdatesTheReportRowOnTheSecondSave)
{
    build();
    msg::Recorder rec;
    const QString first = folder(u"first"_s);
    save(first);
    ASSERT_TRUE(window->Saved()) << rec.texts().join(u" / "_s).toStdString();
    EXPECT_EQ(referenceRows(u"select em_edrpou, em_name, em_paper_type from Emitent"_s),
              (QStringList{u"12345678|ПАТ \"Тест`Банк\"|0"_s}));
    EXPECT_EQ(Selection::instance().emitentName, u"ПАТ \"Тест`Банк\""_s);
    const QStringList before = referenceRows(
        u"select r_edrpou, r_type, r_zvit_god, r_zvit_kv, r_path, r_update_datetime from Report"_s);
    ASSERT_EQ(before.size(), 1);
    EXPECT_TRUE(before[0].startsWith(u"12345678|1|2024|2|"_s + first + u'|')) << before[0].toStdString();

    const QString second = folder(u"second"_s);
    save(second);
    ASSERT_TRUE(window->Saved());
    const QStringList after = referenceRows(u"select r_edrpou, r_type, r_zvit_god, r_zvit_kv, r_path from Report"_s);
    EXPECT_EQ(after, (QStringList{u"12345678|1|2024|2|"_s + second}));
    EXPECT_EQ(referenceRows(u"select count(*) from Emitent"_s), (QStringList{u"1"_s}));
}

TEST_F(QZmistSave, LeavesTheConsolidatedReportsRegisterRowOfTheSamePeriodAlone)
{
    build();
    msg::Recorder rec;
    referenceRows(u"insert into Report (r_edrpou, r_type, r_o_type, r_zvit_god, r_zvit_kv, r_path) "
                  u"values ('12345678', 1, 'pr', 2024, 2, '/cons')"_s);
    const QString result = folder(u"ordinary"_s);
    save(result);
    ASSERT_TRUE(window->Saved()) << rec.texts().join(u" / "_s).toStdString();
    EXPECT_EQ(referenceRows(u"select coalesce(r_o_type, '-'), r_path from Report order by r_id"_s),
              (QStringList{u"pr|/cons"_s, u"-|"_s + result}));
}

TEST_F(QZmistSave, SavingIntoTheWorkFolderTwiceKeepsTheFirstSaveInBackup)
{
    build();
    window->setTicked(1, true);
    msg::Recorder rec;
    save(work);
    ASSERT_TRUE(window->Saved());
    EXPECT_FALSE(QDir(work + u"/backup"_s).exists()); // a new report: nothing to keep yet
    const QByteArray firstXml = support::fileBytes(work + u"/Report.xml"_s);

    setTitle(u"Приватне акціонерне товариство \"Інше\""_s);
    window->setTicked(1, false);
    save(work);
    ASSERT_TRUE(window->Saved());
    const QString backup = work + u"/backup"_s;
    for (const char* file : {"Report.xml", "Zmist.dbf", "Zmist.dbt", "Titlist.dbf"})
        EXPECT_TRUE(QFile::exists(backup + u'/' + QString::fromLatin1(file))) << file;
    EXPECT_EQ(support::fileBytes(backup + u"/Report.xml"_s), firstXml);
    EXPECT_EQ(support::dbfreadRows(backup + u"/Zmist.dbf"_s)[0].toObject()[u"INF_10"_s].toString(), u"1"_s);
    EXPECT_EQ(support::dbfreadRows(work + u"/Zmist.dbf"_s)[0].toObject()[u"INF_10"_s].toString(), u"2"_s);
    EXPECT_NE(support::fileBytes(work + u"/Report.xml"_s), firstXml);
}

TEST_F(QZmistSave, AReportInTheResultFolderIsBackedUpBeforeItIsReplaced)
{
    build();
    const QString result = folder(u"result"_s);
    msg::Recorder rec;
    save(result);
    const QByteArray firstXml = support::fileBytes(result + u"/Report.xml"_s);
    // The work folder holds no Report.xml now; the result folder's report is what a save replaces.
    setTitle(u"Інша назва"_s);
    save(result);
    ASSERT_TRUE(window->Saved());
    EXPECT_EQ(support::fileBytes(result + u"/backup/Report.xml"_s), firstXml);
}

// The files of a folder, subfolders left out.
QStringList filesOf(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.sort();
    return names;
}

// The entries of a folder with the bytes of each file, hidden entries and folders named too; the
// backup folder, which a save fills before it writes, left out.
QMap<QString, QByteArray> folderFiles(const QString& dir)
{
    support::waitForFileWork();
    QMap<QString, QByteArray> out;
    for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (f.fileName() != u"backup"_s)
            out.insert(f.fileName(), f.isDir() ? QByteArray("(folder)") : support::fileBytes(f.filePath()));
    return out;
}

TEST_F(QZmistSave, AnotherReportInTheChosenFolderIsKeptInItsBackupAndGivesWayToTheWholeReport)
{
    build();
    window->setTicked(1, true);
    msg::Recorder rec;
    // The chosen folder holds another report: what a save of this one left there, a table of a
    // section this report no longer saves, and the backup of the report before.
    const QString chosen = folder(u"chosen"_s);
    save(chosen);
    ASSERT_TRUE(window->Saved()) << rec.texts().join(u" / "_s).toStdString();
    const files::Path other = files::toPath(chosen + u"/Vlasn.dbf"_s);
    dbf::Table::create(other, {{u"NAME"_s, 'C', 10, 0}});
    auto table = dbf::Table::open(other, true);
    table.appendRecord({u"інший"_s});
    table.close();
    support::writeFile(chosen + u"/backup/Titlist.dbf"_s, "the report before");
    QMap<QString, QByteArray> before;
    for (const QString& file : filesOf(chosen))
        before.insert(file, support::fileBytes(chosen + u'/' + file));

    // The work folder holds this report with its Report.xml.
    setTitle(u"Друга назва"_s);
    save(work);
    ASSERT_TRUE(window->Saved()) << rec.texts().join(u" / "_s).toStdString();
    const QByteArray workXml = support::fileBytes(work + u"/Report.xml"_s);
    ASSERT_FALSE(workXml.isEmpty());

    setTitle(u"Третя назва"_s);
    save(chosen);
    ASSERT_TRUE(window->Saved()) << rec.texts().join(u" / "_s).toStdString();
    // Each folder's previous report is in its own backup, whole and byte for byte.
    EXPECT_EQ(filesOf(chosen + u"/backup"_s), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(support::fileBytes(chosen + u"/backup/"_s + it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(support::dbfreadRows(chosen + u"/backup/Vlasn.dbf"_s).size(), 1);
    EXPECT_EQ(support::fileBytes(work + u"/backup/Report.xml"_s), workXml);
    // The chosen folder holds the new report alone: the work folder's tables and Report.xml.
    QStringList expected = filesOf(work);
    expected << u"Report.xml"_s;
    expected.sort();
    EXPECT_EQ(filesOf(chosen), expected);
    EXPECT_EQ(support::xmllint(chosen + u"/Report.xml"_s).exitCode, 0);
    const QJsonArray title = support::dbfreadRows(chosen + u"/Titlist.dbf"_s);
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title[0].toObject()[u"E_NAME"_s].toString().trimmed(), u"Третя назва"_s);
}

TEST_F(QZmistSave, ASaveWhoseWorkFolderFailsAfterTheChosenFolderTookTheReportSaysSoAndRegistersIt)
{
    build();
    window->setTicked(1, true);
    msg::Recorder rec;
    save(work);
    ASSERT_TRUE(window->Saved());
    const QMap<QString, QByteArray> workBefore = folderFiles(work);
    const QString chosen = folder(u"chosen"_s);
    // Kept as the tables keep it, with the Latin i.
    const QString name = u"Приватне акцiонерне товариство \"Нове\""_s;
    setTitle(name);
    // The title and the contents change: the title goes in before the contents fail.
    window->setTicked(1, false);
    rec.requests.clear();
    {
        support::ImmutableFile locked(work + u"/Zmist.dbf"_s);
        if (!locked.holds())
            GTEST_SKIP() << "no immutable attribute here";
        save(chosen);
    }
    EXPECT_FALSE(window->Saved());
    EXPECT_FALSE(rec.texts().contains(Saved)) << rec.texts().join(u" / "_s).toStdString();
    ASSERT_EQ(rec.requests.size(), 2) << rec.texts().join(u" / "_s).toStdString();
    EXPECT_EQ(rec.requests[1].kind, msg::Kind::Error);
    const QString told = u"Звіт збережено не повністю:\nЗвіт збережено в папку %1, але папку звіту %2 не оновлено: "
                         u"Не вдалося записати файл \"%2/Zmist.dbf\": Немає доступу до файлу"_s.arg(chosen, work);
    EXPECT_TRUE(rec.requests[1].text.startsWith(told)) << rec.requests[1].text.toStdString();
    // The chosen folder holds the whole new report, and the registers lead there.
    EXPECT_EQ(support::xmllint(chosen + u"/Report.xml"_s).exitCode, 0);
    const QJsonArray title = support::dbfreadRows(chosen + u"/Titlist.dbf"_s);
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title[0].toObject()[u"E_NAME"_s].toString().trimmed(), name);
    EXPECT_EQ(referenceRows(u"select r_path from Report"_s), QStringList{chosen});
    EXPECT_EQ(referenceRows(u"select em_name from Emitent"_s), QStringList{u"ПрАТ \"Нове\""_s});
    // The work folder holds its previous report whole, the title it replaced put back.
    const QMap<QString, QByteArray> workAfter = folderFiles(work);
    EXPECT_EQ(QStringList(workAfter.keys()), QStringList(workBefore.keys()));
    for (auto it = workBefore.cbegin(); it != workBefore.cend(); ++it)
        EXPECT_TRUE(workAfter.value(it.key()) == it.value()) << it.key().toStdString();
    // The report is still open on the work folder the message names.
    EXPECT_EQ(Selection::instance().WorkDir, work);
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::equivalent(dmQuarter().reportConnection().folder(), files::toPath(work), ec));
}

struct CancelCase {
    const char* name;
    QList<msg::Answer> answers;
    bool folderDialog;
};

class QZmistSaveCancel : public QZmistTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(QZmistSaveCancel, WritesNothing)
{
    build();
    msg::Recorder rec;
    rec.answers = GetParam().answers;
    const QString result = folder(u"result"_s);
    if (GetParam().folderDialog)
        answerResultFolder(QString());
    const QStringList before = QDir(work).entryList(QDir::Files);
    QTest::mouseClick(window->bSaveResult, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), QStringList{AskSave});
    EXPECT_FALSE(window->Saved());
    EXPECT_TRUE(QDir(result).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(QDir(work).entryList(QDir::Files), before);
}

INSTANTIATE_TEST_SUITE_P(Where, QZmistSaveCancel,
                         ::testing::Values(CancelCase{"AtTheWarning", {msg::Answer::Cancel}, false},
                                           CancelCase{"InTheFolderDialog", {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a failing section ----

struct FailCase {
    const char* name;
    std::function<void(Probe&)> write;
    QString message; // the message names the section and what failed
};

void refuseARow(Probe& p)
{
    // A table of the section's own, laid where the save writes, whose two-digit field cannot take
    // the row's value.
    const QString work = files::fromPath(dmQuarter().adocKvartal->folder());
    dbf::Table::create(files::toPath(work + u"/Probe.dbf"_s), {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"ZVIT_KV"_s, 'N', 1}, {u"QTY"_s, 'N', 2}});
    data::DataSet ds(u"adodsProbe"_s);
    ds.setConnection(dmQuarter().adocKvartal);
    ds.setCommandText(u"select * from Probe"_s);
    ds.open();
    ds.append();
    ds.setValue(u"QTY"_s, 12345);
    ds.post();
    ThrowIfRefused(WriteDataSetToTableQ(p, *dmQuarter().ADOCommand1, ds));
}

const FailCase kFailCases[] = {
    {"ThrowingSection", [](Probe&) { throw PlatformError(u"Disk full"_s); },
     u"Звіт не збережено:\nРозділ \"14. Інформація про керуючого іпотекою\": Disk full"_s},
    {"RefusedRow", refuseARow,
     u"Звіт не збережено:\nРозділ \"14. Інформація про керуючого іпотекою\": не збережено рядки:\nProbe, рядок 1"_s},
};

class QZmistSaveFailure : public QZmistTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(QZmistSaveFailure, TellsWhichSectionShowsNoSuccessAndKeepsThePreviousReportByteForByte)
{
    build();
    window->setTicked(1, true);
    msg::Recorder rec;
    save(work);
    ASSERT_TRUE(window->Saved());
    const QMap<QString, QByteArray> before = folderFiles(work);
    ASSERT_TRUE(before.contains(u"Report.xml"_s));

    // A section after the title page fails midway; the ones before and after it write.
    Probe* p = probe(21, u"14. Інформація про керуючого іпотекою"_s);
    p->write = GetParam().write;
    window->setTicked(21, true);
    window->setTicked(2, true);
    rec.requests.clear();
    save(work);

    EXPECT_EQ(p->written, 1);
    EXPECT_FALSE(window->Saved());
    const QStringList texts = rec.texts();
    EXPECT_FALSE(texts.contains(Saved)) << texts.join(u" / "_s).toStdString();
    ASSERT_EQ(texts.size(), 2) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(rec.requests[1].kind, msg::Kind::Error);
    EXPECT_TRUE(texts[1].startsWith(GetParam().message)) << texts[1].toStdString();
    // Nothing of the failed save is in the folder: every file of the earlier save is as it was,
    // and no staging folder is left behind.
    const QMap<QString, QByteArray> after = folderFiles(work);
    EXPECT_EQ(QStringList(after.keys()), QStringList(before.keys()));
    EXPECT_EQ(support::fileBytes(work + u"/backup/Report.xml"_s), before.value(u"Report.xml"_s));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString();

    // The close query keeps a window whose save failed open.
    rec.answers = {msg::Answer::Yes};
    answerResultFolder(work);
    window->close();
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Failures, QZmistSaveFailure, ::testing::ValuesIn(kFailCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a file of the folder saved into that cannot be replaced or removed ----

struct LockedCase {
    const char* name;
    bool intoWork;                // the save goes into the work folder, else into a chosen folder holding a report
    QString locked;               // the file of the folder saved into that nothing may change
    bool saved;                   // the folder saved into holds the new report
    QString message;              // %1: the folder saved into; with `registersLocked` how the message begins
    bool registersLocked = false; // the reference database takes no write either
    QString ends{};               // with `registersLocked` how the message ends (%1 as above)
};

const LockedCase kLockedCases[] = {
    // Report.xml goes in before the title table fails, the contents after it.
    {"ATableOfTheChosenFolder", false, u"Titlist.dbf"_s, false,
     u"Звіт не збережено:\nНе вдалося записати файл \"%1/Titlist.dbf\": Немає доступу до файлу"_s},
    {"ATableOfTheWorkFolder", true, u"Titlist.dbf"_s, false,
     u"Звіт не збережено:\nНе вдалося записати файл \"%1/Titlist.dbf\": Немає доступу до файлу"_s},
    // A table of another report the new one does not hold: the report is saved all the same.
    {"AStaleTableOfTheChosenFolder", false, u"Vlasn.dbf"_s, true,
     u"Проміжну інформацію збережено\nНе вдалося видалити файл попереднього звіту \"%1/Vlasn.dbf\": "
     u"Немає доступу до файлу"_s},
    // The same, and the registers refuse the report: the table left over is told with that fault.
    {"AStaleTableOfTheChosenFolderAndRegistersThatFail", false, u"Vlasn.dbf"_s, true,
     u"Звіт збережено не повністю:\n"_s, true,
     u"\nНе вдалося видалити файл попереднього звіту \"%1/Vlasn.dbf\": Немає доступу до файлу"_s},
};

class QZmistSaveLocked : public QZmistTest, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(QZmistSaveLocked, LeavesEachFolderWithItsWholePreviousReportOrTheWholeNewOneAndSaysWhich)
{
    const LockedCase& c = GetParam();
    build();
    window->setTicked(1, true);
    msg::Recorder rec;
    save(work);
    ASSERT_TRUE(window->Saved()) << rec.texts().join(u" / "_s).toStdString();
    const QString target = c.intoWork ? work : folder(u"chosen"_s);
    if (!c.intoWork) {
        save(target);
        ASSERT_TRUE(window->Saved()) << rec.texts().join(u" / "_s).toStdString();
    }
    // A table of another report beside this one's.
    const files::Path other = files::toPath(target + u"/Vlasn.dbf"_s);
    dbf::Table::create(other, {{u"NAME"_s, 'C', 10, 0}});
    const QMap<QString, QByteArray> before = folderFiles(target);
    const QMap<QString, QByteArray> workBefore = folderFiles(work);

    // The title, Report.xml and the contents change.
    setTitle(u"Друга назва"_s);
    window->setTicked(1, false);
    rec.requests.clear();
    {
        support::ImmutableFile locked(target + u'/' + c.locked);
        std::optional<support::ImmutableFile> registers;
        if (c.registersLocked)
            registers.emplace(Folders::GetReferenceDbPath());
        if (!locked.holds() || (registers && !registers->holds()))
            GTEST_SKIP() << "no immutable attribute here";
        save(target);
    }

    const bool told = c.saved && !c.registersLocked;
    EXPECT_EQ(window->Saved(), told);
    ASSERT_EQ(rec.requests.size(), 2) << rec.texts().join(u" / "_s).toStdString();
    EXPECT_EQ(rec.requests[1].kind, told ? msg::Kind::Warning : msg::Kind::Error);
    if (c.registersLocked) {
        // The registers' own fault between the two.
        const QString& text = rec.requests[1].text;
        const QString ends = c.ends.arg(target);
        EXPECT_TRUE(text.startsWith(c.message) && text.endsWith(ends) && text.size() > c.message.size() + ends.size())
            << text.toStdString();
    } else {
        EXPECT_EQ(rec.requests[1].text, c.message.arg(target));
    }
    const QMap<QString, QByteArray> after = folderFiles(target);
    if (!c.saved) {
        // Every file as it was: what went in before the locked table was put back.
        EXPECT_EQ(QStringList(after.keys()), QStringList(before.keys()));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString();
        EXPECT_EQ(folderFiles(work), workBefore);
        return;
    }
    // The new report whole, and the table that could not go beside it.
    QStringList expected = filesOf(work);
    expected << u"Report.xml"_s << u"Vlasn.dbf"_s;
    expected.sort();
    EXPECT_EQ(filesOf(target), expected);
    EXPECT_EQ(after.value(u"Vlasn.dbf"_s), before.value(u"Vlasn.dbf"_s));
    EXPECT_EQ(support::xmllint(target + u"/Report.xml"_s).exitCode, 0);
    const QJsonArray title = support::dbfreadRows(target + u"/Titlist.dbf"_s);
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title[0].toObject()[u"E_NAME"_s].toString().trimmed(), u"Друга назва"_s);
}

INSTANTIATE_TEST_SUITE_P(Files, QZmistSaveLocked, ::testing::ValuesIn(kLockedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a result folder that cannot take a file ----

const BlockedCase kBlockedCases[] = {
    {"ReportXml", u"Report.xml"_s,
     u"Звіт не збережено:\nНе вдалося записати файл \"%1/Report.xml\": Це папка, а не файл"_s},
    {"ContentsMemo", u"Zmist.dbt"_s,
     u"Звіт не збережено:\nНе вдалося записати файл \"%1/Zmist.dbt\": Це папка, а не файл"_s},
    {"SectionTable", u"Ker_ip.dbf"_s,
     u"Звіт не збережено:\nНе вдалося записати файл \"%1/Ker_ip.dbf\": Це папка, а не файл"_s},
    {"AttachedDocuments", u"Extparts.dbf"_s,
     u"Звіт не збережено:\nНе вдалося записати файл \"%1/Extparts.dbf\": Це папка, а не файл"_s},
};

class QZmistSaveBlocked : public QZmistTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(QZmistSaveBlocked, NamesTheFileShowsNoSuccessAndKeepsTheRegisterOnTheEarlierSave)
{
    build();
    // The mortgage manager's section as the program has it, so its own copy is the one that fails.
    delete QuarterForms[21].data();
    auto* kerIp = new Section(TfQKer_ip::record());
    kerIp->SetKey(Code, window->ZvitGod, window->ZvitKv);
    kerIp->TargetDir = work;
    kerIp->ReadFromTable();
    data::DataSet& kerIpRows = *dmQuarter().ds(u"adodsKer_ip"_s);
    kerIpRows.append();
    kerIpRows.setValue(u"OPYS"_s, u"Керуючий іпотекою"_s);
    kerIpRows.post();
    QuarterForms[21] = kerIp;
    window->setTicked(21, true);

    const QString blocked = expectBlockedSaveKeepsTheRegister([this](const QString& f) { save(f); },
                                                              [this] { return window->Saved(); },
                                                              u"select r_path from Report"_s, GetParam());
    EXPECT_EQ(support::dbfreadRows(tmp.filePath(u"good/Ker_ip.dbf"_s)).size(), 1);

    // Once the folder can take the file, the same save goes through and is registered there.
    ASSERT_TRUE(QDir(blocked + u'/' + GetParam().blocked).removeRecursively());
    msg::Recorder rec;
    save(blocked);
    EXPECT_TRUE(window->Saved()) << rec.texts().join(u" / "_s).toStdString();
    EXPECT_EQ(referenceRows(u"select r_path from Report"_s), QStringList{blocked});
}

INSTANTIATE_TEST_SUITE_P(Files, QZmistSaveBlocked, ::testing::ValuesIn(kBlockedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
