// The officials as a user meets them in a new quarterly report of either edition: rows typed into
// the grid (the kind of official chosen from its drop-down in the older one), the two memos
// typed, the report saved and read back by dbfread and xmllint, the tables deleted and the report
// opened again from its Report.xml, the same rows shown.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "app/uQuarterContents.h"
#include "framework/data/DataModules.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "framework/files/Selection.h"
#include "framework/widgets/uGetDir.h"
#include "platform/xml/XmlDocument.h"
#include "quarterly/uQZmist.h"
#include "support/Files.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int OfficialsLine = 3;
const QStringList Memos = {u"PO_POSAD"_s, u"OPYS"_s};

struct Edition {
    const char* year;
    const char* quarter;
    const char* className;
    QStringList row;         // each cell's text, column by column
    QStringList memos;       // PO_POSAD, OPYS
    QMap<QString, QString> stored; // field -> the text dbfread shows
    QStringList attributes;  // of the row in Report.xml
    QStringList absent;      // never in it
    // The report list opens the folder again; else the contents are built over it directly
    // (the older title page is a stand-in, whose folder, rebuilt, has no title row to open by).
    bool reopenFromList;
};

const QList<Edition>& editions()
{
    static const QList<Edition> e{
        {"2009",
         "4",
         "TfQPerson_p",
         {u"юридична особа"_s, u"Член ради"_s, u"ТОВ Сокiл"_s, u"55667788"_s, u"1990"_s, u"вища"_s, u"12"_s},
         {u"ТОВ Мрiя, директор"_s, u"Представник {акцiонера}"_s},
         {{u"PERS_OZN"_s, u"2"_s},
          {u"POSADA"_s, u"Член ради"_s},
          {u"NO_PASP"_s, u"55667788"_s},
          {u"RIK"_s, u"1990"_s},
          {u"STAGE"_s, u"12.0"_s},
          {u"PO_POSAD"_s, u"ТОВ Мрiя, директор"_s}},
         {u"PERS_OZN"_s, u"POSADA"_s, u"P_I_B"_s, u"NO_PASP"_s, u"RIK"_s, u"OSVITA"_s, u"STAGE"_s, u"PO_POSAD"_s,
          u"OPYS"_s},
         {},
         false},
        {"2024",
         "2",
         "TfQPerson_p854",
         {u"Голова правлiння"_s, u"Петренко Петро Петрович"_s, u"1970"_s, u"вища"_s, u"25"_s, u"ТОВ Мрiя"_s,
          u"11223344"_s},
         {u"директор"_s, u"Обраний {2020}"_s},
         {{u"POSADA"_s, u"Голова правлiння"_s},
          {u"RIK"_s, u"1970"_s},
          {u"STAGE"_s, u"25.0"_s},
          {u"PO_NAME"_s, u"ТОВ Мрiя"_s},
          {u"PO_EDRPO"_s, u"11223344"_s},
          {u"PO_POSAD"_s, u"директор"_s}},
         {u"POSADA"_s, u"P_I_B"_s, u"RIK"_s, u"OSVITA"_s, u"STAGE"_s, u"PO_NAME"_s, u"PO_EDRPOU"_s, u"PO_POSAD"_s,
          u"OPYS"_s},
         {u"PERS_OZN"_s, u"NO_PASP"_s, u"PO_EDRPO"_s},
         true},
    };
    return e;
}

void inOfficials(QWidget* contents, const Edition& e, std::function<void(QWidget*)> act)
{
    roadtest::inEntryWindow(contents, OfficialsLine, QString::fromLatin1(e.className), u"Button1"_s, std::move(act));
}

// The attributes of the first row of an element of the folder's Report.xml.
QStringList rowAttributes(const QString& folder, const QString& element)
{
    const xml::Document doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
    const xml::Element e = doc.documentElement().firstChild(element);
    const QList<xml::Element> rows = e.isNull() ? QList<xml::Element>() : e.children(u"z:row"_s);
    return rows.isEmpty() ? QStringList() : rows.first().attributeNames();
}

class PersonRoad : public guitest::RoadTest {};

TEST_F(PersonRoad, OfficialsTypedIntoEitherEditionComeBackWhenTheReportOpensFromItsReportXml)
{
    QStringList texts;
    const msg::ResponderGuard responder(answerNoToCloseQuery(texts));
    registerIssuer();
    QWidget* main = showProgram();
    for (const Edition& e : editions()) {
        SCOPED_TRACE(e.className);
        const QString parent = root.filePath(u"reports"_s + QString::fromLatin1(e.year));
        const QString folder = root.filePath(u"person"_s + QString::fromLatin1(e.year));
        for (const QString& d : {parent, folder})
            ASSERT_TRUE(QDir().mkpath(d));
        typePeriod(main, QString::fromLatin1(e.year), QString::fromLatin1(e.quarter));

        // 1. A new report: the officials' entry ticked, opened, a row and both memos typed.
        answerModal(named(u"fSetDir"_s), [parent](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        auto typed = std::make_shared<QStringList>();
        const auto created = std::make_shared<bool>(false);
        answerModal(named(u"fQZmist"_s), [&e, folder, typed](QWidget* z) {
            auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
            tickLine(list, OfficialsLine);
            inOfficials(z, e, [&e, typed](QWidget* w) {
                typeRow(w, e.row);
                for (int m = 0; m < Memos.size(); ++m) {
                    auto* memo = childOf<QPlainTextEdit>(w, Memos[m]);
                    memo->setFocus();
                    typeText(memo, e.memos[m]);
                }
                *typed = shownRows(w, Memos);
            });
            saveInto(z, folder);
        }, created);
        texts.clear();
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        ASSERT_TRUE(*created);
        ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

        // What was typed is in the table as dbfread reads it, and in Report.xml by its names.
        const QJsonArray rows = support::dbfreadRows(folder + u"/Person_p.dbf"_s);
        ASSERT_EQ(rows.size(), 1);
        const QJsonObject row = rows[0].toObject();
        EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), Code);
        for (auto it = e.stored.begin(); it != e.stored.end(); ++it)
            EXPECT_EQ(row[it.key()].toVariant().toString(), it.value()) << it.key().toStdString();
        EXPECT_EQ(row[u"OPYS"_s].toString(), e.memos[1]);
        const support::ProcessResult lint = xmllint(folder + u"/Report.xml"_s);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        EXPECT_TRUE(elementNames(folder).contains(u"z:DTSPERSON_P"_s));
        const QStringList attributes = rowAttributes(folder, u"z:DTSPERSON_P"_s);
        for (const QString& a : e.attributes)
            EXPECT_TRUE(attributes.contains(a)) << a.toStdString() << " in " << attributes.join(u' ').toStdString();
        for (const QString& a : e.absent)
            EXPECT_FALSE(attributes.contains(a)) << a.toStdString();

        // 2. The tables go; the report is opened again and rebuilt from Report.xml, and the
        //    officials' window shows what was typed.
        support::removeTables(folder);
        ASSERT_TRUE(QDir(folder).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
        auto seen = std::make_shared<QStringList>();
        const auto reopened = std::make_shared<bool>(false);
        const auto look = [&e, seen](QWidget* z) {
            // Where the contents are built over the folder without the open routine, which reads the
            // marks back from Report.xml, the entry is ticked again.
            auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
            if (list->item(OfficialsLine)->checkState() != Qt::Checked)
                tickLine(list, OfficialsLine);
            inOfficials(z, e, [seen](QWidget* w) { *seen = shownRows(w, Memos); });
            static_cast<QDialog*>(z)->reject();
        };
        texts.clear();
        if (e.reopenFromList) {
            answerModal(named(u"fReportList"_s), [&e, look, reopened](QWidget* l) {
                // The list holds both reports: the row of this one's year.
                auto* list = childOf<QTableWidget>(l, u"sgEventsList"_s);
                for (int r = 0; r < list->rowCount(); ++r)
                    for (int c = 0; c < list->columnCount(); ++c)
                        if (list->item(r, c) && list->item(r, c)->text().contains(QString::fromLatin1(e.year)))
                            list->setCurrentCell(r, 0);
                answerModal(named(u"fQZmist"_s), look, reopened);
                clickButton(l, u"bOpenZvit"_s);
            });
            apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
        } else {
            Selection::instance().WorkDir = folder;
            OpenReportFolders(dmQuarter(), folder, false);
            TfQZmist& z = app::CreateQuarterZmist(2, 2, 2, 2, 0, true);
            answerModal(named(u"fQZmist"_s), look, reopened);
            z.exec();
            app::FreeQuarterContentsWindows();
        }
        ASSERT_TRUE(*reopened) << texts.join(u" / "_s).toStdString();
        ASSERT_EQ(typed->size(), 3); // the row and the two memos
        EXPECT_EQ(*seen, *typed);
        // The rebuild put every attribute back into its field (PO_EDRPOU into PO_EDRPO).
        const QJsonArray rebuilt = support::dbfreadRows(folder + u"/Person_p.dbf"_s);
        ASSERT_EQ(rebuilt.size(), 1);
        for (auto it = e.stored.begin(); it != e.stored.end(); ++it)
            EXPECT_EQ(rebuilt[0].toObject()[it.key()].toVariant().toString(), it.value()) << it.key().toStdString();
    }
}

// A report of 2009 whose officials' table has the later shape (the previous employer's name and
// code): the length of service typed as 2,5 years is kept and found not whole, and the older
// edition files the code under the field's own name.
TEST_F(PersonRoad, AnOlderReportKeepsAFractionalLengthOfServiceAndWritesItsFieldsUnderTheirOwnNames)
{
    QStringList texts;
    const msg::ResponderGuard responder(answerNoToCloseQuery(texts));
    registerIssuer();
    QWidget* main = showProgram();
    const QString old = root.filePath(u"old"_s);
    const QString saved = root.filePath(u"saved"_s);
    for (const QString& d : {old, saved})
        ASSERT_TRUE(QDir().mkpath(d));
    layReportOf2009(old);
    catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, u"Person_p"_s, files::toPath(old));
    support::writeRows(old, u"Person_p"_s,
                       {{{u"E_EDRPOU"_s, Code},
                         {u"ZVIT_GOD"_s, 2009},
                         {u"ZVIT_KV"_s, 3},
                         {u"PERS_OZN"_s, 1},
                         {u"POSADA"_s, u"Голова правлiння"_s},
                         {u"P_I_B"_s, u"Петренко Петро"_s},
                         {u"RIK"_s, 1970},
                         {u"OSVITA"_s, u"вища"_s},
                         {u"STAGE"_s, 12},
                         {u"PO_POSAD"_s, u"директор"_s},
                         {u"OPYS"_s, u"Опис"_s}}});
    const QString notWhole = u"Поле \"Стаж роботи (років)\" повинно містити ціле число"_s;

    answerModal(named(u"fGetDir"_s), [old](QWidget* d) {
        static_cast<TfGetDir*>(d)->setSelectedFolder(old);
        clickButton(d, u"bOk"_s);
    });
    auto check = std::make_shared<QStringList>();
    auto shown = std::make_shared<QString>();
    const auto opened = std::make_shared<bool>(false);
    answerModal(
        named(u"fQZmist"_s),
        [saved, check, shown](QWidget* z) {
            tickLine(childOf<QListWidget>(z, u"clbZmist"_s), OfficialsLine);
            inEntryWindow(z, OfficialsLine, u"TfQPerson_p"_s, u"Button1"_s, [shown](QWidget* w) {
                auto* grid = childOf<QTableView>(w, u"DBGrid1"_s);
                typeCell(grid, 0, 6, u"2,5"_s);
                postRow(w);
                *shown = grid->model()->index(0, 6).data().toString();
            });
            *check = checkReport(z);
            saveInto(z, saved);
        },
        opened);
    apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
    ASSERT_TRUE(*opened) << texts.join(u" / "_s).toStdString();
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_FALSE(texts.join(u" / "_s).contains(u"Невірне число"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(check->contains(notWhole)) << check->join(u" / "_s).toStdString();
    EXPECT_TRUE(shown->contains(u"2,5"_s) || shown->contains(u"2.5"_s)) << shown->toStdString();

    const QJsonArray rows = support::dbfreadRows(saved + u"/Person_p.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"STAGE"_s].toString(), u"2.5"_s);
    const support::ProcessResult lint = xmllint(saved + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(saved + u"/Report.xml"_s));
    const xml::Element row = doc.documentElement().firstChild(u"z:DTSPERSON_P"_s).firstChild(u"z:row"_s);
    ASSERT_FALSE(row.isNull());
    EXPECT_EQ(row.attributeValue(u"STAGE"_s), u"2.5"_s);
    EXPECT_EQ(row.attributeValue(u"PO_POSAD"_s), u"директор"_s);
    EXPECT_FALSE(row.attributeNames().contains(u"PO_EDRPOU"_s)) << row.attributeNames().join(u' ').toStdString();
}

} // namespace
} // namespace vz
