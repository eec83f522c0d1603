// Items 42 and 44-49 of the annual report from 2010 as a user meets them: the income by activity,
// the auditor's report, the statement on the annual information, the three kinds of transactions
// and the report on payments to the state typed into their windows, saved, written to Report.xml
// and opened again from it; the auditor's personal number kept out of the printout and of the
// file without personal numbers; part III's and chapter 5's headings by the ticks; the
// transactions taken from an interim report's Report.xml; the auditor's predecessor table taken over.
#include "test_annual_section_support.h"

#include "annual/current/Deals854.h"
#include "annual/current/uAAudit854.h"
#include "annual/current/uADeal_ba.h"
#include "annual/current/uADeal_bc854.h"
#include "annual/current/uADeal_wi854.h"
#include "annual/current/uADohid_vd.h"
#include "annual/current/uARepcons854.h"
#include "annual/current/uATvzvit.h"
#include "framework/contents/InterimRows.h"
#include "framework/widgets/ValueEdits.h"
#include "platform/Codepage.h"
#include "support/Files.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

// Compared with the whole first element of PrintFile's list and with the start of the joined
// printout, so one changed control word in the heading is enough to fail these tests.
const QString PartThree = u"\\pard\\slmult1\\qc\\b\\f0\\fs24 III. Фінансова інформація\\par"_s;
// Looked up with contains and indexOf on the printout's list, so it has to equal one whole
// element; a longer line that merely includes the heading doesn't count.
const QString ChapterFive =
    u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 5. Значні правочини та правочини із заінтересованістю\\b0\\i0\\par"_s;

// Adds to the common fixture what the interim-report tests need: a section object of its concrete
// class, which AppendInterimRows is given together with its data set, and a maker of files to
// load, good and bad.
class FinancialSections : public AnnualSectionTest {
protected:
    // The significant transactions' window of its own class, read over the report folder.
    std::unique_ptr<annual854::TfADeal854> deal()
    {
        // The caller owns the object. It isn't put into the fixture's `section`, so its tests
        // reach the rows through s.dataSet() and must keep the returned pointer for as long as
        // they use their reference.
        auto d = std::make_unique<annual854::TfADeal854>(TfADeal_bc854::record());
        read(*d);
        return d;
    }

    // An interim report's Report.xml of `issuer` with two significant transactions.
    QString interimFile(const QString& issuer, const QString& name = u"interim.xml"_s,
                        const QString& prolog = QString(), const QString& value = u"12.5"_s)
    {
        // The defaults give a good file. `name` lets several files lie side by side in the
        // temporary folder, `prolog` goes between the XML declaration and the root, where a
        // DOCTYPE belongs, and `value` is the raw text of VALUE, so a word can stand where a
        // number is expected.
        const QString file = tmp.filePath(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The text is converted to the code page its own declaration names; in another encoding
        // the Cyrillic attributes would not read back as written. The second row leaves out DECDT,
        // VALUE and SUBJ, so a load has to cope with absent attributes.
        f.write(codepage::toCp1251(u"<?xml version=\"1.0\" encoding=\"Windows-1251\"?>\n"_s + prolog
                                   + u"<z:root xmlns:z=\""_s + settings::regulatorNamespace() + u"\" D_EDRPOU=\""_s
                                   + issuer
                                   + u"\"><z:DTSDEAL_BC>"
                                     "<z:row NZP=\"1\" DECDT=\"2024-03-01T00:00:00\" VALUE=\""_s
                                   + value
                                   + u"\" SUBJ=\"Кредит\"/>"
                                     "<z:row NZP=\"2\" DECSRC=\"Наглядова рада\"/>"
                                     "</z:DTSDEAL_BC></z:root>\n"_s));
        // `f` closes when the function returns, which flushes it, so the caller gets the path of a
        // complete file.
        return file;
    }
};

TEST_F(FinancialSections, TheIncomeComesBackFromReportXml)
{
    // The typed cells are given by position, while `stored` and `written` name fields: the first
    // is what the saved table must hold, the second what the row in Report.xml must hold.
    road({.record = TfADohid_vd::record,
          .rows = {{{u"64.19"_s, u"Iнше грошове посередництво"_s, u"1500.5"_s, u"75.25"_s}}},
          .stored = {{{u"KVED1"_s, u"64.19"_s}, {u"KVED_NM1"_s, u"Iнше грошове посередництво"_s}}},
          .written = {{{u"KVED1"_s, u"64.19"_s}, {u"DOH_RPR"_s, u"1500.5"_s}, {u"PR_SDOH"_s, u"75.25"_s}}}});
}

TEST_F(FinancialSections, ThePriorConsentsComeBackFromReportXml)
{
    // Typed as 01.02.2024, the date must be stored as 2024-02-01. Day and month differ, so a swap
    // of the two would give 2024-01-02 and show.
    road({.record = TfADeal_ba::record,
          .rows = {{{u"1"_s, u"01.02.2024"_s}, {{u"DISCLWEB"_s, u"https://emitent.ua/ba"_s}}}},
          .memos = {u"DISCLWEB"_s},
          .stored = {{{u"NZP"_s, u"1"_s}, {u"DECDT"_s, u"2024-02-01"_s}, {u"DISCLWEB"_s, u"https://emitent.ua/ba"_s}}},
          .written = {{{u"NZP"_s, u"1"_s}, {u"DISCLWEB"_s, u"https://emitent.ua/ba"_s}}}});
}

TEST_F(FinancialSections, TheSignificantTransactionsComeBackFromReportXml)
{
    // The two dates differ so that exchanged columns would be noticed: DEALDT must come out as
    // 2024-02-05, the third cell, and not as 2024-02-01, the second.
    road({.record = TfADeal_bc854::record,
          .rows = {{{u"1"_s, u"01.02.2024"_s, u"05.02.2024"_s, u"12.5"_s},
                    {{u"DISCLWEB"_s, u"https://emitent.ua/bc"_s},
                     {u"DECSRC"_s, u"Наглядова рада"_s},
                     {u"SUBJ"_s, u"Кредит"_s}}}},
          .memos = {u"DISCLWEB"_s, u"DECSRC"_s, u"SUBJ"_s},
          .stored = {{{u"DEALDT"_s, u"2024-02-05"_s}, {u"SUBJ"_s, u"Кредит"_s}}},
          .written = {{{u"VALUE"_s, u"12.5"_s}, {u"DECSRC"_s, u"Наглядова рада"_s}}}});
}

TEST_F(FinancialSections, TheInterestedPartyTransactionsComeBackFromReportXml)
{
    // Z_OSOB is the field compared here because the significant transactions' test above doesn't
    // type it; the four grid cells follow the same pattern in both.
    road({.record = TfADeal_wi854::record,
          .rows = {{{u"1"_s, u"01.02.2024"_s, u"05.02.2024"_s, u"7"_s},
                    {{u"SUBJ"_s, u"Оренда"_s}, {u"Z_OSOB"_s, u"Петренко П.П."_s}}}},
          .memos = {u"SUBJ"_s, u"Z_OSOB"_s},
          .stored = {{{u"Z_OSOB"_s, u"Петренко П.П."_s}}},
          .written = {{{u"Z_OSOB"_s, u"Петренко П.П."_s}}}});
}

TEST_F(FinancialSections, TheStatementComesBackFromReportXml)
{
    // There is no grid to type into: the row's list of cells is empty, `grid` is false, and the
    // text reaches the record through its memo alone.
    road({.record = TfARepcons854::record,
          .rows = {{{}, {{u"REPCONS"_s, u"Ми стверджуємо"_s}}}},
          .memos = {u"REPCONS"_s},
          .grid = false,
          .stored = {{{u"REPCONS"_s, u"Ми стверджуємо"_s}}},
          .written = {{{u"REPCONS"_s, u"Ми стверджуємо"_s}}}});
}

TEST_F(FinancialSections, ThePaymentsReportComesBackFromReportXml)
{
    road({.record = TfATvzvit::record,
          .rows = {{{}, {{u"DR_ZVIT"_s, u"Платежiв не було"_s}}}},
          .memos = {u"DR_ZVIT"_s},
          .grid = false,
          .stored = {{{u"DR_ZVIT"_s, u"Платежiв не було"_s}}},
          .written = {{{u"DR_ZVIT"_s, u"Платежiв не було"_s}}}});
}

// Field, what the user types.
const QList<std::pair<QString, QString>> AuditTyped = {
    {u"NAMEUR"_s, u"ПАТ Сонце"_s},     {u"EDRPOUUR"_s, u"12345678"_s},  {u"NAMEAUD"_s, u"ТОВ Аудит"_s},
    {u"EDRPOUAU"_s, u"87654321"_s},    {u"O_ID"_s, u"1234567890"_s},    {u"NUM_RI"_s, u"0123"_s},
    {u"DAT_RI"_s, u"01.02.2020"_s},    {u"AUD_REPS"_s, u"01.01.2024"_s}, {u"AUD_REPF"_s, u"31.12.2024"_s},
    {u"AUD_DATE"_s, u"15.03.2025"_s},
};

TEST_F(FinancialSections, TheAuditorTypedIntoItsBoxesIsSavedWithItsPeriodRenamedAndWithoutItsPersonalNumberInTheSecondFile)
{
    section = std::make_unique<TfAAudit854>();
    read(*section);
    // Filled while the window is open and compared after it has closed. ASSERT_NE inside the
    // lambda returns from the lambda alone, so after a missing box the test runs on, and the
    // comparison below reports the fields that were not read.
    QMap<QString, QString> typed;
    inWindow(*section, u"Button1"_s, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Аудиторський звіт до річної фінансової звітності"_s);
        for (const auto& [field, text] : AuditTyped) {
            QWidget* box = support::childOf<QWidget>(w, field);
            ASSERT_NE(box, nullptr) << field.toStdString();
            box->setFocus();
            support::typeText(box, text);
            // A date box is left with Tab, so the text read back further down is the one that
            // stands after the user has moved on, not the one still being edited.
            if (qobject_cast<DateEdit*>(box))
                QTest::keyClick(box, Qt::Key_Tab);
        }
        auto* opinion = support::childOf<QComboBox>(w, u"AUD_OPIN"_s);
        ASSERT_NE(opinion, nullptr);
        // The opinion is picked by its word. If the list lacked it, findText would give -1, the
        // choice would be cleared, and the code 02 expected in the table would be missing.
        opinion->setCurrentIndex(opinion->findText(u"із застереженням"_s));
        auto* text = support::childOf<QPlainTextEdit>(w, u"AUDIT"_s);
        text->setFocus();
        support::typeText(text, u"Текст звiту"_s);
        // Read back after the last box has been typed, so a box that altered an earlier one would
        // be caught too.
        for (const auto& [field, t] : AuditTyped)
            typed.insert(field, support::childOf<QLineEdit>(w, field)->text());
    });
    for (const auto& [field, text] : AuditTyped)
        EXPECT_EQ(typed.value(field), text) << field.toStdString();

    save(*section);
    // The table keeps the code of the opinion, 02, and not the word picked in the window, and the
    // period's start as a date without a time.
    const QList<QJsonObject> rows = tableRows(target + u"/Auditinf.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][u"O_ID"_s].toString(), u"1234567890"_s);
    EXPECT_EQ(rows[0][u"AUD_OPIN"_s].toString(), u"02"_s);
    EXPECT_EQ(rows[0][u"AUD_REPS"_s].toString(), u"2024-01-01"_s);

    const auto full = xmlRows(u"z:DTSAUDITINFO"_s);
    ASSERT_EQ(full.size(), 1);
    // The names change on the way to the file: AUD_REPS becomes AUD_REPSTD, AUD_REPF becomes
    // AUD_REPFID and EDRPOUAU becomes EDRPOUAUD, with midnight added to the dates. The table's own
    // name must not appear beside the new one.
    EXPECT_EQ(full[0].value(u"AUD_REPSTD"_s), u"2024-01-01T00:00:00"_s);
    EXPECT_EQ(full[0].value(u"AUD_REPFID"_s), u"2024-12-31T00:00:00"_s);
    EXPECT_EQ(full[0].value(u"EDRPOUAUD"_s), u"87654321"_s);
    EXPECT_EQ(full[0].value(u"O_ID"_s), u"1234567890"_s);
    EXPECT_FALSE(full[0].contains(u"AUD_REPS"_s));
    const auto without = xmlRows(u"z:DTSAUDITINFO"_s, u"ReportNoRNOKPP.xml"_s);
    ASSERT_EQ(without.size(), 1);
    EXPECT_FALSE(without[0].contains(u"O_ID"_s));
    EXPECT_EQ(without[0].value(u"NAMEAUD"_s), u"ТОВ Аудит"_s);
    // The row was checked for the attribute; this looks through the raw bytes, so the number can't
    // slip in under another name or element. Digits are the same bytes in cp1251 and UTF-8, so no
    // decoding is needed.
    EXPECT_FALSE(support::fileBytes(target + u"/ReportNoRNOKPP.xml"_s).contains("1234567890"));

    // The printout: the personal number is an empty cell, the opinion its code and its word.
    const QString printed = section->PrintFile().join(u'\n');
    EXPECT_FALSE(printed.contains(u"1234567890"_s));
    EXPECT_TRUE(printed.contains(u"із застереженням"_s));
    EXPECT_TRUE(printed.contains(u"ТОВ Аудит"_s));
    // The section was read without any ticked items, so the part's heading has to lead its
    // printout.
    EXPECT_TRUE(printed.startsWith(PartThree)) << printed.left(200).toStdString();

    reopenFromReportXml(TfAAudit854::record());
    QMap<QString, QString> shown;
    inWindow(*section, u"Button1"_s, [&](QWidget* w) {
        for (const auto& [field, t] : AuditTyped)
            shown.insert(field, support::childOf<QLineEdit>(w, field)->text());
    });
    // Both maps hold the ten fields of AuditTyped, so one comparison covers them all, O_ID
    // included: the number left out of the second file still has to come back from Report.xml.
    EXPECT_EQ(shown, typed);
}

TEST_F(FinancialSections, TheAuditorsCheckFindsTheCodeAndRegistrationOnlyWhenBothAreEmpty)
{
    open(TfAAudit854::record(), report);
    data::DataSet& d = ds();
    d.append();
    d.setValue(u"NAMEAUD"_s, u"ТОВ Аудит"_s);
    d.setValue(u"O_ID"_s, u"1234567890"_s);
    d.post();
    // Starts the list of findings afresh, so the indexes below count from this section's header at
    // 0.
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    const QStringList lines = wrongs.lines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], u"III.3. Аудиторський звіт до річної фінансової звітності:"_s);
    // The personal number stands for the firm's code; the register numbers are both missing.
    EXPECT_FALSE(lines.contains(u"   Не заповнені поля \"Ідентифікаційний код САД\" та \"РНОКПП\""_s));
    EXPECT_EQ(lines[1], u"   Не заповнені поля \"Номер реєстрації аудиторської фірми/аудитора в Реєстрі аудиторів та "
                        u"суб'єктів аудиторської діяльності\""_s);
    EXPECT_EQ(lines[2], u"   Не заповнене поле \"Розділ Реєстру\""_s);
    // The quality-check decision is asked for although the window marks it as given where there is one.
    EXPECT_TRUE(lines.contains(u"   Не заповнене поле \"Номер рішення про проходження перевірки системи контролю якості "
                               u"аудиторських послуг\""_s));
    EXPECT_EQ(lines.last(), u"   Не заповнене поле \"Текст аудиторського звіту\""_s);
    // With O_ID null as well, both identifying codes are empty. The pair is now reported, and
    // right after the header, ahead of the register numbers that stood at index 1 before.
    d.edit();
    d.setValue(u"O_ID"_s, QVariant());
    d.post();
    wrongs.beginCheck();
    section->Check();
    EXPECT_EQ(wrongs.lines().value(1), u"   Не заповнені поля \"Ідентифікаційний код САД\" та \"РНОКПП\""_s);
}

TEST_F(FinancialSections, TheAuditorTakesOverThePredecessorTablesRowsAtEveryReadAndUpgradesAnOlderShape)
{
    // Four fields, without NAMEUR among them, serve both for the older Auditinf table and for the
    // predecessor's Audit table.
    const QList<dbf::FieldDef> older = {
        {u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"NAMEAUD"_s, 'C', 254, 0}, {u"AUDIT"_s, 'M', 10, 0}};
    // An older shape of its own table keeps its rows.
    layTable(report, u"Auditinf"_s, older, {{Code, 2023, u"ТОВ Старий"_s, u"Текст"_s}});
    section = std::make_unique<TfAAudit854>();
    read(*section);
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(FieldText(ds(), u"NAMEAUD"_s), u"ТОВ Старий"_s);
    // The laid table had no NAMEUR, so finding it proves the table was brought to the current
    // shape, while the row above proves that its contents survived.
    EXPECT_TRUE(ds().findField(u"NAMEUR"_s).has_value());
    EXPECT_TRUE(QDir(report).entryList({u"_Auditin.*"_s}, QDir::Files).isEmpty());

    // The predecessor's rows replace them.
    layTable(report, u"Audit"_s, older,
             {{Code, 2023, u"ТОВ Перший"_s, u"Один"_s}, {Code, 2023, u"ТОВ Другий"_s, u"Два"_s}});
    // A new object is needed because the takeover happens during reading. Two rows where there was
    // one, in the predecessor's order, show that the old row was replaced and not added to.
    section = std::make_unique<TfAAudit854>();
    read(*section);
    ASSERT_EQ(ds().recordCount(), 2);
    ds().first();
    EXPECT_EQ(FieldText(ds(), u"NAMEAUD"_s), u"ТОВ Перший"_s);
    // Counted in the file on disk: the rows taken over must be in Auditinf itself, not just in the
    // open data set.
    EXPECT_EQ(tableRows(report + u"/Auditinf.dbf"_s).size(), 2);
}

TEST_F(FinancialSections, LastYearsAuditorComesFromThePredecessorTableWhereThereIsOne)
{
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    const QList<dbf::FieldDef> fields = {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"NAMEAUD"_s, 'C', 254, 0}};
    layTable(old, u"Auditinf"_s, fields, {{Code, 2023, u"ТОВ Наступник"_s}});
    open(TfAAudit854::record(), report);
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    EXPECT_EQ(FieldText(ds(), u"NAMEAUD"_s), u"ТОВ Наступник"_s);
    // Both tables now lie in last year's folder, with different names in them, so the name that
    // arrives tells which one was used: the predecessor's table wins.
    layTable(old, u"Audit"_s, fields, {{Code, 2023, u"ТОВ Попередник"_s}});
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    // Still one row after two loads in succession: the second load takes the place of the first
    // one's row.
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(FieldText(ds(), u"NAMEAUD"_s), u"ТОВ Попередник"_s);
    // Neither table: nothing comes, and the item is not ticked.
    for (const QString& f : {u"Audit.dbf"_s, u"Auditinf.dbf"_s, u"Auditinf.dbt"_s})
        QFile::remove(old + u'/' + f);
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
}

TEST_F(FinancialSections, PartThreeAndChapterFiveOpenWhereNoEarlierItemIsTicked)
{
    struct Case {
        const section::SectionSpec& (*record)();
        QStringList ticked;
        bool part, chapter;
    };
    // Two headings with two conditions. For DEAL_BC nothing ticked prints both; DOHID_VD ticked
    // has already opened the part, so the chapter's heading stays; DEAL_BA ticked has opened the
    // chapter too, so neither is printed.
    const QList<Case> cases = {
        {TfADeal_bc854::record, {}, true, true},
        {TfADeal_bc854::record, {u"DOHID_VD"_s}, false, true},
        {TfADeal_bc854::record, {u"DEAL_BA"_s}, false, false},
        {TfADeal_wi854::record, {u"REPCONS"_s}, false, true},
        {TfADeal_wi854::record, {u"DEAL_BC"_s}, false, false},
        // The prior consents' head holds the chapter's heading itself.
        {TfADeal_ba::record, {}, true, true},
        {TfADeal_ba::record, {u"AUDITINFO"_s}, false, true},
        {TfARepcons854::record, {}, true, false},
        {TfARepcons854::record, {u"FINZVIT"_s}, false, false},
        {TfATvzvit::record, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.record().className + u' ' + c.ticked.join(u',')).toStdString());
        open(c.record(), report, c.ticked);
        const QStringList list = section->PrintFile();
        // Guards list.first() below, which may not be called on an empty list.
        ASSERT_FALSE(list.isEmpty());
        EXPECT_EQ(list.first() == PartThree, c.part);
        EXPECT_EQ(list.contains(ChapterFive), c.chapter) << list.join(u'\n').left(400).toStdString();
        if (c.part && c.chapter) {
            // Where both are due, the chapter's heading comes directly after the part's, with
            // nothing between them.
            EXPECT_EQ(list.indexOf(ChapterFive), 1);
        }
    }
    // The transactions made print landscape.
    open(TfADeal_ba::record(), report, {u"DOHID_VD"_s});
    EXPECT_TRUE(section->IsPortrait());
    open(TfADeal_bc854::record(), report);
    EXPECT_FALSE(section->IsPortrait());
}

TEST_F(FinancialSections, TheIncomeHeadOpensPartThreeWithoutRowsAndAnEmptyTextPrintsItsHeadingAndIsFound)
{
    open(TfADohid_vd::record(), report);
    const QString printed = section->PrintFile().join(u'\n');
    EXPECT_TRUE(printed.contains(u"III. Фінансова інформація"_s));
    EXPECT_TRUE(printed.contains(u"1. Інформація про розмір доходу за видами діяльності особи"_s));
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    // The whole list is compared: a table without rows gives the one finding about the table and
    // no findings about single fields.
    EXPECT_EQ(wrongs.lines(), (QStringList{u"III.1. Інформація про розмір доходу за видами діяльності особи:"_s,
                                           u"   Таблиця не заповнена"_s}));

    open(TfATvzvit::record(), report);
    EXPECT_TRUE(section->PrintFile().join(u""_s).contains(u"\\i 6. Звіт про платежі на користь держави\\i0"_s));
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    EXPECT_EQ(wrongs.lines(),
              (QStringList{u"III.6. Звіт про платежі на користь держави:"_s, u"   Заповніть інформацію"_s}));
}

TEST_F(FinancialSections, AValueWithSixDecimalsPrintsRoundedToFive)
{
    // DEAL_BA is ticked so that neither heading is printed ahead of the row.
    open(TfADeal_bc854::record(), report, {u"DEAL_BA"_s});
    ds().append();
    // 1234.123456 has 6 as its sixth decimal, which lifts the fifth from 5 to 6: 1234,12346.
    // Cutting off instead of rounding would give 1234,12345. The thousands are set apart by a
    // no-break space.
    ds().setValue(u"VALUE"_s, 1234.123456);
    ds().post();
    // The table keeps five decimals; the printout groups the thousands.
    EXPECT_TRUE(section->PrintFile().join(u""_s).contains(u"1\u00A0234,12346"_s))
        << section->PrintFile().join(u""_s).toStdString();
}

TEST_F(FinancialSections, TransactionsLoadedFromAnInterimReportAreAddedEachTimeAndARefusedFileAddsNothing)
{
    const auto made = deal();
    annual854::TfADeal854& s = *made;
    const QString file = interimFile(Code);
    // The file holds two rows and is loaded twice, which gives four: rows already present are
    // neither replaced nor recognised as duplicates.
    EXPECT_TRUE(AppendInterimRows(s, file, u"DEAL_BC"_s, s.dataSet(), &s));
    EXPECT_TRUE(AppendInterimRows(s, file, u"DEAL_BC"_s, s.dataSet(), &s));
    ASSERT_EQ(s.dataSet().recordCount(), 4);
    s.dataSet().first();
    EXPECT_EQ(FieldText(s.dataSet(), u"SUBJ"_s), u"Кредит"_s);
    EXPECT_EQ(FieldText(s.dataSet(), u"DECDT"_s), u"01.03.2024"_s);

    struct Case {
        QString file;
        QString told;
    };
    // Building this list writes the files at once, before the loop runs, so they need different
    // names; under one name the last would overwrite the others.
    const QList<Case> refused = {
        {interimFile(u"87654321"_s, u"other.xml"_s), u"відноситься до іншого емітента"_s},
        {interimFile(Code, u"doctype.xml"_s, u"<!DOCTYPE z:root>"_s), u"Помилка при завантаженні файлу"_s},
        // A value refused names the section it was refused for.
        {interimFile(Code, u"value.xml"_s, QString(), u"багато"_s),
         u"Розділ \""_s + s.windowTitle().trimmed() + u"\": "_s},
    };
    {
        // The inner block closes the file, so its bytes are on disk before it is loaded. The root
        // tag is left unfinished, which makes it malformed XML.
        QFile broken(tmp.filePath(u"broken.xml"_s));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("<z:root");
    }
    QList<Case> all = refused;
    all.append({tmp.filePath(u"broken.xml"_s), u"Помилка при завантаженні файлу"_s});
    for (const Case& c : all) {
        SCOPED_TRACE(c.file.toStdString());
        // A new recorder for each file, so that the count of one box applies to that refusal
        // alone.
        msg::Recorder boxes;
        EXPECT_FALSE(AppendInterimRows(s, c.file, u"DEAL_BC"_s, s.dataSet(), &s));
        // Still the four rows from the two good loads. In value.xml the second row has no VALUE to
        // refuse, yet it isn't added either: a file comes in whole or not at all.
        EXPECT_EQ(s.dataSet().recordCount(), 4);
        ASSERT_EQ(boxes.requests.size(), 1);
        EXPECT_TRUE(boxes.requests[0].text.contains(c.told)) << boxes.requests[0].text.toStdString();
    }
}

TEST_F(FinancialSections, TheLoadButtonAsksForTheFileAndAppendsItsRows)
{
    const auto made = deal();
    annual854::TfADeal854& s = *made;
    const QString file = interimFile(Code);
    inWindow(s, u"Button1"_s, [&](QWidget* w) {
        // Copying is disabled while there is no row to copy; the loaded rows enable it without the
        // window being reopened.
        EXPECT_FALSE(support::childOf<QWidget>(w, u"btnCopy"_s)->isEnabled());
        const QStringList filters = support::pickFile(w, u"btnLoadFromQ"_s, file);
        EXPECT_EQ(filters.value(0), u"Файл з особливою інформацією (*.xml)"_s);
        EXPECT_TRUE(support::childOf<QWidget>(w, u"btnCopy"_s)->isEnabled());
    });
    // Counted after the window has closed, so the rows appended by the button outlive it.
    EXPECT_EQ(s.dataSet().recordCount(), 2);
}

} // namespace
} // namespace vz::annualtest
