// The grid sections as a user meets them in a new quarterly report: licences, share issues and
// bonds typed into their grids from the contents window, saved, read back by dbfread and xmllint,
// the tables deleted and the report opened again from its Report.xml, the same rows shown; and the
// check of the contents window on a bond's international number.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "app/uReportList.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "framework/sections/uWrongs.h"
#include "support/Files.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int LicenceLine = 2;
constexpr int SharesLine = 9;
constexpr int BondsLine = 10;

struct GridEntry {
    int line;
    const char* className;
    const char* okButton;
    const char* table;
    const char* element;
    QList<QStringList> rows; // each cell's text, column by column; a null one is left alone
    QString memo;
};

const QList<GridEntry>& entries()
{
    static const QList<GridEntry> e{
        {LicenceLine, "TfQLicence", "btn1", "Licence.dbf", "z:DTSLICENCE",
         {{u"Страхування"_s, u"77"_s, u"31.01.2020"_s, u"НКЦПФР"_s, QString()},
          {u"Банкiвська"_s, u"78"_s, u"01.06.2021"_s, u"НБУ"_s, u"01.06.2031"_s}},
         u"Усе чинне"_s},
        {SharesLine, "TfQPapery_a", "Button1", "Papery_a.dbf", "z:DTSPAPERY_A",
         {{u"15.03.2019"_s, u"12/1/2019"_s, u"НКЦПФР"_s, u"UA4000123456"_s, u"Акція проста бездокументарна іменна"_s, QString(), u"1"_s,
           u"100000"_s, u"100000"_s, u"100"_s}},
         u"Один випуск"_s},
        {BondsLine, "TfQOblig", "Button1", "Oblig.dbf", "z:DTSOBLIG",
         {{u"01.02.2024"_s, u"5/2/2024"_s, u"НКЦПФР"_s, u"UA1234567890"_s, u"відсоткові"_s, u"1000"_s, u"500"_s,
           QString(), u"500000"_s, u"15"_s, u"щокварталу"_s, u"18750"_s, u"01.02.2027"_s}},
         u"Купони щокварталу"_s},
    };
    return e;
}

// Opens the entry's contents line; `act` works in its window, closed then with its OK button.
void inEntryWindow(QWidget* contents, const GridEntry& e, std::function<void(QWidget*)> act)
{
    roadtest::inEntryWindow(contents, e.line, QString::fromLatin1(e.className), QString::fromLatin1(e.okButton),
                            std::move(act));
}

const QString BadIsin = u"   Значення поля \"Міжнародний ідентифікаційний номер\" має невірний формат"_s;

class GridRoad : public guitest::RoadTest {};

TEST_F(GridRoad, LicencesSharesAndBondsTypedIntoTheirGridsComeBackWhenTheReportOpensFromItsReportXml)
{
    QStringList texts;
    const msg::ResponderGuard responder(answerNoToCloseQuery(texts));
    registerIssuer();
    const QString parent = root.filePath(u"reports"_s);
    const QString first = root.filePath(u"first"_s);
    for (const QString& d : {parent, first})
        ASSERT_TRUE(QDir().mkpath(d));

    QWidget* main = showProgram();
    typePeriod(main, u"2024"_s, u"2"_s);

    // 1. A new report: the title's name, then each grid entry ticked, opened and typed into.
    auto typed = std::make_shared<QMap<int, QStringList>>();
    const bool created = createReport(main, parent, first, u"ПрАТ Сiтка"_s, [typed](QWidget* z, QListWidget* list) {
        for (const GridEntry& e : entries()) {
            tickLine(list, e.line);
            inEntryWindow(z, e, [&e, typed](QWidget* w) {
                for (const QStringList& row : e.rows)
                    typeRow(w, row);
                auto* memo = childOf<QPlainTextEdit>(w, u"OPYS"_s);
                memo->setFocus();
                typeText(memo, e.memo);
                (*typed)[e.line] = shownRows(w);
            });
        }
    });
    ASSERT_TRUE(created);
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    // What was typed is in the tables as dbfread reads them, and in the report XML.
    for (const GridEntry& e : entries()) {
        const QJsonArray rows = support::dbfreadRows(first + u'/' + QString::fromLatin1(e.table));
        ASSERT_EQ(rows.size(), e.rows.size()) << e.table;
        EXPECT_EQ(rows[0].toObject()[u"E_EDRPOU"_s].toString().trimmed(), Code) << e.table;
        QStringList memos;
        for (const auto& r : rows)
            memos << r.toObject()[u"OPYS"_s].toString();
        EXPECT_TRUE(memos.contains(e.memo)) << e.table << ": " << memos.join(u" / "_s).toStdString();
    }
    const QJsonArray licences = support::dbfreadRows(first + u"/Licence.dbf"_s);
    // The navigator's insert puts the second licence above the first.
    EXPECT_EQ(licences[0].toObject()[u"L_NUMBER"_s].toString().trimmed(), u"78"_s);
    EXPECT_EQ(licences[0].toObject()[u"L_DATE3"_s].toString(), u"2031-06-01"_s);
    EXPECT_EQ(licences[1].toObject()[u"L_DIYAL"_s].toString().trimmed(), u"Страхування"_s);
    EXPECT_EQ(licences[1].toObject()[u"L_DATE"_s].toString(), u"2020-01-31"_s);
    EXPECT_EQ(licences[1].toObject()[u"L_ORGAN"_s].toString().trimmed(), u"НКЦПФР"_s);
    const QJsonObject bond = support::dbfreadRows(first + u"/Oblig.dbf"_s)[0].toObject();
    EXPECT_EQ(bond[u"ISIN"_s].toString().trimmed(), u"UA1234567890"_s);
    EXPECT_EQ(bond[u"TYP_OBL"_s].toString().trimmed(), u"1"_s);
    const QJsonObject share = support::dbfreadRows(first + u"/Papery_a.dbf"_s)[0].toObject();
    EXPECT_EQ(share[u"KD_STOCK"_s].toString().trimmed(), u"UA4000123456"_s);
    EXPECT_EQ(share[u"TP_STOCK"_s].toString().trimmed(), u"1110100"_s);
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const QStringList names = elementNames(first);
    for (const GridEntry& e : entries())
        EXPECT_TRUE(names.contains(QString::fromLatin1(e.element))) << e.element;

    // 2. The tables go; "Відкрити існуючий звіт" rebuilds them from Report.xml, and each entry
    //    shows what was typed. The check passes the bond's number; one of eleven characters not.
    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    struct Seen {
        QMap<int, QStringList> rows;
        QStringList goodCheck, badCheck;
    };
    auto seen = std::make_shared<Seen>();
    const auto reopened = std::make_shared<bool>(false);
    answerModal(named(u"fReportList"_s), [seen, reopened](QWidget* l) {
        childOf<QTableWidget>(l, u"sgEventsList"_s)->setCurrentCell(0, 0);
        answerModal(named(u"fQZmist"_s), [seen](QWidget* z) {
            for (const GridEntry& e : entries())
                inEntryWindow(z, e, [&e, seen](QWidget* w) { seen->rows[e.line] = shownRows(w); });
            seen->goodCheck = checkReport(z);
            inEntryWindow(z, entries().last(), [](QWidget* w) {
                typeCell(childOf<QTableView>(w, u"DBGrid1"_s), 0, 3, u"UA123456789"_s);
                postRow(w);
            });
            seen->badCheck = checkReport(z);
            static_cast<QDialog*>(z)->reject();
        }, reopened);
        clickButton(l, u"bOpenZvit"_s);
    });
    texts.clear();
    apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
    ASSERT_TRUE(*reopened) << texts.join(u" / "_s).toStdString();
    for (const GridEntry& e : entries()) {
        ASSERT_EQ((*typed)[e.line].size(), e.rows.size() + 1) << e.className; // the rows and the memo
        EXPECT_EQ(seen->rows[e.line], (*typed)[e.line]) << e.className;
    }
    EXPECT_FALSE(seen->goodCheck.contains(BadIsin)) << seen->goodCheck.join(u'\n').toStdString();
    EXPECT_TRUE(seen->badCheck.contains(BadIsin)) << seen->badCheck.join(u'\n').toStdString();
}

} // namespace
} // namespace vz
