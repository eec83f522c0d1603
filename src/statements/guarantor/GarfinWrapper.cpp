#include "statements/guarantor/GarfinWrapper.h"

#include "framework/files/DiskNames.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"

#include <QRegularExpression>

#include <array>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace vz::garfin {

namespace {

// The statements elements in the order they are looked for, with the kind each one names.
constexpr std::array<const char16_t*, 4> FinElements = {u"z:Fin-general", u"z:Fin-small", u"z:Fin-smallsimple",
                                                        u"z:Fin-bank"};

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

// A table element with its rows: the first record is what a field reads.
xml::Element firstRow(const xml::Element& fin, const QString& table)
{
    const xml::Element t = fin.firstChild(disknames::elementOf(table));
    const QList<xml::Element> rows = t.children();
    return rows.isEmpty() ? xml::Element() : rows.first();
}

} // namespace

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
    // A wrapper written for a report without statements is empty and stands for none.
    for (const char16_t* name : FinElements)
        if (const xml::Element fin = root.firstChild(QString::fromUtf16(name)); !fin.children().isEmpty())
            return fin;
    return {};
}

QString TGarfinWrapper::GetFinType(const xml::Document& doc) const
{
    const xml::Element fin = GetFinNode(doc);
    return fin ? fin.qualifiedName().mid(2) : QString(); // the name without its "z:"
}

QString TGarfinWrapper::GetFileEdrpou(const QString& fileName) const
{
    const xml::Document doc = LoadXML(fileName);
    return doc.isNull() ? QString() : doc.documentElement().attributeValue(u"D_EDRPOU"_s);
}

QString TGarfinWrapper::RequireFileEdrpou(const QString& fileName) const
{
    if (!existingFile(fileName))
        throw PlatformError(faults::fileFault(u"Не вдалося прочитати XML"_s, fileName, u"Файл не знайдено"_s));
    return GetFileEdrpou(fileName).trimmed();
}

bool TGarfinWrapper::AppendFinNode(xml::Element target, const QString& fileName) const
{
    const xml::Document doc = LoadXML(fileName);
    // Copied while the guarantor's document lives: the report keeps its own copy.
    if (const xml::Element fin = GetFinNode(doc))
        target.appendCopy(fin);
    return true;
}

bool TGarfinWrapper::TableHasRows(const xml::Element& fin, const QString& table) const
{
    return !fin.firstChild(disknames::elementOf(table)).children().isEmpty();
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
        if (field.match(name).hasMatch() && !row.attributeValue(name).trimmed().isEmpty())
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
