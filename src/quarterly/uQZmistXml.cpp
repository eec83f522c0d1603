// Report.xml of a quarterly report, and its contents element written and read back.

#include "quarterly/uQZmist.h"

#include "framework/DataModules.h"
#include "framework/Selection.h"
#include "framework/XmlTables.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "quarterly/QuarterForms.h"

#include <QDate>
#include <QDir>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

const char* const kQuarterStart[] = {"01-01", "04-01", "07-01", "10-01"};
const char* const kQuarterEnd[] = {"03-31", "06-30", "09-30", "12-31"};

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
    const int kv = std::clamp(ZvitKv, 1, 4) - 1;
    const QString year = QString::number(ZvitGod);
    const QString std_ = year + u'-' + QLatin1String(kQuarterStart[kv]) + u"T00:00:00"_s;
    const QString fid = year + u'-' + QLatin1String(kQuarterEnd[kv]) + u"T00:00:00"_s;

    xml::Document doc = xml::Document::create(u"z:root"_s);
    xml::Element root = doc.documentElement();
    const QString ns = settings::regulatorNamespace();
    root.setAttribute(u"xmlns:xsi"_s, u"http://www.w3.org/2001/XMLSchema-instance"_s);
    root.setAttribute(u"xsi:schemaLocation"_s, ns + u" QwartEmEs.xsd"_s);
    root.setAttribute(u"xmlns:z"_s, ns);

    data::DataSet& title = *dmQuarter().adodsTryTable;
    title.close();
    title.setCommandText(u"select * from titlist"_s);
    title.open();
    const bool hasTitle = title.recNo() > 0;
    auto titleField = [&](const QString& name) -> std::optional<data::Field> {
        return hasTitle ? title.findField(name) : std::nullopt;
    };

    const QString edrpou = Selection::instance().edrpou.isEmpty() ? Edrpou : Selection::instance().edrpou;
    root.setAttribute(u"D_EDRPOU"_s, edrpou);
    const auto name = titleField(u"e_name"_s);
    root.setAttribute(u"D_NAME"_s, TextToXmlAttr(name ? name->value().toString() : QString()));
    root.setAttribute(u"STD"_s, std_);
    root.setAttribute(u"FID"_s, fid);
    root.setAttribute(u"NREG"_s, u"False"_s);
    root.setAttribute(u"TTYPE"_s, u"010"_s);
    if (ZvitGod >= NewEditionYear2) {
        const auto regDate = titleField(u"REGDATE"_s);
        const QDate d = regDate && !regDate->isNull() ? regDate->asDate() : QDate();
        root.setAttribute(u"REGDATE"_s, d.isValid() ? d.toString(u"yyyy-MM-dd"_s) + u"T00:00:00"_s : QString());
        const auto regNum = titleField(u"REGNUM"_s);
        root.setAttribute(u"REGNUM"_s, regNum ? regNum->value().toString() : QString());
    }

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

    // One Report.xml remains, spelt as the program spells it.
    const files::Path dir = files::toPath(folder);
    std::error_code ec;
    QList<files::Path> otherSpellings;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const QString n = files::fromPath(it->path().filename());
        if (n != u"Report.xml"_s && n.compare(u"Report.xml"_s, Qt::CaseInsensitive) == 0)
            otherSpellings.append(it->path());
    }
    doc.save(dir / "Report.xml");
    for (const files::Path& p : otherSpellings)
        std::filesystem::remove(p, ec);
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
        for (const xml::Element& row : Node.children()) {
            if (!row.hasAttributes())
                break;
            const QString code = row.attributeValue(u"ITEMCODE"_s);
            const QString existText = row.attributeValue(u"ITEMEXIST"_s).trimmed();
            bool isInt = false;
            const int exist = existText.toInt(&isInt);
            if (!isInt)
                throw PlatformError(u"Report.xml: ITEMEXIST \"%1\" of %2 is not an integer"_s.arg(existText, code));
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
}

} // namespace vz
