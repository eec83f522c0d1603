#pragma once
// The pages of the general statements filled with their values, made once for every place they
// print from: the report's own statements, read from its tables, and a guarantor's, read from its
// statements file. A page reads its amounts, dates, notes and names from a source of values by the
// catalogue's tables and fields; what differs by where it prints from comes from its caller.

#include "print/statements/StatementLines.h"

#include <QString>
#include <QStringList>

namespace vz::finzvit {

// Where the pages read a statement's values. Tables are named as the catalogue names them
// ("Bp73_a", "Vk73k2"), fields as they are stored ("BP1000_03", "DATE", "PRIM").
class StatementValues {
public:
    virtual ~StatementValues() = default;
    // Whether the table holds a row: a statement that was filled.
    virtual bool hasRow(const QString& table) const = 0;
    // The field of the table's row as a number; 0 when the row or the value is missing.
    virtual double number(const QString& table, const QString& field) const = 0;
    // The field as stored; empty when missing.
    virtual QString text(const QString& table, const QString& field) const = 0;
    // The field as a date in the short date format; empty when not set.
    virtual QString date(const QString& table, const QString& field) const = 0;
};

// What a page prints that its tables do not hold. Each page reads the members its comment names.
struct StatementTexts {
    QString title;          // the balance's and the results' title ("Баланс", "Проміжний баланс", ...)
    QStringList codesBlock; // the balance's codes block: its 14 values in the layout's order, RTF-safe
    QString enterprise;     // the enterprise's name, RTF-safe
    QString edrpou;         // its EDRPOU code, RTF-safe
    QString period;         // what the results, the cash flows and the changes in equity are for
    // Running text of the file or the user (the notes) made RTF-safe.
    QString (*escape)(const QString& text) = nullptr;
};

// The codes block and the assets side of the set's balance (texts: codesBlock, title), with the
// column for the date of transition to international standards when `transition`.
QStringList BalanceAssetsPage(const StatementValues& values, bool consolidated, bool transition,
                              const StatementTexts& texts);
// The equity-and-liabilities side with the notes and the names of the assets table (texts: escape).
QStringList BalanceLiabPage(const StatementValues& values, bool consolidated, bool transition,
                            const StatementTexts& texts);
// The statement of financial results with the notes of its table and the names of the balance
// (texts: enterprise, edrpou, title, period, escape).
QStringList ResultsPage(const StatementValues& values, bool consolidated, const StatementTexts& texts);
// The cash flows by the method of `sheet` (DirectCashFlow or IndirectCashFlow) and the changes in
// equity, each with the notes and names of its own table (texts: enterprise, edrpou, period, escape).
QStringList CashFlowPage(const StatementValues& values, Sheet sheet, bool consolidated, const StatementTexts& texts);
QStringList EquityPage(const StatementValues& values, bool consolidated, const StatementTexts& texts);

} // namespace vz::finzvit
