// The older annual report's questionnaire on corporate governance, business description, security
// of debt issues, transaction consents and audit report (issuer 12345678, 2008, templates of
// Annual/cp): each typed into its window as a user does, saved (dbfread), written to Report.xml
// (xmllint), rebuilt from it and shown again; their checks, printouts and upgrades.

#include "annual_current/test_annual_section_support.h"

#include "annual/older/uAAudit.h"
#include "annual/older/uABus_text.h"
#include "annual/older/uACorp65.h"
#include "annual/older/uADeals.h"
#include "annual/older/uAGar_to.h"
#include "framework/sections/RtfText.h"
#include "platform/Format.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::annualtest;

namespace {

// Fixture for sections taken from a saved folder back to a shown window. The base supplies the
// folders report, target and old, the error list and the helpers that save, rebuild and read back.
// A round trip runs in a fixed order: save, rebuildTarget, own.reset, pointModules(target), then a
// fresh section, so that what is shown at the end can come from the rebuilt tables and not from
// the first section's memory.
class OlderSectionRoad : public AnnualSectionTest {
protected:
    // Set in the constructor because gtest runs SetUp after it, so the year and the template
    // folder are in place before the base prepares anything.
    OlderSectionRoad()
    {
        year = 2008;
        templates = u"Annual/cp"_s;
    }

    // The sections of a class of their own, opened over the report folder.
    template <class S>
    S& openOwn()
    {
        // The raw pointer keeps the concrete type for the return value, since own knows it as a
        // plain Section. The reset destroys the section opened before, so a reference from an
        // earlier call is dead once this is called again.
        auto* s = new S();
        own.reset(s);
        read(*s, ticked);
        return *s;
    }

    // beginCheck comes before Check and the lines are read after it, so the pair describes this
    // one run even when a test checks the same section twice.
    std::pair<bool, QStringList> check(Section& s)
    {
        wrongs.beginCheck();
        const bool ok = s.Check();
        return {ok, wrongs.lines()};
    }

    // The gtest ASSERT macros need a function returning void, which is why the helpers return
    // nothing. A failed one leaves this helper but not the calling test.
    static void choose(QWidget* w, const QString& name, const QString& text)
    {
        auto* c = support::childOf<QComboBox>(w, name);
        ASSERT_NE(c, nullptr) << name.toStdString();
        c->setFocus();
        const int at = c->findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        // One key press moves one entry, up or down depending on which side the wanted entry lies.
        // With nothing chosen the index is -1, so Down is pressed first: reaching entry 1 takes
        // two presses. The limit of ten keeps a box that ignores keys from hanging the test.
        for (int i = 0; i < 10 && c->currentIndex() != at; ++i)
            QTest::keyClick(c, c->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
    }

    static void type(QWidget* w, const QString& name, const QString& text)
    {
        // Looked up as a plain QWidget, so one helper serves fields of different classes, among
        // them the QPlainTextEdit ZZA_Q5.
        auto* box = support::childOf<QWidget>(w, name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        box->setFocus();
        support::typeText(box, text);
    }

    // The index counts from 0, so page 1 is the second tab.
    static void page(QWidget* w, int index)
    {
        auto* tabs = w->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentIndex(index);
    }

    void TearDown() override
    {
        // The section goes before the base takes down what it was read over. Left to the member's
        // own destructor it would outlive that, since members die with the fixture object, after
        // TearDown.
        own.reset();
        AnnualSectionTest::TearDown();
    }

    // Codes of the sections that count as ticked in the contents, handed to each read. It is empty
    // unless a test fills it, and it has to be filled before the read.
    QSet<QString> ticked;
    std::unique_ptr<Section> own;
};

TEST_F(OlderSectionRoad, TheQuestionnaireSavesNoForEveryUnansweredYesNoKeepsCountsEmptyAndComesBackFromReportXml)
{
    TfACorp65& q = openOwn<TfACorp65>();
    inWindow(q, u"Button1"_s, [](QWidget* w) {
        choose(w, u"ZZA_Q2"_s, u"так"_s);
        choose(w, u"ZZA_Q6"_s, u"так"_s);
        type(w, u"ZZA_Q5"_s, u"Нотаріус {1}"_s);
        // "ні" clears the other body's name, and "так" again does not bring it back.
        choose(w, u"ZZA_Q6"_s, u"ні"_s);
        EXPECT_TRUE(support::childOf<QPlainTextEdit>(w, u"ZZA_Q5"_s)->toPlainText().isEmpty());
        EXPECT_FALSE(support::childOf<QWidget>(w, u"ZZA_Q5"_s)->isEnabled());
        choose(w, u"ZZA_Q6"_s, u"так"_s);
        EXPECT_TRUE(support::childOf<QPlainTextEdit>(w, u"ZZA_Q5"_s)->toPlainText().isEmpty());
        // The fields named OUP_ are on the later pages: OUP_Q17, OUP_Q18W and OUP_Q23 on page 1,
        // OUP_Q60W on page 2.
        page(w, 1);
        type(w, u"OUP_Q17"_s, u"1000"_s);
        type(w, u"OUP_Q18W"_s, u"Робота добра"_s);
        choose(w, u"OUP_Q23"_s, u"так, введено посаду ревізора"_s);
        page(w, 2);
        type(w, u"OUP_Q60W"_s, u"Рада добра"_s);
    });
    save(q);
    // A table without rows gives an empty object here, whose fields all read as empty text. The
    // expectations of an empty string would pass on that too, so they count only beside those that
    // expect a value from the same row.
    const QJsonObject zza = tableRows(target + u"/Corp_zza.dbf"_s).value(0);
    // Yes is stored as 1 and no as 2: ZZA_Q2 was answered with yes, ZZA_Q3 was not touched and
    // still gets 2. OUP_Q23 has more than two answers, and the one chosen is stored as 3.
    EXPECT_EQ(zza[u"ZZA_Q2"_s].toString(), u"1"_s);
    EXPECT_EQ(zza[u"ZZA_Q3"_s].toString(), u"2"_s);
    EXPECT_EQ(zza[u"ZZA_Q6"_s].toString(), u"1"_s);
    EXPECT_EQ(zza[u"ZZA_SVB"_s].toString(), u"2"_s);
    EXPECT_EQ(zza[u"ZV1_RIK"_s].toString(), QString());
    const QJsonObject ou1 = tableRows(target + u"/Corp_ou1.dbf"_s).value(0);
    EXPECT_EQ(ou1[u"OUP_Q17"_s].toString(), u"1000"_s);
    EXPECT_EQ(ou1[u"OUP_Q11"_s].toString(), QString()); // a count left empty stays empty
    EXPECT_EQ(ou1[u"OUP_Q23"_s].toString(), u"3"_s);
    EXPECT_EQ(ou1[u"OUP_Q21Y"_s].toString(), u"2"_s);
    EXPECT_EQ(tableRows(target + u"/Corp_ou2.dbf"_s).value(0)[u"OUP_Q32Z"_s].toString(), u"2"_s);
    const QJsonObject ziv = tableRows(target + u"/Corp_ziv.dbf"_s).value(0);
    EXPECT_EQ(ziv[u"ZIK_Q51"_s].toString(), u"2"_s);
    EXPECT_EQ(ziv[u"ZIK_Q501"_s].toString(), QString());
    EXPECT_EQ(tableRows(target + u"/Corp_upr.dbf"_s).size(), 1);
    // A .dbt file holds the memo texts of a dBASE table, so this expects the save to leave no memo
    // file beside Corp_ou2.dbf.
    EXPECT_FALSE(QFile::exists(target + u"/Corp_ou2.dbt"_s));

    // The renamed attributes of Report.xml.
    EXPECT_EQ(xmlRows(u"z:DTSCORP_ZZA"_s).value(0).value(u"ZZA_Q8A_SVB"_s), u"2"_s);
    EXPECT_EQ(xmlRows(u"z:DTSCORP_ZZA"_s).value(0).value(u"ZZA_Q8B_ORD"_s), QString());
    // The table fields OUP_Q18W and OUP_Q60W go into the XML as OUP_Q18VW and OUP_Q60VW. The
    // rebuild has to map them back, which the reopened section proves by finding both texts under
    // the table names.
    EXPECT_EQ(xmlRows(u"z:DTSCORP_OU1"_s).value(0).value(u"OUP_Q18VW"_s), u"Робота добра"_s);
    EXPECT_EQ(xmlRows(u"z:DTSCORP_OU3"_s).value(0).value(u"OUP_Q60VW"_s), u"Рада добра"_s);
    for (const char* e : {"z:DTSCORP_OU2", "z:DTSCORP_ZIV"})
        EXPECT_EQ(xmlRows(QString::fromLatin1(e)).size(), 1) << e;

    // The printout: a count of 1000 as it stands, "Ні" marked for every default.
    const QString printed = q.PrintFile().join(QString());
    EXPECT_TRUE(printed.contains(u"1000"_s));
    // 1E3 is the same number in exponent form. Finding 1000 alone would not rule out that another
    // place prints it this way.
    EXPECT_FALSE(printed.contains(u"1E3"_s));
    EXPECT_TRUE(printed.contains(u"так, введено посаду ревізора"_s));

    // rebuildTarget still needs the section, so it runs before the reset. From own.reset() on, q
    // refers to a destroyed object and must not be used.
    rebuildTarget(q);
    own.reset();
    pointModules(target);
    TfACorp65& again = openOwn<TfACorp65>();
    // The data sets are numbered by table: 0 is Corp_zza, 1 is Corp_ou1, 3 is the one holding
    // OUP_Q60W and 4 is Corp_ziv.
    EXPECT_EQ(FieldText(again.dataSet(1), u"OUP_Q17"_s), u"1000"_s);
    EXPECT_EQ(FieldText(again.dataSet(1), u"OUP_Q18W"_s), u"Робота добра"_s);
    EXPECT_EQ(FieldText(again.dataSet(3), u"OUP_Q60W"_s), u"Рада добра"_s);
    EXPECT_EQ(FieldText(again.dataSet(0), u"ZZA_Q8_N"_s), u"2"_s);
    inWindow(again, u"Button1"_s, [](QWidget* w) {
        EXPECT_EQ(support::childOf<QComboBox>(w, u"ZZA_Q2"_s)->currentText(), u"так"_s);
        EXPECT_EQ(support::childOf<QComboBox>(w, u"ZZA_Q3"_s)->currentText(), u"ні"_s);
    });
}

TEST_F(OlderSectionRoad, AnUntouchedQuestionnairePrintsEveryMarkUnderNoAndChecksNothing)
{
    TfACorp65& q = openOwn<TfACorp65>();
    save(q);
    const QString printed = q.PrintFile().join(QString());
    // Marks under "Ні" only: every mark-pair row has its first cell empty.
    EXPECT_TRUE(printed.contains(u"\\cell X\\cell"_s)) << printed.left(400).toStdString();
    // One correct row is enough for the line above, while this one fails on a single row that has
    // its mark in the first cell.
    EXPECT_FALSE(printed.contains(u"X\\cell \\cell"_s));
    EXPECT_TRUE(printed.contains(u"Звіт про корпоративне управління"_s));
    // The list must be wholly empty. Other sections leave their heading there even when their
    // check passes, so the result alone would not show this.
    wrongs.beginCheck();
    EXPECT_TRUE(q.Check());
    EXPECT_TRUE(wrongs.lines().isEmpty());
}

TEST_F(OlderSectionRoad, AnEarlierQuestionnaireIsUpgradedKeepingItsAnswers)
{
    // Both tables are laid in the report folder before the section is opened, because opening is
    // what upgrades them. They lack OUP_Q18C and ZZA_EXO, which must exist afterwards beside the
    // carried answers 12 and 1.
    layTable(report, u"Corp_ou1"_s, {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"OUP_Q17"_s, 'N', 5}},
             {{Code, 2008, 12}});
    layTable(report, u"Corp_zza"_s, {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"ZZA_Q2"_s, 'N', 1}},
             {{Code, 2008, 1}});
    TfACorp65& q = openOwn<TfACorp65>();
    EXPECT_EQ(FieldText(q.dataSet(1), u"OUP_Q17"_s), u"12"_s);
    EXPECT_EQ(FieldText(q.dataSet(0), u"ZZA_Q2"_s), u"1"_s);
    EXPECT_TRUE(q.dataSet(1).findField(u"OUP_Q18C"_s).has_value());
    EXPECT_TRUE(q.dataSet(0).findField(u"ZZA_EXO"_s).has_value());
    // Looks for copies of the old tables set aside during the upgrade. Comparing the start of the
    // name without regard to case covers the .dbf and the .dbt in any spelling.
    for (const QString& f : QDir(report).entryList(QDir::Files))
        EXPECT_FALSE(f.startsWith(u"Corpou1O"_s, Qt::CaseInsensitive) || f.startsWith(u"CorpzzaO"_s, Qt::CaseInsensitive))
            << f.toStdString();
}

TEST_F(OlderSectionRoad, LastYearsQuestionnaireFillsTheTablesItHasAndKeepsTheOthers)
{
    layTable(old, u"Corp_ziv"_s, {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"ZIK_Q56"_s, 'N', 1}},
             {{Code, 2007, 1}});
    // Corp_ou2 is laid without a row, to show that a table which exists but is empty does not
    // count as something loaded.
    layTable(old, u"Corp_ou2"_s, {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"OUP_Q33"_s, 'N', 1}}, {});
    TfACorp65& q = openOwn<TfACorp65>();
    // This row has no counterpart in last year's folder, so the load must leave it alone; it is
    // checked below with its value 4.
    addRow(q.dataSet(1), {{u"OUP_Q17"_s, 4}});
    EXPECT_EQ(q.LoadOldTable(old, report), 1);
    EXPECT_EQ(FieldText(q.dataSet(4), u"ZIK_Q56"_s), u"1"_s);
    // The answer comes from the row of 2007, but the row is rekeyed to the year of this report.
    EXPECT_EQ(FieldText(q.dataSet(4), u"ZVIT_GOD"_s), u"2008"_s);
    EXPECT_EQ(FieldText(q.dataSet(1), u"OUP_Q17"_s), u"4"_s);
    QFile::remove(old + u"/Corp_ziv.dbf"_s);
    EXPECT_EQ(q.LoadOldTable(old, report), 0); // only an empty table left
}

TEST_F(OlderSectionRoad, TheBusinessDescriptionFindsEveryEmptyTextInOrderAndScalesItsMemosAlike)
{
    TfABus_text& b = openOwn<TfABus_text>();
    {
        const auto [ok, lines] = check(b);
        EXPECT_FALSE(ok);
        // The heading and 19 empty fields make 20 lines. This has to be an ASSERT because the last
        // index, 19, is read just below.
        ASSERT_EQ(lines.size(), 20);
        EXPECT_EQ(lines[0], u"13. Опис бізнесу:"_s);
        EXPECT_EQ(lines[1], u"   Не заповнене поле \"Важливі події розвитку\""_s);
        EXPECT_EQ(lines[3], u"   Не заповнене поле \"Інформація про cередньооблікову чисельність штатних працівників...\""_s);
        EXPECT_EQ(lines[19], u"   Не заповнене поле \"Інша інформація\""_s);
    }
    inWindow(b, u"Button1"_s, [](QWidget* w) {
        type(w, u"HISTORY"_s, u"Злиття {2005}"_s);
        auto* history = support::childOf<QPlainTextEdit>(w, u"HISTORY"_s);
        // The starting size is read from the window and not assumed, since it depends on the font
        // in use. One press adds two points, and INSHE, which was not typed into, must follow.
        const int size = history->font().pointSize();
        support::clickButton(w, u"sbScalePlus"_s);
        EXPECT_EQ(history->font().pointSize(), size + 2);
        EXPECT_EQ(support::childOf<QPlainTextEdit>(w, u"INSHE"_s)->font().pointSize(), size + 2);
        // Twenty presses of two points would take off 40, more than an ordinary font has, so the
        // bound of 8 below holds only if the scaling stops by itself. The last comparison shows
        // that the memos stay equal there too.
        for (int i = 0; i < 20; ++i)
            support::clickButton(w, u"sbScaleMinus"_s);
        EXPECT_GE(history->font().pointSize(), 8);
        EXPECT_EQ(support::childOf<QPlainTextEdit>(w, u"DOSLID"_s)->font().pointSize(), history->font().pointSize());
    });
    const QString printed = b.PrintFile().join(QString());
    // Braces open and close groups in RTF, so a typed one has to be escaped in the print. The
    // table and Report.xml below must hold the text as typed, because escaping belongs to the
    // print alone.
    EXPECT_TRUE(printed.contains(TextToRtf(u"Злиття {2005}"_s)));
    EXPECT_FALSE(printed.contains(u"{2005}"_s));
    save(b);
    EXPECT_EQ(tableRows(target + u"/Bus_text.dbf"_s).value(0)[u"HISTORY"_s].toString(), u"Злиття {2005}"_s);
    EXPECT_EQ(xmlRows(u"z:DTSBUS_TEXT"_s).value(0).value(u"HISTORY"_s), u"Злиття {2005}"_s);
    rebuildTarget(b);
    own.reset();
    pointModules(target);
    EXPECT_EQ(FieldText(openOwn<TfABus_text>().dataSet(), u"HISTORY"_s), u"Злиття {2005}"_s);
}

TEST_F(OlderSectionRoad, AnEarlierBusinessDescriptionLeavesItsAuditTextBehind)
{
    // A layout with one memo the template also has and one it does not. HISTORY must be carried
    // over, while AUDIT disappears with its text.
    layTable(report, u"Bus_text"_s,
             {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"HISTORY"_s, 'M'}, {u"AUDIT"_s, 'M'}},
             {{Code, 2008, u"Злиття"_s, u"Висновок"_s}});
    TfABus_text& b = openOwn<TfABus_text>();
    EXPECT_EQ(FieldText(b.dataSet(), u"HISTORY"_s), u"Злиття"_s);
    EXPECT_FALSE(b.dataSet().findField(u"AUDIT"_s).has_value());
    EXPECT_FALSE(QFile::exists(report + u"/BustextO.dbf"_s));
}

TEST_F(OlderSectionRoad, TheSecurityOfDebtIssuesIsTypedSavedAndShownAgainFromReportXml)
{
    {
        open(TfAGar_to::record(), report);
        const auto [ok, lines] = check(*section);
        EXPECT_FALSE(ok);
        EXPECT_EQ(lines, (QStringList{u"15. Інформація про забезпечення випуску боргових цінних паперів:"_s,
                                      u"   Таблиця не заповнена"_s}));
    }
    // The seven cells of the row are given by position and the memo by its field name. The
    // expected values name just some of the fields, with the braces of the memo unescaped as in
    // any stored text.
    road({.record = TfAGar_to::record,
          .rows = {{{u"01.02.2007"_s, u"12/1/07"_s, u"1000000"_s, u"порука"_s, u"ТОВ Гарант"_s, u"87654321"_s,
                     u"500000"_s},
                    {{u"OPYS"_s, u"Порука {повна}"_s}}}},
          .memos = {u"OPYS"_s},
          .stored = {{{u"G_NAME"_s, u"ТОВ Гарант"_s}, {u"VYD_ZAB"_s, u"порука"_s}, {u"OPYS"_s, u"Порука {повна}"_s}}},
          .written = {{{u"G_EDRPOU"_s, u"87654321"_s}, {u"SUM_ZAB"_s, u"500000"_s}}}});
    const QString printed = section->PrintFile().join(QString());
    EXPECT_TRUE(printed.contains(u"ТОВ Гарант"_s));
    // The print ends with a paragraph and no \sect, so it does not end the page section it stands
    // in.
    EXPECT_TRUE(printed.endsWith(u"\\pard\\par"_s));
}

TEST_F(OlderSectionRoad, AnEarlierSecurityTableLeavesTheGuarantorsAddressBehind)
{
    layTable(report, u"Gar_to"_s,
             {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"G_NAME"_s, 'C', 254}, {u"G_ADRES"_s, 'C', 254}},
             {{Code, 2008, u"Гарант"_s, u"Київ"_s}});
    open(TfAGar_to::record(), report);
    EXPECT_EQ(FieldText(ds(), u"G_NAME"_s), u"Гарант"_s);
    EXPECT_FALSE(ds().findField(u"G_ADRES"_s).has_value());
    EXPECT_FALSE(QFile::exists(report + u"/_gar_to.dbf"_s));
}

TEST_F(OlderSectionRoad, TheTransactionConsentsCloseChapterTwelveOnALandscapeSection)
{
    const QString chapter = u"XII. Інформація про господарську та фінансову діяльність емітента"_s;
    // \sect ends the section before and \sectd starts the next from default settings. The sizes
    // are in twips, 1440 to an inch: 16838 by 11906 is A4 lying on its side.
    const QString landscape = u"\\pard\\sect \\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 "_s;
    struct Case {
        QSet<QString> ticked;
        bool bcHeading, bcCloses, wiHeading;
    };
    // The cases follow three rules. The first section prints the chapter heading unless TfACvrp is
    // ticked, and it closes the landscape section only when TfADeal_wi is not there to do so. The
    // second prints the heading when neither TfACvrp nor TfADeal_bc is ticked, and closes the
    // section in all four cases.
    for (const Case& c : {Case{{u"TfADeal_bc"_s, u"TfADeal_wi"_s}, true, false, false},
                          Case{{u"TfADeal_wi"_s}, true, false, true},
                          Case{{u"TfADeal_bc"_s}, true, true, false},
                          Case{{u"TfACvrp"_s, u"TfADeal_bc"_s, u"TfADeal_wi"_s}, false, false, false}}) {
        ticked = c.ticked;
        Section& bc = *(own = std::make_unique<Section>(TfADeal_bc::record()));
        read(bc, ticked);
        const QString bcText = bc.PrintFile().join(QString());
        EXPECT_TRUE(bcText.startsWith(landscape));
        // Counted and not just searched for, so a heading printed twice fails as well.
        EXPECT_EQ(bcText.count(chapter), c.bcHeading ? 1 : 0);
        EXPECT_EQ(bcText.endsWith(u"\\pard\\sect\\sectd"_s), c.bcCloses);
        // The assignment destroys the section bc refers to, so its text is taken before this line.
        Section& wi = *(own = std::make_unique<Section>(TfADeal_wi::record()));
        read(wi, ticked);
        const QString wiText = wi.PrintFile().join(QString());
        EXPECT_EQ(wiText.count(chapter), c.wiHeading ? 1 : 0);
        EXPECT_TRUE(wiText.endsWith(u"\\pard\\sect\\sectd"_s));
    }
}

TEST_F(OlderSectionRoad, ADecisionIsCheckedAfterAnEmptyLineKeepsItsRowsThroughEveryReadAndIsNeverCarriedOver)
{
    open(TfADeal_bc::record(), report);
    addRow(ds(), {{u"DECSRC"_s, u"Наглядова рада"_s}, {u"VALUE"_s, 1234567.5}});
    const auto [ok, lines] = check(*section);
    EXPECT_FALSE(ok);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], u"14. 7) Інформація про прийняття рішення про надання згоди на вчинення значних правочинів"_s);
    // The empty line and the heading come first, then one line for each of the five fields the row
    // above leaves empty.
    EXPECT_EQ(lines.size(), 2 + 5) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"   Не заповнене поле \"Зміст інформації в описовій формі\""_s));
    save(*section);
    // Read twice from the saved folder, since a first read that altered or dropped the row would
    // show only in the second.
    for (int i = 0; i < 2; ++i) {
        pointModules(target);
        open(TfADeal_bc::record(), target);
        EXPECT_EQ(FieldText(ds(), u"DECSRC"_s), u"Наглядова рада"_s);
    }
    EXPECT_FALSE(QFile::exists(target + u"/dealbc.dbf"_s));
    // The folder stands in for last year's as well and surely holds a row, so the result 0 means
    // that decisions are not taken over, and not that there were none.
    EXPECT_EQ(section->LoadOldTable(target, target), 0);
    const QString printed = section->PrintFile().join(QString());
    EXPECT_TRUE(printed.contains(fmt::FormatFloat(u"#,##0.#####"_s, 1234567.5)));
}

TEST_F(OlderSectionRoad, TheAuditReportIsCheckedInItsOrderPrintedAndWrittenUnderItsRenamedAttributes)
{
    TfAAudit& a = openOwn<TfAAudit>();
    {
        const auto [ok, lines] = check(a);
        EXPECT_FALSE(ok);
        EXPECT_EQ(lines, (QStringList{u"29. Текст аудиторського висновку (звіту):"_s, u"   Таблиця не заповнена"_s}));
    }
    inWindow(a, u"btn1"_s, [](QWidget* w) {
        type(w, u"NAMEAUD"_s, u"ТОВ Аудит {плюс}"_s);
        type(w, u"EDRPOUAU"_s, u"11223344"_s);
        type(w, u"CHMB_QSN"_s, u"0123"_s);
        type(w, u"AUD_SVCN"_s, u"7"_s);
        type(w, u"SVID_NUM"_s, u"55"_s);
        type(w, u"AUD_FEE"_s, u"12500"_s);
        choose(w, u"AUD_OPIN"_s, u"із застереженням"_s);
    });
    {
        const auto [ok, lines] = check(a);
        EXPECT_FALSE(ok);
        const qsizetype to = lines.indexOf(u"   Не заповнене поле \"Звітний період, за який проведений аудит фінансової "
                                           u"звітності: До\""_s);
        const qsizetype from = lines.indexOf(u"   Не заповнене поле \"Звітний період, за який проведений аудит "
                                             u"фінансової звітності: З\""_s);
        // indexOf gives -1 for a missing line and the heading has place 0, so to > 0 rules out
        // both. The end of the period must be reported directly before its start.
        EXPECT_TRUE(to > 0 && from == to + 1) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines.contains(u"   Не заповнене поле \"Текст аудиторського висновку (звіту)\""_s));
    }
    const QString printed = a.PrintFile().join(QString());
    EXPECT_TRUE(printed.contains(u"02 - із застереженням"_s)) << printed.toStdString();
    // Of the registration data just the number 55 was typed; the other labels stay in the sentence
    // with nothing after them.
    EXPECT_TRUE(printed.contains(u"Реєстраційний номер , серія ,  номер 55, дата видачі , строк дії "_s));
    EXPECT_TRUE(printed.contains(fmt::FormatFloat(u"#,##0.00"_s, 12500)));
    EXPECT_TRUE(printed.contains(TextToRtf(u"ТОВ Аудит {плюс}"_s)));
    const QString publication = a.PrintPublicationFile().join(QString());
    EXPECT_TRUE(publication.contains(u"ідентифікаційний код юридичної особи аудиторської фірми"_s));
    EXPECT_TRUE(publication.contains(TextToRtf(u"ТОВ Аудит {плюс}"_s) + u", 11223344"_s));
    save(a);
    // Three table fields get longer names in the XML: EDRPOUAU becomes EDRPOUAUD, CHMB_QSN becomes
    // CHMB_QSNM and AUD_SVCN becomes AUD_SVCNM. The reopened section at the end shows the first
    // two mapped back. The value 0123 also proves that the number travels as text, since its
    // leading zero survives.
    const QMap<QString, QString> row = xmlRows(u"z:DTSAUDIT"_s).value(0);
    EXPECT_EQ(row.value(u"EDRPOUAUD"_s), u"11223344"_s);
    EXPECT_EQ(row.value(u"CHMB_QSNM"_s), u"0123"_s);
    EXPECT_EQ(row.value(u"AUD_SVCNM"_s), u"7"_s);
    rebuildTarget(a);
    own.reset();
    pointModules(target);
    TfAAudit& again = openOwn<TfAAudit>();
    EXPECT_EQ(FieldText(again.dataSet(), u"EDRPOUAU"_s), u"11223344"_s);
    EXPECT_EQ(FieldText(again.dataSet(), u"CHMB_QSN"_s), u"0123"_s);
}

TEST_F(OlderSectionRoad, TheAuditInformationIsWrittenAsItsDatasetNamesIt)
{
    TfAAuditinfo& a = openOwn<TfAAuditinfo>();
    addRow(a.dataSet(), {{u"NAMEAUD"_s, u"Аудитор"_s}, {u"AUD_REPF"_s, QDate(2008, 12, 31)}});
    save(a);
    const QMap<QString, QString> row = xmlRows(u"z:DTSAUDITINFO"_s).value(0);
    EXPECT_EQ(row.value(u"NAMEAUD"_s), u"Аудитор"_s);
    // AUD_REPF is written as AUD_REPFID. Only its presence is tested, so the test does not fix the
    // form of the date.
    EXPECT_TRUE(row.contains(u"AUD_REPFID"_s));
    EXPECT_TRUE(a.PrintPublicationFile().join(QString()).contains(u"4. Найменування, код за ЄДРПОУ"_s));
    const auto [ok, lines] = check(a);
    EXPECT_EQ(lines.first(), u"28. Відомості про аудиторський висновок (звіт):"_s);
    // The text of the audit report is asked for by the other audit section, so this check must not
    // mention it.
    EXPECT_FALSE(lines.contains(u"   Не заповнене поле \"Текст аудиторського висновку (звіту)\""_s));
}

} // namespace
