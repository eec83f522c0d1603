// The interim text items as a user meets them: the real-estate object's state, the management
// report and the statement on the interim information typed into their windows, saved, read back
// by dbfread and xmllint, the tables deleted and the report opened again from its Report.xml, each
// text shown again.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "support/Files.h"

#include <QJsonObject>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

// Runs the same round trip over a small table of entries, one for each text window, so a further
// text item needs only another row. Typing happens in callbacks run on the contents window and
// then on the entry's own window, while the checks on the saved folder run after createReport
// returns. The folder is read through its tables and through Report.xml before the tables are
// removed, because the last stage must find its texts in the XML alone. The fixture supplies the
// main window, the folders and the collected message texts that the stages share.
struct TextEntry {
    int line;
    const char* className;
    const char* okButton;
    const char* table;
    const char* memo;
    const char* element;
    const char* flag;
    QString text;
};

const QList<TextEntry>& entries()
{
    // Static, so the references to entries that the callbacks capture stay valid. The braces and
    // the backslash in the texts must come through both file formats unaltered.
    static const QList<TextEntry> e{
        {31, "TfQZv_son", "Button1", "Zv_son", "ZMIST", "z:DTSZV_SON", "INF_9", u"Будинок {секцiя 2} зведено"_s},
        {35, "TfQManrep", "btn1", "Manrep", "MANREP", "z:DTSMANREP", "INF_62", u"Звiт керiвництва за пiврiччя"_s},
        {36, "TfQRepcons", "Button1", "Repcons", "REPCONS", "z:DTSREPCONS", "INF_63", u"Твердження c:\\звiт"_s},
    };
    return e;
}

QString memoOf(QWidget* w, const TextEntry& e)
{
    return childOf<QPlainTextEdit>(w, QString::fromLatin1(e.memo))->toPlainText();
}

class InterimTextsRoad : public SectionRoad {};

TEST_F(InterimTextsRoad, EachTextTypedIntoItsWindowComesBackWhenTheReportOpensFromItsReportXml)
{
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Сiтка"_s, [](QWidget* z, QListWidget* list) {
        for (const TextEntry& e : entries()) {
            tickLine(list, e.line);
            inEntryWindow(z, e.line, QString::fromLatin1(e.className), QString::fromLatin1(e.okButton),
                          [&e](QWidget* w) {
                              auto* memo = childOf<QPlainTextEdit>(w, QString::fromLatin1(e.memo));
                              memo->setFocus();
                              typeText(memo, e.text);
                              // Checked before saving, so that a typing failure is not mistaken
                              // for a loss in the files.
                              EXPECT_EQ(memoOf(w, e), e.text);
                          });
        }
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    const QJsonObject contents = support::dbfreadRows(first + u"/Zmist.dbf"_s)[0].toObject();
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const QStringList names = elementNames(first);
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    for (const TextEntry& e : entries()) {
        SCOPED_TRACE(e.className);
        const QString memo = QString::fromLatin1(e.memo);
        const QJsonArray rows = support::dbfreadRows(first + u'/' + QString::fromLatin1(e.table) + u".dbf"_s);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].toObject()[u"E_EDRPOU"_s].toString().trimmed(), Code);
        // toPlainText gives bare \n, so stored \r\n is folded before comparing; the present texts
        // have no line break.
        EXPECT_EQ(rows[0].toObject()[memo].toString().replace(u"\r\n"_s, u"\n"_s), e.text);
        EXPECT_EQ(contents[QString::fromLatin1(e.flag)].toString(), u"1"_s);
        EXPECT_TRUE(names.contains(QString::fromLatin1(e.element)));
        const xml::Element row = doc.documentElement().firstChild(QString::fromLatin1(e.element)).firstChild(u"z:row"_s);
        ASSERT_FALSE(row.isNull());
        EXPECT_EQ(row.attributeValue(memo).replace(u"\r\n"_s, u"\n"_s), e.text);
    }

    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QStringList>();
    texts.clear();
    ASSERT_TRUE(reopenReport(main, [seen](QWidget* z) {
        for (const TextEntry& e : entries())
            inEntryWindow(z, e.line, QString::fromLatin1(e.className), QString::fromLatin1(e.okButton),
                          [&e, seen](QWidget* w) { *seen << memoOf(w, e); });
    })) << texts.join(u" / "_s).toStdString();
    QStringList expected;
    for (const TextEntry& e : entries())
        expected << e.text;
    // Comparing whole lists also catches a window that never ran its callback, since fewer than
    // three texts would be collected.
    EXPECT_EQ(*seen, expected);
}

} // namespace
} // namespace vz
