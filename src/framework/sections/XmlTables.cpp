#include "framework/sections/XmlTables.h"

#include "framework/data/DataModules.h"
#include "framework/files/DiskNames.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/data/RowWriters.h"
#include "framework/files/StagedFolder.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/Settings.h"
#include "platform/xml/XmlRows.h"
#include "platform/data/Connection.h"
#include "platform/data/FieldValues.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace vz {

namespace xmlnames {

namespace {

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
    {"DTSO_FON", false, nullptr, {"adodsO_fon_ur", "adodsO_fon_fz", "adodsOfon_all"}},
    {"DTSFIN", true, "FIN", {}},
    {"DTSPRIM", false, nullptr, {}},
};

} // namespace

std::span<const TocItemRule> tocItemRules() { return kTocItemRules; }

} // namespace xmlnames

namespace {

using data::FieldKind;

const QString kRow = u"z:row"_s;
constexpr char kDateTimeSuffixText[] = "T00:00:00";
const QString kDateTimeSuffix = QString::fromLatin1(kDateTimeSuffixText);

bool isDateKind(FieldKind k)
{
    return k == FieldKind::Date || k == FieldKind::DateTime;
}

QString isoDate(const QVariant& v)
{
    return data::values::toDate(v).toString(u"yyyy-MM-dd"_s);
}

// A number in plain decimals with a point, from the value itself: the shown text of a very small
// or very large value is in exponent form, which the schema's decimals do not take.
QString xmlFloat(const QVariant& v, const QString& displayText)
{
    bool ok = false;
    const double value = v.toDouble(&ok);
    return ok ? fmt::XmlNumber(value) : QString(displayText).replace(u',', u'.');
}

// The characters that TextToXmlAttr changes, bit c standing for character c: 7, 17, 21 and 31.
constexpr std::uint32_t kAttrControls = (1u << 7) | (1u << 17) | (1u << 21) | (1u << 31);

// A text of a dataset that TextToXmlAttr is still to clean: given to the writer of a block's rows
// as it is, and cleaned only when it holds one of the characters.
struct UncleanedText {
    const QString& text;
};

// An attribute's value as putInPlace gives it, as a text.
QString valueText(const QString& value)
{
    return value;
}
QString valueText(QLatin1StringView value)
{
    return value;
}
QString valueText(const UncleanedText& value)
{
    return TextToXmlAttr(value.text);
}

// Whether `text` holds a character that TextToXmlAttr changes (one of kAttrControls).
bool hasAttrControls(const QString& text)
{
    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    // Nearly every text has no unit below a blank at all: that is told eight units at a time, in a
    // loop without an early way out, which the compiler makes a few vector instructions.
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        unsigned low = 0;
        for (int j = 0; j < 8; ++j)
            low |= unsigned(units[i + j] < 0x20);
        if (low)
            break;
    }
    for (; i < n; ++i)
        if (units[i] < 0x20 && ((kAttrControls >> units[i]) & 1u))
            return true;
    return false;
}

// The ISO text of a date, with the time part unless `dateOnly`, as isoDate writes it: for a year
// of four digits only, the rest left to QDate. Its length; 0 when not written.
int writeIsoDate(const QDate& date, bool dateOnly, char* out)
{
    int y = 0, m = 0, d = 0;
    date.getDate(&y, &m, &d);
    if (y < 1000 || y > 9999)
        return 0;
    const auto two = [](char* p, int value) {
        p[0] = char('0' + value / 10);
        p[1] = char('0' + value % 10);
    };
    two(out, y / 100);
    two(out + 2, y % 100);
    out[4] = '-';
    two(out + 5, m);
    out[7] = '-';
    two(out + 8, d);
    if (dateOnly)
        return 10;
    constexpr int suffix = int(sizeof kDateTimeSuffixText) - 1;
    std::memcpy(out + 10, kDateTimeSuffixText, suffix);
    return 10 + suffix;
}

bool isKeyField(const QString& name)
{
    return disknames::isKeyField(name);
}

bool hasPersonalId(const QString& upperName)
{
    return upperName.contains(u"RNOKP"_s) || upperName.contains(u"UNZR"_s);
}

// FST_OZN of the balance, which the regulator wants on the row of the income statement.
QString balanceFstOzn(int ZvitKv)
{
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
    for (const xmlnames::TocItemRule& r : xmlnames::tocItemRules()) {
        if (itemCode == QLatin1String(r.itemCode))
            return &r;
    }
    return nullptr;
}

// The attribute of one value: dates in ISO form (with the time part unless `form` says otherwise),
// numbers with a decimal point, texts cleaned for an attribute unless written as shown.
QString attributeText(FieldKind kind, const QVariant& v, const QString& text, disknames::ValueForm form)
{
    if (isDateKind(kind))
        return form == disknames::ValueForm::DateOnly ? isoDate(v) : isoDate(v) + kDateTimeSuffix;
    if (kind == FieldKind::Float)
        return xmlFloat(v, text);
    if (form == disknames::ValueForm::AsShown)
        return text;
    return TextToXmlAttr(text);
}

// The room putInPlace writes a value's text into.
constexpr int kInPlaceMostSize = std::max(fmt::XmlNumberMostSize, 24);

// Gives `put` the attribute of a value of the kinds a report's rows nearly all hold, as
// attributeText makes it but without its QString or a copy of the value: a number, an integer or
// a date as ASCII written into `text` (kInPlaceMostSize), a text as the dataset keeps it (an
// UncleanedText unless written as shown). Nothing for a blank one. False for any other value,
// left to the caller.
template <typename Put>
bool putInPlace(const QVariant& v, FieldKind kind, disknames::ValueForm form, char* text, const Put& put)
{
    if (v.isNull())
        return false;
    const int type = v.typeId();
    if (type == QMetaType::Double && kind == FieldKind::Float) {
        // Written from the value: its shown text would only say that it is there.
        put(QLatin1StringView(text, fmt::writeXmlNumber(*static_cast<const double*>(v.constData()), text)));
        return true;
    }
    const bool shown = kind != FieldKind::Float && !isDateKind(kind);
    if (shown && (type == QMetaType::Int || type == QMetaType::LongLong)) {
        // QVariant::toString's decimal digits.
        const qlonglong value = type == QMetaType::Int ? *static_cast<const int*>(v.constData())
                                                       : *static_cast<const qlonglong*>(v.constData());
        put(QLatin1StringView(text, std::to_chars(text, text + kInPlaceMostSize, value).ptr - text));
        return true;
    }
    if (isDateKind(kind) && type == QMetaType::QDate) {
        const QDate& date = *static_cast<const QDate*>(v.constData());
        if (!date.isValid())
            return true; // blank
        if (const int n = writeIsoDate(date, form == disknames::ValueForm::DateOnly, text)) {
            put(QLatin1StringView(text, n));
            return true;
        }
        return false;
    }
    if (shown && type == QMetaType::QString) {
        const QString& s = *static_cast<const QString*>(v.constData());
        if (s.isEmpty())
            return true; // blank
        if (form == disknames::ValueForm::AsShown)
            put(s);
        else
            put(UncleanedText{s});
        return true;
    }
    return false;
}

// Adds the fields of the first row of `ds` to `row` by the rules of the merged statement rows: the
// names table holds for the first dataset, the second's fields go under their own names. `set` holds
// the names the row has: a name new to it is appended without a look through the row's attributes.
void addMergedFields(tBaseForm& form, const QString& table, data::DataSet& ds, xml::Element row, bool named,
                     QSet<QString>& set)
{
    if (!ds.isActive() || ds.recordCount() == 0)
        return;
    const QList<data::FieldInfo>& fields = ds.fieldDefs();
    for (int f = 0; f < fields.size(); ++f) {
        const data::FieldInfo& info = fields[f];
        const QString name = info.name.toUpper();
        if (form.ConvertFNToXml(table, name).isEmpty())
            continue;
        const QVariant v = ds.rowValue(0, f);
        // A number is written from its value: its shown text, never empty, is not needed.
        const bool number = info.kind == FieldKind::Float && v.typeId() == QMetaType::Double;
        const QString text = number ? QString() : data::values::displayText(info.kind, v);
        if ((!number && text.isEmpty()) || isKeyField(name))
            continue;
        const disknames::Attribute* rule =
            named ? disknames::writtenAs(table, form.ZvitKv, form.ZvitGod, name) : nullptr;
        if (rule && !rule->attribute)
            continue;
        const QString attribute = rule ? QString::fromLatin1(rule->attribute) : name;
        const QString value = number
            ? fmt::XmlNumber(*static_cast<const double*>(v.constData()))
            : attributeText(info.kind, v, text, rule ? rule->form : disknames::ValueForm::Usual);
        if (set.contains(attribute)) {
            row.setAttribute(attribute, value);
        } else {
            xml::appendAttribute(row, xml::Name(attribute), value);
            set.insert(attribute);
        }
    }
}

} // namespace

bool& NoRNOKPP()
{
    static bool flag = false;
    return flag;
}

QString XmlTableName(const QString& componentName, int ZvitKv)
{
    return disknames::xmlTable(componentName, ZvitKv);
}

QString XmlElementName(const QString& table)
{
    return disknames::elementOf(table);
}

QString TextToXmlAttr(const QString& text)
{
    // Nearly every text holds none of them: returned as it is, without a pass per character.
    if (!hasAttrControls(text))
        return text;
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
    xml::Element element = parent.appendChild(XmlElementName(table));
    if (!WithRows || !ds.isActive())
        return parent;

    const bool isFp = table == u"Fp";
    const bool isToc = table == u"Toc";
    const QString fpOzn = isFp ? balanceFstOzn(kv) : QString();
    const bool consolidated = isConsolidatedTitlist(table, kv);
    const QLatin1String consolidatedFields(xmlnames::ConsolidatedTitlistText);
    const QList<data::FieldInfo>& fields = ds.fieldDefs();
    const std::optional<data::Field> itemCodeField = isToc ? ds.findField(u"ITEMCODE"_s) : std::nullopt;

    // What each field is written as holds for every row, so it is looked up once.
    struct Written {
        int field;
        xml::Name name;
        disknames::ValueForm form;
    };
    QList<Written> written;
    QStringList names;
    for (int f = 0; f < fields.size(); ++f) {
        const QString field = fields[f].name.toUpper();
        if (annual && NoRNOKPP() && hasPersonalId(field))
            continue;
        const disknames::Attribute* rule = disknames::writtenAs(table, kv, form.ZvitGod, field);
        if (rule && !rule->attribute)
            continue;
        const QString name = form.ConvertFNToXml(table, rule ? QString::fromLatin1(rule->attribute) : field);
        if (name.isEmpty() || isKeyField(name) || (consolidated && consolidatedFields.contains(name)))
            continue;
        written.append({f, xml::Name(name), rule ? rule->form : disknames::ValueForm::Usual});
        names.append(name);
    }
    // The values of row `r`, each given to `put` with the place of its field in `written`, in the
    // order of the fields: a text (one still to clean as an UncleanedText), or the ASCII text of a
    // number (made without a QString).
    const auto eachValue = [&](int r, const auto& put) {
        const QVariantList& values = ds.rowValues(r);
        char inPlace[kInPlaceMostSize];
        for (qsizetype i = 0; i < written.size(); ++i) {
            const Written& w = written[i];
            const data::FieldKind kind = fields[w.field].kind;
            static const QVariant none;
            const QVariant& v = w.field < values.size() ? values[w.field] : none;
            if (putInPlace(v, kind, w.form, inPlace, [&](const auto& value) { put(i, value); }))
                continue;
            if (kind == FieldKind::Float && v.typeId() == QMetaType::Double) {
                if (!data::values::isBlank(v))
                    put(i, fmt::XmlNumber(v.toDouble()));
                continue;
            }
            const QString text = data::values::displayText(kind, v);
            if (!text.isEmpty())
                put(i, attributeText(kind, v, text, w.form));
        }
    };
    const int rows = ds.recordCount();

    // The rows of every table but the contents, which edits and adds rows as it goes, are kept
    // in a block of the document: a name set twice in a row keeps its place with the later value.
    if (!isToc) {
        xml::RowBlock block(element, xml::Name(kRow));
        std::vector<xml::RowBlock::Column> columns;
        columns.reserve(size_t(written.size()));
        for (const Written& w : std::as_const(written))
            columns.push_back(block.column(w.name));
        const xml::Name fstOzn(u"FST_OZN"_s);
        for (int r = 0; r < rows; ++r) {
            block.beginRow();
            eachValue(r, [&](qsizetype i, const auto& value) {
                const xml::RowBlock::Column column = columns[size_t(i)];
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, UncleanedText>) {
                    if (!block.setWithout(column, value.text, kAttrControls))
                        block.set(column, TextToXmlAttr(value.text));
                } else {
                    block.set(column, value);
                }
            });
            if (isFp && !fpOzn.isEmpty())
                block.set(fstOzn, fpOzn);
            block.endRow();
        }
        return parent;
    }

    // Each attribute is new to its row, unless two fields are written under one name: then the
    // later one's value stands in the earlier one's place.
    names.removeDuplicates();
    const bool distinct = names.size() == written.size();
    for (int r = 0; r < rows; ++r) {
        xml::Element row = element.appendChild(kRow);
        eachValue(r, [&](qsizetype i, const auto& value) {
            const xml::Name& name = written[i].name;
            if (distinct)
                xml::appendAttribute(row, name, valueText(value));
            else
                row.setAttribute(name.text(), valueText(value));
        });
        bool kept = row.hasAttributes();
        if (!kept)
            element.removeChild(row);

        if (itemCodeField) {
            const QString code = data::values::displayText(FieldKind::String, ds.rowValue(r, itemCodeField->index()));
            if (const xmlnames::TocItemRule* rule = tocRule(code)) {
                if (kept && rule->renamedCode)
                    row.setAttribute(u"ITEMCODE"_s, QString::fromLatin1(rule->renamedCode));
                if (kept && !rule->keepRow)
                    element.removeChild(row);
                for (const char* name : rule->datasets) {
                    if (!name)
                        break;
                    data::DataSet* extra = dmAnnual().ds(QString::fromLatin1(name));
                    if (!extra)
                        throw PlatformError(u"Модуль даних річного звіту не має набору даних "_s + QLatin1String(name));
                    WriteTocItemRow(element, *extra);
                }
            }
        }
    }
    return parent;
}

namespace {

// A sub-table's code in the annual contents element, by its dataset.
QString tocItemCode(const QString& dataSetName)
{
    return u"DTS"_s + dataSetName.mid(5).toUpper();
}

} // namespace

void WriteTocItemRow(xml::Element parent, data::DataSet& ds)
{
    xml::Element row = parent.appendChild(kRow);
    row.setAttribute(u"ITEMCODE"_s, tocItemCode(ds.name()));
    // What the dataset holds; the save then claims what the file holds (TocItemRowsAsFiled), so no
    // table is read from the folder for it.
    const bool hasRows = ds.isActive() && ds.recordCount() > 0;
    row.setAttribute(u"ITEMEXIST"_s, hasRows ? u"1"_s : u"0"_s);
}

void TocItemRowsAsFiled(xml::Element root)
{
    QSet<QString> filed; // the elements holding rows
    for (const xml::Element& table : root.children())
        if (table.hasChild(kRow))
            filed.insert(table.qualifiedName());
    QHash<QString, bool> claims; // a sub-table's code: whether its element holds rows
    for (const xmlnames::TocItemRule& rule : xmlnames::tocItemRules())
        for (const char* name : rule.datasets)
            if (name) {
                const QString dataSet = QString::fromLatin1(name);
                claims.insert(tocItemCode(dataSet), filed.contains(XmlElementName(XmlTableName(dataSet, 0))));
            }
    for (const xml::Element& row : root.firstChild(XmlElementName(XmlTableName(u"adodsToc"_s, 0))).children(kRow))
        if (const auto claim = claims.constFind(row.attributeValue(u"ITEMCODE"_s)); claim != claims.cend())
            xml::Element(row).setAttribute(u"ITEMEXIST"_s, *claim ? u"1"_s : u"0"_s);
}

xml::Element MergedRowToXML(tBaseForm& form, const QString& table, data::DataSet& first,
                            data::DataSet* second, xml::Element parent, bool WithRows)
{
    xml::Element element = parent.appendChild(XmlElementName(table));
    if (!WithRows)
        return parent;
    xml::Element row = element.appendChild(kRow);
    QSet<QString> set;
    addMergedFields(form, table, first, row, true, set);
    if (second)
        addMergedFields(form, table, *second, row, false, set);
    if (!row.hasAttributes())
        element.removeChild(row);
    return parent;
}

// --- Reading a quarterly Report.xml ---

namespace {

const QString kLoadError = u"Помилка при завантаженні файлу: "_s;

double xmlTablesReadNumber(const QString& attributeText)
{
    const QString text = QString(attributeText).replace(u'.', u',');
    // One decimal comma at most, as the program's number conversion reads it.
    const std::optional<double> n = text.count(u',') <= 1 ? fmt::ParseNumber(text) : std::nullopt;
    if (!n)
        throw PlatformError(u"'"_s + text + u"' не є правильним числом"_s);
    return *n;
}

QDate xmlTablesReadDate(const QString& attributeText)
{
    if (const QDate written = data::values::isoDate(attributeText); written.isValid())
        return written;
    const QString text = QString(attributeText).remove(kDateTimeSuffix).trimmed();
    QDate d = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!d.isValid())
        d = fmt::StrToDate(text);
    if (!d.isValid())
        throw PlatformError(u"'"_s + text + u"' не є правильною датою"_s);
    return d;
}

// How the rows of one table go into its dataset: the key fields the rows do not carry, and the
// field of each attribute name met (-1: none), which the rows repeat: the names' table and the
// fields are looked through once per name, not once per value.
struct RowReading {
    QList<std::pair<int, QVariant>> keys;
    QHash<QString, int> fields;
};

RowReading rowReading(tBaseForm& form, data::DataSet& ds)
{
    RowReading r;
    const std::pair<QString, QVariant> keys[] = {
        {u"E_EDRPOU"_s, form.Edrpou}, {u"ZVIT_GOD"_s, form.ZvitGod}, {u"ZVIT_KV"_s, form.ZvitKv}};
    for (const auto& [name, value] : keys)
        if (const std::optional<data::Field> f = ds.findField(name))
            r.keys.append({f->index(), value});
    return r;
}

// The row numbered `place` (from 1) of the element of `table`; a number its field would round, or
// cannot hold, refuses it, naming the table, the row, the field and the value.
void readRow(tBaseForm& form, const QString& table, const xml::Element& row, int place, data::DataSet& ds,
             RowReading& reading)
{
    for (const auto& [field, value] : std::as_const(reading.keys))
        ds.field(field).setValue(value);
    for (const auto& [attribute, text] : row.attributes()) {
        auto known = reading.fields.constFind(attribute);
        if (known == reading.fields.cend()) {
            const std::optional<data::Field> f = ds.findField(disknames::fieldOf(table, form.ZvitKv, attribute));
            known = reading.fields.insert(attribute, f ? f->index() : -1);
        }
        if (*known < 0)
            continue;
        const data::Field f = ds.field(*known);
        switch (f.kind()) {
        case FieldKind::String:
        case FieldKind::Memo:
            f.setValue(text);
            break;
        case FieldKind::SmallInt:
        case FieldKind::Integer:
        case FieldKind::Float: {
            const double n = xmlTablesReadNumber(text);
            // Its digits are judged as written, before the double rounds them.
            RequireWholeValue(f.info(), text, table, place);
            f.setValue(n);
            break;
        }
        case FieldKind::Date:
            f.setValue(xmlTablesReadDate(text));
            break;
        case FieldKind::DateTime:
            f.setValue(QDateTime(xmlTablesReadDate(text), QTime(0, 0)));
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

bool InReportNamespace(const xml::Element& element)
{
    xml::Element root = element;
    while (root.parent())
        root = root.parent();
    return element && element.namespaceUri() == root.lookupNamespaceUri(u"z"_s);
}

xml::Element ReportChild(const xml::Element& parent, const QString& qualifiedName)
{
    for (const xml::Element& child : parent.children(qualifiedName))
        if (InReportNamespace(child))
            return child;
    return {};
}

std::optional<QString> ReportXmlRefusal(const xml::Element& root, const QString& ns, const QString& edrpou,
                                        const QString& wrongSchema)
{
    if (root.attributeValue(u"xmlns:z"_s) != ns)
        return wrongSchema;
    if (root.attributeValue(u"D_EDRPOU"_s) != edrpou)
        return OtherIssuerText();
    return std::nullopt;
}

namespace {

QString unchangedText(const QString& file, const QString& reason)
{
    return faults::fileFault(u"Не вдалося завантажити звіт з файлу"_s, file, reason)
        + u"\nТаблиці звіту залишено без змін."_s;
}

} // namespace

QString RefusedReportXmlText(const QString& file, const QString& element, const QString& reason)
{
    return unchangedText(file, u"елемент "_s + element + u": "_s + reason);
}

QString ElementInSection(const QString& element, const QString& section)
{
    return section.isEmpty() ? element : element + u" (розділ \"%1\")"_s.arg(section);
}

bool ReadReportXmlWhole(const QString& folder, const QString& file,
                        const std::function<void(const QString& copies, QString& element)>& read)
{
    StagedFolder stage(folder);
    QString element;
    try {
        read(stage.path(), element);
    } catch (const std::exception& e) {
        // The window that runs the reading shows it, once. The copies are gone by then: a table
        // among them is named by its file's name alone.
        const QString reason = msg::errorText(e).replace(Folders::AppendSlash(stage.path()), QString());
        throw PlatformError(RefusedReportXmlText(file, element, reason));
    }
    try {
        stage.commit();
    } catch (const std::exception& e) {
        // A table that could not be replaced: the ones before it were put back.
        throw PlatformError(unchangedText(file, msg::errorText(e)));
    }
    return true;
}

QString SkippedElementsText(const QStringList& elementNames)
{
    return u"У файлі Report.xml пропущено елементи, назви яких не є іменами таблиць звіту: "_s
           + elementNames.join(u", "_s);
}

bool ReadTableFromQuarterXMLFile(tBaseForm& form, const QString& file, const QString& table, bool ClearFirst,
                                 data::DataSet& ds, ErrorSink& errors)
{
    const files::Path path = files::toPath(file);
    const files::Path dir = path.has_parent_path() ? path.parent_path() : files::Path(".");
    const std::optional<files::Path> found = files::findEntry(dir, files::fromPath(path.filename()));
    std::error_code ec;
    if (!found || !std::filesystem::is_regular_file(*found, ec))
        return false;
    xml::Document doc;
    try {
        doc = xml::Document::load(*found);
    } catch (const PlatformError& e) {
        errors.report(QString(), kLoadError + e.message());
        return false;
    }
    return TakeTableFromQuarterXML(form, doc, table, ClearFirst, ds, errors);
}

namespace {

// ReadTableFromQuarterXML, and with `release` TakeTableFromQuarterXML.
bool readTable(tBaseForm& form, const xml::Document& doc, const QString& table, bool ClearFirst, data::DataSet& ds,
               ErrorSink& errors, bool release)
{
    const xml::Element root = doc.documentElement();
    if (const std::optional<QString> refusal = ReportXmlRefusal(root, settings::regulatorNamespace(), form.Edrpou)) {
        errors.report(QString(), *refusal);
        return false;
    }
    xml::Element element = ReportChild(root, disknames::elementOf(table));
    if (!element)
        return false;
    const QList<xml::Element> rows = element.children();
    if (rows.isEmpty())
        return false;

    if (ClearFirst) {
        ds.first();
        while (!ds.isEmpty())
            ds.deleteRecord();
    }
    int place = 0;
    RowReading reading = rowReading(form, ds);
    // The windows showing the dataset are told once, when every row is in.
    ds.disableControls();
    const auto enable = qScopeGuard([&ds] { ds.enableControls(); });
    for (const xml::Element& row : rows) {
        if (!row.hasAttributes())
            return false;
        // Appended, so the rows keep the order of the file.
        ds.append();
        try {
            readRow(form, table, row, ++place, ds, reading);
        } catch (...) {
            ds.cancel();
            throw;
        }
        ds.post();
        if (release)
            element.removeChild(row);
    }
    return true;
}

} // namespace

bool ReadTableFromQuarterXML(tBaseForm& form, const xml::Document& doc, const QString& table, bool ClearFirst,
                             data::DataSet& ds, ErrorSink& errors)
{
    return readTable(form, doc, table, ClearFirst, ds, errors, false);
}

bool TakeTableFromQuarterXML(tBaseForm& form, xml::Document& doc, const QString& table, bool ClearFirst,
                             data::DataSet& ds, ErrorSink& errors)
{
    return readTable(form, doc, table, ClearFirst, ds, errors, true);
}

} // namespace vz
