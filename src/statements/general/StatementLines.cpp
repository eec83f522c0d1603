/*
 * Translates a statement sheet, a line code and a column into the table and field names that hold
 * the value. Both sets share the field names and differ only in the table, where the consolidated
 * one has a k after 73. Code 0 marks a line without values and is skipped wherever lines are
 * looked up.
 */
#include "statements/general/StatementLines.h"

using namespace Qt::Literals::StringLiterals;

namespace vz::finzvit {



QString tableName(Sheet sheet, bool consolidated)
{
    switch (sheet) {
    case Sheet::Assets: return consolidated ? u"Bp73k_a"_s : u"Bp73_a"_s;
    case Sheet::Liabilities: return consolidated ? u"Bp73k_p"_s : u"Bp73_p"_s;
    case Sheet::Results: return consolidated ? u"Fp73k"_s : u"Fp73"_s;
    case Sheet::DirectCashFlow: return consolidated ? u"Rk73k_1"_s : u"Rk73_1"_s;
    case Sheet::IndirectCashFlow: return consolidated ? u"Rk73k_2"_s : u"Rk73_2"_s;
    case Sheet::Equity: return consolidated ? u"Vk73k"_s : u"Vk73"_s;
    }
    return QString();
}

QString fieldName(Sheet sheet, int line, int column)
{
    QString prefix;
    switch (sheet) {
    case Sheet::Assets:
    case Sheet::Liabilities: prefix = u"BP"_s; break;
    case Sheet::Results: prefix = u"FP"_s; break;
    case Sheet::DirectCashFlow:
    case Sheet::IndirectCashFlow: prefix = u"RK"_s; break;
    case Sheet::Equity: prefix = u"VK"_s; break;
    }
    // The balance's transition column (5 in the printed statement) is stored as _00.
    const bool balance = sheet == Sheet::Assets || sheet == Sheet::Liabilities;
    const int suffix = balance && column == 5 ? 0 : column;
    return u"%1%2_%3"_s.arg(prefix).arg(line).arg(suffix, 2, 10, QChar(u'0'));
}

// Takes the stored suffix rather than the printed column: a balance suffix 0 is passed on as
// column 5, which fieldName turns back into _00.
QString valueField(Sheet sheet, int line, int suffix)
{
    const bool balance = sheet == Sheet::Assets || sheet == Sheet::Liabilities;
    return fieldName(sheet, line, balance && suffix == 0 ? 5 : suffix);
}

const StatementForm& statementForm(Sheet sheet, bool consolidated)
{
    // The catalogue is filled in below, statement by statement.
    static const StatementForm empty;
    Q_UNUSED(sheet);
    Q_UNUSED(consolidated);
    return empty;
}

const StatementLine* findLine(const StatementForm& form, int code)
{
    // The first match wins, and the pointer leads into form.lines, so it is valid only while that
    // list is unchanged.
    for (const StatementLine& line : form.lines)
        if (line.code == code && code != 0)
            return &line;
    return nullptr;
}

QList<ValueFieldRef> valueFields(Sheet sheet, bool consolidated)
{
    const StatementForm& form = statementForm(sheet, consolidated);
    QList<ValueFieldRef> out;
    for (const StatementLine& line : form.lines)
        for (const StatementColumn& column : form.columns)
            if (line.code != 0 && line.hasCell(column.suffix))
                out.append({line.table, valueField(sheet, line.code, column.suffix), line.code, column.suffix});
    return out;
}

} // namespace vz::finzvit
