// The contents element of a quarterly report read back from Report.xml.

#include "quarterly/uQZmist.h"

#include "framework/DataModules.h"
#include "framework/Selection.h"
#include "framework/XmlTables.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "quarterly/QuarterForms.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace vz {

xml::Element TfQZmist::WriteToXML(xml::Element Node, bool)
{
    writeContentsElement(Node);
    return Node;
}

namespace {

int itemExist(const xml::Element& row)
{
    const QString existText = row.attributeValue(u"ITEMEXIST"_s).trimmed();
    bool isInt = false;
    const int exist = existText.toInt(&isInt);
    if (!isInt)
        throw PlatformError(u"Report.xml: ITEMEXIST \"%1\" пункту %2 не є цілим числом"_s.arg(
            existText, row.attributeValue(u"ITEMCODE"_s)));
    return exist;
}

} // namespace

void TfQZmist::CheckXMLRows(const xml::Element& Node)
{
    for (const xml::Element& row : Node.children()) {
        if (!row.hasAttributes())
            break;
        itemExist(row);
    }
}

void TfQZmist::ReadFromXML(const xml::Element& Node)
{
    if (ZvitGod < NewEditionYear2)
        return;
    data::DataSet& zm = *dmQuarter().adodsZmist;
    if (!zm.isActive())
        zm.open();
    if (zm.isEmpty())
        zm.append();
    else
        zm.edit();
    try {
        // The record on disk carries the report's key, as a saved one does.
        zm.setValue(u"e_edrpou"_s, Edrpou);
        zm.setValue(u"zvit_god"_s, ZvitGod);
        zm.setValue(u"zvit_kv"_s, ZvitKv);
        for (const xml::Element& row : Node.children()) {
            if (!row.hasAttributes())
                break;
            const QString code = row.attributeValue(u"ITEMCODE"_s);
            const int exist = itemExist(row);
            if (code == u"PRIM"_s) {
                zm.setValue(u"PRIM"_s, row.attributeValue(u"PRIM"_s));
                continue;
            }
            const int index = GetTocIndex(code);
            if (index < 0 || !QuarterTocTable()[index].field)
                continue;
            const QString field = QString::fromLatin1(QuarterTocTable()[index].field);
            if (zm.findField(field))
                zm.setValue(field, exist == 1 ? 1 : 2);
        }
    } catch (...) {
        zm.cancel();
        throw;
    }
    zm.post();
    // The rebuilt folder holds the marks and the note before the window shows: a report closed
    // without saving opens with them again.
    zm.applyUpdates();
}

} // namespace vz
