// The balance print of a statement set on a quarterly folder laid from the templates: the codes
// block filled from the title page, the issuer and the classifiers, the amounts grouped, the lines
// of the consolidated set alone, the notes and the signatories, and the pages in LibreOffice.
#include "statements/general/uQFinzvit73.h"

#include "framework/data/DataModules.h"
#include "framework/data/ErrorSink.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/Codepage.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "print/RtfDocument.h"
#include "support/FolderTables.h"
#include "support/Files.h"
#include "support/Printing.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace vz::finzvit {
namespace {

// Used for both the title page row and the report context, which must agree, and looked for again
// in the printed codes boxes.
const QString Code = u"12345678"_s;
// The print puts this no-break space between groups of digits, so a plain blank in an expected RTF
// string would not match.
const QChar Nbsp(0x00A0);

// A text with each "_" the regional thousands separator.
QString grouped(QString text)
{
    // Every underscore in the text is replaced, so an expected string passed here must not contain
    // one for any other purpose. For example, "1_234_567" becomes 1234567 in groups of three.
    return text.replace(u'_', Nbsp);
}

// Each test gets its own folder, data modules and container. Figures are typed into the open
// datasets, and the prints are then taken from the container as RTF text.
class BalancePrint : public ::testing::Test {
protected:
    // The order matters: the templates are laid and the issuer's rows written before the folders
    // are opened, and the container gets its context before it reads.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        modules = std::make_unique<DataModules>();
        report = dir.filePath(u"report"_s);
        QDir().mkpath(report);
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter/854"_s, files::toPath(report));
        const QString reference = dir.filePath(u"Reference.mdb"_s);
        // The classifiers are read from a copy in the temporary folder, so the tests never open
        // the program's own database.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"), reference));
        // The name holds quotes and braces to exercise the RTF conversion. The region here is an
        // oblast, while Urosob_o below names a different one, so a print shows which of the two
        // tables it used.
        support::writeRows(report, u"Titlist"_s,
                           {{{u"E_EDRPOU"_s, Code},
                             {u"E_NAME"_s, u"ПАТ \"Зразок {1}\""_s},
                             {u"E_POST"_s, u"01001"_s},
                             {u"E_ADRES"_s, u"м. Київ"_s},
                             {u"E_PHONE"_s, u"(044) 123-45-67"_s},
                             {u"E_OBL"_s, u"UA05000000000010236"_s}}});
        support::writeRows(report, u"Urosob_o"_s, {{{u"E_OBL"_s, u"80000"_s}}});
        // A global pointer to a member of this fixture. TearDown() clears it before the member is
        // destroyed.
        setFWrongs(&wrongs);
        OpenReportFolders(dmQuarter(), report, false);
        dmFinzvit73().pointReference(files::toPath(reference));
        dmQuarter().adodsTitlist1->open();
        container = std::make_unique<TfQFinzvit73>();
        auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly));
        context->edrpou = Code;
        context->year = 2024;
        context->quarter = 2;
        context->workDir = report;
        // The context keeps only a pointer, so the sink has to outlive the container's use of it.
        context->errors = &sink;
        container->SetContext(context);
        ASSERT_TRUE(container->ReadFromTable());
    }
    void TearDown() override
    {
        // The container goes before the data modules because it works on their datasets. The
        // global pointer and the program folder are put back so that nothing leaks into the next
        // test.
        setFWrongs(nullptr);
        container.reset();
        modules.reset();
        paths::setProgramFolder(QString());
    }

    // Writes only the given fields and leaves the rest as they are. A table without a row gets
    // one, and otherwise the current row is edited, so repeated calls build up a single record.
    static void type(const QString& table, const support::Row& values)
    {
        data::DataSet& d = *dmFinzvit73().ds(u"adods"_s + table);
        if (d.isEmpty())
            d.append();
        else
            d.edit();
        for (auto it = values.begin(); it != values.end(); ++it)
            d.setValue(it.key(), it.value());
        // The values stay in the dataset and are not applied to the file; the prints see them
        // there.
        d.post();
    }

    // Both sets typed: the individual one plain, the consolidated one with the transition column.
    void typeBothSets()
    {
        // The values are chosen for their printed form: 1234567 needs two separators, -1234.6
        // rounds to -1235, and 0.4 rounds to 0. The braces in the note would break the RTF if they
        // were printed as they are.
        type(u"Bp73_a"_s, {{u"DATE"_s, QDate(2024, 7, 15)},
                           {u"DATE1"_s, QDate(2024, 6, 30)},
                           {u"KOPFG"_s, u"230"_s},
                           {u"KVED"_s, u"64.19"_s},
                           {u"KATOTTG"_s, u"UA80000000000093317"_s},
                           {u"FST_OZN"_s, 1},
                           {u"BP1000_03"_s, 1234567.0},
                           {u"BP1000_04"_s, -1234.6},
                           {u"BP1002_04"_s, 0.4},
                           {u"BP1300_04"_s, 2000.0},
                           {u"PRIM"_s, u"Примітка {важлива}"_s},
                           {u"KERIVNYK"_s, u"Петренко П.П."_s},
                           {u"BUHG"_s, u"Іваненко І.І."_s}});
        type(u"Bp73_p"_s, {{u"BP1400_04"_s, 7654321.0}, {u"BP1900_04"_s, 2000.0}});
        // No note, activity code or legal form is given here, so this set also shows how the print
        // behaves without them. FST_OZN is 2 against 1 in the individual set, which moves the mark
        // to the other basis box.
        type(u"Bp73k_a"_s, {{u"DATE1"_s, QDate(2024, 6, 30)},
                            {u"FST_OZN"_s, 2},
                            {u"FILL_00"_s, 1},
                            {u"BP1055_03"_s, 1055.0},
                            {u"BP1055_04"_s, 2055.0},
                            {u"BP1055_00"_s, 3055.0},
                            {u"BP1300_00"_s, 1300.0},
                            {u"KERIVNYK"_s, u"Сидоренко С.С."_s}});
        // The column ending in _00 is the third amount, which only the transition print shows.
        type(u"Bp73k_p"_s, {{u"BP1490_03"_s, 1490.0}, {u"BP1490_04"_s, 2490.0}, {u"BP1490_00"_s, 3490.0}});
    }

    // Assets and liabilities are separate calls, and their lines are joined with CRLF into one
    // text, as the expected strings with \r\n assume.
    QString individual() { return (container->PrintBalanceAssets(false) + container->PrintBalanceLiab(false)).join(u"\r\n"_s); }
    // Uses the transition variants, so each line has three amounts instead of two.
    QString consolidated()
    {
        return (container->PrintBalanceAssetsTransition(true) + container->PrintBalanceLiabTransition(true))
            .join(u"\r\n"_s);
    }

    // Declared first and therefore destroyed last, after everything that may still use files in
    // the folder.
    QTemporaryDir dir;
    QString report;
    std::unique_ptr<DataModules> modules;
    std::unique_ptr<TfQFinzvit73> container;
    // Declared after the container and so destroyed before it. TearDown() resets the container
    // first, while the context's pointer to this is still good.
    ErrorSink sink;
    TfWrongs wrongs;
};

} // namespace

TEST_F(BalancePrint, TheCodesBlockNamesTheIssuerItsRegionAndTheBasisOfTheStatements)
{
    typeBothSets();
    const QString text = individual();
    EXPECT_TRUE(text.startsWith(u"\\sectd\r\n"_s));
    // The codes block prints DATE, the 15th of July, and not DATE1, which is the balance date in
    // the heading.
    EXPECT_TRUE(text.contains(u"\\qc 15.07.2024\\cell\\row"_s));
    // The issuer's name made RTF-safe; the quarterly issuer's region is a city without " обл.".
    EXPECT_TRUE(text.contains(u"\\b Підприємство\\cell\\b0 ПАТ \"Зразок (1/\"\\cell\\qr\\b за ЄДРПОУ\\cell\\b0\\qc 12345678\\cell"_s));
    // The region comes from code 80000 in Urosob_o. Had the title page been used, the oblast of
    // the consolidated print would appear here.
    EXPECT_TRUE(text.contains(u"\\b Територія\\cell\\b0 м.Київ\\cell\\qr\\b за КАТОТТГ\\cell\\b0\\qc UA80000000000093317\\cell"_s));
    EXPECT_TRUE(text.contains(u"\\b0 Акціонерне товариство\\cell\\qr\\b за КОПФГ\\cell\\b0\\qc 230\\cell"_s));
    // An activity code the classifier lacks names a blank.
    EXPECT_TRUE(text.contains(u"\\b Вид економічної діяльності\\cell\\b0  \\cell\\qr\\b за КВЕД\\cell\\b0\\qc 64.19\\cell"_s));
    // The title page has no street, so the phone follows the city directly after a single comma.
    EXPECT_TRUE(text.contains(u"\\b Адреса, телефон: \\b0 01001 м. Київ, (044) 123-45-67\\par"_s));
    // FST_OZN of 1 marks the first box with "v" and leaves the second with a blank; the
    // consolidated set with 2 has them the other way round.
    EXPECT_TRUE(text.contains(u"бухгалтерського обліку\\cell\\b v\\cell\\row"_s));
    EXPECT_TRUE(text.contains(u"фінансової звітності\\cell\\b \\cell\\row\\pard"_s));
    // The consolidated set takes its region from the title page, an oblast with " обл.", and its
    // basis box of international standards.
    const QString k = consolidated();
    EXPECT_TRUE(k.contains(u"\\b Територія\\cell\\b0 Вінницька обл.\\cell"_s));
    EXPECT_TRUE(k.contains(u"бухгалтерського обліку\\cell\\b \\cell\\row"_s));
    EXPECT_TRUE(k.contains(u"фінансової звітності\\cell\\b v\\cell\\row\\pard"_s));
}

TEST_F(BalancePrint, AmountsAreWholeGroupedAndZeroWhenEmptyAndTheConsolidatedLinesOnlyInItsSet)
{
    typeBothSets();
    const QString text = individual();
    // -1234.6 is printed as -1 235: the amount is rounded, not cut, and the minus stands before
    // the grouped digits.
    EXPECT_TRUE(text.contains(grouped(u"\\qc 1000\\cell 1_234_567\\cell -1_235\\cell\\row"_s)));
    // This line always shows its amounts in parentheses. An empty opening amount and a closing one
    // of 0.4 both come out as ( 0 ).
    EXPECT_TRUE(text.contains(u"\\qc 1002\\cell ( 0 )\\cell ( 0 )\\cell\\row"_s));
    EXPECT_TRUE(text.contains(u"\\qc 1005\\cell 0\\cell 0\\cell\\row"_s));
    EXPECT_TRUE(text.contains(grouped(u"\\qc 1400\\cell 0\\cell 7_654_321\\cell\\row"_s)));
    // The search covers the whole text and not only the code column. It works because none of the
    // individual set's sample figures contain these digits.
    EXPECT_FALSE(text.contains(u"1055"_s));
    EXPECT_FALSE(text.contains(u"1490"_s));
    // The note's opening brace becomes "(" and its closing one "/", so {важлива} is printed as
    // (важлива/ and cannot open or close an RTF group.
    EXPECT_TRUE(text.contains(u"\\pard\\qj Примітки: Примітка (важлива/\\par\r\n\\par Керівник\\tab\\tab\\tab\\tab Петренко П.П.\\par"_s));
    EXPECT_TRUE(text.endsWith(u"\\par Головний бухгалтер\\tab\\tab\\tab Іваненко І.І.\\par\r\n\\sect"_s));

    const QString k = consolidated();
    // The line must appear exactly once; a plain search would also pass if it were printed twice.
    EXPECT_EQ(k.count(u"\\qc 1055\\cell"_s), 1);
    EXPECT_TRUE(k.contains(u"\\qc 1050\\cell 0\\cell 0\\cell 0\\cell\\row\r\n\\trowd\\trgaph108\\trrh200"_s));
    // Four different figures in one row, 1055 being the code, show that the columns come in the
    // order _03, _04, _00.
    EXPECT_TRUE(k.contains(grouped(u"\\pard\\intbl Гудвіл при консолідації\\cell\\qc 1055\\cell 1_055\\cell 2_055\\cell 3_055\\cell\\row\r\n"_s)));
    EXPECT_TRUE(k.contains(grouped(u"\\pard\\intbl Неконтрольована частка\\cell\\qc 1490\\cell 1_490\\cell 2_490\\cell 3_490\\cell\\row\r\n"_s)));
    // Only BP1300_00 was typed, so the two empty columns print 0 and the figure must land in the
    // third.
    EXPECT_TRUE(k.contains(grouped(u"\\qc 1300\\cell 0\\cell 0\\cell 1_300\\cell\\row"_s)));
    // A set without a note goes from the last line straight to the signatories.
    EXPECT_TRUE(k.contains(u"\\qc 1900\\cell 0\\cell 0\\cell 0\\cell\\row\r\n\\pard\r\n\\par Керівник\\tab\\tab\\tab\\tab Сидоренко С.С.\\par"_s));
}

// The RTF checks above compare text only; here the pages are really laid out, which shows whether
// the markup is accepted and the words fit.
TEST_F(BalancePrint, BothSetsRenderInLibreOfficeInTheFormsOrder)
{
    // Without both tools there is nothing to render, so the test is reported as skipped and not as
    // failed.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    typeBothSets();
    const QString files[] = {dir.filePath(u"individual.rtf"_s), dir.filePath(u"consolidated.rtf"_s)};
    // The document is converted to the Cyrillic code page before writing, so the file holds
    // single-byte text rather than Unicode.
    support::writeFile(files[0], codepage::toCp1251(print::document(print::QuarterlyMargins, QString(), individual())));
    support::writeFile(files[1], codepage::toCp1251(print::document(print::QuarterlyMargins, QString(), consolidated())));
    const QString out = dir.filePath(u"out"_s);
    ASSERT_TRUE(support::convertWithLibreOffice(dir.path(), u"pdf"_s, out, {files[0], files[1]}));
    static const QRegularExpression space(u"\\s+"_s);
    // The -layout option keeps a table row on one line. No-break spaces become blanks and runs of
    // white space shrink to one, so a row reads as "Баланс 1300 0 2 000" however wide its columns
    // are.
    const auto text = [&out](const QString& name) {
        return support::popplerOutput(u"pdftotext"_s, {u"-layout"_s, out + u'/' + name + u".pdf"_s, u"-"_s})
            .replace(Nbsp, u' ')
            .replace(space, u" "_s);
    };
    // Each search starts where the previous match ended, so a word such as "Баланс" can be listed
    // more than once and must be found again further down. A failure names the missing text and
    // the position reached.
    const auto inOrder = [](const QString& text, const QStringList& shown) {
        qsizetype at = 0;
        for (const QString& s : shown) {
            const qsizetype next = text.indexOf(s, at);
            if (next < 0)
                return ::testing::AssertionFailure() << "\"" << s.toStdString() << "\" not after " << at << " in "
                                                     << text.toStdString();
            at = next + s.size();
        }
        return ::testing::AssertionSuccess();
    };
    const QString ind = text(u"individual"_s);
    EXPECT_TRUE(inOrder(ind, {u"КОДИ"_s, u"Баланс"_s, u"(Звіт про фінансовий стан)"_s, u"на 30.06.2024 p."_s,
                              u"Форма №1"_s, u"1801001"_s, u"Нематеріальні активи 1000 1 234 567 -1 235"_s,
                              u"Гудвіл 1050"_s, u"Відстрочені аквізиційні витрати 1060"_s, u"Баланс 1300 0 2 000"_s,
                              u"Пасив"_s, u"Зареєстрований (пайовий) капітал 1400 0 7 654 321"_s,
                              u"Баланс 1900 0 2 000"_s, u"Примітки: Примітка (важлива/"_s,
                              u"Керівник Петренко П.П."_s, u"Головний бухгалтер Іваненко І.І."_s}));
    // The lines of the consolidated set are looked for by title here, because digits alone could
    // come from other figures on the page.
    EXPECT_FALSE(ind.contains(u"Гудвіл при консолідації"_s));
    EXPECT_FALSE(ind.contains(u"Неконтрольована частка"_s));
    const QString k = text(u"consolidated"_s);
    for (const QString& name : {u"individual"_s, u"consolidated"_s}) {
        const QString pdf = out + u'/' + name + u".pdf"_s;
        // An empty list means that no word runs over the edge of the page, which the extracted
        // text alone would not reveal.
        EXPECT_EQ(support::wordsBeyondPage(pdf), QStringList()) << name.toStdString();
        EXPECT_EQ(support::wordsOutsideCodesBoxes(pdf, {u"КОДИ"_s, Code}, print::QuarterlyMargins.left), QStringList())
            << name.toStdString();
    }
    // The form number and code differ from the individual print, and each row shows three amounts,
    // so a mix-up of the two sets would fail here.
    EXPECT_TRUE(inOrder(k, {u"Консолідований баланс"_s, u"Форма №1-к"_s, u"1801007"_s, u"МСФЗ"_s,
                            u"Гудвіл при консолідації 1055 1 055 2 055 3 055"_s, u"Баланс 1300 0 0 1 300"_s,
                            u"Неконтрольована частка 1490 1 490 2 490 3 490"_s, u"Керівник Сидоренко С.С."_s}));
}

} // namespace vz::finzvit
