/*
 * Feeds the statement prints from the current rows of the statement tables and from the report
 * form. The value getters share one lookup, which opens a closed table and yields nothing when the
 * table is empty, so a print shows 0 or an empty text instead of stopping.
 */
#include "statements/general/StatementPrint.h"

#include "framework/data/DataModules.h"
#include "framework/sections/RtfText.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "statements/general/uQFinzvit73.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace vz::finzvit {

namespace {

data::DataSet& statementTable(const QString& table)
{
    data::DataSet& ds = TfQFinzvit73::StatementTable(table);
    if (!ds.isActive())
        ds.open();
    return ds;
}

// The field of the table's current row; none without a row.
std::optional<data::Field> current(const QString& table, const QString& field)
{
    data::DataSet& ds = statementTable(table);
    if (ds.isEmpty())
        return std::nullopt;
    return ds.fieldByName(field);
}

} // namespace

bool ReportStatementValues::hasRow(const QString& table) const
{
    return !statementTable(table).isEmpty();
}

double ReportStatementValues::number(const QString& table, const QString& field) const
{
    const auto f = current(table, field);
    // No row and a null field both give 0; hasRow tells the first case from the second.
    return f && !f->isNull() ? f->asFloat() : 0.0;
}

QString ReportStatementValues::text(const QString& table, const QString& field) const
{
    const auto f = current(table, field);
    return f ? f->asString() : QString();
}

QString ReportStatementValues::date(const QString& table, const QString& field) const
{
    const auto f = current(table, field);
    return f && !f->isNull() ? fmt::DateToStr(f->asDate()) : QString();
}

StatementTexts reportTexts(const TfQFinzvit73& form)
{
    StatementTexts texts;
    texts.enterprise = TextToRtf(form.GetTitlistField(u"E_NAME"_s));
    texts.edrpou = TextToRtf(form.Edrpou);
    texts.period = dmFinzvit73().GetPeriod(form.ZvitGod, form.ZvitKv);
    // The name and code above are already converted, while this hands the pages the same
    // conversion as a function for texts of their own.
    texts.escape = TextToRtf;
    return texts;
}

} // namespace vz::finzvit
