// The control checks of the general statements: every rule failing and holding, the blocks of
// both sets in the error list, the tolerance and the value format of the findings.
#include "statements/general/StatementChecks.h"

#include "framework/sections/uWrongs.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace vz::finzvit;

namespace {

// Compared verbatim with the line under the heading of a statement that has no findings. The three
// leading blanks belong to the text, just as they do in the rule messages.
const QString Clean = u"   Не містить критичних помилок"_s;

// Values keyed "A1001_04": the sheet letter (A, P, F, D, I, E) and the field without its prefix.
using Values = QList<QPair<const char*, double>>;

struct Source {
    QHash<QString, double> fields; // "Bp73_a/BP1001_04"

    // One flag covers the whole list, so the constructor fills a single set. A test that needs
    // both sets calls set() afterwards with the other flag.
    Source(const Values& values, bool consolidated)
    {
        for (const auto& [key, value] : values)
            set(key, value, consolidated);
    }
    // Turns a short key into the table and field that the checks ask for. "F2290_03" gives
    // Sheet::Results and the field FP2290_03, and the flag decides which set's table name goes in
    // front. Setting the same key twice for one set keeps the later value.
    void set(const char* key, double value, bool consolidated)
    {
        const QString k = QString::fromLatin1(key);
        // The key must not be empty, because front() needs at least one character.
        const QChar letter = k.front();
        // Equity is the starting value, so E has no case of its own and any letter not listed
        // below ends up here as well.
        Sheet sheet = Sheet::Equity;
        switch (letter.unicode()) {
        case u'A': sheet = Sheet::Assets; break;
        case u'P': sheet = Sheet::Liabilities; break;
        case u'F': sheet = Sheet::Results; break;
        case u'D': sheet = Sheet::DirectCashFlow; break;
        case u'I': sheet = Sheet::IndirectCashFlow; break;
        default: break;
        }
        // Both balance sheets share BP and both cash flow forms share RK. D3400_03 and I3400_03
        // therefore give the same field name, and just the sheet handed to tableName() can keep
        // them apart.
        const QString prefix = sheet == Sheet::Assets || sheet == Sheet::Liabilities ? u"BP"_s
                               : sheet == Sheet::Results                             ? u"FP"_s
                               : sheet == Sheet::Equity                              ? u"VK"_s
                                                                                     : u"RK"_s;
        // DATE1 carries no statement prefix. "ADATE1" must become plain DATE1, otherwise the check
        // whether a set is filled would look up a field that was stored under another name.
        const QString field = k.mid(1) == u"DATE1"_s ? u"DATE1"_s : prefix + k.mid(1);
        fields[tableName(sheet, consolidated) + u'/' + field] = value;
    }
    // The returned function holds a pointer to this object and reads its hash at the time of the
    // call. The Source must outlive it, and values set later are seen too. A copied Source has to
    // hand out its own function, as the test with both sets does.
    ValueSource source() const
    {
        // value() returns 0.0 for an unknown key instead of failing, so an empty field and a
        // misspelt one look the same to the rules.
        return [this](const QString& table, const QString& field) { return fields.value(table + u'/' + field); };
    }
};

enum class List { Balance, Results, Direct, Indirect, Equity };

// The flag changes the list itself just for equity. The other four lists serve both sets, and
// evaluateRules() gets the flag to choose between their rules.
QList<Rule> rulesOf(List list, bool consolidated)
{
    switch (list) {
    case List::Balance: return balanceRules();
    case List::Results: return resultsRules();
    case List::Direct: return directCashFlowRules();
    case List::Indirect: return indirectCashFlowRules();
    case List::Equity: return equityRules(consolidated);
    }
    // Reached just for a value outside the enumeration. The empty list then fails the range check
    // in the test before a rule is indexed.
    return {};
}

// One rule (or a rule with its alternative) evaluated alone. `column` 0: it holds; otherwise the
// one finding is the text of rule `first + which` for that column with the value `shown`.
struct RuleCase {
    // Becomes part of the test name, so it may hold only ASCII letters, digits and underscores and
    // must be unique within its suite. The cash flow suite mixes two lists and therefore starts
    // its names with d or i.
    const char* name;
    List list;
    // Selects the tables, the equity list and the applicable alternative. With 1495 at 15, 1400 at
    // 10 and 1490 at 5, the pair at index 15 fails for an individual set, which expects 10, and
    // holds for a consolidated one, which counts 1490.
    bool consolidated;
    int first; // index in the statement's rule list
    // Pairs do not all behave alike. Results rule 8 is not evaluated once rule 7 has held, even
    // with 2095 at 99. The loss rule of equity is still compared after the profit rule held, but
    // not after it failed.
    int count; // 2 for a rule and its alternative
    // Some figures sit close to a limit on purpose. Balance rule 12 accepts 6.0005 against 6 and
    // rejects 6.002, while rule 25 already rejects 100.0005 against 100 and rule 8 rejects 1
    // against 1.0001.
    Values values;
    // The column of the checked field, not of the figures it is compared with: d6 compares
    // A1165_04 with D3415_03 and reports column 3. In the balance, column 5 stands for the fields
    // ending in _00.
    int column;
    // The value the rule expected, not the one entered, in the printed format with a decimal
    // comma. r10_fails enters 9.9999 and shows 10. Signs follow the rule: a loss of 50 in F2355_03
    // is shown as -50, and balance rule 7 shows the signed sum -50 although it compares absolute
    // values.
    const char* shown;
    // Offset within the evaluated slice, not within the whole list, so it must stay below count.
    // In r6_individual_leaves_out_1055 the slice starts at index 4 and 1 picks index 5, whose
    // expected value is 2 because 1055 is not added.
    int which = 0;
};

// Carries the parameter and nothing else. The four suites below share the one test body, so a new
// rule needs new rows, not new code.
class RuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleTable, FailsWithItsTextOrHolds)
{
    const RuleCase& c = GetParam();
    const QList<Rule> all = rulesOf(c.list, c.consolidated);
    // mid() shortens a slice that runs past the end without complaint, and rules[c.which] could
    // then index outside it. The fatal assertion leaves the test before that.
    ASSERT_LE(c.first + c.count, all.size());
    // Evaluated alone because one figure can feed several rules. F2290_03 enters results rules 12
    // and 16, so the whole list could add findings that the case is not about.
    const QList<Rule> rules = all.mid(c.first, c.count);
    // Takes the same flag as rulesOf() and evaluateRules(). With differing flags the rules would
    // look in the other set's tables and find zeros.
    const Source source(c.values, c.consolidated);
    const QStringList findings = evaluateRules(rules, source.source(), c.consolidated);
    if (c.column == 0) {
        // The findings are joined into the failure output, so a rule that unexpectedly fails shows
        // its text and value.
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        return;
    }
    // The wording comes from the rule itself, so these cases check which rule fired, its column
    // and its value. The wording is pinned separately by the tests with literal texts. Two blanks
    // precede the bracket and a full stop follows it.
    const QString expected =
        rules[c.which].messageFor(c.column) + u"  ("_s + QString::fromUtf8(c.shown) + u")."_s;
    // Comparing the whole list also rules out extra findings, for instance from another column of
    // the same rule. In profit_fails_no_loss_comparison a second finding for the loss of 7 would
    // fail the test here.
    EXPECT_EQ(findings, QStringList{expected});
}

// Replaces the running number that GoogleTest would append by default, so a case can be found and
// filtered by its own name.
std::string caseName(const ::testing::TestParamInfo<RuleCase>& info)
{
    return info.param.name;
}

// ---- balance: rule n is index n-1 ----
INSTANTIATE_TEST_SUITE_P(Balance, RuleTable, ::testing::Values(
    RuleCase{"r1_holds", List::Balance, false, 0, 1, {{"A1000_03", 1200.25}, {"A1001_03", 1500.25}, {"A1002_03", 300}}, 0, ""},
    RuleCase{"r1_fails_col4", List::Balance, false, 0, 1, {{"A1001_04", 1500.25}, {"A1002_04", 300}, {"A1000_04", 1000}}, 4, "1200,25"},
    RuleCase{"r2_holds", List::Balance, false, 1, 1, {{"A1010_00", 5}, {"A1011_00", 7}, {"A1012_00", 2}}, 0, ""},
    RuleCase{"r2_fails_col5", List::Balance, false, 1, 1, {{"A1010_00", 6}, {"A1011_00", 7}, {"A1012_00", 2}}, 5, "5"},
    RuleCase{"r3_holds", List::Balance, false, 2, 1, {{"A1015_03", 1}, {"A1016_03", 3}, {"A1017_03", 2}}, 0, ""},
    RuleCase{"r3_fails", List::Balance, false, 2, 1, {{"A1016_03", 3}}, 3, "3"},
    RuleCase{"r4_holds", List::Balance, false, 3, 1, {{"A1020_04", -2}, {"A1021_04", -2}}, 0, ""},
    RuleCase{"r4_fails", List::Balance, false, 3, 1, {{"A1021_04", -2}}, 4, "-2"},
    RuleCase{"r5_consolidated_holds_with_1055", List::Balance, true, 4, 2, {{"A1095_03", 3}, {"A1055_03", 1}, {"A1000_03", 2}}, 0, ""},
    RuleCase{"r5_fails", List::Balance, true, 4, 2, {{"A1055_03", 1}}, 3, "1"},
    RuleCase{"r6_individual_holds", List::Balance, false, 4, 2, {{"A1095_03", 2}, {"A1000_03", 2}}, 0, ""},
    RuleCase{"r6_individual_leaves_out_1055", List::Balance, false, 4, 2, {{"A1095_03", 3}, {"A1000_03", 2}, {"A1055_03", 1}}, 3, "2", 1},
    RuleCase{"r7_holds_on_absolute_sum", List::Balance, false, 6, 1, {{"A1100_03", 50}, {"A1101_03", -50}}, 0, ""},
    RuleCase{"r7_fails_shows_signed_sum", List::Balance, false, 6, 1, {{"A1100_03", 40}, {"A1101_03", -30}, {"A1102_03", -20}}, 3, "-50"},
    RuleCase{"r8_holds_equal", List::Balance, false, 7, 1, {{"A1135_04", 1}, {"A1136_04", 1}}, 0, ""},
    RuleCase{"r8_fails_by_a_ten_thousandth", List::Balance, false, 7, 1, {{"A1135_04", 1}, {"A1136_04", 1.0001}}, 4, "1"},
    RuleCase{"r9_signed_in_col4", List::Balance, false, 8, 1, {{"A1166_04", -5}, {"A1166_00", -5}}, 0, ""},
    RuleCase{"r9_absolute_in_col3", List::Balance, false, 8, 1, {{"A1166_03", -5}}, 3, "-5"},
    RuleCase{"r10_holds", List::Balance, false, 9, 1, {{"A1180_00", 10}, {"A1181_00", 4}, {"A1184_00", 6}}, 0, ""},
    RuleCase{"r10_fails", List::Balance, false, 9, 1, {{"A1180_00", 9.9999}, {"A1181_00", 4}, {"A1184_00", 6}}, 5, "10"},
    RuleCase{"r11_holds", List::Balance, false, 10, 1, {{"A1195_03", 3}, {"A1100_03", 1}, {"A1190_03", 2}}, 0, ""},
    RuleCase{"r11_fails", List::Balance, false, 10, 1, {{"A1195_03", 3}, {"A1100_03", 1}}, 3, "1"},
    RuleCase{"r12_holds_within_tolerance", List::Balance, false, 11, 1, {{"A1300_04", 6.0005}, {"A1095_04", 1}, {"A1195_04", 2}, {"A1200_04", 3}}, 0, ""},
    RuleCase{"r12_fails_beyond_tolerance", List::Balance, false, 11, 1, {{"A1300_04", 6.002}, {"A1095_04", 1}, {"A1195_04", 2}, {"A1200_04", 3}}, 4, "6"},
    RuleCase{"r13_holds", List::Balance, false, 12, 1, {{"P1410_03", 3}, {"P1411_03", 1}, {"P1412_03", 2}}, 0, ""},
    RuleCase{"r13_fails", List::Balance, false, 12, 1, {{"P1410_03", 2.9}, {"P1411_03", 1}, {"P1412_03", 2}}, 3, "3"},
    RuleCase{"r14_holds", List::Balance, false, 13, 1, {{"P1425_04", 100}, {"P1400_04", 100}}, 0, ""},
    RuleCase{"r14_fails_col4_only", List::Balance, false, 13, 1, {{"P1425_04", 100.5}, {"P1400_04", 100}}, 4, "100"},
    RuleCase{"r15_holds", List::Balance, false, 14, 1, {{"P1430_03", -1}}, 0, ""},
    RuleCase{"r15_fails", List::Balance, false, 14, 1, {{"P1430_03", 1}}, 3, "0"},
    RuleCase{"r16_holds", List::Balance, false, 15, 2, {{"P1495_03", 10}, {"P1400_03", 10}, {"P1425_03", 2}, {"P1435_03", 2}}, 0, ""},
    RuleCase{"r16_fails_by_1490", List::Balance, false, 15, 2, {{"P1495_03", 15}, {"P1400_03", 10}, {"P1490_03", 5}}, 3, "10"},
    RuleCase{"r17_holds_with_1490", List::Balance, true, 15, 2, {{"P1495_03", 15}, {"P1400_03", 10}, {"P1490_03", 5}}, 0, ""},
    RuleCase{"r17_fails", List::Balance, true, 15, 2, {{"P1495_03", 10}, {"P1400_03", 10}, {"P1490_03", 5}}, 3, "15", 1},
    RuleCase{"r18_holds", List::Balance, false, 17, 1, {{"P1520_03", 1}, {"P1521_03", 1}}, 0, ""},
    RuleCase{"r18_fails", List::Balance, false, 17, 1, {{"P1521_03", 1}}, 3, "1"},
    RuleCase{"r19_holds", List::Balance, false, 18, 1, {{"P1525_04", 2}, {"P1526_04", 1}}, 0, ""},
    RuleCase{"r19_fails", List::Balance, false, 18, 1, {{"P1526_04", 0.5}}, 4, "0,5"},
    RuleCase{"r20_holds", List::Balance, false, 19, 1, {{"P1530_00", 5}, {"P1534_00", -5}}, 0, ""},
    RuleCase{"r20_fails", List::Balance, false, 19, 1, {{"P1530_00", 4}, {"P1531_00", -5}}, 5, "-5"},
    RuleCase{"r21_holds", List::Balance, false, 20, 1, {{"P1595_03", 3}, {"P1500_03", 1}, {"P1545_03", 2}}, 0, ""},
    RuleCase{"r21_fails", List::Balance, false, 20, 1, {{"P1595_03", 3}, {"P1545_03", 2}}, 3, "2"},
    RuleCase{"r22_holds", List::Balance, false, 21, 1, {{"P1620_03", 1}}, 0, ""},
    RuleCase{"r22_fails", List::Balance, false, 21, 1, {{"P1621_03", 1.5}}, 3, "1,5"},
    RuleCase{"r23_holds", List::Balance, false, 22, 1, {{"P1695_04", 5}, {"P1600_04", 2}, {"P1690_04", 3}}, 0, ""},
    RuleCase{"r23_fails", List::Balance, false, 22, 1, {{"P1695_04", 5}, {"P1690_04", 3}}, 4, "3"},
    RuleCase{"r24_holds", List::Balance, false, 23, 1, {{"P1900_03", 7}, {"P1495_03", 2}, {"P1800_03", 5}}, 0, ""},
    RuleCase{"r24_fails", List::Balance, false, 23, 1, {{"P1900_03", 7}, {"P1800_03", 5}}, 3, "5"},
    RuleCase{"r25_holds_to_the_last_digit", List::Balance, false, 24, 1, {{"P1900_04", 100.25}, {"A1300_04", 100.25}}, 0, ""},
    RuleCase{"r25_exact_fails_within_tolerance", List::Balance, false, 24, 1, {{"P1900_04", 100.0005}, {"A1300_04", 100}}, 4, "100"}),
    caseName);

// ---- financial results: rule n is index n-1; alternatives evaluated with their first rule ----
INSTANTIATE_TEST_SUITE_P(Results, RuleTable, ::testing::Values(
    RuleCase{"r1_holds", List::Results, false, 0, 1, {{"F2010_03", 4}, {"F2011_03", 10}, {"F2012_03", 3}, {"F2013_03", 4}, {"F2014_03", 1}}, 0, ""},
    RuleCase{"r1_fails", List::Results, false, 0, 1, {{"F2011_04", 10}}, 4, "10"},
    RuleCase{"r2_holds", List::Results, false, 1, 1, {{"F2090_03", 5}, {"F2000_03", 5}}, 0, ""},
    RuleCase{"r2_fails_at_zero_gross", List::Results, false, 1, 2, {{"F2090_03", 5}}, 3, "0"},
    RuleCase{"r3_holds", List::Results, false, 2, 1, {{"F2095_03", 5}, {"F2050_03", 5}}, 0, ""},
    RuleCase{"r3_fails", List::Results, false, 2, 1, {{"F2050_03", 5}}, 3, "5"},
    RuleCase{"r4_holds", List::Results, false, 3, 1, {{"F2110_03", 3}, {"F2111_03", 1}, {"F2112_03", 2}}, 0, ""},
    RuleCase{"r4_fails_by_a_ten_thousandth", List::Results, false, 3, 1, {{"F2110_03", 3}, {"F2111_03", 1}, {"F2112_03", 2.0001}}, 3, "3"},
    RuleCase{"r5_holds", List::Results, false, 4, 1, {{"F2120_04", 6}, {"F2121_04", 1}, {"F2122_04", 2}, {"F2123_04", 3}}, 0, ""},
    RuleCase{"r5_fails", List::Results, false, 4, 1, {{"F2121_04", 1}}, 4, "1"},
    RuleCase{"r6_holds", List::Results, false, 5, 1, {{"F2180_03", 2}, {"F2181_03", 2}}, 0, ""},
    RuleCase{"r6_fails", List::Results, false, 5, 1, {{"F2182_03", 2}}, 3, "2"},
    RuleCase{"r7_holds_r8_not_evaluated", List::Results, false, 6, 2, {{"F2190_03", 15}, {"F2090_03", 10}, {"F2120_03", 5}, {"F2095_03", 99}}, 0, ""},
    RuleCase{"r7_fails", List::Results, false, 6, 2, {{"F2190_03", 15}, {"F2090_03", 10}}, 3, "10"},
    RuleCase{"r8_holds", List::Results, false, 6, 2, {{"F2190_04", 3}, {"F2095_04", 2}, {"F2120_04", 5}}, 0, ""},
    RuleCase{"r8_fails", List::Results, false, 6, 2, {{"F2190_04", 3}, {"F2095_04", 2}}, 4, "-2", 1},
    RuleCase{"r7_r8_skipped_without_2190", List::Results, false, 6, 2, {{"F2090_03", 10}, {"F2095_03", 3}}, 0, ""},
    RuleCase{"r9_holds", List::Results, false, 8, 2, {{"F2195_03", 3}, {"F2095_03", 2}, {"F2105_03", 1}}, 0, ""},
    RuleCase{"r9_fails_adding_2105", List::Results, false, 8, 2, {{"F2195_03", 1}, {"F2095_03", 2}, {"F2105_03", 1}}, 3, "3"},
    RuleCase{"r10_holds", List::Results, false, 8, 2, {{"F2195_04", 3}, {"F2090_04", 2}, {"F2130_04", 5}}, 0, ""},
    RuleCase{"r10_fails", List::Results, false, 8, 2, {{"F2195_04", 1}, {"F2090_04", 2}, {"F2130_04", 5}}, 4, "3", 1},
    RuleCase{"r11_holds", List::Results, false, 10, 1, {{"F2240_03", 1}, {"F2241_03", 1}}, 0, ""},
    RuleCase{"r11_fails", List::Results, false, 10, 1, {{"F2241_04", 1}}, 4, "1"},
    RuleCase{"r12_holds", List::Results, false, 11, 2, {{"F2290_03", 3}, {"F2190_03", 2}, {"F2275_03", 1}}, 0, ""},
    RuleCase{"r12_fails", List::Results, false, 11, 2, {{"F2290_03", 1}, {"F2190_03", 2}, {"F2275_03", 1}}, 3, "3"},
    RuleCase{"r13_holds", List::Results, false, 11, 2, {{"F2290_04", 8}, {"F2195_04", 2}, {"F2200_04", 10}}, 0, ""},
    RuleCase{"r13_fails", List::Results, false, 11, 2, {{"F2290_04", 1}, {"F2195_04", 2}, {"F2200_04", 10}}, 4, "8", 1},
    RuleCase{"r14_holds", List::Results, false, 13, 2, {{"F2295_03", 3}, {"F2195_03", 2}, {"F2275_03", 1}}, 0, ""},
    RuleCase{"r14_fails", List::Results, false, 13, 2, {{"F2295_03", 1}, {"F2195_03", 2}, {"F2275_03", 1}}, 3, "3"},
    RuleCase{"r15_holds", List::Results, false, 13, 2, {{"F2295_04", 8}, {"F2190_04", 2}, {"F2250_04", 10}}, 0, ""},
    RuleCase{"r15_fails", List::Results, false, 13, 2, {{"F2295_04", 1}, {"F2190_04", 2}, {"F2250_04", 10}}, 4, "8", 1},
    RuleCase{"r16_holds", List::Results, false, 15, 1, {{"F2290_03", 100}, {"F2350_03", 100}}, 0, ""},
    RuleCase{"r16_fails_empty_profit", List::Results, false, 15, 1, {{"F2290_03", 100}}, 3, "100"},
    RuleCase{"r17_holds", List::Results, false, 16, 1, {{"F2295_04", 50}, {"F2300_04", 10}, {"F2355_04", 40}}, 0, ""},
    RuleCase{"r17_fails", List::Results, false, 16, 1, {{"F2295_04", 50}, {"F2300_04", 10}}, 4, "40"},
    RuleCase{"r18_holds", List::Results, false, 17, 1, {{"F2400_03", 1}, {"F2445_03", 2}, {"F2450_03", 3}}, 0, ""},
    RuleCase{"r18_fails", List::Results, false, 17, 1, {{"F2400_03", 1}, {"F2445_03", 2}}, 3, "3"},
    RuleCase{"r19_holds", List::Results, false, 18, 1, {{"F2450_04", 5}, {"F2455_04", 1}, {"F2460_04", 4}}, 0, ""},
    RuleCase{"r19_fails", List::Results, false, 18, 1, {{"F2450_04", 5}, {"F2455_04", 1}}, 4, "4"},
    RuleCase{"r20_holds", List::Results, false, 19, 1, {{"F2460_03", 1}, {"F2350_03", 5}, {"F2355_03", 2}, {"F2465_03", 4}}, 0, ""},
    RuleCase{"r20_fails", List::Results, false, 19, 1, {{"F2460_03", 1}, {"F2350_03", 5}, {"F2355_03", 2}}, 3, "4"},
    RuleCase{"r21_holds", List::Results, false, 20, 1, {{"F2500_04", 1}, {"F2520_04", 2}, {"F2550_04", 3}}, 0, ""},
    RuleCase{"r21_fails", List::Results, false, 20, 1, {{"F2500_04", 1}, {"F2520_04", 2}}, 4, "3"}),
    caseName);

// ---- cash flow: direct rule n is index n-1, indirect rule n index n-8 ----
INSTANTIATE_TEST_SUITE_P(CashFlow, RuleTable, ::testing::Values(
    RuleCase{"d1_holds", List::Direct, false, 0, 1, {{"D3000_03", 10}, {"D3190_03", 4}, {"D3195_03", 6}}, 0, ""},
    RuleCase{"d1_fails", List::Direct, false, 0, 1, {{"D3000_03", 10}, {"D3190_03", 4}}, 3, "6"},
    RuleCase{"d2_holds", List::Direct, false, 1, 1, {{"D3200_04", 10}, {"D3290_04", 3}, {"D3295_04", 7}}, 0, ""},
    RuleCase{"d2_fails", List::Direct, false, 1, 1, {{"D3200_04", 10}, {"D3290_04", 3}}, 4, "7"},
    RuleCase{"d3_holds", List::Direct, false, 2, 1, {{"D3340_03", 10}, {"D3390_03", 1}, {"D3395_03", 9}}, 0, ""},
    RuleCase{"d3_fails", List::Direct, false, 2, 1, {{"D3340_03", 10}, {"D3390_03", 1}}, 3, "9"},
    RuleCase{"d4_holds", List::Direct, false, 3, 1, {{"D3195_04", 1}, {"D3295_04", 2}, {"D3395_04", 3}, {"D3400_04", 6}}, 0, ""},
    RuleCase{"d4_fails", List::Direct, false, 3, 1, {{"D3195_04", 1}, {"D3295_04", 2}, {"D3395_04", 3}}, 4, "6"},
    RuleCase{"d5_holds_within_tolerance", List::Direct, false, 4, 1, {{"A1165_03", 50}, {"D3405_03", 50.0005}, {"D3405_04", 7}}, 0, ""},
    RuleCase{"d5_fails", List::Direct, false, 4, 1, {{"A1165_03", 50}}, 3, "50"},
    RuleCase{"d6_holds", List::Direct, false, 5, 1, {{"A1165_04", 70}, {"D3415_03", 70}}, 0, ""},
    RuleCase{"d6_fails", List::Direct, false, 5, 1, {{"A1165_04", 70}, {"D3415_03", 60}}, 3, "70"},
    RuleCase{"d7_holds", List::Direct, false, 6, 1, {{"D3405_04", 1}, {"D3400_04", 2}, {"D3410_04", 3}, {"D3415_04", 6}}, 0, ""},
    RuleCase{"d7_fails", List::Direct, false, 6, 1, {{"D3405_04", 1}, {"D3400_04", 2}, {"D3410_04", 3}}, 4, "6"},
    RuleCase{"i8_holds", List::Indirect, false, 0, 1, {{"F2290_03", 100}, {"I3500_03", 100}}, 0, ""},
    RuleCase{"i8_fails", List::Indirect, false, 0, 1, {{"F2290_03", 100}}, 3, "100"},
    RuleCase{"i9_holds", List::Indirect, false, 1, 1, {{"F2295_03", 50}, {"I3500_04", 50}}, 0, ""},
    RuleCase{"i9_fails", List::Indirect, false, 1, 1, {{"F2295_03", 50}, {"I3500_04", 40}}, 4, "50"},
    RuleCase{"i10_holds", List::Indirect, false, 2, 1, {{"F2250_03", 10}, {"F2200_03", 3}, {"I3520_03", 7}}, 0, ""},
    RuleCase{"i10_fails", List::Indirect, false, 2, 1, {{"F2250_03", 10}, {"F2200_03", 3}}, 3, "7"},
    RuleCase{"i11_holds", List::Indirect, false, 3, 1, {{"F2200_03", 10}, {"F2270_03", 4}, {"F2250_03", 100}, {"I3520_04", 6}}, 0, ""},
    RuleCase{"i11_fails_without_2250", List::Indirect, false, 3, 1, {{"F2200_03", 10}, {"F2270_03", 4}, {"F2250_03", 100}}, 4, "6"},
    RuleCase{"i12_holds", List::Indirect, false, 4, 1, {{"I3570_03", 8}, {"I3500_03", 10}, {"I3550_04", 2}}, 0, ""},
    RuleCase{"i12_fails_less_3550", List::Indirect, false, 4, 1, {{"I3570_03", 10}, {"I3500_03", 10}, {"I3550_04", 2}}, 3, "8"},
    RuleCase{"i12_skipped_when_empty", List::Indirect, false, 4, 1, {{"I3500_03", 10}}, 0, ""},
    RuleCase{"i13_holds", List::Indirect, false, 5, 1, {{"I3570_04", 11}, {"I3540_04", 12}, {"I3560_03", 1}}, 0, ""},
    RuleCase{"i13_fails", List::Indirect, false, 5, 1, {{"I3570_04", 10}, {"I3540_04", 12}, {"I3560_03", 1}}, 4, "11"},
    RuleCase{"i14_holds", List::Indirect, false, 6, 1, {{"I3195_03", 15}, {"I3570_03", 20}, {"I3585_04", 5}}, 0, ""},
    RuleCase{"i14_fails", List::Indirect, false, 6, 1, {{"I3195_03", 10}, {"I3570_03", 20}, {"I3585_04", 5}}, 3, "15"},
    RuleCase{"i15_holds", List::Indirect, false, 7, 1, {{"I3195_04", 7}, {"I3570_04", 3}, {"I3580_04", 4}}, 0, ""},
    RuleCase{"i15_fails", List::Indirect, false, 7, 1, {{"I3195_04", 10}, {"I3570_04", 3}, {"I3580_04", 4}}, 4, "7"},
    RuleCase{"i16_holds", List::Indirect, false, 8, 1, {{"I3295_03", 6}, {"I3200_03", 10}, {"I3290_04", 4}}, 0, ""},
    RuleCase{"i16_fails", List::Indirect, false, 8, 1, {{"I3295_03", 1}, {"I3200_03", 10}, {"I3290_04", 4}}, 3, "6"},
    RuleCase{"i17_holds", List::Indirect, false, 9, 1, {{"I3295_04", 6}, {"I3255_04", 10}, {"I3200_03", 4}}, 0, ""},
    RuleCase{"i17_fails", List::Indirect, false, 9, 1, {{"I3295_04", 1}, {"I3255_04", 10}, {"I3200_03", 4}}, 4, "6"},
    RuleCase{"i18_holds", List::Indirect, false, 10, 1, {{"I3395_03", 6}, {"I3300_03", 10}, {"I3390_04", 4}}, 0, ""},
    RuleCase{"i18_fails", List::Indirect, false, 10, 1, {{"I3395_03", 1}, {"I3300_03", 10}, {"I3390_04", 4}}, 3, "6"},
    RuleCase{"i19_holds", List::Indirect, false, 11, 1, {{"I3395_04", 6}, {"I3345_04", 10}, {"I3300_03", 4}}, 0, ""},
    RuleCase{"i19_fails", List::Indirect, false, 11, 1, {{"I3395_04", 1}, {"I3345_04", 10}, {"I3300_03", 4}}, 4, "6"},
    RuleCase{"i20_holds", List::Indirect, false, 12, 1, {{"I3400_03", 6}, {"I3195_03", 10}, {"I3395_04", 4}}, 0, ""},
    RuleCase{"i20_fails", List::Indirect, false, 12, 1, {{"I3400_03", 1}, {"I3195_03", 10}, {"I3395_04", 4}}, 3, "6"},
    RuleCase{"i21_holds", List::Indirect, false, 13, 1, {{"I3400_04", 6}, {"I3295_04", 10}, {"I3195_03", 4}}, 0, ""},
    RuleCase{"i21_fails", List::Indirect, false, 13, 1, {{"I3400_04", 1}, {"I3295_04", 10}, {"I3195_03", 4}}, 4, "6"},
    RuleCase{"i22_holds", List::Indirect, false, 14, 1, {{"A1165_03", 30}, {"I3405_03", 30}}, 0, ""},
    RuleCase{"i22_fails", List::Indirect, false, 14, 1, {{"A1165_03", 30}}, 3, "30"},
    RuleCase{"i23_holds", List::Indirect, false, 15, 1, {{"A1165_04", 30}, {"I3415_03", 30}}, 0, ""},
    RuleCase{"i23_fails", List::Indirect, false, 15, 1, {{"A1165_04", 30}}, 3, "30"},
    RuleCase{"i24_holds", List::Indirect, false, 16, 1, {{"I3515_03", 8}, {"I3410_04", 8}}, 0, ""},
    RuleCase{"i24_fails", List::Indirect, false, 16, 1, {{"I3515_03", 8}}, 4, "8"},
    RuleCase{"i25_holds", List::Indirect, false, 17, 1, {{"I3400_03", 10}, {"I3405_03", 5}, {"I3400_04", 3}, {"I3415_03", 12}}, 0, ""},
    RuleCase{"i25_fails", List::Indirect, false, 17, 1, {{"I3400_03", 10}, {"I3405_03", 5}, {"I3400_04", 3}}, 3, "12"},
    RuleCase{"consolidated_reads_its_own_tables", List::Indirect, true, 0, 1, {{"F2290_03", 100}}, 3, "100"}),
    caseName);

// ---- equity: the expanded list — 0..7 the pairs of 4095, 8 line 4095, 9/10 the result of the
// period, 11 line 4110, 12 line 4205, 13 line 4210, 14 line 4295, 15 line 4300, 16..23 the pairs of
// 4300, then per line column 10 (and, consolidated, column 12) ----
INSTANTIATE_TEST_SUITE_P(Equity, RuleTable, ::testing::Values(
    RuleCase{"opening_col3_holds", List::Equity, false, 0, 1, {{"P1400_03", 100}, {"E4095_03", 100}}, 0, ""},
    RuleCase{"opening_col3_fails", List::Equity, false, 0, 1, {{"P1400_03", 100}}, 3, "100"},
    RuleCase{"opening_col8_reversed_holds", List::Equity, false, 5, 1, {{"P1425_03", 300}, {"E4095_08", -300}}, 0, ""},
    RuleCase{"opening_col8_reversed_fails", List::Equity, false, 5, 1, {{"P1425_03", 300}, {"E4095_08", 300}}, 8, "-300"},
    RuleCase{"opening_total_individual_holds", List::Equity, false, 7, 1, {{"P1495_03", 500}, {"E4095_10", 500}}, 0, ""},
    RuleCase{"opening_total_individual_fails", List::Equity, false, 7, 1, {{"P1495_03", 500}}, 10, "500"},
    RuleCase{"opening_total_consolidated_holds", List::Equity, true, 7, 1, {{"P1495_03", 500}, {"E4095_12", 500}}, 0, ""},
    RuleCase{"opening_total_consolidated_col12", List::Equity, true, 7, 1, {{"P1495_03", 500}, {"E4095_10", 500}}, 12, "500"},
    RuleCase{"line4095_sum_holds", List::Equity, true, 8, 1, {{"E4000_11", 5}, {"E4095_11", 5}}, 0, ""},
    RuleCase{"line4095_sum_fails_col11", List::Equity, true, 8, 1, {{"E4000_11", 5}}, 11, "5"},
    RuleCase{"profit_holds", List::Equity, false, 9, 2, {{"F2350_03", 100}, {"E4100_07", 100}}, 0, ""},
    RuleCase{"profit_fails_no_loss_comparison", List::Equity, false, 9, 2, {{"F2350_03", 100}, {"E4100_07", 90}, {"F2355_03", 7}}, 7, "100"},
    RuleCase{"loss_holds_on_absolute_values", List::Equity, false, 9, 2, {{"F2355_03", 50}, {"E4100_07", -50}}, 0, ""},
    RuleCase{"loss_fails_shows_reversed", List::Equity, false, 9, 2, {{"F2355_03", 50}, {"E4100_07", -40}}, 7, "-50", 1},
    RuleCase{"loss_compared_after_a_held_profit", List::Equity, false, 9, 2, {{"F2350_03", 100}, {"E4100_07", 100}, {"F2355_03", 7}}, 7, "-7", 1},
    RuleCase{"no_result_rule_in_consolidated", List::Equity, true, 9, 2, {{"F2350_03", 100}}, 0, ""},
    RuleCase{"oci_holds", List::Equity, false, 11, 1, {{"F2460_03", 10}, {"E4110_04", 3}, {"E4110_05", 7}}, 0, ""},
    RuleCase{"oci_fails", List::Equity, false, 11, 1, {{"F2460_03", 10}, {"E4110_04", 3}}, 4, "10"},
    RuleCase{"line4205_holds", List::Equity, false, 12, 1, {{"E4205_03", 5}, {"E4205_07", -5}}, 0, ""},
    RuleCase{"line4205_fails", List::Equity, false, 12, 1, {{"E4205_03", 5}, {"E4205_07", -4}}, 3, "4"},
    RuleCase{"line4205_not_evaluated_col7_positive", List::Equity, false, 12, 1, {{"E4205_03", 5}, {"E4205_07", 4}}, 0, ""},
    RuleCase{"line4210_holds", List::Equity, false, 13, 1, {{"E4210_06", 5}, {"E4210_07", -5}}, 0, ""},
    RuleCase{"line4210_fails", List::Equity, false, 13, 1, {{"E4210_06", 5}, {"E4210_07", -4}}, 6, "4"},
    RuleCase{"line4295_holds_with_4275", List::Equity, false, 14, 1, {{"E4275_05", 3}, {"E4295_05", 3}}, 0, ""},
    RuleCase{"line4295_fails_on_4275", List::Equity, false, 14, 1, {{"E4275_05", 3}}, 5, "3"},
    RuleCase{"line4300_holds", List::Equity, false, 15, 1, {{"E4095_04", 1}, {"E4295_04", 2}, {"E4300_04", 3}}, 0, ""},
    RuleCase{"line4300_fails", List::Equity, false, 15, 1, {{"E4095_04", 1}, {"E4295_04", 2}}, 4, "3"},
    RuleCase{"closing_col3_holds", List::Equity, false, 16, 1, {{"P1400_04", 10}, {"E4300_03", 10}}, 0, ""},
    RuleCase{"closing_col3_fails", List::Equity, false, 16, 1, {{"P1400_04", 10}}, 3, "10"},
    RuleCase{"col10_of_4000_holds", List::Equity, false, 24, 1, {{"E4000_03", 1}, {"E4000_09", 2}, {"E4000_10", 3}}, 0, ""},
    RuleCase{"col10_of_4000_fails", List::Equity, false, 24, 1, {{"E4000_03", 1}, {"E4000_09", 2}}, 10, "3"},
    RuleCase{"col10_of_4095_holds_with_1435", List::Equity, false, 28, 1, {{"E4095_03", 1000}, {"P1435_03", 20}, {"E4095_10", 1020}}, 0, ""},
    RuleCase{"col10_of_4095_fails_without_1435", List::Equity, false, 28, 1, {{"E4095_03", 1000}, {"P1435_03", 20}, {"E4095_10", 1000}}, 10, "1020"},
    RuleCase{"col12_of_4000_holds", List::Equity, true, 25, 1, {{"E4000_10", 3}, {"E4000_11", 2}, {"E4000_12", 5}}, 0, ""},
    RuleCase{"col12_of_4000_fails", List::Equity, true, 25, 1, {{"E4000_10", 3}, {"E4000_11", 2}}, 12, "5"}),
    caseName);

// ---- texts ----

TEST(StatementCheckTexts, ColumnTextsReplaceTheFirstColumnWhereverNamed)
{
    const Rule& first = balanceRules().front();
    EXPECT_EQ(first.messageFor(4), u"   Рядок балансу 1000 стовпчик 4 має дорівнювати: Рядок балансу 1001 стовпчик 4 - "
                                   u"Рядок 1002 стовпчик 4"_s);
    // Column 5 is written as 5 in the text although its fields end in _00. Both lines on the
    // right-hand side must change along with the checked one.
    EXPECT_EQ(first.messageFor(5), u"   Рядок балансу 1000 стовпчик 5 має дорівнювати: Рядок балансу 1001 стовпчик 5 - "
                                   u"Рядок 1002 стовпчик 5"_s);
    const QList<Rule> equity = equityRules(true);
    // Just the column number may change here; the line numbers 4000 to 4090 in the same sentence
    // have to stay as they are.
    EXPECT_EQ(equity[8].messageFor(11), u"   Рядок звіту про власний капітал 4095 стовпчик 11 має дорівнювати: Сумі "
                                        u"рядків звіту про власний капітал 4000, 4005, 4010 та 4090 стовпчик 11"_s);
    // The two sides name different columns. The checked field is in column 8, and the reference to
    // column 3 of the balance must survive the substitution.
    EXPECT_EQ(equity[5].messageFor(8), u"   Рядок звіту про власний капітал 4095 стовпчик 8 має дорівнювати: Рядок "
                                       u"балансу 1425 стовпчик 3 (якщо у звітному періоді не встановлено помилок за "
                                       u"минулі періоди)"_s);
    // Last of the closing pairs. In the consolidated list the total is compared in column 12,
    // where the individual one uses column 10.
    EXPECT_EQ(equity[23].message, u"   Рядок звіту про власний капітал 4300 стовпчик 12 має дорівнювати: Рядок "
                                  u"балансу 1495 стовпчик 4"_s);
    EXPECT_EQ(equityRules(false)[28].message,
              u"   Рядок звіту про власний капітал 4095 стовпчик 10 має дорівнювати: Сумі стовпчиків 3-9 рядку звіту "
              u"про власний капітал 4095 + рядок балансу 1435 стовпчик 3"_s);
    // Loops over columns and lines: 8 columns and 24 lines for an individual set, 10 and 24 twice
    // for a consolidated one.
    EXPECT_EQ(equityRules(false).size(), 16 + 8 + 24);
    // 16 counts the eight opening and eight closing pairs, and 8 the rules at positions 8 to 15.
    // The profit and loss rules keep their two places in the consolidated list although they give
    // no finding there, so the indexes up to 23 mean the same in both lists.
    EXPECT_EQ(equityRules(true).size(), 16 + 8 + 48);
    // The order counts in this comparison too. The extra brackets keep the preprocessor from
    // splitting the braced list at its commas.
    EXPECT_EQ(equityRules(true)[8].columns, (QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Every message begins with three blanks.
    for (const QList<Rule>& rules : {balanceRules(), resultsRules(), directCashFlowRules(), indirectCashFlowRules(),
                                     equityRules(false), equityRules(true)})
        for (const Rule& rule : rules)
            EXPECT_TRUE(rule.message.startsWith(u"   Рядок"_s)) << rule.message.toStdString();
}

// At most three decimals are printed, rounded, with trailing zeros dropped, no thousands separator
// and a zero before the comma. 1.23456 becomes 1,235 and 0.0004 becomes 0. A finding can therefore
// show the same digits as the entered figure although an exact rule saw a difference.
TEST(StatementCheckTexts, ValuesPrintAsZeroHashPatternWithDecimalComma)
{
    const QList<QPair<double, QString>> cases = {
        {1234.5, u"1234,5"_s}, {2, u"2"_s},           {0.0004, u"0"_s},        {1.23456, u"1,235"_s},
        {-50, u"-50"_s},       {1234567.25, u"1234567,25"_s}, {-0.5, u"-0,5"_s}, {1200.25, u"1200,25"_s},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatCheckValue(value), text) << value;
}

TEST(StatementCheckTexts, FieldNamesFollowTheStatementsColumns)
{
    // Column 5 is the exception and maps to the suffix _00. The other columns tested here use
    // their own number padded to two digits, so 3 gives _03 and 12 gives _12.
    EXPECT_EQ(fieldName(Sheet::Assets, 1000, 5), u"BP1000_00"_s);
    EXPECT_EQ(fieldName(Sheet::Liabilities, 1495, 3), u"BP1495_03"_s);
    EXPECT_EQ(fieldName(Sheet::Results, 2350, 4), u"FP2350_04"_s);
    EXPECT_EQ(fieldName(Sheet::IndirectCashFlow, 3500, 4), u"RK3500_04"_s);
    EXPECT_EQ(fieldName(Sheet::Equity, 4095, 12), u"VK4095_12"_s);
    // Table names are spelt Vk and Rk while their fields use VK and RK. The hash in Source
    // distinguishes case, so the two spellings are not interchangeable.
    EXPECT_EQ(tableName(Sheet::Equity, true), u"Vk73k"_s);
    EXPECT_EQ(tableName(Sheet::DirectCashFlow, false), u"Rk73_1"_s);
}

// ---- the blocks in the error list ----

enum class Style { Empty, Plain, Bold };

// Reduces the error list to one style per paragraph, in document order. The tests use the result
// with the same indexes as wrongs.lines(), so blank separator lines must keep their own entry.
QList<Style> styles(const QTextEdit* edit)
{
    QList<Style> result;
    // next() after the last paragraph returns an invalid block, which ends the loop.
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        Style s = Style::Empty;
        // Walks the runs of equal formatting within a paragraph. One without text stays Empty;
        // with several runs the last non-empty one decides. Weights above bold count as bold too.
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().length() > 0)
                s = it.fragment().charFormat().fontWeight() >= QFont::Bold ? Style::Bold : Style::Plain;
        result << s;
    }
    return result;
}

// Supplies the error list that the blocks are written to. GoogleTest builds a new fixture for each
// test, so no lines carry over from one to the next. The list shows its text in a QTextEdit, which
// needs a running QApplication.
class StatementBlocks : public ::testing::Test {
protected:
    // Runs before each test body, so the tests can count lines and styles from index 0.
    void SetUp() override { wrongs.beginCheck(); }
    vz::TfWrongs wrongs;
    // Switches on the optional statements of a set, which are the two cash flow forms and equity.
    // A default {} leaves them off.
    const FilledBlocks all{true, true, true};
};

TEST_F(StatementBlocks, FailingBalanceIsBoldWithTheFindingOfLine1000)
{
    const Source source({{"ADATE1", 1}, {"A1001_04", 1500.25}, {"A1002_04", 300}, {"A1000_04", 1000}}, false);
    EXPECT_FALSE(CheckStatementSets(wrongs, source.source(), {}, {}));
    const QStringList lines = wrongs.lines();
    // Fatal, because the lines below index the first three entries directly.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], u"Баланс підприємства:"_s);
    const QString finding = u"   Рядок балансу 1000 стовпчик 4 має дорівнювати: Рядок балансу 1001 стовпчик 4 - Рядок "
                            u"1002 стовпчик 4  (1200,25)."_s;
    // Just the first finding is pinned. The same figures may break later balance rules as well,
    // and their number is left open.
    EXPECT_EQ(lines[2], finding);
    // The heading is searched for because the length of the balance block is not fixed. A missing
    // heading gives -1, which the next assertion catches as well.
    const qsizetype results = lines.indexOf(u"Звіт про фінансові результати підприємства:"_s);
    ASSERT_GT(results, 2);
    // Taken up to the end of the list, so this also shows that nothing follows the results: the
    // consolidated set is not filled and adds no blocks.
    EXPECT_EQ(lines.mid(results), (QStringList{u"Звіт про фінансові результати підприємства:"_s, Clean}));
    const QList<Style> s = styles(wrongs.mMyWrongs);
    // Runs from the balance heading to its last finding. Index 0 and index results - 1 are left
    // out because they are the blank lines before the two blocks.
    for (qsizetype i = 1; i < results - 1; ++i)
        EXPECT_EQ(s[i], Style::Bold) << i;
    // Bold must end with the failing statement; the next one, without findings, is written plain
    // again.
    EXPECT_EQ(s[results], Style::Plain);
    EXPECT_EQ(s[results + 1], Style::Plain);
}

TEST_F(StatementBlocks, OrderAndHeadingsOfBothSets)
{
    const Source source({{"ADATE1", 1}}, false);
    // A copy with its own hash, so the consolidated mark can be added beside the individual one.
    // The two do not overwrite each other, because the flag leads to different table names.
    Source both = source;
    both.set("ADATE1", 1, true);
    // Apart from the marks all figures are zero, so every rule holds and the result is true.
    EXPECT_TRUE(CheckStatementSets(wrongs, both.source(), all, all));
    const QStringList expected = {
        u""_s, u"Баланс підприємства:"_s, Clean,
        u""_s, u"Звіт про фінансові результати підприємства:"_s, Clean,
        u""_s, u"Звіт про рух грошових коштів (за прямим методом):"_s, Clean,
        u""_s, u"Звіт про рух грошових коштів (за непрямим методом):"_s, Clean,
        u""_s, u"Звіт про власний капітал:"_s, Clean,
        u""_s, u"Консолідований баланс підприємства:"_s, Clean,
        u""_s, u"Консолідований звіт про фінансові результати підприємства:"_s, Clean,
        u""_s, u"Консолідований звіт про рух грошових коштів (за прямим методом):"_s, Clean,
        u""_s, u"Консолідований звіт про рух грошових коштів (за непрямим методом):"_s, Clean,
        u""_s, u"Консолідований звіт про власний капітал:"_s, Clean,
    };
    // Ten blocks of three lines each: a blank, the heading and the line for no findings. One
    // comparison covers the order, the headings and the absence of any further line.
    EXPECT_EQ(wrongs.lines(), expected);
}

TEST_F(StatementBlocks, OptionalStatementsOnlyWhenFilled)
{
    const Source source({{"ADATE1", 1}}, false);
    const QList<StatementBlock> none = statementBlocks(source.source(), false, {});
    ASSERT_EQ(none.size(), 2);
    // A statement without findings still gets its block, with an empty list. The line saying that
    // there are no errors is added when the blocks are written, not here.
    EXPECT_TRUE(none[0].findings.isEmpty() && none[1].findings.isEmpty());
    // The middle flag stands for the indirect cash flow form. Its block follows directly after the
    // results when the other two are off.
    const QList<StatementBlock> indirect = statementBlocks(source.source(), false, {false, true, false});
    ASSERT_EQ(indirect.size(), 3);
    EXPECT_EQ(indirect[2].header, u"Звіт про рух грошових коштів (за непрямим методом):"_s);
}

TEST_F(StatementBlocks, UnfilledSetsAreNotChecked)
{
    // Figures in the results alone do not make a set checked.
    const Source source({{"F2290_03", 100}, {"A1300_03", 0}}, false);
    // A1300_03 is present but zero, which counts the same as a missing value.
    EXPECT_FALSE(IsStatementSetFilled(source.source(), false));
    // True means that no finding was made, not that something was checked. Even with all optional
    // statements switched on, an unfilled set writes nothing, not even its headings.
    EXPECT_TRUE(CheckStatementSets(wrongs, source.source(), all, all));
    EXPECT_TRUE(wrongs.lines().isEmpty());
    // Each of the three fields is enough alone. The value goes into the consolidated tables, so
    // the individual set must still count as unfilled.
    for (const char* key : {"ADATE1", "A1300_03", "A1300_04"}) {
        const Source filled({{key, 1}}, true);
        EXPECT_TRUE(IsStatementSetFilled(filled.source(), true)) << key;
        EXPECT_FALSE(IsStatementSetFilled(filled.source(), false)) << key;
    }
}

TEST_F(StatementBlocks, OnlyTheConsolidatedSetFailing)
{
    Source source({{"ADATE1", 1}}, false);
    source.set("ADATE1", 1, true);
    source.set("F2090_03", 5, true);
    // One failing set makes the common result false, although the individual set has no findings.
    EXPECT_FALSE(CheckStatementSets(wrongs, source.source(), {}, {}));
    const QStringList lines = wrongs.lines();
    const QStringList expected = {
        u""_s, u"Баланс підприємства:"_s, Clean,
        u""_s, u"Звіт про фінансові результати підприємства:"_s, Clean,
        u""_s, u"Консолідований баланс підприємства:"_s, Clean,
        u""_s, u"Консолідований звіт про фінансові результати підприємства:"_s,
        u"   Рядок звіту про фінансові результати 2090 стовпчик 3 має дорівнювати: Рядок звіту про фінансові результати "
        u"2000 стовпчик 3 + Рядок 2010 стовпчик 3 - Рядок 2050 стовпчик 3 - Рядок 2070 стовпчик 3  (0)."_s,
    };
    EXPECT_EQ(lines, expected);
    const QList<Style> s = styles(wrongs.mMyWrongs);
    // Indexes 0 to 9 are three complete blocks without findings and the blank line before the
    // fourth.
    EXPECT_EQ(s.mid(0, 10), (QList<Style>{Style::Empty, Style::Plain, Style::Plain, Style::Empty, Style::Plain,
                                          Style::Plain, Style::Empty, Style::Plain, Style::Plain, Style::Empty}));
    // Taken to the end, so exactly the heading and its finding are bold and no empty paragraph
    // trails behind them.
    EXPECT_EQ(s.mid(10), (QList<Style>{Style::Bold, Style::Bold}));
}

} // namespace
