#pragma once
// An annual report of 2015 on a user's road: made with "Створити новий звіт" from the main window
// with one contents item ticked and its window worked, saved into a folder of its own, and opened
// again from the report list.

#include "test_create_support.h"
#include "test_filled_report_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "framework/widgets/FolderTreeDialog.h"
#include "platform/dbf/DbfTable.h"
#include "quarterly/QuarterForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>

namespace vz::roadtest {

// The annual report saved last opened from the report list; `act` works in its contents window
// (of the class `contents`), which is then closed unsaved unless it closed itself. True when the
// contents window came up.
inline bool reopenAnnualContents(QWidget* main, const QString& contents, std::function<void(QWidget*)> act)
{
    const auto reopened = std::make_shared<bool>(false);
    answerModal(named(u"fReportList"_s), [=](QWidget* l) {
        childOf<QTableWidget>(l, u"sgEventsList"_s)->setCurrentCell(0, 0);
        // A title rebuilt from Report.xml names no issuer kind: the dialog asks for it.
        answerModal(named(u"SetEmitentForm"_s), [](QWidget* d) { clickButton(d, u"btnOk"_s); });
        answerModal(
            named(contents),
            [=](QWidget* z) {
                act(z);
                if (z->isVisible())
                    static_cast<QDialog*>(z)->reject();
            },
            reopened);
        clickButton(l, u"bOpenZvit"_s);
    });
    apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
    return *reopened;
}

class AnnualSectionRoad : public guitest::RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        parent = root.filePath(u"reports"_s);
        first = root.filePath(u"first"_s);
        for (const QString& d : {parent, first})
            ASSERT_TRUE(QDir().mkpath(d));
        responder = std::make_unique<msg::ResponderGuard>([this](const msg::MessageRequest& r) {
            texts << r.text;
            if (r.text == u"Зберегти річну інформацію?"_s)
                return msg::Answer::No;
            return msg::answersOf(r.buttons).first();
        });
        main = showProgram();
        addIssuer(main);
        apptest::click(childOf<QRadioButton>(main, u"rgReportType_2"_s));
        auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
        year->lineEdit()->clear();
        QTest::keyClicks(year->lineEdit(), u"2015"_s);
    }

    // A new report whose contents window is worked by `act`, then saved into `first`. True when
    // the contents window came up.
    bool createAndSave(std::function<void(QWidget*)> act)
    {
        answerModal(named(u"fSetDir"_s), [this](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        const auto made = std::make_shared<bool>(false);
        answerModal(
            named(u"TfAZmist854"_s),
            [=, this](QWidget* z) {
                act(z);
                saveInto(z, first);
            },
            made);
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        return *made;
    }

    // A new report with the item at `line` ticked and its window worked by `act`, closed with
    // `ok`; `inContents` runs in the contents window after that; the report saved into `first`.
    void createWithEntry(int line, const QString& cls, const QString& ok, std::function<void(QWidget*)> act,
                         std::function<void(QWidget*)> inContents = {})
    {
        EXPECT_TRUE(createAndSave([=](QWidget* z) {
            tickLine(childOf<QListWidget>(z, u"clbZmist"_s), line);
            inEntryWindow(z, line, cls, ok, act);
            if (inContents)
                inContents(z);
        })) << cls.toStdString();
    }

    // The report saved last opened from the report list in its contents window `contents`
    // ("TfAZmist854", or "TfAZmist" before 2010), worked by `act`, and saved into `first` again.
    // True when the contents window came up.
    bool reopenAndSave(const QString& contents, std::function<void(QWidget*)> act)
    {
        const auto reopened = std::make_shared<bool>(false);
        answerModal(named(u"fReportList"_s), [=, this](QWidget* l) {
            childOf<QTableWidget>(l, u"sgEventsList"_s)->setCurrentCell(0, 0);
            answerModal(named(u"SetEmitentForm"_s), [](QWidget* d) { clickButton(d, u"btnOk"_s); });
            answerModal(
                named(contents),
                [=, this](QWidget* z) {
                    act(z);
                    saveInto(z, first);
                },
                reopened);
            clickButton(l, u"bOpenZvit"_s);
        });
        apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
        return *reopened;
    }

    // The report saved last opened from the report list; `act` works in its contents window (of
    // the class `contents`), which is then closed unsaved.
    void reopenContents(const QString& contents, std::function<void(QWidget*)> act)
    {
        EXPECT_TRUE(reopenAnnualContents(main, contents, act)) << contents.toStdString();
    }

    // The report saved last opened from the report list: `inContents` works in its contents window,
    // which is then closed unless it closed itself.
    void reopen(std::function<void(QWidget*)> inContents) { reopenContents(u"TfAZmist854"_s, inContents); }

    // The report saved last opened from the report list, the item's window worked by `act`.
    void reopenWithEntry(int line, const QString& cls, const QString& ok, std::function<void(QWidget*)> act)
    {
        SCOPED_TRACE(cls.toStdString());
        reopen([=](QWidget* z) { inEntryWindow(z, line, cls, ok, act); });
    }

    // Every enabled item of the contents window ticked that is not yet.
    static void tickEveryItem(QWidget* z)
    {
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        for (int i = 1; i < list->count(); ++i)
            if ((list->item(i)->flags() & Qt::ItemIsEnabled) && (list->item(i)->flags() & Qt::ItemIsUserCheckable)
                && list->item(i)->checkState() != Qt::Checked)
                tickLine(list, i);
    }

    // A whole report of each statement type with every placement made: every enabled item of its
    // contents window (of the class `contents`) ticked in a new report that `createAndSave` makes
    // and saves into `first`, one row in every table but the `kept` ones (`year` as their key),
    // opened and saved; then, its tables gone and opened as in a new run of the program (no
    // statement window made yet), it comes back from its Report.xml alone with every row (among
    // them those of `sampled` and of the type's statements) and saves the same Report.xml again.
    void expectEveryRowBackFromReportXmlAlone(const QString& contents, int year, const QStringList& kept,
                                              const QStringList& sampled,
                                              const std::function<void(std::function<void(QWidget*)>)>& createAndSave)
    {
        for (const char* box : {"cbARozm_io", "cbARozm_is", "cbARozm_fon"})
            apptest::click(childOf<QCheckBox>(main, QString::fromLatin1(box)));
        const auto tickAll = tickEveryItem;
        // The closing message may carry a note (the guarantor's row names no statements file).
        const auto saved = [this](const char* when) {
            EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(),
                                    [](const QString& t) { return t.startsWith(u"Річну інформацію збережено"_s); }))
                << when << ": " << texts.join(u" / "_s).toStdString();
            texts.clear();
        };
        struct Case {
            int type;
            const char* statementTable; // a table of the type's statements, and its element
            const char* statementElement;
        };
        const Case cases[] = {
            {0, "bp73_a", "z:Fin-general/z:DTSBP73_A"},
            {1, "bm48_a", "z:Fin-small/z:DTSBM48"},
            {2, "bms48_a", "z:Fin-smallsimple/z:DTSBMS48"},
            {3, "isfb", "z:Fin-bank/z:DTSISFB"},
            {4, "ispz", "z:Fin-bank/z:DTSISPZ"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.type);
            apptest::click(childOf<QRadioButton>(main, QStringLiteral("rgAE_OZN_%1").arg(c.type)));
            support::removeTables(first);
            QFile::remove(first + u"/Report.xml"_s);
            texts.clear();
            // Saved once with every item ticked, so that the folder holds every section's tables.
            createAndSave(tickAll);
            saved("the first save");
            // One row in every table (the empty ones the save wrote gone), read by the sections'
            // windows when the report opens, and saved.
            for (const QString& file : QDir(first).entryList({u"*.dbf"_s}, QDir::Files))
                if (!kept.contains(file.chopped(4), Qt::CaseInsensitive))
                    dbf::Table::open(files::toPath(first + u'/' + file), true).zap();
            filledtest::fillTables(first, year, 0, kept);
            ASSERT_TRUE(reopenAndSave(contents, tickAll));
            saved("the filled save");
            const QMap<QString, int> tables = filledtest::tableRows(first);
            const QMap<QString, int> elements = filledtest::elementRows(first);
            for (const QString& t : sampled + QStringList{QString::fromLatin1(c.statementTable)})
                EXPECT_GT(tables.value(t), 0) << t.toStdString();
            for (const char* e : {"z:DTSLICENCE", "z:DTSZ_KREDIT", "z:DTSOFON_ALL", c.statementElement})
                EXPECT_GT(elements.value(QString::fromLatin1(e)), 0) << e;

            support::removeTables(first);
            FreeWindowsOfClasses(FinzvitEntryWindows(c.type));
            ASSERT_TRUE(reopenAndSave(contents, [](QWidget*) {}));
            saved("the save after the rebuild");
            EXPECT_EQ(filledtest::rowDifferences(filledtest::tableRows(first), tables), "");
            EXPECT_EQ(filledtest::rowDifferences(filledtest::elementRows(first), elements), "");
        }
    }

    // The rows of the saved folder's table as dbfread reads them.
    QJsonArray savedRows(const QString& table) const { return support::dbfreadRows(first + u'/' + table + u".dbf"_s); }

    // The rows of the element in the saved file, after xmllint found it well formed.
    QList<xml::Element> xmlRowsOf(const QString& file, const QString& element)
    {
        const ProcessResult lint = xmllint(first + u'/' + file);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        docs_.push_back(xml::Document::load(files::toPath(first + u'/' + file)));
        return docs_.back().documentElement().firstChild(element).children(u"z:row"_s);
    }

    QStringList texts;
    QString parent, first;
    QWidget* main = nullptr;

private:
    std::vector<xml::Document> docs_;
};

} // namespace vz::roadtest
