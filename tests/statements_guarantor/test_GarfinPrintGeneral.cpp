// The general statements of a guarantor's file on the report's pages: every printer of either set
// fills its layout with the file's values line by line, the titles and periods of the report's
// kind, the consolidated set's own rows, the transition column, notes and names made RTF-safe,
// values the file lacks or cannot read, and the pages as LibreOffice shows them.
#include "statements/guarantor/GarfinPrint.h"

#include "test_garfin_support.h"

#include "platform/Format.h"
#include "print/statements/StatementLines.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vz::garfin {
namespace {

using finzvit::Sheet;
using finzvit::StatementLine;
using test::grouped;
using test::table;
using test::UrosobKyiv;

constexpr Sheet AllSheets[] = {Sheet::Assets,         Sheet::Liabilities,      Sheet::Results,
                               Sheet::DirectCashFlow, Sheet::IndirectCashFlow, Sheet::Equity};

// A value of its own for every field: the line's code times 100 plus the column's suffix, negative
// on the lines whose code ends in 2 (a minus inside the brackets of a deducted line shows).
double valueOf(int code, int suffix)
{
    const double v = code * 100 + suffix;
    return code % 10 == 2 ? -v : v;
}

// The file's table of a catalogue table: the consolidated equity statement is one table there.
QString fileTable(const QString& table)
{
    const QString upper = table.toUpper();
    return upper == u"VK73K2"_s ? u"VK73K"_s : upper;
}

// Attribute values by table and field.
using Values = QMap<QString, QMap<QString, QString>>;

// The statement tables of a set, each one row holding every value field of the catalogue, with the
// values `extra` gives for a table put in or over them.
QString setTables(bool consolidated, const Values& extra = {})
{
    Values values;
    for (const Sheet sheet : AllSheets)
        for (const finzvit::ValueFieldRef& ref : finzvit::valueFields(sheet, consolidated))
            values[fileTable(ref.table)][ref.field] = QString::number(valueOf(ref.code, ref.suffix));
    for (auto t = extra.begin(); t != extra.end(); ++t)
        for (auto f = t.value().begin(); f != t.value().end(); ++f)
            values[t.key()][f.key()] = f.value();
    QString out;
    for (auto t = values.begin(); t != values.end(); ++t) {
        QStringList attributes;
        for (auto f = t.value().begin(); f != t.value().end(); ++f)
            attributes << u"%1=\"%2\""_s.arg(f.key(), f.value());
        out += table(t.key(), attributes.join(u' '));
    }
    return out;
}

int decimalsOf(Sheet sheet, int code)
{
    if (sheet != Sheet::Results)
        return 0;
    if (code == 2610 || code == 2615)
        return 6;
    return code == 2650 ? 2 : 0;
}

// The cells of the line's row as printed: the code, then per column its value (between brackets
// on a deducted line) or the letter the form prints where the line has no cell.
QString rowOf(Sheet sheet, const StatementLine& line, const QList<int>& suffixes)
{
    QStringList cells;
    for (const int suffix : suffixes) {
        if (!line.hasCell(suffix)) {
            cells << line.crossAt(suffix);
            continue;
        }
        const int decimals = decimalsOf(sheet, line.code);
        const QString mask = decimals ? u"#,##0."_s + QString(decimals, u'0') : u"#,##0"_s;
        const QString shown = fmt::FormatFloat(mask, valueOf(line.code, suffix));
        cells << (line.deducted ? u"( "_s + shown + u" )"_s : shown);
    }
    return u"\\qc %1\\cell "_s.arg(line.code) + cells.join(u"\\cell "_s) + u"\\cell\\row"_s;
}

using Printer = QStringList (TGarfinPrint::*)(const xml::Element&, bool) const;

class GarfinGeneral : public test::GarfinFiles {
protected:
    xml::Element general(const QString& tables, const QString& root = u" D_EDRPOU=\"87654321\" D_NAME=\"ТОВ Поручитель\""_s)
    {
        return fin(UrosobKyiv + u"<z:Fin-general>"_s + tables + u"</z:Fin-general>"_s, root);
    }
    QString printed(Printer printer, const xml::Element& f, bool consolidated) const
    {
        return (print.*printer)(f, consolidated).join(u"\r\n"_s);
    }
};

// Every printer fills its layout exactly (a count of values other than the layout's is refused,
// so a print is the proof), leaves no placeholder, and puts every line's values of its own table
// into that line's row in the catalogue's order; the consolidated equity's lines 4111 to 4116 come
// from the one consolidated table of the file.
TEST_F(GarfinGeneral, EveryPrinterPutsEachLinesValuesIntoItsRowInOrder)
{
    const struct {
        const char* name;
        Printer printer;
        QList<Sheet> sheets;
        QList<int> balanceColumns; // the balance's columns printed; the other statements print their form's
    } cases[] = {
        {"assets", &TGarfinPrint::PrintBalanceAssets, {Sheet::Assets}, {3, 4}},
        {"assets with the transition column", &TGarfinPrint::PrintBalanceAssetsTransition, {Sheet::Assets}, {3, 4, 0}},
        {"liabilities", &TGarfinPrint::PrintBalanceLiab, {Sheet::Liabilities}, {3, 4}},
        {"liabilities with the transition column", &TGarfinPrint::PrintBalanceLiabTransition, {Sheet::Liabilities},
         {3, 4, 0}},
        {"results", &TGarfinPrint::PrintResults, {Sheet::Results}, {}},
        {"direct cash flow", &TGarfinPrint::PrintCashFlowDirect, {Sheet::DirectCashFlow}, {}},
        {"indirect cash flow", &TGarfinPrint::PrintCashFlowIndirect, {Sheet::IndirectCashFlow}, {}},
        {"equity", &TGarfinPrint::PrintEquity, {Sheet::Equity}, {}},
    };
    print.Year = 2024;
    print.Quarter = 2;
    for (const bool consolidated : {false, true}) {
        const xml::Element f = general(setTables(consolidated));
        const xml::Element bare = general(u"<z:DTSBP73_A/>"_s);
        for (const auto& c : cases) {
            const QString text = printed(c.printer, f, consolidated);
            EXPECT_FALSE(text.contains(u"%s"_s)) << c.name;
            EXPECT_FALSE(printed(c.printer, bare, consolidated).contains(u"%s"_s)) << c.name << " of an empty file";
            for (const Sheet sheet : c.sheets) {
                const finzvit::StatementForm& form = finzvit::statementForm(sheet, consolidated);
                QList<int> suffixes = c.balanceColumns;
                if (suffixes.isEmpty())
                    for (const finzvit::StatementColumn& column : form.columns)
                        suffixes << column.suffix;
                qsizetype at = 0;
                for (const StatementLine& line : form.lines) {
                    if (line.code == 0)
                        continue;
                    const QString row = rowOf(sheet, line, suffixes);
                    const qsizetype next = text.indexOf(row, line.inserted ? 0 : at);
                    EXPECT_GE(next, 0) << c.name << (consolidated ? " consolidated " : " ") << line.code << ": "
                                       << row.toStdString();
                    if (next >= 0 && !line.inserted)
                        at = next;
                }
            }
        }
    }
}

// The balance and the results take their interim titles in a quarterly report; forms and codes
// follow the set alone, the cash-flow and equity titles neither; the period is the report's.
TEST_F(GarfinGeneral, TitlesFormsAndPeriodsFollowTheReportKindAndTheSet)
{
    const struct {
        int quarter;
        bool consolidated;
        QString balance, form, code, results, resultsForm, period;
    } cases[] = {
        {0, false, u"Баланс"_s, u"Форма №1"_s, u"1801001"_s, u"Звіт про фінансові результати"_s, u"Форма №2"_s,
         u"2024 рік"_s},
        {4, false, u"Проміжний баланс"_s, u"Форма №1"_s, u"1801001"_s, u"Проміжний звіт про фінансові результати"_s,
         u"Форма №2"_s, u"4 квартал 2024 року"_s},
        {0, true, u"Консолідований баланс"_s, u"Форма №1-к"_s, u"1801007"_s,
         u"Консолідований звіт про фінансові результати"_s, u"Форма №2-к"_s, u"2024 рік"_s},
        {2, true, u"Консолідований проміжний баланс"_s, u"Форма №1-к"_s, u"1801007"_s,
         u"Консолідований проміжний звіт про фінансові результати"_s, u"Форма №2-к"_s, u"2 квартал 2024 року"_s},
    };
    for (const auto& c : cases) {
        print.Year = 2024;
        print.Quarter = c.quarter;
        const xml::Element f = general(setTables(c.consolidated));
        const QString assets = printed(&TGarfinPrint::PrintBalanceAssets, f, c.consolidated);
        EXPECT_TRUE(assets.contains(u"\\qc\\b "_s + c.balance + u"\\par"_s)) << c.balance.toStdString();
        EXPECT_TRUE(assets.contains(u"(Звіт про фінансовий стан)"_s));
        EXPECT_TRUE(assets.contains(c.form + u"\\par"_s)) << c.balance.toStdString();
        EXPECT_TRUE(assets.contains(u"Код за ДКУД\\cell "_s + c.code + u"\\cell"_s)) << c.balance.toStdString();
        const QString results = printed(&TGarfinPrint::PrintResults, f, c.consolidated);
        EXPECT_TRUE(results.contains(u"\\pard\\qc\\b\\fs24 "_s + c.results + u"\\par"_s)) << c.results.toStdString();
        EXPECT_TRUE(results.contains(u"\\b0\\fs22 за "_s + c.period + u"\\par\r\n"_s + c.resultsForm + u"\\par"_s))
            << c.results.toStdString();
        const QString direct = printed(&TGarfinPrint::PrintCashFlowDirect, f, c.consolidated);
        EXPECT_TRUE(direct.contains(c.consolidated ? u"Консолідований звіт про рух грошових коштів (за прямим методом)"_s
                                                   : u" Звіт про рух грошових коштів (за прямим методом)"_s));
        EXPECT_TRUE(direct.contains(u"За "_s + c.period + u"\\par"_s));
        const QString equity = printed(&TGarfinPrint::PrintEquity, f, c.consolidated);
        EXPECT_TRUE(equity.contains(c.consolidated ? u"Консолідований звіт про власний капітал"_s
                                                   : u" Звіт про власний капітал"_s));
        EXPECT_TRUE(equity.contains(u"За "_s + c.period + u"\\par"_s));
        EXPECT_TRUE(equity.contains(u"\\lndscpsxn"_s));
        // The name and code of the guarantor head every statement but the balance's codes block.
        for (const QString& page : {results, direct, equity})
            EXPECT_TRUE(page.contains(u"ТОВ Поручитель\\cell"_s) && page.contains(u"87654321\\cell"_s));
    }
}

// The consolidated set alone has lines 1055, 1490 and 2470 to 2485, each from its own table; the
// individual set prints none of them even when its tables carry such fields.
TEST_F(GarfinGeneral, OnlyTheConsolidatedSetPrintsItsOwnLines)
{
    const Values stray = {{u"BP73_A"_s, {{u"BP1055_03"_s, u"7"_s}}},
                          {u"BP73_P"_s, {{u"BP1490_03"_s, u"7"_s}}},
                          {u"FP73"_s, {{u"FP2470_03"_s, u"7"_s}, {u"FP2485_04"_s, u"7"_s}}}};
    const xml::Element individual = general(setTables(false, stray));
    for (const Printer printer : {&TGarfinPrint::PrintBalanceAssets, &TGarfinPrint::PrintBalanceLiab,
                                  &TGarfinPrint::PrintResults}) {
        const QString text = printed(printer, individual, false);
        for (const char* code : {"1055", "1490", "2470", "2475", "2480", "2485"})
            EXPECT_FALSE(text.contains(u"\\qc "_s + QString::fromLatin1(code))) << code;
    }
    EXPECT_TRUE(printed(&TGarfinPrint::PrintResults, individual, false)
                    .contains(u"\\cell\\row\r\n\r\n\\pard\\fs22\\qc III."_s));

    // A field the consolidated results lack prints 0 in its row.
    const xml::Element consolidated = general(
        table(u"BP73K_A"_s, u"BP1055_03=\"1500\" BP1055_04=\"-2\""_s) + table(u"BP73K_P"_s, u"BP1490_04=\"9\""_s)
        + table(u"FP73K"_s, u"FP2470_03=\"3\" FP2480_04=\"4\""_s));
    EXPECT_TRUE(printed(&TGarfinPrint::PrintBalanceAssets, consolidated, true)
                    .contains(u"Гудвіл при консолідації\\cell\\qc 1055\\cell "_s + grouped(u"1_500"_s)
                              + u"\\cell -2\\cell\\row"_s));
    EXPECT_TRUE(printed(&TGarfinPrint::PrintBalanceLiabTransition, consolidated, true)
                    .contains(u"Неконтрольована частка\\cell\\qc 1490\\cell 0\\cell 9\\cell 0\\cell\\row"_s));
    const QString results = printed(&TGarfinPrint::PrintResults, consolidated, true);
    EXPECT_TRUE(results.contains(u"\\qc 2470\\cell 3\\cell 0\\cell\\row"_s));
    EXPECT_TRUE(results.contains(u"\\qc 2480\\cell 0\\cell 4\\cell\\row"_s));
}

// Amounts: grouped and whole but for the per-share lines, a deducted line's between brackets with
// its minus inside, a missing table or value 0, and a value that is no number 0 too, kept for the
// one message of its file.
TEST_F(GarfinGeneral, AmountsPrintAsTheStatementsDoAndWhatCannotBeReadPrintsZero)
{
    const xml::Element f = general(
        table(u"BP73_A"_s, u"BP1012_03=\"1500\" BP1012_04=\"-1500\" BP1000_03=\"багато\""_s)
        + table(u"FP73"_s, u"FP2000_03=\"1250000.6\" FP2050_03=\"-5\" FP2610_03=\"0.25\" FP2650_03=\"1.5\" "
                           "FP2615_04=\"0,125\""_s)
        + table(u"RK73_1"_s, u"RK3100_03=\"250\" RK3100_04=\"-250\""_s)
        + table(u"RK73_2"_s, u"RK3505_03=\"1\" RK3505_04=\"2\" RK3505_05=\"3\" RK3505_06=\"4\" RK3540_04=\"5\""_s)
        + table(u"VK73"_s, u"VK4000_08=\"-12\" VK4000_11=\"99\""_s));
    print.wrapper().clearUnreadableValues();
    const QString assets = printed(&TGarfinPrint::PrintBalanceAssets, f, false);
    EXPECT_TRUE(assets.contains(u"\\qc 1012\\cell ( "_s + grouped(u"1_500"_s) + u" )\\cell ( -"_s
                                + grouped(u"1_500"_s) + u" )\\cell\\row"_s));
    EXPECT_TRUE(assets.contains(u"\\qc 1000\\cell 0\\cell 0\\cell\\row"_s));
    EXPECT_EQ(print.wrapper().unreadableValues().size(), 1);
    EXPECT_TRUE(print.wrapper().unreadableValues().value(0).contains(u"багато"_s));
    // No liabilities table: every cell 0.
    const QString liab = printed(&TGarfinPrint::PrintBalanceLiab, f, false);
    EXPECT_TRUE(liab.contains(u"\\qc 1900\\cell 0\\cell 0\\cell\\row"_s));
    EXPECT_TRUE(liab.contains(u"\\qc 1425\\cell ( 0 )\\cell ( 0 )\\cell\\row"_s));

    const QString results = printed(&TGarfinPrint::PrintResults, f, false);
    EXPECT_TRUE(results.contains(u"\\qc 2000\\cell "_s + grouped(u"1_250_001"_s) + u"\\cell 0\\cell\\row"_s));
    EXPECT_TRUE(results.contains(u"\\qc 2050\\cell ( -5 )\\cell ( 0 )\\cell\\row"_s));
    EXPECT_TRUE(results.contains(u"\\qc 2610\\cell 0,250000\\cell 0,000000\\cell\\row"_s));
    EXPECT_TRUE(results.contains(u"\\qc 2615\\cell 0,000000\\cell 0,125000\\cell\\row"_s));
    EXPECT_TRUE(results.contains(u"\\qc 2650\\cell 1,50\\cell 0,00\\cell\\row"_s));

    const QString direct = printed(&TGarfinPrint::PrintCashFlowDirect, f, false);
    EXPECT_TRUE(direct.contains(u"\\qc 3100\\cell ( 250 )\\cell ( -250 )\\cell\\row"_s));
    EXPECT_TRUE(direct.contains(u"\\qc 3105\\cell ( 0 )\\cell ( 0 )\\cell\\row"_s));
    // The indirect method's lines of one direction keep the form's letters whatever the file holds.
    const QString indirect = printed(&TGarfinPrint::PrintCashFlowIndirect, f, false);
    EXPECT_TRUE(indirect.contains(u"\\qc 3505\\cell 1\\cell Х\\cell 3\\cell Х\\cell\\row"_s));
    EXPECT_TRUE(indirect.contains(u"\\qc 3540\\cell Х\\cell 5\\cell Х\\cell 0\\cell\\row"_s));

    // The individual equity has eight columns, a negative amount no brackets.
    const QString equity = printed(&TGarfinPrint::PrintEquity, f, false);
    EXPECT_TRUE(equity.contains(u"\\qc 4000\\cell 0\\cell 0\\cell 0\\cell 0\\cell 0\\cell -12\\cell 0\\cell 0\\cell\\row"_s));
    EXPECT_FALSE(equity.contains(u"99"_s));
}

// The notes of each statement come from its own table escaped as the guarantor's running text,
// blanks alone being notes; the names are the balance's for the balance and the results, the
// statement's own for the cash flows and equity; a name cannot open an RTF group either.
TEST_F(GarfinGeneral, NotesAndNamesComeFromTheirTablesMadeSafe)
{
    const xml::Element f = general(
        table(u"BP73_A"_s, u"PRIM=\"Див. {додаток}&#13;&#10;другий\" KERIVNYK=\"Іваненко {І.}\" BUHG=\"Петренко\""_s)
            + table(u"FP73"_s, u"PRIM=\"   \" KERIVNYK=\"Не той\" BUHG=\"Не та\""_s)
            + table(u"RK73_1"_s, u"KERIVNYK=\"Сидоренко\""_s),
        u" D_EDRPOU=\"87654321\" D_NAME=\"ТОВ {Поручитель}\""_s);
    const QString liab = printed(&TGarfinPrint::PrintBalanceLiab, f, false);
    EXPECT_TRUE(liab.contains(u"\\pard\\qj Примітки: Див. (додаток/\\par \\par другий\\par\r\n"_s));
    EXPECT_TRUE(liab.contains(u"Керівник\\tab\\tab\\tab\\tab Іваненко (І./\\par"_s));
    const QString results = printed(&TGarfinPrint::PrintResults, f, false);
    EXPECT_TRUE(results.contains(u"\\pard\\qj Примітки:    \\par\r\n"_s));
    EXPECT_TRUE(results.contains(u"Керівник\\tab\\tab\\tab\\tab Іваненко (І./\\par"_s));
    EXPECT_TRUE(results.contains(u"Головний бухгалтер\\tab\\tab\\tab Петренко\\par"_s));
    EXPECT_TRUE(results.contains(u"ТОВ (Поручитель/\\cell"_s));
    const QString direct = printed(&TGarfinPrint::PrintCashFlowDirect, f, false);
    EXPECT_TRUE(direct.contains(u"\r\n\\pard\r\n\\par Керівник\\tab\\tab\\tab\\tab Сидоренко\\par"_s));
    EXPECT_TRUE(direct.contains(u"Головний бухгалтер\\tab\\tab\\tab \\par"_s));
}

// What a reader of the printout sees: the annual individual set with its transition column and
// the quarterly consolidated set with its own lines, through the general statements' entry point.
TEST_F(GarfinGeneral, ThePagesRenderInLibreOfficeWithTheirTitlesAndValues)
{
    print.Year = 2024;
    print.Quarter = 0;
    const Values transition = {{u"BP73_A"_s, {{u"FILL_00"_s, u"1"_s}}},
                               {u"FP73"_s, {{u"FP2610_03"_s, u"0.125"_s}, {u"FP2650_03"_s, u"1.5"_s}}}};
    const QString annual = print.PrintFinGeneral(general(setTables(false, transition))).join(u"\r\n"_s);
    print.Quarter = 2;
    // The consolidated set's balance holds no value at the transition date, so it prints without that column.
    QString consolidated = setTables(true);
    consolidated.remove(QRegularExpression(u" ?BP\\d{4}_00=\"[^\"]*\""_s));
    const QString quarterly = print.PrintFinGeneral(general(consolidated)).join(u"\r\n"_s);
    // The header of the transition column wraps in its cell, so the page shows its words apart.
    EXPECT_TRUE(annual.contains(u"\\cell На дату переходу на МСФЗ\\cell\\row"_s));

    const QStringList texts = test::renderedTexts(dir.path(), {u"annual"_s, u"quarterly"_s}, {annual, quarterly});
    if (texts.isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    const QString& a = texts[0];
    qsizetype at = 0;
    for (const QString& shown : {u"Баланс"_s, u"(Звіт про фінансовий стан)"_s, u"Форма №1"_s, u"1801001"_s,
                                 u"МСФЗ"_s, u"Звіт про фінансові результати"_s, u"за 2024 рік"_s,
                                 u"Форма №2"_s, u"0,125000"_s, u"1,50"_s, u"Звіт про рух грошових коштів"_s,
                                 u"Звіт про власний капітал"_s}) {
        const qsizetype next = a.indexOf(shown, at);
        EXPECT_GE(next, 0) << shown.toStdString();
        if (next >= 0)
            at = next;
    }
    EXPECT_FALSE(a.contains(u"Гудвіл при консолідації"_s));
    const QString& q = texts[1];
    for (const QString& shown : {u"Консолідований проміжний баланс"_s, u"Гудвіл при консолідації"_s, u"1055"_s,
                                 u"Неконтрольована частка"_s, u"1490"_s, u"1801007"_s,
                                 u"Консолідований проміжний звіт про фінансові результати"_s,
                                 u"за 2 квартал 2024 року"_s, u"власникам материнської компанії"_s})
        EXPECT_TRUE(q.contains(shown)) << shown.toStdString();
    EXPECT_FALSE(q.contains(u"МСФЗ"_s));
    // The codes block of every page at the margin: "КОДИ" and the guarantor's code in their boxes.
    for (const QString& name : {u"annual"_s, u"quarterly"_s})
        EXPECT_EQ(support::wordsOutsideCodesBoxes(dir.filePath(u"out/"_s + name + u".pdf"_s),
                                                  {u"КОДИ"_s, u"87654321"_s}, print::QuarterlyMargins.left),
                  QStringList())
            << name.toStdString();
}

} // namespace
} // namespace vz::garfin
