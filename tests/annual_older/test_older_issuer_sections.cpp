// The issuer and securities sections of the older annual report as a user meets them, over a
// report folder laid from the older templates (issuer 12345678, 2008): each typed into its window,
// saved (dbfread), written to Report.xml (xmllint), rebuilt from it and shown again; the rules of
// their checks, the carry-over of the dividends, the upgrade of an officers' table of an earlier
// shape, and the headings of part X by the ticks of its members.

#include "annual/older/uADyvidend65.h"
#include "annual/older/uAOblig.h"
#include "annual/older/uAObslug.h"
#include "annual/older/uAOwner_po.h"
#include "annual/older/uAPaper_dr.h"
#include "annual/older/uAPerson_p.h"
#include "annual/older/uAPohidcp.h"
#include "annual/older/uAZasn.h"
#include "annual/older/uAZbory.h"
#include "annual_current/test_annual_section_support.h"
#include "framework/sections/RtfText.h"
#include "framework/rules/SecuritiesRules.h"

#include "platform/data/DataSetModel.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::annualtest;

namespace {

// Adds to the shared fixture the older report folder, made() for a section of a given class, and
// check() for a verdict together with its lines.
class OlderIssuerSections : public AnnualSectionTest {
protected:
    OlderIssuerSections()
    {
        // Set in the constructor, which runs before SetUp(), so the choice of templates and year
        // is in place before anything else of the test.
        templates = u"Annual/cp"_s;
        year = 2008;
    }

    // A section of the class read over the report folder, its neighbours in `ticked` ticked.
    template <class S>
    std::unique_ptr<S> made(const QSet<QString>& ticked = {})
    {
        // Built as its own class S, so a test can call methods that class has, such as
        // GetPayList(). Tests of rules that come with the record alone build a plain Section from
        // record() instead.
        auto s = std::make_unique<S>();
        read(*s, ticked);
        return s;
    }

    std::pair<bool, QStringList> check(tBaseForm& s)
    {
        // beginCheck() starts the list anew, so the lines belong to this check alone. The
        // section's heading is kept at index 0 and the findings begin at index 1.
        wrongs.beginCheck();
        const bool ok = s.Check();
        return {ok, wrongs.lines()};
    }
};

TEST_F(OlderIssuerSections, TheOfficersComeBackFromReportXml)
{
    // Cells are given by column, a null string keeping the place of a column left without a text;
    // memos are given by name. The stored values are the table's own form of the typed ones: 30
    // reads back as 30.0 and 01.02.2008 as 2008-02-01.
    road({.record = TfAPerson_p::record,
          .rows = {{{QString(), u"Голова правлiння"_s, u"Петренко Петро Петрович"_s, QString(), u"1960"_s,
                     u"вища"_s, u"30"_s, u"01.02.2008"_s, u"5 рокiв"_s},
                    {{u"PO_POSAD"_s, u"ПАТ {Зоря}, директор"_s}, {u"OPYS"_s, u"Обраний загальними зборами"_s}}}},
          .memos = {u"PO_POSAD"_s, u"OPYS"_s},
          .stored = {{{u"POSADA"_s, u"Голова правлiння"_s},
                      {u"RIK"_s, u"1960"_s},
                      {u"STAGE"_s, u"30.0"_s},
                      {u"DAT_OBR"_s, u"2008-02-01"_s},
                      {u"PO_POSAD"_s, u"ПАТ {Зоря}, директор"_s}}},
          .written = {{{u"P_I_B"_s, u"Петренко Петро Петрович"_s}, {u"OPYS"_s, u"Обраний загальними зборами"_s}}}});
}

TEST_F(OlderIssuerSections, TheOfficersHoldingsComeBackFromReportXml)
{
    road({.record = TfAOwner_po::record,
          .rows = {{{QString(), u"Голова правлiння"_s, u"Петренко П.П."_s, QString(), u"100"_s, u"0,5"_s, u"100"_s,
                     u"0"_s, u"0"_s, u"0"_s}}},
          .stored = {{{u"O_POSADA"_s, u"Голова правлiння"_s}, {u"O_SHARES"_s, u"100"_s}, {u"O_SHARE"_s, u"0.5"_s}}},
          .written = {{{u"O_PIB"_s, u"Петренко П.П."_s}, {u"O_SHARE"_s, u"0.5"_s}}}});
}

TEST_F(OlderIssuerSections, TheFoundersComeBackFromReportXml)
{
    // Set before road() runs, for this section's window goes by btn1 and not by the name the
    // fixture starts with.
    okButton = u"btn1"_s;
    // The postal code is text, so 01001 keeps its leading zero, while the share 40,5 is a number
    // and is read back as 40.5.
    road({.record = TfAZasn::record,
          .rows = {{{u"ТОВ Засновник"_s, u"87654321"_s, QString(), QString(), u"Шевченкiвський"_s, u"01001"_s,
                     u"Киiв"_s, u"вул. Хрещатик, 1"_s, u"40,5"_s}}},
          .stored = {{{u"O_NAME"_s, u"ТОВ Засновник"_s}, {u"O_POST"_s, u"01001"_s}, {u"O_SHARE"_s, u"40.5"_s}}},
          .written = {{{u"O_EDRPOU"_s, u"87654321"_s}, {u"O_STREET"_s, u"вул. Хрещатик, 1"_s}}}});
}

TEST_F(OlderIssuerSections, TheGeneralMeetingsComeBackFromReportXml)
{
    road({.record = TfAZbory::record,
          .rows = {{{QString(), u"15.04.2008"_s, u"75,5"_s}, {{u"OPYS"_s, u"Затверджено звiт"_s}}}},
          .memos = {u"OPYS"_s},
          .stored = {{{u"DAT_ZBOR"_s, u"2008-04-15"_s}, {u"KV_ZBOR"_s, u"75.5"_s}, {u"OPYS"_s, u"Затверджено звiт"_s}}},
          .written = {{{u"KV_ZBOR"_s, u"75.5"_s}, {u"OPYS"_s, u"Затверджено звiт"_s}}}});
}

TEST_F(OlderIssuerSections, TheDividendsComeBackFromReportXml)
{
    road({.record = TfADyvidend65::record,
          .rows = {{{}, {{u"OPYS"_s, u"Дивiденди не нараховувались"_s}}}},
          .memos = {u"OPYS"_s},
          .grid = false,
          .stored = {{{u"OPYS"_s, u"Дивiденди не нараховувались"_s}}},
          .written = {{{u"OPYS"_s, u"Дивiденди не нараховувались"_s}}}});
}

TEST_F(OlderIssuerSections, TheServiceProvidersComeBackFromReportXml)
{
    road({.record = TfAObslug::record,
          .rows = {{{u"ПрАТ Реeстратор"_s, QString(), u"11223344"_s, QString(), QString(), QString(), u"01001"_s,
                     u"Киiв"_s, u"вул. Сiчових Стрiльцiв, 2"_s, u"АВ 123456"_s, u"НКЦПФР"_s, u"01.03.2007"_s,
                     u"044 1234567"_s, u"044 7654321"_s, u"ведення реeстру"_s},
                    {{u"OPYS"_s, u"Реeстратор власникiв"_s}}}},
          .memos = {u"OPYS"_s},
          .stored = {{{u"OB_NAME"_s, u"ПрАТ Реeстратор"_s}, {u"OB_D_GOS"_s, u"2007-03-01"_s}, {u"OB_FAX"_s, u"044 7654321"_s}}},
          .written = {{{u"OBEDRPOU"_s, u"11223344"_s}, {u"VYD_DIY"_s, u"ведення реeстру"_s}}}});
}

TEST_F(OlderIssuerSections, TheBondsComeBackFromReportXml)
{
    // The memo box is called DBMemo1 but belongs to the field OPYS, so it is typed under the one
    // name and looked up in the table under the other.
    road({.record = TfAOblig::record,
          .rows = {{{u"01.02.2007"_s, u"12/2/07"_s, u"ДКЦПФР"_s, u"1000"_s, u"500"_s, QString(), QString(), u"500000"_s,
                     u"12,5"_s, u"щокварталу"_s, u"62500"_s, u"01.02.2010"_s},
                    {{u"DBMemo1"_s, u"Процентнi облiгацii серii А"_s}}}},
          .memos = {u"DBMemo1"_s},
          .stored = {{{u"NS_OBL"_s, u"12/2/07"_s}, {u"PR_OBL"_s, u"12.5"_s}, {u"OPYS"_s, u"Процентнi облiгацii серii А"_s}}},
          .written = {{{u"ORG_OBL"_s, u"ДКЦПФР"_s}, {u"TERM_OBL"_s, u"щокварталу"_s}}}});
}

TEST_F(OlderIssuerSections, TheOtherSecuritiesComeBackFromReportXml)
{
    // The typed 100000 reads back from the table with a fraction, 100000.0, while Report.xml
    // carries the 50000 without one.
    road({.record = TfAPaper_dr::record,
          .rows = {{{u"01.02.2007"_s, QString(), u"100000"_s, u"50000"_s},
                    {{u"UMOV_PAP"_s, u"Погашення у 2010"_s}, {u"OPYS"_s, u"Векселi"_s}}}},
          .memos = {u"UMOV_PAP"_s, u"OPYS"_s},
          .stored = {{{u"OBS_PAP"_s, u"100000.0"_s}, {u"UMOV_PAP"_s, u"Погашення у 2010"_s}}},
          .written = {{{u"ROZM_PAP"_s, u"50000"_s}, {u"OPYS"_s, u"Векселi"_s}}}});
}

TEST_F(OlderIssuerSections, TheDerivativesComeBackFromReportXml)
{
    road({.record = TfAPohidcp::record,
          .rows = {{{u"01.02.2007"_s, u"5/1/07"_s, QString(), QString(), u"А"_s, u"1 рiк"_s, u"2 роки"_s, u"2009"_s,
                     u"1500000"_s, u"2,5"_s},
                    {{u"kl_opc"_s, u"Акцii емiтента"_s}}}},
          .memos = {u"kl_opc"_s},
          .stored = {{{u"NS_PCP"_s, u"5/1/07"_s}, {u"KL_PCP"_s, u"1500000"_s}, {u"KL_OPC"_s, u"Акцii емiтента"_s}}},
          .written = {{{u"SER_PCP"_s, u"А"_s}, {u"OBS_V"_s, u"2.5"_s}}}});
}

TEST_F(OlderIssuerSections, AnEmptyMeetingsTableIsFoundInBoldAndAFullOneHasNoCriticalFault)
{
    auto s = made<TfAZbory>();
    {
        const auto [ok, lines] = check(*s);
        EXPECT_FALSE(ok);
        EXPECT_EQ(lines, (QStringList{u"9. Інформація про загальні збори акціонерів:"_s, u"   Таблиця не заповнена"_s}));
        // The finding compared above is also the last block of the text; its weight is read from
        // the block's first fragment, and anything heavier than bold passes too.
        const QTextBlock last = wrongs.mMyWrongs->document()->lastBlock();
        EXPECT_EQ(last.text(), u"   Таблиця не заповнена"_s);
        EXPECT_GE(last.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    }
    addRow(s->dataSet(), {{u"VYD_ZBOR"_s, u"1"_s}, {u"DAT_ZBOR"_s, QDate(2008, 4, 15)}, {u"KV_ZBOR"_s, 75}, {u"OPYS"_s, u"Річні"_s}});
    const auto [ok, lines] = check(*s);
    EXPECT_TRUE(ok);
    // value(1) gives an empty string when the line is missing, so the test fails instead of
    // reading past the list.
    EXPECT_EQ(lines.value(1), u"   Не містить критичних помилок"_s);
}

TEST_F(OlderIssuerSections, AnEmptyFieldIsNamedInItsSectionsOwnWords)
{
    const auto findings = [this](Section& s, const Values& row) {
        addRow(s.dataSet(), row);
        return check(s).second;
    };
    auto meetings = made<TfAZbory>();
    EXPECT_TRUE(findings(*meetings, {{u"VYD_ZBOR"_s, u"1"_s}, {u"DAT_ZBOR"_s, QDate(2008, 4, 15)}, {u"KV_ZBOR"_s, 75}})
                    .contains(u"   Не заповнене поле \"Опис\""_s));
    auto providers = std::make_unique<Section>(TfAObslug::record());
    read(*providers);
    const QStringList found = findings(*providers, {{u"OB_NAME"_s, u"Реєстратор"_s}});
    EXPECT_TRUE(found.contains(u"   Не заповнене поле \"Населений пункт\""_s)) << found.join(u'\n').toStdString();
    EXPECT_TRUE(found.contains(u"   Не заповнене поле \"Вулиця, будинок\""_s));
}

TEST_F(OlderIssuerSections, LastYearsOfficersHoldingsComeOverOnlyFromAFolderThatHoldsTheirTable)
{
    const QList<dbf::FieldDef> key{{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}};
    // The old folder first holds only the section's second table, Owpo_all. Without Owner_po
    // nothing is taken, and the second table of the section stays empty too.
    layTable(old, u"Owpo_all"_s, key + QList<dbf::FieldDef>{{u"O_SHARES"_s, 'N', 15}}, {{Code, 2007, 500}});
    auto s = made<TfAOwner_po>();
    EXPECT_EQ(s->LoadOldTable(old, report), 0);
    EXPECT_TRUE(s->dataSet(1).isEmpty());
    layTable(old, u"Owner_po"_s, key + QList<dbf::FieldDef>{{u"O_PIB"_s, 'C', 100}}, {{Code, 2007, u"Петренко"_s}});
    // Now both tables hold a row and both come over, yet the result is 1: it does not count the
    // rows of the two tables together.
    EXPECT_EQ(s->LoadOldTable(old, report), 1);
    EXPECT_EQ(s->dataSet(0).recordCount(), 1);
    EXPECT_EQ(s->dataSet(1).recordCount(), 1);
}

TEST_F(OlderIssuerSections, ANaturalPersonsBrokenExperienceIsFoundUnindentedAndALegalPersonIsAskedOnlyItsCode)
{
    auto s = std::make_unique<Section>(TfAPerson_p::record());
    read(*s);
    // A natural person with the asked fields filled and one broken value: 12.5 is not a whole
    // number.
    addRow(s->dataSet(), {{u"PERS_OZN"_s, u"1"_s}, {u"POSADA"_s, u"Голова"_s}, {u"P_I_B"_s, u"Петренко"_s},
                          {u"RIK"_s, u"1960"_s}, {u"OSVITA"_s, u"вища"_s}, {u"STAGE"_s, 12.5},
                          {u"DAT_OBR"_s, QDate(2008, 1, 1)}, {u"TERM_OBR"_s, u"5 років"_s},
                          {u"PO_POSAD"_s, u"директор"_s}, {u"OPYS"_s, u"опис"_s}});
    // PERS_OZN 2 marks a legal person: RIK, OSVITA, STAGE, DAT_OBR, TERM_OBR and PO_POSAD are left
    // out and yet not asked for, and only the missing code is reported.
    addRow(s->dataSet(), {{u"PERS_OZN"_s, u"2"_s}, {u"POSADA"_s, u"Член ради"_s}, {u"P_I_B"_s, u"ТОВ Інвест"_s},
                          {u"OPYS"_s, u"опис"_s}});
    const auto [ok, lines] = check(*s);
    EXPECT_FALSE(ok);
    EXPECT_EQ(lines, (QStringList{u"7. 1) інформація щодо освіти та стажу роботи посадових осіб емітента:"_s,
                                  u"Поле \"Стаж роботи\" повинно містити ціле число"_s,
                                  u"   Не заповнене поле \"Ідентифікаційний код юридичної особи\""_s}));
}

TEST_F(OlderIssuerSections, AnOfficersTableOfAnEarlierShapeKeepsItsRowsAndLeavesNoCopy)
{
    // Laid before read(), because it is the reading that brings the table to the present shape.
    // The five columns have no SE_PASP, so finding that field afterwards proves the upgrade.
    layTable(report, u"Person_p"_s,
             {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"PERS_OZN"_s, 'C', 1}, {u"POSADA"_s, 'C', 100},
              {u"P_I_B"_s, 'C', 100}},
             {{Code, 2007, u"1"_s, u"Голова"_s, u"Петренко"_s}, {Code, 2007, u"2"_s, u"Член"_s, u"ТОВ Інвест"_s}});
    auto s = std::make_unique<Section>(TfAPerson_p::record());
    read(*s);
    EXPECT_EQ(s->dataSet().recordCount(), 2);
    EXPECT_TRUE(s->dataSet().findField(u"SE_PASP"_s).has_value());
    // Personpo.dbf is the name a copy would be left under; the search ignores case, so no spelling
    // of it is overlooked.
    EXPECT_FALSE(files::existsNoCase(files::toPath(report), u"Personpo.dbf"_s));
}

TEST_F(OlderIssuerSections, LastYearsDividendsBecomeThePrecedingPeriodsAndItsPaymentDateAPaymentRow)
{
    // 1000 and 200 move to NAR_SPP and NAR_SPRP, the fields of the preceding period, and this
    // year's NAR_SPZ is left empty. VYP_SPZ 900 with its date DVD_ZP becomes one payment row;
    // DVD_ZPP has no date and adds none.
    layTable(old, u"Dyvidend"_s,
             {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"NAR_SPZ"_s, 'N', 17, 2}, {u"NAR_SPRZ"_s, 'N', 17, 2},
              {u"VYP_SPZ"_s, 'N', 17, 2}, {u"DVD_ZP"_s, 'D'}, {u"DVD_ZPP"_s, 'D'}},
             {{Code, 2007, 1000, 200, 900, QDate(2007, 6, 1), QVariant()}});
    auto s = made<TfADyvidend65>();
    EXPECT_EQ(s->LoadOldTable(old, report), 1);
    data::DataSet& d = s->dataSet(0);
    ASSERT_EQ(d.recordCount(), 1);
    d.first();
    EXPECT_EQ(FieldText(d, u"NAR_SPP"_s), u"1000"_s);
    EXPECT_EQ(FieldText(d, u"NAR_SPRP"_s), u"200"_s);
    EXPECT_TRUE(FieldText(d, u"NAR_SPZ"_s).isEmpty());
    data::DataSet& pay = s->dataSet(1);
    ASSERT_EQ(pay.recordCount(), 1);
    pay.first();
    EXPECT_EQ(FieldText(pay, u"PAYPER"_s), u"2"_s);
    EXPECT_EQ(FieldText(pay, u"SHTYPE"_s), u"1"_s);
    EXPECT_EQ(FieldText(pay, u"PAYVAL"_s), u"900"_s);
    // The depository payment of last year's ordinary shares prints in its cell.
    EXPECT_EQ(s->GetPayList(2, 1, 1), u"01.06.2007, 900"_s);
    // The first argument chooses the period: 2 is the PAYPER of the row just made, and 1 finds
    // none.
    EXPECT_TRUE(s->GetPayList(1, 1, 1).isEmpty());
}

TEST_F(OlderIssuerSections, AnEmptyDividendsTablePrintsZerosAndThePublicationSaysNoDecisionWasTaken)
{
    auto s = made<TfADyvidend65>();
    // No row is added, yet both outputs must be produced: the printout with its heading, and the
    // publication with a sentence in place of amounts.
    const QString printed = s->PrintFile().join(u'\n');
    EXPECT_TRUE(printed.startsWith(u"\\pard\\sect"_s)) << printed.left(40).toStdString();
    EXPECT_TRUE(printed.contains(u"VIII. Інформація про дивіденди"_s));
    EXPECT_TRUE(s->PrintPublicationFile().join(QString()).contains(u"рішення щодо виплати дивідендів не приймалось"_s));
}

TEST_F(OlderIssuerSections, TheMeetingsPublicationTellsEachMeetingOrThatNoneWasConvened)
{
    auto s = made<TfAZbory>();
    EXPECT_TRUE(s->PrintPublicationFile().join(QString()).contains(u"загальні збори не скликалися"_s));
    // Braces are control characters in RTF, so the description is sought below in the form
    // TextToRtf() gives it and not as entered.
    addRow(s->dataSet(), {{u"DAT_ZBOR"_s, QDate(2008, 4, 15)}, {u"OPYS"_s, u"{Звіт}"_s}});
    const QString text = s->PrintPublicationFile().join(QString());
    EXPECT_TRUE(text.contains(u"15.04.2008 проведено  загальні збори."_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(TextToRtf(u"{Звіт}"_s)));
}

TEST_F(OlderIssuerSections, TheOfficersHoldingsTotalsAndTheCopyOfTheOfficers)
{
    auto officers = std::make_unique<Section>(TfAPerson_p::record());
    read(*officers);
    // The officers are posted before the other section is read, as its button copies from their
    // table. The second one has no PERS_OZN and is copied all the same.
    addRow(officers->dataSet(), {{u"PERS_OZN"_s, u"1"_s}, {u"POSADA"_s, u"Голова"_s}, {u"P_I_B"_s, u"Петренко"_s}});
    addRow(officers->dataSet(), {{u"POSADA"_s, u"Член"_s}, {u"P_I_B"_s, u"Коваль"_s}});
    auto s = made<TfAOwner_po>();
    // With no holdings entered, the totals must still become zeros and not stay blank.
    s->bCalcAllClick();
    for (const QString& f : {u"O_SHARES"_s, u"O_SHARE"_s, u"O_PI"_s, u"O_PP"_s, u"O_PRI"_s, u"O_PRP"_s})
        EXPECT_EQ(FieldText(s->dataSet(1), f), u"0"_s) << f.toStdString();
    // Cancel comes first, while the table is empty, so 0 rows shows that nothing was copied; Yes
    // then brings both officers. In the other order the two rows would already be there.
    for (const auto& [answer, rows] : {std::pair{msg::Answer::Cancel, 0}, std::pair{msg::Answer::Yes, 2}}) {
        msg::Recorder boxes;
        boxes.answers = {answer};
        s->bLoadFromPerson_pClick();
        EXPECT_EQ(s->dataSet(0).recordCount(), rows);
    }
    s->dataSet(0).first();
    EXPECT_EQ(FieldText(s->dataSet(0), u"O_PIB"_s), u"Петренко"_s);
}

// The printouts of the ticked members of part X, one after another.
TEST_F(OlderIssuerSections, PartXIsOpenedOnceAndClosedOnceForEveryChoiceOfItsMembers)
{
    const QString opening = u"X. Відомості про цінні папери емітента"_s;
    // The position in this list is the bit in the mask below and also the order of printing.
    const QStringList codes{u"OBLIG"_s, u"PAPER_DR"_s, u"POHID_CP"_s};
    // No bonds at all print nothing, but what the part's other ticked members count on: its
    // opening before a later member, its closing after an earlier one, neither between two.
    const struct {
        QSet<QString> ticked;
        QStringList printed;
    } withoutBonds[] = {
        {{u"OBLIG"_s}, {}},
        {{u"PAPERY_A"_s, u"OBLIG"_s}, {u"\\sect "_s}},
        {{u"OBLIG"_s, u"PAPER_DR"_s}, {securities::OlderSecuritiesPart().opening}},
        {{u"OBLIG"_s, u"VYKUP"_s}, {securities::OlderSecuritiesPart().opening}},
        {{u"PAPERY_A"_s, u"OBLIG"_s, u"VYKUP"_s}, {}},
    };
    for (const auto& c : withoutBonds)
        EXPECT_EQ(made<TfAOblig>(c.ticked)->PrintFile(), c.printed) << QStringList(c.ticked.values()).join(u' ').toStdString();
    // Masks 1 to 7 are every choice but the empty one: bit 0 is OBLIG, bit 1 PAPER_DR, bit 2
    // POHID_CP, so 5 prints bonds and derivatives without the other securities.
    for (int mask = 1; mask < 8; ++mask) {
        QSet<QString> ticked;
        for (int i = 0; i < codes.size(); ++i)
            if (mask & (1 << i))
                ticked << codes[i];
        auto bonds = made<TfAOblig>(ticked);
        // One bond, so that the bonds print in full and not in the shortened way tested above.
        addRow(bonds->dataSet(1), {{u"NS_OBL"_s, u"1/1"_s}});
        auto other = std::make_unique<Section>(TfAPaper_dr::record());
        // Each section is read with the same set of ticks, since it decides by its neighbours
        // whether to open or close the part.
        read(*other, ticked);
        auto derivatives = std::make_unique<Section>(TfAPohidcp::record());
        read(*derivatives, ticked);
        QString printed;
        if (ticked.contains(codes[0]))
            printed += bonds->PrintFile().join(u'\n');
        if (ticked.contains(codes[1]))
            printed += other->PrintFile().join(u'\n');
        if (ticked.contains(codes[2]))
            printed += derivatives->PrintFile().join(u'\n');
        EXPECT_EQ(printed.count(opening), 1) << mask;
        // The third heading serves other securities and derivatives alike, so it is due once as
        // soon as either is ticked: at mask 4 the derivatives bring it alone, at mask 6 it is not
        // repeated.
        EXPECT_EQ(printed.count(u"3. Інформація про інші цінні папери"_s), mask >= 2 ? 1 : 0) << mask;
        // The part's opening begins a section of its own; the last member printed ends it.
        EXPECT_EQ(printed.count(u"\\sect "_s), 2) << mask;
        EXPECT_TRUE(printed.endsWith(u"\\sect "_s)) << mask;
    }
    // The share issues ticked open the part themselves; the bonds then begin with their sub-heading.
    auto bonds = made<TfAOblig>({u"PAPERY_A"_s, u"OBLIG"_s});
    addRow(bonds->dataSet(0), {{u"NS_OBL"_s, u"1/1"_s}});
    const QStringList lines = bonds->PrintFile();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().contains(u"2. Інформація про облігації емітента"_s));
    EXPECT_FALSE(lines.join(QString()).contains(opening));
}

TEST_F(OlderIssuerSections, TheServiceProvidersNameIsAskedByTheYearsWordingAndAProviderAbroadNeedsNoRegion)
{
    for (const int y : {2008, 2009}) {
        year = y;
        auto s = std::make_unique<Section>(TfAObslug::record());
        read(*s);
        // Only a foreign country is given: region and postal code must not be asked for, while the
        // missing name is reported under its short title in 2008 and not under that title in 2009.
        addRow(s->dataSet(), {{u"OB_CONT"_s, u"Польща"_s}});
        const auto [ok, lines] = check(*s);
        EXPECT_FALSE(ok);
        EXPECT_EQ(lines.contains(u"   Не заповнене поле \"Найменування\""_s), y == 2008);
        EXPECT_FALSE(lines.contains(u"   Не заповнене поле \"Область\""_s));
        EXPECT_FALSE(lines.contains(u"   Не заповнене поле \"Поштовий індекс\""_s));
    }
}

// The name column is titled as the year words it; the forms offered are those of the report's edition.
TEST_F(OlderIssuerSections, TheServiceProvidersWindowTitlesTheNameByTheYearAndOffersTheFormsOfTheEdition)
{
    const QString longName = u"Повне найменування юридичної особи або прізвище, ім'я та по батькові фізичної особи"_s;
    // Text first and code second, as dropDown() lists the choices; addClassifierRows() takes them
    // the other way round.
    const std::pair<QString, QString> olderForm{u"Давнє акціонерне товариство"_s, u"231"_s};
    addClassifierRows(u"a_opf"_s, {{olderForm.second, olderForm.first}});
    struct Case {
        int year;
        bool forced;
        QString title;
        bool olderForms;
    };
    // Title and forms depend on different things: 2009 changes the title and leaves the older
    // forms, while the forced format in 2008 changes the forms and leaves the title.
    for (const Case& c : {Case{2008, false, u"Найменування"_s, true}, Case{2009, false, longName, true},
                          Case{2008, true, u"Найменування"_s, false}}) {
        SCOPED_TRACE(std::to_string(c.year) + (c.forced ? " forced" : ""));
        year = c.year;
        auto s = std::make_unique<Section>(TfAObslug::record());
        read(*s);
        // Set after read() and before the window opens, for the forms offered there depend on this
        // flag.
        s->context().selection.ForceNewFormat = c.forced;
        inWindow(*s, u"Button1"_s, [&](QWidget* w) {
            auto* grid = support::childOf<QTableView>(w, u"DBGrid1"_s);
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), c.title);
            support::click(support::childOf<QToolButton>(w, u"nbInsert"_s));
            const auto forms = support::dropDown(grid, 0, 1);
            // Two checks, because a list with the older form among others is not equal to the
            // one-item list and would pass this line when older forms are not expected; the next
            // line rejects it.
            EXPECT_EQ(forms == QList{olderForm}, c.olderForms);
            EXPECT_EQ(forms.contains(olderForm), c.olderForms);
        });
    }
}

// The bond window's three tabs, each grid's form columns as the report's format has them: the
// older forms of existence beside the forms of issue, or the combined forms alone. The form picked
// on each tab is what its table and Report.xml keep.
class OlderBondForms : public OlderIssuerSections {
protected:
    // Goes through the three tabs in one window, adding on each a bond with its own number and the
    // given form, a pair of the text typed and the code expected. After saving, each table and its
    // element in Report.xml must hold that code.
    void pickAndSave(bool forced, const std::pair<QString, QString>& form)
    {
        const QList<std::pair<QString, QString>> existence{{u"Документарна"_s, u"1"_s}, {u"Бездокументарна"_s, u"2"_s}};
        const QList<std::pair<QString, QString>> issue{{u"Іменні"_s, u"1"_s}, {u"На пред'явника"_s, u"2"_s}};
        const QList<std::pair<QString, QString>> combined{{u"Бездокументарні іменні"_s, u"21"_s},
                                                          {u"Документарні на пред'явника"_s, u"13"_s}};
        // All three classifiers are filled whichever format is tested, so what the cells offer
        // follows from the format and not from which table has rows.
        for (const auto& [table, rows] : {std::pair{u"a_fisn_cp"_s, existence}, std::pair{u"a_fvyp_cp"_s, issue},
                                          std::pair{u"total_form_cp"_s, combined}}) {
            QList<std::pair<QString, QString>> coded;
            // Pairs are turned from text and code to code and text, the order addClassifierRows()
            // takes.
            for (const auto& [nu, kd] : rows)
                coded.append({kd, nu});
            addClassifierRows(table, coded);
        }
        const QStringList tables{u"Oblig_pr"_s, u"Oblig_dk"_s, u"Oblig_ts"_s};
        auto s = made<TfAOblig>();
        s->context().selection.ForceNewFormat = forced;
        inWindow(*s, u"Button1"_s, [&](QWidget* w) {
            auto* tabs = support::childOf<QTabWidget>(w, u"PageControl1"_s);
            // A failed ASSERT leaves only this lambda; the saving and the checks after it still
            // run.
            ASSERT_NE(tabs, nullptr);
            for (int t = 0; t < tables.size(); ++t) {
                SCOPED_TRACE(tables[t].toStdString());
                // The tab has to be brought to the front first: a grid on a page behind is not
                // visible, and the assertion on it below would fail.
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(t).center());
                auto* grid = support::childOf<QTableView>(w, u"DBGrid"_s + QString::number(t + 1));
                ASSERT_NE(grid, nullptr);
                ASSERT_TRUE(grid->isVisible());
                auto* model = qobject_cast<data::DataSetModel*>(grid->model());
                ASSERT_NE(model, nullptr);
                // Columns are found by field, as the set of them differs by format: with the new
                // format forced there is no FV_OBL column and fv is negative.
                const int fi = model->columnOfField(u"FI_OBL"_s);
                const int fv = model->columnOfField(u"FV_OBL"_s);
                ASSERT_GE(fi, 0);
                EXPECT_EQ(model->headerData(fi, Qt::Horizontal).toString(),
                          forced ? u"Форма існування та форма випуску"_s : u"Форма\nіснування"_s);
                EXPECT_EQ(fv >= 0, !forced);
                auto* navigator = support::childOf<QWidget>(w, u"DBNavigator"_s + QString::number(t + 1));
                ASSERT_NE(navigator, nullptr);
                // Each tab has its own navigator with a button named nbInsert, so the button is
                // sought inside this one and not in the whole window.
                support::click(support::childOf<QToolButton>(navigator, u"nbInsert"_s));
                EXPECT_EQ(support::dropDown(grid, 0, fi), forced ? combined : existence);
                support::typeCell(grid, 0, 1, QString::number(t + 1) + u"/1/07"_s);
                support::typeCell(grid, 0, fi, form.first);
                if (fv >= 0) {
                    EXPECT_EQ(support::dropDown(grid, 0, fv), issue);
                    support::typeCell(grid, 0, fv, issue.last().first);
                }
            }
        });
        save(*s);

        for (int t = 0; t < tables.size(); ++t) {
            SCOPED_TRACE(tables[t].toStdString());
            const QList<QJsonObject> rows = tableRows(target + u'/' + tables[t] + u".dbf"_s);
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows[0][u"NS_OBL"_s].toString(), QString::number(t + 1) + u"/1/07"_s);
            EXPECT_EQ(rows[0][u"FI_OBL"_s].toString().trimmed(), form.second);
            // With the new format forced nothing is kept in FV_OBL; otherwise it holds 2, the code
            // of the last form of issue.
            EXPECT_EQ(rows[0][u"FV_OBL"_s].toString().trimmed(), forced ? QString() : issue.last().second);
            const QList<QMap<QString, QString>> written = xmlRows(u"z:DTS"_s + tables[t].toUpper());
            ASSERT_EQ(written.size(), 1);
            EXPECT_EQ(written[0].value(u"FI_OBL"_s), form.second);
            // FV_OBL is absent from Report.xml in both formats, even though the older one has just
            // been found to keep it in the table.
            EXPECT_FALSE(written[0].contains(u"FV_OBL"_s));
        }
    }
};

TEST_F(OlderBondForms, AnOlderReportOffersTheFormsOfExistenceAndOfIssueOnEveryTab)
{
    pickAndSave(false, {u"Бездокументарна"_s, u"2"_s});
}

TEST_F(OlderBondForms, AReportWithTheNewFormatForcedOffersTheCombinedFormsAloneOnEveryTab)
{
    pickAndSave(true, {u"Документарні на пред'явника"_s, u"13"_s});
}

TEST_F(OlderIssuerSections, FoundersWithNaturalPersonsOnlyPrintOneEmptyLegalRowAndTheirTotalIsCalculated)
{
    auto s = made<TfAZasn>();
    addRow(s->dataSet(0), {{u"O_NAME"_s, u"ТОВ А"_s}, {u"O_SHARE"_s, 40.5}});
    addRow(s->dataSet(1), {{u"P_I_B"_s, u"Петренко"_s}, {u"O_SHARE"_s, 9.5}});
    // Calculated while both kinds of founder are present: 40.5 + 9.5 = 50, written to the third
    // table.
    s->btnCalcAllClick();
    EXPECT_EQ(FieldText(s->dataSet(2), u"O_SHARE"_s), u"50"_s);
    // The legal person is removed, with the cursor put on its row first, so that the printout
    // meets an empty first table beside a filled second one.
    s->dataSet(0).first();
    s->dataSet(0).deleteRecord();
    const QString printed = s->PrintFile().join(u'\n');
    EXPECT_TRUE(printed.contains(u"\\pard\\intbl\\qc\\b0 \\cell \\cell \\cell \\cell\\row"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"Петренко"_s));
    EXPECT_TRUE(printed.endsWith(u"\\pard"_s));
}

} // namespace
