/*
 * Turns a row of an XML file into a parameterised insert. LoadImportFile gives the document,
 * FirstRow steps down to a row, BuildInsertLists matches its attributes to table columns and
 * converts them, and InsertLists writes the result to a database opened by one of the two openers.
 * A value that cannot be converted throws, so a bad row stops before its insert is run.
 */
#include "notices/IrregImport.h"

#include "framework/data/DataModule.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vz::notices {

namespace {

enum class ColumnKind { Number, Date, Text };

ColumnKind kindOf(const QString& declaredType)
{
    // The length or precision is cut off before the lookup: "numeric(10,2)" becomes "NUMERIC". A
    // type in neither list, such as VARCHAR(20), counts as text.
    const QString t = declaredType.trimmed().toUpper().section(u'(', 0, 0).trimmed();
    static const QStringList numbers{u"INTEGER"_s, u"INT"_s, u"SMALLINT"_s, u"BYTE"_s, u"DOUBLE"_s, u"REAL"_s,
                                     u"FLOAT"_s, u"NUMERIC"_s, u"DECIMAL"_s, u"BIT"_s, u"COUNTER"_s};
    static const QStringList dates{u"DATETIME"_s, u"DATE"_s, u"TIMESTAMP"_s};
    if (numbers.contains(t))
        return ColumnKind::Number;
    if (dates.contains(t))
        return ColumnKind::Date;
    return ColumnKind::Text;
}

QVariant convert(ColumnKind kind, const QString& attribute, const QString& column, const QString& text)
{
    switch (kind) {
    case ColumnKind::Number: {
        const std::optional<double> n = fmt::ParseNumber(text);
        if (!n)
            throw PlatformError(u"атрибут %1 (\"%2\") не є числом для стовпця %3"_s.arg(attribute, text, column));
        // Whole numbers below 1e15 are stored as integers: "12,0" gives 12, while "12,5" stays a
        // double.
        if (*n == double(qint64(*n)) && qAbs(*n) < 1e15)
            return qlonglong(*n);
        return *n;
    }
    case ColumnKind::Date: {
        // A blank date becomes a null value rather than an error; a malformed one throws from
        // XmlDate.
        const QDate d = XmlDate(text);
        if (d.isNull())
            return QVariant();
        return d;
    }
    case ColumnKind::Text:
        break;
    }
    return text;
}

} // namespace

QDate XmlDate(const QString& text)
{
    QString t = text;
    t.remove(u"T00:00:00"_s);
    t = t.trimmed();
    if (t.isEmpty())
        return {};
    // The parts are indexed only after the pattern has matched, which guarantees three of them.
    // "2024-3-5" is accepted; "2024-02-30" fits the pattern but is no real date, so it throws, as
    // does a time of day other than midnight.
    static const QRegularExpression form(u"^\\d{4}-\\d{1,2}-\\d{1,2}$"_s);
    const QStringList parts = t.split(u'-');
    const QDate d = form.match(t).hasMatch() ? QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QDate();
    if (!d.isValid())
        throw PlatformError(u"\"%1\" не є датою у формі рррр-мм-дд"_s.arg(text));
    return d;
}

QString XmlDateToDisplayDate(const QString& text)
{
    return fmt::DateToStr(XmlDate(text));
}

bool InsertLists::has(const QString& column) const
{
    return columns.contains(column, Qt::CaseInsensitive);
}

void InsertLists::add(const QString& column, const QVariant& value)
{
    if (has(column))
        return;
    columns.append(column);
    values.append(value);
}

void InsertLists::append(const InsertLists& other)
{
    // Goes through add(), so on a shared column the value already here wins over the one in
    // `other`.
    for (qsizetype i = 0; i < other.columns.size(); ++i)
        add(other.columns[i], other.values[i]);
}

void InsertLists::insertInto(sql::Database& db, const QString& table) const
{
    // Names cannot be bound as parameters, so they are quoted into the text, while values are
    // bound by position: columns and values must stay equally long and in the same order. At least
    // one column is needed, as empty parentheses are not a valid insert.
    QStringList names;
    QStringList marks;
    for (const QString& c : columns) {
        names.append(sql::quoteIdentifier(c));
        marks.append(u"?"_s);
    }
    db.exec(u"insert into %1 (%2) values (%3)"_s.arg(sql::quoteIdentifier(table), names.join(u", "_s),
                                                     marks.join(u", "_s)),
            values);
}

InsertLists BuildInsertLists(const xml::Element& row, const QList<sql::ColumnInfo>& columns,
                             const QList<std::pair<QString, QString>>& synonyms)
{
    InsertLists lists;
    for (const auto& [name, text] : row.attributes()) {
        // Synonyms are compared with the attribute's original name, so they do not chain, and a
        // match replaces that name in the column search. If several match, the last one counts.
        QString wanted = name;
        for (const auto& [from, to] : synonyms)
            if (name.compare(from, Qt::CaseInsensitive) == 0)
                wanted = to;
        // An attribute that matches no column is dropped without a message.
        for (const sql::ColumnInfo& c : columns) {
            if (c.name.compare(wanted, Qt::CaseInsensitive) != 0)
                continue;
            // Which of two values the row means cannot be told: the row is refused, not guessed.
            if (lists.has(c.name))
                throw PlatformError(u"рядок двічі задає поле %1 (атрибут %2)"_s.arg(c.name, name));
            lists.add(c.name, convert(kindOf(c.declaredType), name, c.name, text));
            break;
        }
    }
    return lists;
}

std::optional<xml::Document> LoadImportFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    // A missing file and an unreadable one both return nullopt; only the unreadable one has been
    // reported to the user by then.
    if (fileName.isEmpty() || !info.isFile())
        return std::nullopt;
    try {
        return xml::Document::load(files::toPath(fileName));
    } catch (const PlatformError& e) {
        ImportWarning(u"Файл \"%1\" не вдалося прочитати."_s.arg(fileName), e.message());
        return std::nullopt;
    }
}

xml::Element FirstRow(const xml::Element& e)
{
    // A null element gives a null row, so calls can be nested without a check between them. The
    // child's name is not looked at.
    if (!e)
        return {};
    const QList<xml::Element> rows = e.children();
    return rows.isEmpty() ? xml::Element() : rows.first();
}

// Both openers let a failure reach the caller, unlike LoadImportFile, which turns it into a
// warning.
void OpenReferenceDb(sql::Database& db)
{
    db.open(files::toPath(Folders::GetReferenceDbPath()), DbPasswordSource());
}

void OpenOsoblyvaDb(sql::Database& db)
{
    db.open(files::toPath(Folders::GetOsoblyvaDbPath()), DbPasswordSource());
}

void ImportWarning(const QString& text, const QString& detail)
{
    msg::warning(detail.isEmpty() ? text : text + u"\n"_s + detail);
}

} // namespace vz::notices
