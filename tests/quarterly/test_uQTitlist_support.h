#pragma once
// What the Report.xml reader tests share: a report folder laid from the templates, rows written and
// read through datasets, and Report.xml documents built by the program's table writer or by hand.

#include "framework/XmlTables.h"
#include "framework/tBaseForm.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QVariant>

namespace vz::qtitlisttest {

using namespace Qt::StringLiterals;

inline const QString Code = u"12345678"_s;
using Row = QMap<QString, QVariant>; // field name in capitals -> value

// Lays the quarterly templates as the contents building does: "Quarter", then "Quarter/854"
// (whose title table replaces the older one).
inline void layQuarterTemplates(const QString& dir)
{
    QDir().mkpath(dir);
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(dir));
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter/854"_s, files::toPath(dir));
}

// Removes every table and memo file of the folder.
inline void removeTables(const QString& dir)
{
    const QStringList files = QDir(dir).entryList({u"*.dbf"_s, u"*.dbt"_s, u"*.DBF"_s, u"*.DBT"_s}, QDir::Files);
    for (const QString& f : files)
        QFile::remove(QDir(dir).filePath(f));
}

// A table of the test's own making, "NAME C 20" per field.
inline void createTable(const QString& dir, const QString& table, const QStringList& fields)
{
    QList<dbf::FieldDef> defs;
    for (const QString& f : fields) {
        const QStringList p = f.split(u' ', Qt::SkipEmptyParts);
        dbf::FieldDef d;
        d.name = p.value(0);
        d.type = p.value(1).at(0).toLatin1();
        d.width = p.value(2).toInt();
        d.decimals = p.value(3).toInt();
        defs << d;
    }
    dbf::Table::create(files::toPath(dir) / files::toPath(table + u".dbf"_s), defs);
}

// A dataset on one table of a folder.
class FolderSet {
public:
    FolderSet(const QString& dir, const QString& table, const QString& component = {})
        : ds(component.isEmpty() ? u"adods"_s + table : component)
    {
        conn.setFolder(files::toPath(dir));
        conn.open();
        ds.setConnection(&conn);
        ds.setCommandText(u"select * from "_s + table);
        ds.open();
    }
    data::DbfConnection conn{u"adocTest"_s};
    data::DataSet ds;
};

inline void writeRows(const QString& dir, const QString& table, const QList<Row>& rows)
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

inline QList<Row> readRows(const QString& dir, const QString& table)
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

// The row's values as text, blank values (null, or a text that reads empty) as "", for readable
// comparisons.
inline QMap<QString, QString> texts(const Row& row)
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

// A section with a report key, as the writers see it; the title's long attribute names are the
// ones the title page gives its licence fields.
class Writer final : public tBaseForm {
public:
    explicit Writer(int quarter)
    {
        Edrpou = Code;
        ZvitGod = 2014;
        ZvitKv = quarter;
    }
    QString ConvertFNToXml(const QString& TableName, const QString& FieldName) override
    {
        static const QMap<QString, QString> title = {{u"ARM_EDRP"_s, u"ARM_EDRPOU"_s}, {u"ARM_LICN"_s, u"ARM_LICNUM"_s},
                                                     {u"APA_EDRP"_s, u"APA_EDRPOU"_s}, {u"APA_LICN"_s, u"APA_LICNUM"_s}};
        if (TableName == u"Titlist")
            return title.value(FieldName, FieldName);
        return FieldName;
    }
};

// The document element of a quarterly Report.xml with its header attributes.
inline xml::Document reportDocument(const QString& name, const QString& std, const QString& regDate = {},
                                    const QString& regNum = {})
{
    xml::Document doc = xml::Document::create(u"z:root"_s);
    xml::Element root = doc.documentElement();
    const QString ns = settings::regulatorNamespace();
    root.setAttribute(u"xmlns:xsi"_s, u"http://www.w3.org/2001/XMLSchema-instance"_s);
    root.setAttribute(u"xsi:schemaLocation"_s, ns + u" QwartEmEs.xsd"_s);
    root.setAttribute(u"xmlns:z"_s, ns);
    root.setAttribute(u"D_EDRPOU"_s, Code);
    root.setAttribute(u"D_NAME"_s, name);
    root.setAttribute(u"STD"_s, std);
    root.setAttribute(u"NREG"_s, u"False"_s);
    root.setAttribute(u"TTYPE"_s, u"010"_s);
    root.setAttribute(u"REGDATE"_s, regDate);
    root.setAttribute(u"REGNUM"_s, regNum);
    return doc;
}

// Appends the element of a folder table, written by the program's table writer.
inline void appendTable(tBaseForm& form, xml::Element parent, const QString& dir, const QString& table)
{
    FolderSet s(dir, table);
    DataSetToXML(form, s.ds, parent, true);
}

// A Report.xml written by hand: `body` inside a quarterly document element whose header is given.
inline void writeReportXml(const QString& dir, const QString& body, const QString& std = u"2014-07-01T00:00:00"_s,
                           const QString& extraHeader = {}, const QString& name = u"ПрАТ Тест"_s)
{
    const QString text = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<z:root xmlns:z=\""_s + settings::regulatorNamespace()
                         + u"\" D_EDRPOU=\""_s + Code + u"\" D_NAME=\""_s + name + u"\" STD=\""_s + std + u"\" "_s
                         + extraHeader + u">\n"_s + body + u"\n</z:root>\n"_s;
    QFile f(QDir(dir).filePath(u"Report.xml"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// The rows of a table as dbfread reads them: field name -> text (null stays null).
inline QJsonArray readWithDbfread(const QString& file)
{
    QProcess p;
    p.start(u"/usr/bin/python3"_s, {u"-c"_s, uR"py(
import json, sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp866', char_decode_errors='strict', ignorecase=True)
print(json.dumps([{k: (None if v is None else str(v)) for k, v in r.items()} for r in t], ensure_ascii=False))
)py"_s, file});
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// Every file of a folder tree, relative to it, with its size: what the tests compare to see that
// nothing was written.
inline QStringList filesUnder(const QString& dir)
{
    QStringList list;
    QDir d(dir);
    const QFileInfoList entries = d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& e : entries) {
        if (e.isDir()) {
            for (const QString& sub : filesUnder(e.filePath()))
                list << e.fileName() + u'/' + sub;
            list << e.fileName() + u'/';
        } else {
            list << e.fileName() + u' ' + QString::number(e.size()) + u' '
                        + e.lastModified().toString(Qt::ISODateWithMs);
        }
    }
    return list;
}

// Every file of a folder tree, relative to it, with its bytes: a folder left exactly as it was
// compares equal.
inline QMap<QString, QByteArray> bytesUnder(const QString& dir)
{
    QMap<QString, QByteArray> files;
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& e : entries) {
        if (e.isDir()) {
            files[e.fileName() + u'/'] = {};
            const QMap<QString, QByteArray> sub = bytesUnder(e.filePath());
            for (auto it = sub.begin(); it != sub.end(); ++it)
                files[e.fileName() + u'/' + it.key()] = it.value();
            continue;
        }
        QFile f(e.filePath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << e.filePath().toStdString();
        files[e.fileName()] = f.readAll();
    }
    return files;
}

// Replaces `from` by `to` (Latin letters only) in dir's Report.xml, whatever its encoding.
inline void editReportXml(const QString& dir, const QString& from, const QString& to)
{
    QFile f(QDir(dir).filePath(u"Report.xml"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    ASSERT_TRUE(bytes.contains(from.toLatin1())) << from.toStdString();
    bytes.replace(from.toLatin1(), to.toLatin1());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Sets the document element's xmlns:z of dir's Report.xml (written by writeReportXml) to the
// namespace of `schema` ("YearEmEs" for an annual report).
inline void setReportSchema(const QString& dir, const QString& schema)
{
    editReportXml(dir, u"xmlns:z=\""_s + settings::regulatorNamespace() + u'"',
                  u"xmlns:z=\""_s + settings::schemaNamespace(schema) + u'"');
}

} // namespace vz::qtitlisttest
