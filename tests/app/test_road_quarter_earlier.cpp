// "Завантажити звіт попереднього періоду" of a quarterly report as a user meets it, from last
// quarter's report kept only as its Report.xml: the balance and the conversion memo typed and saved,
// the Report.xml alone put in a folder of its own, the next quarter's report filled from it and
// saved (dbfread); a file the user keeps in the work folder's `temp` stays, and the work folder and
// the program's temporary folder are left with nothing new. The three text items typed this
// quarter stay, ticked and saved, after a carry-over from a report that filed none of them, kept
// as its tables or only as its Report.xml.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"
#include "test_statement_typing.h"

#include "framework/files/Folders.h"
#include "framework/files/Selection.h"
#include "support/Files.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int KonvLine = 19; // open with fund certificates placed
constexpr int StatementsLine = 32;
const QString Memo = u"Конвертацiя {привiлейованих} акцiй у простi"_s;
const QString Head = u"Петренко П.П."_s;

QStringList earlierCopies()
{
    return QDir(Folders::GetProgramTempPath()).entryList({u"earlier-*"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
}

class EarlierQuarterRoad : public SectionRoad {};

TEST_F(EarlierQuarterRoad, LastQuarterKeptOnlyAsItsReportXmlBringsItsStatementsAndRowsAndLeavesTheUsersTempAlone)
{
    apptest::click(childOf<QCheckBox>(main, u"cbQRozm_fon"_s));
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Фонд"_s, [](QWidget* z, QListWidget* list) {
        tickLine(list, KonvLine);
        inEntryWindow(z, KonvLine, u"TfQKonv_cp"_s, u"Button1"_s, [](QWidget* w) {
            auto* memo = childOf<QPlainTextEdit>(w, u"OPYS"_s);
            memo->setFocus();
            typeText(memo, Memo);
        });
        tickLine(list, StatementsLine);
        inEntryWindow(z, StatementsLine, u"TfQFinzvit73"_s, u"bOk"_s, [](QWidget* c) {
            typeStatement(c, u"bBalans"_s, u"TfQBp73"_s, u"Button1"_s,
                          {{u"DATE1"_s, u"30.06.2024"_s}, {u"KERIVNYK"_s, Head}, {u"BP1300_03"_s, u"7"_s}});
        });
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    ASSERT_EQ(support::dbfreadRows(first + u"/Bp73_a.dbf"_s)[0].toObject()[u"BP1300_03"_s].toString().toDouble(), 7);
    const QString earlier = root.filePath(u"xml-only"_s);
    ASSERT_TRUE(QDir().mkpath(earlier));
    ASSERT_TRUE(QFile::copy(first + u"/Report.xml"_s, earlier + u"/Report.xml"_s));

    const QString second = root.filePath(u"second"_s);
    ASSERT_TRUE(QDir().mkpath(second));
    typePeriod(main, u"2024"_s, u"3"_s);
    texts.clear();
    QString work;
    QStringList before, after;
    QList<bool> ticked;
    ASSERT_TRUE(createReport(main, parent, second, u"ПрАТ Фонд"_s, [&](QWidget* z, QListWidget* list) {
        work = Selection::instance().WorkDir;
        support::writeFile(work + u"/temp/notes.txt"_s, "keep");
        before = support::bytesUnder(work).keys();
        answerModal(named(u"fGetDir"_s), [earlier](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(earlier);
            clickButton(d, u"bOk"_s);
        });
        clickButton(z, u"bFromOldZvit"_s);
        after = support::bytesUnder(work).keys();
        for (int line : {KonvLine, StatementsLine})
            ticked << (list->item(line)->checkState() == Qt::Checked);
    }));
    EXPECT_EQ(ticked, (QList<bool>{true, true})) << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(after, before);
    EXPECT_EQ(support::fileBytes(work + u"/temp/notes.txt"_s), QByteArray("keep"));
    EXPECT_TRUE(earlierCopies().isEmpty()) << earlierCopies().join(u' ').toStdString();
    EXPECT_EQ(QDir(earlier).entryList(QDir::Files), QStringList{u"Report.xml"_s});

    const QJsonArray konv = support::dbfreadRows(second + u"/Konv_cp.dbf"_s);
    ASSERT_EQ(konv.size(), 1);
    EXPECT_EQ(konv[0].toObject()[u"OPYS"_s].toString(), Memo);
    EXPECT_EQ(konv[0].toObject()[u"ZVIT_KV"_s].toString(), u"3"_s);
    const QJsonArray balance = support::dbfreadRows(second + u"/Bp73_a.dbf"_s);
    ASSERT_EQ(balance.size(), 1);
    EXPECT_EQ(balance[0].toObject()[u"BP1300_03"_s].toString().toDouble(), 7);
    EXPECT_EQ(balance[0].toObject()[u"KERIVNYK"_s].toString().trimmed(), Head);
}

// The interim text items: line, window, memo, OK button and the text typed this quarter.
struct TextItem {
    int line;
    QString window, memo, ok, text;
};

TEST_F(EarlierQuarterRoad, TextsTypedThisQuarterStayTickedAndAreSavedAfterACarryOverFromAReportWithoutThem)
{
    const TextItem items[] = {
        {31, u"TfQZv_son"_s, u"ZMIST"_s, u"Button1"_s, u"Будинок зведено на 40%"_s},
        {35, u"TfQManrep"_s, u"MANREP"_s, u"btn1"_s, u"Звiт керiвництва за квартал"_s},
        {36, u"TfQRepcons"_s, u"REPCONS"_s, u"Button1"_s, u"Твердження керiвництва"_s},
    };
    // Last quarter's report filed none of the texts: its folder has no table of them.
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Фонд"_s, [](QWidget*, QListWidget*) {}));
    for (const QString& table : {u"Zv_son"_s, u"Manrep"_s, u"Repcons"_s})
        ASSERT_FALSE(QFileInfo::exists(first + u'/' + table + u".dbf"_s)) << table.toStdString();
    // The same report kept only as its Report.xml, whose elements of the texts are empty, and as
    // one without those elements at all.
    const QByteArray filed = support::fileBytes(first + u"/Report.xml"_s);
    QByteArray without = filed;
    for (const char* element : {"z:DTSZV_SON", "z:DTSMANREP", "z:DTSREPCONS"}) {
        const QRegularExpression e(u"<%1\\b[^>]*/>\\s*|<%1\\b.*?</%1>\\s*"_s.arg(QString::fromLatin1(element)),
                                   QRegularExpression::DotMatchesEverythingOption);
        ASSERT_TRUE(e.match(QString::fromLatin1(without)).hasMatch()) << element;
        without = QString::fromLatin1(without).remove(e).toLatin1();
    }
    const struct {
        const char* what;
        QString folder;
        QByteArray xml; // empty: the folder of tables
    } earlier[] = {
        {"the folder of tables", first, {}},
        {"its Report.xml alone", root.filePath(u"xml-only"_s), filed},
        {"a Report.xml without the texts' elements", root.filePath(u"xml-without"_s), without},
    };
    typePeriod(main, u"2024"_s, u"3"_s);
    int run = 0;
    for (const auto& e : earlier) {
        SCOPED_TRACE(e.what);
        if (!e.xml.isEmpty())
            support::writeFile(e.folder + u"/Report.xml"_s, e.xml);
        const QString second = root.filePath(u"second-%1"_s.arg(++run));
        ASSERT_TRUE(QDir().mkpath(second));
        texts.clear();
        QList<bool> ticked;
        ASSERT_TRUE(createReport(main, parent, second, u"ПрАТ Фонд"_s, [&](QWidget* z, QListWidget* list) {
            for (const TextItem& item : items) {
                tickLine(list, item.line);
                inEntryWindow(z, item.line, item.window, item.ok, [&item](QWidget* w) {
                    auto* memo = childOf<QPlainTextEdit>(w, item.memo);
                    memo->setFocus();
                    typeText(memo, item.text);
                });
            }
            answerModal(named(u"fGetDir"_s), [&e](QWidget* d) {
                static_cast<FolderTreeDialog*>(d)->setSelectedFolder(e.folder);
                clickButton(d, u"bOk"_s);
            });
            clickButton(z, u"bFromOldZvit"_s);
            for (const TextItem& item : items)
                ticked << (list->item(item.line)->checkState() == Qt::Checked);
        }));
        EXPECT_EQ(ticked, (QList<bool>{true, true, true})) << texts.join(u" / "_s).toStdString();
        EXPECT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
        const QString xml = second + u"/Report.xml"_s;
        EXPECT_EQ(support::xmllint(xml).exitCode, 0);
        for (const TextItem& item : items) {
            SCOPED_TRACE(item.window.toStdString());
            const QString table = item.window.mid(3);
            const QJsonArray rows = support::dbfreadRows(second + u'/' + table + u".dbf"_s);
            EXPECT_EQ(rows.size(), 1);
            EXPECT_EQ(rows.at(0).toObject()[item.memo].toString(), item.text);
            const support::ProcessResult saved = support::run(
                u"xmllint"_s,
                {u"--xpath"_s, u"string(//*[local-name()='DTS%1']/*[1]/@%2)"_s.arg(table.toUpper(), item.memo), xml});
            EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
            EXPECT_EQ(saved.out.trimmed(), item.text);
        }
    }
}

} // namespace
} // namespace vz
