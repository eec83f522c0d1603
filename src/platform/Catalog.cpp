/*
 * Reads the text definitions of the dBase template tables, checks them against the format's
 * limits, and from them lays out the files a program folder needs under db/. Definitions go from
 * parseField() through parseFields() to load(), which returns a Catalog; layTemplates() turns that
 * into empty tables, and copyTemplates() and copyTemplate() later take those tables into report
 * folders. The SQL databases take a separate path: makeDatabases() runs a schema script and loads
 * classifier rows for each entry of Databases. Failures travel as PlatformError, and those about a
 * definition begin with the file and, where one is known, the line. The copying functions read
 * only the program folder, so layTemplates() has to have run there first.
 */
#include "platform/Catalog.h"

#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/sql/SqlDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <system_error>

using namespace Qt::StringLiterals;

namespace vz::catalog {

namespace fs = std::filesystem;

namespace {

// dBase IV numbers: at most 20 digits (sign and point included), at most 18 decimals.
constexpr int MaxNumberWidth = 20;
constexpr int MaxDecimals = 18;

// Shared by field names, table names, "like" targets and the tables named in a .classifiers file.
// Only ASCII letters pass, so a Cyrillic letter that looks Latin is refused, and so are dots,
// slashes and quotes.
const QRegularExpression& nameRule()
{
    static const QRegularExpression re(u"^[A-Za-z][A-Za-z0-9_]*$"_s);
    return re;
}

QString where(const Path& file, int line = 0)
{
    const QString f = files::fromPath(file);
    return line > 0 ? f + u':' + QString::number(line) + u": "_s : f + u": "_s;
}

// Being [[noreturn]], it lets callers carry on after a failed check without a return or an else.
[[noreturn]] void fail(const Path& file, int line, const QString& what)
{
    throw PlatformError(where(file, line) + what);
}

// Line i of the result is line i + 1 of the file, which the error messages rely on. Only the empty
// piece after a final newline is dropped: "a\r\nb\n" gives "a" and "b", while blank lines
// elsewhere stay and keep the count right. An empty file gives an empty list, so callers test for
// that before they call first().
QStringList readLines(const Path& file)
{
    QFile f(files::fromPath(file));
    if (!f.open(QIODevice::ReadOnly))
        throw PlatformError(faults::fileFault(u"Не вдалося прочитати файл"_s, files::fromPath(file), faults::reason(f)));
    QString text = QString::fromUtf8(f.readAll());
    text.replace(u"\r\n"_s, u"\n"_s);
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// 0 means that the type has no width of its own and the definition must give one (C, N and F).
int fixedWidth(char type)
{
    switch (type) {
    case 'D': return 8;
    case 'L': return 1;
    case 'M': return 10;
    default: return 0;
    }
}

// The type's own width wins over f.width, so D, L and M count correctly whatever the width member
// holds.
int fieldLength(const dbf::FieldDef& f)
{
    const int fixed = fixedWidth(f.type);
    return fixed ? fixed : f.width;
}

// At most four digits, so toInt() cannot overflow; a sign, a point or an empty string is refused.
// Zero passes, so callers set their own lower limit. `out` is left as it was on failure.
bool parseNumber(const QString& s, int& out)
{
    static const QRegularExpression digits(u"^[0-9]{1,4}$"_s);
    if (!digits.match(s).hasMatch())
        return false;
    out = s.toInt();
    return true;
}

// Reads NAME TYPE [WIDTH [DECIMALS]] from the words of one line. There must be at least one word,
// which parseFields() ensures by skipping blank lines. The types part ways after the type check:
// D, L and M return first, then C, and what remains is N or F.
dbf::FieldDef parseField(const Path& file, int line, const QStringList& parts)
{
    dbf::FieldDef f;
    f.name = parts.at(0);
    if (f.name.size() > dbf::MaxFieldNameLength)
        fail(file, line, QStringLiteral("field name \"%1\" is longer than %2 characters")
                             .arg(f.name).arg(dbf::MaxFieldNameLength));
    if (!nameRule().match(f.name).hasMatch())
        fail(file, line, QStringLiteral("field name \"%1\" is not a letter followed by letters, digits or '_'")
                             .arg(f.name));
    if (parts.size() < 2)
        fail(file, line, QStringLiteral("field \"%1\" has no type").arg(f.name));

    const QString type = parts.at(1).toUpper();
    // The length is tested as well because contains() looks for a substring: "CN" would be found
    // in the list, and so would an empty string.
    if (type.size() != 1 || !u"CNFDLM"_s.contains(type))
        fail(file, line, QStringLiteral("unknown field type \"%1\" (dBase IV types: C N F D L M)").arg(parts.at(1)));
    f.type = char(type.at(0).unicode());

    const int fixed = fixedWidth(f.type);
    if (fixed) {
        // D, L and M have their own widths; one written out must be that width.
        int w = 0;
        // "D" and "D 8" are accepted; "D 10" and "D 8 0" are not.
        if (parts.size() > 3 || (parts.size() == 3 && (!parseNumber(parts.at(2), w) || w != fixed)))
            fail(file, line, QStringLiteral("a field of type %1 takes no width (it is always %2)")
                                 .arg(type).arg(fixed));
        f.width = fixed;
        return f;
    }

    if (parts.size() < 3)
        fail(file, line, QStringLiteral("field \"%1\" of type %2 has no width").arg(f.name, type));
    if (!parseNumber(parts.at(2), f.width) || f.width < 1)
        fail(file, line, QStringLiteral("width \"%1\" is not a positive whole number").arg(parts.at(2)));

    if (f.type == 'C') {
        // A fourth word is refused even when it is 0, as only N and F have decimals.
        if (parts.size() > 3)
            fail(file, line, u"a text field takes no decimals"_s);
        if (f.width > dbf::MaxCharWidth)
            fail(file, line, QStringLiteral("text field \"%1\" is %2 characters wide; dBase IV allows at most %3")
                                 .arg(f.name).arg(f.width).arg(dbf::MaxCharWidth));
        return f;
    }

    // N and F
    if (parts.size() > 4)
        fail(file, line, u"more values than NAME TYPE WIDTH DECIMALS"_s);
    if (f.width > MaxNumberWidth)
        fail(file, line, QStringLiteral("number field \"%1\" is %2 digits wide; dBase IV allows at most %3")
                             .arg(f.name).arg(f.width).arg(MaxNumberWidth));
    if (parts.size() == 4) {
        // With "N 10 2" the 2 decimals are within 10 - 2 = 8. With "N 3 2" they exceed 3 - 2 = 1
        // and the line is refused. Zero decimals skip the room test, so "N 1 0" is valid.
        if (!parseNumber(parts.at(3), f.decimals))
            fail(file, line, QStringLiteral("decimals \"%1\" is not a whole number").arg(parts.at(3)));
        // The point and one digit before it need room too.
        if (f.decimals > MaxDecimals || (f.decimals > 0 && f.decimals > f.width - 2))
            fail(file, line, QStringLiteral("%1 decimals do not fit a number %2 wide").arg(f.decimals).arg(f.width));
    }
    return f;
}

// Joins the parts one at a time, so the '/' of a catalog folder name never depends on the
// platform's own separator.
Path folderPath(const QString& folder)
{
    Path p;
    for (const QString& part : folder.split(u'/'))
        p /= files::toPath(part);
    return p;
}

// The extension is lowered first, so ZMIST.DBF counts too.
bool isTableFile(const Path& p)
{
    const QString ext = files::fromPath(p.extension()).toLower();
    return ext == u".dbf"_s || ext == u".dbt"_s;
}

QString errorText(const std::error_code& ec)
{
    return faults::reason(ec);
}

// The .dbf and .dbt files directly in `dir` (not in its subfolders).
QList<Path> tableFilesIn(const Path& dir)
{
    QList<Path> out;
    // An error in opening or stepping through the folder ends the loop and is thrown after it, so
    // a listing cut short is not passed off as complete. The paths are gathered before they are
    // returned, which lets layTemplates() delete the files without disturbing the iteration.
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && isTableFile(it->path()))
            out << it->path();
    if (ec)
        throw PlatformError(faults::fileFault(u"Не вдалося переглянути папку"_s, files::fromPath(dir), errorText(ec)));
    return out;
}

void copyReplacing(const Path& source, const Path& targetDir)
{
    const QString name = files::fromPath(source.filename());
    // A file of the same name in another spelling is the one replaced.
    const Path target = files::resolve(targetDir, name);
    std::error_code ec;
    // Without overwrite_existing, copy_file() reports a target that already exists as an error.
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (ec)
        throw PlatformError(faults::fileFault(u"Не вдалося скопіювати файл"_s, files::fromPath(source), u"до \"%1\": %2"_s.arg(files::fromPath(target), errorText(ec))));
}

// --- databases ---

struct DatabaseTarget {
    const char* name;          // data/db/<name>.sql, <name>.classifiers
    const char* relativePath;  // under programDir/db
};

constexpr DatabaseTarget Databases[] = {
    {"Reference", "Reference.mdb"},
    {"Osoblyva", "osoblyva/Osoblyva.mdb"},
    {"JurFact", "prat/jurfact/JurFact.mdb"},
};

// `codeLength` above 0 takes only the rows whose code has that many characters (a table that keeps one
// form of the codes a classifier file holds both of).
void loadTsv(sql::Database& db, const QString& table, const Path& tsv, int codeLength)
{
    const QStringList lines = readLines(tsv);
    if (lines.isEmpty())
        fail(tsv, 1, u"no header line"_s);
    const QStringList header = lines.first().split(u'\t');
    // The columns are found by name in any letter case, so a classifier file may hold others and
    // in any order; -1 marks one not found yet.
    int kd = -1;
    int nu = -1;
    for (int i = 0; i < header.size(); ++i) {
        const QString h = header.at(i).trimmed();
        if (h.compare(u"kd"_s, Qt::CaseInsensitive) == 0)
            kd = i;
        else if (h.compare(u"nu"_s, Qt::CaseInsensitive) == 0)
            nu = i;
    }
    if (kd < 0 || nu < 0)
        fail(tsv, 1, u"the header has no columns kd and nu"_s);

    // The name was checked against the schema's tables; it is quoted all the same.
    const QString insert = u"INSERT INTO \""_s + table + u"\" (kd, nu) VALUES (?, ?)"_s;
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.isEmpty())
            continue;
        const QStringList cols = line.split(u'\t');
        // A row only has to reach the farther of the two columns: with kd at 0 and nu at 2 it
        // needs three, however many the header has.
        if (cols.size() <= std::max(kd, nu))
            fail(tsv, i + 1, QStringLiteral("%1 columns, the header has %2").arg(cols.size()).arg(header.size()));
        // Header names are trimmed but cells are not, so a blank around a code counts towards its
        // length and is stored with it.
        if (codeLength > 0 && cols.at(kd).size() != codeLength)
            continue;
        try {
            // The values are bound, not pasted into the statement, so quotes in a name need no
            // escaping. An error from the database is thrown again with the file and line of the
            // row that caused it.
            db.exec(insert, {cols.at(kd), cols.at(nu)});
        } catch (const PlatformError& e) {
            fail(tsv, i + 1, e.message());
        }
    }
}

// Each line of the mapping fills one table from one file. The schema must have been run already,
// since a table that db does not have is refused.
void loadClassifiers(sql::Database& db, const Path& dataDir, const Path& mapping)
{
    const QStringList lines = readLines(mapping);
    const Path classifierDir = dataDir / "classifiers";
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Skipping empty parts lets several tabs in a row, used to align the columns, count as
        // one.
        const QStringList parts = line.split(u'\t', Qt::SkipEmptyParts);
        // Starts as true because a line of two parts has no length to read; its codeLength is then
        // 0, which takes every row. Text that is not a number clears the flag, and a negative
        // number is refused separately.
        bool lengthRead = true;
        const int codeLength = parts.size() == 3 ? parts.at(2).trimmed().toInt(&lengthRead) : 0;
        if (parts.size() < 2 || parts.size() > 3 || !lengthRead || codeLength < 0)
            fail(mapping, i + 1, u"expected: table, a tab, the classifier file[, a tab, the codes' length]"_s);
        const QString table = parts.at(0).trimmed();
        const QString file = parts.at(1).trimmed();
        if (!nameRule().match(table).hasMatch() || !db.hasTable(table))
            fail(mapping, i + 1, QStringLiteral("table \"%1\" is not in the schema").arg(table));
        if (!files::isPlainFileName(file))
            fail(mapping, i + 1, QStringLiteral("\"%1\" is not a plain file name").arg(file));
        const Path tsv = classifierDir / files::toPath(file);
        if (!fs::is_regular_file(tsv))
            fail(mapping, i + 1, QStringLiteral("classifier file \"%1\" not found").arg(file));
        loadTsv(db, table, tsv, codeLength);
    }
}

// Errors are ignored because the files often do not exist. The rollback journal goes as well:
// SQLite could take one left beside a new file of the same name for unfinished work on it. The
// path is copied first because concat() changes the object it is called on.
void removeQuietly(const Path& p)
{
    std::error_code ec;
    fs::remove(p, ec);
    fs::remove(Path(p).concat("-journal"), ec);
}

// Builds one database in `file`. On failure it throws and leaves the partial file behind; removing
// that is up to makeDatabases().
void buildDatabase(const Path& dataDir, const DatabaseTarget& spec, const Path& file, const QString& password)
{
    const Path schema = dataDir / "db" / (std::string(spec.name) + ".sql");
    const Path mapping = dataDir / "db" / (std::string(spec.name) + ".classifiers");
    const QStringList script = readLines(schema);

    sql::Database db;
    db.open(file, password, true);
    try {
        db.execScript(script.join(u'\n'));
    } catch (const PlatformError& e) {
        fail(schema, 0, e.message());
    }
    {
        // Also makes sure the file is written when the schema is empty, so it is keyed.
        sql::Transaction t(db);
        // The mapping is optional; without one the database gets only what its schema script
        // creates.
        if (fs::exists(mapping))
            loadClassifiers(db, dataDir, mapping);
        db.exec(u"PRAGMA user_version = 0"_s);
        // Reached only when every row went in, and a single commit for all of them spares SQLite a
        // disk write for each insert. The block ends the transaction object before the database is
        // closed.
        t.commit();
    }
    db.close();
}

} // namespace

// The name must match an entry of Databases exactly, letter case included. The script comes from
// the program's Qt resources and not from a data folder; a resource that cannot be opened gives an
// empty string, as an unknown name does.
QString shippedSchema(const QString& name)
{
    for (const DatabaseTarget& d : Databases)
        if (name == QLatin1StringView(d.name)) {
            QFile f(u":/schemas/"_s + name + u".sql"_s);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        }
    return {};
}

// load() compares folder names with these spellings exactly, while templatesPath() ignores case,
// so these must be the spellings used under data/templates.
const QStringList& templateFolders()
{
    static const QStringList folders{u"Quarter"_s, u"Quarter/854"_s, u"Annual/854"_s, u"Annual/cp"_s, u"Annual/omp"_s};
    return folders;
}

// False while `fields` is empty, as it is for a "like" entry that load() has not completed.
bool TableEntry::hasMemo() const
{
    return std::any_of(fields.begin(), fields.end(), [](const dbf::FieldDef& f) { return f.type == 'M'; });
}

// Starts at 1 for the deletion flag: a C field of 10 and a D field give 1 + 10 + 8 = 19.
int TableEntry::recordLength() const
{
    int n = 1;
    for (const dbf::FieldDef& f : fields)
        n += fieldLength(f);
    return n;
}

// The pointer leads into `tables`, so it holds only until that list is changed or destroyed. The
// same goes for inFolder().
const TableEntry* Catalog::find(const QString& folder, const QString& table) const
{
    for (const TableEntry& e : tables)
        if (e.folder.compare(folder, Qt::CaseInsensitive) == 0 && e.table.compare(table, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

QList<const TableEntry*> Catalog::inFolder(const QString& folder) const
{
    QList<const TableEntry*> out;
    for (const TableEntry& e : tables)
        if (e.folder.compare(folder, Qt::CaseInsensitive) == 0)
            out << &e;
    return out;
}

// A file holds either its own fields or a single "like" line. For "like" only the name is recorded
// here and `fields` stays empty, because the other table may not have been read yet; load() fills
// it in.
TableEntry parseFields(const Path& file, const QString& folder)
{
    TableEntry entry;
    entry.folder = folder;
    entry.source = file;
    entry.table = files::fromPath(file.stem());
    if (!nameRule().match(entry.table).hasMatch())
        fail(file, 0, QStringLiteral("table name \"%1\" is not a letter followed by letters, digits or '_'")
                          .arg(entry.table));

    const QStringList lines = readLines(file);
    if (lines.isEmpty() || !lines.first().trimmed().startsWith(u'#'))
        fail(file, 1, u"the first line must describe the table (\"# …\")"_s);
    entry.description = lines.first().trimmed().mid(1).trimmed();

    QSet<QString> names;
    // Kept by the same sum as recordLength(), deletion flag included, so that the error can name
    // the very field that crosses the limit.
    int length = 1;
    static const QRegularExpression blanks(u"\\s+"_s);
    for (int i = 1; i < lines.size(); ++i) {
        const int line = i + 1;
        const QString text = lines.at(i).trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QStringList words = text.split(blanks);
        // Matched in lower case only, so a line starting with "LIKE" is read as a field of that
        // name.
        if (words.first() == u"like"_s) {
            if (words.size() != 2 || !nameRule().match(words.at(1)).hasMatch())
                fail(file, line, u"expected: like <table>"_s);
            // Refuses a second "like" and one that follows fields; the check after this block
            // refuses fields that follow a "like".
            if (!entry.like.isEmpty() || !entry.fields.isEmpty())
                fail(file, line, u"\"like\" must be the only definition of the table"_s);
            entry.like = words.at(1);
            continue;
        }
        if (!entry.like.isEmpty())
            fail(file, line, u"\"like\" must be the only definition of the table"_s);
        const dbf::FieldDef f = parseField(file, line, text.split(blanks));
        // Names differing only in case are the same field to dBase, so "Kod" after "KOD" is a
        // duplicate.
        const QString key = f.name.toUpper();
        if (names.contains(key))
            fail(file, line, QStringLiteral("field \"%1\" is defined twice").arg(f.name));
        names.insert(key);
        // Tested before the field is added, so exactly MaxFields fields are still accepted.
        if (entry.fields.size() == dbf::MaxFields)
            fail(file, line, QStringLiteral("more than %1 fields").arg(dbf::MaxFields));
        length += fieldLength(f);
        if (length > dbf::MaxRecordLength)
            fail(file, line,
                 QStringLiteral("the record grows to %1 bytes with field \"%2\"; dBase IV allows at most %3")
                     .arg(length).arg(f.name).arg(dbf::MaxRecordLength));
        entry.fields << f;
    }
    // A template kept under an older name is only ever copied under its table's own name, so
    // that name need not be one dBase IV opens.
    if (entry.like.isEmpty() && entry.table.size() > dbf::MaxTableNameLength)
        fail(file, 0, QStringLiteral("table name \"%1\" is longer than %2 characters")
                          .arg(entry.table).arg(dbf::MaxTableNameLength));
    if (entry.fields.isEmpty() && entry.like.isEmpty())
        fail(file, 0, u"the table has no fields"_s);
    return entry;
}

// Works in two passes: first every file is parsed, then the "like" entries are filled in. The
// order in which a directory is listed is unspecified, so a table may be met before the one it
// refers to.
Catalog load(const Path& dataDir)
{
    const Path root = dataDir / "templates";
    if (!fs::is_directory(root))
        throw PlatformError(where(root) + u"немає каталогу шаблонів"_s);

    Catalog catalog;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const Path p = it->path();
        std::error_code fileEc;
        if (p.extension() != ".fields" || !it->is_regular_file(fileEc))
            continue;
        // generic_string() writes '/' on every platform, which makes the result comparable with
        // templateFolders(). A file lying directly in the root gives "." and is refused.
        const QString folder = files::fromPath(p.parent_path().lexically_relative(root).generic_string());
        if (!templateFolders().contains(folder))
            fail(p, 0, QStringLiteral("\"%1\" is not a template folder (%2)")
                           .arg(folder, templateFolders().join(u", "_s)));
        TableEntry entry = parseFields(p, folder);
        // find() ignores case, so two files whose names differ only in case also count as the same
        // table.
        if (const TableEntry* twin = catalog.find(entry.folder, entry.table))
            fail(p, 0, u"the same table as "_s + files::fromPath(twin->source));
        catalog.tables << std::move(entry);
    }
    if (ec)
        throw PlatformError(faults::fileFault(u"Не вдалося переглянути папку"_s, files::fromPath(root), errorText(ec)));

    for (TableEntry& entry : catalog.tables) {
        if (entry.like.isEmpty())
            continue;
        const TableEntry* model = catalog.find(entry.folder, entry.like);
        // The model must have fields of its own. This rules out chains, whose outcome would depend
        // on the order of filling, and also a table that names itself.
        if (!model || !model->like.isEmpty())
            fail(entry.source, 0, QStringLiteral("\"like %1\": no table of that name with its own fields in %2")
                                      .arg(entry.like, entry.folder));
        entry.fields = model->fields;
    }

    // Sorted last, giving an order that does not depend on how the file system lists files. Folder
    // and table together are unique, so no two entries compare equal.
    std::sort(catalog.tables.begin(), catalog.tables.end(), [](const TableEntry& a, const TableEntry& b) {
        const int byFolder = a.folder.compare(b.folder, Qt::CaseInsensitive);
        return byFolder != 0 ? byFolder < 0 : a.table.compare(b.table, Qt::CaseInsensitive) < 0;
    });
    return catalog;
}

// An unknown folder is not an error here: its path is built as spelled, and the caller finds out
// when it looks for the folder.
Path templatesPath(const Path& programDir, const QString& folder)
{
    // Callers may spell a folder in any case; the folders on disk have the program's spelling.
    for (const QString& known : templateFolders())
        if (known.compare(folder, Qt::CaseInsensitive) == 0)
            return programDir / "db" / folderPath(known);
    return programDir / "db" / folderPath(folder);
}

// Clears all the folders before it creates any table. The catalog must come from load(), since
// "like" entries have no fields until then.
void layTemplates(const Catalog& catalog, const Path& programDir)
{
    for (const QString& folder : templateFolders()) {
        const Path dir = templatesPath(programDir, folder);
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec)
            throw PlatformError(faults::fileFault(u"Не вдалося створити папку"_s, files::fromPath(dir), errorText(ec)));
        // Only the folder's own table files: Quarter/854 lies inside Quarter.
        for (const Path& p : tableFilesIn(dir)) {
            fs::remove(p, ec);
            if (ec)
                throw PlatformError(faults::fileFault(u"Не вдалося видалити файл"_s, files::fromPath(p), errorText(ec)));
        }
    }
    for (const TableEntry& e : catalog.tables) {
        const Path dir = templatesPath(programDir, e.folder);
        const Path file = dir / files::toPath(e.table + u".dbf"_s);
        if (e.table.size() <= dbf::MaxTableNameLength) {
            dbf::Table::create(file, e.fields);
            continue;
        }
        // A longer older name: made under a short one, then renamed (a table file does not hold its name).
        const Path made = dir / "vzlong.dbf";
        dbf::Table::create(made, e.fields);
        std::error_code ec;
        fs::rename(made, file, ec);
        // The .dbt is renamed only if the .dbf was, and only for a table with a memo field, as
        // renaming a file that does not exist would be an error. One check below covers both
        // steps. A vzlong file left by a failure has a table extension, so the next run clears it
        // with the rest.
        if (!ec && e.hasMemo())
            fs::rename(Path(made).replace_extension(".dbt"), Path(file).replace_extension(".dbt"), ec);
        if (ec)
            throw PlatformError(faults::fileFault(u"Не вдалося записати файл"_s, files::fromPath(file), errorText(ec)));
    }
}

// Builds every database first and starts renaming only when all the builds have succeeded, so a
// bad schema or classifier row is found before any existing database is touched.
void makeDatabases(const Path& dataDir, const Path& programDir, const QString& password)
{
    if (password.isEmpty())
        throw PlatformError(u"Не задано пароль бази даних"_s);

    struct Built {
        Path temp;
        Path target;
    };
    QList<Built> built;
    auto discard = [&built] {
        for (const Built& b : built)
            removeQuietly(b.temp);
    };
    try {
        for (const DatabaseTarget& spec : Databases) {
            const Path target = programDir / "db" / Path(spec.relativePath);
            std::error_code ec;
            fs::create_directories(target.parent_path(), ec);
            if (ec)
                throw PlatformError(faults::fileFault(u"Не вдалося створити папку"_s,
                                                      files::fromPath(target.parent_path()), errorText(ec)));
            // The temporary file sits beside its target, as in Reference.mdb.new, so the rename
            // stays within one folder. One left by an earlier run is removed first, otherwise the
            // schema would run on a database that already has content.
            const Path temp = Path(target).concat(".new");
            removeQuietly(temp);
            // Recorded before the build starts, so that discard() also removes a file whose build
            // fails halfway.
            built << Built{temp, target};
            buildDatabase(dataDir, spec, temp, password);
        }
        for (const Built& b : built) {
            std::error_code ec;
            fs::rename(b.temp, b.target, ec);
            if (ec)
                throw PlatformError(faults::fileFault(u"Не вдалося замінити файл"_s, files::fromPath(b.target),
                                                      errorText(ec)));
        }
    } catch (...) {
        // Temporary files already renamed no longer exist under these names, and removeQuietly()
        // passes over them. The original exception is then thrown on.
        discard();
        throw;
    }
}

// Takes only files lying directly in the folder, so copying "Quarter" does not bring the tables of
// "Quarter/854". The copies are made one by one, and a failure leaves those already made in place.
void copyTemplates(const Path& programDir, const QString& folder, const Path& target)
{
    const Path dir = templatesPath(programDir, folder);
    if (!fs::is_directory(dir))
        throw PlatformError(faults::fileFault(u"Не знайдено папку шаблонів"_s, files::fromPath(dir), u"Папку не знайдено"_s));
    for (const Path& p : tableFilesIn(dir))
        copyReplacing(p, target);
}

void copyTemplate(const Path& programDir, const QString& folder, const QString& table, const Path& target)
{
    // Checked before the name becomes part of a path, because it comes from the caller and not
    // from the catalog.
    if (!files::isPlainFileName(table))
        throw PlatformError(u"\"%1\" не є назвою таблиці"_s.arg(table));
    const Path dir = templatesPath(programDir, folder);
    const auto dbf = files::findEntry(dir, table + u".dbf"_s);
    if (!dbf)
        throw PlatformError(faults::fileFault(u"Не знайдено шаблон таблиці"_s, files::fromPath(dir / files::toPath(table + u".dbf"_s)), u"Файл не знайдено"_s));
    copyReplacing(*dbf, target);
    // The .dbf is required and the .dbt is not, since only a table with a memo field has one.
    if (const auto dbt = files::findEntry(dir, table + u".dbt"_s))
        copyReplacing(*dbt, target);
}

} // namespace vz::catalog
