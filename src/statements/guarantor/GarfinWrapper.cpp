#include "statements/guarantor/GarfinWrapper.h"

#include "framework/files/DiskNames.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/xml/XmlRows.h"

#include <QHash>
#include <QRegularExpression>

#include <array>
#include <filesystem>
#include <system_error>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace vz::garfin {

namespace {

// The kinds of statements elements in the order they are looked for.
constexpr std::array<const char16_t*, 4> FinKinds = {u"Fin-general", u"Fin-small", u"Fin-smallsimple", u"Fin-bank"};

// What is left out of a copy named one by one; the rest counted.
constexpr qsizetype MaxLeftOutNamed = 10;

// A guarantor's statements file, far above a whole report's Report.xml (5-10 MB). Its elements go into the
// report's Report.xml, which must stay within what the program reads, with every guarantor's.
constexpr std::uintmax_t MaxGuarantorFileBytes = 16 * 1024 * 1024;

// The file as it lies on disk, its name matched without regard to case as on Windows; empty
// when there is no such file.
std::optional<files::Path> existingFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return std::nullopt;
    const files::Path path = files::toPath(fileName);
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec))
        return path;
    if (!path.has_filename() || !path.has_parent_path())
        return std::nullopt;
    const auto found = files::findEntry(path.parent_path(), files::fromPath(path.filename()));
    if (found && std::filesystem::is_regular_file(*found, ec))
        return found;
    return std::nullopt;
}

// A file the user picks, refused with its name when it is not there.
void requireExisting(const QString& fileName)
{
    if (!existingFile(fileName))
        throw PlatformError(faults::fileFault(u"Не вдалося прочитати XML"_s, fileName, u"Файл не знайдено"_s));
}

// The file is read by namespace, not by prefix: the statements, their tables and rows are the
// elements in the namespace of the document element, whatever prefix binds it there (or none, as
// the default namespace). A file whose document element is in no namespace holds no statements.
bool inNamespace(const xml::Element& e, const QString& ns)
{
    return !ns.isEmpty() && e.namespaceUri() == ns;
}

bool isKind(const xml::Element& e, const QString& ns)
{
    if (!inNamespace(e, ns))
        return false;
    const QString name = e.localName();
    for (const char16_t* kind : FinKinds)
        if (name == QStringView(kind))
            return true;
    return false;
}

// A table as the program writes one: "DTS" and the table's name.
bool isTable(const xml::Element& e, const QString& ns)
{
    const QString name = e.localName();
    return inNamespace(e, ns) && name.size() > 3 && name.startsWith(u"DTS"_s) && !name.contains(u':');
}

bool isRow(const xml::Element& e, const QString& ns)
{
    return inNamespace(e, ns) && e.localName() == u"row"_s;
}

bool isDeclaration(const QString& name)
{
    return name == u"xmlns"_s || name.startsWith(u"xmlns:"_s);
}

// A field as the program writes one: an attribute of a plain name, in no namespace.
bool isField(const QString& name)
{
    return !name.contains(u':') && name != u"xmlns"_s;
}

bool hasField(const xml::Element& row)
{
    for (const QString& name : row.attributeNames())
        if (isField(name))
            return true;
    return false;
}

bool holdsTable(const xml::Element& fin, const QString& ns)
{
    for (const xml::Element& child : fin.children())
        if (isTable(child, ns))
            return true;
    return false;
}

// The table `table` (any case) under `parent`, in the parent's namespace.
xml::Element tableOf(const xml::Element& parent, const QString& table)
{
    const QString ns = parent.namespaceUri();
    const QString name = disknames::elementOf(table).section(u':', 1);
    for (const xml::Element& t : parent.children())
        if (isTable(t, ns) && t.localName() == name)
            return t;
    return {};
}

QList<xml::Element> rowsOf(const xml::Element& table, bool firstOnly)
{
    QList<xml::Element> rows;
    const QString ns = table.namespaceUri();
    for (const xml::Element& row : table.children())
        if (isRow(row, ns)) {
            rows << row;
            if (firstOnly)
                break;
        }
    return rows;
}

// The first record is what a field reads.
xml::Element firstRow(const xml::Element& fin, const QString& table)
{
    const xml::Element t = tableOf(fin, table);
    const QList<xml::Element> rows = t ? rowsOf(t, true) : QList<xml::Element>();
    return rows.isEmpty() ? xml::Element() : rows.first();
}

// The rows of a table copied as the program writes them: in a row block, or, where a row holds
// no field (which a block leaves out), as elements, so that every row stays in its place.
class RowsCopy {
public:
    void start(xml::Element table, const QList<xml::Element>& children, const QString& ns)
    {
        table_ = table;
        for (const xml::Element& row : children)
            if (isRow(row, ns) && !hasField(row))
                return;
        block_.emplace(table, xml::Name(u"z:row"_s));
    }
    void beginRow()
    {
        if (block_)
            block_->beginRow();
        else if (table_)
            row_ = table_.appendChild(u"z:row"_s);
    }
    void set(const QString& name, const QString& value)
    {
        if (block_) {
            auto column = columns_.constFind(name);
            if (column == columns_.cend())
                column = columns_.insert(name, block_->column(xml::Name(name)));
            block_->set(*column, value);
        } else if (row_) {
            auto known = names_.find(name);
            if (known == names_.end())
                known = names_.emplace(name, xml::Name(name)).first;
            xml::appendAttribute(row_, known->second, value);
        }
    }
    void endRow()
    {
        if (block_)
            block_->endRow();
    }

private:
    xml::Element table_;
    xml::Element row_;
    std::optional<xml::RowBlock> block_;
    QHash<QString, xml::RowBlock::Column> columns_;
    std::unordered_map<QString, xml::Name> names_;
};

QString quoted(const QString& name)
{
    constexpr qsizetype Longest = 60;
    return u'"' + (name.size() > Longest ? name.left(Longest) + u"..."_s : name) + u'"';
}

QString elementText(const xml::Element& e, const QString& ns)
{
    QString text = u"елемент "_s + quoted(e.qualifiedName());
    if (const QString uri = e.namespaceUri(); uri != ns)
        text += uri.isEmpty() ? u" поза простором імен"_s : u" простору імен "_s + quoted(uri);
    return text;
}

} // namespace

void TGarfinWrapper::leaveOut(const QString& what) const
{
    if (leftOut_.size() < MaxLeftOutNamed)
        leftOut_ << what;
    else
        ++moreLeftOut_;
}

// What an element carries beyond what the program writes in its place: attributes and text.
void TGarfinWrapper::leaveOutExtras(const xml::Element& e, const QString& where) const
{
    for (const QString& name : e.attributeNames())
        if (!isDeclaration(name))
            leaveOut(u"атрибут "_s + quoted(name) + u' ' + where);
    if (!e.text().trimmed().isEmpty())
        leaveOut(u"текст "_s + where);
}

void TGarfinWrapper::copyStatements(const xml::Element& root, const xml::Element& fin, xml::Element* target) const
{
    leftOut_.clear();
    moreLeftOut_ = 0;
    const QString ns = root.namespaceUri();
    for (const xml::Element& other : root.children())
        if (other != fin && isKind(other, ns) && holdsTable(other, ns))
            leaveOut(u"ще одну фінансову звітність "_s + quoted(other.qualifiedName()));
    // The copy is written as the program writes statements: its own prefix bound to the file's
    // namespace, tables of rows of fields and nothing else.
    xml::Element copy;
    if (target) {
        copy = target->appendChild(u"z:"_s + fin.localName());
        if (target->lookupNamespaceUri(u"z"_s) != ns)
            copy.setAttribute(u"xmlns:z"_s, ns);
    }
    const QString finName = quoted(fin.qualifiedName());
    leaveOutExtras(fin, u"елемента "_s + finName);
    for (const xml::Element& table : fin.children()) {
        if (!isTable(table, ns)) {
            leaveOut(elementText(table, ns) + u" у "_s + finName);
            continue;
        }
        const QString tableName = quoted(table.qualifiedName());
        leaveOutExtras(table, u"елемента "_s + tableName);
        const QList<xml::Element> children = table.children();
        RowsCopy rows;
        if (copy)
            rows.start(copy.appendChild(u"z:"_s + table.localName()), children, ns);
        int n = 0;
        for (const xml::Element& row : children) {
            if (!isRow(row, ns)) {
                leaveOut(elementText(row, ns) + u" у "_s + tableName);
                continue;
            }
            const QString where = u"рядка %1 таблиці %2"_s.arg(++n).arg(tableName);
            if (row.hasChildNodes())
                leaveOut(u"вміст "_s + where);
            rows.beginRow();
            for (const auto& [name, value] : row.attributes()) {
                if (isDeclaration(name))
                    continue;
                if (isField(name))
                    rows.set(name, value);
                else
                    leaveOut(u"атрибут "_s + quoted(name) + u' ' + where);
            }
            rows.endRow();
        }
    }
}

QString TGarfinWrapper::leftOutText() const
{
    QString text = leftOut_.join(u"; "_s);
    if (moreLeftOut_ > 0)
        text += u" та ще %1"_s.arg(moreLeftOut_);
    return text;
}

xml::Document TGarfinWrapper::LoadXML(const QString& fileName) const
{
    const std::optional<files::Path> file = existingFile(fileName);
    if (!file)
        return {};
    std::error_code ec;
    if (const std::uintmax_t size = std::filesystem::file_size(*file, ec); !ec && size > MaxGuarantorFileBytes)
        throw PlatformError(faults::fileFault(
            u"Не вдалося прочитати XML"_s, files::fromPath(*file),
            u"файл більший за %1 МБ, яких не перевищує файл звітності поручителя"_s.arg(MaxGuarantorFileBytes >> 20)));
    xml::Document doc = xml::Document::load(*file);
    // Its statements go into Report.xml, which is written in Windows-1251: a name that code page
    // cannot write would leave the saved report unreadable.
    if (const QString name = xml::Document::nameWithoutWindows1251(doc.documentElement()); !name.isEmpty())
        throw PlatformError(faults::fileFault(
            u"Не вдалося прочитати XML"_s, files::fromPath(*file),
            u"назву \"%1\" не можна записати в кодуванні Windows-1251, у якому зберігається Report.xml"_s.arg(name)));
    return doc;
}

xml::Element TGarfinWrapper::GetFinNode(const xml::Document& doc) const
{
    if (doc.isNull())
        return {};
    const xml::Element root = doc.documentElement();
    const QString ns = root.namespaceUri();
    const QList<xml::Element> children = root.children();
    // A wrapper written for a report without statements holds no table and stands for none.
    for (const char16_t* kind : FinKinds)
        for (const xml::Element& fin : children)
            if (inNamespace(fin, ns) && fin.localName() == QStringView(kind) && holdsTable(fin, ns))
                return fin;
    return {};
}

QString TGarfinWrapper::GetFinType(const xml::Document& doc) const
{
    const xml::Element fin = GetFinNode(doc);
    return fin ? fin.localName() : QString();
}

QString TGarfinWrapper::GetFileEdrpou(const QString& fileName) const
{
    const xml::Document doc = LoadXML(fileName);
    return doc.isNull() ? QString() : doc.documentElement().attributeValue(u"D_EDRPOU"_s);
}

QString TGarfinWrapper::RequireFileEdrpou(const QString& fileName) const
{
    requireExisting(fileName);
    return GetFileEdrpou(fileName).trimmed();
}

QString TGarfinWrapper::TakeFile(const QString& fileName, int codeWidth) const
{
    requireExisting(fileName);
    // Read once: a large file takes its time.
    const xml::Document doc = LoadXML(fileName);
    const QString code = doc.documentElement().attributeValue(u"D_EDRPOU"_s).trimmed();
    const QString what = u"Не вдалося додати файл фінансової звітності поручителя"_s;
    const xml::Element fin = GetFinNode(doc);
    if (!fin)
        throw PlatformError(faults::fileFault(
            what, fileName,
            u"файл не містить фінансової звітності (елемента Fin-general, Fin-small, Fin-smallsimple чи Fin-bank "
            u"з таблицями у просторі імен його кореневого елемента)"_s));
    if (code.size() > codeWidth)
        throw PlatformError(
            faults::fileFault(what, fileName, u"код за ЄДРПОУ у файлі довший за %1 знаків"_s.arg(codeWidth)));
    copyStatements(doc.documentElement(), fin, nullptr);
    return code;
}

bool TGarfinWrapper::AppendFinNode(xml::Element target, const QString& fileName) const
{
    leftOut_.clear();
    moreLeftOut_ = 0;
    const xml::Document doc = LoadXML(fileName);
    // Copied while the guarantor's document lives: the report keeps its own copy.
    if (const xml::Element fin = GetFinNode(doc))
        copyStatements(doc.documentElement(), fin, &target);
    return true;
}

bool TGarfinWrapper::TableHasRows(const xml::Element& fin, const QString& table) const
{
    return !firstRow(fin, table).isNull();
}

QList<xml::Element> TGarfinWrapper::TableRows(const xml::Element& parent, const QString& table) const
{
    const xml::Element t = tableOf(parent, table);
    return t ? rowsOf(t, false) : QList<xml::Element>();
}

QString TGarfinWrapper::GetFieldAsString(const xml::Element& fin, const QString& table, const QString& field) const
{
    return GetAttributeAsString(firstRow(fin, table), field);
}

bool TGarfinWrapper::AnyFieldFilled(const xml::Element& fin, const QString& table, const QString& fieldPattern) const
{
    const QRegularExpression field(QRegularExpression::anchoredPattern(fieldPattern),
                                   QRegularExpression::CaseInsensitiveOption);
    const xml::Element row = firstRow(fin, table);
    for (const QString& name : row.isNull() ? QStringList() : row.attributeNames())
        if (isField(name) && field.match(name).hasMatch() && !row.attributeValue(name).trimmed().isEmpty())
            return true;
    return false;
}

QString TGarfinWrapper::GetAttributeAsString(const xml::Element& element, const QString& name) const
{
    return element.attributeValue(name.toUpper());
}

double TGarfinWrapper::GetFieldAsFloat(const xml::Element& fin, const QString& table, const QString& field) const
{
    const QString text = GetFieldAsString(fin, table, field);
    if (text.isEmpty())
        return 0.0;
    if (const std::optional<double> value = fmt::ParseNumber(text))
        return *value;
    keepUnreadable(table, field, text);
    return 0.0;
}

QDate TGarfinWrapper::GetFieldAsDate(const xml::Element& fin, const QString& table, const QString& field) const
{
    QString text = GetFieldAsString(fin, table, field);
    if (text.isEmpty())
        return {};
    text.remove(u"T00:00:00"_s);
    const QDate date = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!date.isValid())
        keepUnreadable(table, field, GetFieldAsString(fin, table, field));
    return date;
}

QString TGarfinWrapper::GetFieldAsDateString(const xml::Element& fin, const QString& table, const QString& field) const
{
    return fmt::DateToStr(GetFieldAsDate(fin, table, field));
}

QString TGarfinWrapper::unreadableValuesMessage(const QString& fileName) const
{
    if (unreadable_.isEmpty())
        return {};
    return faults::fileFault(u"Не вдалося прочитати значення фінансової звітності поручителя"_s, fileName,
                             u"їх надруковано порожніми ("_s + unreadable_.join(u"; "_s) + u')');
}

void TGarfinWrapper::keepUnreadable(const QString& table, const QString& field, const QString& value) const
{
    const QString entry = table.toUpper() + u'.' + field.toUpper() + u" = "_s + value;
    if (!unreadable_.contains(entry))
        unreadable_ << entry;
}

} // namespace vz::garfin
