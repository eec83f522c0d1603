/*
 * Makes dBase tables in a folder and moves rows in and out of them through a DataSet. The table
 * has to exist before a FolderSet selects from it, which createTable sees to. writeRows and
 * readRows each open a FolderSet of their own for the one call, and texts turns a row into plain
 * strings.
 */
#include "support/FolderTables.h"

#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"

using namespace Qt::StringLiterals;

namespace vz::support {

void createTable(const QString& dir, const QString& table, const QStringList& fields)
{
    QList<dbf::FieldDef> defs;
    for (const QString& f : fields) {
        const QStringList p = f.split(u' ', Qt::SkipEmptyParts);
        dbf::FieldDef d;
        d.name = p.value(0);
        // The type word must be there, since at(0) needs a character; a missing width or decimals
        // reads as 0, so "NAME C 20" gives 20 and 0.
        d.type = p.value(1).at(0).toLatin1();
        d.width = p.value(2).toInt();
        d.decimals = p.value(3).toInt();
        defs << d;
    }
    dbf::Table::create(files::toPath(dir) / files::toPath(table + u".dbf"_s), defs);
}

FolderSet::FolderSet(const QString& dir, const QString& table, const QString& component)
    : ds(component.isEmpty() ? u"adods"_s + table : component)
{
    conn.setFolder(files::toPath(dir));
    conn.open();
    ds.setConnection(&conn);
    ds.setCommandText(u"select * from "_s + table);
    ds.open();
}

void writeRows(const QString& dir, const QString& table, const QList<Row>& rows)
{
    FolderSet s(dir, table);
    for (const Row& r : rows) {
        s.ds.append();
        for (auto it = r.begin(); it != r.end(); ++it)
            s.ds.setValue(it.key(), it.value());
        s.ds.post();
    }
    s.ds.applyUpdates();
}

QList<Row> readRows(const QString& dir, const QString& table)
{
    FolderSet s(dir, table);
    QList<Row> rows;
    for (int r = 0; r < s.ds.recordCount(); ++r) {
        Row row;
        for (int f = 0; f < s.ds.fieldCount(); ++f)
            row.insert(s.ds.fieldDefs()[f].name.toUpper(), s.ds.rowValue(r, f));
        rows << row;
    }
    return rows;
}

// Dates take the ISO form whatever the locale, and the null QString put in for a blank compares
// equal to "".
QMap<QString, QString> texts(const Row& row)
{
    QMap<QString, QString> t;
    for (auto it = row.begin(); it != row.end(); ++it) {
        const QVariant& v = it.value();
        if (!v.isValid() || v.isNull())
            t.insert(it.key(), QString());
        else if (v.typeId() == QMetaType::QDate)
            t.insert(it.key(), v.toDate().toString(Qt::ISODate));
        else
            t.insert(it.key(), v.toString());
    }
    return t;
}

} // namespace vz::support
