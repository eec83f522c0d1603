// Item 23, the review report of the current edition, as a user meets it: its boxes, lists, dates,
// fee and text filled from the contents window, saved, read back by dbfread and xmllint under the
// regulator's names, the tables deleted and the report opened again from its Report.xml, the
// same values shown.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "framework/widgets/ValueEdits.h"
#include "support/Files.h"

#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int ReviewLine = 34;
const QString Class = u"TfQAuditq854"_s;

const QList<TypedBox>& typedValues()
{
    static const QList<TypedBox> t{
        {"NAMEAUD", u"ТОВ Аудиторська фiрма"_s, u"ТОВ Аудиторська фiрма"_s},
        {"EDRPOUAU", u"33333333"_s, u"33333333"_s},
        {"MSZNAUD", u"Київ, вул. Лесi Українки, 5"_s, u"Київ, вул. Лесi Українки, 5"_s},
        {"NUM_SV", u"0042"_s, u"0042"_s},
        {"AUDREGR", u"3"_s, u"3"_s},
        {"CHMB_QSN", u"12/5"_s, u"12/5"_s},
        {"CHMB_QSD", u"01022023"_s, u"2023-02-01"_s},
        {"AUD_REPS", u"01.01.2024"_s, u"2024-01-01"_s},
        {"AUD_REPF", u"30.06.2024"_s, u"2024-06-30"_s},
        {"AUD_OPIN", u"02"_s, u"02"_s},
        {"AUD_SVCN", u"Д-7"_s, u"Д-7"_s},
        {"AUD_SVCD", u"01.07.2024"_s, u"2024-07-01"_s},
        {"AUD_BEG", u"02.07.2024"_s, u"2024-07-02"_s},
        {"AUD_END", u"20.07.2024"_s, u"2024-07-20"_s},
        {"AUD_DATE", u"25.07.2024"_s, u"2024-07-25"_s},
        {"AUD_FEE", u"15000,5"_s, u"15000.5"_s},
        {"AUDIT", u"Звiт щодо огляду {без змiн}"_s, u"Звiт щодо огляду {без змiн}"_s},
    };
    return t;
}

class ReviewRoad : public SectionRoad {};

TEST_F(ReviewRoad, TheReviewReportFilledInItsWindowComesBackWhenTheReportOpensFromItsReportXml)
{
    auto typed = std::make_shared<QMap<QString, QString>>();
    createReportWithEntry(main, parent, first, ReviewLine, Class, u"btn1"_s, [typed](QWidget* w) {
        typeBoxes(w, typedValues());
        *typed = shownBoxes(w, typedValues());
    });
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(typed->value(u"CHMB_QSD"_s), u"01.02.2023"_s);
    EXPECT_EQ(typed->value(u"AUDREGR"_s), u"3"_s);

    // The table as dbfread reads it: one row with the report's issuer and year.
    const QJsonArray rows = support::dbfreadRows(first + u"/Auditq.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(row[u"ZVIT_GOD"_s].toString(), u"2024"_s);
    for (const TypedBox& t : typedValues())
        EXPECT_EQ(row[QString::fromLatin1(t.field)].toString().trimmed(), t.stored) << t.field;

    // Report.xml: well formed, the row under the regulator's names.
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(elementNames(first).contains(u"z:DTSAUDITQ"_s));
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    const QList<xml::Element> xmlRows = doc.documentElement().firstChild(u"z:DTSAUDITQ"_s).children(u"z:row"_s);
    ASSERT_EQ(xmlRows.size(), 1);
    EXPECT_EQ(xmlRows[0].attributeValue(u"EDRPOUAUD"_s), u"33333333"_s);
    EXPECT_EQ(xmlRows[0].attributeValue(u"CHMB_QSNM"_s), u"12/5"_s);
    EXPECT_EQ(xmlRows[0].attributeValue(u"AUD_SVCNM"_s), u"Д-7"_s);
    EXPECT_EQ(xmlRows[0].attributeValue(u"AUD_OPIN"_s), u"02"_s);
    for (const char* name : {"CHMB_QSDT", "AUD_REPSTD", "AUD_REPFID", "AUD_SVCDT"})
        EXPECT_TRUE(xmlRows[0].hasAttribute(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(xmlRows[0].attributeValue(u"AUD_REPSTD"_s).startsWith(u"2024-01-01"_s));
    EXPECT_FALSE(xmlRows[0].hasAttribute(u"AUD_REPS"_s));

    // The tables go; the report opened again is rebuilt from Report.xml and shows the same.
    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QMap<QString, QString>>();
    texts.clear();
    reopenReportWithEntry(main, ReviewLine, Class, u"btn1"_s, [seen](QWidget* w) { *seen = shownBoxes(w, typedValues()); });
    EXPECT_EQ(*seen, *typed) << texts.join(u" / "_s).toStdString();
}

} // namespace
} // namespace vz
