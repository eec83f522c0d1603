#include "print/statements/StatementPages.h"

#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "platform/Format.h"
#include "print/statements/BalanceLayouts.h"
#include "print/statements/CashFlowLayouts.h"
#include "print/statements/EquityLayouts.h"
#include "print/statements/ResultsLayouts.h"

using namespace Qt::StringLiterals;

namespace vz::finzvit {

namespace {

// An amount as the statements print it: digits grouped by thousands, a leading minus, `decimals`
// places written out in full (none: rounded to a whole number); a missing value is 0.
QString amountOf(const StatementValues& values, const QString& table, Sheet sheet, int code, int suffix,
                 int decimals = 0)
{
    const QString mask = decimals > 0 ? u"#,##0."_s + QString(decimals, u'0') : u"#,##0"_s;
    return fmt::FormatFloat(mask, values.number(table, valueField(sheet, code, suffix)));
}

// A filled part as the lines of a print's list.
QStringList lines(const QString& text)
{
    return text.split(u"\r\n"_s);
}

// The notes paragraph of `notesTable` ("\pard" for a statement without notes; blanks alone are
// notes), then the names of the head and the chief accountant in `namesTable`.
QVariantList footValues(const StatementValues& values, const StatementTexts& texts, const QString& notesTable,
                        const QString& namesTable)
{
    const QString notes = values.text(notesTable, u"PRIM"_s);
    const QString safe = texts.escape ? texts.escape(notes) : TextToRtf(notes);
    return {notes.isEmpty() ? u"\\pard"_s : u"\\pard\\qj Примітки: "_s + safe + u"\\par"_s,
            TextToRtf(values.text(namesTable, u"KERIVNYK"_s)), TextToRtf(values.text(namesTable, u"BUHG"_s))};
}

// What the results, cash-flow and equity pages print over their table: its date, the enterprise
// and the period.
QVariantList headValues(const StatementValues& values, const StatementTexts& texts, const QString& table)
{
    return {values.date(table, u"DATE"_s), texts.enterprise, texts.edrpou, texts.period};
}

// The balance's lines as its layouts print them: the consolidated statement's, whose lines of that
// set alone become the page's insertion lines.
QList<print::StatementRow> balanceRows(Sheet sheet)
{
    QList<print::StatementRow> rows;
    for (const StatementLine& line : statementForm(sheet, true).lines)
        rows.append({line.code, line.caption, line.indent, line.heading, line.deducted, line.inserted});
    return rows;
}

// Each balance line's amounts (start, end, and the transition date in the twin); in place of a line
// of the consolidated set alone its filled row, or nothing for the individual set.
QVariantList balanceAmounts(const StatementValues& values, Sheet sheet, bool consolidated, bool transition)
{
    const QString table = tableName(sheet, consolidated);
    const QList<int> suffixes = transition ? QList<int>{3, 4, 0} : QList<int>{3, 4};
    QVariantList out;
    for (const StatementLine& line : statementForm(sheet, true).lines) {
        if (line.code == 0)
            continue;
        if (line.inserted && !consolidated) {
            out << QString();
            continue;
        }
        QVariantList amounts;
        for (const int suffix : suffixes)
            amounts << amountOf(values, table, sheet, line.code, suffix);
        if (line.inserted)
            out << fmt::FormatExact(print::BalanceInsertedRow(line.caption, line.code, transition), amounts);
        else
            out << amounts;
    }
    return out;
}

// The per-share amounts of the results print with their decimals, every other line whole.
int decimalsOf(int code)
{
    if (code == 2610 || code == 2615)
        return 6;
    return code == 2650 ? 2 : 0;
}

// The amounts of the lines whose codes `take` accepts, line by line and cell by cell, each read
// from the table that holds its line; a deducted line's between brackets.
QVariantList lineAmounts(const StatementValues& values, Sheet sheet, bool consolidated, bool (*take)(int code))
{
    QVariantList out;
    for (const StatementLine& line : statementForm(sheet, consolidated).lines) {
        if (line.code == 0 || !take(line.code))
            continue;
        for (const int suffix : line.cells) {
            const QString shown = amountOf(values, line.table, sheet, line.code, suffix);
            out << (line.deducted ? u"( "_s + shown + u" )"_s : shown);
        }
    }
    return out;
}

QString filled(void (*layout)(QStringList&), const QVariantList& values)
{
    QStringList list;
    layout(list);
    return layout::fill(list, values);
}

} // namespace

QStringList BalanceAssetsPage(const StatementValues& values, bool consolidated, bool transition,
                              const StatementTexts& texts)
{
    QStringList head;
    print::LayoutQFinzvit73BalanceHead(head);
    QVariantList shown = {texts.title, values.date(tableName(Sheet::Assets, consolidated), u"DATE1"_s),
                          consolidated ? u"1-к"_s : u"1"_s, consolidated ? u"1801007"_s : u"1801001"_s};
    shown << balanceAmounts(values, Sheet::Assets, consolidated, transition);
    QStringList page;
    (transition ? print::LayoutQFinzvit73BalanceAssetsTransition : print::LayoutQFinzvit73BalanceAssets)(
        page, balanceRows(Sheet::Assets));
    return lines(layout::fill(head, QVariantList(texts.codesBlock.begin(), texts.codesBlock.end())))
        + lines(layout::fill(page, shown));
}

QStringList BalanceLiabPage(const StatementValues& values, bool consolidated, bool transition,
                            const StatementTexts& texts)
{
    const QString assets = tableName(Sheet::Assets, consolidated);
    QStringList page;
    (transition ? print::LayoutQFinzvit73BalanceLiabTransition : print::LayoutQFinzvit73BalanceLiab)(
        page, balanceRows(Sheet::Liabilities));
    return lines(layout::fill(page, balanceAmounts(values, Sheet::Liabilities, consolidated, transition)
                                        + footValues(values, texts, assets, assets)));
}

QStringList ResultsPage(const StatementValues& values, bool consolidated, const StatementTexts& texts)
{
    const QString results = tableName(Sheet::Results, consolidated);
    QVariantList shown = headValues(values, texts, results);
    shown.insert(3, texts.title);
    shown << (consolidated ? u"2-к"_s : u"2"_s) << (consolidated ? u"1801008"_s : u"1801003"_s);
    // The consolidated set's attribution rows go in one placeholder where their run begins.
    QVariantList attribution;
    qsizetype insertion = -1;
    for (const StatementLine& line : statementForm(Sheet::Results, true).lines) {
        if (line.code == 0)
            continue;
        if (line.inserted && insertion < 0)
            insertion = shown.size();
        if (line.inserted && !consolidated)
            continue;
        for (const int suffix : line.cells)
            (line.inserted ? attribution : shown) << amountOf(values, results, Sheet::Results, line.code, suffix,
                                                              decimalsOf(line.code));
    }
    shown.insert(insertion, consolidated ? filled(LayoutQFinzvit73ResultsAttribution, attribution) : QString());
    shown << footValues(values, texts, results, tableName(Sheet::Assets, consolidated));
    return lines(filled(LayoutQFinzvit73Results, shown));
}

QStringList CashFlowPage(const StatementValues& values, Sheet sheet, bool consolidated, const StatementTexts& texts)
{
    const QString table = tableName(sheet, consolidated);
    QStringList list;
    (sheet == Sheet::DirectCashFlow ? LayoutQFinzvit73CashFlowDirect : LayoutQFinzvit73CashFlowIndirect)(
        list, consolidated);
    return {layout::fill(list, headValues(values, texts, table)
                                   + lineAmounts(values, sheet, consolidated, [](int) { return true; })
                                   + footValues(values, texts, table, table))};
}

// A landscape page in two parts, each filled by itself: the lines to 4116 under the head, then the
// rest with the foot continuing the same table.
QStringList EquityPage(const StatementValues& values, bool consolidated, const StatementTexts& texts)
{
    const QString table = tableName(Sheet::Equity, consolidated);
    const QString head =
        filled(consolidated ? LayoutQFinzvit73EquityCons : LayoutQFinzvit73Equity,
               headValues(values, texts, table)
                   + lineAmounts(values, Sheet::Equity, consolidated, [](int code) { return code < 4200; }));
    const QString rest =
        filled(consolidated ? LayoutQFinzvit73EquityConsPart2 : LayoutQFinzvit73EquityPart2,
               lineAmounts(values, Sheet::Equity, consolidated, [](int code) { return code >= 4200; })
                   + footValues(values, texts, table, table));
    return {head + u"\r\n"_s + rest};
}

} // namespace vz::finzvit
