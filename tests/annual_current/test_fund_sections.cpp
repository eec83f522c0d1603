// The first items of part V's two chapters and the construction-financing fund's sections of the
// annual report as a user meets them: the depositary receipts' changes typed record by record, the
// administrator's replacement with its boxes for every finding but the number and its earliest
// date, the fund's data, certificates, holders with their totals made by "Розрахувати", net assets
// and rules typed into their windows, saved, written to Report.xml and opened again from it; the
// fund's chapter heading by the ticks, the forms of the certificates by the edition, the older
// edition's numbers and contents flags, and last year's net assets taken over whole or not at all.
#include "test_annual_section_support.h"

#include "annual/current/uACha_fon.h"
#include "annual/current/uAFon.h"
#include "annual/current/uAO_fon.h"
#include "annual/current/uAPrav_Fon.h"
#include "annual/current/uASert_fon.h"
#include "annual/current/uAZam_uip.h"
#include "annual/current/uAZmdeproz.h"
#include "framework/widgets/MessageBoxes.h"
#include "platform/Error.h"
#include "support/Files.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

// The title of part V and that of chapter 2 form one string, since the printout holds them as a
// single element; tests compare it with list.first() or with the start of the text.
const QString FundChapter =
    u"\\pard\\nowidctlpar\\b\\qc\\fs24 V. Інформація, пов'язана з емісією окремих видів "
    u"цінних паперів\\b0\\par\\pard\\ql\\i\\b 2. Інформація щодо сертифікатів ФОН\\i0\\b0\\par"_s;

// Adds ways to open a section that `open` doesn't cover here: as a concrete class, and for another
// year's edition. It also adds short forms for running the check and for joining the printout.
class FundSections : public AnnualSectionTest {
protected:
    template <class T>
    void openAs(const QStringList& ticked = {})
    {
        // Builds the section's own class and not a plain Section from its record, for tests that
        // need what the class adds, such as calculated totals. The ticked items are handed over as
        // a set, so their order doesn't matter.
        section = std::make_unique<T>();
        read(*section, QSet<QString>(ticked.cbegin(), ticked.cend()));
    }

    // The section of the record read for `year` (the contents row of an older report at hand).
    void openFor(const section::SectionSpec& record, int year, bool forced = false)
    {
        // A plain Section serves the other records; for TfASert_fon it is replaced at once by the
        // section's own class. The record is still what the caller passes, so the tests look alike
        // for both.
        section = std::make_unique<Section>(record);
        if (record.className == u"TfASert_fon"_s)
            section = std::make_unique<TfASert_fon>();
        keyFor(*section, year, forced);
    }

    void keyFor(Section& s, int year, bool forced)
    {
        // Starts from the standard annual context and overrides what the tests vary. The year and
        // ForceNewFormat choose the edition, so the context has to be set before the table is
        // read. The contents row is the shared one of dmAnnual, where saving an older report
        // leaves its marks.
        auto c = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Annual));
        c->edrpou = Code;
        c->year = year;
        c->workDir = report;
        c->errors = &sink;
        c->contents = dmAnnual().adodsZmist;
        c->selection.ForceNewFormat = forced;
        s.SetContext(c);
        // ASSERT leaves this helper alone and not the test that called it; after a failed read the
        // test goes on with the section as it stands.
        ASSERT_TRUE(s.ReadFromTable());
    }

    // The check's block: its header, its findings and whether it passed.
    struct Block {
        bool passed;
        QStringList lines;
    };
    Block check()
    {
        // Each call starts a new list, so checks made one after another in a test don't pile up
        // and the header stays at index 0.
        wrongs.beginCheck();
        const bool passed = section->Check();
        return {passed, wrongs.lines()};
    }

    // Joined with CR LF, which tests that compare across two lines have to write out, as the
    // fund's data test does after the chapter heading.
    QString printed() { return section->PrintFile().join(u"\r\n"_s); }
};

TEST_F(FundSections, TheDepositaryReceiptsChangesComeBackFromReportXmlAndCarryNothingOver)
{
    open(TfAZmdeproz::record(), report);
    // Number 2 is put in first on purpose: the window then inserts number 1 before it, so the
    // order of the rows depends on the navigator and not on the order of entry.
    addRow(ds(), {{u"NZP"_s, u"2"_s}, {u"ZMVLDEPR"_s, u"Друга змiна"_s}});
    ds().first();
    inWindow(*section, u"Button1"_s, [](QWidget* w) {
        // The record navigator's insert puts the new record before the current one.
        support::click(support::childOf<QToolButton>(w, u"nbInsert"_s));
        // After the insert the new record is the current one, so the boxes found here belong to it
        // and typing doesn't touch record 2.
        auto* nzp = support::childOf<QLineEdit>(w, u"NZP"_s);
        ASSERT_NE(nzp, nullptr);
        nzp->setFocus();
        support::typeText(nzp, u"1"_s);
        auto* memo = support::childOf<QPlainTextEdit>(w, u"ZMVLDEPR"_s);
        ASSERT_NE(memo, nullptr);
        memo->setFocus();
        support::typeText(memo, u"Перша змiна"_s);
    });
    ASSERT_EQ(ds().recordCount(), 2);
    EXPECT_TRUE(printed().contains(u"1. Перша змiна"_s)) << printed().toStdString();
    save(*section);
    const QList<QJsonObject> rows = tableRows(target + u"/Zmdeproz.dbf"_s);
    ASSERT_EQ(rows.size(), 2);
    // The saved table keeps the order seen in the window: the inserted record comes first although
    // it was made last.
    EXPECT_EQ(rows[0][u"NZP"_s].toString(), u"1"_s);
    EXPECT_EQ(rows[1][u"ZMVLDEPR"_s].toString(), u"Друга змiна"_s);
    const auto written = xmlRows(u"z:DTSZMDEPROZ"_s);
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0].value(u"NZP"_s), u"1"_s);
    // The field is ZMVLDEPR in the table and ZM_VLDEPR in the file. The old name must be absent
    // there, and reading back has to turn the name round again.
    EXPECT_EQ(written[0].value(u"ZM_VLDEPR"_s), u"Перша змiна"_s);
    EXPECT_FALSE(written[0].contains(u"ZMVLDEPR"_s));
    reopenFromReportXml(TfAZmdeproz::record());
    ASSERT_EQ(ds().recordCount(), 2);
    ds().first();
    EXPECT_EQ(FieldText(ds(), u"ZMVLDEPR"_s), u"Перша змiна"_s);

    // Last year's changes never come over.
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    // Last year's table does hold a row, number 9, so the result 0 and the unchanged count of two
    // show a refusal and not merely an empty source.
    layTable(old, u"Zmdeproz"_s, {{"NZP", 'C', 10, 0}}, {{u"9"_s}});
    EXPECT_EQ(section->LoadOldTable(old, target), 0);
    EXPECT_EQ(ds().recordCount(), 2);

    // Its block stands after an empty line; empty, it names the table and both fields.
    wrongs.beginCheck();
    // A line is put in beforehand, as if another section had reported already. The block then
    // runs: 0 this line, 1 the empty line, 2 the header, 3 and 4 the two fields.
    wrongs.addLine(u"before"_s);
    open(TfAZmdeproz::record(), target);
    // The target folder holds the two saved records; they are removed and one blank record is
    // posted, so that both fields are missing.
    while (!ds().isEmpty())
        ds().deleteRecord();
    ds().append();
    ds().post();
    section->Check();
    const QStringList lines = wrongs.lines();
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[1], QString());
    EXPECT_TRUE(lines[2].startsWith(u"V.1.1. Інформація про зміну прав власників депозитарних розписок"_s));
    EXPECT_EQ(lines[3], u"   Не заповнене поле \"№ з/п\""_s);
    EXPECT_EQ(lines[4], u"   Не заповнене поле \"Опис\""_s);
}

TEST_F(FundSections, TheAdministratorsReplacementTellsItsFindingsInBoxesAndItsNumberInTheList)
{
    open(TfAZam_uip::record(), report);
    // One row with nothing filled in brings out every finding at once.
    addRow(ds(), {});
    {
        msg::Recorder boxes;
        const Block b = check();
        EXPECT_FALSE(b.passed);
        EXPECT_EQ(b.lines,
                  (QStringList{u"V.2.1. Відомості про заміну адміністратора за випуском облігацій, управителя "
                               u"іпотечних активів"_s,
                               u"   Не заповнене поле \"Номер за порядком\""_s}));
        const QStringList texts = boxes.texts();
        // Sixteen boxes: the contract's date, six fields and a licence date for each of the two
        // parties (7 + 7), and the notice's text. The number makes the difference; it goes to the
        // list above and gets no box.
        ASSERT_EQ(texts.size(), 16) << texts.join(u'\n').toStdString();
        EXPECT_EQ(texts[0],
                  u"Не заповнене поле \"Дата укладення договору про управління іпотечним покриттям або "
                  u"іпотечними активами\""_s);
        EXPECT_EQ(texts[5],
                  u"Не заповнене поле \"Вулиця, будинок адміністратора за випуском облігацій або іпотечних "
                  u"активів, з яким укладено (планується укласти) договір\""_s);
        EXPECT_EQ(texts[12],
                  u"Не заповнене поле \"Вулиця, будинок адміністратора за випуском облігацій або "
                  u"іпотечних активів з яким розірвано договір\""_s);
        EXPECT_EQ(texts.last(), u"Заповніть зміст Повідомлення"_s);
        for (const msg::MessageRequest& r : boxes.requests)
            EXPECT_EQ(r.kind, msg::Kind::Warning);
    }
    // A contract of 31.12.1990 lies beyond what is possible; one of 01.01.1991 passes.
    const QString tooEarly = u"Дата укладення договору про управління іпотечним покриттям або іпотечними активами "
                             u"виходить за межі можливого"_s;
    struct Case {
        QDate contract;
        bool found;
    };
    // The two days on either side of the limit: the last one refused and the first one accepted.
    for (const Case& c : {Case{QDate(1990, 12, 31), true}, Case{QDate(1991, 1, 1), false}}) {
        ds().edit();
        ds().setValue(u"DAT_DOG"_s, c.contract);
        ds().post();
        msg::Recorder boxes;
        check();
        EXPECT_EQ(boxes.texts().contains(tooEarly), c.found) << c.contract.toString().toStdString();
        // With 31.12.1990 the box about the empty date gives way to the one about its range, so
        // the count stays 16; with 01.01.1991 neither appears and 15 are left.
        EXPECT_EQ(boxes.texts().size(), c.found ? 16 : 15);
    }
    // Filled whole it passes; a licence before 1991 fails it again.
    ds().edit();
    // Any text will do for these fields, as the check asks whether they are filled. The contract's
    // date keeps the valid 01.01.1991 from the loop above.
    for (const QString& f :
         {u"NZP"_s, u"NU_NAME"_s, u"NUEDRPOU"_s, u"NU_POST"_s, u"NU_ADRES"_s, u"NUSTREET"_s, u"NU_N_LIC"_s,
          u"SU_NAME"_s, u"SUEDRPOU"_s, u"SU_POST"_s, u"SU_ADRES"_s, u"SUSTREET"_s, u"SU_N_LIC"_s, u"ZMIST"_s})
        ds().setValue(f, u"1"_s);
    ds().setValue(u"NU_D_LIC"_s, QDate(2001, 2, 3));
    ds().setValue(u"SU_D_LIC"_s, QDate(1990, 5, 6));
    ds().post();
    {
        msg::Recorder boxes;
        EXPECT_FALSE(check().passed);
        // The whole list is compared, so the licence of 1990 must be the sole finding: the other
        // licence, of 2001, and the filled fields raise nothing.
        EXPECT_EQ(boxes.texts(),
                  QStringList{u"Дата ліцензії (дозволу) управителя, з яким розірвано договір, виходить "
                              u"за межі можливого"_s});
    }
    ds().edit();
    ds().setValue(u"SU_D_LIC"_s, QDate(1995, 5, 6));
    ds().post();
    // Set up before the check, so that an unexpected box would be caught here and counted.
    msg::Recorder none;
    EXPECT_TRUE(check().passed);
    EXPECT_TRUE(none.texts().isEmpty());
    // The licence's date above its number, the addresses with two blanks between their parts.
    const QString text = printed();
    // The licence's number was filled with 1, so the date, a paragraph break and 1 must follow one
    // another. The three address parts are 1 as well, which makes the two blanks between them
    // visible.
    EXPECT_TRUE(text.contains(u"03.02.2001\\par 1"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"1  1  1"_s));
    EXPECT_TRUE(text.contains(u"2. Інформація щодо сертифікатів ФОН"_s));
    EXPECT_FALSE(section->IsPortrait());
}

TEST_F(FundSections, TheAdministratorsReplacementComesBackFromReportXml)
{
    // The SU_ fields are left untyped, so a record with one party filled must survive the journey
    // too. The licence date gains a time of midnight in Report.xml.
    road({.record = TfAZam_uip::record,
          .rows = {{{u"1"_s, u"15.03.2024"_s, u"ТОВ Управитель"_s, u"12345678"_s, u"01001"_s, u"Київ"_s,
                     u"Хрещатик, 1"_s, u"01.02.2020"_s, u"АВ 123"_s},
                    {{u"ZMIST"_s, u"Замiна управителя"_s}}}},
          .memos = {u"ZMIST"_s},
          .stored = {{{u"DAT_DOG"_s, u"2024-03-15"_s},
                      {u"NU_NAME"_s, u"ТОВ Управитель"_s},
                      {u"ZMIST"_s, u"Замiна управителя"_s}}},
          .written = {{{u"NUEDRPOU"_s, u"12345678"_s}, {u"NU_D_LIC"_s, u"2020-02-01T00:00:00"_s}}}});
}

TEST_F(FundSections, TheFundsDataComeBackFromReportXmlAndNameTheirInstitutionsPlaceOnOneLine)
{
    // The fourth cell, the region, is left empty to see what the printed address does with a gap.
    road({.record = TfAFon::record,
          .rows = {{{u"Банк"_s, u"11223344"_s, u"Україна"_s, QString(), u"Печерський"_s, u"01001"_s, u"Київ"_s,
                     u"Хрещатик, 1"_s, u"ФОН 1"_s, u"01.02.2024"_s, u"5 рокiв"_s},
                    {{u"OPYS"_s, u"Фонд"_s}}}},
          .memos = {u"OPYS"_s},
          .stored = {{{u"FU_RAYON"_s, u"Печерський"_s}, {u"DT_FON"_s, u"2024-02-01"_s}}},
          .written = {{{u"NAME_FON"_s, u"ФОН 1"_s}, {u"OPYS"_s, u"Фонд"_s}}}});
    // The district with " р-н"; no region, and no gap it would leave.
    const QString text = printed();
    // The postcode is typed after the district but leads the printed line, and the missing region
    // leaves no second comma behind.
    EXPECT_TRUE(text.contains(u"01001, Україна, Печерський р-н, Київ, Хрещатик, 1"_s)) << text.toStdString();
    EXPECT_TRUE(
        text.startsWith(FundChapter + u"\r\n\\pard\\slmult1\\qc\\b\\f0\\fs24 Основні відомості про ФОН\\par"_s));
}

TEST_F(FundSections, AnInstitutionAbroadNeedsNoRegionNorPostcodeAndTheOlderEditionNumbersItsBlock)
{
    struct Case {
        int year;
        QString country;
        QString header;
        bool asksRegion;
    };
    const QString region =
        u"   Не заповнене поле \"Область, в якій знаходиться фінансова установа, що створила ФОН\""_s;
    // The country is compared without regard to case: "україна" is still asked for region and
    // postcode, while "Польща" is not. The year changes just the header, from 23 in 2009 to V.2.2
    // in 2015.
    for (const Case& c : {Case{2015, u"україна"_s, u"V.2.2. Основні відомості про ФОН:"_s, true},
                          Case{2015, u"Польща"_s, u"V.2.2. Основні відомості про ФОН:"_s, false},
                          Case{2009, u"Україна"_s, u"23. Основні відомості про ФОН:"_s, true}}) {
        SCOPED_TRACE(c.year);
        openFor(TfAFon::record(), c.year);
        // Rows met at the opening are removed, so the check concerns the row of this case alone.
        while (!ds().isEmpty())
            ds().deleteRecord();
        addRow(ds(), {{u"FU_CONT"_s, c.country}});
        const Block b = check();
        ASSERT_FALSE(b.lines.isEmpty());
        EXPECT_EQ(b.lines.first(), c.header);
        // Both directions are tested: the finding must be there for an institution at home and
        // must be absent for one abroad, and the postcode follows the same rule.
        EXPECT_EQ(b.lines.contains(region), c.asksRegion);
        EXPECT_EQ(b.lines.contains(u"   Не заповнене поле \"Поштовий індекс фінансової установи, що створила ФОН\""_s),
                  c.asksRegion);
        // The window names the fund alike in both editions.
        inWindow(*section, u"Button1"_s,
                 [](QWidget* w) { EXPECT_EQ(w->windowTitle(), u"Основні відомості про ФОН"_s); });
    }
}

TEST_F(FundSections, TheCertificatesFormsFollowTheEdition)
{
    struct Case {
        int year;
        bool forced;
        bool issueForm; // its column shown, asked for and printed
    };
    // The middle case separates two conditions. A report for 2009 with the new format forced drops
    // the issue form like one for 2024, yet keeps the number 24, because the numbering goes by the
    // year alone.
    for (const Case& c : {Case{2024, false, false}, Case{2009, true, false}, Case{2009, false, true}}) {
        // Gives every case its own number in a failure's trace: 20240, 20091 and 20090.
        SCOPED_TRACE(c.year * 10 + c.forced);
        openFor(TfASert_fon::record(), c.year, c.forced);
        while (!ds().isEmpty())
            ds().deleteRecord();
        for (int i = 0; i < 3; ++i)
            addRow(ds(), {{u"NS_SF"_s, u"N"_s + QString::number(i)}, {u"FI_SV"_s, u"1"_s}, {u"FV_SF"_s, u"2"_s}});
        const Block b = check();
        EXPECT_EQ(b.lines.first(),
                  c.year < 2010 ? u"24. Інформація про випуски сертифікатів ФОН:"_s
                                : u"V.2.3. Інформація про випуски сертифікатів ФОН:"_s);
        ds().first();
        ds().edit();
        // The issue form is emptied in the first row alone. One such row is enough for the finding
        // in the older edition, while the newer one doesn't ask for it.
        ds().setValue(u"FV_SF"_s, QVariant());
        ds().post();
        EXPECT_EQ(check().lines.contains(u"   Не заповнене поле \"Форма випуску сертифікатів ФОН\""_s), c.issueForm);
        inWindow(*section, u"Button1"_s, [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(),
                      c.year < 2010 ? u"24. Інформація про випуски сертифікатів ФОН"_s
                                    : u"Інформація про випуски сертифікатів ФОН"_s);
            const QStringList shown = support::shownRows(w, {});
            ASSERT_FALSE(shown.isEmpty());
            // The cells of a shown row are parted by bars, so their count tells the number of
            // columns: the issue form adds one, 13 against 12.
            EXPECT_EQ(shown.first().count(u'|'), c.issueForm ? 13 : 12) << shown.first().toStdString();
        });
        const QString text = printed();
        // Rows numbered from 1; the chapter heading leads without items 108 and 109 ticked.
        EXPECT_TRUE(text.startsWith(FundChapter));
        for (const QString& n : {u"N0"_s, u"N1"_s, u"N2"_s})
            EXPECT_TRUE(text.contains(n));
        EXPECT_FALSE(section->IsPortrait());
    }
    // In a current report the form of issue never reaches Report.xml.
    openFor(TfASert_fon::record(), Year);
    while (!ds().isEmpty())
        ds().deleteRecord();
    for (int i = 0; i < 3; ++i)
        addRow(ds(), {{u"NS_SF"_s, u"N"_s + QString::number(i)}, {u"FI_SV"_s, u"1"_s}, {u"FV_SF"_s, u"2"_s}});
    save(*section);
    const auto written = xmlRows(u"z:DTSSERT_FON"_s);
    ASSERT_EQ(written.size(), 3);
    EXPECT_FALSE(written[0].contains(u"FV_SF"_s));
    EXPECT_EQ(written[2].value(u"NS_SF"_s), u"N2"_s);
}

// A fund without a fixed income says so in words, which the field keeps as typed; the amounts keep
// the thousandths they print. Both go into Report.xml and come back from it.
TEST_F(FundSections, AFixedIncomeInWordsAndAmountsToThousandthsComeBackFromReportXml)
{
    openFor(TfASert_fon::record(), Year);
    while (!ds().isEmpty())
        ds().deleteRecord();
    // NV_FD1 takes a phrase where NV_FD takes a number. 250000000.005 has twelve significant
    // digits, so a value kept or written with fewer would lose its thousandths.
    addRow(ds(), {{u"NS_SF"_s, u"N1"_s}, {u"NV_FD1"_s, u"не передбачено"_s}, {u"SUM_SF"_s, 1000.125},
                  {u"NV_FD"_s, 250000000.005}});
    save(*section);
    const auto written = xmlRows(u"z:DTSSERT_FON"_s);
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].value(u"NV_FD1"_s), u"не передбачено"_s);
    EXPECT_EQ(written[0].value(u"SUM_SF"_s), u"1000.125"_s);
    EXPECT_EQ(written[0].value(u"NV_FD"_s), u"250000000.005"_s);
    reopenFromReportXml(TfASert_fon::record());
    EXPECT_EQ(FieldText(ds(), u"NV_FD1"_s), u"не передбачено"_s);
    // Compared as doubles within a few units of the last place: 1000.125 is exact in binary, but
    // 250000000.005 is not.
    EXPECT_DOUBLE_EQ(ds().value(u"SUM_SF"_s).toDouble(), 1000.125);
    EXPECT_DOUBLE_EQ(ds().value(u"NV_FD"_s).toDouble(), 250000000.005);
}

TEST_F(FundSections, TheChapterHeadingLeadsOnlyWhereNoEarlierItemOfTheChapterIsTicked)
{
    struct Case {
        const section::SectionSpec& (*record)();
        QStringList ticked;
        bool heading;
    };
    // Any earlier item of the chapter takes the heading, not just the one directly before: for
    // PRAV_FON a ticked SERT_FON is enough, although O_FON and CHA_FON lie between them.
    const QList<Case> cases = {
        {TfAFon::record, {}, true},
        {TfAFon::record, {u"ZAM_UIP"_s}, false},
        {TfASert_fon::record, {u"FON"_s}, false},
        {TfACha_fon::record, {}, true},
        {TfACha_fon::record, {u"O_FON"_s}, false},
        {TfAPrav_Fon::record, {u"SERT_FON"_s}, false},
        {TfAPrav_Fon::record, {}, true},
        {TfAO_fon::record, {u"CHA_FON"_s}, true}, // a later item opens nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.record().className + u' ' + c.ticked.join(u',')).toStdString());
        open(c.record(), report, c.ticked);
        const QStringList list = section->PrintFile();
        ASSERT_FALSE(list.isEmpty());
        // A whole element is compared, so the heading must stand first and by itself, not inside
        // the section's own head.
        EXPECT_EQ(list.first() == FundChapter, c.heading);
    }
}

TEST_F(FundSections, TheTotalsOfTheHoldersAreCalculatedTypedAndComeBackFromReportXml)
{
    openAs<TfAO_fon>();
    QString totals;
    inWindow(*section, u"Button1"_s, [&](QWidget* w) {
        // The grid's insert puts a row above the current one: typed last first.
        support::typeRow(w,
                         {u"ТОВ Б"_s, u"22222222"_s, u"Литва"_s, QString(), QString(), u"02002"_s, u"Львiв"_s,
                          u"Площа, 2"_s, u"02.02.2024"_s, u"50"_s, u"10"_s, u"50"_s, u"0"_s});
        // Going back to the first row makes it the current one, so the next insert lands above it
        // and the holder typed last comes first.
        support::click(support::childOf<QToolButton>(w, u"nbFirst"_s));
        support::typeRow(w,
                         {u"ТОВ А"_s, u"11111111"_s, u"Польща"_s, QString(), QString(), QString(), u"Варшава"_s,
                          u"Вул, 1"_s, u"01.02.2024"_s, u"100"_s, u"20"_s, u"60"_s, u"40"_s});
        // The second grid belongs to the private persons; without its name the typing would go to
        // the first one.
        support::typeRow(w, {u"Петренко Петро"_s, u"03.02.2024"_s, u"25"_s, u"5"_s, u"25"_s, u"0"_s}, u"DBGrid2"_s);
        support::clickButton(w, u"bCalcAll"_s);
        // Lets pending events run before the box is read, so that an update queued by the button
        // has reached it.
        QCoreApplication::processEvents();
        totals = support::childOf<QLineEdit>(w, u"O_SHARES"_s)->text();
    });
    // The sum runs over both grids: 100 + 50 + 25 = 175. In the same way O_SHARE is 20 + 10 + 5 =
    // 35, O_PI is 60 + 50 + 25 = 135 and O_PP is 40 + 0 + 0 = 40; the last two add up to 175
    // again.
    EXPECT_EQ(totals, u"175"_s);
    // Data set 0 holds the entities, 1 the persons and 2 the totals, which must remain a single
    // row.
    data::DataSet& all = section->dataSet(2);
    ASSERT_EQ(all.recordCount(), 1);
    EXPECT_EQ(FieldText(all, u"O_SHARE"_s), u"35"_s);
    EXPECT_EQ(FieldText(all, u"O_PI"_s), u"135"_s);
    EXPECT_EQ(FieldText(all, u"O_PP"_s), u"40"_s);
    // Filled whole, nothing is found; the entity abroad needs no region nor postcode.
    EXPECT_TRUE(check().passed) << check().lines.join(u'\n').toStdString();

    save(*section);
    ASSERT_EQ(tableRows(target + u"/O_fon_ur.dbf"_s).size(), 2);
    ASSERT_EQ(tableRows(target + u"/O_fon_fz.dbf"_s).size(), 1);
    EXPECT_EQ(tableRows(target + u"/Ofon_all.dbf"_s).value(0)[u"O_SHARES"_s].toString(), u"175"_s);
    const xml::Document doc = xml::Document::load(files::toPath(target + u"/Report.xml"_s));
    QStringList elements;
    for (const xml::Element& e : doc.documentElement().children())
        elements << e.qualifiedName();
    // One section writes three tables, and their order in the file is part of what is expected:
    // entities, persons, totals.
    EXPECT_EQ(elements, (QStringList{u"z:DTSO_FON_UR"_s, u"z:DTSO_FON_FZ"_s, u"z:DTSOFON_ALL"_s}));
    EXPECT_EQ(xmlRows(u"z:DTSO_FON_FZ"_s).value(0).value(u"O_PIB"_s), u"Петренко Петро"_s);

    reopenFromReportXml(TfAO_fon::record());
    EXPECT_EQ(section->dataSet(0).recordCount(), 2);
    EXPECT_EQ(section->dataSet(1).recordCount(), 1);
    EXPECT_EQ(FieldText(section->dataSet(2), u"O_SHARES"_s), u"175"_s);
}

TEST_F(FundSections, HoldersLeftEmptyFindTheirTotalsAndPrintZeros)
{
    openAs<TfAO_fon>();
    // With no holders at all, the findings concern the four totals and nothing else: empty lists
    // of entities and persons are not reported by themselves.
    const Block b = check();
    EXPECT_FALSE(b.passed);
    EXPECT_EQ(
        b.lines,
        (QStringList{u"V.2.4. Інформація про осіб, що володіють сертифікатами ФОН:"_s,
                     u"   Не заповнене поле \"Кількість сертифікатів ФОН\" (усього)"_s,
                     u"   Не заповнене поле \"Від загальної кількості сертифікатів ФОН (у відсотках)\" (усього)"_s,
                     u"   Не заповнене поле \"Кількість за видами сертифікатів ФОН; іменні\" (усього)"_s,
                     u"   Не заповнене поле \"Кількість за видами сертифікатів ФОН; на пред'явника\" (усього)"_s}));
    // An entity without region in Ukraine is asked for it.
    addRow(section->dataSet(0), {{u"O_CONT"_s, u"Україна"_s}});
    // The region is asked for by the country of the row: "Україна" brings the finding, and
    // changing the same row to "Франція" takes it away.
    EXPECT_TRUE(check().lines.contains(u"   Не заповнене поле \"Область\""_s));
    section->dataSet(0).edit();
    section->dataSet(0).setValue(u"O_CONT"_s, u"Франція"_s);
    section->dataSet(0).post();
    EXPECT_FALSE(check().lines.contains(u"   Не заповнене поле \"Область\""_s));
    // The holders are removed again, so the printout has to manage without rows.
    while (!section->dataSet(0).isEmpty())
        section->dataSet(0).deleteRecord();
    const QString text = printed();
    EXPECT_TRUE(text.contains(u"Юридичні особи"_s) || text.contains(u"юридичн"_s)) << text.left(400).toStdString();
    // A leftover %s would mean that a place in the printed form got no value when the totals are
    // empty.
    EXPECT_FALSE(text.contains(u"%s"_s));
}

TEST_F(FundSections, LastYearsNetAssetsComeOverWholeOrNotAtAll)
{
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    open(TfACha_fon::record(), report);
    addRow(ds(), {{u"NAME_FON"_s, u"Цьогорiчний"_s}});
    // Writes the row to the report's own table, so that the carry-over has something to replace.
    ds().applyUpdates();
    // Last year's empty table comes over empty; the item is ticked whatever came.
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    EXPECT_EQ(ds().recordCount(), 0);
    {
        // The row is written straight into last year's file. The block ends with the table closed,
        // so that the file can be read and its memo file renamed afterwards.
        auto t = dbf::Table::open(files::toPath(old) / files::toPath(u"Cha_fon.dbf"_s), true);
        // One empty value per field; the three that matter are then set by name, so the test
        // doesn't depend on the order of the fields. OPYS is a memo, and its text lies in the .dbt
        // file.
        QVariantList record(t.fields().size());
        record[t.fieldIndex(u"NAME_FON"_s)] = u"Торiшнiй"_s;
        record[t.fieldIndex(u"CHA_FON"_s)] = 1250.5;
        record[t.fieldIndex(u"OPYS"_s)] = u"Опис торiшнiй"_s;
        t.appendRecord(record);
        t.close();
    }
    // Kept to prove after the failed attempt that last year's memo file is still the same, byte
    // for byte.
    const QByteArray memo = support::fileBytes(old + u"/Cha_fon.dbt"_s);
    // Without its memo file last year's table is not whole: the carry-over stops, naming the file,
    // and the report's table stays.
    ASSERT_TRUE(QFile::rename(old + u"/Cha_fon.dbt"_s, old + u"/Cha_fon.dbt.aside"_s));
    open(TfACha_fon::record(), report);
    // Taken after the section has been opened, so that whatever the opening does to the file isn't
    // blamed on the carry-over.
    const QByteArray before = support::fileBytes(report + u"/Cha_fon.dbf"_s);
    // The exception is the expected outcome, so returning from LoadOldTable is what counts as a
    // failure. The message has to name the missing file with its folder.
    try {
        section->LoadOldTable(old, report);
        ADD_FAILURE() << "a table without its memo file came over";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.message(), u"Не знайдено файл \"%1/Cha_fon.dbt\": таблицю не перенесено"_s.arg(old));
    }
    EXPECT_EQ(support::fileBytes(report + u"/Cha_fon.dbf"_s), before);
    ASSERT_TRUE(QFile::rename(old + u"/Cha_fon.dbt.aside"_s, old + u"/Cha_fon.dbt"_s));
    EXPECT_EQ(support::fileBytes(old + u"/Cha_fon.dbt"_s), memo);
    // Whole, it takes the report's place, its description with it.
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    // One row: the table came over with the row added above, and its description proves that the
    // memo file came with it.
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(FieldText(ds(), u"NAME_FON"_s), u"Торiшнiй"_s);
    EXPECT_EQ(FieldText(ds(), u"OPYS"_s), u"Опис торiшнiй"_s);
    // An earlier folder without the table leaves it, ticked.
    for (const QString& f : {u"/Cha_fon.dbf"_s, u"/Cha_fon.dbt"_s})
        QFile::remove(old + f);
    // A result of 1 here doesn't mean that rows came over: the source is gone, and the row already
    // in the report stays.
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    EXPECT_EQ(ds().recordCount(), 1);
}

TEST_F(FundSections, TheFundsRulesAreAskedForOnTheRowTheWindowStandsOnAndComeBackFromReportXml)
{
    open(TfAPrav_Fon::record(), report);
    EXPECT_EQ(check().lines, (QStringList{u"V.2.6. Правила ФОН:"_s, u"   Заповніть інформацію"_s}));
    // The second row has no ZMIST and is the current one after being added, so the check reports
    // it although the first row is complete.
    addRow(ds(), {{u"FU_NAME"_s, u"Банк"_s}, {u"ZMIST"_s, u"Правила"_s}});
    addRow(ds(), {{u"FU_NAME"_s, u"Банк 2"_s}});
    EXPECT_EQ(check().lines.value(1), u"   Заповніть інформацію"_s);
    // Moving to the complete row is all it takes to pass: the check looks at the current row and
    // doesn't search the others. Code that moves the cursor before a check changes its result.
    ds().first();
    EXPECT_TRUE(check().passed);
    // The printout goes through all the rows, unlike the check: the second fund is printed while
    // the cursor stands on the first.
    EXPECT_TRUE(printed().contains(u"Банк 2"_s));
}

TEST_F(FundSections, TheFundsRulesComeBackFromReportXml)
{
    // Three cells and one memo; the code from the second cell is looked for in the table, the
    // fund's name from the third in the file.
    road({.record = TfAPrav_Fon::record,
          .rows = {{{u"Банк"_s, u"11223344"_s, u"ФОН 1"_s}, {{u"ZMIST"_s, u"Правила фонду"_s}}}},
          .memos = {u"ZMIST"_s},
          .stored = {{{u"FUEDRPOU"_s, u"11223344"_s}, {u"ZMIST"_s, u"Правила фонду"_s}}},
          .written = {{{u"NAME_FON"_s, u"ФОН 1"_s}, {u"ZMIST"_s, u"Правила фонду"_s}}}});
}

TEST_F(FundSections, TheNetAssetsComeBackFromReportXml)
{
    // The last amount is typed with a decimal comma, 18,5, and must be written with a point, 18.5.
    // The whole number 800 reads back from the table as 800.0.
    road({.record = TfACha_fon::record,
          .rows = {{{u"ФОН 1"_s, u"1000"_s, u"200"_s, u"800"_s, u"40"_s, u"20"_s, u"18,5"_s},
                    {{u"OPYS"_s, u"На кiнець року"_s}}}},
          .memos = {u"OPYS"_s},
          .stored = {{{u"NAME_FON"_s, u"ФОН 1"_s}, {u"CHA_FON"_s, u"800.0"_s}}},
          .written = {{{u"VCS_FONP"_s, u"18.5"_s}, {u"OPYS"_s, u"На кiнець року"_s}}}});
}

TEST_F(FundSections, SavingAnOlderReportMarksEachFundItemInItsContents)
{
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/cp"_s, files::toPath(report));
    // Must follow the copying: the shared modules are pointed at the report folder, where the
    // contents table opened next lies.
    pointModules(report);
    data::DataSet& zmist = *dmAnnual().adodsZmist;
    zmist.open();
    // The marks are fields of a contents row, so a row for this issuer has to exist before
    // anything is saved.
    addRow(zmist, {{u"E_EDRPOU"_s, Code}});
    // Pairs each section with the contents field that its saving must mark; the five run from
    // INF_38 to INF_42 in the order of the chapter.
    const QList<std::pair<const section::SectionSpec& (*)(), QString>> items = {{TfAFon::record, u"INF_38"_s},
                                                                                {TfASert_fon::record, u"INF_39"_s},
                                                                                {TfAO_fon::record, u"INF_40"_s},
                                                                                {TfACha_fon::record, u"INF_41"_s},
                                                                                {TfAPrav_Fon::record, u"INF_42"_s}};
    for (const auto& [record, flag] : items) {
        SCOPED_TRACE(flag.toStdString());
        openFor(record(), 2009);
        // Gives the section an empty table in the report folder before it is written on; saving
        // must mark the item even though nothing was filled in.
        ASSERT_EQ(section->CopyEmptyTableRik(QString(), report, 1), true);
        EXPECT_EQ(section->WriteToTable(report, target), 1);
        EXPECT_EQ(FieldText(zmist, flag), u"1"_s);
    }
    // A field belonging to none of the five items stays empty, so saving marks the item concerned
    // and not the whole row.
    EXPECT_EQ(FieldText(zmist, u"INF_36"_s), QString());
}

} // namespace
} // namespace vz::annualtest
