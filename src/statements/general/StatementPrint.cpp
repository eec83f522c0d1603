#include "statements/general/StatementPrint.h"

#include "framework/DataModules.h"
#include "framework/RtfText.h"
#include "platform/Error.h"
#include "platform/Format.h"

using namespace Qt::StringLiterals;

namespace vz::finzvit {

data::DataSet& printTable(const char* individual, bool consolidated)
{
    QString table = QString::fromLatin1(individual);
    if (consolidated)
        table.insert(table.indexOf(u'7') + 2, u'k');
    data::DataSet* ds = dmFinzvit73().ds(u"adods"_s + table);
    if (!ds)
        throw PlatformError(u"Модуль даних фінансової звітності не має набору даних adods"_s + table);
    if (!ds->isActive())
        ds->open();
    return *ds;
}

QString amountText(data::DataSet& ds, const QString& field, int decimals)
{
    const QString mask = decimals > 0 ? u"#,##0."_s + QString(decimals, u'0') : u"#,##0"_s;
    return fmt::FormatFloat(mask, ds.fieldByName(field).asFloat());
}

QString dateText(data::DataSet& ds, const QString& field)
{
    const data::Field f = ds.fieldByName(field);
    return f.isNull() ? QString() : fmt::DateToStr(f.asDate());
}

QString plainText(data::DataSet& ds, const QString& field)
{
    return ds.fieldByName(field).displayText();
}

QString notesParagraph(data::DataSet& ds)
{
    const QString note = ds.fieldByName(u"PRIM"_s).displayText();
    if (note.isEmpty())
        return u"\\pard"_s;
    return u"\\pard\\qj Примітки: "_s + TextToRtf(note) + u"\\par"_s;
}

} // namespace vz::finzvit
