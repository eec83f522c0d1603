#pragma once
// What the Report.xml reader tests share: a report folder laid from the templates, rows written and
// read through datasets, and Report.xml documents built by the program's table writer or by hand.

#include "framework/sections/XmlTables.h"
#include "framework/data/tBaseForm.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "support/Files.h"
#include "support/FolderTables.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QVariant>

namespace vz::qtitlisttest {

using namespace Qt::StringLiterals;

inline const QString Code = u"12345678"_s;
using support::bytesUnder;
using support::createTable;
using support::filesUnder;
using support::FolderSet;
using support::layQuarterTemplates;
using support::readRows;
using support::removeTables;
using support::Row;
using support::texts;
using support::writeRows;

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
