/*
 * Carries a section's existing data through a save unchanged, without letting the user edit it.
 * SetStandIn names the tables and Report.xml elements and has to come before ReadFromTable, which
 * looks for a live row and, on finding one, copies the files to a temporary folder and keeps the
 * matching elements. WriteToTable and WriteToXML then put those copies back. holdsData_, set by
 * the read, decides whether there is anything to put back and which message Check gives.
 */
#include "framework/sections/StubSection.h"

#include "framework/files/DiskNames.h"
#include "framework/files/Folders.h"
#include "framework/files/Selection.h"
#include "framework/sections/XmlTables.h"
#include "framework/sections/uWrongs.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

bool isTable(const QString& file)
{
    return file.endsWith(u".dbf"_s, Qt::CaseInsensitive);
}

// A row that is not marked deleted.
bool hasRow(const files::Path& table)
{
    // A table whose records are all marked deleted counts as empty.
    const dbf::Table t = dbf::Table::open(table);
    for (int i = 0; i < t.recordCount(); ++i)
        if (!t.isDeleted(i))
            return true;
    return false;
}

// The element a table file's rows are written under: that of the dataset the names table keeps
// the file for (an annual dataset's longer name, "Holdchct" written as "z:DTSHOLDCHCTL"), else the
// file's own.
QString elementOfFile(const QString& table)
{
    // The first matching entry wins. Names are compared without the extension, which SetStandIn
    // has cut off.
    for (const disknames::TableNames& t : disknames::tables())
        if (t.file.name && disknames::appliesTo(t.file.kind, 0)
            && table.compare(QLatin1String(t.file.name), Qt::CaseInsensitive) == 0)
            return XmlElementName(disknames::xmlTable(QLatin1String(t.component), 0));
    return XmlElementName(table);
}

void copyOrThrow(const QString& file, const QString& from, const QString& to)
{
    // A failed copy must stop the save, or the section's data would be missing from the result
    // unnoticed.
    if (!Folders::myCopyFile(file, from, to, true))
        throw PlatformError(u"Не вдалося скопіювати файл %1 з папки %2 у папку %3"_s.arg(file, from, to));
}

// The element under `parent` as the program writes one: its prefix in the name, its attributes in
// their order (namespace declarations stay with the document element), and its children when asked.
void writeCopy(xml::Element parent, const xml::Element& source, bool withChildren)
{
    xml::Element copy = parent.appendChild(source.qualifiedName());
    for (const QString& a : source.attributeNames())
        if (a != u"xmlns"_s && !a.startsWith(u"xmlns:"_s))
            copy.setAttribute(a, source.attributeValue(a));
    // Without children only the element and its attributes are written; below the first level the
    // copy is always complete.
    if (withChildren)
        for (const xml::Element& child : source.children())
            writeCopy(copy, child, true);
}

} // namespace

QList<TableFile> TableFilesIn(const QString& folder, const QString& names)
{
    QList<TableFile> files;
    // Names are separated by spaces, and repeated spaces give no empty name: "a.dbf  b.dbf" yields
    // two entries.
    for (const QString& name : names.split(u' ', Qt::SkipEmptyParts))
        files.append({folder, name});
    return files;
}

TStubSection::TStubSection(const QString& className, QWidget* parent)
    : tBaseForm(parent), className_(className)
{
    setObjectName(className);
    setWindowTitle(className);
}

// Destroying kept_ removes the temporary folder together with the copies in it.
TStubSection::~TStubSection() = default;

void TStubSection::SetStandIn(const QList<TableFile>& tables, const QStringList& elements)
{
    tables_ = tables;
    elements_ = elements;
    // Elements given by the caller are taken as they are. Otherwise each .dbf file gives one, its
    // last four characters cut off ("Abc.dbf" becomes "Abc"); other files give none.
    if (elements_.isEmpty()) {
        for (const TableFile& t : tables_)
            if (isTable(t.file))
                elements_ << elementOfFile(t.file.left(t.file.size() - 4));
    }
}

QString TStubSection::folder() const
{
    return TargetDir.isEmpty() ? Selection::instance().WorkDir : TargetDir;
}

bool TStubSection::ReadFromTable()
{
    // Everything from an earlier read is dropped first, so a folder without data leaves nothing to
    // write back. keptElements_ holds elements of keptXml_, so both are cleared together.
    holdsData_ = false;
    kept_.reset();
    keptFiles_.clear();
    keptElements_.clear();
    keptXml_ = {};

    const QString dir = folder();
    const files::Path path = files::toPath(dir);
    for (const TableFile& t : tables_) {
        if (!isTable(t.file))
            continue;
        const std::optional<files::Path> table = files::findEntry(path, t.file);
        std::error_code ec;
        // One live row in one table is enough. The error_code overload answers false where the
        // other would throw, and a folder bearing the table's name is not opened.
        if (table && std::filesystem::is_regular_file(*table, ec) && hasRow(*table)) {
            holdsData_ = true;
            break;
        }
    }
    if (!holdsData_)
        return false;

    // Copies of the files: the save lays every table afresh from its template, and the folder's
    // own are replaced once it is done.
    kept_ = std::make_unique<QTemporaryDir>(QDir(Folders::GetProgramTempPath()).filePath(u"kept-XXXXXX"_s));
    if (!kept_->isValid())
        throw PlatformError(u"Не вдалося створити тимчасову папку у %1"_s.arg(Folders::GetProgramTempPath()));
    // Files other than .dbf are kept too, though they had no say in holdsData_. A name listed
    // twice, even in different case, is copied once, and absent files are passed over.
    for (const TableFile& t : tables_) {
        if (keptFiles_.contains(t.file, Qt::CaseInsensitive) || !files::existsNoCase(path, t.file))
            continue;
        copyOrThrow(t.file, dir, kept_->path());
        keptFiles_ << t.file;
    }
    keepXml(dir);
    return true;
}

void TStubSection::keepXml(const QString& dir)
{
    const std::optional<files::Path> file = files::findEntry(files::toPath(dir), u"Report.xml"_s);
    std::error_code ec;
    if (elements_.isEmpty() || !file || !std::filesystem::is_regular_file(*file, ec))
        return;
    keptXml_ = xml::Document::load(*file);
    // Only direct children of the document element are looked at, by name with prefix and
    // regardless of case.
    for (const xml::Element& e : keptXml_.documentElement().children())
        if (elements_.contains(e.qualifiedName(), Qt::CaseInsensitive))
            keptElements_ << e;
}

bool TStubSection::CopyEmptyTable(const QString&, const QString& ReportDir)
{
    // Each file comes from the template folder of its own entry, not from the folder passed in. A
    // copy that fails does not stop the others.
    for (const TableFile& t : tables_)
        Folders::myCopyFile(t.file, Folders::GetTemplatesPath(t.folder), ReportDir, true);
    return true;
}

int TStubSection::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    // The kept files replace the freshly laid templates in ReportDir first, so the loop below
    // passes the data on to ResultDir. Without data, the empty templates go there and the result
    // is 0.
    if (holdsData_)
        for (const QString& file : keptFiles_)
            copyOrThrow(file, kept_->path(), ReportDir);
    for (const TableFile& t : tables_)
        if (files::existsNoCase(files::toPath(ReportDir), t.file))
            copyOrThrow(t.file, ReportDir, ResultDir);
    return holdsData_ ? 1 : 0;
}

xml::Element TStubSection::WriteToXML(xml::Element Node, bool WithRows)
{
    if (!holdsData_)
        return Node;
    // With WithRows false, each kept element is written with its attributes but without children.
    for (const xml::Element& e : keptElements_)
        writeCopy(Node, e, WithRows);
    return Node;
}

bool TStubSection::Check()
{
    // No figures are examined; the message only tells which outcome the save will have, data kept
    // as it was or the section left out.
    const QString finding = holdsData_
        ? u"   Розділ ще не підтримується цією версією програми: дані з папки звіту зберігаються без змін і не перевіряються"_s
        : u"   Розділ ще не підтримується цією версією програми: дані не можна внести, пункт буде збережено як відсутній"_s;
    return fWrongs()->writeBlock(windowTitle().trimmed() + u':', {finding});
}

} // namespace vz
