// The consolidated interim report window: its two-entry contents, check, save into a chosen
// folder (tables, Report.xml, registers, backup), printout and close query.
#include "test_uQZmist_support.h"

#include "platform/Codepage.h"
#include "platform/Shell.h"
#include "platform/xml/XmlDocument.h"
#include "framework/contents/ContentsSteps.h"
#include "quarterly/RegisterSections.h"
#include "quarterly/uQZmist854Cons.h"
#include "framework/widgets/uGetDir.h"
#include "quarterly/uQFromOldZvit.h"
#include "support/FolderTables.h"

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::qzmisttest;

namespace {

// The statements entry carries this text as its window title, so the same string is expected as
// the second row of the contents list.
const QString StatementsCaption = u"Консолідована проміжна фінансова звітність емітента"_s;
// Compared with the whole text of the close question, so any change in the wording of the window
// has to be repeated here.
const QString AskCloseSave = u"Зберегти консолідовану проміжну інформацію?"_s;

// A statements container whose check, write, XML and printout a test decides.
class ConsStatements final : public tBaseForm {
public:
    // The contents list takes an entry's text from its window title, which is why the title is set
    // as soon as the entry exists.
    ConsStatements() { setWindowTitle(StatementsCaption); }
    // An empty function means the check passes.
    std::function<bool()> check;
    // An empty function means the write succeeds. Tests put a throwing function here to make the
    // save fail, and may clear it again with nullptr between two saves.
    std::function<void()> write;
    int checked = 0;
    int written = 0;
    int shown = 0;
    // The source folders handed to LoadOldTable, in call order. An empty list proves that the
    // carry-over never reached this entry.
    QStringList loadedFrom;

    // The call is counted before the result is decided, so a failing check is counted as well.
    bool Check() override
    {
        ++checked;
        return check ? check() : true;
    }
    // The counter goes up before the hook runs, so a write that throws still counts. A throw also
    // leaves before the marker file is made, and the target folder then gets no Fin_cons.txt from
    // this call.
    int WriteToTable(const QString&, const QString& TargetDir) override
    {
        ++written;
        if (write)
            write();
        // An empty marker file is enough to show which folder the save passed in. The QFile closes
        // itself at the end of the function.
        QFile f(TargetDir + u"/Fin_cons.txt"_s);
        f.open(QIODevice::WriteOnly);
        return 1;
    }
    // The new element is added under Node, and Node itself is returned rather than the new
    // element. The row is added only when rows are asked for, so counting the children of
    // z:DTSFINCONS tells whether the save asked for them.
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override
    {
        xml::Element e = Node.appendChild(u"z:DTSFINCONS"_s);
        if (WithRows)
            e.appendChild(u"z:row"_s).setAttribute(u"ROW"_s, u"1"_s);
        return Node;
    }
    // A fragment that is easy to recognise in the finished RTF and, after conversion, in the text
    // of the PDF.
    QStringList PrintFile() override { return {u"\\pard FIN_CONS_FRAGMENT\\par"_s}; }
    // Nothing is read; the folder is just recorded, so a carry-over test needs no statements
    // tables in the earlier report.
    int LoadOldTable(const QString& OldDir, const QString&) override
    {
        loadedFrom << OldDir;
        return 0;
    }
    // Returns at once instead of running a modal loop, so opening the entry from the contents list
    // cannot block the test. The counter shows that it was opened.
    int exec() override
    {
        ++shown;
        return QDialog::Accepted;
    }
};

// Names keep their prefix and document order, so one comparison checks which sections are present
// and also their sequence.
QStringList childNames(const xml::Element& e)
{
    QStringList names;
    for (const xml::Element& c : e.children())
        names << c.qualifiedName();
    return names;
}

// A consolidated report of 12345678, quarter 2 of 2024, in its own folder.
class QZmist854Cons : public QZmistTest {
protected:
    void SetUp() override
    {
        QZmistTest::SetUp();
        cons = tmp.filePath(u"12345678_2c_2024"_s);
        ASSERT_TRUE(QDir().mkpath(cons));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(cons));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter/854"_s, files::toPath(cons));
        // The folder is opened after both template sets have been copied, so the tables are
        // already in place when it is.
        dmQuarter().openReportFolder(files::toPath(cons));
        dmQuarter().IsConsolidated = true;
        Selection::instance().WorkDir = cons;
        // Replaces the system opener, so a printout is recorded instead of starting another
        // program. The lambda captures this fixture, so the previous opener has to be put back
        // before the fixture goes away.
        previousOpener_ = shell::setOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
    }

    // Undoes SetUp in reverse: the opener first, then the window, then the entries it lists, and
    // the base fixture last. Deleting a null pointer does nothing, so a test may have freed the
    // window or the entries already. The slots are shared between tests and are therefore left
    // null.
    void TearDown() override
    {
        shell::setOpener(previousOpener_);
        delete cw.data();
        for (auto& slot : QuarterConsForms) {
            delete slot.data();
            slot = nullptr;
        }
        QZmistTest::TearDown();
    }

    // The contents as the consolidated building makes them, and the window shown over them.
    // A null title uses the test title page.
    void buildCons(int year = 2024, int quarter = 2, tBaseForm* title = nullptr)
    {
        // The period goes into the shared selection first and is later given to the window and
        // both entries through SetKey, so that all of them describe the same report. The slots are
        // overwritten without freeing their old contents; a test that builds twice has to empty
        // them in between.
        Selection& s = Selection::instance();
        s.qZvitGod = QString::number(year);
        s.qZvitKv = QString::number(quarter);
        s.qE_OZN = 0;
        QuarterConsForms[0] = title ? title : new TestTitle;
        statements = new ConsStatements;
        QuarterConsForms[1] = statements;
        // The long company form and the apostrophe are deliberate input for the save test: the
        // title table keeps both, while the issuer register shortens the first and replaces the
        // second.
        setTitle(u"Публiчне акцiонерне товариство \"Тест'Банк\""_s);
        cw = new TfQZmist854Cons;
        cw->SetKey(Code, year, quarter);
        // Key and folder are set before the entry reads its table, and all entries are read before
        // the window lists them.
        for (tBaseForm* f : QuarterConsForms) {
            f->SetKey(Code, year, quarter);
            f->TargetDir = cons;
            f->ReadFromTable();
        }
        cw->FillContents();
        cw->show();
    }

    // The answer to the folder dialog is prepared before the click, because the click does not
    // return until the dialog is closed. An empty folder stands for cancelling the dialog.
    void saveCons(const QString& folder)
    {
        answerResultFolder(folder);
        QTest::mouseClick(cw->bSaveResult, Qt::LeftButton);
    }

    // Printouts go to the program's temporary folder, not to the report folder or the folder
    // chosen for saving.
    QString printoutPath(const QString& name) const
    {
        return Folders::AppendSlash(Folders::GetProgramTempPath()) + name;
    }

    // The report's work folder. Some tests also choose it as the save target, which makes the save
    // replace a report in place.
    QString cons;
    // A QPointer turns null when the window is deleted, so TearDown can delete it whether or not
    // the test has done so.
    QPointer<TfQZmist854Cons> cw;
    QPointer<ConsStatements> statements;
    // Local paths passed to the opener, in order; it stays empty when no printout was opened.
    QStringList opened;

private:
    shell::Opener previousOpener_;
};

TEST_F(QZmist854Cons, ListsTheTitleAndStatementsAndCaptionsTheWindowOnShow)
{
    buildCons();
    EXPECT_EQ(cw, fQZmist854Cons());
    ASSERT_EQ(cw->lstZmist->count(), 2);
    EXPECT_EQ(cw->lstZmist->item(0)->text(), u"Титульний аркуш"_s);
    EXPECT_EQ(cw->lstZmist->item(1)->text(), StatementsCaption);
    // Rows carry no check box: the entries of this report cannot be switched off.
    EXPECT_FALSE(cw->lstZmist->item(0)->flags().testFlag(Qt::ItemIsUserCheckable));
    EXPECT_EQ(cw->lstZmist->toolTip(), u"Двічі натисніть лівою кнопкою миші на потрібному пункті змісту"_s);
    EXPECT_EQ(cw->windowTitle(), u"Консолідована проміжна фінансова звітність за 2 квартал 2024 року емітента 12345678"_s);
    ASSERT_NE(cw->Extparts(), nullptr);
    EXPECT_EQ(cw->Extparts()->Edrpou, Code);
    for (const char* name : {"bSaveResult", "bShowReport", "bCheckzvit", "bFromOldZvit", "btnExtparts", "eVedar"})
        EXPECT_NE(cw->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // These two controls must be absent from this window, so the lookup by name has to give null.
    EXPECT_EQ(cw->findChild<QWidget*>(u"btnChangeFin"_s), nullptr);
    EXPECT_EQ(cw->findChild<QWidget*>(u"dbmPrim"_s), nullptr);
}

TEST_F(QZmist854Cons, DoubleClickOpensTheSelectedEntryOnly)
{
    buildCons();
    cw->lstZmistDblClick(); // nothing selected
    EXPECT_EQ(statements->shown, 0);
    cw->lstZmist->setCurrentRow(1);
    cw->lstZmistDblClick();
    EXPECT_EQ(statements->shown, 1);
}

TEST_F(QZmist854Cons, EnterOpensTheCurrentEntryAsADoubleClickDoes)
{
    buildCons();
    cw->show();
    cw->lstZmist->setFocus();
    cw->lstZmist->setCurrentRow(1);
    QTest::keyClick(cw->lstZmist, Qt::Key_Return);
    EXPECT_EQ(statements->shown, 1);
    // Return must open the entry without also being taken as a request to close the window.
    EXPECT_TRUE(cw->isVisible());
}

// One combination of results. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct CheckCase {
    const char* name;
    bool titleOk;
    bool statementsOk;
};

class QZmist854ConsCheck : public QZmist854Cons, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(QZmist854ConsCheck, RunsBothChecksAndPassesOnlyWhenBothPass)
{
    // A Probe takes the place of the usual test title because its check result can be set. The
    // slot, and so TearDown, owns it once buildCons has stored it.
    auto* title = new Probe(u"Титульний аркуш"_s);
    const bool titleOk = GetParam().titleOk;
    title->check = [titleOk] { return titleOk; };
    buildCons(2024, 2, title);
    const bool statementsOk = GetParam().statementsOk;
    statements->check = [statementsOk] { return statementsOk; };
    // For TitleFails this is false && true, so Check must return false, yet the statements must
    // still have been checked once. A check that stopped at the first failure would pass this line
    // and fail the next.
    EXPECT_EQ(cw->Check(), titleOk && statementsOk);
    EXPECT_EQ(statements->checked, 1); // also after a failing title
}

const CheckCase kCheckCases[] = {
    {"BothPass", true, true},
    {"TitleFails", false, true},
    {"StatementsFail", true, false},
    {"BothFail", false, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, QZmist854ConsCheck, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QZmist854Cons, SaveWritesBothEntriesReportXmlAndItsOwnRegisterRow)
{
    // The ordinary quarterly report of the same period is registered already.
    referenceRows(u"insert into Report (r_edrpou, r_type, r_zvit_god, r_zvit_kv, r_path) "
                  u"values ('12345678', 1, 2024, 2, '/quarterly')"_s);
    buildCons();
    const QString result = folder(u"result"_s);
    msg::Recorder rec;
    saveCons(result);

    EXPECT_EQ(rec.texts(), QStringList{Saved}); // no confirmation question first
    EXPECT_EQ(rec.requests[0].kind, msg::Kind::Information);
    EXPECT_TRUE(cw->Saved());
    EXPECT_EQ(statements->written, 1);
    for (const char* file : {"Titlist.dbf", "Fin_cons.txt", "Report.xml"})
        EXPECT_TRUE(QFile::exists(result + u'/' + QString::fromLatin1(file))) << file;
    EXPECT_FALSE(QFile::exists(result + u"/Zmist.dbf"_s)); // no contents table
    // The title table holds the full name with its apostrophe, exactly as entered. The shortened
    // form belongs to the issuer register alone.
    EXPECT_EQ(support::dbfreadRows(result + u"/Titlist.dbf"_s)[0].toObject()[u"E_NAME"_s].toString(),
              u"Публiчне акцiонерне товариство \"Тест'Банк\""_s);

    const QString xmlFile = result + u"/Report.xml"_s;
    const ProcessResult lint = support::xmllint(xmlFile);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    // Compared as raw bytes, so the declaration must be the very start of the file and spelled
    // exactly like this, with nothing before it.
    EXPECT_TRUE(support::fileBytes(xmlFile).startsWith(R"(<?xml version="1.0" encoding="Windows-1251"?>)"));
    const xml::Document doc = xml::Document::load(files::toPath(xmlFile));
    const xml::Element root = doc.documentElement();
    const QString ns = u"http://www.ssmsc.gov.ua/Schem/QwartEmEs_Cons"_s;
    EXPECT_EQ(root.qualifiedName(), u"z:root"_s);
    EXPECT_EQ(root.namespaceUri(), ns);
    // STD and FID are the first and last day of the quarter. Quarter 2 starts in month 3 * (2 - 1)
    // + 1 = 4 and ends in month 6, which gives 2024-04-01 and 2024-06-30.
    const std::pair<const char*, QString> attributes[] = {
        {"xsi:schemaLocation", ns + u" QwartEmEs_Cons.xsd"_s},
        {"D_EDRPOU", Code},
        {"STD", u"2024-04-01T00:00:00"_s},
        {"FID", u"2024-06-30T00:00:00"_s},
        {"NREG", u"False"_s},
        {"TTYPE", u"010"_s},
        {"REGDATE", u"2010-05-17T00:00:00"_s},
        {"REGNUM", u"77"_s},
    };
    for (const auto& [name, value] : attributes)
        EXPECT_EQ(root.attributeValue(QString::fromLatin1(name)), value) << name;
    EXPECT_EQ(childNames(root), (QStringList{u"z:DTSTITLIST"_s, u"z:DTSFINCONS"_s}));
    // One child means that the save asked the statements entry for its rows.
    EXPECT_EQ(root.firstChild(u"z:DTSFINCONS"_s).children().size(), 1);

    // Both rows have the same issuer, type, year and quarter; only r_o_type tells them apart. It
    // is null for the ordinary report, shown here as '-', and 'pr' for the consolidated one. A
    // save that ignored it would overwrite the first row instead of adding a second.
    EXPECT_EQ(referenceRows(u"select r_type, coalesce(r_o_type, '-'), r_zvit_god, r_zvit_kv, r_path from Report "
                            u"where r_edrpou = '12345678' order by r_id"_s),
              (QStringList{u"1|-|2024|2|/quarterly"_s, u"1|pr|2024|2|"_s + result}));
    EXPECT_EQ(referenceRows(u"select em_name from Emitent where em_edrpou = '12345678'"_s),
              QStringList{u"ПАТ \"Тест`Банк\""_s});

    // A second save updates the same row.
    saveCons(result);
    EXPECT_EQ(referenceRows(u"select count(*) from Report where r_edrpou = '12345678' and r_o_type = 'pr'"_s),
              QStringList{u"1"_s});
}

TEST_F(QZmist854Cons, StubStatementsWriteNothingAndAttachedDocumentsComeLast)
{
    buildCons();
    // The slot does not free what it held when a new pointer is assigned, so the old entry is
    // deleted first. The statements member becomes null with it and must not be used in the rest
    // of this test.
    delete QuarterConsForms[1].data();
    QuarterConsForms[1] = new TStubSection(u"TfQFinzvit73"_s);
    msg::Recorder rec;
    const QString result = folder(u"result"_s);
    saveCons(result);
    ASSERT_TRUE(cw->Saved()) << rec.texts().join(u" / "_s).toStdString();
    {
        const xml::Document doc = xml::Document::load(files::toPath(result + u"/Report.xml"_s));
        EXPECT_EQ(childNames(doc.documentElement()), QStringList{u"z:DTSTITLIST"_s}); // no z:Fin-empty
    }

    // The row is added to the open data set of the report, from where the next save has to bring
    // it both into Report.xml and into Extparts.dbf.
    data::DataSet& ext = *dmQuarter().adodsExtparts;
    ext.append();
    ext.setValue(u"NN"_s, 1);
    ext.setValue(u"FILENAME"_s, u"audit.pdf"_s);
    ext.setValue(u"FILESIZE"_s, 1024);
    ext.setValue(u"CRC32"_s, u"0000ABCD"_s);
    ext.setValue(u"URL"_s, u"https://example.org/audit.pdf"_s);
    ext.setValue(u"OPYS"_s, u"Звіт аудитора"_s);
    ext.post();
    // The same folder is chosen again, so this save has to replace the Report.xml of the first
    // one.
    saveCons(result);
    ASSERT_TRUE(cw->Saved()) << rec.texts().join(u" / "_s).toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(result + u"/Report.xml"_s));
    EXPECT_EQ(childNames(doc.documentElement()), (QStringList{u"z:DTSTITLIST"_s, u"z:extparts"_s}));
    const QJsonArray rows = support::dbfreadRows(result + u"/Extparts.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"FILENAME"_s].toString(), u"audit.pdf"_s);
}

TEST_F(QZmist854Cons, RegistrationIsWrittenForEveryReportYear)
{
    // The period lies before the registration date of 2010, and both registration attributes must
    // be written all the same. Quarter 3 starts in month 3 * (3 - 1) + 1 = 7, hence the 2009-07-01
    // below.
    buildCons(2009, 3);
    msg::Recorder rec;
    saveCons(cons);
    ASSERT_TRUE(cw->Saved()) << rec.texts().join(u" / "_s).toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(cons + u"/Report.xml"_s));
    const xml::Element root = doc.documentElement();
    EXPECT_EQ(root.attributeValue(u"REGDATE"_s), u"2010-05-17T00:00:00"_s);
    EXPECT_EQ(root.attributeValue(u"REGNUM"_s), u"77"_s);
    EXPECT_EQ(root.attributeValue(u"STD"_s), u"2009-07-01T00:00:00"_s);
}

TEST_F(QZmist854Cons, StoresEnterpriseFormsInFullButAbbreviatesCompanies)
{
    // Pairs of entered and stored names. With KeepEnterprises the three enterprise forms stay in
    // full, while the two company forms are shortened. The last pair also shows an apostrophe
    // turning into a backtick.
    const std::pair<QString, QString> cases[] = {
        {u"Державне підприємство \"Ліс\""_s, u"Державне підприємство \"Ліс\""_s},
        {u"Дочірнє підприємство \"Ліс\""_s, u"Дочірнє підприємство \"Ліс\""_s},
        {u"Приватне підприємство \"Ліс\""_s, u"Приватне підприємство \"Ліс\""_s},
        {u"Приватне акцiонерне товариство \"Ліс\""_s, u"ПрАТ \"Ліс\""_s},
        {u"Товариство з обмеженою вiдповiдальнiстю \"Ліс'\""_s, u"ТОВ \"Ліс`\""_s},
    };
    for (const auto& [name, stored] : cases)
        EXPECT_EQ(AbbreviateEmitentName(name, EmitentAbbreviations::KeepEnterprises), stored) << name.toStdString();
    // The first name of the table again, now shortened, which shows that the mode decides and not
    // the name.
    EXPECT_EQ(AbbreviateEmitentName(u"Державне підприємство \"Ліс\""_s, EmitentAbbreviations::All), u"ДП \"Ліс\""_s);

    buildCons();
    setTitle(u"Державне підприємство \"Ліс\""_s);
    msg::Recorder rec;
    saveCons(folder(u"result"_s));
    ASSERT_TRUE(cw->Saved()) << rec.texts().join(u" / "_s).toStdString();
    // The title table keeps every Cyrillic і as a Latin i.
    EXPECT_EQ(referenceRows(u"select em_name from Emitent where em_edrpou = '12345678'"_s),
              QStringList{u"Державне пiдприємство \"Лiс\""_s});
}

struct FailCase {
    const char* name;
    int failing; // the entry whose write throws
    // Compared with the start of the message only, since further failures may be listed after the
    // first.
    QString message;
};

class QZmist854ConsFailure : public QZmist854Cons, public ::testing::WithParamInterface<FailCase> {};

TEST_P(QZmist854ConsFailure, IsReportedTheOtherEntryWrittenThePreviousReportKept)
{
    // A good save comes first, so that there is an earlier report which the failing save could
    // damage.
    buildCons();
    msg::Recorder rec;
    saveCons(cons);
    ASSERT_TRUE(cw->Saved()) << rec.texts().join(u" / "_s).toStdString();
    const QByteArray firstXml = support::fileBytes(cons + u"/Report.xml"_s);

    // The title is replaced in both cases, even when the statements fail, so that its writes can
    // be counted. It joins after the first save and so reaches 1, while the statements entry has
    // lived through both saves and reaches 2.
    auto* title = new Probe(u"Титульний аркуш"_s);
    if (GetParam().failing == 0)
        title->write = [](Probe&) { throw PlatformError(u"Disk full"_s); };
    else
        statements->write = [] { throw PlatformError(u"Disk full"_s); };
    delete QuarterConsForms[0].data();
    QuarterConsForms[0] = title;
    // Drops the success message of the first save, which would otherwise be counted with those of
    // the failing one.
    rec.requests.clear();
    saveCons(cons);

    EXPECT_FALSE(cw->Saved());
    const QStringList texts = rec.texts();
    EXPECT_FALSE(texts.contains(Saved)) << texts.join(u" / "_s).toStdString();
    // One message at the end, the failed entry first, then whatever failed after it.
    ASSERT_EQ(texts.size(), 1) << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(texts[0].startsWith(GetParam().message)) << texts[0].toStdString();
    for (const msg::MessageRequest& r : rec.requests)
        EXPECT_EQ(r.kind, msg::Kind::Error) << r.text.toStdString();
    EXPECT_EQ(title->written, 1); // both entries are always written
    EXPECT_EQ(statements->written, 2);
    // The backup folder must hold the first report even though the save that made the backup
    // failed.
    EXPECT_EQ(support::fileBytes(cons + u"/backup/Report.xml"_s), firstXml);
    // The saved report is as it was, and no staging folder is left behind.
    EXPECT_EQ(support::fileBytes(cons + u"/Report.xml"_s), firstXml);
    // Hidden folders are listed too, so a leftover whose name starts with a dot would also be
    // noticed.
    EXPECT_EQ(QDir(cons).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{u"backup"_s});
}

// The expected text is built from three parts: the heading line, the caption of the failed entry
// in quotes, and the text of the thrown error.
const FailCase kFailCases[] = {
    {"Title", 0, u"Звіт не збережено:\nРозділ \"Титульний аркуш\": Disk full"_s},
    {"Statements", 1,
     u"Звіт не збережено:\nРозділ \"Консолідована проміжна фінансова звітність емітента\": Disk full"_s},
};
INSTANTIATE_TEST_SUITE_P(Failures, QZmist854ConsFailure, ::testing::ValuesIn(kFailCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QZmist854Cons, CancellingTheFolderDialogWritesNothing)
{
    buildCons();
    msg::Recorder rec;
    // A null folder makes the dialog end in a cancel.
    saveCons(QString());
    EXPECT_TRUE(rec.requests.isEmpty()) << rec.texts().join(u" / "_s).toStdString();
    EXPECT_EQ(statements->written, 0);
    EXPECT_FALSE(cw->Saved());
    EXPECT_FALSE(QFile::exists(cons + u"/Report.xml"_s));
}

TEST_F(QZmist854Cons, PrintoutIsTitleThenStatementsNamedWithPr)
{
    // The name is made of code, quarter, "pr" and year: 12345678, 2 and 2024 give
    // 12345678_2pr_2024.rtf.
    const struct {
        int year, quarter;
        const char* file;
    } cases[] = {{2024, 2, "12345678_2pr_2024.rtf"}, {2017, 1, "12345678_1pr_2017.rtf"}};
    for (const auto& c : cases) {
        buildCons(c.year, c.quarter);
        msg::Recorder rec;
        opened.clear();
        QTest::mouseClick(cw->bShowReport, Qt::LeftButton);
        EXPECT_TRUE(rec.requests.isEmpty()) << rec.texts().join(u" / "_s).toStdString();
        const QString path = printoutPath(QString::fromLatin1(c.file));
        EXPECT_EQ(opened, QStringList{path});
        const QString text = codepage::fromCp1251(support::fileBytes(path));
        // The title must follow the document head directly, and below the statements fragment must
        // be the last thing before the closing brace. Together they fix the order of the two parts
        // and leave no room for another part before or after them.
        EXPECT_TRUE(text.startsWith(QString(RtfQuarterlyHead) + u"\\sectd\\pard\\qc\\b\\fs28 ТИТУЛЬНИЙ АРКУШ"_s));
        EXPECT_TRUE(text.endsWith(QString(RtfQuarterlyMargins) + u"\\pard FIN_CONS_FRAGMENT\\par\r\n}"_s))
            << text.right(120).toStdString();
        EXPECT_FALSE(text.contains(u"Зміст"_s));
        // The next pass builds a new window and new entries, so those of this pass are freed here
        // the way TearDown does it.
        delete cw.data();
        for (auto& slot : QuarterConsForms) {
            delete slot.data();
            slot = nullptr;
        }
    }
}

TEST_F(QZmist854Cons, ALockedPrintoutGivesTheWarningNamingTheFile)
{
    buildCons();
    const QString path = printoutPath(u"12345678_2pr_2024.rtf"_s);
    // A folder with the name of the printout makes it impossible to create the file, which gives
    // the same failure as a file held by another program.
    ASSERT_TRUE(QDir().mkpath(path));
    msg::Recorder rec;
    QTest::mouseClick(cw->bShowReport, Qt::LeftButton);
    ASSERT_EQ(rec.requests.size(), 1);
    EXPECT_EQ(rec.requests[0].kind, msg::Kind::Warning);
    EXPECT_EQ(rec.requests[0].text, u"Файл "_s + path + u" відкритий іншою програмою. Закрийте його та повторіть спробу."_s);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(QZmist854Cons, LibreOfficeConvertsThePrintout)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    buildCons();
    msg::Recorder rec;
    QTest::mouseClick(cw->bShowReport, Qt::LeftButton);
    // Stops here if nothing was opened, because opened[0] is the input of the conversion.
    ASSERT_EQ(opened.size(), 1);
    const QString out = tmp.filePath(u"pdf"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(support::convertWithLibreOffice(tmp.path(), u"pdf"_s, out, {opened[0]}));
    const QString pdf = out + u"/12345678_2pr_2024.pdf"_s;
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = support::pdfText(pdf);
    EXPECT_TRUE(text.contains(u"ТИТУЛЬНИЙ АРКУШ"_s));
    EXPECT_TRUE(text.contains(u"FIN_CONS_FRAGMENT"_s));
}

TEST_F(QZmist854Cons, CloseQueryAsksThenClosesAndFreesTheEntries)
{
    buildCons();
    msg::Recorder rec;
    // Cancel must leave everything as it was: the window visible and the entries still in their
    // slots.
    rec.answers = {msg::Answer::Cancel};
    cw->close();
    ASSERT_EQ(rec.requests.size(), 1);
    EXPECT_EQ(rec.requests[0].text, AskCloseSave);
    EXPECT_EQ(rec.requests[0].buttons, msg::Buttons::YesNoCancel);
    EXPECT_TRUE(cw->isVisible());
    EXPECT_NE(QuarterConsForms[1], nullptr);

    rec.answers = {msg::Answer::No};
    cw->close();
    // The window is hidden but still exists, so it can be questioned after closing; TearDown
    // deletes it. The entries and the attached documents are gone by then.
    EXPECT_FALSE(cw->isVisible());
    EXPECT_EQ(QuarterConsForms[0], nullptr);
    EXPECT_EQ(QuarterConsForms[1], nullptr);
    EXPECT_EQ(cw->Extparts(), nullptr);
}

TEST_F(QZmist854Cons, CloseQueryYesSavesAndStaysOpenWhenTheSaveFails)
{
    buildCons();
    statements->write = [] { throw PlatformError(u"Disk full"_s); };
    msg::Recorder rec;
    rec.answers = {msg::Answer::Yes};
    // Answering yes leads on to the folder dialog, so its answer has to be ready before close is
    // called.
    answerResultFolder(cons);
    cw->close();
    EXPECT_TRUE(cw->isVisible());
    EXPECT_FALSE(rec.texts().contains(Saved)) << rec.texts().join(u" / "_s).toStdString();

    // With the hook cleared the same window can save, which shows that a failed attempt does not
    // prevent a later one. The question and the folder dialog are answered afresh for it.
    statements->write = nullptr;
    rec.answers = {msg::Answer::Yes};
    answerResultFolder(cons);
    cw->close();
    EXPECT_FALSE(cw->isVisible());
    EXPECT_TRUE(rec.texts().contains(Saved));
}

TEST_F(QZmist854Cons, IsRegisteredAndTheRealTitlePageSaves)
{
    registerQuarterlySections();
    tBaseForm* made = createSection(u"TfQZmist854Cons"_s);
    EXPECT_NE(qobject_cast<TfQZmist854Cons*>(made), nullptr);
    delete made;
    tBaseForm* title = createSection(u"TfQTitlist854"_s);
    ASSERT_NE(title, nullptr);
    // A stub is what createSection gives when the real class is not registered. It is deleted
    // before the skip, which leaves the test at once.
    if (qobject_cast<TStubSection*>(title)) {
        delete title;
        GTEST_SKIP() << "no title page class registered";
    }
    buildCons(2024, 2, title);
    msg::Recorder rec;
    const QString result = folder(u"result"_s);
    saveCons(result);
    ASSERT_TRUE(cw->Saved()) << rec.texts().join(u" / "_s).toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(result + u"/Report.xml"_s));
    const xml::Element root = doc.documentElement();
    // value(0) gives an empty string when there are no children, so a missing section fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(childNames(root).value(0), u"z:DTSTITLIST"_s);
    // The letter case of the file name is left open, as the real title page may write it
    // differently from the test title.
    EXPECT_TRUE(files::existsNoCase(files::toPath(result), u"titlist.dbf"_s))
        << QDir(result).entryList(QDir::Files).join(u' ').toStdString();
}

// Each case names a file whose place is taken by a folder and the message expected for it. The
// folder chosen for the save is known only at run time, so the message has %1 in its place.
const BlockedCase kBlockedCases[] = {
    {"ReportXml", u"Report.xml"_s,
     u"Звіт не збережено:\nНе вдалося записати файл \"%1/Report.xml\": Це папка, а не файл"_s},
    {"TitleTable", u"Titlist.dbf"_s,
     u"Звіт не збережено:\nНе вдалося записати файл \"%1/Titlist.dbf\": Це папка, а не файл"_s},
};

class QZmist854ConsBlocked : public QZmist854Cons, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(QZmist854ConsBlocked, NamesTheFileShowsNoSuccessAndKeepsTheRegisterOnTheEarlierSave)
{
    registerQuarterlySections();
    tBaseForm* title = createSection(u"TfQTitlist854"_s);
    ASSERT_EQ(qobject_cast<TStubSection*>(title), nullptr);
    buildCons(2024, 2, title);
    // The shared check knows nothing of this window, so it gets the save and the saved state as
    // functions, and a query that reads only the consolidated rows of the register.
    expectBlockedSaveKeepsTheRegister([this](const QString& f) { saveCons(f); }, [this] { return cw->Saved(); },
                                      u"select r_path from Report where r_o_type = 'pr'"_s, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Files, QZmist854ConsBlocked, ::testing::ValuesIn(kBlockedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- carry-over from the earlier consolidated report ----

const QString AskLoss = u"УВАГА! При завантаженні звіту попереднього періоду деякі дані можуть бути втрачені."_s;

class QZmist854ConsCarry : public QZmist854Cons {
protected:
    void SetUp() override
    {
        QZmist854Cons::SetUp();
        QFromOldZvit::install();
        registerQuarterlySections();
    }
    void TearDown() override
    {
        // The handlers are static and would outlive this test. Both window classes are reset, so
        // later tests start without the carry-over.
        TfQZmist::setFromOldZvitHandler({});
        TfQZmist854Cons::setFromOldZvitHandler({});
        QZmist854Cons::TearDown();
    }

    // The consolidated contents over the real title page; false when it is not built.
    bool buildWithTitle()
    {
        tBaseForm* title = createSection(u"TfQTitlist854"_s);
        if (qobject_cast<TStubSection*>(title)) {
            delete title;
            return false;
        }
        buildCons(2024, 2, title);
        return true;
    }

    // An earlier consolidated report: its title table only, as the consolidated save leaves it.
    QString earlierCons(const QString& name, const QString& code = Code)
    {
        const QString dir = folder(name);
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter/854"_s, u"Titlist"_s, files::toPath(dir));
        // A connection of its own, so that filling the earlier report does not touch the tables of
        // the report that is open. The data set is declared after it and is therefore destroyed
        // before it.
        data::DbfConnection conn(u"adocTest"_s);
        conn.setFolder(files::toPath(dir));
        conn.open();
        data::DataSet ds(u"adodsTitlist"_s);
        ds.setConnection(&conn);
        ds.setCommandText(u"select * from Titlist"_s);
        ds.open();
        ds.append();
        for (const auto& [field, value] : QList<QPair<QString, QVariant>>{{u"e_edrpou"_s, code},
                                                                          {u"zvit_god"_s, 2024},
                                                                          {u"zvit_kv"_s, 1},
                                                                          {u"e_name"_s, u"ПрАТ \"Минулий\""_s},
                                                                          {u"e_street"_s, u"вул. Минула, 1"_s},
                                                                          {u"e_ozn"_s, 0}})
            ds.setValue(field, value);
        ds.post();
        ds.applyUpdates();
        return dir;
    }

    // Registers a report for quarter 1 of 2024, the one before the quarter 2 report built by
    // default. A null oType makes it an ordinary report, "pr" a consolidated one.
    void registerReport(const QString& path, const QVariant& oType)
    {
        dmGeneral().ADOCommand1->exec(u"insert into Report (r_edrpou, r_type, r_zvit_god, r_zvit_kv, r_o_type, r_path) "
                                      "values (?, 1, 2024, 1, ?, ?)"_s,
                                      {Code, oType, path});
    }

    // Clicks the command; the folder dialog records what it proposes and picks `pick`.
    QString carryOver(const QString& pick)
    {
        // Shared with the dialog handler, which runs during the click below. The placeholder is
        // returned if no dialog appears, so the comparison in the test fails with a readable text.
        // The proposed folder is noted before the choice replaces it.
        auto proposed = std::make_shared<QString>(u"(no dialog)"_s);
        whenModal<TfGetDir>([pick, proposed](TfGetDir* d) {
            *proposed = d->selectedFolder();
            d->setSelectedFolder(pick);
            QTest::mouseClick(d->bOk, Qt::LeftButton);
        });
        QTest::mouseClick(cw->bFromOldZvit, Qt::LeftButton);
        return *proposed;
    }

    // Reads the title table of the current report, not of the earlier one, so it shows what the
    // carry-over has really brought in. The table is opened if it is closed.
    static QString titleValue(const QString& field)
    {
        data::DataSet& t = *dmQuarter().adodsTitlist1;
        if (!t.isActive())
            t.open();
        t.first();
        return t.value(field).toString();
    }
};

TEST_F(QZmist854ConsCarry, TheRegisteredConsolidatedReportIsProposedAndBothEntriesLoadFromIt)
{
    if (!buildWithTitle())
        GTEST_SKIP() << "no title page class registered";
    // Both reports are registered for the same issuer and period, so the window has to choose by
    // r_o_type and propose the consolidated one.
    const QString ordinary = folder(u"12345678_1_2024"_s);
    const QString earlier = earlierCons(u"12345678_1c_2024"_s);
    registerReport(ordinary, QVariant());
    registerReport(earlier, u"pr"_s);
    EXPECT_EQ(QFromOldZvit::RegisteredFolder(Code, 2024, 1), ordinary);
    EXPECT_EQ(QFromOldZvit::RegisteredFolder(Code, 2024, 1, true), earlier);

    msg::Recorder rec;
    EXPECT_EQ(carryOver(earlier), earlier);
    EXPECT_EQ(rec.texts(), QStringList{AskLoss}); // no contents table is asked for
    EXPECT_EQ(statements->loadedFrom, QStringList{earlier});
    EXPECT_EQ(titleValue(u"e_name"_s), u"ПрАТ \"Минулий\""_s);
    EXPECT_EQ(titleValue(u"e_street"_s), u"вул. Минула, 1"_s);
    EXPECT_EQ(cw->lstZmist->count(), 2);
}

TEST_F(QZmist854ConsCarry, AnotherIssuersReportAsksWithTheIdentificationCodeFirst)
{
    buildCons();
    const QString earlier = earlierCons(u"other"_s, u"87654321"_s);
    QStringList asked;
    // Answers by the text of the question rather than by its position, so the right question is
    // cancelled whatever the order. The order itself is checked afterwards through the collected
    // texts.
    msg::ResponderGuard responder([&asked](const msg::MessageRequest& r) {
        asked << r.text;
        // The loss warning goes on; the question about the other issuer is cancelled.
        return r.text == AskLoss ? msg::Answer::Yes : msg::Answer::Cancel;
    });
    carryOver(earlier);
    EXPECT_EQ(asked, (QStringList{AskLoss, u"У вказаній директорії знаходиться звіт іншого підприємства "
                                           "(ідентифікаційний код 87654321). Завантажити ці дані?"_s}));
    EXPECT_TRUE(statements->loadedFrom.isEmpty());
}

// A folder holding only the consolidated Report.xml of the title of `tables`, of issuer `code`.
QString xmlOnlyCons(const QString& dir, const QString& tables, const QString& code)
{
    xml::Document doc = xml::Document::create(u"z:root"_s);
    xml::Element root = doc.documentElement();
    root.setAttribute(u"xmlns:z"_s, settings::schemaNamespace(u"QwartEmEs_Cons"_s));
    root.setAttribute(u"D_EDRPOU"_s, code);
    root.setAttribute(u"D_NAME"_s, u"ПрАТ \"Минулий\""_s);
    root.setAttribute(u"STD"_s, u"2024-01-01T00:00:00"_s);
    support::FolderSet title(tables, u"Titlist"_s);
    // Serves only to hold the issuer and period for DataSetToXML and is never shown.
    TestTitle key;
    key.SetKey(code, 2024, 1);
    DataSetToXML(key, title.ds, root, true);
    SaveReportXml(doc, dir);
    return dir;
}

TEST_F(QZmist854ConsCarry, AnEarlierConsolidatedReportKeptOnlyAsXmlCarriesItsTitle)
{
    if (!buildWithTitle())
        GTEST_SKIP() << "no title page class registered";
    // The folder passed on holds no title table; the tables folder is just the source from which
    // the document was written.
    const QString xmlOnly = xmlOnlyCons(folder(u"xmlonly"_s), earlierCons(u"tables"_s), Code);
    msg::Recorder rec;
    carryOver(xmlOnly);
    EXPECT_EQ(rec.texts(), QStringList{AskLoss});
    EXPECT_EQ(titleValue(u"e_name"_s), u"ПрАТ \"Минулий\""_s); // from the document's header
    EXPECT_EQ(titleValue(u"e_street"_s), u"вул. Минула, 1"_s);
    // Rebuilt in a copy of the run's own, removed after the run; the work folder gets no `temp`.
    ASSERT_EQ(statements->loadedFrom.size(), 1);
    const QString copy = statements->loadedFrom.first();
    EXPECT_TRUE(copy.startsWith(Folders::AppendSlash(Folders::GetProgramTempPath()) + u"earlier-"_s))
        << copy.toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy));
    // Checks that the rebuilt tables were not put into the work folder of the current report.
    EXPECT_FALSE(QFileInfo::exists(cons + u"/temp"_s));
}

// Another issuer's consolidated report kept only as its Report.xml is asked about once, with the
// identification code, and taken only when the user agrees.
TEST_F(QZmist854ConsCarry, AnotherIssuersReportKeptOnlyAsXmlIsAskedAboutOnceWithTheIdentificationCode)
{
    if (!buildWithTitle())
        GTEST_SKIP() << "no title page class registered";
    const QString tables = earlierCons(u"tables"_s, u"87654321"_s);
    const QString question = u"У вказаній директорії знаходиться звіт іншого підприємства "
                             u"(ідентифікаційний код 87654321). Завантажити ці дані?"_s;
    // Both passes use the same window, so the cancelled one must come first: after an accepted
    // carry-over the title would already hold the earlier street, and loadedFrom would no longer
    // be empty.
    for (const msg::Answer answer : {msg::Answer::Cancel, msg::Answer::Yes}) {
        const bool yes = answer == msg::Answer::Yes;
        SCOPED_TRACE(yes ? "yes" : "cancel");
        const QString xmlOnly = xmlOnlyCons(folder(yes ? u"yes"_s : u"cancel"_s), tables, u"87654321"_s);
        msg::Recorder rec;
        // The first answer goes to the warning about lost data, the second to the question about
        // the other issuer.
        rec.answers = {msg::Answer::Yes, answer};
        carryOver(xmlOnly);
        EXPECT_EQ(rec.texts(), (QStringList{AskLoss, question}));
        EXPECT_EQ(statements->loadedFrom.size(), yes ? 1 : 0);
        // The comparison must be true after yes and false after cancel, so one line covers both
        // passes.
        EXPECT_EQ(titleValue(u"e_street"_s) == u"вул. Минула, 1"_s, yes);
    }
}

} // namespace
