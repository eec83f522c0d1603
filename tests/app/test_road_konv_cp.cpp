// Item 12, the conversion of securities, as a user meets it: open only with fund certificates
// placed, its memo typed, saved, read back by dbfread and xmllint, the tables deleted and the
// report opened again from its Report.xml, the memo shown again.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "support/Files.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

// Takes one memo through typing, saving and reopening, with a choice on the main window made first
// because the contents line depends on it. The same line number, window class and text serve both
// the typing and the reading back, so the two stages cannot drift apart. Between them the saved
// row, its contents flag and its XML attribute are compared with the text, and the tables are then
// removed so that the reopened window can only show what Report.xml kept.
constexpr int KonvLine = 19;
const QString Class = u"TfQKonv_cp"_s;
const QString Memo = u"Конвертацiя {привiлейованих} акцiй у простi"_s;

QString memoOf(QWidget* w)
{
    return childOf<QPlainTextEdit>(w, u"OPYS"_s)->toPlainText();
}

class KonvRoad : public roadtest::SectionRoad {};

TEST_F(KonvRoad, TheConversionMemoTypedWithFundCertificatesPlacedComesBackWhenTheReportOpensFromItsReportXml)
{
    apptest::click(childOf<QCheckBox>(main, u"cbQRozm_fon"_s));

    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Фонд"_s, [](QWidget* z, QListWidget* list) {
        EXPECT_TRUE(list->item(KonvLine)->flags() & Qt::ItemIsEnabled);
        tickLine(list, KonvLine);
        roadtest::inEntryWindow(z, KonvLine, Class, u"Button1"_s, [](QWidget* w) {
            auto* memo = childOf<QPlainTextEdit>(w, u"OPYS"_s);
            memo->setFocus();
            typeText(memo, Memo);
        });
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    const QJsonArray rows = support::dbfreadRows(first + u"/Konv_cp.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"OPYS"_s].toString(), Memo);
    EXPECT_EQ(rows[0].toObject()[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(support::dbfreadRows(first + u"/Zmist.dbf"_s)[0].toObject()[u"INF_18"_s].toString(), u"1"_s);
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(elementNames(first).contains(u"z:DTSKONV_CP"_s));
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    const xml::Element row = doc.documentElement().firstChild(u"z:DTSKONV_CP"_s).firstChild(u"z:row"_s);
    // Stops here if the section or its row is absent, before the attribute is read.
    ASSERT_FALSE(row.isNull());
    EXPECT_EQ(row.attributeValue(u"OPYS"_s), Memo);

    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QString>();
    // Drops the messages from saving, so a failed reopening prints only its own.
    texts.clear();
    ASSERT_TRUE(reopenReport(main, [seen](QWidget* z) {
        // The memo is copied out inside the callback, while its window is still open; seen
        // outlives it for the final comparison.
        roadtest::inEntryWindow(z, KonvLine, Class, u"Button1"_s, [seen](QWidget* w) { *seen = memoOf(w); });
    })) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(*seen, Memo);
}

} // namespace
} // namespace vz
