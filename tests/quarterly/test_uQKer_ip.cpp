// Item 14, the mortgage manager: its window, its table written and carried over, its check,
// XML and printout.
#include "quarterly/uQKer_ip.h"

#include "framework/data/DataModules.h"
#include "framework/sections/Section.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/RegisterSections.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

using Path = std::filesystem::path;

// Serves both as the window title and as the header line of the check block, so the two have to
// stay the same text.
const QString Caption = u"14. Інформація про керуючого іпотекою"_s;
const QString Missing = u"   Заповніть інформацію"_s;
const QString Clean = u"   Не містить критичних помилок"_s;

using support::typeText;

// Gives every test a fresh report folder made from the templates, with the data modules and the
// section open on it. The forms find the message window through setFWrongs, which is shared by the
// whole program and is therefore set and cleared around each test.
class TfQKer_ipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        for (const char* sub : {"report", "target", "old"})
            ASSERT_TRUE(QDir(tmp.path()).mkpath(QString::fromLatin1(sub)));
        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        old = tmp.filePath(u"old"_s);
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR)); // where the templates lie
        // The tables have to lie in the report folder before the data modules open it.
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        dmQuarter().openReportFolder(files::toPath(report));

        setFWrongs(&wrongs);
        // The key and the target folder are set before the table is read. The key returns in the
        // saved row as 12345678, 2024 and 2.
        form.SetKey(u"12345678"_s, 2024, 2);
        form.TargetDir = report;
        ASSERT_TRUE(form.ReadFromTable());
    }

    void TearDown() override
    {
        // The message window is a member of this fixture and is destroyed with it, so the shared
        // pointer must not outlive the test. The program folder is put back for the same reason:
        // it is shared state.
        setFWrongs(nullptr);
        paths::setProgramFolder(QString());
    }

    data::DataSet& ds() { return *dmQuarter().ds(u"adodsKer_ip"_s); }

    QString templates() const { return files::fromPath(catalog::templatesPath(VZ_PROGRAM_DIR, u"Quarter"_s)); }

    // Works with and without a row: on an empty data set edit() starts one, and the check and XML
    // tests rely on that. The row is posted but not written to the table on disk.
    void setMemo(const QVariant& text)
    {
        ds().edit();
        ds().setValue(u"OPYS"_s, text);
        ds().post();
    }

    // A table of the earlier report with the given memos.
    void layOld(const QStringList& memos)
    {
        // The template is copied over whatever an earlier call left, so each call starts with an
        // empty table. An empty list of memos therefore lays a table without records.
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, u"Ker_ip"_s, files::toPath(old));
        auto t = dbf::Table::open(files::toPath(old) / "Ker_ip.dbf", true);
        for (const QString& m : memos)
            t.appendRecord({u"87654321"_s, 2024.0, 1.0, m});
        // Closed before the section reads it, so that the records are in the file.
        t.close();
    }

    // The window has to be shown first, because its widgets are not built until then. The result
    // is null if there is no such memo, which the callers test for.
    QPlainTextEdit* shownMemo()
    {
        form.show();
        return form.findChild<QPlainTextEdit*>(u"OPYS"_s);
    }

    // Declared first and so destroyed last: the folder is still there while the section and the
    // data modules go. The section comes last because it works on the modules declared above it.
    QTemporaryDir tmp;
    QString report, target, old;
    DataModules modules;
    TfWrongs wrongs;
    Section form{TfQKer_ip::record()};
};

// ---- the window ----

TEST_F(TfQKer_ipTest, TheCaptionIsTheContentsLineAndTheWindowIsBuiltOnlyWhenShown)
{
    EXPECT_EQ(form.windowTitle(), Caption);
    // No view exists yet although SetUp has read the table: reading and checking do not need the
    // window.
    EXPECT_EQ(form.view(), nullptr);
    EXPECT_EQ(form.findChild<QPlainTextEdit*>(u"OPYS"_s), nullptr);
    form.show();
    ASSERT_NE(form.view(), nullptr);
}

TEST_F(TfQKer_ipTest, TheWindowShowsTheHeadingAFillingMemoTheOkAndHelpButtons)
{
    QPlainTextEdit* memo = shownMemo();
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The memo has to fill the window: more than half of its height and more than three quarters
    // of its width.
    EXPECT_GT(memo->height(), form.height() / 2);
    EXPECT_GT(memo->width(), form.width() * 3 / 4);
    QLabel* heading = form.view()->headingLabel();
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), u"Інформація про керуючого іпотекою"_s);
    EXPECT_TRUE(heading->font().bold());
    EXPECT_TRUE(heading->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(form.minimumSize(), QSize(690, 540));

    auto* ok = form.findChild<QPushButton*>(u"Button1"_s);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_EQ(ok->text(), u"&Ok"_s);
    // Bottom right, under the memo.
    EXPECT_GT(ok->mapTo(&form, QPoint(0, 0)).x(), form.width() / 2);
    // Both positions are taken in the form's coordinates. The memo's top plus its height less one
    // is its last pixel row: with a top of 60 and a height of 400 that is 459, so the button must
    // start at 460 or lower.
    EXPECT_GT(ok->mapTo(&form, QPoint(0, 0)).y(), memo->mapTo(&form, QPoint(0, 0)).y() + memo->height() - 1);
    auto* help = form.findChild<QToolButton*>(u"sbHelp"_s);
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->icon().isNull());

    int topic = 0;
    // The handler is shared by all sections. It is replaced only for the click and then put back,
    // because it writes to a local variable that is gone after this test.
    const auto previous = form::setSectionHelpHandler([&](int t, QWidget*) { topic = t; });
    QTest::mouseClick(help, Qt::LeftButton);
    form::setSectionHelpHandler(previous);
    EXPECT_EQ(topic, 36);

    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TfQKer_ipTest, TypingIntoTheMemoFillsTheDataSetAndClosingKeepsTheEdit)
{
    QPlainTextEdit* memo = shownMemo();
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(ds().recordCount(), 0);
    EXPECT_FALSE(form.view()->isModified()); // showing loads, it does not edit
    typeText(memo, u"ТОВ \"Керуючий\""_s);
    // The row comes into being with the typing; showing the window left the data set empty.
    EXPECT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().value(u"OPYS"_s).toString(), u"ТОВ \"Керуючий\""_s);
    EXPECT_TRUE(form.view()->differs(u"OPYS"_s));
    // Closing by the button's own method must not discard the typed text, which has not been saved
    // to the table here.
    form.Button1Click();
    EXPECT_EQ(ds().value(u"OPYS"_s).toString(), u"ТОВ \"Керуючий\""_s);
}

// ---- the save ----

TEST_F(TfQKer_ipTest, WriteToTableFlagsTheItemWritesTheRowWithTheKeyAndCopiesBothFiles)
{
    dmQuarter().adodsZmist->open();
    dmQuarter().adodsZmist->append(); // the save's one row of the contents table
    // Code page 866 has no "і": the row writer stores it as the Latin letter, so this text avoids it.
    typeText(shownMemo(), u"Керуючий: ТОВ \"Фонд\""_s);

    // The answer 1 and the INF_20 mark in the contents table go together: both say that the item
    // holds data. The mark needs the row appended above to be written into.
    EXPECT_EQ(form.WriteToTable(report, target), 1);
    EXPECT_EQ(dmQuarter().adodsZmist->value(u"INF_20"_s).toInt(), 1);
    EXPECT_TRUE(QFile::exists(target + u"/Ker_ip.dbf"_s));
    // The memo's text lies in the .dbt file, so a copy of the .dbf alone would lose it.
    EXPECT_TRUE(QFile::exists(target + u"/Ker_ip.dbt"_s));

    // Read from the copied file and not through the data set, which shows what really reached the
    // target folder, the key fields included.
    const QJsonArray rows = support::dbfreadRows(target + u"/Ker_ip.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[u"OPYS"_s].toString(), u"Керуючий: ТОВ \"Фонд\""_s);
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), u"12345678"_s);
    EXPECT_EQ(row[u"ZVIT_GOD"_s].toString(), u"2024"_s);
    EXPECT_EQ(row[u"ZVIT_KV"_s].toString(), u"2"_s);

    // The dataset now shows what the table holds, and so does the memo.
    EXPECT_FALSE(ds().hasPendingUpdates());
    EXPECT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(form.findChild<QPlainTextEdit*>(u"OPYS"_s)->toPlainText(), u"Керуючий: ТОВ \"Фонд\""_s);
}

TEST_F(TfQKer_ipTest, CopyEmptyTableLaysBothTemplateFilesOverAnyTable)
{
    // A table with one record is laid first, so that the count of 0 below proves that it was
    // replaced.
    layOld({u"старий"_s});
    EXPECT_TRUE(form.CopyEmptyTable(templates(), old));
    EXPECT_TRUE(QFile::exists(old + u"/Ker_ip.dbt"_s));
    EXPECT_EQ(dbf::Table::open(files::toPath(old) / "Ker_ip.dbf").recordCount(), 0);
}

// ---- carry-over ----

TEST_F(TfQKer_ipTest, LoadOldTableTakesTheEarlierTableAndAnswersWhetherItHoldsARow)
{
    layOld({u"Старий {запис}"_s});
    EXPECT_EQ(form.LoadOldTable(old, report), 1);
    // The braces come through unchanged: they are replaced for printing only and not in the data.
    EXPECT_EQ(ds().value(u"OPYS"_s).toString(), u"Старий {запис}"_s);
    // The carried row is already in the report's table on disk, not just in the data set.
    EXPECT_EQ(dbf::Table::open(files::toPath(report) / "Ker_ip.dbf").recordCount(), 1);

    layOld({});
    // An earlier table without records still replaces the report's own: the row carried over above
    // is gone.
    EXPECT_EQ(form.LoadOldTable(old, report), 0);
    EXPECT_EQ(ds().recordCount(), 0);
}

TEST_F(TfQKer_ipTest, LoadOldTableFromAFolderWithoutTheTableAnswersByTheReportsOwnRows)
{
    EXPECT_EQ(form.LoadOldTable(old, report), 0); // nothing there, and nothing here

    // The report's own text, saved or typed and not saved yet, stays and answers.
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved" : "typed");
        ds().refresh();
        // In the second pass the table still holds the row saved in the first, so refreshing alone
        // does not empty the data set. The rows are deleted one by one until none is left.
        while (!ds().isEmpty())
            ds().deleteRecord();
        ds().append();
        ds().setValue(u"OPYS"_s, u"Поточний"_s);
        ds().post();
        // Only the first pass writes the row to disk. In the second it exists in the data set
        // alone and still has to count for the answer.
        if (saved)
            ds().applyUpdates();
        const QString empty = tmp.filePath(u"empty"_s);
        QDir().mkpath(empty);
        EXPECT_EQ(form.LoadOldTable(empty, report), 1);
        ASSERT_EQ(ds().recordCount(), 1);
        EXPECT_EQ(ds().value(u"OPYS"_s).toString(), u"Поточний"_s);
    }
}

// ---- the check ----

struct CheckCase {
    const char* name;
    QVariant memo; // invalid: no row at all
    bool passes;
};

// A missing row, a null memo and an empty one all fail. Blanks alone pass, because the text is not
// trimmed before it is tested. The second case holds a null of type QString, which is a valid
// QVariant and so differs from the invalid one that stands for no row.
const CheckCase kCheckCases[] = {
    {"no row", QVariant(), false},
    {"null memo", QVariant(QMetaType(QMetaType::QString)), false},
    {"empty memo", u""_s, false},
    {"blanks only", u"   "_s, true},
    {"filled", u"Керуючий іпотекою: ТОВ"_s, true},
};

TEST_F(TfQKer_ipTest, TheCheckWantsTheMemoFilledAndWritesItsBlock)
{
    for (const CheckCase& c : kCheckCases) {
        ds().refresh(); // no row
        // An invalid value adds no row; a null one adds a row whose memo is null.
        if (c.memo.isValid())
            setMemo(c.memo.isNull() ? QVariant() : c.memo);
        wrongs.beginCheck();
        EXPECT_EQ(form.Check(), c.passes) << c.name;
        // This block starts with an empty line, then come the caption and a single line with the
        // result.
        const QStringList expected = {QString(), Caption, c.passes ? Clean : Missing};
        EXPECT_EQ(wrongs.lines(), expected) << c.name;

        // A failed block is bold from its header; a passed one is plain.
        int line = 0;
        for (QTextBlock b = wrongs.mMyWrongs->document()->begin(); b.isValid(); b = b.next(), ++line) {
            if (b.text().isEmpty())
                continue;
            // The weight is compared with the outcome for each piece of text: with "no row" the
            // check fails and all pieces must be bold, with "filled" none may be.
            for (auto it = b.begin(); !it.atEnd(); ++it)
                EXPECT_EQ(it.fragment().charFormat().fontWeight() >= QFont::Bold, !c.passes)
                    << c.name << " line " << line;
        }
    }
}

// ---- XML ----

TEST_F(TfQKer_ipTest, WriteToXMLAppendsTheTableElementWithItsRowOnlyWhenAsked)
{
    setMemo(u"Опис"_s);
    xml::Document doc = xml::Document::create(u"root"_s);
    xml::Element root = doc.documentElement();
    // Called twice on the same root: with true the table element gets its rows, with false it is
    // added empty. Both calls return the root and not the new element.
    EXPECT_EQ(form.WriteToXML(root, true), root);
    EXPECT_EQ(form.WriteToXML(root, false), root);

    const QList<xml::Element> tables = root.children();
    ASSERT_EQ(tables.size(), 2);
    for (const xml::Element& t : tables)
        EXPECT_EQ(t.qualifiedName(), u"z:DTSKER_IP"_s);
    const QList<xml::Element> rows = tables[0].children(u"z:row"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].attributeValue(u"OPYS"_s), u"Опис"_s);
    EXPECT_FALSE(rows[0].hasAttribute(u"E_EDRPOU"_s)); // the key is never written from the rows
    EXPECT_TRUE(tables[1].children().isEmpty());
}

// ---- the printout ----

TEST_F(TfQKer_ipTest, PrintFileFillsTheLayoutWithTheEscapedMemo)
{
    setMemo(u"Назва {ТОВ}\r\nc:\\dir"_s);
    const QString text = form.PrintFile().join(u"\r\n"_s);
    // The brackets turn into "(" and "/", the backslash into "/", and the one line break into two
    // \par marks, so "c:\dir" prints as "c:/dir".
    EXPECT_TRUE(text.contains(u"Назва (ТОВ/\\par \\par c:/dir"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"%s"_s));
    EXPECT_FALSE(text.contains(u"{ТОВ}"_s));
}

TEST_F(TfQKer_ipTest, PrintFileOfAnEmptyOrMissingMemoIsTheLayoutWithAnEmptyText)
{
    QStringList layout;
    LayoutQKer_ipText(layout);
    // The layout is filled with an empty text and cut into lines again, because the printout is a
    // list of lines. The pattern tries \r\n first, so that the pair counts as one break and leaves
    // no empty line between.
    const QStringList expected = fmt::Format(layout.join(u"\r\n"_s), {QString()}).split(QRegularExpression(u"\r\n|\r|\n"_s));
    EXPECT_EQ(form.PrintFile(), expected); // no row
    setMemo(QVariant());
    EXPECT_EQ(form.PrintFile(), expected); // a null memo
}

// ---- registration ----

TEST(QuarterlySections, TfQKer_ipIsRegisteredUnderItsClassName)
{
    // Registration has to come first, since createSection finds the section by its name in the
    // registry.
    registerQuarterlySections();
    EXPECT_TRUE(isSectionRegistered(u"TfQKer_ip"_s));
    std::unique_ptr<tBaseForm> f(createSection(u"TfQKer_ip"_s));
    // The section is its record alone: the generic section serves it.
    const auto* s = qobject_cast<const Section*>(f.get());
    // The cast gives null if the registry made any other kind of form, so the test stops here
    // before the record is read.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->spec().className, u"TfQKer_ip"_s);
    EXPECT_EQ(f->windowTitle(), Caption);
    EXPECT_EQ(f->objectName(), u"TfQKer_ip"_s);
}

} // namespace
