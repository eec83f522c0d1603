// The corporate secretary as a user meets it in a new quarterly report: the dates, the name, the
// contacts and the description typed into its window from the contents window, saved, read back
// by dbfread and xmllint, the tables deleted and the report opened again from its Report.xml, the
// same values shown.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "framework/widgets/ValueEdits.h"
#include "support/Files.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int SecretaryLine = 14;

// Field, what the user types, what the box shows afterwards.
struct Typed {
    const char* field;
    QString typed;
    QString shown;
};

const QList<Typed>& typedValues()
{
    static const QList<Typed> t{
        {"DT_PRYZN", u"10.05.2024"_s, u"10.05.2024"_s},
        {"PIB_SECR", u"Петренко Олена"_s, u"Петренко Олена"_s},
        {"E_PHONE", u"044 123-45-67"_s, u"044 123-45-67"_s},
        {"E_MAIL", u"sec@firma.ua"_s, u"sec@firma.ua"_s},
        {"OPYS", u"Секретар з травня"_s, u"Секретар з травня"_s},
    };
    return t;
}

// What each box of the window shows, by field.
QMap<QString, QString> shownValues(QWidget* w)
{
    QMap<QString, QString> out;
    for (const Typed& t : typedValues()) {
        const QString field = QString::fromLatin1(t.field);
        if (auto* memo = w->findChild<QPlainTextEdit*>(field))
            out.insert(field, memo->toPlainText());
        else
            out.insert(field, childOf<QLineEdit>(w, field)->text());
    }
    return out;
}

class SecretaryRoad : public SectionRoad {};

TEST_F(SecretaryRoad, TheSecretaryTypedIntoItsWindowComesBackWhenTheReportOpensFromItsReportXml)
{

    // 1. Typed box by box; a date is taken when the box is left.
    auto typed = std::make_shared<QMap<QString, QString>>();
    createReportWithEntry(main, parent, first, SecretaryLine, u"TfQKorp_sec"_s, u"btn1"_s, [typed](QWidget* w) {
        EXPECT_TRUE(childOf<QWidget>(w, u"DT_POS"_s)->isHidden());
        for (const Typed& t : typedValues()) {
            QWidget* box = childOf<QWidget>(w, QString::fromLatin1(t.field));
            box->setFocus();
            typeText(box, t.typed);
            if (qobject_cast<DateEdit*>(box))
                QTest::keyClick(box, Qt::Key_Tab);
        }
        *typed = shownValues(w);
    });
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    for (const Typed& t : typedValues())
        EXPECT_EQ(typed->value(QString::fromLatin1(t.field)), t.shown) << t.field;

    // The table as dbfread reads it: one row with the report's key; the date of the post empty.
    const QJsonArray rows = support::dbfreadRows(first + u"/Korp_sec.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(row[u"DT_PRYZN"_s].toString(), u"2024-05-10"_s);
    EXPECT_TRUE(row[u"DT_POS"_s].isNull() || row[u"DT_POS"_s].toString().isEmpty());
    for (const char* f : {"PIB_SECR", "E_PHONE", "E_MAIL", "OPYS"})
        EXPECT_EQ(row[QString::fromLatin1(f)].toString().trimmed(), typed->value(QString::fromLatin1(f))) << f;

    // Report.xml: well formed, the section's element with its row, no date of the post.
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(elementNames(first).contains(u"z:DTSKORP_SEC"_s));
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    const QList<xml::Element> xmlRows = doc.documentElement().firstChild(u"z:DTSKORP_SEC"_s).children(u"z:row"_s);
    ASSERT_EQ(xmlRows.size(), 1);
    EXPECT_FALSE(xmlRows[0].attributeNames().contains(u"DT_POS"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(xmlRows[0].hasAttribute(u"DT_PRYZN"_s));
    for (const char* f : {"PIB_SECR", "E_PHONE", "E_MAIL", "OPYS"})
        EXPECT_EQ(xmlRows[0].attributeValue(QString::fromLatin1(f)), typed->value(QString::fromLatin1(f))) << f;

    // 2. The tables go; the report opened again is rebuilt from Report.xml and shows the same.
    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QMap<QString, QString>>();
    texts.clear();
    reopenReportWithEntry(main, SecretaryLine, u"TfQKorp_sec"_s, u"btn1"_s,
                          [seen](QWidget* w) { *seen = shownValues(w); });
    EXPECT_EQ(*seen, *typed) << texts.join(u" / "_s).toStdString();
}

} // namespace
} // namespace vz
