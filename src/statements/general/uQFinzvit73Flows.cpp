// The prints of the cash flows by either method and of the changes in equity: each fills its
// layout in one pass with the values of its statement's current row, in the catalogue's order.
#include "statements/general/uQFinzvit73.h"

#include "framework/DataModules.h"
#include "framework/LayoutValues.h"
#include "framework/RtfText.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "print/statements/CashFlowLayouts.h"
#include "print/statements/EquityLayouts.h"
#include "statements/general/StatementLines.h"

using namespace Qt::StringLiterals;

namespace vz::finzvit {

namespace {

data::DataSet& statementTable(const QString& table)
{
    data::DataSet* ds = dmFinzvit73().ds(u"adods"_s + table);
    if (!ds)
        throw PlatformError(u"Модуль даних фінансової звітності не має набору даних adods"_s + table);
    if (!ds->isActive())
        ds->open();
    return *ds;
}

// A field of the table's current row: null without a row; a field the table lacks raises the
// dataset's error.
QVariant current(data::DataSet& ds, const QString& field)
{
    const data::Field f = ds.fieldByName(field);
    return ds.isEmpty() || f.isNull() ? QVariant() : f.value();
}

// An amount as the statements print it: whole, thousands grouped, 0 for an empty field.
QString amount(const QVariant& v)
{
    return fmt::FormatFloat(u"#,##0"_s, v.isNull() ? 0.0 : v.toDouble());
}

// The values of the lines whose codes `take` accepts, line by line and cell by cell; a deducted
// line's amounts between brackets.
QVariantList amounts(Sheet sheet, bool consolidated, bool (*take)(int code))
{
    const StatementForm& form = statementForm(sheet, consolidated);
    QVariantList out;
    for (const StatementLine& line : form.lines) {
        if (line.code == 0 || !take(line.code))
            continue;
        data::DataSet& ds = statementTable(line.table);
        for (const int suffix : line.cells) {
            const QString shown = amount(current(ds, valueField(sheet, line.code, suffix)));
            out << (line.deducted ? u"( "_s + shown + u" )"_s : shown);
        }
    }
    return out;
}

bool anyLine(int)
{
    return true;
}

// What a statement page prints around its lines, read from its main table: the codes block
// with the period, and the notes and names of the foot.
QVariantList headValues(const TfQFinzvit73& form, data::DataSet& ds)
{
    const QVariant date = current(ds, u"DATE"_s);
    const QString shownDate = date.isNull() ? QString() : fmt::DateToStr(date.toDate());
    return {shownDate, TextToRtf(form.GetTitlistField(u"E_NAME"_s)), TextToRtf(form.Edrpou),
            dmFinzvit73().GetPeriod(form.ZvitGod, form.ZvitKv)};
}

QVariantList footValues(data::DataSet& ds)
{
    const QString notes = current(ds, u"prim"_s).toString();
    return {notes.isEmpty() ? u"\\pard"_s : u"\\pard\\qj Примітки: "_s + TextToRtf(notes) + u"\\par"_s,
            TextToRtf(current(ds, u"kerivnyk"_s).toString()), TextToRtf(current(ds, u"BUHG"_s).toString())};
}

QStringList printed(void (*layout)(QStringList&, bool), bool consolidated, const QVariantList& values)
{
    QStringList list;
    layout(list, consolidated);
    return {layout::fill(list, values)};
}

QStringList cashFlow(const TfQFinzvit73& form, Sheet sheet, bool consolidated,
                     void (*layout)(QStringList&, bool))
{
    data::DataSet& ds = statementTable(tableName(sheet, consolidated));
    return printed(layout, consolidated,
                   headValues(form, ds) + amounts(sheet, consolidated, anyLine) + footValues(ds));
}

} // namespace

QStringList TfQFinzvit73::PrintCashFlowDirect(bool Consolidated)
{
    return cashFlow(*this, Sheet::DirectCashFlow, Consolidated, LayoutQFinzvit73CashFlowDirect);
}

QStringList TfQFinzvit73::PrintCashFlowIndirect(bool Consolidated)
{
    return cashFlow(*this, Sheet::IndirectCashFlow, Consolidated, LayoutQFinzvit73CashFlowIndirect);
}

// A landscape page in two parts, each filled by itself: the lines to 4116 under the head, then
// the rest with the foot continuing the same table.
QStringList TfQFinzvit73::PrintEquity(bool Consolidated)
{
    data::DataSet& ds = statementTable(tableName(Sheet::Equity, Consolidated));
    QStringList first;
    QStringList second;
    if (Consolidated) {
        LayoutQFinzvit73EquityCons(first);
        LayoutQFinzvit73EquityConsPart2(second);
    } else {
        LayoutQFinzvit73Equity(first);
        LayoutQFinzvit73EquityPart2(second);
    }
    const QString head = layout::fill(
        first, headValues(*this, ds) + amounts(Sheet::Equity, Consolidated, [](int code) { return code < 4200; }));
    const QString rest = layout::fill(
        second, amounts(Sheet::Equity, Consolidated, [](int code) { return code >= 4200; }) + footValues(ds));
    return {head + u"\r\n"_s + rest};
}

} // namespace vz::finzvit
