// The prints of the cash flows by both methods and of the changes in equity, on a quarterly
// folder laid from the templates: the values in their cells, brackets, empty amounts, notes and
// names made RTF-safe, the consolidated tables read, and the pages as LibreOffice shows them.
#include "statements/general/uQFinzvit73.h"

#include "framework/data/DataModules.h"
#include "framework/data/ErrorSink.h"
#include "framework/sections/ReportContext.h"
#include "framework/data/dmQuarter.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/Codepage.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "support/FolderTables.h"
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

const QString Code = u"12345678"_s;

// Builds the report folder anew for each test. The global wrongs pointer and the data modules
// belong to the fixture, so TearDown has to undo what SetUp sets before the members go.
class Flows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown still runs, so its resets must
        // cope with members that were not filled.
        ASSERT_TRUE(dir.isValid());
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        modules = std::make_unique<DataModules>();
        report = dir.filePath(u"report"_s);
        QDir().mkpath(report);
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter/854"_s, files::toPath(report));
        // The global keeps the address of a fixture member. TearDown clears it so that the pointer
        // does not outlive the fixture.
        setFWrongs(&wrongs);
    }
    void TearDown() override
    {
        setFWrongs(nullptr);
        // The container goes before the data modules because it works on their tables.
        container.reset();
        modules.reset();
        paths::setProgramFolder(QString());
    }

    // Order matters: the folder is opened first, then the title row gets the company name, then
    // the context is set and the tables are read. The reference belongs to the fixture and dies
    // with the next read() or TearDown. Tests fill tables after this call, as the prints take
    // their values at the moment of printing.
    TfQFinzvit73& read(int quarter = 2)
    {
        OpenReportFolders(dmQuarter(), report, false);
        data::DataSet& title = *dmQuarter().adodsTitlist1;
        title.open();
        // Editing an existing row keeps the title table at one row; appending is for the empty
        // table.
        if (title.isEmpty())
            title.append();
        else
            title.edit();
        // The braces would open and close an RTF group if printed raw, while the quotation marks
        // must come through unchanged.
        title.setValue(u"E_NAME"_s, u"ПАТ \"Зразок {1}\""_s);
        title.post();
        container = std::make_unique<TfQFinzvit73>();
        auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly));
        context->edrpou = Code;
        context->year = 2024;
        context->quarter = quarter;
        context->workDir = report;
        context->errors = &sink;
        container->SetContext(context);
        // EXPECT rather than ASSERT, since gtest's fatal macros can be used only in functions
        // returning void.
        EXPECT_TRUE(container->ReadFromTable());
        return *container;
    }

    // Table names are passed without their prefix: "Rk73_1" is looked up as "adodsRk73_1".
    static data::DataSet& ds(const QString& table) { return *dmFinzvit73().ds(u"adods"_s + table); }
    // Puts the given fields into the table's row, making one if there is none. A second call for
    // the same table edits that row, and the fields it leaves out keep their values.
    static void type(const QString& table, const support::Row& values)
    {
        data::DataSet& d = ds(table);
        if (!d.isActive())
            d.open();
        if (d.isEmpty())
            d.append();
        else
            d.edit();
        for (auto it = values.begin(); it != values.end(); ++it)
            d.setValue(it.key(), it.value());
        d.post();
    }

    QTemporaryDir dir;
    QString report;
    std::unique_ptr<DataModules> modules;
    std::unique_ptr<TfQFinzvit73> container;
    ErrorSink sink;
    TfWrongs wrongs;
};

// The content line of the row whose code cell holds `code`, from the first occurrence on.
QString rowOf(const QString& text, int code)
{
    // The leading \qc ties the match to the centred code cell, so the same digits in an amount or
    // caption are not taken for it. The result starts at that cell, leaving out the caption, and
    // stops before \row. A missing code gives an empty string, which fails the comparison instead
    // of the search.
    const qsizetype at = text.indexOf(u"\\qc %1\\cell"_s.arg(code));
    if (at < 0)
        return QString();
    return text.mid(at, text.indexOf(u"\\row"_s, at) - at);
}

// The thousands' no-break spaces shown as "#".
QString grouped(QString text)
{
    // Makes the separator visible in the expected strings and tells it from a plain blank: 1234567
    // is compared as "1#234#567".
    return text.replace(QChar(0x00A0), u'#');
}

TEST_F(Flows, TheDirectMethodGroupsItsAmountsBracketsTheOutflowsAndPrintsNothingEmptyAsBlank)
{
    TfQFinzvit73& form = read();
    // The amounts sit on the edges of rounding: 1234567.4 goes down to 1 234 567, 1234567.5 goes
    // up to 1 234 568, and -1234.6 becomes -1 235.
    type(u"Rk73_1"_s, {{u"DATE"_s, QDate(2024, 6, 30)},
                       {u"RK3000_03"_s, 1234567.4},
                       {u"RK3000_04"_s, 1234567.5},
                       {u"RK3100_03"_s, 500},
                       {u"RK3190_03"_s, -500},
                       {u"RK3400_03"_s, -1234.6},
                       {u"prim"_s, u"Рядок {1}\r\nдругий"_s},
                       {u"kerivnyk"_s, u"Іваненко І.І."_s},
                       {u"BUHG"_s, u"Петренко П.П."_s}});
    const QStringList printed = form.PrintCashFlowDirect(false);
    // The whole statement comes as one list item with its line breaks inside, so the section's
    // start and end are checked on that item.
    ASSERT_EQ(printed.size(), 1);
    const QString text = printed.first();
    EXPECT_TRUE(text.startsWith(u"\\sectd\r\n"_s));
    EXPECT_TRUE(text.endsWith(u"\r\n\\sect"_s));
    EXPECT_TRUE(text.contains(u"\\b0\\qc 30.06.2024\\cell\\row"_s));
    // An opening brace turns into "(" and a closing one into "/", so "{1}" prints as "(1/".
    EXPECT_TRUE(text.contains(u"\\b0 ПАТ \"Зразок (1/\"\\cell"_s));
    EXPECT_TRUE(text.contains(u"\\b0\\qc 12345678\\cell\\row"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\qc\\fs22 За перше півріччя 2024 року\\par"_s));
    EXPECT_EQ(grouped(rowOf(text, 3000)), u"\\qc 3000\\cell 1#234#567\\cell 1#234#568\\cell"_s);
    EXPECT_EQ(rowOf(text, 3005), u"\\qc 3005\\cell 0\\cell 0\\cell"_s);
    EXPECT_EQ(rowOf(text, 3100), u"\\qc 3100\\cell ( 500 )\\cell ( 0 )\\cell"_s);
    // The brackets come with the line and not from the sign: -500 keeps its minus inside them, and
    // the empty neighbour prints as ( 0 ).
    EXPECT_EQ(rowOf(text, 3190), u"\\qc 3190\\cell ( -500 )\\cell ( 0 )\\cell"_s);
    EXPECT_EQ(grouped(rowOf(text, 3400)), u"\\qc 3400\\cell -1#235\\cell 0\\cell"_s);
    EXPECT_EQ(rowOf(text, 3405), u"\\qc 3405\\cell 0\\cell 0\\cell"_s);
    // CR and LF each become a \par, so one Windows line break in the notes gives two.
    EXPECT_TRUE(text.contains(u"\r\n\\pard\\qj Примітки: Рядок (1/\\par \\par другий\\par\r\n"
                              u"\\par Керівник\\tab\\tab\\tab\\tab Іваненко І.І.\\par\r\n"
                              u"\\par Головний бухгалтер\\tab\\tab\\tab Петренко П.П.\\par\r\n\\sect"_s));
    // The consolidated statement reads its own table only: here it has no row.
    const QString consolidated = form.PrintCashFlowDirect(true).join(u"\r\n"_s);
    EXPECT_TRUE(consolidated.contains(u"Форма №3-к"_s));
    EXPECT_EQ(rowOf(consolidated, 3000), u"\\qc 3000\\cell 0\\cell 0\\cell"_s);
    // Without notes their paragraph shrinks to a bare \pard, and the signature line keeps its tabs
    // with no name after them.
    EXPECT_TRUE(consolidated.contains(u"\r\n\\pard\r\n\\par Керівник\\tab\\tab\\tab\\tab \\par"_s));
}

TEST_F(Flows, TheIndirectMethodFillsOnlyTheCellsALineHasAndNeverBrackets)
{
    // Quarter 4 turns the heading into the full year, where quarter 2 gives the first half-year.
    TfQFinzvit73& form = read(4);
    type(u"Rk73_2"_s, {{u"RK3500_03"_s, 1}, {u"RK3500_04"_s, 2}, {u"RK3500_05"_s, 3}, {u"RK3500_06"_s, 4},
                       {u"RK3505_03"_s, 5}, {u"RK3505_05"_s, 6}, {u"RK3540_04"_s, 7}, {u"RK3540_06"_s, 8},
                       {u"RK3400_03"_s, -2500}, {u"prim"_s, u" "_s}});
    const QString text = form.PrintCashFlowIndirect(false).join(u"\r\n"_s);
    EXPECT_TRUE(text.contains(u"За 2024 рік"_s));
    EXPECT_EQ(rowOf(text, 3500), u"\\qc 3500\\cell 1\\cell 2\\cell 3\\cell 4\\cell"_s);
    EXPECT_EQ(rowOf(text, 3505), u"\\qc 3505\\cell 5\\cell \u0425\\cell 6\\cell \u0425\\cell"_s);
    EXPECT_EQ(rowOf(text, 3540), u"\\qc 3540\\cell \u0425\\cell 7\\cell \u0425\\cell 8\\cell"_s);
    EXPECT_EQ(grouped(rowOf(text, 3400)), u"\\qc 3400\\cell -2#500\\cell 0\\cell 0\\cell 0\\cell"_s);
    // Notes of one blank are notes.
    EXPECT_TRUE(text.contains(u"\r\n\\pard\\qj Примітки:  \\par\r\n"_s));
    // The title's own parenthesis has no blank after it, so this search finds bracketed amounts
    // alone.
    EXPECT_FALSE(text.contains(u"( "_s));
}

TEST_F(Flows, TheConsolidatedEquityTakesItsOtherIncomeLinesFromTheSecondTableOnOneLandscapePage)
{
    TfQFinzvit73& form = read();
    type(u"Vk73k"_s, {{u"VK4000_03"_s, 11}, {u"VK4000_12"_s, 12}, {u"VK4300_11"_s, 43},
                      {u"kerivnyk"_s, u"Голова"_s}});
    const QString text = form.PrintEquity(true).join(u"\r\n"_s);
    // A4 turned on its side, in twips: 16838 wide and 11906 high.
    EXPECT_TRUE(text.startsWith(u"\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906\r\n"_s));
    EXPECT_TRUE(text.endsWith(u"\r\n\\sect"_s));
    EXPECT_EQ(text.count(u"\\sectd"_s), 1);
    // Ten amount columns, 03 to 12: the first shows field _03 and the last _12. By the same count
    // VK4300_11 is the ninth, after eight zeros.
    EXPECT_EQ(rowOf(text, 4000),
              u"\\qc 4000\\cell 11\\cell 0\\cell 0\\cell 0\\cell 0\\cell 0\\cell 0\\cell 0\\cell 0\\cell 12\\cell"_s);
    // The second table has no row: its lines print 0 whatever the first holds.
    EXPECT_EQ(rowOf(text, 4111), u"\\qc 4111\\cell"_s + u" 0\\cell"_s.repeated(10));
    EXPECT_EQ(rowOf(text, 4300), u"\\qc 4300\\cell"_s + u" 0\\cell"_s.repeated(8) + u" 43\\cell 0\\cell"_s);
    // Filling the second table after the first print shows that each call reads the tables afresh;
    // `text` still holds the earlier print.
    type(u"Vk73k2"_s, {{u"VK4111_03"_s, 7}});
    EXPECT_EQ(rowOf(form.PrintEquity(true).join(u"\r\n"_s), 4111), u"\\qc 4111\\cell 7\\cell"_s + u" 0\\cell"_s.repeated(9));
    EXPECT_TRUE(text.contains(u"\\par Керівник\\tab\\tab\\tab\\tab Голова\\par"_s));

    const QString individual = form.PrintEquity(false).join(u"\r\n"_s);
    EXPECT_TRUE(individual.contains(u"Форма №4\\par"_s));
    // The individual form has eight amount columns where the consolidated one has ten.
    EXPECT_EQ(rowOf(individual, 4000), u"\\qc 4000\\cell"_s + u" 0\\cell"_s.repeated(8));
}

// The three pages of a set in one document, as the report prints them: what LibreOffice shows.
TEST_F(Flows, ThePrintedPagesShowTheirTitlesLinesAndGroupedAmountsInOrder)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    TfQFinzvit73& form = read();
    type(u"Rk73_1"_s, {{u"RK3000_03"_s, 1234567}, {u"RK3100_03"_s, 500}, {u"RK3400_03"_s, -1234.6}});
    type(u"Rk73_2"_s, {{u"RK3500_03"_s, 654321}});
    type(u"Vk73"_s, {{u"VK4300_10"_s, 4300}, {u"BUHG"_s, u"Бухгалтер Б.Б."_s}});
    // Each print opens with \sectd and closes with \sect, so joining them keeps the statements in
    // sections of their own.
    const QString body = (form.PrintCashFlowDirect(false) + form.PrintCashFlowIndirect(false)
                          + form.PrintEquity(false))
                             .join(u"\r\n"_s);
    const QString file = dir.filePath(u"flows.rtf"_s);
    support::writeFile(file, codepage::toCp1251(print::document(print::QuarterlyMargins, QString(), body)));
    const QString out = dir.filePath(u"out"_s);
    ASSERT_TRUE(support::convertWithLibreOffice(dir.path(), u"pdf"_s, out, {file}));
    // Read without blanks: narrow cells wrap their texts where the reader may not join them.
    static const QRegularExpression space(u"\\s+"_s);
    // No-break spaces are turned into plain ones first, because \s matches ASCII blanks only
    // unless Unicode properties are switched on.
    const QString text = support::popplerOutput(u"pdftotext"_s, {out + u"/flows.pdf"_s, u"-"_s})
                             .replace(QChar(0x00A0), u' ')
                             .remove(space);
    // Each text is searched from where the previous one was found, which proves the order. A miss
    // leaves the position alone, so the later texts are still checked.
    qsizetype at = 0;
    for (const QString& shown : {u"Звіт про рух грошових коштів (за прямим методом)"_s, u"За перше півріччя 2024 року"_s,
                                 u"Форма №3"_s, u"1 234 567"_s, u"( 500 )"_s, u"-1 235"_s, u"Керівник"_s,
                                 u"Звіт про рух грошових коштів (за непрямим методом)"_s, u"Форма №3-н"_s,
                                 u"654 321"_s, u"Звіт про власний капітал"_s, u"Форма №4"_s,
                                 u"Залишок на кінець року"_s, u"Бухгалтер Б.Б."_s}) {
        // The expected text loses its blanks like the page did: "( 500 )" is looked for as
        // "(500)".
        const qsizetype next = text.indexOf(QString(shown).remove(u' '), at);
        EXPECT_GE(next, at) << shown.toStdString() << "\n" << text.toStdString();
        if (next >= 0)
            at = next;
    }
}

} // namespace
} // namespace vz::finzvit
