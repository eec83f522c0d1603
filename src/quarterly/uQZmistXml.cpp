// Report.xml of a quarterly report, and its contents element written and read back.

#include "quarterly/uQZmist.h"

#include "framework/DataModules.h"
#include "framework/Selection.h"
#include "framework/XmlTables.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/QuarterSaveSteps.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// A flag of the contents record that holds 1.
bool flagPresent(data::DataSet& zm, const char* field)
{
    if (!field || !zm.isActive() || zm.recNo() == 0)
        return false;
    const std::optional<data::Field> f = zm.findField(QString::fromLatin1(field));
    return f && !f->isNull() && f->asInteger() == 1;
}

} // namespace

xml::Element TfQZmist::writeFinzvit(xml::Element root)
{
    // The container of item 32 when ticked, else that of item 33; a container that writes
    // nothing (not built yet, or empty) still leaves the statements' place marked.
    const int finSlots[2] = {FinZvitIndex >= 0 ? FinZvitIndex : QuarterFinSlot,
                          FinZvitAltIndex >= 0 ? FinZvitAltIndex : QuarterFinAltSlot};
    const qsizetype before = root.children().size();
    for (int slot : finSlots) {
        if (isTicked(slot) && QuarterForms[slot]) {
            QuarterForms[slot]->WriteToXML(root, true);
            break;
        }
    }
    if (root.children().size() == before)
        root.appendChild(u"z:Fin-empty"_s);
    return root;
}

void TfQZmist::SaveResultToXML(const QString& folder)
{
    xml::Document doc = StartQuarterReportXml(u"QwartEmEs"_s, Edrpou, ZvitGod, ZvitKv, ZvitGod >= NewEditionYear2);
    xml::Element root = doc.documentElement();

    if (QuarterForms[0])
        QuarterForms[0]->WriteToXML(root, true);
    WriteToXML(root, true);
    const int finSlot = FinZvitIndex >= 0 ? FinZvitIndex : QuarterFinSlot;
    const int finAltSlot = FinZvitAltIndex >= 0 ? FinZvitAltIndex : QuarterFinAltSlot;
    for (int i = 1; i < lineCount() && i < QuarterFormsCount; ++i) {
        if (i == 31)
            writeFinzvit(root);
        if (i == finSlot || i == finAltSlot)
            continue;
        if (QuarterForms[i])
            QuarterForms[i]->WriteToXML(root, isTicked(i));
    }
    if (lineCount() <= 31)
        writeFinzvit(root);
    if (extparts_)
        extparts_->WriteToXML(root, true);

    SaveReportXml(doc, folder);
}

xml::Element TfQZmist::WriteToXML(xml::Element Node, bool)
{
    data::DataSet& zm = *dmQuarter().adodsZmist;
    if (ZvitGod < NewEditionYear2) {
        DataSetToXML(*this, zm, Node, true);
        return Node;
    }
    xml::Element toc = Node.appendChild(u"z:DTSTOC"_s);
    const auto entries = QuarterTocTable();
    for (int k = 0; k < QuarterTocCount; ++k) {
        const QuarterTocEntry& e = entries[k];
        const QString code = QString::fromLatin1(e.itemCode);
        bool present = false;
        if (code == u"PRIM"_s) {
            present = true;
        } else if (e.field) {
            present = flagPresent(zm, e.field);
        } else {
            for (int m = e.firstMember; m >= 0 && m <= e.lastMember; ++m)
                present = present || flagPresent(zm, entries[m].field);
        }
        xml::Element row = toc.appendChild(u"z:row"_s);
        row.setAttribute(u"ITEMCODE"_s, code);
        row.setAttribute(u"ITEMEXIST"_s, present ? u"1"_s : u"0"_s);
        if (code == u"PRIM"_s)
            row.setAttribute(u"PRIM"_s, TextToXmlAttr(notePrim()));
    }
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
