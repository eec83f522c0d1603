// The corporate secretary of the annual report as a user meets it: typed box by box and the
// conviction ticked, saved, read back by dbfread and xmllint, the tables deleted and rebuilt from
// Report.xml, the same values shown; its check of every row after an empty line; its printout's
// page break and chapter heading by the ticks of the chapter's earlier items, and that of a report
// before 2010.
#include "annual/current/uAKorp_sec.h"

#include "test_annual_section_support.h"

#include "framework/widgets/ValueEdits.h"
#include "print/sections/AuditLayouts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace vz {
namespace {

using namespace annualtest;

// Field, what the user types. Code page 866 has no "і": the Latin letter stands in.
const QList<std::pair<QString, QString>> Typed = {
    {u"DT_PRYZN"_s, u"10.05.2024"_s},
    {u"PIB_SECR"_s, u"Петренко Олена"_s},
    {u"RNOKPP"_s, u"1234567890"_s},
    {u"UNZR"_s, u"19800101-00022"_s},
    {u"STAG"_s, u"12"_s},
    {u"P_NAME"_s, u"ТОВ Мрiя, юрист"_s},
    {u"P_EDRPOU"_s, u"11223344"_s},
    {u"E_PHONE"_s, u"044 123-45-67"_s},
    {u"E_MAIL"_s, u"sec@firma.ua"_s},
};

// Finds each box by its field name and reads its text. The same function reads the window before
// the save and after the rebuild, so one comparison of two maps covers every box of Typed and the
// tick. The tick goes in as a word because the map holds only strings.
QMap<QString, QString> shownValues(QWidget* w)
{
    QMap<QString, QString> out;
    for (const auto& [field, text] : Typed)
        out.insert(field, support::childOf<QLineEdit>(w, field)->text());
    out.insert(u"N_SUD"_s, support::childOf<QCheckBox>(w, u"N_SUD"_s)->isChecked() ? u"ticked"_s : u"not"_s);
    return out;
}

class TfAKorp_secTest : public AnnualSectionTest {};

// The values follow one path: typed into the window, saved to Korp_sec.dbf and two XML files, then
// shown again by a second section after the tables are rebuilt. Each stage is compared with the
// constants or with the map taken from the first window.
TEST_F(TfAKorp_secTest, TheSecretaryTypedIntoItsBoxesIsSavedWithoutPersonalNumbersInTheSecondFileAndComesBack)
{
    TfAKorp_sec s;
    read(s);
    QMap<QString, QString> typed;
    inWindow(s, u"btn1"_s, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Інформація щодо корпоративного секретаря"_s);
        EXPECT_EQ(support::childOf<QLabel>(w, u"lblHeading"_s)->text(),
                  u"Інформація щодо корпоративного секретаря (для акціонерних товариств)"_s);
        EXPECT_EQ(w->findChild<QWidget*>(u"sbHelp"_s), nullptr);
        for (const auto& [field, text] : Typed) {
            QWidget* box = support::childOf<QWidget>(w, field);
            box->setFocus();
            support::typeText(box, text);
            // Tab moves the focus out of the date and number boxes, so their text is read after
            // they have been left and not in the middle of an entry.
            if (qobject_cast<DateEdit*>(box) || qobject_cast<NumberEdit*>(box))
                QTest::keyClick(box, Qt::Key_Tab);
        }
        // One click turns the box on. The table and Report.xml both hold that as "1".
        support::click(support::childOf<QCheckBox>(w, u"N_SUD"_s));
        // The map is filled while the window is open and lives outside the lambda, so the later
        // stages can still compare with it.
        typed = shownValues(w);
    });
    for (const auto& [field, text] : Typed)
        EXPECT_EQ(typed.value(field), text) << field.toStdString();

    save(s);
    const QJsonArray rows = support::dbfreadRows(target + u"/Korp_sec.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), Code);
    EXPECT_EQ(row[u"ZVIT_GOD"_s].toString(), u"2024"_s);
    // The day is typed first and dbfread gives the year first: 10.05.2024 becomes 2024-05-10, the
    // tenth of May.
    EXPECT_EQ(row[u"DT_PRYZN"_s].toString(), u"2024-05-10"_s);
    EXPECT_EQ(row[u"N_SUD"_s].toString(), u"1"_s);
    // Compared as a number, so "12" and "12.0" both pass whatever decimals the column has.
    EXPECT_EQ(row[u"STAG"_s].toString().toDouble(), 12.0);
    // These fields are stored as they are shown. The date, the experience and the tick are left
    // out because their stored form can differ from the text in the window.
    for (const char* f : {"PIB_SECR", "RNOKPP", "UNZR", "P_NAME", "P_EDRPOU", "E_PHONE", "E_MAIL"})
        EXPECT_EQ(row[QString::fromLatin1(f)].toString(), typed.value(QString::fromLatin1(f))) << f;

    const auto full = xmlRows(u"z:DTSKORP_SEC"_s);
    ASSERT_EQ(full.size(), 1);
    EXPECT_EQ(full[0].value(u"RNOKPP"_s), u"1234567890"_s);
    EXPECT_EQ(full[0].value(u"UNZR"_s), u"19800101-00022"_s);
    EXPECT_EQ(full[0].value(u"PIB_SECR"_s), u"Петренко Олена"_s);
    EXPECT_EQ(full[0].value(u"N_SUD"_s), u"1"_s);
    const auto without = xmlRows(u"z:DTSKORP_SEC"_s, u"ReportNoRNOKPP.xml"_s);
    ASSERT_EQ(without.size(), 1);
    // The attribute itself must be absent. Comparing the value with an empty string would also
    // pass for an attribute that is present but empty.
    EXPECT_FALSE(without[0].contains(u"RNOKPP"_s));
    EXPECT_FALSE(without[0].contains(u"UNZR"_s));
    EXPECT_EQ(without[0].value(u"E_MAIL"_s), u"sec@firma.ua"_s);

    rebuildTarget(s);
    // A new section object is read after the rebuild, so the second window cannot show rows left
    // in the memory of the first one.
    TfAKorp_sec again;
    read(again);
    QMap<QString, QString> shown;
    inWindow(again, u"btn1"_s, [&](QWidget* w) { shown = shownValues(w); });
    EXPECT_EQ(shown, typed);
}

// The check runs twice on one section: first with no rows, then with two rows that lack the same
// fields.
TEST_F(TfAKorp_secTest, EveryRowIsCheckedAfterAnEmptyLineAndAnEmptyTableIsFoundOnce)
{
    TfAKorp_sec s;
    read(s);
    wrongs.beginCheck();
    EXPECT_FALSE(s.Check());
    // The first expected line is the empty one that precedes the heading. A table without rows
    // gets one message and not a message for each field.
    EXPECT_EQ(
        wrongs.lines(),
        (QStringList{QString(), u"2.3. Інформація щодо корпоративного секретаря"_s, u"   Таблиця не заповнена"_s}));
    data::DataSet& ds = s.dataSet();
    // Both rows leave out the e-mail and the code of the former employer. P_NAME, RNOKPP, UNZR and
    // N_SUD are not set either, yet the expected list has no line for them, so the check does not
    // ask for these.
    for (const QString& name : {u"Перший"_s, u"Другий"_s}) {
        ds.append();
        ds.setValue(u"PIB_SECR"_s, name);
        ds.setValue(u"DT_PRYZN"_s, QDate(2024, 5, 10));
        ds.setValue(u"STAG"_s, 3);
        ds.setValue(u"E_PHONE"_s, u"044"_s);
        ds.post();
    }
    wrongs.beginCheck();
    EXPECT_FALSE(s.Check());
    const QStringList twice = {
        u"   Не заповнене поле \"Адреса електронної пошти\""_s,
        u"   Не заповнене поле \"Ідентифікаційний код юридичної особи, де займав попередню посаду\""_s};
    // The heading comes once and the messages once per row: 1 empty line, 1 heading and 2 messages
    // for each of 2 rows make 6 lines. The exact match also shows that beginCheck dropped the
    // lines of the first check.
    EXPECT_EQ(wrongs.lines(),
              QStringList{QString()} + QStringList{u"2.3. Інформація щодо корпоративного секретаря"_s} + twice + twice);
    // Both rows print.
    const QString text = s.PrintFile().join(u"\n"_s);
    EXPECT_TRUE(text.contains(u"Перший"_s) && text.contains(u"Другий"_s));
}

TEST_F(TfAKorp_secTest, ThePrintoutBreaksThePageAndOpensTheChapterAsTheEarlierItemsTicksAsk)
{
    // One combination of earlier items ticked in the report, with what the printout must then
    // start with. The name appears in the failure message, since all cases share one loop.
    struct Case {
        const char* name;
        QSet<QString> ticked;
        bool pageBreak;
        bool chapter;
    };
    // The page break and the heading vary independently, so all four combinations occur. The
    // second and fourth cases differ only by ORGUPR: adding it takes the heading away and brings
    // the page break.
    const QList<Case> cases = {
        {"nothing ticked", {}, true, true},
        {"the bodies without the officials", {u"ORGUPR"_s, u"SUDSPRV"_s}, true, false},
        {"the officials", {u"PERSON_P"_s, u"SHTRAF"_s}, false, false},
        {"the court cases alone", {u"SUDSPRV"_s}, false, true},
    };
    for (const Case& c : cases) {
        TfAKorp_sec s;
        read(s, c.ticked);
        const QStringList list = s.PrintFile(); // no rows: the head alone
        QStringList head;
        LayoutAKorp_secHead(head);
        // Stops the test if the printout is shorter than the head, because the start position
        // given to mid below would then be negative.
        ASSERT_GE(list.size(), head.size()) << c.name;
        // The head is compared with the end of the list, as the page break and the chapter
        // heading, when present, stand before it.
        EXPECT_EQ(list.mid(list.size() - head.size()), head) << c.name;
        EXPECT_EQ(list.first() == u"\\pard\\sect"_s, c.pageBreak) << c.name;
        EXPECT_EQ(list.join(u"\n"_s).contains(u"2. Органи управління та посадові особи"_s), c.chapter) << c.name;
    }
}

TEST_F(TfAKorp_secTest, AReportBefore2010PrintsThatEditionsHeadAloneAndFlagsItsContentsAtTheSave)
{
    TfAKorp_sec s;
    // The context is built by hand to get the year 2009. It must be set before ReadFromTable, and
    // the year decides which edition of the head is printed.
    auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Annual));
    context->edrpou = Code;
    context->year = 2009;
    context->workDir = report;
    s.SetContext(context);
    ASSERT_TRUE(s.ReadFromTable());
    s.dataSet().append();
    s.dataSet().setValue(u"PIB_SECR"_s, u"Петренко"_s);
    s.dataSet().post();
    const QString text = s.PrintFile().join(u"\n"_s);
    EXPECT_TRUE(text.contains(u"14. Інформація щодо посади корпоративного секретаря (для акціонерних товариств)"_s))
        << text.toStdString();
    // The row is in the dataset, but this edition prints only its head, so the name must not
    // appear.
    EXPECT_FALSE(text.contains(u"Петренко"_s));
    EXPECT_EQ(s.spec().flag, u"INF_52"_s);
}

} // namespace
} // namespace vz
