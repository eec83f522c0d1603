// The small-enterprise statements on a user's road: an annual report of 2012 of the small type,
// the balance typed through the statements item's container, saved with the item ticked.
#include "test_road_annual_support.h"

#include "framework/files/Folders.h"
#include "framework/widgets/RadioGroup.h"
#include "framework/contents/TFinzvitChangeTypeForm.h"
#include "platform/xml/XmlDocument.h"
#include "quarterly/QuarterForms.h"
#include "support/FolderTables.h"
#include "test_statement_typing.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
using namespace vz::guitest;

namespace {

// Adds nothing to the annual road's fixture; its own name only groups these tests. The report
// folder `first` and the collected messages `texts` come from the base class.
class SmallStatementsRoad : public roadtest::AnnualSectionRoad {};

// Zero-based row of the statements entry in the contents list `clbZmist`; the same number picks
// the list item and the entry's window.
constexpr int FinItem = 116;

TEST_F(SmallStatementsRoad, AnAnnualReportOfTheSmallTypeSavesBothStatementsAndTheirElements)
{
    auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
    // The typed keys are inserted into whatever the editor already holds, so the year is cleared
    // first.
    year->lineEdit()->clear();
    QTest::keyClicks(year->lineEdit(), u"2012"_s);
    apptest::click(childOf<QRadioButton>(main, u"rgAE_OZN_1"_s));
    createWithEntry(FinItem, u"TfFinzvitS48"_s, u"bOk"_s, [](QWidget* c) {
        // Shared between this lambda and the dialog's handler; it is still false after the click
        // if the balance window was never answered, which the check below the click catches.
        const auto typed = std::make_shared<bool>(false);
        answerModal(
            named(u"TfBm48"_s),
            [](QWidget* b) {
                support::typeText(childOf<QWidget>(b, u"BM1000_03"_s), u"6"_s);
                clickButton(b, u"Button1"_s);
            },
            typed);
        clickButton(c, u"bBalans"_s);
        EXPECT_TRUE(*typed);
    });
    // Only BM1000_03 of the balance is typed, yet the save has to leave the other balance table
    // and the `Fm48` tables in the folder as well, memo files included.
    for (const char* f : {"Bm48_a.dbf", "Bm48_a.dbt", "Bm48_p.dbf", "Fm48.dbf", "Fm48.dbt"})
        EXPECT_TRUE(QFile::exists(first + u'/' + QString::fromLatin1(f))) << f;
    const QJsonArray rows = savedRows(u"Bm48_a"_s);
    ASSERT_EQ(rows.size(), 1);
    // Compared as a number, so the decimals with which the table stores the 6 do not matter.
    EXPECT_EQ(rows[0].toObject().value(u"BM1000_03"_s).toString().toDouble(), 6);

    xmlRowsOf(u"Report.xml"_s, u"z:Fin-small"_s);
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    QStringList children;
    QString row;
    // Gathers the statement elements in document order, and the attribute names of the balance row
    // joined by spaces.
    for (const xml::Element& e : doc.documentElement().firstChild(u"z:Fin-small"_s).children()) {
        children << e.qualifiedName();
        for (const xml::Element& r : e.children(u"z:row"_s))
            if (e.qualifiedName() == u"z:DTSBM48"_s)
                row = r.attributeNames().join(u' ');
    }
    // An exact list: a further element, a missing one or a swapped order fails. `Bm48_p` thus gets
    // no element of its own, although its table is saved.
    EXPECT_EQ(children, (QStringList{u"z:DTSBM48"_s, u"z:DTSFM48"_s}));
    EXPECT_TRUE(row.contains(u"BM1000_03"_s)) << row.toStdString();
    // A substring test on the joined names, so a longer attribute name containing KOATYY would
    // fail it too.
    EXPECT_FALSE(row.contains(u"KOATYY"_s));
}

// A small, micro or bank statement typed and saved, then the report opened again and last year's
// report loaded from a folder without any statements: the statement shows empty, its entry stays
// ticked, and the next save leaves the figure out of its table (dbfread before and after).
TEST_F(SmallStatementsRoad, AStatementLastYearsFolderLacksIsShownEmptyAndSavedSoWithItsEntryTicked)
{
    // `type` is the number ending the name of the `rgAE_OZN_` button; `field` names both the box
    // in the statement window and the column of `table`.
    struct StatementCase {
        const char* what;
        int type;
        QString container, statement, table, field;
    };
    const StatementCase cases[] = {
        {"small", 1, u"TfFinzvitS48"_s, u"TfBm48"_s, u"Bm48_a"_s, u"BM1000_03"_s},
        {"micro", 2, u"TfFinzvitSs48"_s, u"TfBms48"_s, u"Bms48_a"_s, u"BM1100_03"_s},
        {"bank", 3, u"TfFinzvitISB"_s, u"TfISBB"_s, u"Isbb"_s, u"BB1000_03"_s},
    };
    // Last year's report: its templates and title, and no statement of any format.
    const QString earlier = root.filePath(u"earlier"_s);
    ASSERT_TRUE(QDir().mkpath(earlier));
    Folders::CopyAllFiles(Folders::GetTemplatesPath(u"Annual/854"_s), earlier, true);
    support::writeRows(earlier, u"Titlist"_s, {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2014}}});
    // Case must be ignored: the prefix IS has to match `Isbb`. Bm and Fm also cover the micro
    // tables, such as `Bms48_a`.
    for (const QString& f : QDir(earlier).entryList(QDir::Files))
        if (f.startsWith(u"Bm"_s, Qt::CaseInsensitive) || f.startsWith(u"Fm"_s, Qt::CaseInsensitive)
            || f.startsWith(u"IS"_s, Qt::CaseInsensitive))
            ASSERT_TRUE(QFile::remove(earlier + u'/' + f));
    // Taken after the removals, so the comparison at the end of each case shows whether loading
    // added or removed a file there. It compares names, not contents.
    const QStringList earlierFiles = QDir(earlier).entryList(QDir::Files);

    // Reads the table from disk at each call, one string per row, so the same lambda serves before
    // and after the second save.
    const auto figure = [this](const StatementCase& c) {
        QStringList out;
        for (const QJsonValue& r : support::dbfreadRows(first + u'/' + c.table + u".dbf"_s))
            out << r.toObject().value(c.field).toString();
        return out;
    };
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(c.what);
        apptest::click(childOf<QRadioButton>(main, u"rgAE_OZN_%1"_s.arg(c.type)));
        // Emptied before each save, so that the "saved" message found afterwards belongs to that
        // save and not to an earlier case.
        texts.clear();
        createWithEntry(FinItem, c.container, u"bOk"_s, [&c](QWidget* w) {
            roadtest::typeStatement(w, u"bBalans"_s, c.statement, u"Button1"_s, {{c.field, u"7"_s}});
        });
        ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
        ASSERT_EQ(figure(c).size(), 1);
        EXPECT_EQ(figure(c)[0].toDouble(), 7);

        // Neither this text nor "no box" passes the check for an empty figure or 0, so a window
        // that never opened cannot be taken for an empty one.
        QString shown = u"not shown"_s;
        bool ticked = false;
        texts.clear();
        ASSERT_TRUE(reopenAndSave(u"TfAZmist854"_s, [&](QWidget* z) {
            // The answer is set up before the click, because the click opens the modal folder
            // dialog and returns only once it is closed.
            answerModal(named(u"fGetDir"_s), [&earlier](QWidget* d) {
                static_cast<FolderTreeDialog*>(d)->setSelectedFolder(earlier);
                clickButton(d, u"bOk"_s);
            });
            clickButton(z, u"bFromOldZvit"_s);
            // Read after the load but before the entry's window is opened, so it is the tick the
            // load itself left.
            ticked = childOf<QListWidget>(z, u"clbZmist"_s)->item(FinItem)->checkState() == Qt::Checked;
            roadtest::inEntryWindow(z, FinItem, c.container, u"bOk"_s, [&](QWidget* w) {
                answerModal(named(c.statement), [&](QWidget* b) {
                    auto* box = childOf<QLineEdit>(b, c.field);
                    shown = box ? box->text() : u"no box"_s;
                    clickButton(b, u"Button1"_s);
                });
                clickButton(w, u"bBalans"_s);
            });
        }));
        EXPECT_TRUE(ticked);
        EXPECT_TRUE(shown.trimmed().isEmpty() || shown.trimmed() == u"0"_s) << shown.toStdString();
        EXPECT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
        // Stricter than the check of the box: a stored 0 fails here, while a table with no rows
        // passes.
        for (const QString& v : figure(c))
            EXPECT_TRUE(v.isEmpty()) << v.toStdString();
        EXPECT_EQ(QDir(earlier).entryList(QDir::Files), earlierFiles);
    }
    // The last case leaves type 3 chosen; this sets the choice back to 0.
    apptest::click(childOf<QRadioButton>(main, u"rgAE_OZN_0"_s));
}

// Built on the plain road fixture, so the test makes its own folders, main window and issuer.
class SmallQuarterRoad : public guitest::RoadTest {};

// A quarterly report of the first quarter of 2012 of the small type: entry 32 ticked and saved
// marks inf_7, entry 33 cannot be ticked; the type dialog's Cancel changes nothing, a new type
// gets its container.
TEST_F(SmallQuarterRoad, TheStatementsEntryIsMarkedAndTheTypeChangesOnlyWhenConfirmed)
{
    answerBoxes();
    const QString parent = root.filePath(u"reports"_s);
    const QString saved = root.filePath(u"saved"_s);
    ASSERT_TRUE(QDir().mkpath(parent));
    ASSERT_TRUE(QDir().mkpath(saved));
    QWidget* main = showProgram();
    addIssuer(main);
    apptest::click(childOf<QRadioButton>(main, u"rgReportType_1"_s));
    typePeriod(main, u"2012"_s, u"1"_s);
    apptest::click(childOf<QRadioButton>(main, u"rgQE_OZN_1"_s));
    // The click has to reach the shared selection before the report is created; otherwise the rest
    // would test another type.
    ASSERT_EQ(Selection::instance().qE_OZN, 1);

    QStringList classes;
    // Starts as true so that the check fails if the contents window's lambda never runs.
    bool alternativeEnabled = true;
    EXPECT_TRUE(roadtest::createReport(main, parent, saved, u"ПрАТ Сiтка"_s, [&](QWidget* z, QListWidget* list) {
        tickLine(list, 32);
        tickLine(list, 33);
        alternativeEnabled =
            (list->item(33)->flags() & Qt::ItemIsEnabled) || list->item(33)->checkState() == Qt::Checked;
        classes << QuarterForms[32]->objectName();
        answerModal(ofType<TFinzvitChangeTypeForm>(), [](QWidget* w) {
            auto* d = static_cast<TFinzvitChangeTypeForm*>(w);
            // The cancelled dialog also gets the new index, so `reject` has a real choice to
            // discard.
            d->rgE_OZN->setItemIndex(2);
            d->reject();
        });
        clickButton(z, u"btnChangeFin"_s);
        classes << QuarterForms[32]->objectName();
        answerModal(ofType<TFinzvitChangeTypeForm>(), [](QWidget* w) {
            auto* d = static_cast<TFinzvitChangeTypeForm*>(w);
            d->rgE_OZN->setItemIndex(2);
            d->accept();
        });
        clickButton(z, u"btnChangeFin"_s);
        classes << QuarterForms[32]->objectName() << QuarterForms[33]->objectName();
    }));
    EXPECT_FALSE(alternativeEnabled);
    // In order: entry 32 at the start, after the cancel, after the confirmed change to type 2,
    // then entry 33, which must have moved to the micro container too.
    EXPECT_EQ(classes, (QStringList{u"TfFinzvitS48"_s, u"TfFinzvitS48"_s, u"TfFinzvitSs48"_s, u"TfFinzvitSs48"_s}));
    QStringList texts;
    for (const msg::MessageRequest& r : boxes)
        texts << r.text;
    EXPECT_TRUE(texts.contains(u"Зміну типу фінансової звітності завершено!"_s));
    // Two dialogs were closed but only one confirmed, so a second message would mean the cancel
    // had also been reported as a change.
    EXPECT_EQ(texts.count(u"Зміну типу фінансової звітності завершено!"_s), 1);
    const QJsonArray zmist = support::dbfreadRows(saved + u"/Zmist.dbf"_s);
    ASSERT_EQ(zmist.size(), 1);
    // The tick set on entry 32 under the small type must survive the change to micro and reach the
    // saved contents.
    EXPECT_EQ(zmist[0].toObject().value(u"INF_7"_s).toString(), u"1"_s);
    // The tables are those of the micro type, the one confirmed last, not of the type the report
    // began with.
    for (const char* f : {"Bms48_a.dbf", "Bms48_p.dbf", "Fms48.dbf"})
        EXPECT_TRUE(QFile::exists(saved + u'/' + QString::fromLatin1(f))) << f;
}

} // namespace
