#include "ReportGenerator.h"

#include "annual/current/uAZmist854.h"
#include "app/uQuarterContents.h"
#include "framework/contents/ContentsSteps.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/files/Selection.h"
#include "framework/sections/XmlTables.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/uQZmist.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace vz::bench {

namespace {

using data::FieldKind;

struct Key {
    QString edrpou;
    int year = 0;
    int quarter = 0;
};

// One table of the report folder, with the window that writes it and the slot it belongs to.
struct TableJob {
    int slot = -1;
    QPointer<tBaseForm> form;
    TableFile file;    // the .dbf and its template folder
    QString table;     // the file's name without ".dbf"
    QString dataSet{}; // the dataset's name, which names the XML element; empty: "adods" + table
};

bool isTitleOrContents(const QString& table)
{
    return table.startsWith(u"Titlist"_s, Qt::CaseInsensitive) || table.startsWith(u"Zmist"_s, Qt::CaseInsensitive);
}

// The tables of the contents slots and the attached documents, each once, in the order the save
// writes them.
std::vector<TableJob> reportTables(const Key& key, int statementType)
{
    std::vector<TableJob> jobs;
    QStringList seen;
    auto add = [&](int slot, tBaseForm* form, const TableFile& f) {
        if (!f.file.endsWith(u".dbf"_s, Qt::CaseInsensitive))
            return;
        const QString table = f.file.left(f.file.size() - 4);
        if (seen.contains(table, Qt::CaseInsensitive))
            return;
        seen << table;
        jobs.push_back({slot, form, f, table});
    };
    for (int slot = 0; slot <= QuarterLastSlot; ++slot)
        for (const TableFile& f : app::QuarterSlotOf(slot, key.year, statementType).templates)
            add(slot, QuarterForms[slot].data(), f);
    add(-1, fQZmist(), {u"Quarter/854"_s, u"Extparts.dbf"_s});
    return jobs;
}

// Whether the field list of the table says it holds a list ("one row per issue").
bool holdsList(const QString& dataDir, const TableFile& f)
{
    QFile fields(dataDir + u"/templates/"_s + f.folder + u'/' + f.file.left(f.file.size() - 4) + u".fields"_s);
    if (!fields.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString head = QString::fromUtf8(fields.readLine());
    return head.startsWith(u'#') && (head.contains(u"one row per"_s) || head.contains(u"per row"_s));
}

// Words that code page 866 and Windows-1251 both hold (no "і" or "ґ", which 866 lacks).
const QStringList& words()
{
    static const QStringList w = {
        u"Товариство"_s, u"Україна"_s,   u"Київ"_s,    u"Одеса"_s,       u"Полтава"_s,  u"Суми"_s,
        u"Черкаси"_s,    u"Херсон"_s,    u"вулиця"_s,  u"Миру"_s,        u"будинок"_s,  u"рядок"_s,
        u"звернення"_s,  u"затверджено"_s, u"рада"_s,  u"Єдиний"_s,      u"реєстр"_s,   u"придбання"_s,
        u"обсяг"_s,      u"продаж"_s,    u"угода"_s,   u"договору"_s,    u"строк"_s,    u"сума"_s,
        u"Ясна"_s,       u"Зоря"_s,      u"пайова"_s,  u"частка"_s,      u"власника"_s, u"м'ясо"_s,
    };
    return w;
}

quint32 mix(int row, int field, quint32 salt)
{
    quint32 h = quint32(row + 1) * 2654435761u ^ quint32(field + 7) * 40503u ^ salt * 97u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return h;
}

QString phrase(int row, int field, int length)
{
    const QStringList& w = words();
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        if (!text.isEmpty())
            text += i % 5 == 4 ? u", "_s : u" "_s;
        text += w[mix(row, field, quint32(i)) % w.size()];
        if (i % 7 == 3)
            text += u' ' + QString::number(row + 1);
    }
    return text.left(length).trimmed();
}

qint64 power10(int digits)
{
    qint64 p = 1;
    for (int i = 0; i < digits; ++i)
        p *= 10;
    return p;
}

// A number that fits the field: one digit fewer than its whole part allows, at most nine, and at
// most two decimals.
QVariant number(const data::FieldInfo& f, int row, int field)
{
    const int whole = f.size - f.decimals - (f.decimals > 0 ? 1 : 0);
    const int digits = qBound(1, whole > 1 ? whole - 1 : whole, f.dbfType == 'I' ? 6 : 9);
    const qint64 value = qint64(mix(row, field, 1)) % power10(digits);
    if (f.kind != FieldKind::Float || f.decimals == 0)
        return value;
    const int decimals = qMin(f.decimals, 2);
    const qint64 cents = qint64(mix(row, field, 2)) % power10(decimals);
    return double(value) + double(cents) / double(power10(decimals));
}

bool looksLikeDate(const QString& upperName)
{
    return upperName.startsWith(u"DT"_s) || upperName.startsWith(u"DAT"_s) || upperName.contains(u"DATE"_s)
           || upperName.contains(u"_DT"_s);
}

QVariant valueFor(const data::FieldInfo& f, int row, int field, const Key& key)
{
    const QString name = f.name.toUpper();
    if (name == u"E_EDRPOU")
        return key.edrpou;
    if (name == u"ZVIT_GOD")
        return key.year;
    if (name == u"ZVIT_KV")
        return key.quarter;
    const QDate date(key.year, 1 + int(mix(row, field, 3) % 6), 1 + int(mix(row, field, 4) % 28));
    switch (f.kind) {
    case FieldKind::String:
        if (f.size == 10 && looksLikeDate(name))
            return date.toString(u"dd.MM.yyyy"_s);
        if (name.contains(u"EDRP"_s) || f.size < 4)
            return QString::number(10000000 + mix(row, field, 5) % 89999999).left(qMax(1, f.size));
        return phrase(row, field, qMin(f.size, 60 + int(mix(row, field, 6) % 60)));
    case FieldKind::Memo:
        return phrase(row, field, 120 + int(mix(row, field, 7) % 160));
    case FieldKind::Float:
    case FieldKind::Integer:
    case FieldKind::SmallInt:
        return number(f, row, field);
    case FieldKind::Boolean:
        return row % 2 == 0;
    case FieldKind::Date:
    case FieldKind::DateTime:
        return date;
    default:
        return {};
    }
}

// A table of the folder open for new rows.
struct OpenTable {
    TableJob job;
    bool list = false;
    std::unique_ptr<data::DbfConnection> connection;
    std::unique_ptr<data::DataSet> rows;
};

void appendRows(OpenTable& t, int count, const Key& key)
{
    data::DataSet& ds = *t.rows;
    const int first = ds.recordCount();
    for (int r = first; r < first + count; ++r) {
        ds.append();
        const QList<data::FieldInfo>& fields = ds.fieldDefs();
        for (int f = 0; f < fields.size(); ++f)
            if (const QVariant v = valueFor(fields[f], r, f, key); v.isValid())
                ds.setValue(fields[f].name, v);
        ds.post();
    }
}

// Report.xml as the contents window's save lays it out: the title, the contents, the sections
// by slot with the statements before slot 31, the attached documents last. Lists without their
// rows when `listRows` is false.
xml::Document reportXml(std::vector<OpenTable>& tables, const Key& key, int statementType, bool listRows)
{
    xml::Document doc = StartQuarterReportXml(u"QwartEmEs"_s, key.edrpou, key.year, key.quarter,
                                              key.year >= NewEditionYear2);
    xml::Element root = doc.documentElement();
    auto write = [&](int slot, xml::Element parent) {
        for (OpenTable& t : tables)
            if (t.job.slot == slot && t.job.form)
                DataSetToXML(*t.job.form, *t.rows, parent, listRows || !t.list);
    };
    write(0, root);
    fQZmist()->WriteToXML(root, true);
    for (int slot = 1; slot <= QuarterLastSlot; ++slot) {
        if (slot == 31)
            write(QuarterFinSlot, root.appendChild(FinzvitWrapperElement(statementType)));
        if (slot != QuarterFinSlot && slot != QuarterFinAltSlot)
            write(slot, root);
    }
    write(-1, root);
    return doc;
}

using ReportXmlOf = std::function<xml::Document(std::vector<OpenTable>& tables, bool listRows)>;

// The jobs' tables given rows and the folder's Report.xml, laid out by `xmlOf`, of about
// `targetBytes`; lists as `isList` says.
GeneratedReport generate(const QString& workDir, const QString& dataDir, qint64 targetBytes, const Key& key,
                         const std::vector<TableJob>& jobs, const std::function<bool(const TableJob&)>& isList,
                         const ReportXmlOf& xmlOf)
{
    const files::Path folder = files::toPath(workDir);
    std::vector<OpenTable> tables;
    for (const TableJob& job : jobs) {
        if (!files::existsNoCase(folder, job.file.file))
            continue;
        OpenTable t;
        t.job = job;
        t.list = isList(job) && holdsList(dataDir, job.file);
        t.connection = std::make_unique<data::DbfConnection>(u"adocBench"_s);
        t.connection->setFolder(folder);
        t.connection->open();
        t.rows = std::make_unique<data::DataSet>(job.dataSet.isEmpty() ? u"adods"_s + job.table : job.dataSet);
        t.rows->setConnection(t.connection.get());
        t.rows->setCommandText(u"select * from "_s + job.table);
        t.rows->open();
        appendRows(t, 1, key);
        tables.push_back(std::move(t));
    }
    // Every list grows by the same number of rows: one row of each costs what the file with them
    // is longer than the file without.
    const qint64 bare = xmlOf(tables, false).toBytes().size();
    const qint64 withRow = xmlOf(tables, true).toBytes().size();
    if (withRow <= bare)
        throw PlatformError(u"Жодна таблиця звіту не тримає список: описів полів шаблонів немає в папці %1"_s.arg(dataDir));
    const qint64 perRow = withRow - bare;
    const int listRows = int(qMax<qint64>(1, (targetBytes - bare + perRow / 2) / perRow));

    for (OpenTable& t : tables)
        if (t.list)
            appendRows(t, listRows - 1, key);
    // Rows differ in length: a file that came out short gets the rows it lacks at the measured rate.
    const qint64 written = xmlOf(tables, true).toBytes().size();
    if (written < targetBytes && written > bare) {
        const double rate = double(written - bare) / double(listRows);
        const int more = int(double(targetBytes - written) / rate);
        for (OpenTable& t : tables)
            if (t.list)
                appendRows(t, more, key);
    }

    GeneratedReport report;
    for (OpenTable& t : tables) {
        t.rows->applyUpdates();
        ++report.tables;
        report.rows += t.rows->recordCount();
    }
    const xml::Document doc = xmlOf(tables, true);
    report.xmlBytes = doc.toBytes().size();
    SaveReportXml(doc, workDir);
    return report;
}

// The tables of the annual report's template folder but its contents tables, each once, with
// the datasets the annual data module keeps them in.
std::vector<TableJob> annualTables()
{
    std::vector<TableJob> jobs;
    const QString folder = u"Annual/854"_s;
    const QDir templates(Folders::GetTemplatesPath(folder));
    for (const QString& file : templates.entryList({u"*.dbf"_s}, QDir::Files, QDir::Name)) {
        const QString table = file.left(file.size() - 4);
        if (table.compare(u"Toc"_s, Qt::CaseInsensitive) == 0 || table.compare(u"Tocz"_s, Qt::CaseInsensitive) == 0)
            continue;
        TableJob job{
            table.compare(u"Titlist"_s, Qt::CaseInsensitive) == 0 ? 0 : 1, fAZmist854(), {folder, file}, table};
        for (const TableEntry& e : TdmAnnual::tables())
            if (QString::fromLatin1(e.table).compare(table, Qt::CaseInsensitive) == 0)
                job.dataSet = e.componentName();
        jobs.push_back(job);
    }
    return jobs;
}

} // namespace

GeneratedReport GenerateQuarterReport(const QString& workDir, const QString& dataDir, qint64 targetBytes)
{
    TfQZmist* contents = fQZmist();
    if (!contents)
        throw PlatformError(u"Немає вікна змісту квартального звіту"_s);
    const Key key{contents->Edrpou, contents->ZvitGod, contents->ZvitKv};
    const int statementType = Selection::instance().qE_OZN;
    std::vector<TableJob> jobs;
    for (const TableJob& job : reportTables(key, statementType))
        if (!isTitleOrContents(job.table) || job.table.startsWith(u"Titlist"_s, Qt::CaseInsensitive))
            jobs.push_back(job);
    // Statements and the title hold one row whatever their field lists say.
    return generate(
        workDir, dataDir, targetBytes, key, jobs,
        [](const TableJob& job) { return job.slot != QuarterFinSlot && job.slot != 0; },
        [&](std::vector<OpenTable>& tables, bool listRows) { return reportXml(tables, key, statementType, listRows); });
}

GeneratedReport GenerateAnnualReport(const QString& workDir, const QString& dataDir, qint64 targetBytes)
{
    TfAZmist854* contents = fAZmist854();
    if (!contents)
        throw PlatformError(u"Немає вікна змісту річного звіту"_s);
    const Key key{contents->Edrpou, contents->ZvitGod, 0};
    return generate(
        workDir, dataDir, targetBytes, key, annualTables(), [](const TableJob& job) { return job.slot != 0; },
        [&](std::vector<OpenTable>& tables, bool listRows) {
            xml::Document doc = StartQuarterReportXml(u"YearEmEs"_s, key.edrpou, key.year, 0, true);
            xml::Element root = doc.documentElement();
            for (OpenTable& t : tables)
                DataSetToXML(*contents, *t.rows, root, listRows || !t.list);
            return doc;
        });
}

void RelayAnnualTemplates(const QString& workDir)
{
    for (const TableJob& job : annualTables()) {
        if (job.slot == 0)
            continue;
        const QString templates = Folders::GetTemplatesPath(job.file.folder);
        Folders::myCopyFile(job.file.file, templates, workDir, true);
        Folders::myCopyFile(job.table + u".dbt"_s, templates, workDir, true);
    }
}

void RelayQuarterTemplates(const QString& workDir)
{
    TfQZmist* contents = fQZmist();
    if (!contents)
        return;
    const Key key{contents->Edrpou, contents->ZvitGod, contents->ZvitKv};
    for (const TableJob& job : reportTables(key, Selection::instance().qE_OZN)) {
        if (isTitleOrContents(job.table))
            continue;
        const QString templates = Folders::GetTemplatesPath(job.file.folder);
        Folders::myCopyFile(job.file.file, templates, workDir, true);
        Folders::myCopyFile(job.table + u".dbt"_s, templates, workDir, true);
    }
}

} // namespace vz::bench
