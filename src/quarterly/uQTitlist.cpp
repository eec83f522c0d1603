#include "quarterly/uQTitlist.h"

#include "framework/Selection.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <optional>

using namespace Qt::StringLiterals;

namespace vz {

namespace xmlreadnames {

namespace {

// A balance sheet or a statement whose rows hold the fields of two tables.
struct StatementTargets {
    const char* key;
    const char* tables[2];
};

const StatementTargets kStatementTargets[] = {
    {"BP", {"Bp_a", "Bp_p"}},
    {"BM", {"Bm_a", "Bm_p"}},
    {"BMS", {"Bms_a", "Bms_p"}},
    {"BM48", {"Bm48_a", "Bm48_p"}},
    {"BMS48", {"Bms48_a", "Bms48_p"}},
    {"RK", {"Rk_1", "Rk_2"}},
    {"VK_1", {"Vk_1", "Vk_2"}},
    {"VK_2", {"Vk_3", nullptr}},
    {"VK73K", {"VK73K", "VK73K2"}},
    {"F5_BA", {"F5_BA", nullptr}},
    {"F5_BA1", {"F5_BA", nullptr}},
    {"F5_FRBA1", {"F5_FRBA1", "F5_FRBA2"}},
    {"FB_SD1", {"Fb_sd", nullptr}},
    {"ISVK", {"ISVK", "ISVK_ADD"}},
    {"IFRSPRIMK", {"IFRSPRMK", nullptr}},
};

} // namespace

namespace {

using K = xmlnames::ReportKind;

// The regulator's element names that are longer than a dBase table name may be.
const TableName kTableNames[] = {
    {"auditinfo", "Auditinf"},     {"vlasn_tpr", "vlasntpr"},     {"emoweqall", "emoweqal"},
    {"emowscall", "emowscal"},     {"holdchctl", "holdchct"},     {"corpzzbory_r", "czzboryr"},
    {"corpvzbory_r", "cvzboryr"},  {"corpssk_r", "csskr"},        {"corppzr_or", "cpzror"},
    {"corppkzr_or", "cpkzror"},    {"corpzvtrada", "czvtrada"},   {"corpssk_v", "csskv"},
    {"corppzv_or", "cpzvor"},      {"corppkzv_or", "cpkzvor"},    {"corpovo_pr", "covopr"},
    {"corpzvtviko", "czvtviko"},   {"corpskr_rd", "cskrrd"},      {"corpooh_vk", "coohvk"},
    {"corpovzp_a", "covzpa"},      {"corpopu_ga", "copuga"},      {"corpppz_po", "cppzpo"},
    {"corpvcvorp", "cvcvorp"},     {"corppriosob", "cpriosob"},   {"corpinrorad", "cinrorad"},
    {"corpsubaud", "csubaud"},     {"corpdiyrfp", "cdiyrfp"},     {"vla_cship", "vlacship"},
    {"org_cship", "orgcship"},     {"org_cship_ur", "ocshipur"},  {"vla_registr", "vregistr"},
    {"org_cont_f", "orgcontf"},    {"org_filia", "orgfilia"},     {"org_zasn_ur", "ozasnur"},
    {"corp_registr", "cregistr"},  {"dyvidend_p", "dyvidenp"},
};

// The regulator's attribute names that are longer than a dBase field name may be, and the
// renames of the writers and of the sections' ConvertFNToXml, read back.
const AttributeName kAttributeNames[] = {
    {"TITLIST", K::Any, "FST_PZMSFZ", "FST_PZMS"},
    {"TITLIST", K::Any, "ROZM_PUBL", "ROZM_PUB"},
    {"TITLIST", K::Any, "ROZM_PRIV", "ROZM_PRI"},
    {"TITLIST", K::Any, "ARM_EDRPOU", "ARM_EDRP"},
    {"TITLIST", K::Any, "ARM_LICNUM", "ARM_LICN"},
    {"TITLIST", K::Any, "APA_EDRPOU", "APA_EDRP"},
    {"TITLIST", K::Any, "APA_LICNUM", "APA_LICN"},

    {"AUDIT", K::Any, "EDRPOUAUD", "EDRPOUAU"},
    {"AUDIT", K::Any, "CHMB_QSNM", "CHMB_QSN"},
    {"AUDIT", K::Any, "CHMB_QSDT", "CHMB_QSD"},
    {"AUDIT", K::Any, "AUD_REPFID", "AUD_REPF"},
    {"AUDIT", K::Any, "AUD_REPSTD", "AUD_REPS"},
    {"AUDIT", K::Any, "AUD_SVCNM", "AUD_SVCN"},
    {"AUDIT", K::Any, "AUD_SVCDT", "AUD_SVCD"},
    {"AUDITINF", K::Any, "EDRPOUAUD", "EDRPOUAU"},
    {"AUDITINF", K::Any, "CHMB_QSNM", "CHMB_QSN"},
    {"AUDITINF", K::Any, "CHMB_QSDT", "CHMB_QSD"},
    {"AUDITINF", K::Any, "AUD_REPFID", "AUD_REPF"},
    {"AUDITINF", K::Any, "AUD_REPSTD", "AUD_REPS"},
    {"AUDITINF", K::Any, "AUD_SVCNM", "AUD_SVCN"},
    {"AUDITINF", K::Any, "AUD_SVCDT", "AUD_SVCD"},
    {"AUDITQ", K::Quarterly, "EDRPOUAUD", "EDRPOUAU"},
    {"AUDITQ", K::Quarterly, "CHMB_QSNM", "CHMB_QSN"},
    {"AUDITQ", K::Quarterly, "CHMB_QSDT", "CHMB_QSD"},
    {"AUDITQ", K::Quarterly, "AUD_REPFID", "AUD_REPF"},
    {"AUDITQ", K::Quarterly, "AUD_REPSTD", "AUD_REPS"},
    {"AUDITQ", K::Quarterly, "AUD_SVCNM", "AUD_SVCN"},
    {"AUDITQ", K::Quarterly, "AUD_SVCDT", "AUD_SVCD"},

    {"CORP_OU1", K::Any, "OUP_Q18VW", "OUP_Q18W"},
    {"CORP_OU1", K::Any, "OUP_Q18CS", "OUP_Q18C"},
    {"CORP_OU1", K::Any, "OUP_Q18AP", "OU_Q18AP"},
    {"CORP_OU1", K::Any, "OUP_Q18GP", "OU_Q18GP"},
    {"CORP_OU1", K::Any, "OUP_Q18VP", "OU_Q18VP"},
    {"CORP_OU1", K::Any, "OUP_Q18IP", "OU_Q18IP"},
    {"CORP_OU1", K::Any, "OUP_Q30PR", "OU_Q30PR"},
    {"CORP_OU1", K::Any, "OUP_Q30TM", "OU_Q30TM"},
    {"CORP_OU1", K::Any, "OUP_Q31TM", "OU_Q31TM"},
    {"CORP_OU1", K::Any, "OUP_Q31VK", "OU_Q31VK"},
    {"CORP_OU3", K::Any, "OUP_Q60VW", "OUP_Q60W"},
    {"CORP_ZZA", K::Any, "ZZA_Q8A_SVB", "ZZA_SVB"},
    {"CORP_ZZA", K::Any, "ZZA_Q8A_EXA", "ZZA_EXA"},
    {"CORP_ZZA", K::Any, "ZZA_Q8A_AUC", "ZZA_AUC"},
    {"CORP_ZZA", K::Any, "ZZA_Q8A_CPH", "ZZA_CPH"},
    {"CORP_ZZA", K::Any, "ZZA_Q8A_OTH", "ZZA_OTH"},
    {"CORP_ZZA", K::Any, "ZZA_Q8B_ORD", "ZZA_ORD"},
    {"CORP_ZZA", K::Any, "ZZA_Q8B_EXO", "ZZA_EXO"},

    {"UROSOB_F", K::Quarterly, "FND_EDRPOU", "FND_EDRP"},
    {"OCSHIPUR", K::Any, "FND_EDRPOU", "FND_EDRP"},
    {"OZASNUR", K::Any, "FND_EDRPOU", "FND_EDRP"},
    {"VSHQTY", K::Any, "NV_CP_VRT", "NV_CP_VT"},
    {"PERSON_P", K::Any, "PO_EDRPOU", "PO_EDRPO"},

    {"TOC", K::Annual, "ITEMEXIST", "ITEMEXIS"},
    {"UROSOB_O", K::Annual, "SHORT_NAME", "SHORT_NA"},
    {"UROSOB_O", K::Annual, "ST_UPR_IN", "ST_UPRI"},
    {"CP_ZAB", K::Annual, "EDRPOU_ZBP", "EDR_ZBP"},
    {"OS_ZAB", K::Annual, "EDRPOU_ZBP", "EDR_ZBP"},
    {"CHAKTIVY", K::Annual, "SV_RCAK_ZP", "SVRCAKZP"},
    {"CHAKTIVY", K::Annual, "SV_RCAK_PP", "SVRCAKPP"},
    {"CHAKTIVY", K::Annual, "SV_VCAK_ZP", "SVVCAKZP"},
    {"CHAKTIVY", K::Annual, "SV_VCAK_PP", "SVVCAKPP"},
    {"ORGSTR", K::Annual, "OS_STREET", "OS_STREE"},
    {"VLASNTPR", K::Annual, "CHAST_POST", "CHAST_PO"},
    {"AGRCONST", K::Annual, "AGR_VALUE", "AGR_VAL"},

    {"VYKUP", K::Any, "Z_KILK_CP", "ZKILKCP"},
    {"VYKUP", K::Any, "Z_NOM_CP", "ZNOMCP"},
    {"VYKUP", K::Any, "KILK_ATP_V", "KILKATPV"},
    {"VYKUP", K::Any, "Z_VIK_CP_V", "ZVIKCPV"},
    {"VYKUP", K::Any, "Z_NOM_CP_V", "ZNOMCPV"},
    {"VYKUP", K::Any, "Z_VIK_CP_ST", "ZVIKCPST"},
    {"VYKUP", K::Any, "Z_NOM_CP_ST", "ZNOMCPST"},
    {"VYKUP", K::Any, "DAT_VIK_CP", "DATVIKCP"},
    {"VYKUP", K::Any, "DAT_OPL_CP", "DATOPLCP"},
    {"COVOPR", K::Any, "ZT_RNOKPP", "ZT_RNOKP"},
    {"COVOPR", K::Any, "OB_RNOKPP", "OB_RNOKP"},
    {"CSKRRD", K::Any, "OSNOVA_ZT", "OSNOVAZT"},
    {"COOHVK", K::Any, "PR_PIDR_TL", "PRPIDRTL"},
    {"CVCVORP", K::Any, "DTSCORPVCVORP", "CVCVORP"},
    {"VLACSHIP", K::Any, "RUS_CITIZEN", "RUS_CZEN"},
    {"VLA_RES", K::Any, "RUS_CITIZEN", "RUS_CZEN"},
    {"VREGISTR", K::Any, "RUS_CITIZEN", "RUS_CZEN"},
    {"VREGISTR", K::Any, "RUS_CITY_T", "RUSCITYT"},
    {"VREGISTR", K::Any, "RISH_POSP", "RISHPOSP"},
    {"ORG_CONT", K::Any, "OPYS_KONT", "OPYSKONT"},
    {"ZMDEPROZ", K::Any, "ZM_VLDEPR", "ZMVLDEPR"},
    {"CORP_SVB", K::Any, "SV_POSADA", "SV_POSAD"},

    {"MANREPA", K::Any, "FINRISKMAN", "FINRISKM"},
    {"MANREPA", K::Any, "CORPOWNREF", "CORPOWNR"},
    {"MANREPA", K::Any, "CORPVOLREF", "CORPVOLR"},
    {"MANREPA", K::Any, "CORPBEYREF", "CORPBEYR"},
    {"MANREPA", K::Any, "APPDISPROC", "APPDISPR"},
    {"MANREPA", K::Any, "AUTHOFFIC", "AUTHOFFI"},
    {"MANREPA", K::Any, "CGRAUDINF", "CGRAUDIN"},

    {"HOLDCH", K::Any, "VSH_PCT_P", "VSH_PCTP"},
    {"HOLDCH", K::Any, "VRT_PCT_P", "VRT_PCTP"},
    {"HOLDCH", K::Any, "VRO_PCT_P", "VRO_PCTP"},
    {"HOLDCH", K::Any, "VFI_PCT_P", "VFI_PCTP"},
    {"HOLDCH", K::Any, "VRT_ALL_P", "VRT_ALLP"},
    {"HOLDCH", K::Any, "VSH_OWTYP", "VSH_OWTY"},
    {"HOLDCH", K::Any, "VRT_OWTYP", "VRT_OWTY"},
    {"HOLDCH", K::Any, "VOP_OWTYP", "VOP_OWTY"},
    {"HOLDCH", K::Any, "VRI_OWTYP", "VRI_OWTY"},
    {"HOLDCH", K::Any, "PXY_RNOKPP", "PRNOKPP"},
    {"HOLDCHCT", K::Any, "HOLDCH_NN", "HOLDCHNN"},

    // The corporate-governance assessment: each attribute without its last underscore.
    {"CORP_AS", K::Any, "A_ZB_OS_P", "A_ZB_OSP"},
    {"CORP_AS", K::Any, "A_ZB_OS_O", "A_ZB_OSO"},
    {"CORP_AS", K::Any, "A_ZB_BD_P", "A_ZB_BDP"},
    {"CORP_AS", K::Any, "A_ZB_BD_O", "A_ZB_BDO"},
    {"CORP_AS", K::Any, "A_ZB_OU_P", "A_ZB_OUP"},
    {"CORP_AS", K::Any, "A_ZB_OU_O", "A_ZB_OUO"},
    {"CORP_AS", K::Any, "A_ZB_FD_P", "A_ZB_FDP"},
    {"CORP_AS", K::Any, "A_ZB_FD_O", "A_ZB_FDO"},
    {"CORP_AS", K::Any, "A_ZB_ZZ_P", "A_ZB_ZZP"},
    {"CORP_AS", K::Any, "A_ZB_ZZ_O", "A_ZB_ZZO"},
    {"CORP_AS", K::Any, "A_ZB_DR_P", "A_ZB_DRP"},
    {"CORP_AS", K::Any, "A_ZB_DR_O", "A_ZB_DRO"},
    {"CORP_AS", K::Any, "A_ZB_PR_P", "A_ZB_PRP"},
    {"CORP_AS", K::Any, "A_ZB_PR_O", "A_ZB_PRO"},
    {"CORP_AS", K::Any, "A_VA_PV_P", "A_VA_PVP"},
    {"CORP_AS", K::Any, "A_VA_PV_O", "A_VA_PVO"},
    {"CORP_AS", K::Any, "A_PO_RP_P", "A_PO_RPP"},
    {"CORP_AS", K::Any, "A_PO_RP_O", "A_PO_RPO"},
    {"CORP_AS", K::Any, "A_IS_RP_P", "A_IS_RPP"},
    {"CORP_AS", K::Any, "A_IS_RP_O", "A_IS_RPO"},
    {"CORP_AS", K::Any, "A_IS_PS_P", "A_IS_PSP"},
    {"CORP_AS", K::Any, "A_IS_PS_O", "A_IS_PSO"},
    {"CORP_AS", K::Any, "A_IS_AV_P", "A_IS_AVP"},
    {"CORP_AS", K::Any, "A_IS_AV_O", "A_IS_AVO"},
    {"CORP_AS", K::Any, "A_ZB_WWW_P", "A_ZB_WWP"},
    {"CORP_AS", K::Any, "A_ZB_WWW_O", "A_ZB_WWO"},
    {"CORP_AS", K::Any, "A_VA_WWW_P", "A_VA_WWP"},
    {"CORP_AS", K::Any, "A_VA_WWW_O", "A_VA_WWO"},
};

} // namespace

std::span<const TableName> tableNames() { return kTableNames; }
std::span<const AttributeName> attributeNames() { return kAttributeNames; }

QString MapTableName(const QString& name)
{
    const QString lower = name.toLower();
    for (const TableName& t : kTableNames)
        if (lower == QLatin1String(t.element))
            return QString::fromLatin1(t.table);
    return name;
}

QString MapAttributeName(const QString& table, int ZvitKv, const QString& attribute)
{
    const QString upperTable = table.toUpper();
    const QString upper = attribute.toUpper();
    for (const AttributeName& a : kAttributeNames)
        if (upperTable == QLatin1String(a.table) && upper == QLatin1String(a.attribute)
            && xmlnames::appliesTo(a.kind, ZvitKv))
            return QString::fromLatin1(a.field);
    return upper;
}

QString CleanText(const QString& text, bool statements)
{
    QString s = text;
    s.replace(QChar(0x0456), u'i');
    s.replace(QChar(0x0406), u'I');
    if (statements)
        return s;
    s.replace(QChar(0x0491), QChar(0x0433));
    s.replace(QChar(0x0490), QChar(0x0413));
    s.replace(QChar(0x00BB), u'"');
    s.replace(QChar(0x00AB), u'"');
    return s;
}

QString XmlTableKey(const QString& elementName)
{
    if (elementName.toLower() == u"z:extparts")
        return u"extparts"_s;
    return QString(elementName).remove(u"z:DTS"_s).toUpper();
}

QStringList StatementTables(const QString& childKey)
{
    for (const StatementTargets& t : kStatementTargets) {
        if (childKey != QLatin1String(t.key))
            continue;
        QStringList tables;
        for (const char* table : t.tables)
            if (table)
                tables << QString::fromLatin1(table);
        return tables;
    }
    return {childKey};
}

int QuarterOfStd(const QString& std)
{
    static const char* const starts[] = {"01-01", "04-01", "07-01", "10-01"};
    const QString day = std.mid(5, 5);
    for (int q = 0; q < 4; ++q)
        if (day == QLatin1String(starts[q]))
            return q + 1;
    return 0;
}

} // namespace xmlreadnames

namespace {

using data::FieldKind;

const QString kReportXml = u"Report.xml"_s;
const QString kDateTimeSuffix = u"T00:00:00"_s;
// Texts that a table takes only in part.
constexpr int kTextLimit = 254;

bool readerWorks()
{
    const int type = Selection::instance().reportType;
    return type == rtQuarter || type == rtAnnual;
}

bool interimReport()
{
    return Selection::instance().reportType == rtQuarter;
}

// A table name may come from an element of the file; it never leads out of the folder.
void requirePlainName(const QString& table)
{
    if (!files::isPlainFileName(table))
        throw PlatformError(u"\"%1\" is not a table name"_s.arg(table));
}

xml::Document loadReport(const QString& folder)
{
    return xml::Document::load(files::resolve(files::toPath(folder), kReportXml));
}

// One table of the folder, read whole and written back in one step. Its connection is its own:
// the folder need not be the one the data modules point at (an earlier report is converted in a
// temporary folder), and the modules' datasets stay as they are.
class FolderTable {
public:
    FolderTable(const QString& folder, const QString& table) : conn_(u"adocXmlReader"_s), ds_(u"adodsTryTable"_s)
    {
        conn_.setFolder(files::toPath(folder));
        conn_.open();
        ds_.setConnection(&conn_);
        ds_.setCommandText(u"select * from "_s + table);
        ds_.open();
    }

    data::DataSet& ds() { return ds_; }

    void clear()
    {
        ds_.first();
        while (!ds_.isEmpty())
            ds_.deleteRecord();
    }

    // A row of the collected columns; nothing when none was collected.
    void insert(const QList<QPair<int, QVariant>>& columns)
    {
        if (columns.isEmpty())
            return;
        ds_.append();
        for (const auto& [field, value] : columns)
            ds_.field(field).setValue(value);
        ds_.post();
    }

    void write() { ds_.applyUpdates(); }

private:
    data::DbfConnection conn_;
    data::DataSet ds_;
};

bool inFolder(const QString& folder, const QString& table)
{
    data::DbfConnection conn(u"adocXmlReader"_s);
    conn.setFolder(files::toPath(folder));
    return conn.hasTable(table);
}

// The value an attribute gives its field, or nothing for a field of a kind that takes none.
std::optional<QVariant> fieldValue(const data::FieldInfo& f, QString text, bool truncate, bool statements)
{
    switch (f.kind) {
    case FieldKind::String:
    case FieldKind::Memo:
        if (truncate)
            text = text.left(kTextLimit);
        return QVariant(xmlreadnames::CleanText(text, statements));
    case FieldKind::Integer:
    case FieldKind::SmallInt:
    case FieldKind::Float:
        return QVariant(text.replace(u',', u'.'));
    case FieldKind::Date:
    case FieldKind::DateTime:
        return QVariant(text.remove(kDateTimeSuffix));
    default:
        return std::nullopt;
    }
}

// Adds `value` for `name` when the table has such a field, replacing a column of that field.
void addColumn(data::DataSet& ds, QList<QPair<int, QVariant>>& columns, const QString& name, const QVariant& value)
{
    const std::optional<data::Field> f = ds.findField(name);
    if (!f)
        return;
    for (auto& c : columns)
        if (c.first == f->index()) {
            c.second = value;
            return;
        }
    columns.append({f->index(), value});
}

QVariant quarterOf(const QString& std)
{
    const int q = xmlreadnames::QuarterOfStd(std);
    // The table refuses a title without its quarter, as it refuses any value that does not fit.
    if (q == 0)
        throw PlatformError(u"Поле ZVIT_KV: STD \"%1\" не є початком кварталу"_s.arg(std));
    return q;
}

// The key of a title row, which the writer leaves to the document's header.
void addTitleKey(data::DataSet& ds, QList<QPair<int, QVariant>>& columns, const xml::Element& root)
{
    const QString std = root.attributeValue(u"STD"_s);
    addColumn(ds, columns, u"E_EDRPOU"_s, root.attributeValue(u"D_EDRPOU"_s));
    addColumn(ds, columns, u"E_NAME"_s, xmlreadnames::CleanText(root.attributeValue(u"D_NAME"_s)));
    addColumn(ds, columns, u"ZVIT_GOD"_s, std.left(4));
    if (!interimReport())
        return;
    if (ds.findField(u"ZVIT_KV"_s))
        addColumn(ds, columns, u"ZVIT_KV"_s, quarterOf(std));
    const QString regnum = root.attributeValue(u"REGNUM"_s);
    if (!regnum.isEmpty())
        addColumn(ds, columns, u"REGNUM"_s, regnum);
    const QString regdate = root.attributeValue(u"REGDATE"_s);
    if (!regdate.isEmpty())
        addColumn(ds, columns, u"REGDATE"_s, QString(regdate).remove(kDateTimeSuffix));
}

bool hasRows(const xml::Element& element)
{
    return element && !element.children().isEmpty();
}

} // namespace

TfQTitlist::TfQTitlist(QWidget* parent) : tBaseForm(parent)
{
    setObjectName(u"TfQTitlist"_s);
}

TfQTitlist::~TfQTitlist() = default;

bool TfQTitlist::ReadFromXMLTable(const QString& TableName, const QString& Folder)
{
    if (!readerWorks())
        return false;
    const QString table = xmlreadnames::MapTableName(TableName);
    requirePlainName(table);
    if (!inFolder(Folder, table))
        return false;
    return ReadFromXMLTable(loadReport(Folder), TableName, Folder);
}

bool TfQTitlist::ReadFromXMLTable(const xml::Document& Doc, const QString& TableName, const QString& Folder)
{
    if (!readerWorks())
        return false;
    const QString table = xmlreadnames::MapTableName(TableName);
    requirePlainName(table);
    if (!inFolder(Folder, table))
        return false;

    const xml::Element root = Doc.documentElement();
    const QString elementName = TableName.compare(u"extparts"_s, Qt::CaseInsensitive) == 0
        ? u"z:extparts"_s : u"z:DTS"_s + TableName.toUpper();
    const xml::Element element = root.firstChild(elementName);
    if (!hasRows(element))
        return false;

    FolderTable t(Folder, table);
    data::DataSet& ds = t.ds();
    const QString upperTable = table.toUpper();
    const bool title = upperTable == u"TITLIST";
    const bool personP = upperTable == u"PERSON_P";
    const bool corpExb = upperTable == u"CORP_EXB";

    t.clear();
    for (const xml::Element& row : element.children()) {
        if (!row.hasAttributes()) {
            t.write();
            return false;
        }
        QList<QPair<int, QVariant>> columns;
        for (const QString& attribute : row.attributeNames()) {
            const QString name = xmlreadnames::MapAttributeName(upperTable, ZvitKv, attribute);
            const std::optional<data::Field> f = ds.findField(name);
            if (!f)
                continue;
            const data::FieldInfo& info = f->info();
            const bool truncate = (corpExb && info.name.compare(u"EB_COMP"_s, Qt::CaseInsensitive) == 0)
                                  || (personP && info.kind == FieldKind::String);
            if (const std::optional<QVariant> v = fieldValue(info, row.attributeValue(attribute), truncate, false))
                addColumn(ds, columns, info.name, *v);
        }
        if (title)
            addTitleKey(ds, columns, root);
        t.insert(columns);
    }
    t.write();
    return true;
}

bool TfQTitlist::ReadFzFromXMLTable(const QString& ElementName, const QString& TableName,
                                    const QString& WrapperName, const QString& Folder)
{
    if (!readerWorks())
        return false;
    requirePlainName(TableName);
    if (!inFolder(Folder, TableName))
        return false;
    return ReadFzFromXMLTable(loadReport(Folder), ElementName, TableName, WrapperName, Folder);
}

bool TfQTitlist::ReadFzFromXMLTable(const xml::Document& Doc, const QString& ElementName, const QString& TableName,
                                    const QString& WrapperName, const QString& Folder)
{
    if (!readerWorks())
        return false;
    requirePlainName(TableName);
    if (!inFolder(Folder, TableName))
        return false;

    const xml::Element root = Doc.documentElement();
    const xml::Element wrapper = root.firstChild(WrapperName);
    const xml::Element element = wrapper ? wrapper.firstChild(u"z:DTS"_s + ElementName.toUpper()) : xml::Element();
    if (!hasRows(element))
        return false;

    FolderTable t(Folder, TableName);
    data::DataSet& ds = t.ds();
    const bool interim = interimReport();
    const QString std = root.attributeValue(u"STD"_s);

    t.clear();
    for (const xml::Element& row : element.children()) {
        if (!row.hasAttributes()) {
            t.write();
            return false;
        }
        QList<QPair<int, QVariant>> columns;
        for (const QString& attribute : row.attributeNames()) {
            const std::optional<data::Field> f = ds.findField(attribute);
            if (!f)
                continue;
            if (const std::optional<QVariant> v = fieldValue(f->info(), row.attributeValue(attribute), false, true))
                addColumn(ds, columns, f->name(), *v);
        }
        if (interim) {
            addColumn(ds, columns, u"E_EDRPOU"_s, root.attributeValue(u"D_EDRPOU"_s));
            addColumn(ds, columns, u"ZVIT_GOD"_s, std.left(4));
            if (ds.findField(u"ZVIT_KV"_s))
                addColumn(ds, columns, u"ZVIT_KV"_s, quarterOf(std));
        }
        t.insert(columns);
    }
    t.write();
    return true;
}

} // namespace vz
