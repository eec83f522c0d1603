/*
 * Answers the statement pages' questions about a table and field from a guarantor's file: the
 * getters pass the statements element to the wrapper after fileTable has settled the table name,
 * and GeneralTexts supplies what lies outside the tables.
 */
#include "statements/guarantor/GarfinGeneralPages.h"

using namespace Qt::StringLiterals;

namespace vz::garfin {

namespace {

QString fileTable(const QString& table)
{
    // Vk73k2, in whatever letter case, is read from Vk73k; without the swap its lines would be
    // sought under a name the file doesn't use.
    return table.compare(u"Vk73k2"_s, Qt::CaseInsensitive) == 0 ? u"Vk73k"_s : table;
}

} // namespace

bool GarfinStatementValues::hasRow(const QString& table) const
{
    return wrapper_.TableHasRows(fin_, fileTable(table));
}

double GarfinStatementValues::number(const QString& table, const QString& field) const
{
    return wrapper_.GetFieldAsFloat(fin_, fileTable(table), field);
}

QString GarfinStatementValues::text(const QString& table, const QString& field) const
{
    return wrapper_.GetFieldAsString(fin_, fileTable(table), field);
}

QString GarfinStatementValues::date(const QString& table, const QString& field) const
{
    return wrapper_.GetFieldAsDateString(fin_, fileTable(table), field);
}

finzvit::StatementTexts GeneralTexts(const TGarfinPrint& print, const xml::Element& fin)
{
    finzvit::StatementTexts texts;
    texts.enterprise = TGarfinPrint::EscapeRtf(print.GetNodeAttribute(fin.parent(), u"D_NAME"_s));
    texts.edrpou = TGarfinPrint::EscapeRtf(print.GetNodeAttribute(fin.parent(), u"D_EDRPOU"_s));
    texts.period = print.PeriodText();
    texts.escape = TGarfinPrint::EscapeRtf;
    return texts;
}

} // namespace vz::garfin
