// A quarterly report of 2009 as a user meets it: the main window's year list has no such year, so
// the report is opened from its folder. Its contents hold the older title page, officials and
// voting-share windows; the title page is typed into, the report saved, read back by dbfread and
// xmllint, its tables deleted and the report opened again from its Report.xml, the title showing
// what was typed.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "app/uQuarterContents.h"
#include "framework/widgets/ValueEdits.h"
#include "framework/widgets/uGetDir.h"
#include "platform/Catalog.h"
#include "quarterly/QuarterForms.h"
#include "support/Files.h"
#include "support/FolderTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

const QString TitleClass = u"TfQTitlist72"_s;

// The edits typed into, with their texts; the date is typed without dots and shows with them.
const std::pair<const char*, const char*> Typed[] = {
    {"dbePOS_PODP", "Голова правлiння"},
    {"dbeFIO_PODP", "Петренко П.П."},
    {"dbeE_NAME", "ВАТ Житомирський"},
    {"dbeE_POST", "10001"},
    {"dbeE_ADRES", "Житомир"},
    {"dbeE_mail", "info@zh.ua"},
};

// What the title window shows: each edit's text, the dates, the legal form's code, the box.
QStringList shownTitle(QWidget* w)
{
    QStringList out;
    for (const auto& [name, text] : Typed)
        out << childOf<QLineEdit>(w, QString::fromLatin1(name))->text();
    out << childOf<DateEdit>(w, u"dbeDAT_PODP"_s)->text();
    out << childOf<QComboBox>(w, u"dbcbeE_OPF"_s)->currentData().toString();
    out << (childOf<QCheckBox>(w, u"chkE_KONSFZ"_s)->isChecked() ? u"ticked"_s : u"not ticked"_s);
    return out;
}

constexpr int VotingLine = 17;

class Titlist72Road : public guitest::RoadTest {};

TEST_F(Titlist72Road, AReportOf2009OpensFromItsFolderWithTheOlderWindowsAndComesBackFromItsReportXml)
{
    QStringList texts;
    const msg::ResponderGuard responder(answerNoToCloseQuery(texts));
    registerIssuer();
    const QString old = root.filePath(u"old"_s);
    const QString saved = root.filePath(u"saved"_s);
    for (const QString& d : {old, saved})
        ASSERT_TRUE(QDir().mkpath(d));
    layReportOf2009(old);

    QWidget* main = showProgram();

    // 1. "Відкрити існуючий звіт": no saved report yet, so the folder dialog; the contents of 2009.
    struct Seen {
        QStringList classes, typed, check, voting;
        QString line0;
        bool votingTicked = false;
    };
    auto seen = std::make_shared<Seen>();
    answerModal(named(u"fGetDir"_s), [old](QWidget* d) {
        static_cast<TfGetDir*>(d)->setSelectedFolder(old);
        clickButton(d, u"bOk"_s);
    });
    const auto opened = std::make_shared<bool>(false);
    answerModal(named(u"fQZmist"_s), [saved, seen](QWidget* z) {
        for (int slot : {0, 3, 17})
            seen->classes << classOf(QuarterForms[slot]);
        seen->line0 = childOf<QListWidget>(z, u"clbZmist"_s)->item(0)->text();
        inEntryWindow(z, 0, TitleClass, u"btn1"_s, [seen](QWidget* w) {
            for (const auto& [name, text] : Typed) {
                auto* edit = childOf<QLineEdit>(w, QString::fromLatin1(name));
                edit->setFocus();
                edit->selectAll();
                typeText(edit, QString::fromUtf8(text));
            }
            auto* date = childOf<DateEdit>(w, u"dbeDAT_PODP"_s);
            date->setFocus();
            QTest::keyClicks(date, u"20102009"_s);
            QTest::keyClick(date, Qt::Key_Return);
            auto* opf = childOf<QComboBox>(w, u"dbcbeE_OPF"_s);
            opf->setFocus();
            const int at = opf->findData(u"230"_s);
            ASSERT_GE(at, 0);
            QTest::keyClick(opf, Qt::Key_Home);
            for (int i = 0; i < at; ++i)
                QTest::keyClick(opf, Qt::Key_Down);
            apptest::click(childOf<QCheckBox>(w, u"chkE_KONSFZ"_s));
            seen->typed = shownTitle(w);
        });
        // An older section of the same report: its line ticked and a row typed into its grid.
        tickLine(childOf<QListWidget>(z, u"clbZmist"_s), VotingLine);
        inEntryWindow(z, VotingLine, u"TfQVshqty"_s, u"Button1"_s, [seen](QWidget* w) {
            typeRow(w, {u"15.03.2008"_s, u"12/1/2008"_s, u"UA4000123456"_s, u"1500"_s});
            seen->voting = shownRows(w);
        });
        seen->check = checkReport(z);
        saveInto(z, saved);
    }, opened);
    apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
    ASSERT_TRUE(*opened) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(seen->classes, (QStringList{TitleClass, u"TfQPerson_p"_s, u"TfQVshqty"_s}));
    EXPECT_EQ(seen->line0, u"Титульний аркуш звіту"_s);
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(seen->typed.value(6), u"20.10.2009"_s);
    EXPECT_EQ(seen->typed.value(7), u"230"_s);
    EXPECT_EQ(seen->typed.value(8), u"ticked"_s);
    // The older title's block: its header first, the fields left empty after it.
    ASSERT_FALSE(seen->check.isEmpty());
    EXPECT_EQ(seen->check[0], u"Титульний аркуш звіту"_s);
    EXPECT_TRUE(seen->check.contains(u"   Не заповнене поле \"Вулиця, будинок\""_s)) << seen->check.join(u'\n').toStdString();
    EXPECT_FALSE(seen->check.contains(u"   Не заповнене поле \"Індекс\""_s));

    // What was typed is in the saved title table as dbfread reads it, with the report's key.
    const QJsonArray rows = support::dbfreadRows(saved + u"/Titlist.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject title = rows[0].toObject();
    EXPECT_EQ(title[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(title[u"ZVIT_GOD"_s].toString(), u"2009"_s);
    EXPECT_EQ(title[u"ZVIT_KV"_s].toString(), u"3"_s);
    EXPECT_EQ(title[u"POS_PODP"_s].toString(), u"Голова правлiння"_s);
    EXPECT_EQ(title[u"E_NAME"_s].toString(), u"ВАТ Житомирський"_s);
    EXPECT_EQ(title[u"E_POST"_s].toString(), u"10001"_s);
    EXPECT_EQ(title[u"DAT_PODP"_s].toString(), u"2009-10-20"_s);
    EXPECT_EQ(title[u"E_OPF"_s].toString(), u"230"_s);
    EXPECT_EQ(title[u"E_KONSFZ"_s].toString(), u"1"_s);
    EXPECT_EQ(title[u"E_ATDCH"_s].toString(), u"2"_s);

    // Report.xml: well formed, the older contents element, the title row under the fields' names.
    const ProcessResult lint = xmllint(saved + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const QStringList names = elementNames(saved);
    for (const char* element : {"z:DTSTITLIST", "z:DTSZMIST"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(element))) << element;
    EXPECT_FALSE(names.contains(u"z:DTSTOC"_s));
    const xml::Document doc = xml::Document::load(files::toPath(saved + u"/Report.xml"_s));
    EXPECT_EQ(doc.documentElement().attributeValue(u"STD"_s), u"2009-07-01T00:00:00"_s);
    EXPECT_EQ(doc.documentElement().attributeValue(u"D_NAME"_s), u"ВАТ Житомирський"_s);
    EXPECT_FALSE(doc.documentElement().hasAttribute(u"REGNUM"_s));
    const xml::Element row = doc.documentElement().firstChild(u"z:DTSTITLIST"_s).firstChild(u"z:row"_s);
    ASSERT_FALSE(row.isNull());
    EXPECT_EQ(row.attributeValue(u"POS_PODP"_s), u"Голова правлiння"_s);
    EXPECT_EQ(row.attributeValue(u"E_MAIL"_s), u"info@zh.ua"_s);
    EXPECT_EQ(row.attributeValue(u"DAT_PODP"_s), u"2009-10-20T00:00:00"_s);
    EXPECT_EQ(row.attributeValue(u"E_KONSFZ"_s), u"1"_s);
    EXPECT_FALSE(row.hasAttribute(u"E_NAME"_s));

    // 2. The saved folder's tables go; the report, now in the list, is opened from its Report.xml
    //    and the title shows what was typed.
    support::removeTables(saved);
    ASSERT_TRUE(QDir(saved).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto again = std::make_shared<Seen>();
    const auto reopened = std::make_shared<bool>(false);
    answerModal(named(u"fReportList"_s), [again, reopened](QWidget* l) {
        childOf<QTableWidget>(l, u"sgEventsList"_s)->setCurrentCell(0, 0);
        answerModal(named(u"fQZmist"_s), [again](QWidget* z) {
            again->classes << classOf(QuarterForms[0]);
            inEntryWindow(z, 0, TitleClass, u"btn1"_s, [again](QWidget* w) { again->typed = shownTitle(w); });
            auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
            again->votingTicked = list->item(VotingLine)->checkState() == Qt::Checked;
            inEntryWindow(z, VotingLine, u"TfQVshqty"_s, u"Button1"_s,
                          [again](QWidget* w) { again->voting = shownRows(w); });
            static_cast<QDialog*>(z)->reject();
        }, reopened);
        clickButton(l, u"bOpenZvit"_s);
    });
    texts.clear();
    apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
    ASSERT_TRUE(*reopened) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(again->classes, QStringList{TitleClass});
    EXPECT_EQ(again->typed, seen->typed);
    // The contents marks of the older edition come back from Report.xml with the section's rows.
    EXPECT_TRUE(again->votingTicked);
    ASSERT_EQ(seen->voting.size(), 2) << seen->voting.join(u" / "_s).toStdString();
    EXPECT_EQ(again->voting, seen->voting);
    EXPECT_EQ(support::dbfreadRows(saved + u"/Titlist.dbf"_s).size(), 1);
}

} // namespace
} // namespace vz
