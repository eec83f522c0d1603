#include "framework/contents/uQTitlist.h"

#include "framework/files/DiskNames.h"
#include "framework/data/RowWriters.h"
#include "framework/files/Selection.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/FieldValues.h"
#include "platform/data/TableCommand.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QVariant>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace vz {

namespace xmlreadnames {

QString MapTableName(const QString& name)
{
    return disknames::tableOfXml(name);
}

QString MapAttributeName(const QString& table, int ZvitKv, const QString& attribute)
{
    return disknames::fieldOf(table, ZvitKv, attribute);
}

QString CleanText(const QString& text, bool statements)
{
    // One pass; the text is copied only when it holds a letter to replace.
    QString s = text;
    QChar* out = nullptr;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t to = 0;
        switch (text[i].unicode()) {
        case 0x0456:
            to = u'i';
            break;
        case 0x0406:
            to = u'I';
            break;
        case 0x0491:
            to = statements ? 0 : char16_t(0x0433);
            break;
        case 0x0490:
            to = statements ? 0 : char16_t(0x0413);
            break;
        case 0x00BB:
        case 0x00AB:
            to = statements ? 0 : u'"';
            break;
        default:
            break;
        }
        if (to == 0)
            continue;
        if (!out)
            out = s.data();
        out[i] = QChar(to);
    }
    return s;
}

QString XmlTableKey(const QString& elementName)
{
    return disknames::tableOfElement(elementName);
}

QStringList StatementTables(const QString& childKey)
{
    return disknames::tablesOfStatement(childKey);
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
const QString kTitlistDateTimeSuffix = u"T00:00:00"_s;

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
        throw PlatformError(faults::notATableName(table));
}

xml::Document loadReport(const QString& folder)
{
    return xml::Document::load(files::resolve(files::toPath(folder), kReportXml));
}

// One table of the folder, read whole and written back in one step. Its connection is its own:
// the folder need not be the one the data modules point at (an earlier report is converted in a
// temporary folder), and the modules' datasets stay as they are. An empty table of a rebuild's
// stage, which goes in place whole or not at all, takes its rows straight into its file, each
// value as the dataset would keep it; any other is written through the dataset, all rows or none.
class FolderTable {
public:
    FolderTable(const QString& folder, const QString& table)
        : table_(shownName(folder, table)), conn_(u"adocXmlReader"_s), ds_(u"adodsTryTable"_s)
    {
        conn_.setFolder(files::toPath(folder));
        conn_.open();
        ds_.setConnection(&conn_);
        ds_.setCommandText(u"select * from "_s + table);
        ds_.open();
        if (files::isStage(files::toPath(folder)) && ds_.isEmpty()) {
            QStringList names;
            for (const data::FieldInfo& f : ds_.fieldDefs())
                names << f.name;
            direct_.emplace(conn_, table, std::move(names));
        }
    }

    data::DataSet& ds() { return ds_; }

    void clear()
    {
        ds_.first();
        while (!ds_.isEmpty())
            ds_.deleteRecord();
    }

    // A row of the collected columns; nothing when none was collected. A number its field would
    // round, or cannot hold, refuses the row, naming the table, the row, the field and the value.
    void insert(const QList<QPair<int, QVariant>>& columns)
    {
        if (columns.isEmpty())
            return;
        ++row_;
        for (const auto& [field, value] : columns)
            RequireWholeValue(ds_.fieldDefs()[field], value, table_, row_);
        if (direct_) {
            direct_->insert(ds_.fieldDefs(), columns);
            return;
        }
        ds_.append();
        for (const auto& [field, value] : columns)
            ds_.field(field).setValue(value);
        ds_.post();
    }

    // The rows go into the table, which is not read back: the reader is done with them.
    void write()
    {
        if (direct_)
            direct_->batch.commit();
        else
            ds_.applyUpdatesAndClose();
    }

private:
    struct Direct {
        Direct(data::DbfConnection& conn, const QString& table, QStringList names)
            : table(table), command(conn), fields(std::move(names)), batch(command, table)
        {
        }

        void insert(const QList<data::FieldInfo>& defs, const QList<QPair<int, QVariant>>& columns)
        {
            ++row;
            values.fill(QVariant(), defs.size());
            for (const auto& [field, value] : columns)
                values[field] = data::values::normalize(defs[field].kind, value);
            try {
                command.insertRow(table, fields, values);
            } catch (const PlatformError& e) {
                throw PlatformError(faults::refusedRow(table, row, e.message()));
            }
        }

        QString table;
        data::TableCommand command;
        data::InsertFields fields;
        data::TableBatch batch;
        QVariantList values;
        int row = 0;
    };

    // The table as its file is named in the folder, for the messages ("Osn_zasb" for "OSN_ZASB").
    static QString shownName(const QString& folder, const QString& table)
    {
        const std::optional<files::Path> file = files::findEntry(files::toPath(folder), table + u".dbf"_s);
        return file ? files::fromPath(file->stem()) : table;
    }

    QString table_; // as shownName gives it
    int row_ = 0;
    data::DbfConnection conn_;
    data::DataSet ds_;
    std::optional<Direct> direct_;
};

bool inFolder(const QString& folder, const QString& table)
{
    data::DbfConnection conn(u"adocXmlReader"_s);
    conn.setFolder(files::toPath(folder));
    return conn.hasTable(table);
}

// The value an attribute gives its field, or nothing for a field of a kind that takes none.
// `cut`: the width a text is cut to (DiskNames), 0 for the whole text.
std::optional<QVariant> fieldValue(const data::FieldInfo& f, QString text, int cut, bool statements)
{
    switch (f.kind) {
    case FieldKind::String:
    case FieldKind::Memo:
        if (cut > 0)
            text = text.left(cut);
        return QVariant(xmlreadnames::CleanText(text, statements));
    case FieldKind::Integer:
    case FieldKind::SmallInt:
    case FieldKind::Float:
        return QVariant(text.replace(u',', u'.'));
    case FieldKind::Date:
    case FieldKind::DateTime:
        return QVariant(text.remove(kTitlistDateTimeSuffix));
    default:
        return std::nullopt;
    }
}

// Adds `value` for the field `field`, replacing a column of that field.
void addColumn(QList<QPair<int, QVariant>>& columns, int field, const QVariant& value)
{
    for (auto& c : columns)
        if (c.first == field) {
            c.second = value;
            return;
        }
    columns.append({field, value});
}

// Adds `value` for `name` when the table has such a field, replacing a column of that field.
void addColumn(data::DataSet& ds, QList<QPair<int, QVariant>>& columns, const QString& name, const QVariant& value)
{
    if (const std::optional<data::Field> f = ds.findField(name))
        addColumn(columns, f->index(), value);
}

// The field an attribute goes into and the width its text is cut to, found once per attribute
// name: the rows of an element repeat the same attributes.
struct AttributeField {
    int field = -1; // none: the attribute is not read
    int cut = 0;
};
using AttributeFields = QHash<QString, AttributeField>;

template <typename Find>
AttributeField attributeField(AttributeFields& known, const QString& attribute, Find&& find)
{
    auto it = known.constFind(attribute);
    if (it == known.cend())
        it = known.insert(attribute, find());
    return *it;
}

// The rows of `element` into `t`, emptied first: each attribute into the field `find` gives it (found
// once per attribute name), `addKey` adding the key columns the rows do not carry; false when a row
// has no attributes (the rows before it kept).
template <typename Find, typename AddKey>
bool readRows(FolderTable& t, const xml::Element& element, bool statements, Find&& find, AddKey&& addKey)
{
    data::DataSet& ds = t.ds();
    t.clear();
    AttributeFields known;
    for (const xml::Element& row : element.children()) {
        if (!row.hasAttributes()) {
            t.write();
            return false;
        }
        QList<QPair<int, QVariant>> columns;
        for (const auto& [name, text] : row.attributes()) {
            // plain references: clang 14 cannot capture a structured binding in a lambda
            const QString& attribute = name;
            const AttributeField a = attributeField(known, attribute, [&] { return find(attribute); });
            if (a.field < 0)
                continue;
            if (const std::optional<QVariant> v = fieldValue(ds.fieldDefs()[a.field], text, a.cut, statements))
                addColumn(columns, a.field, *v);
        }
        addKey(columns);
        t.insert(columns);
    }
    t.write();
    return true;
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
        addColumn(ds, columns, u"REGDATE"_s, QString(regdate).remove(kTitlistDateTimeSuffix));
}

bool titlistHasRows(const xml::Element& element)
{
    return element && !element.children().isEmpty();
}

// The values the table holds, row by row, in the fields its writers never put into Report.xml
// (kept by a rebuild, which has nothing else to give them).
QList<QList<QPair<int, QVariant>>> unwrittenValues(data::DataSet& ds, const QString& table, int ZvitKv, int year)
{
    QList<int> fields;
    for (const disknames::Attribute& a : disknames::attributes())
        if (!a.attribute && disknames::appliesTo(a.written, ZvitKv) && year >= a.fromYear
            && table.compare(QLatin1String(a.table), Qt::CaseInsensitive) == 0)
            if (const std::optional<data::Field> f = ds.findField(QString::fromLatin1(a.field)))
                fields << f->index();
    QList<QList<QPair<int, QVariant>>> rows;
    if (fields.isEmpty() || ds.isEmpty())
        return rows;
    for (ds.first(); !ds.eof(); ds.next()) {
        QList<QPair<int, QVariant>> row;
        for (int f : fields)
            if (const QVariant v = ds.field(f).value(); !v.isNull())
                row.append({f, v});
        rows << row;
    }
    return rows;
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
    const xml::Element element = ReportChild(root, disknames::elementOf(TableName));
    if (!titlistHasRows(element))
        return false;

    FolderTable t(Folder, table);
    data::DataSet& ds = t.ds();
    const QString upperTable = table.toUpper();
    const bool title = upperTable == u"TITLIST";
    // The title's unwritten fields are the document header's, or empty.
    const QList<QList<QPair<int, QVariant>>> kept =
        title ? QList<QList<QPair<int, QVariant>>>{} : unwrittenValues(ds, table, ZvitKv, ZvitGod);
    qsizetype row = 0;

    return readRows(
        t, element, false,
        [&](const QString& attribute) {
            const std::optional<data::Field> f =
                ds.findField(xmlreadnames::MapAttributeName(upperTable, ZvitKv, attribute));
            if (!f)
                return AttributeField{};
            const data::FieldInfo& info = f->info();
            return AttributeField{f->index(),
                                  disknames::cutWidth(disknames::Cut::OnRead, table, info.name,
                                                      info.kind == FieldKind::Memo, ZvitKv, ZvitGod)};
        },
        [&](QList<QPair<int, QVariant>>& columns) {
            if (title)
                addTitleKey(ds, columns, root);
            // The same row of the folder's table gives the fields the file never carries.
            if (row < kept.size())
                for (const auto& [field, value] : kept[row])
                    if (std::none_of(columns.cbegin(), columns.cend(), [f = field](const auto& c) { return c.first == f; }))
                        columns.append({field, value});
            ++row;
        });
}

bool TfQTitlist::ReadFzFromXMLTable(const QString& ElementName, const QString& TableName, const QString& WrapperName,
                                    const QString& Folder)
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
    const xml::Element wrapper = ReportChild(root, WrapperName);
    const xml::Element element = wrapper ? ReportChild(wrapper, u"z:DTS"_s + ElementName.toUpper()) : xml::Element();
    if (!titlistHasRows(element))
        return false;

    FolderTable t(Folder, TableName);
    data::DataSet& ds = t.ds();
    const bool interim = interimReport();
    const QString std = root.attributeValue(u"STD"_s);

    return readRows(
        t, element, true,
        [&](const QString& attribute) {
            const std::optional<data::Field> f = ds.findField(disknames::fieldOf(ElementName, ZvitKv, attribute));
            return f ? AttributeField{f->index(), 0} : AttributeField{};
        },
        [&](QList<QPair<int, QVariant>>& columns) {
            if (!interim)
                return;
            addColumn(ds, columns, u"E_EDRPOU"_s, root.attributeValue(u"D_EDRPOU"_s));
            addColumn(ds, columns, u"ZVIT_GOD"_s, std.left(4));
            if (ds.findField(u"ZVIT_KV"_s))
                addColumn(ds, columns, u"ZVIT_KV"_s, quarterOf(std));
        });
}

} // namespace vz
