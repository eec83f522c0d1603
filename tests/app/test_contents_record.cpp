// A report kind that is its contents record alone: two plain section records under a group
// heading, run by the generic contents window with no code of its own. It is built over a report
// folder, ticked, checked, saved (tables, Report.xml, registers, one closing message), printed,
// rebuilt from its Report.xml and carried over into a later report; a ticked line opens its
// section's window, and every way of closing asks the record's question.

#include "test_create_support.h"
#include "test_gui_support.h"

#include "framework/contents/ContentsSteps.h"
#include "framework/contents/ContentsWindow.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/uWrongs.h"
#include "platform/Codepage.h"
#include "platform/Shell.h"
#include "platform/xml/XmlDocument.h"

#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;

// A plain record made from a shipped one under a class of the test's own, serving no report year,
// so that no quarterly contents picks it.
void registerPlain(const QString& from, const QString& className, const QString& caption, bool printed = true)
{
    section::SectionSpec s = *sectionSpec(from);
    if (!printed) {
        s.print = {};
        s.morePrints = {};
    }
    s.className = className;
    s.slot = -1;
    s.caption = caption;
    s.fromYear = 0;
    s.beforeYear = 0;
    registerSection(s);
}

const contents::ContentsSpec& testKind()
{
    static const contents::ContentsSpec spec{
        .templateFolder = u"Quarter"_s,
        .lines = {{.className = u"TestTitle"_s, .alwaysSaved = true},
                  {.kind = contents::LineKind::Heading, .caption = u"1. Група:"_s, .firstMember = 2, .lastMember = 3},
                  {.className = u"TestKer"_s},
                  {.className = u"TestTrans"_s}},
        .xmlSchema = u"QwartEmEs"_s,
        .xml = {{contents::XmlPart::Kind::Lines, 0, 3}, {.kind = contents::XmlPart::Kind::Extparts}},
        .printFileName = u"test_%1_%2_%3.rtf"_s,
        .printHead = u"{\\rtf1 "_s,
        .closeQuestion = u"Зберегти звіт?"_s,
    };
    return spec;
}

class ContentsRecord : public CreateTest {
protected:
    void SetUp() override
    {
        CreateTest::SetUp();
        // The title table gives Report.xml its header; its page is its own class's, so it prints nothing here.
        registerPlain(u"TfQTitlist854"_s, u"TestTitle"_s, u"Титульний аркуш"_s, false);
        registerPlain(u"TfQKer_ip"_s, u"TestKer"_s, u"1.1. Керуючий"_s);
        registerPlain(u"TfQTrans_ia"_s, u"TestTrans"_s, u"1.2. Переведення"_s);
        responder = std::make_unique<msg::ResponderGuard>([this](const msg::MessageRequest& r) {
            shown << r.text;
            return msg::answersOf(r.buttons).first();
        });
        shell::setOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        window.reset();
        shell::setOpener({});
        responder.reset();
        CreateTest::TearDown();
    }

    // A window of the kind built over the report folder `name`; given a Report.xml, the folder gets
    // it and is rebuilt from it between the laying and the reading.
    ContentsWindow& build(const QString& name, const QString& reportXml = {})
    {
        window.reset();
        const QString dir = useReportFolder(name);
        if (!reportXml.isEmpty())
            EXPECT_TRUE(QFile::copy(reportXml, dir + u"/Report.xml"_s));
        auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly));
        context->edrpou = Code;
        context->year = 2024;
        context->quarter = 2;
        context->workDir = dir;
        window = std::make_unique<ContentsWindow>(ReportContext::Kind::Quarterly, testKind());
        ContentsWindow* w = window.get();
        window->Build(context, [w, dir, rebuild = !reportXml.isEmpty()] {
            if (rebuild)
                EXPECT_TRUE(w->RebuildFromReportXml(dir));
        });
        return *window;
    }

    static QString memo(const char* dataSet)
    {
        data::DataSet* ds = dmQuarter().ds(QString::fromLatin1(dataSet));
        return ds && ds->isActive() && !ds->isEmpty() ? ds->value(u"OPYS"_s).toString() : QString();
    }
    static void type(const char* dataSet, const QString& text)
    {
        data::DataSet& ds = *dmQuarter().ds(QString::fromLatin1(dataSet));
        if (ds.isEmpty())
            ds.append();
        else
            ds.edit();
        ds.setValue(u"OPYS"_s, text);
        ds.post();
    }

    std::unique_ptr<ContentsWindow> window;
    std::unique_ptr<msg::ResponderGuard> responder;
    QStringList shown;
    QStringList opened;
};

TEST_F(ContentsRecord, TwoPlainRecordsAndAGroupAreBuiltCheckedSavedPrintedRebuiltAndCarriedOver)
{
    ContentsWindow& w = build(u"first"_s);
    const QString work = Selection::instance().WorkDir;
    // Built: one line per record line, the heading neither enabled nor ticked; the templates laid.
    ASSERT_EQ(w.lineCount(), 4);
    EXPECT_EQ(w.clbZmist->item(1)->text(), u"1. Група:"_s);
    EXPECT_EQ(w.clbZmist->item(2)->text(), u"1.1. Керуючий"_s);
    EXPECT_FALSE(w.isLineEnabled(1));
    EXPECT_TRUE(w.isLineEnabled(3));
    EXPECT_TRUE(holds(work, u"Ker_ip.dbf"_s));
    EXPECT_TRUE(holds(work, u"Trans_ia.dbf"_s));

    // Checked: the ticked lines' findings, an empty memo among them; typed, it is gone.
    w.setTicked(2, true);
    w.setTicked(3, true);
    fWrongs()->beginCheck();
    EXPECT_FALSE(w.Check());
    EXPECT_TRUE(fWrongs()->lines().contains(u"   Заповніть інформацію"_s))
        << fWrongs()->lines().join(u'\n').toStdString();
    type("adodsKer_ip", u"ТОВ Керуючий"_s);
    type("adodsTrans_ia", u"Транш переведено"_s);
    fWrongs()->beginCheck();
    w.Check();
    EXPECT_FALSE(fWrongs()->lines().contains(u"   Заповніть інформацію"_s))
        << fWrongs()->lines().join(u'\n').toStdString();

    // Saved into a folder of its own: the tables, Report.xml with both elements, one message.
    const QString result = parentFolder + u"/saved"_s;
    ASSERT_TRUE(QDir().mkpath(result));
    answerModal(named(u"fSetResultDir"_s), [result](QWidget* d) {
        static_cast<FolderTreeDialog*>(d)->setSelectedFolder(result);
        support::clickButton(d, u"bOk"_s);
    });
    shown.clear();
    support::clickButton(&w, u"bSaveResult"_s);
    EXPECT_TRUE(w.Saved());
    EXPECT_EQ(shown, QStringList{u"Проміжну інформацію збережено"_s});
    const QJsonArray rows = support::dbfreadRows(result + u"/Ker_ip.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject().value(u"OPYS"_s).toString(), u"ТОВ Керуючий"_s);
    EXPECT_EQ(support::xmllint(result + u"/Report.xml"_s).exitCode, 0);
    const xml::Document doc = xml::Document::load(files::toPath(result + u"/Report.xml"_s));
    EXPECT_FALSE(doc.documentElement().firstChild(u"z:DTSKER_IP"_s).isNull());
    EXPECT_FALSE(doc.documentElement().firstChild(u"z:DTSTRANS_IA"_s).isNull());

    // Printed: the printout holds both texts.
    support::clickButton(&w, u"bShowReport"_s);
    ASSERT_EQ(opened.size(), 1) << shown.join(u" / "_s).toStdString();
    const QByteArray rtf = support::fileBytes(opened.first());
    for (int line : {2, 3})
        EXPECT_TRUE(rtf.contains(codepage::toCp1251(PrintText(w.lineForm(line)->PrintFile())))) << line;

    // Rebuilt: a new folder holding the saved Report.xml alone gets both sections' rows from it.
    shown.clear();
    build(u"rebuilt"_s, result + u"/Report.xml"_s);
    EXPECT_EQ(memo("adodsKer_ip"), u"ТОВ Керуючий"_s);
    EXPECT_EQ(memo("adodsTrans_ia"), u"Транш переведено"_s);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u" / "_s).toStdString();

    // Carried over into a later report: both sections come and are ticked, the heading is not.
    ContentsWindow& later = build(u"later"_s);
    EXPECT_EQ(memo("adodsKer_ip"), QString());
    // Through its command: the warning answered, the earlier folder chosen.
    answerModal(named(u"fGetDir"_s), [result](QWidget* d) {
        static_cast<FolderTreeDialog*>(d)->setSelectedFolder(result);
        support::clickButton(d, u"bOk"_s);
    });
    shown.clear();
    support::clickButton(&later, u"bFromOldZvit"_s);
    EXPECT_EQ(shown,
              QStringList{u"УВАГА! При завантаженні звіту попереднього періоду деякі дані можуть бути втрачені."_s});
    EXPECT_FALSE(later.isTicked(1));
    EXPECT_TRUE(later.isTicked(2));
    EXPECT_TRUE(later.isTicked(3));
    EXPECT_EQ(memo("adodsTrans_ia"), u"Транш переведено"_s);
}

TEST_F(ContentsRecord, ATickedLineOpensItsSectionAndEveryWayOfClosingAsksTheRecordsQuestion)
{
    ContentsWindow& w = build(u"open"_s);
    w.show();
    QCoreApplication::processEvents();
    QPointer<tBaseForm> section = w.lineForm(2);
    ASSERT_FALSE(section.isNull());
    const auto answer = [section](const std::shared_ptr<bool>& seen, int tries) {
        answerModal([section](QWidget* x) { return x == section.data(); },
                    [](QWidget* x) { static_cast<QDialog*>(x)->reject(); }, seen, tries);
    };

    // An unticked line opens nothing; a ticked one its section's window, by a double click.
    const auto unticked = std::make_shared<bool>(false);
    answer(unticked, 20);
    w.openLine(2);
    QTest::qWait(300);
    EXPECT_FALSE(*unticked);
    w.setTicked(2, true);
    const auto ticked = std::make_shared<bool>(false);
    answer(ticked, 500);
    guitest::doubleClickLine(w.clbZmist, 2);
    EXPECT_TRUE(*ticked);

    // Cancel keeps the window open; No closes it, and the sections it made go with it.
    auto answers = std::make_shared<QList<msg::Answer>>(QList<msg::Answer>{msg::Answer::Cancel, msg::Answer::No});
    responder.reset();
    responder = std::make_unique<msg::ResponderGuard>([this, answers](const msg::MessageRequest& r) {
        shown << r.text;
        return answers->isEmpty() ? msg::answersOf(r.buttons).first() : answers->takeFirst();
    });
    shown.clear();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(section.isNull());
    w.close();
    EXPECT_EQ(shown, (QStringList{u"Зберегти звіт?"_s, u"Зберегти звіт?"_s}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(section.isNull());
}

} // namespace
} // namespace vz
