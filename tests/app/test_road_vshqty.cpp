// Item 10 as a user meets it: in a report of 2024 the restrictions and the voting shares typed on
// the two pages of their window, in a report of 2009 the voting shares alone; saved, read back by
// dbfread and xmllint, the tables deleted and the report opened again from its Report.xml, the
// same rows shown.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "framework/widgets/FolderTreeDialog.h"
#include "quarterly/uQZmist.h"
#include "support/Files.h"

#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int VotingLine = 17;

// Dates and numbers as text, a count, a value with decimals, the memo.
const QStringList VotingCells = {u"15.03.2019"_s, u"12/1/2019"_s, u"UA4000123456"_s, u"1500"_s, u"1234,5"_s,
                                 u"1500"_s,       u"100"_s,       u"7"_s};
const QString VotingMemo = u"Обмежено судом"_s;
const QStringList RestrictionCells = {u"01.02.2024"_s, u"НКЦПФР"_s, u"Акція проста бездокументарна іменна"_s,
                                      u"UA4000123456"_s, u"Господарський суд"_s, u"до 01.02.2026"_s};
const QString Subject = u"Заборона продажу"_s;
const QString RestrictionNote = u"Нотатка"_s;

// The page of the window's tabbed pages with this tab, shown as a user's click on its tab shows it.
void showPage(QWidget* w, int index)
{
    auto* tabs = childOf<QTabWidget>(w, u"PageControl1"_s);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    ASSERT_EQ(tabs->currentIndex(), index);
}

void typeMemo(QWidget* w, const QString& name, const QString& text)
{
    auto* memo = childOf<QPlainTextEdit>(w, name);
    memo->setFocus();
    typeText(memo, text);
}

// Both grids of the later window with their memos, as shown.
QStringList shownLater(QWidget* w)
{
    showPage(w, 0);
    QStringList out = shownRows(w, {u"LIMSUBJ"_s, u"OPYS_SECLIM"_s}, u"DBGrid1"_s);
    showPage(w, 1);
    return out + shownRows(w, {u"OPYS"_s}, u"DBGrid2"_s);
}

class VotingRoad : public guitest::RoadTest {
protected:
    // A new report of `year` made from the main window; `fill` works in its contents window,
    // which is then saved into `folder`.
    void create(const QString& year, const QString& folder, std::function<void(QWidget*)> fill)
    {
        QWidget* main = showProgram();
        typePeriod(main, year, u"2"_s);
        const QString parent = root.filePath(u"reports"_s);
        ASSERT_TRUE(QDir().mkpath(parent));
        answerModal(named(u"fSetDir"_s), [parent](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        const auto created = std::make_shared<bool>(false);
        answerModal(named(u"fQZmist"_s), [folder, fill](QWidget* z) {
            tickLine(childOf<QListWidget>(z, u"clbZmist"_s), VotingLine);
            fill(z);
            saveInto(z, folder);
        }, created);
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        ASSERT_TRUE(*created);
    }

    // The report's tables deleted, "Відкрити існуючий звіт" rebuilds them from Report.xml;
    // `look` works in the opened contents window.
    void reopen(std::function<void(QWidget*)> look)
    {
        support::removeTables(folder);
        ASSERT_TRUE(QDir(folder).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
        const auto reopened = std::make_shared<bool>(false);
        answerModal(named(u"fReportList"_s), [look, reopened](QWidget* l) {
            childOf<QTableWidget>(l, u"sgEventsList"_s)->setCurrentCell(0, 0);
            answerModal(named(u"fQZmist"_s), [look](QWidget* z) {
                look(z);
                static_cast<QDialog*>(z)->reject();
            }, reopened);
            clickButton(l, u"bOpenZvit"_s);
        });
        apptest::click(childOf<QPushButton>(&session->main(), u"bOpenZvit"_s));
        ASSERT_TRUE(*reopened) << texts.join(u" / "_s).toStdString();
    }

    void SetUp() override
    {
        RoadTest::SetUp();
        responder = std::make_unique<msg::ResponderGuard>(answerNoToCloseQuery(texts));
        registerIssuer();
        folder = root.filePath(u"first"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    QStringList texts;
    QString folder;
};

TEST_F(VotingRoad, RestrictionsAndVotingSharesTypedOnTheirPagesComeBackWhenTheReportOpensFromItsReportXml)
{
    auto typed = std::make_shared<QStringList>();
    create(u"2024"_s, folder, [typed](QWidget* z) {
        inEntryWindow(z, VotingLine, u"TfQVshqty854"_s, u"Button1"_s, [typed](QWidget* w) {
            // Page "1" comes first.
            ASSERT_EQ(childOf<QTabWidget>(w, u"PageControl1"_s)->currentIndex(), 0);
            typeRow(w, RestrictionCells, u"DBGrid1"_s);
            typeMemo(w, u"LIMSUBJ"_s, Subject);
            typeMemo(w, u"OPYS_SECLIM"_s, RestrictionNote);
            showPage(w, 1);
            typeRow(w, VotingCells, u"DBGrid2"_s);
            typeMemo(w, u"OPYS"_s, VotingMemo);
            *typed = shownLater(w);
        });
    });
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    // The tables as dbfread reads them.
    const QJsonArray restrictions = support::dbfreadRows(folder + u"/Seclim.dbf"_s);
    ASSERT_EQ(restrictions.size(), 1);
    const QJsonObject r = restrictions[0].toObject();
    EXPECT_EQ(r[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(r[u"VYD_PAP"_s].toString().trimmed(), u"1110100"_s);
    EXPECT_EQ(r[u"LIMINST"_s].toString().trimmed(), u"Господарський суд"_s);
    EXPECT_EQ(r[u"LIMSUBJ"_s].toString(), Subject);
    EXPECT_EQ(r[u"OPYS"_s].toString(), RestrictionNote);
    const QJsonArray voting = support::dbfreadRows(folder + u"/Vshqty.dbf"_s);
    ASSERT_EQ(voting.size(), 1);
    const QJsonObject v = voting[0].toObject();
    EXPECT_EQ(v[u"ISIN"_s].toString().trimmed(), u"UA4000123456"_s);
    EXPECT_EQ(v[u"KILK_CP"_s].toString().toDouble(), 1500);
    EXPECT_EQ(v[u"NV_CP"_s].toString().toDouble(), 1234.5);
    EXPECT_EQ(v[u"NV_CP_VT"_s].toString().toInt(), 7);
    EXPECT_EQ(v[u"OPYS"_s].toString(), VotingMemo);

    // Report.xml: the restrictions' element first, the renamed count.
    const ProcessResult lint = xmllint(folder + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const QStringList names = elementNames(folder);
    ASSERT_TRUE(names.contains(u"z:DTSSECLIM"_s) && names.contains(u"z:DTSVSHQTY"_s)) << names.join(u' ').toStdString();
    EXPECT_LT(names.indexOf(u"z:DTSSECLIM"_s), names.indexOf(u"z:DTSVSHQTY"_s));
    const xml::Document doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
    const xml::Element row = doc.documentElement().firstChild(u"z:DTSVSHQTY"_s).firstChild(u"z:row"_s);
    EXPECT_EQ(row.attributeValue(u"NV_CP_VRT"_s), u"7"_s);
    EXPECT_FALSE(row.attributeNames().contains(u"NV_CP_VT"_s));

    auto seen = std::make_shared<QStringList>();
    texts.clear();
    reopen([seen](QWidget* z) {
        inEntryWindow(z, VotingLine, u"TfQVshqty854"_s, u"Button1"_s, [seen](QWidget* w) { *seen = shownLater(w); });
    });
    ASSERT_EQ(typed->size(), 5); // two grids of one row, three memos
    EXPECT_EQ(*seen, *typed);
    EXPECT_TRUE(typed->first().contains(u"Акція проста бездокументарна іменна"_s)) << typed->first().toStdString();
}

TEST_F(VotingRoad, VotingSharesOfA2009ReportAreSavedAndComeBackFromItsReportXml)
{
    auto typed = std::make_shared<QStringList>();
    create(u"2009"_s, folder, [typed](QWidget* z) {
        inEntryWindow(z, VotingLine, u"TfQVshqty"_s, u"Button1"_s, [typed](QWidget* w) {
            EXPECT_EQ(w->findChild<QTabWidget*>(), nullptr); // the older window has one table
            typeRow(w, VotingCells);
            typeMemo(w, u"OPYS"_s, VotingMemo);
            *typed = shownRows(w);
        });
    });
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    const QJsonArray voting = support::dbfreadRows(folder + u"/Vshqty.dbf"_s);
    ASSERT_EQ(voting.size(), 1);
    EXPECT_EQ(voting[0].toObject()[u"NS_V_CP"_s].toString().trimmed(), u"12/1/2019"_s);
    EXPECT_EQ(voting[0].toObject()[u"OPYS"_s].toString(), VotingMemo);
    EXPECT_FALSE(QFileInfo::exists(folder + u"/Seclim.dbf"_s));
    const ProcessResult lint = xmllint(folder + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const QStringList names = elementNames(folder);
    EXPECT_TRUE(names.contains(u"z:DTSVSHQTY"_s));
    EXPECT_FALSE(names.contains(u"z:DTSSECLIM"_s));

    // The contents are built over the folder as the open routine builds them, the tables rebuilt
    // from Report.xml (the open routine itself is walked for 2009 by the older title page's road).
    support::removeTables(folder);
    Selection::instance().WorkDir = folder;
    OpenReportFolders(dmQuarter(), folder, false);
    auto seen = std::make_shared<QStringList>();
    const auto shown = std::make_shared<bool>(false);
    answerModal(named(u"fQZmist"_s), [seen](QWidget* z) {
        inEntryWindow(z, VotingLine, u"TfQVshqty"_s, u"Button1"_s, [seen](QWidget* w) { *seen = shownRows(w); });
        static_cast<QDialog*>(z)->reject();
    }, shown);
    TfQZmist& contents = app::CreateQuarterZmist(2, 2, 2, 2, 0, true);
    contents.SetKey(Code, 2009, 2);
    app::CheckQuarterZmist();
    // The open routine reads the contents marks back from Report.xml; built without it, the line is
    // ticked again.
    tickLine(childOf<QListWidget>(&contents, u"clbZmist"_s), VotingLine);
    contents.exec();
    ASSERT_TRUE(*shown);
    ASSERT_EQ(typed->size(), 2);
    EXPECT_EQ(*seen, *typed);
}

} // namespace
} // namespace vz
