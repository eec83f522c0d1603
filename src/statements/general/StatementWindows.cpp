/*
 * Keeps the statement entry windows as one static table of declarations and builds or describes a
 * window from its entry there. The carry rules come first, shared by an individual window and its
 * consolidated twin, and are copied into the table when it is first asked for. Listing the
 * classes, creating a window and naming its files all walk that same table, so a new entry is
 * known to all three at once. The class name is the key, and the first entry that matches it is
 * used.
 */
#include "statements/general/StatementWindows.h"

#include "statements/general/StatementWindow.h"

using namespace Qt::StringLiterals;

namespace vz::finzvit {

namespace {

// The balance: the closing balance opens the next year; the transition column moves when the
// earlier balance has its date. Within a year the opening balance stays from the second quarter on.
const CarryRules BalanceCarry{
    .annual = {{.from = 4, .to = 3}, {.from = 0, .to = 0, .transitionOnly = true}},
    .quarterly = {{.from = 3, .to = 3}},
};
// The reporting period of the earlier year becomes the previous year's.
const CarryRules PeriodCarry{.annual = {{.from = 3, .to = 4}}};
// The indirect method: inflow and outflow each; the net change and the closing balance do not move.
const CarryRules IndirectCarry{
    .annual = {{.from = 3, .to = 5, .except = {3410, 3415}}, {.from = 4, .to = 6, .except = {3410, 3415}}}};
// The earlier closing balance is the opening, the adjusted opening and the closing balance, column
// by column.
const CarryRules EquityCarry{.annual = {{.from = -1, .to = -1, .fromLine = 4300, .lines = {4000, 4095, 4300}}}};

// For a statement kept in one table: "Fp73" gives "Fp73.dbf", then "Fp73.dbt". Entries with two
// tables write their lists out, because they have two .dbf files and a single .dbt.
QStringList ownFiles(const QString& table)
{
    return {table + u".dbf"_s, table + u".dbt"_s};
}

// Each window keeps a reference to its entry, not a copy, so the list must stay const and live as
// long as the program: adding or removing entries at run time could move them under an open
// window.
const QList<StatementWindowSpec>& windowSpecs()
{
    static const QList<StatementWindowSpec> specs{
        {.className = u"TfQBp73"_s,
         .caption = u"Баланс (звіт про фінансовий стан)"_s,
         .formNumber = u"1"_s,
         .formCode = u"1801001"_s,
         .sheets = {Sheet::Assets, Sheet::Liabilities},
         .files = {u"Bp73_a.dbf"_s, u"Bp73_a.dbt"_s, u"Bp73_p.dbf"_s},
         .carry = BalanceCarry},
        {.className = u"TfQFp73"_s,
         .caption = u"Звіт про фінансові результати (Звіт про сукупний дохід)"_s,
         .formNumber = u"2"_s,
         .formCode = u"1801003"_s,
         .sheets = {Sheet::Results},
         .files = ownFiles(u"Fp73"_s),
         .carry = PeriodCarry},
        {.className = u"TfQBp73K"_s,
         .caption = u"Консолідований баланс (звіт про фінансовий стан)"_s,
         .formNumber = u"1-к"_s,
         .formCode = u"1801007"_s,
         .consolidated = true,
         .sheets = {Sheet::Assets, Sheet::Liabilities},
         .files = {u"Bp73k_a.dbf"_s, u"Bp73k_a.dbt"_s, u"Bp73k_p.dbf"_s},
         .carry = BalanceCarry},
        {.className = u"TfQFp73K"_s,
         .caption = u"Консолідований звіт про фінансові результати (Звіт про сукупний дохід)"_s,
         .formNumber = u"2-к"_s,
         .formCode = u"1801008"_s,
         .consolidated = true,
         .sheets = {Sheet::Results},
         .files = ownFiles(u"Fp73k"_s),
         .carry = PeriodCarry},
        {.className = u"TfQRk73_1"_s,
         .caption = u"Звіт про рух грошових коштів (за прямим методом)"_s,
         .formNumber = u"3"_s,
         .formCode = u"1801004"_s,
         .sheets = {Sheet::DirectCashFlow},
         .files = ownFiles(u"Rk73_1"_s),
         .carry = PeriodCarry,
         .okButton = u"btn1"_s},
        {.className = u"TfQRk73k_1"_s,
         .caption = u"Консолідований звіт про рух грошових коштів (за прямим методом)"_s,
         .formNumber = u"3-к"_s,
         .formCode = u"1801009"_s,
         .consolidated = true,
         .sheets = {Sheet::DirectCashFlow},
         .files = ownFiles(u"Rk73k_1"_s),
         .carry = PeriodCarry,
         .okButton = u"btn1"_s},
        {.className = u"TfQRk73_2"_s,
         .caption = u"Звіт про рух грошових коштів (за непрямим методом)"_s,
         .formNumber = u"3-н"_s,
         .formCode = u"1801006"_s,
         .sheets = {Sheet::IndirectCashFlow},
         .files = ownFiles(u"Rk73_2"_s),
         .carry = IndirectCarry,
         .okButton = u"btn1"_s},
        {.className = u"TfQRk73k_2"_s,
         .caption = u"Консолідований звіт про рух грошових коштів (за непрямим методом)"_s,
         .formNumber = u"3-кн"_s,
         .formCode = u"1801010"_s,
         .consolidated = true,
         .sheets = {Sheet::IndirectCashFlow},
         .files = ownFiles(u"Rk73k_2"_s),
         .carry = IndirectCarry,
         .okButton = u"btn1"_s},
        {.className = u"TfQVk73"_s,
         .caption = u"Звіт про власний капітал "_s,
         .formNumber = u"4"_s,
         .formCode = u"1801005"_s,
         .sheets = {Sheet::Equity},
         .files = ownFiles(u"Vk73"_s),
         .carry = EquityCarry,
         .okButton = u"btn1"_s},
        // Lines 4111-4116 lie in the second table, which the carry-over leaves as it is.
        {.className = u"TfQVk73k"_s,
         .caption = u"Консолідований звіт про власний капітал"_s,
         .formNumber = u"4-к"_s,
         .formCode = u"1801011"_s,
         .consolidated = true,
         .sheets = {Sheet::Equity},
         .files = {u"Vk73k.dbf"_s, u"Vk73k2.dbf"_s, u"Vk73k.dbt"_s},
         .carry = EquityCarry,
         .okButton = u"btn1"_s},
    };
    return specs;
}

} // namespace

// The names come out in the order of the entries, so moving an entry in the table also changes the
// order the container sees.
QStringList StatementWindowClasses()
{
    QStringList out;
    for (const StatementWindowSpec& s : windowSpecs())
        out << s.className;
    return out;
}

// The comparison is exact and case-sensitive, which matters because twins differ by one letter:
// "TfQBp73" is the individual balance, "TfQBp73K" the consolidated one. The new window belongs to
// `parent`; with a null parent the caller has to delete it.
tBaseForm* CreateStatementWindow(const QString& className, QWidget* parent)
{
    for (const StatementWindowSpec& s : windowSpecs())
        if (s.className == className)
            return new StatementWindow(s, parent);
    // Reached only when no entry has the name, so callers must test the result before using it.
    return nullptr;
}

// Answers from the declaration alone, without creating a window or touching the disk.
QStringList StatementWindowFiles(const QString& className)
{
    for (const StatementWindowSpec& s : windowSpecs())
        if (s.className == className)
            return s.files;
    // Each entry lists at least two files, so an empty list can only mean an unknown class name.
    return {};
}

} // namespace vz::finzvit
