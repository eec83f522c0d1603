// The issuer sections of part I of the annual report from 2010 beyond the pattern every section
// meets: the addresses they compose and print (through LibreOffice), the service providers'
// region rule for Ukraine, the chapter heading their neighbours decide, the subdivisions' web
// addresses printed once, the identification's marks, the statements' address check and part
// heading, and the tables of an older shape brought to the template.
#include "annual/current/uAFinzvit.h"
#include "annual/current/uAKorp_sec.h"
#include "annual/current/uAObslug854.h"
#include "annual/current/uAOrgstr854.h"
#include "annual/current/uAPerson_p854.h"
#include "annual/current/uAStv_uo.h"
#include "annual/current/uAUrosob854.h"

#include "test_annual_section_support.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/Codepage.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "support/FolderTables.h"
#include "support/Printing.h"
#include "support/PrivateUser.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

using annualtest::Code;
using annualtest::Year;
// This and PartIII are compared with the whole first element of PrintFile, so font, size,
// alignment and spaces must match character for character.
const QString ChapterHeading =
    u"\\pard\\slmult1\\ql\\b\\f0\\fs24\\i 4. Опис господарської та фінансової діяльності\\i0\\par"_s;
const QString PartIII = u"\\pard\\slmult1\\qc\\b\\f0\\fs24 III. Фінансова інформація\\par"_s;

using Values = QList<std::pair<QString, QVariant>>;

// Adds to the report fixture the sections a test makes and the contents items it treats as ticked.
// A test calls make() for a section, fills it with add(), then looks at printed() or check().
class AnnualIssuerSections : public annualtest::AnnualSectionTest {
protected:
    // The sections are destroyed first, while the data modules and the folder they were read from
    // still stand; the folder fixture expects a test's own windows to be gone before its
    // tear-down.
    void TearDown() override
    {
        sections.clear();
        AnnualSectionTest::TearDown();
    }

    // A section of the report, keyed and read as the contents building does it; the items in
    // `ticked` are the contents' ticked ones.
    template <class T>
    T& make()
    {
        auto s = std::make_unique<T>();
        // Starts from the standard annual context and replaces what ties it to this test: issuer
        // code, year and work folder. It has to be set before ReadFromTable, which reads by it.
        auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Annual));
        context->edrpou = Code;
        context->year = Year;
        context->workDir = report;
        // Looks at the fixture's list when it is called, not when the section is made. A test can
        // therefore change ticked between two printouts of the same section.
        context->isTicked = [this](const QString& code) { return ticked.contains(code); };
        s->SetContext(context);
        EXPECT_TRUE(s->ReadFromTable());
        // Taken before the pointer is moved into the vector. The object itself stays where it is,
        // also when the vector grows, so the reference holds until TearDown.
        T& made = *s;
        sections.push_back(std::move(s));
        return made;
    }

    // Fields are set in the order of the list, so a later pair for the same field replaces an
    // earlier one. The tests blank a field of provider() by appending it again with an empty
    // QVariant.
    static void add(Section& s, const Values& values)
    {
        data::DataSet& ds = s.dataSet();
        ds.append();
        for (const auto& [field, value] : values)
            ds.setValue(field, value);
        ds.post();
    }

    // The \r\n between lines comes from this join. Tests that need the first or last line alone
    // call PrintFile themselves.
    static QString printed(Section& s) { return s.PrintFile().join(u"\r\n"_s); }

    // beginCheck comes before Check so that the lines returned are those of this run; several
    // tests check the same section repeatedly and compare the full list. Check's own result is
    // handed back if the caller passes a pointer for it.
    QStringList check(Section& s, bool* passed = nullptr)
    {
        wrongs.beginCheck();
        const bool ok = s.Check();
        if (passed)
            *passed = ok;
        return wrongs.lines();
    }

    // Item codes, empty at the start of a test, so no neighbouring item counts as ticked until the
    // test says so.
    QStringList ticked;
    // Owns what make() returns references to.
    std::vector<std::unique_ptr<Section>> sections;
};

// A row with every field filled that the providers' check asks for, as long as country and region
// are given. It also carries two personal numbers, RNOKPP and UNZR, so that the print tests can
// show they do not appear.
Values provider(const QString& name, const QString& country, const QString& region)
{
    return {{u"OB_NAME"_s, name},
            {u"RNOKPP"_s, u"1234567890"_s},
            {u"UNZR"_s, u"19900101-12345"_s},
            {u"OB_OPF"_s, u"240"_s},
            {u"OBEDRPOU"_s, u"01234567"_s},
            {u"OB_CONT"_s, country},
            {u"OB_OBL"_s, region},
            {u"OB_POST"_s, u"01001"_s},
            {u"OB_ADRES"_s, u"Київ"_s},
            {u"OBSTREET"_s, u"вул. Хрещатик, 1"_s},
            {u"OB_N_GOS"_s, u"Л-1"_s},
            {u"OB_ORG"_s, u"АПУ"_s},
            {u"OB_PHONE"_s, u"044 1234567"_s},
            {u"VYD_DIY"_s, u"аудит"_s},
            {u"KVED1"_s, u"69.20"_s},
            {u"KVED_NM1"_s, u"Аудит"_s}};
}

// ---- the composed address ----

TEST_F(AnnualIssuerSections, TheComposedAddressNamesItsCodesAndLeavesNoGap)
{
    // The parts stand in the order postcode, country code, region code, district, settlement,
    // street. Each case gives the text expected from them, with empty parts taking their comma
    // with them.
    const struct {
        const char* what;
        AddressParts parts;
        // WhenFeminine prints a region only if its name ends in "а": Київська becomes "Київська
        // обл.", Київ is dropped. UnlessCity keeps both but adds "обл." to the oblast alone, so
        // 80000 gives "м.Київ" and 32000 gives "Київська обл.".
        Oblast rule;
        // Moves the country ahead of the postcode: "Україна, 79000, Луцьк".
        bool countryFirst;
        QString text;
    } cases[] = {
        {"a provider in Kyiv oblast",
         {u"01001"_s, {}, u"UA32000000000030281"_s, {}, u"Київ"_s, u"вул. Хрещатик, 1"_s},
         Oblast::WhenFeminine,
         false,
         u"01001, Київська обл., Київ, вул. Хрещатик, 1"_s},
        {"a region not ending in а is left out",
         {u"01001"_s, u"804"_s, u"UA80000000000093317"_s, {}, u"Київ"_s, {}},
         Oblast::WhenFeminine,
         false,
         u"01001, Україна, Київ"_s},
        {"the issuer's Kyiv by its code",
         {u"01001"_s, u"804"_s, u"80000"_s, {}, u"Київ"_s, u"вул. Хрещатик, 1"_s},
         Oblast::UnlessCity,
         false,
         u"01001, Україна, м.Київ, Київ, вул. Хрещатик, 1"_s},
        {"the issuer's oblast",
         {{}, {}, u"32000"_s, u"Бучанський"_s, u"Ірпінь"_s, {}},
         Oblast::UnlessCity,
         false,
         u"Київська обл., Бучанський р-н, Ірпінь"_s},
        // Four empty parts in a row leave no gap either.
        {"postcode and street alone",
         {u"01001"_s, {}, {}, {}, {}, u"вул. Хрещатик, 1"_s},
         Oblast::UnlessCity,
         false,
         u"01001, вул. Хрещатик, 1"_s},
        {"a subdivision: the country first",
         {u"79000"_s, u"804"_s, {}, {}, u"Луцьк"_s, {}},
         Oblast::WhenFeminine,
         true,
         u"Україна, 79000, Луцьк"_s},
        {"an unknown region and country",
         {{}, u"999"_s, u"99999"_s, {}, {}, u"вул. Лісова, 2"_s},
         Oblast::UnlessCity,
         false,
         u"вул. Лісова, 2"_s},
        {"nothing", {}, Oblast::UnlessCity, false, QString()},
    };
    // Codes are resolved through the reference database. One it does not know drops out like an
    // empty part, so 999 and 99999 leave just the street.
    for (const auto& c : cases)
        EXPECT_EQ(AddressText(c.parts, c.rule, dmAnnual().adocReference, c.countryFirst), c.text) << c.what;
}

// All printouts of this test in one LibreOffice run: the addresses, the web address once, and no
// personal number.
TEST_F(AnnualIssuerSections, ThePrintedAddressesReachThePdfAsEachSectionComposesThem)
{
    // The issuer's name is printed from the title list, not from the identification row added
    // below, so it has to be there before the section prints. Its braces test the escaping on the
    // way to the PDF.
    dmAnnual().adodsTitlist->open();
    dmAnnual().adodsTitlist->append();
    dmAnnual().adodsTitlist->setValue(u"E_NAME"_s, u"ПрАТ {Сiтка}"_s);
    dmAnnual().adodsTitlist->post();

    auto& urosob = make<TfAUrosob854>();
    // Region 80000 is the issuer's form of the code for Kyiv and must come out as "м.Київ" without
    // "обл.".
    add(urosob,
        {{u"E_POST"_s, u"01001"_s},
         {u"E_CONT"_s, u"804"_s},
         {u"E_OBL"_s, u"80000"_s},
         {u"E_ADRES"_s, u"Київ"_s},
         {u"E_STREET"_s, u"вул. Хрещатик, 1"_s}});
    auto& obslug = make<TfAObslug854>();
    // The two providers differ in country and region: the first has no country and an oblast that
    // prints, the second has Ukraine and Kyiv, whose region name is left out.
    add(obslug, provider(u"ТОВ Перший"_s, {}, u"UA32000000000030281"_s));
    add(obslug, provider(u"ТОВ Другий"_s, u"804"_s, u"UA80000000000093317"_s));
    auto& orgstr = make<TfAOrgstr854>();
    // The same address in two spellings of upper and lower case, which has to count as one.
    for (const QString& url : {u"https://sitka.ua/filii"_s, u"HTTPS://SITKA.UA/FILII"_s})
        add(orgstr,
            {{u"NZP"_s, u"1"_s},
             {u"OS_NAME"_s, u"Фiлiя"_s},
             {u"OS_TYPE"_s, u"1"_s},
             {u"OS_CONT"_s, u"804"_s},
             {u"OS_OBL"_s, u"UA32000000000030281"_s},
             {u"OS_ADRES"_s, u"Бровари"_s},
             {u"URL"_s, url}});

    const QString pdfDir = tmp.filePath(u"pdf"_s);
    ASSERT_TRUE(QDir().mkpath(pdfDir));
    QStringList files;
    // The casts give the list a single element type; the three references have different section
    // types.
    for (Section* s :
         {static_cast<Section*>(&urosob), static_cast<Section*>(&obslug), static_cast<Section*>(&orgstr)}) {
        // The personal numbers are looked for in the RTF itself, before conversion, where a hidden
        // or oddly laid out number would still be found.
        const QString rtf = printed(*s);
        EXPECT_FALSE(rtf.contains(u"1234567890"_s)) << "a personal number printed";
        EXPECT_FALSE(rtf.contains(u"19900101-12345"_s));
        // Named after the class, so the lambda below can find the PDF by the same name.
        const QString file = tmp.filePath(s->spec().className + u".rtf"_s);
        // A section prints a fragment. The head before it and the closing brace after it make it a
        // complete document, written in the Windows-1251 code page.
        support::writeFile(file, codepage::toCp1251(QString(RtfQuarterlyHead) + rtf + u"}"_s));
        files << file;
    }
    // Stops the test if the conversion fails, as the checks below would otherwise read PDFs that
    // do not exist.
    ASSERT_TRUE(support::convertWithLibreOffice(tmp.path(), u"pdf"_s, pdfDir, files));
    // Runs of white space become one space, because an address may wrap inside a table cell and
    // come out of the PDF with a line break in the middle.
    const auto text = [&](const QString& cls) {
        static const QRegularExpression space(u"\\s+"_s);
        return support::pdfText(pdfDir + u'/' + cls + u".pdf"_s).replace(space, u" "_s);
    };
    const QString issuer = text(u"TfAUrosob854"_s);
    EXPECT_TRUE(issuer.contains(u"01001, Україна, м.Київ, Київ, вул. Хрещатик, 1"_s)) << issuer.toStdString();
    EXPECT_FALSE(issuer.contains(u"м.Київ обл."_s));
    // The escaping replaces the braces instead of keeping them: { arrives as ( and } as /, so
    // "{Сiтка}" reads "(Сiтка/".
    EXPECT_TRUE(issuer.contains(u"ПрАТ (Сiтка/"_s));
    const QString providers = text(u"TfAObslug854"_s);
    EXPECT_TRUE(providers.contains(u"01001, Київська обл., Київ, вул. Хрещатик, 1"_s)) << providers.toStdString();
    EXPECT_TRUE(providers.contains(u"01001, Україна, Київ, вул. Хрещатик, 1"_s)) << providers.toStdString();
    EXPECT_FALSE(providers.contains(u"м.Київ"_s));
    // Legal form code 240 is printed by its name from the reference database.
    EXPECT_TRUE(providers.contains(u"Товариство з обмеженою відповідальністю"_s));
    const QString subdivisions = text(u"TfAOrgstr854"_s);
    // The subdivisions give no postcode, so the country is followed directly by the oblast.
    EXPECT_TRUE(subdivisions.contains(u"Україна, Київська обл., Бровари"_s)) << subdivisions.toStdString();
    EXPECT_EQ(subdivisions.count(u"URL-адреса: "_s), 1);
    EXPECT_EQ(subdivisions.count(u"sitka.ua/filii"_s, Qt::CaseInsensitive), 1) << subdivisions.toStdString();
}

// ---- the service providers ----

TEST_F(AnnualIssuerSections, AProviderInUkraineByNameOrCodeOrNoneOwesItsRegionAndPostcode)
{
    // The section's header leads the findings in each case; the findings under it are indented by
    // three spaces.
    const QString header = u"4.8. Інформація про осіб, послугами яких користується особа:"_s;
    const QString region = u"   Не заповнене поле \"Область\""_s;
    const QString post = u"   Не заповнене поле \"Поштовий індекс\""_s;
    const struct {
        const char* what;
        QString country;
        QStringList findings;
    } cases[] = {
        {"no country", {}, {region, post}},
        {"Ukraine's code", u"804"_s, {region, post}},
        {"another country", u"840"_s, {}},
    };
    auto& s = make<TfAObslug854>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Returns the data set to what the table holds, dropping the row the previous case added.
        // Otherwise the findings for Ukraine would turn up again in the case of another country.
        s.dataSet().refresh();
        Values row = provider(u"ТОВ"_s, c.country, {});
        // Comes after provider()'s own postcode and so blanks it; the region is already empty from
        // the call above.
        row.append({u"OB_POST"_s, QVariant()});
        add(s, row);
        bool passed = true;
        // With nothing to report the header is followed by the line that says so, and Check
        // returns true; with findings that line is absent and Check returns false.
        const QStringList expected = QStringList{header}
            + (c.findings.isEmpty() ? QStringList{u"   Не містить критичних помилок"_s} : c.findings);
        EXPECT_EQ(check(s, &passed), expected);
        EXPECT_EQ(passed, c.findings.isEmpty());
    }
    // Every other finding in its place, of every row.
    s.dataSet().refresh();
    // With code 840 as its single value the row owes neither region nor postcode, so both are
    // missing from the list while the other eleven required fields are reported in order.
    add(s, {{u"OB_CONT"_s, u"840"_s}});
    EXPECT_EQ(
        check(s),
        (QStringList{
            header,
            u"   Не заповнене поле \"Повне найменування юридичної особи або прізвище, ім'я та по батькові фізичної особи\""_s,
            u"   Не заповнене поле \"Ідентифікаційний код\""_s,
            u"   Не заповнене поле \"Організаційно-правова форма\""_s, u"   Не заповнене поле \"Населений пункт\""_s,
            u"   Не заповнене поле \"Вулиця, будинок\""_s,
            u"   Не заповнене поле \"Номер ліцензії або іншого документу на цей вид діяльності\""_s,
            u"   Не заповнене поле \"Найменування державного органу, що видав ліцензію або інший документ\""_s,
            u"   Не заповнене поле \"Міжміський код та телефон\""_s, u"   Не заповнене поле \"Вид діяльності\""_s,
            u"   Не заповнене поле \"Код першого основного виду діяльності за КВЕД\""_s,
            u"   Не заповнене поле \"Найменування першого основного виду діяльності за КВЕД\""_s}));
}

TEST_F(AnnualIssuerSections, AProvidersValuesPrintEscapedItsNumbersEmptyAndOnlyTheActivitiesGiven)
{
    auto& s = make<TfAObslug854>();
    // Without rows the print consists of the headings alone. Nothing is ticked, so this section
    // opens the chapter itself.
    EXPECT_EQ(
        printed(s),
        ChapterHeading
            + u"\r\n\\pard\\slmult1\\ql\\b\\f0\\fs24 Інформація про осіб, послугами яких користується особа\\par\\b0"_s);
    // Blanks the legal form and the code of the first activity and gives a second one. The first
    // activity's name is still in the row from provider(), yet 70.22 has to be treated as the
    // first activity given.
    Values row = provider(u"ТОВ {Аудит}\\"_s, u"840"_s, {});
    row.append({u"OB_OPF"_s, QVariant()});
    row.append({u"KVED1"_s, QVariant()});
    row.append({u"KVED2"_s, u"70.22"_s});
    row.append({u"KVED_NM2"_s, u"Консультування"_s});
    add(s, row);
    const QString text = printed(s);
    EXPECT_TRUE(text.contains(TextToRtf(u"ТОВ {Аудит}\\"_s))) << text.toStdString();
    EXPECT_FALSE(text.contains(u"{Аудит}"_s));
    EXPECT_TRUE(text.contains(u"70.22 - Консультування"_s));
    EXPECT_FALSE(text.contains(u"\\par 70.22"_s)); // the first activity given opens no paragraph
    // An empty legal form code must print no form at all, rather than the name of some default
    // one.
    EXPECT_FALSE(text.contains(u"Акціонерне"_s));
    EXPECT_FALSE(text.contains(u"1234567890"_s));
}

// ---- the chapter heading ----

TEST_F(AnnualIssuerSections, TheChapterHeadingOpensTheFirstTickedOfTheChapterAndItsTwoFollowers)
{
    // Each section is made once; the loop changes just the ticked items, which the sections ask
    // for anew at each PrintFile.
    auto& obslug = make<TfAObslug854>();
    auto& stv = make<TfAStv_uo>();
    auto& orgstr = make<TfAOrgstr854>();
    const struct {
        const char* what;
        QStringList ticked;
        // The chapter runs licences, providers, participation, subdivisions. A section prints the
        // heading if none of those before it is ticked, and its own tick makes no difference. With
        // STV_UO ticked, the providers and participation still open with it and the subdivisions
        // do not; with LICENCE ticked none of the three does.
        bool obslug, stv, orgstr; // each opens with the heading
    } cases[] = {
        {"none ticked", {}, true, true, true},
        {"the providers", {u"OBSLUG"_s}, true, false, false},
        {"the licences", {u"LICENCE"_s}, false, false, false},
        {"participation", {u"STV_UO"_s}, true, true, false},
    };
    for (const auto& c : cases) {
        ticked = c.ticked;
        // value(0) gives an empty string for an empty list, so a section that printed nothing
        // would fail the comparison instead of crashing the test.
        EXPECT_EQ(obslug.PrintFile().value(0) == ChapterHeading, c.obslug) << c.what;
        EXPECT_EQ(stv.PrintFile().value(0) == ChapterHeading, c.stv) << c.what;
        EXPECT_EQ(orgstr.PrintFile().value(0) == ChapterHeading, c.orgstr) << c.what;
    }
    EXPECT_FALSE(stv.IsPortrait());
    EXPECT_TRUE(orgstr.IsPortrait());
}

// ---- participation and subdivisions ----

TEST_F(AnnualIssuerSections, TheSubdivisionsTypeAndWebAddressesPrintAsGivenOnceEach)
{
    auto& s = make<TfAOrgstr854>();
    // Printed before any row is added: the title is there, but no line for web addresses.
    const QString empty = printed(s);
    EXPECT_TRUE(empty.contains(u"6. Відокремлені підрозділи"_s));
    EXPECT_FALSE(empty.contains(u"URL-адреса"_s));
    // Type 2 prints as "Представництво". The row with type 7 and the one without a type must not
    // bring in "Тощо".
    add(s, {{u"OS_NAME"_s, u"Перша"_s}, {u"OS_TYPE"_s, u"2"_s}, {u"URL"_s, u"https://a.ua/{list}"_s}});
    add(s, {{u"OS_NAME"_s, u"Друга"_s}, {u"OS_TYPE"_s, u"7"_s}, {u"URL"_s, u"https://a.ua"_s}});
    add(s, {{u"OS_NAME"_s, u"Третя"_s}, {u"URL"_s, u"HTTPS://A.UA/{LIST}"_s}});
    const QStringList lines = s.PrintFile();
    // The addresses are gathered over all rows and printed as the last line, in row order with one
    // space between them. The third row's differs from the first in case alone, so it is dropped
    // and the first spelling stays.
    EXPECT_EQ(lines.last(), u"\\pard URL-адреса: "_s + TextToRtf(u"https://a.ua/{list} https://a.ua"_s));
    const QString text = lines.join(u"\r\n"_s);
    EXPECT_TRUE(text.contains(u"Представництво"_s));
    EXPECT_FALSE(text.contains(u"Тощо"_s));
}

TEST_F(AnnualIssuerSections, AnEntitysLegalFormPrintsItsNameAndABlankForAnUnknownCodeOrNone)
{
    auto& s = make<TfAStv_uo>();
    // The number 25.5 has to print with a decimal comma, as "25,5".
    add(s, {{u"NZP"_s, u"1"_s}, {u"UR_NAME"_s, u"Перше"_s}, {u"UR_OPF"_s, u"240"_s}, {u"PC_PR"_s, 25.5}});
    // A code the reference does not know leaves a blank in place of the name; the code itself must
    // not show.
    add(s, {{u"NZP"_s, u"2"_s}, {u"UR_NAME"_s, u"Друге"_s}, {u"UR_OPF"_s, u"999"_s}});
    add(s, {{u"NZP"_s, u"3"_s}, {u"UR_NAME"_s, u"Третє"_s}});
    const QString text = printed(s);
    EXPECT_TRUE(text.contains(u"Перше\\par Товариство з обмеженою відповідальністю"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Друге\\par  "_s));
    EXPECT_FALSE(text.contains(u"999"_s));
    // The closing backslash starts the next RTF control word, which proves that nothing but the
    // one blank stands after the name.
    EXPECT_TRUE(text.contains(u"Третє\\par  \\"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"25,5"_s));
}

// The sections whose older tables an upgrade rebuilds set those tables aside under their own names.
TEST_F(AnnualIssuerSections, AnUpgradeSetsTheOlderTablesAsideUnderTheSectionsOwnNames)
{
    // The cases hold the functions that return each section's record, so no section has to be made
    // and no table opened.
    const std::pair<const section::SectionSpec& (*)(), QString> cases[] = {
        {TfAPerson_p854::record, u"Personpo"_s}, {TfAKorp_sec::record, u"_Korpsec"_s},
        {TfAObslug854::record, u"Obslugo"_s},    {TfAStv_uo::record, u"Stv_uoo"_s},
        {TfAOrgstr854::record, u"Orgstro"_s},
    };
    // The names follow no single pattern: most end in an added "o", while _Korpsec takes an
    // underscore in front. Each is therefore written out, for the first table of its record.
    for (const auto& [record, aside] : cases)
        EXPECT_EQ(record().tables.first().asideName(), aside) << record().className.toStdString();
}

// ---- the identification ----

TEST_F(AnnualIssuerSections, TheIdentificationMarksItsCodesAndJoinsItsActivities)
{
    auto& s = make<TfAUrosob854>();
    // A chosen option is marked by a V before its tab and the others have the bare tab. With an
    // empty row the one mark is on "Ні"; the remaining groups stay unmarked.
    const struct {
        const char* what;
        // Codes count from 1 in print order: OZN_ROZ 2 marks the second role, CAT_PID 4 the last
        // size and ST_UPR 3 the other structure. That last choice also adds a colon, after which
        // the text of ST_UPRI follows in escaped form.
        Values values;
        QStringList shown;
    } cases[] = {
        {"nothing chosen",
         {},
         {u"\\tab Емітент\\par\\tab Особа, яка надає забезпечення"_s, u"\\tab Так\\par V\\tab Ні"_s,
          u"\\tab Велике\\par\\tab Середнє\\par\\tab Мале\\par\\tab Мікро"_s,
          u"\\tab Однорівнева\\par\\tab Дворівнева\\par\\tab Інше"_s}},
        {"each one chosen",
         {{u"OZN_ROZ"_s, u"2"_s}, {u"OZN_SUSP"_s, u"1"_s}, {u"CAT_PID"_s, u"4"_s}, {u"ST_UPR"_s, u"3"_s}},
         {u"\\tab Емітент\\par V\\tab Особа, яка надає забезпечення"_s, u"V\\tab Так\\par\\tab Ні"_s,
          u"\\tab Велике\\par\\tab Середнє\\par\\tab Мале\\par V\\tab Мікро"_s,
          u"\\tab Однорівнева\\par\\tab Дворівнева\\par V\\tab Інше: "_s}},
        {"the other structure named",
         {{u"ST_UPR"_s, u"3"_s},
          {u"ST_UPRI"_s, u"Рада {1}"_s},
          {u"KVED_NM1"_s, u"Банки"_s},
          {u"KVED2"_s, u"64.19"_s},
          {u"KVED_NM2"_s, u"Посередництво"_s},
          {u"F_ADRES"_s, u"Луцьк"_s}},
         {u"V\\tab Інше: "_s + TextToRtf(u"Рада {1}"_s), u"Банки\\par 64.19 - Посередництво"_s,
          u". Фактичне: Луцьк"_s}},
    };
    for (const auto& c : cases) {
        // Removes the previous case's row, so its marks cannot satisfy the expectations of this
        // one.
        s.dataSet().refresh();
        add(s, c.values);
        const QString text = printed(s);
        for (const QString& shown : c.shown)
            EXPECT_TRUE(text.contains(shown)) << c.what << ": " << shown.toStdString();
    }
    // The row left by the last case lacks most fields, and still no line is written, not even a
    // header.
    EXPECT_TRUE(check(s).isEmpty()); // it checks nothing
    EXPECT_TRUE(s.Check());
}

// ---- the statements' web address ----

TEST_F(AnnualIssuerSections, TheStatementsAddressIsRequiredAndItsPrintOpensPartIIIWithoutItem42)
{
    auto& s = make<TfAFinzvit>();
    bool passed = true;
    // Without a row the section asks for its information to be filled in, and Check fails.
    EXPECT_EQ(check(s, &passed), (QStringList{u"III.2. Річна фінансова звітність:"_s, u"   Заповніть інформацію"_s}));
    EXPECT_FALSE(passed);
    // The lines are also looked at in the findings window itself, where the start of each must be
    // bold. The walk ends at the first empty block, which has no text fragment to ask for a
    // weight.
    for (QTextBlock b = wrongs.mMyWrongs->document()->begin(); b.isValid() && !b.text().isEmpty(); b = b.next())
        EXPECT_GE(b.begin().fragment().charFormat().fontWeight(), QFont::Bold) << b.text().toStdString();
    // Nothing is ticked here, so the section itself has to open part III.
    EXPECT_EQ(s.PrintFile().value(0), PartIII);

    add(s, {{u"URL_ZVIT"_s, u"https://sitka.ua/{zvit}"_s}});
    EXPECT_EQ(check(s, &passed),
              (QStringList{u"III.2. Річна фінансова звітність:"_s, u"   Не містить критичних помилок"_s}));
    EXPECT_TRUE(passed);
    // With this item ticked the part already has its heading from there. The section then leaves
    // the heading out but keeps its own title, as the next lines check.
    ticked = {u"DOHID_VD"_s};
    const QStringList lines = s.PrintFile();
    EXPECT_NE(lines.value(0), PartIII);
    EXPECT_TRUE(lines.join(QString()).contains(u"\\i 2. Річна фінансова звітність\\i0"_s));
    EXPECT_TRUE(lines.join(QString()).contains(TextToRtf(u"https://sitka.ua/{zvit}"_s)));

    // Last year's folder without the table keeps this year's address and counts as loaded.
    EXPECT_EQ(s.LoadOldTable(old, report), 1);
    EXPECT_EQ(FieldText(s.dataSet(), u"URL_ZVIT"_s), u"https://sitka.ua/{zvit}"_s);
}

// ---- tables of an older shape ----

TEST_F(AnnualIssuerSections, ATableWithoutItsMarkerFieldIsBroughtToTheTemplateWithItsRows)
{
    // Each case turns a table of the report into an older one by taking a field away, then makes
    // the section and expects the field back with the row intact. Urosob_o appears twice because
    // the lack of either ST_UPRI or SHORT_NA marks it as older.
    const struct {
        const char* cls;
        QString table;
        QString dropped;
        QString kept; // a field whose value survives
    } cases[] = {
        {"TfAUrosob854", u"Urosob_o"_s, u"ST_UPRI"_s, u"SHORT_NA"_s},
        {"TfAUrosob854", u"Urosob_o"_s, u"SHORT_NA"_s, u"E_ADRES"_s},
        {"TfAObslug854", u"Obslug"_s, u"KVED1"_s, u"OB_NAME"_s},
        {"TfAStv_uo", u"Stv_uo"_s, u"OZN"_s, u"UR_NAME"_s},
        {"TfAOrgstr854", u"Orgstr"_s, u"NZP"_s, u"OS_NAME"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        const auto file = files::toPath(report) / files::toPath(c.table + u".dbf"_s);
        QList<dbf::FieldDef> fields;
        // The fields come from the table as it lies in the folder. For the second Urosob_o case
        // that is the one the first case has already brought up to the template, so both start
        // from the full set.
        const QList<dbf::FieldDef> current = dbf::Table::open(file).fields();
        for (const dbf::FieldDef& f : current)
            if (f.name.compare(c.dropped, Qt::CaseInsensitive) != 0 && f.type != 'M')
                fields << f;
        // The memo file has to go as well, or it would lie beside a table that has no memo fields.
        QFile::remove(report + u'/' + c.table + u".dbt"_s);
        QFile::remove(files::fromPath(file));
        dbf::Table::create(file, fields);
        // The row belongs to 2023, a year before the one the context is set to; the section is
        // still expected to hold it after the upgrade.
        support::writeRows(report, c.table,
                           {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2023}, {c.kept.toUpper(), u"Старе"_s}}});

        // The table's name picks the section class, with Orgstr as the remaining case. The upgrade
        // runs inside make(), when the section reads its table, so the file is examined after this
        // statement.
        Section* s = c.table == u"Urosob_o" ? static_cast<Section*>(&make<TfAUrosob854>())
            : c.table == u"Obslug"          ? static_cast<Section*>(&make<TfAObslug854>())
            : c.table == u"Stv_uo"          ? static_cast<Section*>(&make<TfAStv_uo>())
                                            : static_cast<Section*>(&make<TfAOrgstr854>());
        // Read back from the disk, apart from the section's own data set, to show that the new
        // shape has been written to the file.
        EXPECT_TRUE(support::dbfreadFields(files::fromPath(file)).contains(c.dropped.toUpper()));
        const QJsonArray rows = support::dbfreadRows(files::fromPath(file));
        // An ASSERT, because the next line takes the first row. A count of 1 also rules out a row
        // that is lost or doubled while being copied.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].toObject().value(c.kept.toUpper()).toString(), u"Старе"_s);
        EXPECT_EQ(FieldText(s->dataSet(), c.kept), u"Старе"_s);
        // No table under the name with a leading underscore, such as _Obslug.dbf, may stay in the
        // report folder once the upgrade is done.
        EXPECT_FALSE(files::existsNoCase(files::toPath(report), u"_"_s + c.table + u".dbf"_s));
    }
}

} // namespace
