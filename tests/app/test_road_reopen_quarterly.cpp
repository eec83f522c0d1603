// A saved quarterly report that has lost its tables and kept only its Report.xml, opened again as a
// user opens it: "Відкрити існуючий звіт", the report list, the contents window, and a second save
// into another folder, whose Report.xml must say what the first one said.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "quarterly/test_uQTitlist_support.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "app/uMigration.h"
#include "app/uReportList.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "platform/xml/XmlDocument.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;

QStringList describeReport(const QString& folder)
{
    const std::optional<files::Path> file = files::findEntry(files::toPath(folder), u"Report.xml"_s);
    EXPECT_TRUE(file.has_value()) << folder.toStdString();
    QStringList out;
    if (file)
        describe(xml::Document::load(*file).documentElement(), 0, out);
    return out;
}

class ReopenRoad : public guitest::RoadTest {};

TEST_F(ReopenRoad, AFolderWithOnlyItsReportXmlOpensFromTheListAndSavesTheSameReportAgain)
{
    QStringList texts;
    const msg::ResponderGuard responder(answerNoToCloseQuery(texts));
    registerIssuer();
    const QString parent = root.filePath(u"reports"_s);
    const QString first = root.filePath(u"first"_s);
    const QString second = root.filePath(u"second"_s);
    for (const QString& d : {parent, first, second})
        ASSERT_TRUE(QDir().mkpath(d));

    QWidget* main = showProgram();
    ASSERT_EQ(Selection::instance().reportType, int(rtQuarter));
    typePeriod(main, u"2024"_s, u"2"_s);
    apptest::click(childOf<QAbstractButton>(main, u"cbQRozm_is"_s)); // mortgage certificates: line 21 opens

    // 1. A new report with a title and the mortgage manager's text, saved into the first folder.
    answerModal(named(u"fSetDir"_s), [parent](QWidget* d) {
        static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
        clickButton(d, u"bOk"_s);
    });
    const auto created = std::make_shared<bool>(false);
    answerModal(named(u"fQZmist"_s), [first](QWidget* z) {
        fillTitleAndMortgageManager(z, u"ПрАТ Повернення"_s, u"Керуючий: ТОВ «Іпотека»"_s);
        saveInto(z, first);
    }, created);
    apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
    ASSERT_TRUE(*created);
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    const QStringList before = describeReport(first);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(before.join(u'\n').contains(u"DTSKER_IP"_s)) << before.join(u'\n').toStdString();

    // 2. The tables go; Report.xml stays.
    qtitlisttest::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());

    // 3. "Відкрити існуючий звіт": the list shows the saved report; opening it rebuilds the
    //    tables and shows the contents, which are saved into the second folder.
    const auto listed = std::make_shared<bool>(false);
    const auto reopened = std::make_shared<bool>(false);
    struct Seen {
        int rows = 0;
        bool titleTicked = false;
        bool kerIpTicked = false;
        QString kerIpText;
    };
    auto seen = std::make_shared<Seen>();
    answerModal(named(u"fReportList"_s), [second, reopened, seen](QWidget* l) {
        auto* grid = childOf<QTableWidget>(l, u"sgEventsList"_s);
        seen->rows = grid->rowCount();
        grid->setCurrentCell(0, 0);
        answerModal(named(u"fQZmist"_s), [second, seen](QWidget* z) {
            auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
            seen->titleTicked = list->item(0)->checkState() == Qt::Checked;
            seen->kerIpTicked = list->item(21)->checkState() == Qt::Checked;
            answerModal([](QWidget* w) { return classOf(w) == u"TfQKer_ip"_s; }, [seen](QWidget* k) {
                seen->kerIpText = childOf<QPlainTextEdit>(k, u"OPYS"_s)->toPlainText();
                clickButton(k, u"Button1"_s);
            });
            doubleClickLine(list, 21);
            saveInto(z, second);
        }, reopened);
        clickButton(l, u"bOpenZvit"_s);
    }, listed);
    texts.clear();
    apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
    ASSERT_TRUE(*listed);
    ASSERT_TRUE(*reopened) << texts.join(u" / "_s).toStdString();
    EXPECT_FALSE(app::fReportList()->isVisible()); // the list closed with the report's window
    EXPECT_EQ(seen->rows, 1);
    EXPECT_TRUE(seen->titleTicked);
    EXPECT_TRUE(seen->kerIpTicked);
    EXPECT_EQ(seen->kerIpText, u"Керуючий: ТОВ \"Iпотека\""_s); // as the row writers stored it
    EXPECT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    // The rebuilt folder has its tables again, and the second Report.xml is the first one.
    for (const QString& f : {u"Titlist.dbf"_s, u"Zmist.dbf"_s, u"Ker_ip.dbf"_s})
        EXPECT_TRUE(files::existsNoCase(files::toPath(first), f)) << f.toStdString();
    EXPECT_EQ(describeReport(second), before);
    const ProcessResult lint = xmllint(second + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
}

} // namespace
} // namespace vz
