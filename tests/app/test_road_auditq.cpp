// Item 23 of a report of 2009, the older edition's review report, as a user meets it: the report
// opened from its folder, the review report's boxes, dates and text filled, saved, read back by
// dbfread and xmllint, the tables deleted and the report opened again from its Report.xml, the
// same values shown.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "framework/widgets/ValueEdits.h"
#include "framework/widgets/uGetDir.h"
#include "support/Files.h"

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

constexpr int ReviewLine = 34;
const QString Class = u"TfQAuditq"_s;

const QList<TypedBox>& typedValues()
{
    static const QList<TypedBox> t{
        {"NAMEAUD", u"ТОВ Аудит-Сервiс"_s, u"ТОВ Аудит-Сервiс"_s},
        {"EDRPOUAU", u"33333333"_s, u"33333333"_s},
        {"MSZNAUD", u"Житомир"_s, u"Житомир"_s},
        {"NUM_SV", u"0042"_s, u"0042"_s},
        {"DAT_SV", u"04032005"_s, u"2005-03-04"_s},
        {"SVID_RN", u"Р-1"_s, u"Р-1"_s},
        {"SVID_SER", u"АА"_s, u"АА"_s},
        {"SVID_NUM", u"55"_s, u"55"_s},
        {"SVID_DAT", u"06.05.2006"_s, u"2006-05-06"_s},
        {"SVID_STR", u"до 2011 року"_s, u"до 2011 року"_s},
        {"AUDIT", u"Висновок {без застережень}"_s, u"Висновок {без застережень}"_s},
    };
    return t;
}

class OlderReviewRoad : public SectionRoad {};

TEST_F(OlderReviewRoad, TheReviewReportOfA2009ReportComesBackWhenTheReportOpensFromItsReportXml)
{
    const QString old = root.filePath(u"old"_s);
    ASSERT_TRUE(QDir().mkpath(old));
    layReportOf2009(old);

    // "Відкрити існуючий звіт": no saved report of 2009 in the list, so the folder dialog.
    auto typed = std::make_shared<QMap<QString, QString>>();
    answerModal(named(u"fGetDir"_s), [old](QWidget* d) {
        static_cast<TfGetDir*>(d)->setSelectedFolder(old);
        clickButton(d, u"bOk"_s);
    });
    const auto opened = std::make_shared<bool>(false);
    const QString saved = first;
    answerModal(named(u"fQZmist"_s), [saved, typed](QWidget* z) {
        tickLine(childOf<QListWidget>(z, u"clbZmist"_s), ReviewLine);
        inEntryWindow(z, ReviewLine, Class, u"Button1"_s, [typed](QWidget* w) {
            typeBoxes(w, typedValues());
            *typed = shownBoxes(w, typedValues());
        });
        saveInto(z, saved);
    }, opened);
    apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
    ASSERT_TRUE(*opened) << texts.join(u" / "_s).toStdString();
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(typed->value(u"DAT_SV"_s), u"04.03.2005"_s);

    // The older edition's table with the report's key, as dbfread reads it.
    const QJsonArray rows = support::dbfreadRows(saved + u"/Auditq.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(row[u"ZVIT_GOD"_s].toString(), u"2009"_s);
    EXPECT_EQ(row[u"ZVIT_KV"_s].toString(), u"3"_s);
    EXPECT_FALSE(row.contains(u"AUDREGR"_s));
    for (const TypedBox& t : typedValues())
        EXPECT_EQ(row[QString::fromLatin1(t.field)].toString().trimmed(), t.stored) << t.field;

    // Report.xml: well formed; only the code is renamed.
    const ProcessResult lint = xmllint(saved + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(elementNames(saved).contains(u"z:DTSAUDITQ"_s));
    const xml::Document doc = xml::Document::load(files::toPath(saved + u"/Report.xml"_s));
    const xml::Element xmlRow = doc.documentElement().firstChild(u"z:DTSAUDITQ"_s).firstChild(u"z:row"_s);
    ASSERT_FALSE(xmlRow.isNull());
    EXPECT_EQ(xmlRow.attributeValue(u"EDRPOUAUD"_s), u"33333333"_s);
    EXPECT_EQ(xmlRow.attributeValue(u"SVID_SER"_s), u"АА"_s);
    EXPECT_EQ(xmlRow.attributeValue(u"AUDIT"_s), u"Висновок {без застережень}"_s);

    // The tables go; the report, now in the list, opens from its Report.xml with the same values.
    support::removeTables(saved);
    ASSERT_TRUE(QDir(saved).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QMap<QString, QString>>();
    texts.clear();
    reopenReportWithEntry(main, ReviewLine, Class, u"Button1"_s, [seen](QWidget* w) { *seen = shownBoxes(w, typedValues()); });
    EXPECT_EQ(*seen, *typed) << texts.join(u" / "_s).toStdString();
}

} // namespace
} // namespace vz
