// The transaction sections (items 8 and 9) as a user meets them: a decision typed into each grid
// with its two memos, saved, read back by dbfread and xmllint, the tables deleted and the report
// opened again from its Report.xml, the same rows shown; its check warns about a web address in
// capitals without a finding; and a carry-over into the next quarter's report leaves both items
// unticked.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "framework/widgets/FolderTreeDialog.h"
#include "support/Files.h"

#include <QJsonObject>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

struct DealEntry {
    int line;
    const char* className;
    const char* table;
    QString header;     // of its check block
    QString webCaption; // in its warning
};

const QList<DealEntry>& entries()
{
    static const QList<DealEntry> e{
        {15, "TfQDeal_bc", "Deal_bc",
         u"8. Інформація про прийняття рішення про надання згоди на вчинення значних правочинів"_s,
         u"Адреса сторінки власного веб-сайту товариства, на якій розміщена особлива інформація про прийняття "
         u"рішення про надання згоди на вчинення значних правочинів"_s},
        {16, "TfQDeal_wi", "Deal_wi",
         u"9. Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість, осіб, заінтересованих у "
         u"вчиненні товариством правочинів із заінтересованістю, та обставини, існування яких створює "
         u"заінтересованість"_s,
         u"Адреса сторінки власного веб-сайту товариства, на якій розміщена особлива інформація про прийняття "
         u"рішення про вчинення правочинів із заінтересованістю"_s},
    };
    return e;
}

// decdt, decsrc, value, assets, weight, dealdt, discldt, disclweb as typed.
const QStringList Cells = {u"10.04.2024"_s, u"Наглядова рада"_s, u"1234,5"_s,    u"99999"_s,
                           u"1,2345"_s,     u"20.04.2024"_s,     u"11.04.2024"_s, u"HTTP://x"_s};
const QStringList Memos = {u"SUBJ"_s, u"ZMIST"_s};

void inEntry(QWidget* contents, const DealEntry& e, std::function<void(QWidget*)> act)
{
    inEntryWindow(contents, e.line, QString::fromLatin1(e.className), u"Button1"_s, std::move(act));
}

class DealsRoad : public SectionRoad {};

TEST_F(DealsRoad, DecisionsTypedIntoBothGridsComeBackFromReportXmlAndAreNeverCarriedOver)
{
    // 1. A new report with a decision in each section.
    auto typed = std::make_shared<QMap<int, QStringList>>();
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Сiтка"_s, [typed](QWidget* z, QListWidget* list) {
        for (const DealEntry& e : entries()) {
            tickLine(list, e.line);
            inEntry(z, e, [&e, typed](QWidget* w) {
                typeRow(w, Cells);
                for (const QString& memo : Memos) {
                    auto* edit = childOf<QPlainTextEdit>(w, memo);
                    edit->setFocus();
                    typeText(edit, memo == u"SUBJ"_s ? u"Продаж обладнання"_s : u"Правочин вчинено"_s);
                }
                (*typed)[e.line] = shownRows(w, Memos);
            });
        }
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const QStringList names = elementNames(first);
    for (const DealEntry& e : entries()) {
        SCOPED_TRACE(e.className);
        EXPECT_EQ((*typed)[e.line], (QStringList{Cells.join(u'|'), u"Продаж обладнання"_s, u"Правочин вчинено"_s}));
        const QJsonArray rows = support::dbfreadRows(first + u'/' + QString::fromLatin1(e.table) + u".dbf"_s);
        ASSERT_EQ(rows.size(), 1);
        const QJsonObject row = rows[0].toObject();
        EXPECT_EQ(row[u"E_EDRPOU"_s].toString().trimmed(), Code);
        EXPECT_EQ(row[u"DECSRC"_s].toString().trimmed(), u"Наглядова рада"_s);
        EXPECT_EQ(row[u"VALUE"_s].toString(), u"1234.5"_s);
        EXPECT_EQ(row[u"WEIGHT"_s].toString(), u"1.2345"_s);
        EXPECT_EQ(row[u"DISCLWEB"_s].toString().trimmed(), u"HTTP://x"_s);
        EXPECT_EQ(row[u"ZMIST"_s].toString(), u"Правочин вчинено"_s);

        const QString element = u"z:DTS"_s + QString::fromLatin1(e.table).toUpper();
        EXPECT_TRUE(names.contains(element));
        const QList<xml::Element> xmlRows = doc.documentElement().firstChild(element).children(u"z:row"_s);
        ASSERT_EQ(xmlRows.size(), 1);
        EXPECT_EQ(xmlRows[0].attributeValue(u"VALUE"_s), u"1234.5"_s);
        EXPECT_EQ(xmlRows[0].attributeValue(u"DISCLDT"_s), u"11.04.2024"_s);
        EXPECT_EQ(xmlRows[0].attributeValue(u"SUBJ"_s), u"Продаж обладнання"_s);
        EXPECT_FALSE(xmlRows[0].hasAttribute(u"DISCLCOM"_s));
    }

    // 2. The tables go; the report opened again shows the same rows, and its check warns once per
    //    section about the address in capitals, finding nothing.
    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QMap<int, QStringList>>();
    auto checked = std::make_shared<QStringList>();
    texts.clear();
    ASSERT_TRUE(reopenReport(main, [seen, checked](QWidget* z) {
        for (const DealEntry& e : entries())
            inEntry(z, e, [&e, seen](QWidget* w) { (*seen)[e.line] = shownRows(w, Memos); });
        *checked = checkReport(z);
    }));
    for (const DealEntry& e : entries()) {
        SCOPED_TRACE(e.className);
        EXPECT_EQ((*seen)[e.line], (*typed)[e.line]) << texts.join(u" / "_s).toStdString();
        const QString warning = u"Значення поля \"%1\" має починатись з 'http://' або 'https://'"_s.arg(e.webCaption);
        EXPECT_EQ(texts.count(warning), 1) << texts.join(u" / "_s).toStdString();
        const qsizetype at = checked->indexOf(e.header);
        ASSERT_GE(at, 0) << checked->join(u'\n').toStdString();
        EXPECT_EQ(checked->value(at + 1), u"   Не містить критичних помилок"_s);
    }

    // 3. The next quarter's report, both items ticked, carries over from the first: neither comes
    //    over, both end unticked.
    const QString second = root.filePath(u"second"_s);
    ASSERT_TRUE(QDir().mkpath(second));
    typePeriod(main, u"2024"_s, u"3"_s);
    auto ticks = std::make_shared<QList<bool>>();
    const QString earlier = first;
    ASSERT_TRUE(createReport(main, parent, second, u"ПрАТ Сiтка"_s, [ticks, earlier](QWidget* z, QListWidget* list) {
        for (const DealEntry& e : entries()) {
            tickLine(list, e.line);
            ticks->append(list->item(e.line)->checkState() == Qt::Checked);
        }
        answerModal(named(u"fGetDir"_s), [earlier](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(earlier);
            clickButton(d, u"bOk"_s);
        });
        clickButton(z, u"bFromOldZvit"_s);
        for (const DealEntry& e : entries())
            ticks->append(list->item(e.line)->checkState() == Qt::Checked);
    }));
    EXPECT_EQ(*ticks, (QList<bool>{true, true, false, false})) << texts.join(u" / "_s).toStdString();
    // Unticked, they are saved absent: no rows of theirs in the second report.
    for (const DealEntry& e : entries()) {
        const QString file = second + u'/' + QString::fromLatin1(e.table) + u".dbf"_s;
        EXPECT_TRUE(!QFile::exists(file) || support::dbfreadRows(file).isEmpty()) << e.className;
    }
}

} // namespace
} // namespace vz
