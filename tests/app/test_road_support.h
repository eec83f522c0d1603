#pragma once
// Driving a section's window as a user does: cells of a grid typed through its editors, rows
// added from the navigator, an entry of the contents window opened and closed with its OK
// button, the report checked, the elements of a saved Report.xml named.

#include "test_create_support.h"
#include "test_gui_support.h"

#include "framework/widgets/FolderTreeDialog.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/xml/XmlDocument.h"
#include "support/FolderTables.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

namespace vz::roadtest {

using namespace Qt::StringLiterals;
using namespace guitest;
using namespace createtest;

using support::postRow;
using support::shownRows;
using support::typeCell;
using support::typeRow;

// Opens a contents line with a double click; `act` works in the section's window, which is then
// closed with its OK button.
inline void inEntryWindow(QWidget* contents, int line, const QString& cls, const QString& ok,
                          std::function<void(QWidget*)> act)
{
    const auto seen = std::make_shared<bool>(false);
    answerModal([cls](QWidget* w) { return classOf(w) == cls; }, [act, ok](QWidget* w) {
        act(w);
        clickButton(w, ok);
    }, seen);
    doubleClickLine(childOf<QListWidget>(contents, u"clbZmist"_s), line);
    EXPECT_TRUE(*seen) << cls.toStdString();
}

// "Перевірити звіт" in the contents window: the lines of the error list.
inline QStringList checkReport(QWidget* contents)
{
    clickButton(contents, u"bCheckzvit"_s);
    return fWrongs()->lines();
}

// "Створити новий звіт" as a user makes one under `parent`: the title page's name typed and its
// line ticked, then `act` works in the contents window, which is saved into `folder` and closed.
// True when the contents window came up.
inline bool createReport(QWidget* main, const QString& parent, const QString& folder, const QString& name,
                         std::function<void(QWidget* contents, QListWidget* list)> act)
{
    answerModal(named(u"fSetDir"_s), [parent](QWidget* d) {
        static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
        clickButton(d, u"bOk"_s);
    });
    const auto created = std::make_shared<bool>(false);
    answerModal(named(u"fQZmist"_s), [folder, name, act](QWidget* z) {
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        answerModal([](QWidget* w) { return classOf(w) == u"TfQTitlist854"_s; }, [name](QWidget* t) {
            auto* edit = childOf<QLineEdit>(t, u"dbedtE_NAME"_s);
            edit->setFocus();
            typeText(edit, name);
            clickButton(t, u"Button1"_s);
        });
        tickLine(list, 0);
        doubleClickLine(list, 0);
        act(z, list);
        saveInto(z, folder);
    }, created);
    apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
    return *created;
}

// "Відкрити існуючий звіт" on the first report of the list: `act` works in its contents window,
// which is then closed without saving. True when the contents window came up.
inline bool reopenReport(QWidget* main, std::function<void(QWidget* contents)> act)
{
    const auto reopened = std::make_shared<bool>(false);
    answerModal(named(u"fReportList"_s), [act, reopened](QWidget* l) {
        childOf<QTableWidget>(l, u"sgEventsList"_s)->setCurrentCell(0, 0);
        answerModal(named(u"fQZmist"_s), [act](QWidget* z) {
            act(z);
            static_cast<QDialog*>(z)->reject();
        }, reopened);
        clickButton(l, u"bOpenZvit"_s);
    });
    apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
    return *reopened;
}

inline QStringList elementNames(const QString& folder)
{
    QStringList lines;
    describe(xml::Document::load(files::toPath(folder + u"/Report.xml"_s)).documentElement(), 0, lines);
    QStringList out;
    for (const QString& l : lines)
        out << l.trimmed().section(u' ', 0, 0);
    return out;
}

// One entry of a new report: its line ticked and its window worked by `act` before its OK button
// closes it, the report saved into `folder`.
inline void createReportWithEntry(QWidget* main, const QString& parent, const QString& folder, int line,
                                  const QString& cls, const QString& ok, std::function<void(QWidget*)> act)
{
    EXPECT_TRUE(createReport(main, parent, folder, u"ПрАТ Сiтка"_s, [=](QWidget* z, QListWidget* list) {
        tickLine(list, line);
        inEntryWindow(z, line, cls, ok, act);
    })) << cls.toStdString();
}

// The last report saved opened again from the report list, the entry's window worked by `act`.
inline void reopenReportWithEntry(QWidget* main, int line, const QString& cls, const QString& ok,
                                  std::function<void(QWidget*)> act)
{
    EXPECT_TRUE(reopenReport(main, [=](QWidget* z) { inEntryWindow(z, line, cls, ok, act); })) << cls.toStdString();
}

// A guarantor's statements file of the regulator's format: its code on the document element, a
// small enterprise's balance in its statements element.
inline QByteArray guarantorFile()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
        "<z:root xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:z=\"http://www.ssmsc.gov.ua/Schem/QwartEmEs\" D_EDRPOU=\"87654321\" D_NAME=\"Guarantor\" "
        "STD=\"2024-04-01T00:00:00\" FID=\"2024-06-30T00:00:00\">\n"
        "  <z:DTSUROSOB_O><z:row E_NAME=\"Guarantor\"/></z:DTSUROSOB_O>\n"
        "  <z:Fin-general/>\n"
        "  <z:Fin-small>\n"
        "    <z:DTSBM48_A><z:row BM1300_04=\"1234.56\" DATE1=\"2024-06-30T00:00:00\"/></z:DTSBM48_A>\n"
        "    <z:DTSFM48><z:row FM2000_03=\"10\"/></z:DTSFM48>\n"
        "  </z:Fin-small>\n"
        "</z:root>\n");
}

// A box of a section's window by its field, what a user types into it (a list: the value of the
// item chosen) and the field as dbfread reads it afterwards.
struct TypedBox {
    const char* field;
    QString typed;
    QString stored;
};

// Each box typed as a user does: an edit key by key (a date or number confirmed with Enter),
// a list's item chosen with the arrow keys.
inline void typeBoxes(QWidget* window, const QList<TypedBox>& boxes)
{
    for (const TypedBox& b : boxes) {
        QWidget* box = childOf<QWidget>(window, QString::fromLatin1(b.field));
        box->setFocus();
        if (auto* list = qobject_cast<QComboBox*>(box)) {
            const int at = list->findData(b.typed);
            ASSERT_GE(at, 0) << b.field;
            QTest::keyClick(list, Qt::Key_Home);
            for (int i = 0; i < at; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            continue;
        }
        typeText(box, b.typed);
        if (box->inherits("vz::ValueEdit"))
            QTest::keyClick(box, Qt::Key_Return);
    }
}

// What each box shows, by field: an edit its text, a list the value of its item, a memo its text.
inline QMap<QString, QString> shownBoxes(QWidget* window, const QList<TypedBox>& boxes)
{
    QMap<QString, QString> out;
    for (const TypedBox& b : boxes) {
        const QString field = QString::fromLatin1(b.field);
        if (auto* memo = window->findChild<QPlainTextEdit*>(field))
            out.insert(field, memo->toPlainText());
        else if (auto* list = window->findChild<QComboBox*>(field))
            out.insert(field, list->currentData().toString());
        else
            out.insert(field, childOf<QLineEdit>(window, field)->text());
    }
    return out;
}

// A quarterly folder of 2009 as an older program left it: the title and contents tables of the
// older templates, the title row saying the year and quarter 3.
inline void layReportOf2009(const QString& dir)
{
    for (const char* table : {"Titlist", "Zmist"})
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, QString::fromLatin1(table), files::toPath(dir));
    support::writeRows(dir, u"Titlist"_s,
                       {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2009}, {u"ZVIT_KV"_s, 3}, {u"E_OZN"_s, 0},
                         {u"E_NAME"_s, u"ВАТ"_s}}});
    support::writeRows(dir, u"Zmist"_s, {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2009}, {u"ZVIT_KV"_s, 3}}});
}

// A section's road: the issuer registered, a folder for new reports and one to save into, every
// box answered (its text kept in `texts`), the program shown with quarter 2 of 2024 typed.
class SectionRoad : public guitest::RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        responder = std::make_unique<msg::ResponderGuard>(answerNoToCloseQuery(texts));
        registerIssuer();
        parent = root.filePath(u"reports"_s);
        first = root.filePath(u"first"_s);
        for (const QString& d : {parent, first})
            ASSERT_TRUE(QDir().mkpath(d));
        main = showProgram();
        typePeriod(main, u"2024"_s, u"2"_s);
    }

    QStringList texts;
    QString parent, first;
    QWidget* main = nullptr;
};

} // namespace vz::roadtest
