#include "framework/data/RowWriters.h"

#include "framework/data/DataModules.h"
#include "framework/files/DiskNames.h"
#include "framework/files/Selection.h"
#include "framework/data/tBaseForm.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/data/FieldValues.h"
#include "platform/dbf/DbfTable.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace vz {

namespace {


// Tables of one row: the title of a statement, the contents flags.
const char* const kOneRowComponents[] = {"adodsZmist", "adodsBp_a", "adodsBp_p", "adodsFp", "adodsBb",
                                         "adodsFb", "adodsBm_a", "adodsBm_p", "adodsFm"};

constexpr int kMaxTextLength = 254;

// Whether a text holds a character that CleanTableText replaces: « and » (U+00AB, U+00BB), і and І
// (U+0456, U+0406), ґ and Ґ (U+0491, U+0490). One pass over the UTF-16 data, eight units at a
// time where the processor compares them so: memos run to pages, and most texts have none.
bool hasReplaced(QStringView text)
{
    const auto replaced = [](char16_t c) {
        return (c | 0x10) == 0xBB || c == 0x0456 || c == 0x0406 || (c | 1) == 0x0491;
    };
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i bit4 = _mm_set1_epi16(0x10), bit0 = _mm_set1_epi16(1);
    const __m128i guillemet = _mm_set1_epi16(0xBB), ghe = _mm_set1_epi16(0x0491);
    const __m128i i1 = _mm_set1_epi16(0x0456), i2 = _mm_set1_epi16(0x0406);
    for (; i + 8 <= n; i += 8) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(_mm_or_si128(c, bit4), guillemet), _mm_cmpeq_epi16(_mm_or_si128(c, bit0), ghe)),
            _mm_or_si128(_mm_cmpeq_epi16(c, i1), _mm_cmpeq_epi16(c, i2)));
        if (_mm_movemask_epi8(hit))
            return true;
    }
#endif
    for (; i < n; ++i)
        if (replaced(p[i]))
            return true;
    return false;
}

// Whether CleanTableText changes the text: most texts have nothing to clean.
bool needsCleaning(const QString& text, bool memo)
{
    if (!memo && text.size() > kMaxTextLength)
        return true;
    return hasReplaced(text);
}

// The text a value of the dataset holds, without a copy; null for a value that is no text.
const QString* textOf(const QVariant& v)
{
    return v.typeId() == QMetaType::QString ? static_cast<const QString*>(v.constData()) : nullptr;
}

enum class Written { No, Text, Number, Date };

Written writtenAs(data::FieldKind kind)
{
    switch (kind) {
    case data::FieldKind::String:
    case data::FieldKind::Memo:
        return Written::Text;
    case data::FieldKind::Float:
    case data::FieldKind::Integer:
    case data::FieldKind::SmallInt:
        return Written::Number;
    case data::FieldKind::Date:
    case data::FieldKind::DateTime:
        return Written::Date;
    default:
        return Written::No;
    }
}

QVariant typedValue(const data::Field& f, Written as)
{
    switch (as) {
    case Written::Text:
        return f.value().toString();
    case Written::Date: {
        const QDate d = f.asDate();
        return d.isValid() ? QVariant(d) : f.value(); // a value that is no date: the table says so
    }
    default:
        return f.value();
    }
}

// How the row writers write a field of the dataset: the same for every row, so told once.
struct FieldPlan {
    int field;
    Written as;
    bool number; // a VALUE field: its shown text is written as a number
};

// The fields the row writers put into the table: neither key fields nor kinds never written.
QList<FieldPlan> writtenFields(const data::DataSet& ds, bool annual)
{
    QList<FieldPlan> plan;
    const QList<data::FieldInfo>& fields = ds.fieldDefs();
    for (int i = 0; i < fields.size(); ++i) {
        const Written as = writtenAs(fields[i].kind);
        if (as != Written::No && !IsKeyField(fields[i].name, annual))
            plan.append({i, as, fields[i].name.compare(u"value"_s, Qt::CaseInsensitive) == 0});
    }
    return plan;
}

// The value the row writers put into the table for a field of the current row holding `v`,
// written as `plan` says; empty when it is empty. Throws PlatformError for a VALUE field that
// holds no number.
std::optional<QVariant> writtenValue(const data::FieldInfo& f, const QVariant& v, const FieldPlan& plan)
{
    const Written as = plan.as;
    if (!plan.number) {
        // The values a field of its kind holds are written as they are: their shown text would
        // only say whether they are empty.
        switch (v.typeId()) {
        case QMetaType::QString:
            if (as == Written::Text)
                return textOf(v)->isEmpty() ? std::nullopt : std::optional<QVariant>(v);
            break;
        case QMetaType::Double:
        case QMetaType::Int:
            if (as == Written::Number)
                return v.isNull() ? std::nullopt : std::optional<QVariant>(v);
            break;
        case QMetaType::QDate:
            if (as == Written::Date)
                return v.toDate().isValid() ? std::optional<QVariant>(v) : std::nullopt;
            break;
        default:
            break;
        }
    }
    const QString shown = data::values::displayText(f.kind, v);
    if (shown.isEmpty())
        return std::nullopt;
    if (plan.number) {
        const std::optional<double> n = fmt::ParseNumber(shown);
        if (!n)
            throw PlatformError(QStringLiteral("Поле %1: \"%2\" не є числом").arg(f.name, shown));
        return QVariant(*n);
    }
    switch (as) {
    case Written::Text:
        return v.toString();
    case Written::Date: {
        const QDate d = data::values::toDate(v);
        return d.isValid() ? QVariant(d) : v; // a value that is no date: the table says so
    }
    default:
        return v;
    }
}

// The text and memo fields of the dataset, which the writers clean.
QList<int> textFields(const data::DataSet& ds)
{
    QList<int> out;
    const QList<data::FieldInfo>& fields = ds.fieldDefs();
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].kind == data::FieldKind::String || fields[i].kind == data::FieldKind::Memo)
            out.append(i);
    return out;
}

// Cleans the text and memo fields (`texts`) of the current row in the dataset itself. A row
// with nothing to clean, as most are, is left as it is, without an edit of the row.
void cleanRow(data::DataSet& ds, const QList<int>& texts)
{
    const int row = ds.recNo() - 1;
    const QList<data::FieldInfo>& fields = ds.fieldDefs();
    if (std::none_of(texts.cbegin(), texts.cend(), [&](int i) {
            const QVariant v = ds.rowValue(row, i);
            const bool memo = fields[i].kind == data::FieldKind::Memo;
            if (const QString* text = textOf(v))
                return needsCleaning(*text, memo); // an empty text has nothing to clean
            return !data::values::isBlank(v) && needsCleaning(v.toString(), memo);
        }))
        return;
    ds.edit();
    for (int i : texts) {
        const data::Field f = ds.field(i);
        if (f.isNull())
            continue;
        const QString text = f.value().toString();
        const QString cleaned = CleanTableText(text, f.kind() == data::FieldKind::Memo);
        if (cleaned != text)
            f.setValue(cleaned);
    }
    ds.post();
}

// For each field of the plan written as a number, the table's number field it goes into: the
// writer would round a value with more decimals than it keeps, and the dataset's own field may
// keep more (a section opened on the older shape of its table, which an upgrade could not bring
// to the template) or take what was put into it from elsewhere. None for the other fields, and
// none at all for a table that cannot be opened (each row then says so).
QList<std::optional<data::FieldInfo>> tableNumbers(data::TableCommand& Command, const QString& table,
                                                   const QList<data::FieldInfo>& fields, const QList<FieldPlan>& plan)
{
    QList<std::optional<data::FieldInfo>> out(plan.size());
    QList<dbf::FieldDef> defs;
    try {
        defs = Command.fieldsOf(table);
    } catch (const PlatformError&) {
        return out;
    }
    for (qsizetype i = 0; i < plan.size(); ++i) {
        if (plan[i].as != Written::Number && !plan[i].number)
            continue;
        const data::FieldInfo& from = fields[plan[i].field];
        const auto def = std::find_if(defs.cbegin(), defs.cend(), [&from](const dbf::FieldDef& d) {
            return d.name.compare(from.name, Qt::CaseInsensitive) == 0;
        });
        if (def != defs.cend() && (def->type == 'N' || def->type == 'F' || def->type == 'I'))
            out[i] = data::values::fieldFromDbf(*def);
    }
    return out;
}

// Whether a number plainly goes into the number field `to` as it is, as nearly every value does:
// at most the field's decimals in at most 15 digits (the nearest double to such a decimal), and
// room for its whole part. A few operations on the double; the others are judged digit by digit.
bool plainlyWhole(const data::FieldInfo& to, const QVariant& v)
{
    if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Int)
        return false;
    const double value = v.toDouble();
    const double magnitude = std::fabs(value);
    if (magnitude == 0)
        return true;
    if (to.dbfType == 'I')
        return magnitude <= 2147483647.0 && magnitude == std::trunc(magnitude);
    static constexpr double kScale[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr double kMost = 1e15;
    if (to.decimals < 0 || to.decimals >= int(std::size(kScale)) || !(magnitude < kMost))
        return false;
    // Both exact, so the quotient is the decimal rounded to the nearest double.
    const double places = std::nearbyint(magnitude * kScale[to.decimals]);
    if (!(places < kMost) || places / kScale[to.decimals] != magnitude)
        return false;
    int whole = 1;
    while (whole < int(std::size(kScale)) && kScale[whole] <= magnitude)
        ++whole;
    return (value < 0 ? 1 : 0) + whole + (to.decimals > 0 ? 1 + to.decimals : 0) <= to.size;
}

data::FieldValues keyValues(const tBaseForm& form, bool withQuarter)
{
    data::FieldValues key{{u"e_edrpou"_s, form.Edrpou}, {u"zvit_god"_s, form.ZvitGod}};
    if (withQuarter)
        key.append({u"zvit_kv"_s, form.ZvitKv});
    return key;
}

WriteReport writeRows(tBaseForm& form, data::TableCommand& Command, data::DataSet& ds, bool annual)
{
    const QString table = TableNameOf(form, ds, annual);
    const bool oneRow = !annual && IsOneRowComponent(ds.name());
    const data::FieldValues key = keyValues(form, !annual);
    WriteReport report;
    auto refuse = [&](int row, const QString& field, const QString& message) {
        report.refused.append(RefusedRow{table, row, field, message});
    };

    // One open of the table for all the rows, written once after the last.
    data::TableBatch batch(Command, table);
    const QList<FieldPlan> plan = writtenFields(ds, annual);
    const QList<int> texts = textFields(ds);
    const QList<data::FieldInfo>& fields = ds.fieldDefs();
    const QList<std::optional<data::FieldInfo>> numbers = tableNumbers(Command, table, fields, plan);
    // The value the table gets for a field of the plan, held to the table's field: the table would
    // round what the file and the window keep whole.
    const auto written = [&](qsizetype at, const QVariant& value) {
        std::optional<QVariant> v = writtenValue(fields[plan[at].field], value, plan[at]);
        if (v && numbers[at] && !plainlyWhole(*numbers[at], *v))
            data::values::requireWhole(*numbers[at], *v);
        return v;
    };
    // A row's values: the key, then the written fields in the plan's order.
    QStringList names;
    QVariantList values;
    for (const auto& [name, value] : key) {
        names.append(name);
        values.append(value);
    }
    for (const FieldPlan& p : plan)
        names.append(fields[p.field].name);
    const data::InsertFields insertFields(names);
    int rowNo = 0;
    ds.first();
    while (!ds.eof()) {
        ++rowNo;
        cleanRow(ds, texts);
        if (oneRow) {
            // The table holds this one row, so an update over the table sets the row's field.
            bool inserted = true;
            try {
                Command.insertRow(table, key);
            } catch (const PlatformError& e) {
                refuse(rowNo, {}, e.message());
                inserted = false;
            }
            for (qsizetype i = 0; i < plan.size() && inserted; ++i) {
                const data::Field f = ds.field(plan[i].field);
                try {
                    if (const auto v = written(i, f.value()))
                        Command.updateField(table, f.name(), *v);
                } catch (const PlatformError& e) {
                    refuse(rowNo, f.name(), e.message());
                }
            }
        } else {
            try {
                const int row = ds.recNo() - 1;
                values.resize(key.size());
                for (qsizetype i = 0; i < plan.size(); ++i)
                    values.append(written(i, ds.rowValue(row, plan[i].field)).value_or(QVariant()));
                Command.insertRow(table, insertFields, values);
            } catch (const PlatformError& e) {
                refuse(rowNo, {}, e.message());
            }
        }
        ds.next();
    }

    // Show what the table holds; after a refusal keep the user's rows for another save. The rows
    // are taken from the table as written, without reading its file again.
    bool shown = false;
    batch.commit([&](const dbf::Table& t) { shown = report.ok() && ds.refreshFrom(t); });
    if (report.ok() && !shown)
        ds.refresh();
    return report;
}

QString tableOfTarget(const data::DataSet& target)
{
    return target.name().mid(5);
}

bool containsNoCase(const QStringList& list, const QString& name)
{
    return list.contains(name, Qt::CaseInsensitive);
}

bool copyRows(tBaseForm& form, data::DataSet& target, data::DataSet& source, QStringList skip, QStringList fields,
              bool replace, const QList<std::pair<QString, QString>>& moves = {})
{
    if (source.isEmpty())
        return true;
    skip << u"E_EDRPOU"_s << u"ZVIT_GOD"_s << u"ZVIT_KV"_s;
    skip.sort(Qt::CaseInsensitive);

    const std::pair<QString, QVariant> key[] = {
        {u"E_EDRPOU"_s, form.Edrpou}, {u"ZVIT_GOD"_s, form.ZvitGod}, {u"ZVIT_KV"_s, form.ZvitKv}};
    if (fields.isEmpty() && moves.isEmpty())
        for (const data::FieldInfo& f : source.fieldDefs())
            if (!containsNoCase(skip, f.name))
                fields.append(f.name);
    // Each source field with the target field it goes into.
    QList<std::pair<data::Field, data::Field>> pairs;
    for (const QString& name : std::as_const(fields))
        if (const auto from = source.findField(name))
            if (const auto to = target.findField(name))
                pairs.append({*from, *to});
    for (const auto& [fromName, toName] : moves)
        if (const auto from = source.findField(fromName))
            if (const auto to = target.findField(toName))
                pairs.append({*from, *to});
    // Every value is looked at before the target changes: one its field would round refuses them all.
    const QString table = tableOfTarget(target);
    int row = 0;
    for (source.first(); !source.eof(); source.next()) {
        ++row;
        for (const auto& [from, to] : pairs)
            RequireWholeValue(to.info(), from.value(), table, row);
    }
    if (replace) {
        target.first();
        while (!target.isEmpty())
            target.deleteRecord();
    }
    source.first();
    while (!source.eof()) {
        target.append();
        for (const auto& [name, value] : key)
            if (const auto f = target.findField(name))
                f->setValue(value);
        for (const auto& [from, to] : pairs)
            target.field(to.index()).setValue(source.field(from.index()).value());
        target.post();
        source.next();
    }
    target.applyUpdates();
    return true;
}

} // namespace

QString RefusedRow::text() const
{
    QString s = u"%1, рядок %2"_s.arg(table).arg(row);
    if (!field.isEmpty())
        s += u", поле %1"_s.arg(field);
    return s + u": "_s + message;
}

QStringList WriteReport::lines() const
{
    QStringList out;
    for (const RefusedRow& r : refused)
        out.append(r.text());
    return out;
}

void ThrowIfRefused(const WriteReport& report)
{
    if (!report.ok())
        throw PlatformError(u"не збережено рядки:\n"_s + report.lines().join(u'\n'));
}

void RequireWholeValue(const data::FieldInfo& to, const QVariant& value, const QString& table, int row)
{
    try {
        data::values::requireWhole(to, value);
    } catch (const PlatformError& e) {
        throw PlatformError(faults::refusedRow(table, row, e.message()));
    }
}

bool IsKeyField(const QString& fieldName, bool annual)
{
    return disknames::isKeyField(fieldName, annual);
}

QString TableNameOf(const QString& componentName, int zvitKv, bool annualWriter)
{
    return disknames::tableFile(componentName, zvitKv, annualWriter);
}

QString TableNameOf(const tBaseForm& form, const data::DataSet& ds, bool annualWriter)
{
    return TableNameOf(ds.name(), form.ZvitKv, annualWriter);
}

bool IsOneRowComponent(const QString& componentName)
{
    for (const char* c : kOneRowComponents)
        if (componentName == QLatin1String(c))
            return true;
    return false;
}

QString CleanTableText(const QString& text, bool memo)
{
    if (!needsCleaning(text, memo))
        return text;
    QString s = (!memo && text.size() > kMaxTextLength) ? text.left(kMaxTextLength) : text;
    s.replace(u'ґ', u'г');
    s.replace(u'Ґ', u'Г');
    s.replace(u'і', u'i');
    s.replace(u'І', u'I');
    s.replace(u'»', u'"');
    s.replace(u'«', u'"');
    return s;
}

WriteReport WriteDataSetToTableQ(tBaseForm& form, data::TableCommand& Command, data::DataSet& ds)
{
    return writeRows(form, Command, ds, false);
}

WriteReport WriteDataSetToTable(tBaseForm& form, data::TableCommand& Command, data::DataSet& ds)
{
    return writeRows(form, Command, ds, true);
}

WriteReport WriteFinDataSetToTable(tBaseForm& form, data::DataSet& ds)
{
    data::TableCommand& Command = *dmFinzvit73().ADOCommand1;
    if (dmFinzvit73().AnnualMode || dmFinzvit48().AnnualMode || dmFinzvitISB().AnnualMode)
        return WriteDataSetToTable(form, Command, ds);
    return WriteDataSetToTableQ(form, Command, ds);
}

void WriteRecordToTable(tBaseForm& form, data::DataSet& target, data::DataSet& source, bool WithQuarter,
                        data::TableCommand& Command)
{
    WriteRecordToTable(keyValues(form, WithQuarter), target, source, Command);
}

void WriteRecordToTable(const data::FieldValues& key, data::DataSet& target, data::DataSet& source,
                        data::TableCommand& Command)
{
    const QString table = tableOfTarget(target);
    Command.insertRow(table, key);
    for (int i = 0; i < source.fieldCount(); ++i) {
        const data::Field f = source.field(i);
        const auto to = target.findField(f.name());
        if (f.isNull() || IsKeyField(f.name()) || !to)
            continue;
        RequireWholeValue(to->info(), f.value(), table, 1);
        const Written as = writtenAs(f.kind());
        if (as != Written::No)
            Command.updateField(table, f.name(), typedValue(f, as));
    }
    target.refresh();
}

void CopyRowsToTable(tBaseForm&, data::DataSet& target, data::DataSet& source, data::TableCommand& Command)
{
    const QString table = tableOfTarget(target);
    const Selection& sel = Selection::instance();
    // Later annual editions have narrower fields in some tables.
    const int zvitKv = sel.reportType == rtAnnual ? 0 : 1;
    const int year = sel.reportType == rtAnnual ? sel.annualYear() : 0;
    const QString ownKey = u"e_edrpou"_s;

    data::TableBatch batch(Command, table);
    source.first();
    int row = 0;
    while (!source.eof()) {
        ++row;
        data::FieldValues values{{u"e_edrpou"_s, sel.edrpou}};
        for (int i = 0; i < source.fieldCount(); ++i) {
            const data::Field f = source.field(i);
            const auto to = target.findField(f.name());
            if (f.isNull() || !to || ownKey.contains(f.name().toLower()))
                continue;
            RequireWholeValue(to->info(), f.value(), table, row);
            const Written as = writtenAs(f.kind());
            if (as == Written::No)
                continue;
            QVariant v = typedValue(f, as);
            if (as == Written::Text)
                if (const int cut = disknames::cutWidth(disknames::Cut::OnCopy, table, f.name(),
                                                        f.kind() == data::FieldKind::Memo, zvitKv, year))
                    v = v.toString().left(cut);
            values.append({f.name(), v});
        }
        Command.insertRow(table, values);
        source.next();
    }
    batch.commit();
    target.refresh();
}

bool CopyRowsFromOldTable(tBaseForm& form, data::DataSet& target, data::DataSet& source, QStringList skip,
                          QStringList fields)
{
    return copyRows(form, target, source, std::move(skip), std::move(fields), true);
}

bool AppendRowsFromOldTable(tBaseForm& form, data::DataSet& target, data::DataSet& source, QStringList skip,
                            QStringList fields)
{
    return copyRows(form, target, source, std::move(skip), std::move(fields), false);
}

bool LoadTableFromFolder(tBaseForm& form, const QString& folder, const QString& tableName,
                         data::DbfConnection& connection, data::DataSet& target, const QStringList& skip,
                         const QList<std::pair<QString, QString>>& moves)
{
    if (!files::isPlainFileName(tableName))
        throw PlatformError(faults::notATableName(tableName));
    if (!files::existsNoCase(files::toPath(folder), tableName + u".dbf"_s))
        return false;
    data::DataSet old(u"adodsOldTable"_s);
    old.setConnection(&connection);
    old.setCommandText(u"select * from "_s + tableName);
    old.open();
    const int count = old.recordCount();
    if (!target.isActive())
        target.open();
    copyRows(form, target, old, skip, {}, true, moves);
    return count > 0;
}

} // namespace vz
