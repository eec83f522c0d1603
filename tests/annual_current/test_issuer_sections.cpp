// Items 2-5 of the annual report from 2010 as a user meets them: the secured issues, the security
// providers, the banks and the rating agencies typed into their windows, saved, written to
// Report.xml and opened again from it; the banks' numbered tables, the rating agency's printed
// words and its older table upgraded on reading.
#include "test_annual_section_support.h"

#include "annual/current/uABanks854.h"
#include "annual/current/uACp_zab854.h"
#include "annual/current/uAOs_zab854.h"
#include "annual/current/uARa_info.h"
#include "platform/dbf/DbfTable.h"
#include "print/sections/IssuerLayouts.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

// The tests on whole round trips hand road() one filled-in description of rows and expectations.
// The others call open() to make one section current in the fixture and then fill it directly
// through ds(), so open() has to come before addRow() or printed().
class IssuerSections : public AnnualSectionTest {
protected:
    // Puts values into the data set of the section opened last, not through its window. Fields
    // left out of the list stay unset, which is what the checks of empty fields build on. The row
    // is posted but not saved to the report folder.
    void addRow(const QList<std::pair<QString, QVariant>>& values)
    {
        ds().append();
        for (const auto& [f, v] : values)
            ds().setValue(f, v);
        ds().post();
    }
    // The lines are joined so that one search can count a heading over the whole printout or
    // measure where one bank's table ends and the next begins.
    QString printed() { return section->PrintFile().join(u"\r\n"_s); }
};

// The table's column EDR_ZBP has to leave as EDRPOU_ZBP and come back as EDR_ZBP. Listing the
// table's name under unwritten catches a section that writes both names, which the expectations on
// written alone would let through.
TEST_F(IssuerSections, SecuredIssuesComeBackFromReportXmlWhereTheIssuersCodeIsEdrpouZbp)
{
    // In rows, the first list holds the grid's cells in column order and the second the memo
    // fields by name. Expected rows name just the fields they are about: the second issue is typed
    // with an ISIN and a name, but is looked up by number, code and kind of security.
    road({.record = TfACp_zab854::record,
          .rows = {{{u"1"_s, u"UA4000123456"_s, u"ПАТ Гарант"_s, u"00032129"_s}, {{u"VD_ZBP"_s, u"Порука банку"_s}}},
                   {{u"2"_s, u"UA4000654321"_s, u"ТОВ Друге"_s, u"11111111"_s}, {{u"VD_ZBP"_s, u"Застава майна"_s}}}},
          .memos = {u"VD_ZBP"_s},
          .stored = {{{u"NZP"_s, u"1"_s},
                      {u"ISIN"_s, u"UA4000123456"_s},
                      {u"NAM_ZBP"_s, u"ПАТ Гарант"_s},
                      {u"EDR_ZBP"_s, u"00032129"_s},
                      {u"VD_ZBP"_s, u"Порука банку"_s}},
                     {{u"NZP"_s, u"2"_s}, {u"EDR_ZBP"_s, u"11111111"_s}, {u"VD_ZBP"_s, u"Застава майна"_s}}},
          .written = {{{u"NZP"_s, u"1"_s},
                       {u"ISIN"_s, u"UA4000123456"_s},
                       {u"NAM_ZBP"_s, u"ПАТ Гарант"_s},
                       {u"EDRPOU_ZBP"_s, u"00032129"_s},
                       {u"VD_ZBP"_s, u"Порука банку"_s}},
                      {{u"EDRPOU_ZBP"_s, u"11111111"_s}}},
          .unwritten = {u"EDR_ZBP"_s}});
    EXPECT_EQ(section->windowTitle(),
              u"Інформація щодо усіх випусків цінних паперів, за якими надається забезпечення"_s);
}

// The same renaming as for the secured issues, in a grid without an ISIN cell, so the code is
// typed third instead of fourth. The kind of security is again a memo.
TEST_F(IssuerSections, SecurityProvidersComeBackFromReportXmlWhereTheProvidersCodeIsEdrpouZbp)
{
    road({.record = TfAOs_zab854::record,
          .rows = {{{u"1"_s, u"ТОВ Поручитель"_s, u"22222222"_s}, {{u"VD_ZBP"_s, u"Порука"_s}}}},
          .memos = {u"VD_ZBP"_s},
          .stored = {{{u"NZP"_s, u"1"_s},
                      {u"NAM_ZBP"_s, u"ТОВ Поручитель"_s},
                      {u"EDR_ZBP"_s, u"22222222"_s},
                      {u"VD_ZBP"_s, u"Порука"_s}}},
          .written = {{{u"NAM_ZBP"_s, u"ТОВ Поручитель"_s}, {u"EDRPOU_ZBP"_s, u"22222222"_s}}},
          .unwritten = {u"EDR_ZBP"_s}});
}

// A bank's row starts with its name and has no running number to type; the numbers in the printout
// come from the order of the rows. The code 00032129 has to keep its leading zeros, so it travels
// as text.
TEST_F(IssuerSections, BanksComeBackFromReportXml)
{
    road({.record = TfABanks854::record,
          .rows = {{{u"АТ Приватбанк"_s, u"14360570"_s, u"UA213223130000026007233566001"_s, u"UAH"_s}},
                   {{u"АТ Ощадбанк"_s, u"00032129"_s, u"UA903052990000026006040000001"_s, u"USD"_s}}},
          .stored = {{{u"VAL_BANK"_s, u"АТ Приватбанк"_s},
                      {u"VAL_COD"_s, u"14360570"_s},
                      {u"VAL_RAH"_s, u"UA213223130000026007233566001"_s},
                      {u"VAL_VAL"_s, u"UAH"_s}},
                     {{u"VAL_BANK"_s, u"АТ Ощадбанк"_s}, {u"VAL_VAL"_s, u"USD"_s}}},
          .written = {{{u"VAL_BANK"_s, u"АТ Приватбанк"_s}, {u"VAL_RAH"_s, u"UA213223130000026007233566001"_s}},
                      {{u"VAL_COD"_s, u"00032129"_s}}}});
}

// The user types words and the table keeps codes: США becomes 840, міжнародне becomes 2, the
// update of the issuer's rating becomes 2, and 01.02.2024 becomes 2024-02-01. The XML carries the
// same codes, so reading it back needs no words.
TEST_F(IssuerSections, RatingAgenciesComeBackFromReportXmlWithTheCountrysCode)
{
    road({.record = TfARa_info::record,
          .rows = {{{u"1"_s, u"Кредит-Рейтинг"_s, u"США"_s, u"https://rating.ua"_s, u"міжнародне"_s, u"01.02.2024"_s,
                     u"uaAA"_s, u"Оновлення рейтингової оцінки емітента"_s}}},
          .stored = {{{u"NZP"_s, u"1"_s},
                      {u"RA_NAME"_s, u"Кредит-Рейтинг"_s},
                      {u"KR_MSZ"_s, u"840"_s},
                      {u"ADR_WWW"_s, u"https://rating.ua"_s},
                      {u"RA_OZN"_s, u"2"_s},
                      {u"DT_RO"_s, u"2024-02-01"_s},
                      {u"KR_LEVEL"_s, u"uaAA"_s},
                      {u"VZ_RO"_s, u"2"_s}}},
          .written = {{{u"KR_MSZ"_s, u"840"_s}, {u"RA_OZN"_s, u"2"_s}, {u"VZ_RO"_s, u"2"_s}}}});
}

TEST_F(IssuerSections, TwoBanksPrintTheHeadingOnceThenTwoTablesNumberedOneAndTwo)
{
    open(TfABanks854::record(), report);
    EXPECT_TRUE(section->PrintFile().isEmpty()); // no bank, no heading
    // Braces delimit groups in RTF, so the printout has to replace them: the opening one becomes a
    // round bracket and the closing one a slash. The data set keeps the name as typed.
    addRow({{u"VAL_BANK"_s, u"АТ {Перший}"_s},
            {u"VAL_COD"_s, u"1"_s},
            {u"VAL_RAH"_s, u"UA1"_s},
            {u"VAL_VAL"_s, u"UAH"_s}});
    addRow(
        {{u"VAL_BANK"_s, u"АТ Другий"_s}, {u"VAL_COD"_s, u"2"_s}, {u"VAL_RAH"_s, u"UA2"_s}, {u"VAL_VAL"_s, u"EUR"_s}});
    const QString text = printed();
    const QString heading = u"\\pard\\nowidctlpar\\b\\ql\\fs24 Банки, що обслуговують особу:\\b0\\par"_s;
    EXPECT_EQ(text.count(heading), 1);
    EXPECT_TRUE(text.startsWith(heading));
    EXPECT_EQ(text.count(u"Повне найменування (в т.ч. філії, відділення банку)"_s), 2);
    // The banks' names split the text into the stretch before the first name and the stretch
    // between the two, and each stretch is searched for its table's number. The first name is
    // looked up in its escaped form.
    const qsizetype first = text.indexOf(u"АТ (Перший/"_s);
    const qsizetype second = text.indexOf(u"АТ Другий"_s);
    // These two stop the test because a position of -1 would make left() return the whole text,
    // and the search for the first number would then prove nothing.
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    // Each table's first cell is its running number.
    EXPECT_TRUE(text.left(first).contains(u" 1\\cell"_s)) << text.left(first).toStdString();
    EXPECT_TRUE(text.mid(first, second - first).contains(u" 2\\cell"_s));
    EXPECT_FALSE(text.contains(u"АТ {Перший}"_s));
}

TEST_F(IssuerSections, TheRatingAgencyPrintsItsHeadAlwaysAndTheCodesInWords)
{
    // Unlike the banks, a rating section without rows still prints, and its output must equal the
    // layout's head line for line.
    open(TfARa_info::record(), report);
    QStringList head;
    LayoutARa_infoHead(head);
    EXPECT_EQ(section->PrintFile(), head); // no agency: the head and its column numbers
    // The country, the kind of agency and the kind of rating go in as codes, and shown and absent
    // hold the words looked for in the printout. Each known kind of agency also lists the other
    // kind as absent, so printing both would fail.
    struct Case {
        const char* what;
        QString ozn, vzro, country;
        QStringList shown, absent;
    };
    // In the second case 2 selects the international agency, 4 the update for the issuer's
    // securities and 840 США, with the date set right after the rating's words.
    const Case cases[] = {
        {"authorised, determined",
         u"1"_s,
         u"1"_s,
         u"804"_s,
         {u"уповноважене рейтингове агентство"_s, u"Визначення рейтингової оцінки емітента 10.05.2024"_s, u"Україна"_s},
         {u"міжнародне рейтингове"_s}},
        {"international, securities updated",
         u"2"_s,
         u"4"_s,
         u"840"_s,
         {u"міжнародне рейтингове агентство"_s, u"Оновлення рейтингової оцінки цінних паперів емітента 10.05.2024"_s,
          u"США"_s},
         {u"уповноважене рейтингове"_s}},
        // Codes without words print empty: the date alone after its blank; no country named.
        {"unknown codes",
         u"3"_s,
         u"0"_s,
         QString(),
         {u" 10.05.2024"_s},
         {u"уповноважене рейтингове"_s, u"міжнародне рейтингове"_s, u"Афганістан"_s}},
    };
    for (const Case& c : cases) {
        // The previous case's row was posted but not saved, so cancelling the updates drops it and
        // leaves the empty table. With two agencies in the printout, the absent words could come
        // from the wrong one.
        ds().cancelUpdates();
        ASSERT_EQ(ds().recordCount(), 0);
        addRow({{u"NZP"_s, u"1"_s},
                {u"RA_NAME"_s, u"Агентство"_s},
                {u"KR_MSZ"_s, c.country},
                {u"RA_OZN"_s, c.ozn},
                {u"VZ_RO"_s, c.vzro},
                {u"DT_RO"_s, QDate(2024, 5, 10)}});
        const QString text = printed();
        for (const QString& s : c.shown)
            EXPECT_TRUE(text.contains(s)) << c.what << ": " << s.toStdString();
        for (const QString& s : c.absent)
            EXPECT_FALSE(text.contains(s)) << c.what << ": " << s.toStdString();
    }
}

TEST_F(IssuerSections, TheChecksNameEachEmptyFieldInTheirOwnWords)
{
    // The record is a function, called when its case is run. The lines are the whole expected
    // output of the check: the section's header first, then the findings in order.
    struct Case {
        const section::SectionSpec& (*record)();
        QList<std::pair<QString, QVariant>> row;
        QStringList lines;
    };
    // The bank has just its code filled, so the name, the account and the currency are reported.
    // In the last case the name is a single blank and gives no finding: a blank counts as filled
    // here.
    const QList<Case> cases = {
        {TfABanks854::record,
         {{u"VAL_COD"_s, u"1"_s}},
         {u"1.4. Банки, що обслуговують особу:"_s, u"   Не заповнене поле \"Повне найменування банку\""_s,
          u"   Не заповнене поле \"Поточний рахунок за стандартом IBAN\""_s,
          u"   Не заповнене поле \"Валюта рахунку\""_s}},
        {TfARa_info::record,
         {{u"NZP"_s, u"1"_s}, {u"RA_NAME"_s, u"А"_s}, {u"ADR_WWW"_s, u"w"_s}, {u"KR_LEVEL"_s, u"A"_s}},
         {u"1.5. Інформація про рейтингове агентство"_s,
          u"   Не заповнене поле \"Країна місцезнаходження рейтингового агентства\""_s,
          u"   Не заповнене поле \"Ознака рейтингового агентства\""_s,
          u"   Не заповнене поле \"Дата визначення або поновлення рейтингової оцінки емітента або цінних паперів емітента\""_s,
          u"   Не заповнене поле \"Визначення або поновлення рейтингової оцінки\""_s}},
        {TfAOs_zab854::record,
         {{u"NZP"_s, u"1"_s}, {u"NAM_ZBP"_s, u" "_s}},
         {u"1.3. Інформація щодо всіх осіб, які на дають забезпечення за зобов'язаннями емітента:"_s,
          u"   Не заповнене поле \"Ідентифікаційний код юридичної особи\""_s,
          u"   Не заповнене поле \"Вид забезпечення\""_s}},
    };
    for (const Case& c : cases) {
        open(c.record(), report);
        addRow(c.row);
        // The findings' collector is shared by all cases, so each check is begun anew; lines left
        // from the case before would break the exact comparison.
        wrongs.beginCheck();
        EXPECT_FALSE(section->Check());
        EXPECT_EQ(wrongs.lines(), c.lines);
    }
}

TEST_F(IssuerSections, ARatingTableWithoutTheCountryIsBroughtToTheTemplateKeepingItsRows)
{
    const auto file = files::toPath(report) / "Ra_info.dbf";
    // Both the table and its memo file go, because the older table created next has no memo field
    // and must not stand beside a memo file of another structure.
    for (const char* f : {"Ra_info.dbf", "Ra_info.dbt"})
        QFile::remove(report + u'/' + QLatin1String(f));
    dbf::Table::create(file,
                       {{u"E_EDRPOU"_s, 'C', 10, 0},
                        {u"ZVIT_GOD"_s, 'N', 4, 0},
                        {u"NZP"_s, 'C', 10, 0},
                        {u"RA_NAME"_s, 'C', 254, 0},
                        {u"KR_LEVEL"_s, 'C', 50, 0}});
    {
        // The table is closed before the section is opened, so that the upgrade finds the record
        // complete on disk.
        auto t = dbf::Table::open(file, true);
        t.appendRecord({Code, 2023, u"1"_s, u"Давнє агентство"_s, u"uaA"_s});
        t.close();
    }
    // Opening is what upgrades the table; nothing is saved in this test.
    open(TfARa_info::record(), report);
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(FieldText(ds(), u"RA_NAME"_s), u"Давнє агентство"_s);
    // The new column is looked for in the file itself, since a data set could show it while the
    // table on disk stayed as it was.
    EXPECT_TRUE(support::dbfreadFields(report + u"/Ra_info.dbf"_s).contains(u"KR_MSZ"_s));
    EXPECT_EQ(tableRows(report + u"/Ra_info.dbf"_s).value(0)[u"KR_LEVEL"_s].toString(), u"uaA"_s);
    // No file whose name is the table's with a leading underscore may remain beside it after the
    // upgrade.
    EXPECT_TRUE(QDir(report).entryList({u"_Ra_info.*"_s}, QDir::Files).isEmpty());
    EXPECT_TRUE(sink.isEmpty());
    // The check then finds the country empty.
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    // Just this finding is looked for, because the other columns missing from the older table are
    // empty too and may add findings of their own.
    EXPECT_TRUE(wrongs.lines().contains(u"   Не заповнене поле \"Країна місцезнаходження рейтингового агентства\""_s));
}

} // namespace
} // namespace vz::annualtest
