/*
 * Turns report datasets into the elements and rows of the regulator's XML and reads a quarterly
 * report back into datasets. On the way out the table name is settled first, then each field
 * passes the renames, the form's own conversion and the skip rules held in the tables at the top,
 * and its value is formatted by kind. On the way in the root is checked for schema and issuer,
 * then the rows of the table's element are appended as records. When writing, ZvitKv picks the
 * rules: 0 means an annual report, a positive number a quarterly one. A whole report is read into
 * staged copies, which are committed after the reading has succeeded.
 */
#include "framework/XmlTables.h"

#include "framework/DataModules.h"
#include "framework/MessageBoxes.h"
#include "framework/StagedFolder.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/Settings.h"
#include "platform/data/FieldValues.h"

#include <QDate>
#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace vz {

namespace xmlnames {

namespace {

using K = ReportKind;

// Matched on the dataset name without its first five characters. The new name is also the one the
// field renames, skips and date rules are matched against, so an annual OmpTitlist falls under the
// rules for Titlist.
const TableRename kTableRenames[] = {
    {"Pohidcp", K::Annual, "Pohid_cp"},
    {"OmpTitlist", K::Annual, "Titlist"},
    {"Urosob", K::Annual, "Urosob_o"},
    {"Titlist1", K::Quarterly, "Titlist"},
};

// The flag after the table name makes the match ignore case. Only the dataset's side is
// upper-cased then, so such an entry must spell its table in capitals; the others must match the
// dataset's spelling exactly.
const FieldRename kFieldRenames[] = {
    {"Titlist", false, K::Annual, "FST_PZMS", "FST_PZMSFZ"},
    {"Titlist", false, K::Annual, "ROZM_PUB", "ROZM_PUBL"},
    {"Titlist", false, K::Annual, "ROZM_PRI", "ROZM_PRIV"},
    {"Audit", false, K::Annual, "EDRPOUAU", "EDRPOUAUD"},
    {"Audit", false, K::Annual, "CHMB_QSN", "CHMB_QSNM"},
    {"Audit", false, K::Annual, "CHMB_QSD", "CHMB_QSDT"},
    {"Audit", false, K::Annual, "AUD_REPF", "AUD_REPFID"},
    {"Audit", false, K::Annual, "AUD_REPS", "AUD_REPSTD"},
    {"Audit", false, K::Annual, "AUD_SVCN", "AUD_SVCNM"},
    {"Audit", false, K::Annual, "AUD_SVCD", "AUD_SVCDT"},
    {"Auditinfo", false, K::Annual, "EDRPOUAU", "EDRPOUAUD"},
    {"Auditinfo", false, K::Annual, "CHMB_QSN", "CHMB_QSNM"},
    {"Auditinfo", false, K::Annual, "CHMB_QSD", "CHMB_QSDT"},
    {"Auditinfo", false, K::Annual, "AUD_REPF", "AUD_REPFID"},
    {"Auditinfo", false, K::Annual, "AUD_REPS", "AUD_REPSTD"},
    {"Auditinfo", false, K::Annual, "AUD_SVCN", "AUD_SVCNM"},
    {"Auditinfo", false, K::Annual, "AUD_SVCD", "AUD_SVCDT"},
    {"CORP_OU1", true, K::Any, "OUP_Q18W", "OUP_Q18VW"},
    {"CORP_OU1", true, K::Any, "OUP_Q18C", "OUP_Q18CS"},
    {"CORP_ZZA", true, K::Any, "ZZA_SVB", "ZZA_Q8A_SVB"},
    {"CORP_ZZA", true, K::Any, "ZZA_EXA", "ZZA_Q8A_EXA"},
    {"CORP_ZZA", true, K::Any, "ZZA_AUC", "ZZA_Q8A_AUC"},
    {"CORP_ZZA", true, K::Any, "ZZA_CPH", "ZZA_Q8A_CPH"},
    {"CORP_ZZA", true, K::Any, "ZZA_OTH", "ZZA_Q8A_OTH"},
    {"CORP_ZZA", true, K::Any, "ZZA_ORD", "ZZA_Q8B_ORD"},
    {"CORP_ZZA", true, K::Any, "ZZA_EXO", "ZZA_Q8B_EXO"},
    {"CORP_OU3", true, K::Any, "OUP_Q60W", "OUP_Q60VW"},
    {"UROSOB_F", true, K::Quarterly, "FND_EDRP", "FND_EDRPOU"},
    {"VSHQTY", true, K::Quarterly, "NV_CP_VT", "NV_CP_VRT"},
    {"AUDITQ", true, K::Quarterly, "EDRPOUAU", "EDRPOUAUD"},
};

// Compared with the field name after renaming and the form's conversion, so an entry must give the
// name used in the XML. The table name is matched with regard to case.
const FieldSkip kFieldSkips[] = {
    {"Bp73_a", K::Any, "FILL_00"},
    {"Bp73k_a", K::Any, "FILL_00"},
    {"Fp73", K::Any, "FST_OZN"},
    {"Fp73k", K::Any, "FST_OZN"},
    // Values the regulator takes from its own register in a quarterly report.
    {"Oblig", K::Quarterly, "FV_OBL"},
    {"Oblig_z", K::Quarterly, "FV_OBLIG"},
    {"Papery_a", K::Quarterly, "FV_STOCK"},
    {"Titlist", K::Quarterly, "E_NAME"},
    {"Titlist", K::Quarterly, "REGNUM"},
    {"Titlist", K::Quarterly, "REGDATE"},
    {"Garfin", K::Quarterly, "G_PATH"},
    // ... and in an annual one.
    {"Titlist", K::Annual, "E_NAME"},
    {"Titlist", K::Annual, "REGNUM"},
    {"Titlist", K::Annual, "REGDATE"},
    {"Titlist", K::Annual, "E_TYPE"},
    {"Papery_a", K::Annual, "FV_STOCK"},
    {"Oblig_pr", K::Annual, "FV_OBL"},
    {"Oblig_dk", K::Annual, "FV_OBL"},
    {"Oblig_ts", K::Annual, "FV_OBL"},
    {"Sert_fon", K::Annual, "FV_SF"},
};

// Table names here stand in capitals because the dataset's name is upper-cased before the
// comparison. A date field not listed gets a midnight time after it.
const DateOnlyField kDateOnlyFields[] = {
    {"ISBB", "DATE"}, {"ISFB", "DATE"}, {"ISPZ", "DATE"}, {"ISSD", "DATE"},
    {"ISVK", "DATE"}, {"ISRD", "DATE"}, {"ISRI", "DATE"}, {"ISBB", "DATE1"},
};

// Each entry gives the code of a contents row, whether that row stays, a new code for it if any,
// and the annual datasets that add rows of their own. DTSOWNER is thus replaced by four rows,
// DTSDYVIDEND stays and gains one, and DTSPRIM, with no datasets, just disappears.
const TocItemRule kTocItemRules[] = {
    {"DTSZOBOVYAZ", true, nullptr,
     {"adodsZ_kredit", "adodsZ_oblig", "adodsZ_poh", "adodsZ_fon", "adodsZ_vkl", "adodsZ_icp",
      "adodsZ_invest", "adodsZ_podat", "adodsZ_find", "adodsZ_insh"}},
    {"DTSEMOWSC", true, nullptr, {"adodsEmowscall"}},
    {"DTSEMOWEQ", true, nullptr, {"adodsEmoweqall"}},
    {"DTSOWNER", false, nullptr, {"adodsOwner_ur", "adodsOwner_fz", "adodsOwfz_all", "adodsVlasn_tpr"}},
    {"DTSHOLDCH1", false, nullptr, {"adodsHoldch", "adodsHoldchctl"}},
    {"DTSHOLDCH2", false, nullptr, {}},
    {"DTSHOLDCH3", false, nullptr, {}},
    {"DTSDYVIDEND", true, nullptr, {"adodsDyvidpay"}},
    {"DTSO_FON", false, nullptr, {"adodsO_fon_ur", "adodsOfon_all"}},
    {"DTSFIN", true, "FIN", {}},
    {"DTSPRIM", false, nullptr, {}},
};

} // namespace

bool appliesTo(ReportKind kind, int ZvitKv)
{
    // Quarter 2 matches Quarterly and 0 matches Annual; Any matches whatever the quarter.
    switch (kind) {
    case ReportKind::Quarterly:
        return ZvitKv > 0;
    case ReportKind::Annual:
        return ZvitKv == 0;
    case ReportKind::Any:
        break;
    }
    return true;
}

// These spans view static arrays, so they stay valid for the whole run.
std::span<const TableRename> tableRenames() { return kTableRenames; }
std::span<const FieldRename> fieldRenames() { return kFieldRenames; }
std::span<const FieldSkip> fieldSkips() { return kFieldSkips; }
std::span<const DateOnlyField> dateOnlyFields() { return kDateOnlyFields; }
std::span<const TocItemRule> tocItemRules() { return kTocItemRules; }

} // namespace xmlnames

namespace {

using data::FieldKind;

const QString kRow = u"z:row"_s;
// Added when a date is written and taken off again in readDate, so both sides must use the same
// text.
const QString kDateTimeSuffix = u"T00:00:00"_s;

bool isDateKind(FieldKind k)
{
    return k == FieldKind::Date || k == FieldKind::DateTime;
}

QString isoDate(const QVariant& v)
{
    return data::values::toDate(v).toString(u"yyyy-MM-dd"_s);
}

QString xmlFloat(const QString& displayText)
{
    // The XML takes a decimal point: a displayed 12,5 becomes 12.5.
    return QString(displayText).replace(u',', u'.');
}

QString renamedField(const QString& table, int ZvitKv, const QString& name)
{
    const QString upperTable = table.toUpper();
    for (const xmlnames::FieldRename& r : xmlnames::fieldRenames()) {
        // Field names are compared with regard to case even when the table is not, so `name` has
        // to arrive in capitals.
        const bool sameTable = r.anyCase ? upperTable == QLatin1String(r.table) : table == QLatin1String(r.table);
        if (sameTable && xmlnames::appliesTo(r.kind, ZvitKv) && name == QLatin1String(r.field))
            return QString::fromLatin1(r.attribute);
    }
    return name;
}

bool isKeyField(const QString& name)
{
    // A substring search in one text. An empty name would be found in it, which is why callers
    // drop empty names before asking.
    return QLatin1String(xmlnames::KeyFieldsText).contains(name.toLower());
}

bool isSkipped(const QString& table, int ZvitKv, const QString& name)
{
    for (const xmlnames::FieldSkip& s : xmlnames::fieldSkips()) {
        if (table == QLatin1String(s.table) && name == QLatin1String(s.field) && xmlnames::appliesTo(s.kind, ZvitKv))
            return true;
    }
    return false;
}

bool isDateOnly(const QString& table, const QString& name)
{
    const QString upperTable = table.toUpper();
    for (const xmlnames::DateOnlyField& f : xmlnames::dateOnlyFields()) {
        if (upperTable == QLatin1String(f.table) && name == QLatin1String(f.field))
            return true;
    }
    return false;
}

bool hasPersonalId(const QString& upperName)
{
    // Matches the marker anywhere in the name, so prefixed fields are caught as well; the name
    // must already be in capitals.
    return upperName.contains(u"RNOKP"_s) || upperName.contains(u"UNZR"_s);
}

// FST_OZN of the balance, which the regulator wants on the row of the income statement.
QString balanceFstOzn(int ZvitKv)
{
    // With no data modules, or with the balance closed or empty, the result is an empty text and
    // the caller then writes no attribute.
    if (!DataModules::exist())
        return {};
    data::DataSet* bp = ZvitKv > 0 ? dmQuarter().ds(u"adodsBp_a"_s) : dmAnnual().ds(u"adodsBp_a"_s);
    if (!bp || !bp->isActive() || bp->isEmpty())
        return {};
    const std::optional<data::Field> f = bp->findField(u"FST_OZN"_s);
    return f ? f->displayText() : QString();
}

bool isConsolidatedTitlist(const QString& table, int ZvitKv)
{
    return ZvitKv > 0 && table == u"Titlist" && DataModules::exist() && dmQuarter().IsConsolidated;
}

const xmlnames::TocItemRule* tocRule(const QString& itemCode)
{
    // No match means the contents row is written as it stands.
    for (const xmlnames::TocItemRule& r : xmlnames::tocItemRules()) {
        if (itemCode == QLatin1String(r.itemCode))
            return &r;
    }
    return nullptr;
}

// Adds the fields of the first row of `ds` to `row` by the rules of the merged statement rows.
void addMergedFields(tBaseForm& form, const QString& table, data::DataSet& ds, xml::Element row, bool withSpecialCases)
{
    // A merged row has room for one record, so only the first is read; an empty or closed dataset
    // adds nothing.
    if (!ds.isActive() || ds.recordCount() == 0)
        return;
    const QString upperTable = table.toUpper();
    const QList<data::FieldInfo>& fields = ds.fieldDefs();
    for (int f = 0; f < fields.size(); ++f) {
        const data::FieldInfo& info = fields[f];
        const QString name = info.name.toUpper();
        // The form's conversion serves only as a filter here: an empty answer drops the field,
        // while any other answer is ignored and the attribute keeps the dataset's field name.
        // Renames and skip rules are not applied to merged rows.
        if (form.ConvertFNToXml(table, name).isEmpty())
            continue;
        const QVariant v = ds.rowValue(0, f);
        const QString text = data::values::displayText(info.kind, v);
        if (text.isEmpty() || isKeyField(name))
            continue;
        // Written as 2024-03-31, where the next branch would give 2024-03-31T00:00:00. The test
        // must stand before the general date branch to take effect.
        if (withSpecialCases && upperTable == u"ISVK" && name == u"DATE" && isDateKind(info.kind))
            row.setAttribute(name, isoDate(v));
        else if (isDateKind(info.kind))
            row.setAttribute(name, isoDate(v) + kDateTimeSuffix);
        else if (info.kind == FieldKind::Float)
            row.setAttribute(name, xmlFloat(text));
        else if (withSpecialCases && table == u"Bp" && name == u"KFV")
            row.setAttribute(u"KOPFG"_s, text);
        else
            row.setAttribute(name, TextToXmlAttr(text));
    }
}

} // namespace

bool& NoRNOKPP()
{
    // One flag for the whole process, handed out by reference so that callers can set it.
    // DataSetToXML heeds it for annual reports only.
    static bool flag = false;
    return flag;
}

QString XmlTableName(const QString& componentName, int ZvitKv)
{
    // Drops the five characters of the "adods" prefix. In an annual report adodsPohidcp becomes
    // Pohidcp and then Pohid_cp; in a quarterly one it stays Pohidcp.
    const QString table = componentName.mid(5);
    for (const xmlnames::TableRename& r : xmlnames::tableRenames()) {
        if (table == QLatin1String(r.table) && xmlnames::appliesTo(r.kind, ZvitKv))
            return QString::fromLatin1(r.xmlTable);
    }
    return table;
}

QString XmlElementName(const QString& table)
{
    // The one name that is neither upper-cased nor given the DTS prefix; Pohid_cp, for example,
    // gives z:DTSPOHID_CP.
    if (table == u"Extparts")
        return u"z:extparts"_s;
    return u"z:DTS"_s + table.toUpper();
}

QString TextToXmlAttr(const QString& text)
{
    // XML 1.0 does not allow these four control characters, even escaped. Three get a printable
    // substitute and the last is removed, so "A", character 7, "B" is written as "A-B".
    QString s = text;
    s.replace(QChar(7), u'-');
    s.replace(QChar(17), u'"');
    s.replace(QChar(21), u' ');
    s.remove(QChar(31));
    return s;
}

xml::Element DataSetToXML(tBaseForm& form, data::DataSet& ds, xml::Element parent, bool WithRows)
{
    const int kv = form.ZvitKv;
    const bool annual = kv == 0;
    const QString table = XmlTableName(ds.name(), kv);
    // Appended before the check below, so a table without rows, or one that is not open, still has
    // its empty element in the report. The result is `parent`, not this new element.
    xml::Element element = parent.appendChild(XmlElementName(table));
    if (!WithRows || !ds.isActive())
        return parent;

    const bool isFp = table == u"Fp";
    const bool isToc = table == u"Toc";
    // Read once before the loop, as the same balance value goes on each row of the income
    // statement.
    const QString fpOzn = isFp ? balanceFstOzn(kv) : QString();
    const bool consolidated = isConsolidatedTitlist(table, kv);
    const QLatin1String consolidatedFields(xmlnames::ConsolidatedTitlistText);
    const QList<data::FieldInfo>& fields = ds.fieldDefs();
    // Looked up for the contents table alone; with no such field the contents rules below are
    // passed over.
    const std::optional<data::Field> itemCodeField = isToc ? ds.findField(u"ITEMCODE"_s) : std::nullopt;

    const int rows = ds.recordCount();
    for (int r = 0; r < rows; ++r) {
        xml::Element row = element.appendChild(kRow);
        for (int f = 0; f < fields.size(); ++f) {
            const data::FieldInfo& info = fields[f];
            QString name = info.name.toUpper();
            // Tested on the dataset's own field name, before a rename or the form's conversion
            // could hide the marker.
            if (annual && NoRNOKPP() && hasPersonalId(name))
                continue;
            // The order matters: the form is asked about the renamed field, and the key and skip
            // tests below see the form's answer. In an annual Audit, EDRPOUAU reaches the form as
            // EDRPOUAUD.
            name = renamedField(table, kv, name);
            name = form.ConvertFNToXml(table, name);
            if (name.isEmpty())
                continue;
            const QVariant v = ds.rowValue(r, f);
            const QString text = data::values::displayText(info.kind, v);
            // Empty values give no attribute at all, so a row can end up with none and be removed
            // below.
            if (text.isEmpty() || isKeyField(name) || isSkipped(table, kv, name))
                continue;
            // A consolidated quarterly title page leaves out the fields named in this text; like
            // the key test, it is a substring search.
            if (consolidated && consolidatedFields.contains(name))
                continue;

            // The kind is tested before the special KOPFG case, so ZKGNG gets that name only when
            // it is neither a date nor a float.
            if (isDateKind(info.kind))
                row.setAttribute(name, isDateOnly(table, name) ? isoDate(v) : isoDate(v) + kDateTimeSuffix);
            else if (info.kind == FieldKind::Float)
                row.setAttribute(name, xmlFloat(text));
            else if (table == u"F5_shark" && name == u"ZKGNG")
                row.setAttribute(u"KOPFG"_s, text);
            else
                row.setAttribute(name, TextToXmlAttr(text));
        }
        // The Fp table's own FST_OZN is on the skip list, so the balance's value is the one
        // written. It is set before the row is tested for attributes, so a row with nothing else
        // is kept for it.
        if (isFp && !fpOzn.isEmpty())
            row.setAttribute(u"FST_OZN"_s, fpOzn);
        bool kept = row.hasAttributes();
        if (!kept)
            element.removeChild(row);

        if (isToc && itemCodeField) {
            // Taken from the dataset and not from the XML row, which may have been removed just
            // above; the rule's extra rows are added even then.
            const QString code = data::values::displayText(FieldKind::String, ds.rowValue(r, itemCodeField->index()));
            if (const xmlnames::TocItemRule* rule = tocRule(code)) {
                if (kept && rule->renamedCode)
                    row.setAttribute(u"ITEMCODE"_s, QString::fromLatin1(rule->renamedCode));
                // `kept` guards against removing a row twice: one without attributes has already
                // left the element.
                if (kept && !rule->keepRow)
                    element.removeChild(row);
                // The extra rows are appended while the loop stands at their contents item, so
                // they come before the rows of later items.
                for (const char* name : rule->datasets) {
                    // The array has a fixed size and its unused places are null, so the first null
                    // ends the list.
                    if (!name)
                        break;
                    data::DataSet* extra = dmAnnual().ds(QString::fromLatin1(name));
                    // A misspelt name in the rules stops the export here instead of silently
                    // leaving out a contents row.
                    if (!extra)
                        throw PlatformError(u"Модуль даних річного звіту не має набору даних "_s + QLatin1String(name));
                    WriteTocItemRow(element, *extra);
                }
            }
        }
    }
    return parent;
}

void WriteTocItemRow(xml::Element parent, data::DataSet& ds)
{
    xml::Element row = parent.appendChild(kRow);
    // Built from the dataset's own name, without the table renames: adodsOwner_ur gives
    // DTSOWNER_UR.
    row.setAttribute(u"ITEMCODE"_s, u"DTS"_s + ds.name().mid(5).toUpper());
    // A closed dataset counts as having no rows, so the item is still listed, with ITEMEXIST 0.
    const bool hasRows = ds.isActive() && ds.recordCount() > 0;
    row.setAttribute(u"ITEMEXIST"_s, hasRows ? u"1"_s : u"0"_s);
}

xml::Element MergedRowToXML(tBaseForm& form, const QString& table, data::DataSet& first,
                            data::DataSet* second, xml::Element parent, bool WithRows)
{
    // Merges the first records of up to two datasets into a single row under one element. The
    // element stays even when no row is asked for or the row comes out empty.
    xml::Element element = parent.appendChild(u"z:DTS"_s + table.toUpper());
    if (!WithRows)
        return parent;
    xml::Element row = element.appendChild(kRow);
    addMergedFields(form, table, first, row, true);
    // The special cases for ISVK and Bp hold for the first dataset only.
    if (second)
        addMergedFields(form, table, *second, row, false);
    if (!row.hasAttributes())
        element.removeChild(row);
    return parent;
}

// --- Reading a quarterly Report.xml ---

namespace {

const QString kLoadError = u"Помилка при завантаженні файлу: "_s;

double readNumber(const QString& attributeText)
{
    // Points become commas before parsing, so 12.5 is read as 12,5. A text such as 1.234,5 turns
    // into 1,234,5, has two commas and is refused with an exception.
    const QString text = QString(attributeText).replace(u'.', u',');
    // One decimal comma at most, as the program's number conversion reads it.
    const std::optional<double> n = text.count(u',') <= 1 ? fmt::ParseNumber(text) : std::nullopt;
    if (!n)
        throw PlatformError(u"'"_s + text + u"' не є правильним числом"_s);
    return *n;
}

QDate readDate(const QString& attributeText)
{
    const QString text = QString(attributeText).remove(kDateTimeSuffix).trimmed();
    // The ISO form is tried first, so 2024-03-31T00:00:00 is read once its time is cut off; the
    // program's own date format is the fallback. A text that fits neither throws.
    QDate d = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!d.isValid())
        d = fmt::StrToDate(text);
    if (!d.isValid())
        throw PlatformError(u"'"_s + text + u"' не є правильною датою"_s);
    return d;
}

void setKeyField(data::DataSet& ds, const QString& name, const QVariant& value)
{
    // Not every table has each of these fields, so a missing one is passed over.
    if (const std::optional<data::Field> f = ds.findField(name))
        f->setValue(value);
}

void readRow(tBaseForm& form, const QString& upperTable, const xml::Element& row, data::DataSet& ds)
{
    // These values come from the open form and are set before the attributes are read.
    setKeyField(ds, u"E_EDRPOU"_s, form.Edrpou);
    setKeyField(ds, u"ZVIT_GOD"_s, form.ZvitGod);
    setKeyField(ds, u"ZVIT_KV"_s, form.ZvitKv);
    const bool personP = upperTable == u"PERSON_P";
    for (const QString& attribute : row.attributeNames()) {
        QString fieldName = attribute;
        // The file's attribute is one letter longer than the field it goes to in this table;
        // without the mapping it would find no field and be dropped.
        if (personP && attribute.compare(u"PO_EDRPOU"_s, Qt::CaseInsensitive) == 0)
            fieldName = u"PO_EDRPO"_s;
        const std::optional<data::Field> f = ds.findField(fieldName);
        // Attributes without a field of that name are ignored, so extra ones in the file do not
        // stop the loading.
        if (!f)
            continue;
        const QString text = row.attributeValue(attribute);
        switch (f->kind()) {
        case FieldKind::String:
        case FieldKind::Memo:
            f->setValue(text);
            break;
        case FieldKind::SmallInt:
        case FieldKind::Integer:
        case FieldKind::Float:
            // Whole-number fields go through the same conversion and are handed over as a double.
            f->setValue(readNumber(text));
            break;
        case FieldKind::Date:
            f->setValue(readDate(text));
            break;
        case FieldKind::DateTime:
            // A date-time field gets midnight, since readDate yields a date alone.
            f->setValue(QDateTime(readDate(text), QTime(0, 0)));
            break;
        default:
            break;
        }
    }
}

} // namespace

// Built when asked for: tables of cases in other units take them while the program starts.
QString WrongSchemaText()
{
    return u"Структура report.xml не відповідає схемі проміжної регулярної інформації. "
           u"Завантажити інформацію неможливо."_s;
}

QString OtherIssuerText()
{
    return u"Проміжна регулярна інформація, що завантажується, відноситься до іншого "
           u"емітента цінних паперів. Завантажити інформацію неможливо."_s;
}

std::optional<QString> ReportXmlRefusal(const xml::Element& root, const QString& ns, const QString& edrpou)
{
    // The schema is checked first, so a file of another kind is reported as such and not as
    // another issuer's report. An empty result means the report may be loaded.
    if (root.attributeValue(u"xmlns:z"_s) != ns)
        return WrongSchemaText();
    if (root.attributeValue(u"D_EDRPOU"_s) != edrpou)
        return OtherIssuerText();
    return std::nullopt;
}

QString RefusedReportXmlText(const QString& file, const QString& element, const QString& reason)
{
    // The text promises that the tables are unchanged, so it fits only failures that come before
    // anything is written to the report folder.
    return faults::fileFault(u"Не вдалося завантажити звіт з файлу"_s, file,
                             u"елемент "_s + element + u": "_s + reason)
           + u"\nТаблиці звіту залишено без змін."_s;
}

bool ReadReportXmlWhole(const QString& folder, const QString& file,
                        const std::function<void(const QString& copies, QString& element)>& read)
{
    // Created outside the try block, as commit is called outside it: failures in copying or moving
    // files go on to the caller as exceptions, while failures in reading are shown here.
    StagedFolder stage(folder);
    QString element;
    try {
        // The callback must write to the copies and not to `folder`, and have its changes on disk
        // when it returns, because commit compares and moves files. It keeps `element` up to date
        // so that the message can name the place where reading stopped.
        read(stage.path(), element);
    } catch (const std::exception& e) {
        msg::error(RefusedReportXmlText(file, element, msg::errorText(e)));
        // Leaving without commit drops the copies together with `stage`.
        return false;
    }
    stage.commit();
    return true;
}

QString SkippedElementsText(const QStringList& elementNames)
{
    return u"У файлі Report.xml пропущено елементи, назви яких не є іменами таблиць звіту: "_s
           + elementNames.join(u", "_s);
}

bool ReadTableFromQuarterXMLFile(tBaseForm& form, const QString& file, const QString& table,
                                 bool ClearFirst, data::DataSet& ds)
{
    const files::Path path = files::toPath(file);
    // A bare file name has no parent path, so it is looked for in the current folder.
    const files::Path dir = path.has_parent_path() ? path.parent_path() : files::Path(".");
    const std::optional<files::Path> found = files::findEntry(dir, files::fromPath(path.filename()));
    std::error_code ec;
    // A missing file gives false without a message; one that is there but cannot be loaded is
    // shown to the user below.
    if (!found || !std::filesystem::is_regular_file(*found, ec))
        return false;
    xml::Document doc;
    try {
        doc = xml::Document::load(*found);
    } catch (const PlatformError& e) {
        msg::error(kLoadError + e.message(), msg::Buttons::Ok);
        return false;
    }
    // Called outside the try block, so a bad number or date in a row reaches the caller as an
    // exception.
    return ReadTableFromQuarterXML(form, doc, table, ClearFirst, ds);
}

bool ReadTableFromQuarterXML(tBaseForm& form, const xml::Document& doc, const QString& table,
                             bool ClearFirst, data::DataSet& ds)
{
    const xml::Element root = doc.documentElement();
    // Checked for each table, because this function can be called on its own with a document
    // already loaded.
    if (const std::optional<QString> refusal = ReportXmlRefusal(root, settings::regulatorNamespace(), form.Edrpou)) {
        msg::warning(*refusal, msg::Buttons::Ok);
        return false;
    }
    const QString upperTable = table.toUpper();
    const xml::Element element = root.firstChild(u"z:DTS"_s + upperTable);
    if (!element)
        return false;
    const QList<xml::Element> rows = element.children();
    if (rows.isEmpty())
        return false;

    // Old records are deleted only after the element is known to have rows, so a table absent from
    // the file keeps its contents even with ClearFirst.
    if (ClearFirst) {
        ds.first();
        while (!ds.isEmpty())
            ds.deleteRecord();
    }
    for (const xml::Element& row : rows) {
        // A row without attributes ends the reading with false; the rows before it have been
        // posted by then.
        if (!row.hasAttributes())
            return false;
        // Appended, so the rows keep the order of the file.
        ds.append();
        try {
            readRow(form, upperTable, row, ds);
        } catch (...) {
            // Discards the half-filled record before the exception goes on, so that it is not left
            // pending in the dataset.
            ds.cancel();
            throw;
        }
        ds.post();
    }
    return true;
}

} // namespace vz
