// Item 7, the corporate secretary: its window with the obsolete date hidden, its check of the
// first record, its printout, its Report.xml row without that date, the upgrade of an older table
// and the carry-over from an earlier report.
#include "quarterly/uQKorp_sec.h"

#include "test_uQOneSection_support.h"

#include "framework/files/Folders.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/SectionSpec.h"
#include "framework/sections/TableUpgrade.h"
#include "print/sections/QuarterlyLayouts.h"
#include "support/Tools.h"

#include <QDate>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::onesection;

namespace {

// The caption of the check and of the window title. The heading inside the window is a different
// text, numbered IX, and is compared separately.
const QString Header = u"7. Інформація щодо корпоративного секретаря"_s;

// The findings are declared in the order the check reports them: date, name, description,
// telephone, e-mail. The three leading blanks are part of each line.
const QString LineDate = u"   Не заповнене поле \"Дата призначення особи на посаду корпоративного секретаря\""_s;
const QString LineName =
    u"   Не заповнене поле \"Прізвище, ім'я по батькові особи, призначеної на посаду корпоративного секретаря\""_s;
const QString LineOpys = u"   Не заповнене поле \"Опис\""_s;
const QString LinePhone = u"   Не заповнене поле \"Контактні дані: телефон\""_s;
const QString LineMail = u"   Не заповнене поле \"Контактні дані: адреса електронної пошти\""_s;

using Values = QList<std::pair<QString, QVariant>>;

// Holds the unchecked DT_POS as well as the five checked fields. The braces in the name and the
// backslash in the description let the same record serve the printout test, where they must come
// out escaped.
const Values Full = {{u"DT_POS"_s, QDate(2015, 1, 1)},       {u"DT_PRYZN"_s, QDate(2024, 5, 10)},
                     {u"PIB_SECR"_s, u"Петренко Олена {Іванівна}"_s}, {u"E_PHONE"_s, u"044 123-45-67"_s},
                     {u"E_MAIL"_s, u"sec@firma.ua"_s},       {u"OPYS"_s, u"Опис\\секретаря"_s}};

// Full with one field left out, so a check on the result should find just that field. A name that
// Full does not hold returns Full unchanged.
Values without(const QString& field)
{
    Values v;
    for (const auto& p : Full)
        if (p.first != field)
            v << p;
    return v;
}

// The secretary's record of an earlier report, in the template's field order.
QVariantList oldRecord(const QString& name)
{
    // The values are positional and must follow the table's field order; the empty one at the end
    // belongs to E_EMAIL, the structure marker. Quarter 1 differs from the current quarter 2, so
    // the carry-over test can see the key being rewritten.
    return {u"87654321"_s, 2024, 1,  QDate(2010, 2, 3), QDate(2023, 4, 5), name, u"111"_s, u"old@firma.ua"_s,
            u"старий опис"_s, QVariant()};
}

class TfQKorp_secTest : public OneSectionTest<TfQKorp_sec> {};

// ---- the window ----

TEST_F(TfQKorp_secTest, TheWindowHidesTheDateOfThePostAndShowingItAgainMovesNothing)
{
    section->show();
    // Lets the pending events run, so that the layout is settled before positions are read.
    QTest::qWait(0);
    ASSERT_NE(section->view(), nullptr);
    EXPECT_EQ(section->windowTitle(), Header);
    EXPECT_EQ(section->view()->headingLabel()->text(),
              u"IX. Інформація щодо корпоративного секретаря (для акціонерних товариств)"_s);

    // The widget still exists in the view, so looking it up by field name works; it is both
    // disabled and hidden.
    QWidget* introduced = section->view()->widget(u"DT_POS"_s);
    ASSERT_NE(introduced, nullptr);
    EXPECT_FALSE(introduced->isEnabled());
    EXPECT_TRUE(introduced->isHidden());
    for (QLabel* l : section->findChildren<QLabel*>()) {
        if (l->text() == u"Дата введення посади корпоративного секретаря:"_s) {
            EXPECT_TRUE(l->isHidden());
        }
    }

    // The appointment date is the first row under the heading.
    QWidget* appointed = section->view()->widget(u"DT_PRYZN"_s);
    QWidget* name = section->view()->widget(u"PIB_SECR"_s);
    ASSERT_NE(appointed, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(appointed->isVisible());
    // Widgets may have different parents, so positions are compared after mapping them to the
    // section. This one is kept for the comparison after the second show.
    const QPoint at = appointed->mapTo(section.get(), QPoint(0, 0));
    const QLabel* heading = section->view()->headingLabel();
    // The field must start less than its own height below the heading. With a heading at 10 that
    // is 20 high and a field 24 high the limit is 54, so an empty row left by the hidden date
    // would push the field past it.
    EXPECT_LT(at.y(), heading->mapTo(section.get(), QPoint(0, 0)).y() + heading->height() + appointed->height());
    EXPECT_LT(at.y(), name->mapTo(section.get(), QPoint(0, 0)).y());

    // Closing the gap of the hidden row must happen once. If each show moved the rows up again,
    // the position would differ from the one saved above.
    section->hide();
    section->show();
    QTest::qWait(0);
    EXPECT_EQ(appointed->mapTo(section.get(), QPoint(0, 0)), at);
    EXPECT_TRUE(introduced->isHidden());

    // The contacts in their group, the memo, the buttons; help topic 26.
    auto* group = section->findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), u"Контактні дані:"_s);
    EXPECT_TRUE(group->isAncestorOf(section->view()->widget(u"E_PHONE"_s)));
    EXPECT_TRUE(group->isAncestorOf(section->view()->widget(u"E_MAIL"_s)));
    EXPECT_NE(section->findChild<QPlainTextEdit*>(u"OPYS"_s), nullptr);
    ASSERT_NE(section->findChild<QPushButton*>(u"btn1"_s), nullptr);
    auto* help = section->findChild<QToolButton*>(u"btnHelp"_s);
    ASSERT_NE(help, nullptr);
    int topic = 0;
    // The handler is global and captures the local variable by reference, so the previous one is
    // put back right after the click, before topic goes out of scope.
    const auto previous = form::setSectionHelpHandler([&](int t, QWidget*) { topic = t; });
    QTest::mouseClick(help, Qt::LeftButton);
    form::setSectionHelpHandler(previous);
    EXPECT_EQ(topic, 26);
}

TEST_F(TfQKorp_secTest, TypingIntoTheEmptyWindowMakesItsOneRecord)
{
    section->show();
    QTest::qWait(0);
    auto* phone = qobject_cast<QLineEdit*>(section->view()->widget(u"E_PHONE"_s));
    ASSERT_NE(phone, nullptr);
    // No record is added beforehand: the first key typed has to create it, and the nine that
    // follow must go into the same record, hence a count of one after ten characters.
    phone->setFocus();
    QTest::keyClicks(phone, u"0441234567"_s);
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().value(u"E_PHONE"_s).toString().trimmed(), u"0441234567"_s);
}

// ---- the check ----

TEST_F(TfQKorp_secTest, TheCheckTakesTheFirstRecordFieldByFieldAndNeverTheDateOfThePost)
{
    const struct {
        const char* name;
        // An absent value means that no record is added, which is not the same as a record with
        // empty fields: the former also yields the EmptyTable line ahead of the five findings.
        std::optional<Values> row; // none: the table has no record
        QStringList findings;
    } cases[] = {
        {"no record", std::nullopt, {EmptyTable, LineDate, LineName, LineOpys, LinePhone, LineMail}},
        {"all filled", Full, {}},
        {"no date of the post", without(u"DT_POS"_s), {}},
        {"no appointment date", without(u"DT_PRYZN"_s), {LineDate}},
        {"no name", without(u"PIB_SECR"_s), {LineName}},
        {"no description", without(u"OPYS"_s), {LineOpys}},
        {"no telephone", without(u"E_PHONE"_s), {LinePhone}},
        {"no e-mail", without(u"E_MAIL"_s), {LineMail}},
        {"only the date of the post", Values{{u"DT_POS"_s, QDate(2015, 1, 1)}},
         {LineDate, LineName, LineOpys, LinePhone, LineMail}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the record of the previous case. The check looks at the first record, so a
        // leftover one would be checked instead of the new one.
        ds().refresh();
        if (c.row)
            addRow(*c.row);
        bool passed = false;
        const QStringList lines = check(&passed);
        QStringList expected{QString(), Header};
        // A case without findings expects the single Clean line in their place, and the same
        // emptiness gives the expected result of the check.
        expected << (c.findings.isEmpty() ? QStringList{Clean} : c.findings);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(passed, c.findings.isEmpty());
    }
}

// ---- the printout ----

// The head, the row filled with these values (when there is one) and the closing line.
QString printed(const std::optional<QVariantList>& values)
{
    // The expected text is built from the same layout functions as the printout, so the test
    // covers the values and the order of the parts, not the wording of the layout.
    QStringList head, row;
    LayoutQKorp_secHead(head);
    LayoutQKorp_secRow(row);
    QString text = head.join(u"\r\n"_s);
    // Without a record the row layout is left out altogether, while the closing paragraph is added
    // in both cases. The values are given already escaped.
    if (values)
        text += u"\r\n"_s + layout::fill(row, *values);
    return text + u"\r\n\\pard\\par"_s;
}

TEST_F(TfQKorp_secTest, ThePrintoutShowsTheHeadAndTheFirstRecordWithTheContactsInOneCell)
{
    // Four values per row: appointment date, name, contacts, description; DT_POS is not among
    // them. The contacts are joined by a comma and a blank even when both are empty, which leaves
    // ", ". A telephone "{1}" with the e-mail "a\b" prints as "(1/, a/b".
    const struct {
        const char* name;
        std::optional<Values> row;
        std::optional<QVariantList> values;
    } cases[] = {
        {"no record", std::nullopt, std::nullopt},
        {"all filled", Full,
         QVariantList{u"10.05.2024"_s, u"Петренко Олена (Іванівна/"_s, u"044 123-45-67, sec@firma.ua"_s,
                      u"Опис/секретаря"_s}},
        {"no contacts", Values{{u"PIB_SECR"_s, u"Коваль"_s}}, QVariantList{u""_s, u"Коваль"_s, u", "_s, u""_s}},
        {"braces in the contacts", Values{{u"E_PHONE"_s, u"{1}"_s}, {u"E_MAIL"_s, u"a\\b"_s}},
         QVariantList{u""_s, u""_s, u"(1/, a/b"_s, u""_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ds().refresh();
        if (c.row)
            addRow(*c.row);
        EXPECT_EQ(section->PrintFile().join(u"\r\n"_s), printed(c.values));
    }
}

// ---- Report.xml ----

TEST_F(TfQKorp_secTest, TheXmlRowNeverCarriesTheDateOfThePostEvenWhenTheTableHoldsOne)
{
    {
        // The record is written straight into the file, so that the table really holds a DT_POS,
        // and the file is closed before the section is opened again and reads it.
        auto t = dbf::Table::open(files::toPath(report) / "Korp_sec.dbf", true);
        t.appendRecord({Code, 2024, 2, QDate(2015, 1, 1), QDate(2024, 5, 10), u"Петренко"_s, u"111"_s,
                        u"sec@firma.ua"_s, u"опис"_s, QVariant()});
        t.close();
    }
    reopen();
    ASSERT_EQ(ds().recordCount(), 1);
    // Makes sure the date was read; otherwise its absence from the XML below would prove nothing.
    ASSERT_TRUE(ds().value(u"DT_POS"_s).toDate().isValid());
    const QList<xml::Element> rows = xmlRows(u"z:DTSKORP_SEC"_s);
    ASSERT_EQ(rows.size(), 1);
    // Nor the field that only marks the table's structure.
    for (const QString& a : rows[0].attributeNames()) {
        // Upper case on both sides, so that a differently cased attribute name is caught too.
        EXPECT_NE(a.toUpper(), u"DT_POS"_s);
        EXPECT_NE(a.toUpper(), u"E_EMAIL"_s);
    }
    EXPECT_TRUE(rows[0].hasAttribute(u"DT_PRYZN"_s));
    EXPECT_EQ(rows[0].attributeValue(u"PIB_SECR"_s), u"Петренко"_s);
    EXPECT_EQ(rows[0].attributeValue(u"E_MAIL"_s), u"sec@firma.ua"_s);

    EXPECT_TRUE(xmlRows(u"z:DTSKORP_SEC"_s, false).isEmpty()); // an unticked item: the element alone
}

// ---- the table ----

TEST_F(TfQKorp_secTest, AnOlderTableWithoutTheProbedFieldKeepsItsRecordWhenRead)
{
    const auto folder = files::toPath(report);
    // The table and its memo file are removed first, so that the new file has the short structure
    // below and not the template's.
    for (const char* f : {"Korp_sec.dbf", "Korp_sec.dbt"})
        QFile::remove(files::fromPath(folder / f));
    // An older structure: neither E_MAIL nor the probed E_EMAIL is there. The record that follows
    // gives its eight values in this order.
    dbf::Table::create(folder / "Korp_sec.dbf",
                       {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"ZVIT_KV"_s, 'N', 1, 0},
                        {u"DT_POS"_s, 'D', 8, 0}, {u"DT_PRYZN"_s, 'D', 8, 0}, {u"PIB_SECR"_s, 'C', 254, 0},
                        {u"E_PHONE"_s, 'C', 50, 0}, {u"OPYS"_s, 'M', 10, 0}});
    {
        auto t = dbf::Table::open(folder / "Korp_sec.dbf", true);
        t.appendRecord({Code, 2023, 4, QDate(2015, 1, 1), QDate(2020, 3, 4), u"Петренко"_s, u"111"_s, u"старий"_s});
        t.close();
    }
    // Reading the table is what triggers the upgrade. The record is keyed to the fourth quarter of
    // 2023, not to the current one, and must still be there afterwards.
    reopen();
    ASSERT_EQ(ds().recordCount(), 1);
    // The probed field and the real e-mail field have both been added, so the structure is
    // complete and not just marked.
    EXPECT_TRUE(ds().findField(u"E_EMAIL"_s).has_value());
    EXPECT_TRUE(ds().findField(u"E_MAIL"_s).has_value());
    // Reads the file on disk and not the dataset, to show that the old values, the memo among
    // them, were carried into the rebuilt table.
    const QJsonArray rows = support::dbfreadRows(report + u"/Korp_sec.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"PIB_SECR"_s].toString(), u"Петренко"_s);
    EXPECT_EQ(rows[0].toObject()[u"DT_PRYZN"_s].toString(), u"2020-03-04"_s);
    EXPECT_EQ(rows[0].toObject()[u"OPYS"_s].toString(), u"старий"_s);
    // No file with a leading underscore may stay beside the table once the upgrade is done.
    EXPECT_TRUE(QDir(report).entryList({u"_*"_s}, QDir::Files).isEmpty());
}

TEST_F(TfQKorp_secTest, TheTemplatesTableHasTheProbedFieldSoACurrentTableIsLeftAsItIs)
{
    const section::TableSpec& table = TfQKorp_sec::record().tables.first();
    ASSERT_EQ(table.upgradeProbe, u"E_EMAIL"_s);
    // False means nothing was rebuilt. If the template lacked the probed field, the probe would
    // miss it in a current table as well, and tables would be rebuilt on each read.
    EXPECT_FALSE(UpgradeTableToTemplate(*section, table, report, Folders::GetTemplatesPath(u"Quarter"_s)));
}

// ---- carry-over ----

TEST_F(TfQKorp_secTest, TheEarlierRecordComesOverWithTheNewKeyAndTicksTheItemOnlyWhenThereWasOne)
{
    addRow(Full);
    // Answers 0 although a current record exists: here the result tells whether the earlier folder
    // gave a record, not whether the table has one.
    EXPECT_EQ(section->LoadOldTable(old, report), 0); // no table there: the record stays
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().value(u"E_MAIL"_s).toString().trimmed(), u"sec@firma.ua"_s);

    layOld(u"Korp_sec"_s, {oldRecord(u"Коваль"_s)});
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    // Still one record: the earlier one replaces the current one instead of joining it.
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().value(u"PIB_SECR"_s).toString().trimmed(), u"Коваль"_s);
    // The company code and the quarter are the current report's; the old row was laid with quarter
    // 1.
    EXPECT_EQ(ds().value(u"E_EDRPOU"_s).toString().trimmed(), Code);
    EXPECT_EQ(ds().value(u"ZVIT_KV"_s).toInt(), 2);

    // An earlier table that exists but has no rows counts as nothing carried over, like a missing
    // table.
    layOld(u"Korp_sec"_s, {});
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
}

} // namespace
