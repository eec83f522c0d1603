// The catalogue of the statement lines: its fields are exactly those of the template tables, every
// control rule finds its lines and columns in it, and the printed captions, crosses and second
// equity table are where the forms have them.
#include "print/statements/StatementLines.h"

#include "platform/Catalog.h"
#include "statements/general/StatementChecks.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace vz::finzvit;

namespace {

// The catalogue test walks this list with both values of the set flag, 6 sheets by 2 sets, so 12
// forms are compared. A sheet added to the enum but not here would go uncompared.
constexpr Sheet AllSheets[] = {Sheet::Assets,         Sheet::Liabilities,      Sheet::Results,
                               Sheet::DirectCashFlow, Sheet::IndirectCashFlow, Sheet::Equity};

// "Bp73_a/BP1000_03" for every value field of the template table.
QStringList templateValueFields(const QString& table)
{
    // The expected names come from the template's field description in the source tree, not from
    // the catalogue under test, so the two sides of the comparison are independent.
    const auto file =
        std::filesystem::path(VZ_SOURCE_DIR) / "data/templates/Quarter" / (table + u".fields"_s).toStdString();
    // Two letters of the prefix, four digits of the line code and two of the column, with both
    // ends anchored. BP1300_04 matches, while DATE_00, FILL_00 and BP_CHISP have the wrong shape
    // and stay out of the comparison. Being static, the expression is built once for all the
    // tables.
    static const QRegularExpression value(u"^(BP|FP|RK|VK)\\d{4}_\\d{2}$"_s);
    QStringList out;
    for (const vz::dbf::FieldDef& field : vz::catalog::parseFields(file, u"Quarter"_s).fields)
        if (value.match(field.name).hasMatch())
            out.append(table + u'/' + field.name);
    return out;
}

// Fails in both directions: a template field the catalogue lacks and a catalogue field no template
// has. A change to a template's value fields therefore has to be made in the catalogue too.
TEST(StatementLines, ValueFieldsAreExactlyThoseOfTheTemplates)
{
    for (const Sheet sheet : AllSheets)
        for (const bool consolidated : {false, true}) {
            SCOPED_TRACE(tableName(sheet, consolidated).toStdString());
            const StatementForm& form = statementForm(sheet, consolidated);
            // A form may span two tables, so the fields of each are gathered before comparing. The
            // table name stays in front of the field name, which means a field listed under the
            // wrong table is also a mismatch.
            QStringList expected;
            for (const QString& table : form.tables)
                expected += templateValueFields(table);
            QStringList actual;
            for (const ValueFieldRef& ref : valueFields(sheet, consolidated))
                actual.append(ref.table + u'/' + ref.field);
            // A set drops repeats, so a smaller set means the catalogue names some field twice.
            // The comparison below would fail as well, but this one says why.
            EXPECT_EQ(QSet<QString>(actual.begin(), actual.end()).size(), actual.size()) << "a field twice";
            // The order of fields in a template need not be the printed order, so both lists are
            // sorted and only their contents count.
            expected.sort();
            actual.sort();
            EXPECT_EQ(actual, expected);
        }
}

TEST(StatementLines, FormsNameTheirTablesAndColumns)
{
    // The consolidated equity statement is the one form here whose value fields are split over two
    // tables, and the order matters: the list is compared element by element.
    EXPECT_EQ(statementForm(Sheet::Equity, true).tables, QStringList({u"Vk73k"_s, u"Vk73k2"_s}));
    EXPECT_EQ(statementForm(Sheet::Equity, false).tables, QStringList({u"Vk73"_s}));
    struct Case {
        Sheet sheet;
        bool consolidated;
        QString prefix;
        QList<int> suffixes;
    };
    // Suffixes are listed in the order of the form's columns. The balance ends with 0, so its
    // third column is the one stored in fields such as BP1300_00.
    const Case cases[] = {
        {Sheet::Assets, false, u"BP"_s, {3, 4, 0}},
        {Sheet::Liabilities, true, u"BP"_s, {3, 4, 0}},
        {Sheet::Results, false, u"FP"_s, {3, 4}},
        {Sheet::DirectCashFlow, true, u"RK"_s, {3, 4}},
        {Sheet::IndirectCashFlow, false, u"RK"_s, {3, 4, 5, 6}},
        {Sheet::Equity, false, u"VK"_s, {3, 4, 5, 6, 7, 8, 9, 10}},
        {Sheet::Equity, true, u"VK"_s, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        const StatementForm& form = statementForm(c.sheet, c.consolidated);
        // value(0) gives an empty string for an empty list where at(0) would assert, so a form
        // without tables shows up as a failed check and not as an abort.
        SCOPED_TRACE(form.tables.value(0).toStdString());
        EXPECT_EQ(form.sheet, c.sheet);
        EXPECT_EQ(form.consolidated, c.consolidated);
        EXPECT_EQ(form.prefix, c.prefix);
        QList<int> suffixes;
        for (const StatementColumn& column : form.columns)
            suffixes.append(column.suffix);
        EXPECT_EQ(suffixes, c.suffixes);
    }
    const QList<StatementColumn>& indirect = statementForm(Sheet::IndirectCashFlow, true).columns;
    // Index 2 of the suffixes 3, 4, 5, 6 is column 5, the first column of the previous year's
    // pair. The hyphen and space inside the word belong to the caption and are compared exactly.
    EXPECT_EQ(indirect.at(2).header, u"надход- ження"_s);
    EXPECT_EQ(indirect.at(2).group, u"За аналогічний період попереднього року"_s);
    const QList<StatementColumn>& equity = statementForm(Sheet::Equity, true).columns;
    // Positions count from zero over suffixes 3 to 12: index 7 is column 10, index 9 is column 12.
    // The last one stands outside any group, hence the empty group text.
    EXPECT_EQ(equity.at(7).group, u"Належить власникам материнської компанії"_s);
    EXPECT_EQ(equity.at(9).header, u"Разом"_s);
    EXPECT_TRUE(equity.at(9).group.isEmpty());
    EXPECT_EQ(statementForm(Sheet::Assets, false).columns.at(2).header, u"На дату переходу на МСФЗ"_s);
}

// Each rule list with the sets it is checked for.
void expectRulesFindTheirCells(const QList<Rule>& rules, const char* list, std::initializer_list<bool> ofSets)
{
    // Rules are checked against the catalogue only, with no figures involved. A rule naming a line
    // or column that the form does not have is caught here and not when a report is being checked.
    for (const bool consolidated : ofSets)
        for (const Rule& rule : rules) {
            // A rule restricted to one set may name lines the other set lacks, such as 1490 of the
            // consolidated liabilities, so it is skipped for the other set.
            if ((rule.sets == Sets::Individual && consolidated) || (rule.sets == Sets::Consolidated && !consolidated))
                continue;
            // Terms occur in four places of a rule: both sides of the comparison, the figures
            // shown with the message, and the conditions. A wrong reference in one of them counts
            // as much as in another.
            QList<Term> terms = rule.left + rule.right + rule.shown;
            for (const Condition& condition : rule.when)
                terms += condition.terms;
            for (const Term& term : terms) {
                // The rule's message is substituted last, so a percent sign followed by a digit
                // inside it is not taken for a place marker.
                SCOPED_TRACE(u"%1, %2 set, line %3 of \"%4\""_s.arg(QString::fromLatin1(list))
                                 .arg(consolidated ? u"consolidated"_s : u"individual"_s)
                                 .arg(term.line)
                                 .arg(rule.message)
                                 .toStdString());
                const StatementForm& form = statementForm(term.sheet, consolidated);
                const StatementLine* line = findLine(form, term.line);
                // A fatal check leaves this helper only. The rest of this rule list is then
                // unchecked, but the calling test goes on with its next list.
                ASSERT_NE(line, nullptr);
                const bool balance = term.sheet == Sheet::Assets || term.sheet == Sheet::Liabilities;
                // A term with a column of its own is looked up in that column alone. Column 0
                // means the term follows the rule, so a rule with columns 3 and 4 has the term
                // checked in both.
                for (const int column : term.column != 0 ? QList<int>{term.column} : rule.columns) {
                    const int suffix = balance && column == 5 ? 0 : column;
                    const bool inForm = std::any_of(form.columns.begin(), form.columns.end(),
                                                    [&](const StatementColumn& c) { return c.suffix == suffix; });
                    // Two separate conditions: the form has the column at all, and this line has a
                    // cell there and not a printed cross.
                    EXPECT_TRUE(inForm) << "column " << column;
                    EXPECT_TRUE(line->hasCell(suffix)) << "column " << column;
                }
            }
        }
}

TEST(StatementLines, EveryRuleNamesLinesAndCellsOfTheCatalogue)
{
    expectRulesFindTheirCells(balanceRules(), "balance", {false, true});
    expectRulesFindTheirCells(resultsRules(), "results", {false, true});
    expectRulesFindTheirCells(directCashFlowRules(), "direct cash flow", {false, true});
    expectRulesFindTheirCells(indirectCashFlowRules(), "indirect cash flow", {false, true});
    // The equity rules are built for one set at a time, so each list is checked against its own
    // set alone.
    expectRulesFindTheirCells(equityRules(false), "equity", {false});
    expectRulesFindTheirCells(equityRules(true), "equity", {true});
}

TEST(StatementLines, CaptionsAsPrinted)
{
    struct Case {
        Sheet sheet;
        int code;
        QString caption;
        int indent;
        bool bold, groupBold, heading, deducted;
    };
    const Case cases[] = {
        {Sheet::Assets, 1002, u"накопичена амортизація"_s, 4, false, false, false, true},
        {Sheet::Assets, 1095, u"Усього за розділом I"_s, 0, false, false, true, false},
        {Sheet::Assets, 1181, u"резервах довгострокових зобов\u2019язань"_s, 4, false, false, false, false},
        // "IІІ": a Latin I and two Cyrillic І; "ІV": a Cyrillic І and a Latin V.
        {Sheet::Liabilities, 1695, u"Усього за розділом I\u0406\u0406"_s, 0, false, false, true, false},
        {Sheet::Liabilities, 1700,
         u"\u0406V. Зобов\u2019язання, пов\u2019язані з необоротними активами, утримуваними для продажу, та групами вибуття"_s,
         0, false, false, true, false},
        {Sheet::Results, 2090, u"Валовий:\nприбуток"_s, 4, false, true, false, false},
        {Sheet::Results, 2355, u"збиток"_s, 4, false, false, false, true},
        {Sheet::DirectCashFlow, 3006, u"у тому числі податку на додану вартість"_s, 1, false, false, false, false},
        {Sheet::DirectCashFlow, 3116, u"Витрачання на оплату зобов'язань  з податку на прибуток"_s, 0, false, false,
         false, true},
        {Sheet::IndirectCashFlow, 3255, u"Витрачання  на придбання: фінансових\nінвестицій"_s, 4, false, false, false,
         false},
        {Sheet::IndirectCashFlow, 3400, u"Чистий рух грошових коштів за звітний період"_s, 0, true, false, false,
         false},
        {Sheet::Equity, 4005, u"Коригування:\nЗміна облікової політики"_s, 0, false, true, false, false},
        {Sheet::Equity, 4300, u"Залишок на кінець року"_s, 0, true, false, false, false},
    };
    // Each caption must hold in both sets, since the lines shared by the individual and
    // consolidated forms are expected to print alike.
    for (const Case& c : cases)
        for (const bool consolidated : {false, true}) {
            SCOPED_TRACE(c.code);
            const StatementLine* line = findLine(statementForm(c.sheet, consolidated), c.code);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->caption, c.caption);
            EXPECT_EQ(line->indent, c.indent);
            EXPECT_EQ(line->bold, c.bold);
            EXPECT_EQ(line->groupBold, c.groupBold);
            EXPECT_EQ(line->heading, c.heading);
            EXPECT_EQ(line->deducted, c.deducted);
        }

    // Headings without a code have no cells; the results name their four tables.
    const StatementForm& assets = statementForm(Sheet::Assets, false);
    EXPECT_EQ(assets.captionHeader, u"Актив"_s);
    // Code 0 marks a line that is printed but holds no figures. It is what codesOf below uses to
    // pass over headings.
    EXPECT_EQ(assets.lines.front().code, 0);
    EXPECT_EQ(assets.lines.front().caption, u"I. Необоротні активи"_s);
    EXPECT_EQ(assets.lines.front().indent, 4);
    EXPECT_TRUE(assets.lines.front().heading);
    EXPECT_TRUE(assets.lines.front().cells.isEmpty());
    QStringList titles;
    for (const StatementLine& line : statementForm(Sheet::Results, true).lines)
        if (line.title)
            titles.append(line.caption);
    // The numerals of the first and fourth title begin with the Cyrillic І, written as an escape
    // because it looks the same as the Latin letter.
    EXPECT_EQ(
        titles,
        QStringList({u"\u0406. Фінансові результати"_s, u"II. Сукупний дохід"_s, u"III. Елементи операційних витрат"_s,
                     u"\u0406V. Розрахунок показників прибутковості акцій"_s}));
}

// The codes of a form's lines with cells, in order.
QList<int> codesOf(const StatementForm& form)
{
    QList<int> codes;
    for (const StatementLine& line : form.lines)
        if (line.code != 0)
            codes.append(line.code);
    return codes;
}

TEST(StatementLines, TheConsolidatedStatementsInsertTheirOwnLines)
{
    struct Case {
        Sheet sheet;
        int after;
        QList<int> inserted;
    };
    // The first number is the line after which the insertion starts, and the list gives the new
    // codes in printed order.
    const Case cases[] = {
        {Sheet::Assets, 1050, {1055}},
        {Sheet::Liabilities, 1435, {1490}},
        {Sheet::Results, 2465, {2470, 2475, 2480, 2485}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        QList<int> individual = codesOf(statementForm(c.sheet, false));
        const QList<int> consolidated = codesOf(statementForm(c.sheet, true));
        for (const int code : c.inserted) {
            EXPECT_EQ(findLine(statementForm(c.sheet, false), code), nullptr);
            EXPECT_TRUE(findLine(statementForm(c.sheet, true), code)->inserted);
        }
        // Builds the expected consolidated order from the individual one. With 2465 at position i,
        // the new lines go to i+1, i+2, i+3 and i+4; advancing the position after each insertion
        // keeps 2470 to 2485 in ascending order.
        qsizetype at = individual.indexOf(c.after) + 1;
        for (const int code : c.inserted)
            individual.insert(at++, code);
        // The whole list is compared, so a line added to one set elsewhere, or moved, also fails.
        EXPECT_EQ(consolidated, individual);
    }
    EXPECT_EQ(findLine(statementForm(Sheet::Liabilities, true), 1490)->caption, u"Неконтрольована частка"_s);
    EXPECT_EQ(codesOf(statementForm(Sheet::IndirectCashFlow, false)),
              codesOf(statementForm(Sheet::IndirectCashFlow, true)));
}

TEST(StatementLines, TheIndirectCashFlowCrossesCellsAsPrinted)
{
    // The two letters look the same in print but are different characters, so each is named once
    // and the table below says which one a cell carries.
    const QString latin = u"X"_s;
    const QString cyrillic = u"\u0425"_s;
    struct Case {
        int code;
        QList<int> cells;
        QStringList letters; // of columns 3 to 6, empty where a cell is
    };
    const Case cases[] = {
        {3500, {3, 4, 5, 6}, {{}, {}, {}, {}}},       {3505, {3, 5}, {{}, cyrillic, {}, cyrillic}},
        {3540, {4, 6}, {cyrillic, {}, cyrillic, {}}}, {3580, {4, 6}, {latin, {}, latin, {}}},
        {3200, {3, 5}, {{}, latin, {}, latin}},       {3205, {3, 5}, {{}, cyrillic, {}, cyrillic}},
        {3290, {4, 6}, {latin, {}, latin, {}}},       {3345, {4, 6}, {cyrillic, {}, latin, {}}},
        {3405, {3, 5}, {{}, cyrillic, {}, cyrillic}}, {3415, {3, 4, 5, 6}, {{}, {}, {}, {}}},
    };
    for (const bool consolidated : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            const StatementLine* line = findLine(statementForm(Sheet::IndirectCashFlow, consolidated), c.code);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->cells, c.cells);
            // crossAt gives an empty string where there is a cell, and Qt treats null and empty
            // strings as equal, so the braces in the table match it.
            QStringList letters;
            for (const int suffix : {3, 4, 5, 6})
                letters.append(line->crossAt(suffix));
            EXPECT_EQ(letters, c.letters);
        }
}

TEST(StatementLines, TheConsolidatedEquityKeepsLines4111To4116InItsSecondTable)
{
    for (const StatementLine& line : statementForm(Sheet::Equity, false).lines)
        EXPECT_EQ(line.table, u"Vk73"_s) << line.code;
    QList<int> second;
    for (const StatementLine& line : statementForm(Sheet::Equity, true).lines) {
        if (line.table == u"Vk73k2"_s)
            second.append(line.code);
        else
            EXPECT_EQ(line.table, u"Vk73k"_s) << line.code;
        // Ten cells is the full width of columns 3 to 12, so no line of this form may have a cross
        // or be a heading without cells.
        EXPECT_EQ(line.cells.size(), 10) << line.code;
    }
    EXPECT_EQ(second, QList<int>({4111, 4112, 4113, 4114, 4116}));
    const QList<ValueFieldRef> fields = valueFields(Sheet::Equity, true);
    // Looked up by field name, which keeps the test independent of the position in the list. The
    // fatal check comes before the iterator is used.
    const auto at = std::find_if(fields.begin(), fields.end(),
                                 [](const ValueFieldRef& ref) { return ref.field == u"VK4116_12"_s; });
    ASSERT_NE(at, fields.end());
    EXPECT_EQ(at->table, u"Vk73k2"_s);
    EXPECT_EQ(at->code, 4116);
    EXPECT_EQ(at->suffix, 12);
}

} // namespace
