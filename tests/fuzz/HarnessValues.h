#pragma once
// Values a harness writes into any field: one of each kind a window or a reader puts there.

#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/dbf/DbfTable.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace vz::fuzz {

// A memo long enough to take two blocks.
inline QString longMemo()
{
    return QStringLiteral("Текст примітки, що займає більше одного блоку. ").repeated(16);
}

// A value of the field's type that fits its width.
inline QVariant valueFor(char dbfType, int width, int decimals)
{
    switch (dbfType) {
    case 'N':
    case 'F':
        if (width < 7)
            return 3;
        return decimals > 0 ? 1234.5 : 1234.0;
    case 'I':
        return 70000;
    case 'D':
        return QDate(2024, 3, 31);
    case 'L':
        return true;
    case 'M':
        return longMemo();
    default:
        return QStringLiteral("Тест").left(qMax(width, 1));
    }
}

inline QVariantList recordFor(const QList<dbf::FieldDef>& fields)
{
    QVariantList values;
    for (const dbf::FieldDef& f : fields)
        values << valueFor(f.type, f.width, f.decimals);
    return values;
}

inline QVariant valueFor(const data::FieldInfo& f)
{
    if (f.dbfType)
        return valueFor(f.dbfType, f.size, f.decimals);
    switch (f.kind) {
    case data::FieldKind::Memo:
        return longMemo();
    case data::FieldKind::Float:
        return 1234.5;
    case data::FieldKind::Integer:
    case data::FieldKind::SmallInt:
        return 7;
    case data::FieldKind::Boolean:
        return true;
    case data::FieldKind::Date:
        return QDate(2024, 3, 31);
    default:
        return QStringLiteral("Тест");
    }
}

// A dataset over one table of a folder, as a section reads it; opened by the caller.
class FolderTable {
public:
    FolderTable(const dbf::Path& dir, const QString& table) : ds(QStringLiteral("adods") + table)
    {
        conn.setFolder(dir);
        conn.open();
        ds.setConnection(&conn);
        ds.setCommandText(QStringLiteral("select * from ") + table);
    }
    data::DbfConnection conn{QStringLiteral("adocFuzz")};
    data::DataSet ds;
};

// The memo harness's table: three records with two memos each, so that it points at blocks 1 to
// 8 of its memo file.
inline void writeMemoTable(const dbf::Path& file)
{
    dbf::Table::create(file, {{QStringLiteral("NAME"), 'C', 10, 0}, {QStringLiteral("OPYS"), 'M', 10, 0},
                              {QStringLiteral("PRIM"), 'M', 10, 0}});
    dbf::Table t = dbf::Table::open(file, true);
    t.appendRecord({QStringLiteral("один"), QStringLiteral("коротко"), longMemo()});
    t.appendRecord({QStringLiteral("два"), longMemo(), QString()});
    t.appendRecord({QStringLiteral("три"), QStringLiteral("x"), QStringLiteral("y")});
    t.close();
}

} // namespace vz::fuzz
