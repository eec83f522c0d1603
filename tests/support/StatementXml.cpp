/*
 * Has a statements container write itself into a fresh in-memory document and flattens the result
 * to lines, so a test can compare a report as a string list.
 */
#include "support/StatementXml.h"

#include "framework/data/tBaseForm.h"
#include "platform/xml/XmlDocument.h"

using namespace Qt::StringLiterals;

namespace vz::support {

QStringList StatementElements(tBaseForm& container, bool withRows)
{
    xml::Document doc = xml::Document::create(u"root"_s);
    container.WriteToXML(doc.documentElement(), withRows);
    QStringList out;
    for (const xml::Element& wrapper : doc.documentElement().children()) {
        out << wrapper.qualifiedName();
        for (const xml::Element& table : wrapper.children()) {
            QString line = table.qualifiedName();
            // Several z:row children still give one line: their attributes follow one another with
            // no mark between rows.
            for (const xml::Element& row : table.children(u"z:row"_s))
                for (const QString& a : row.attributeNames())
                    line += u' ' + a + u'=' + row.attributeValue(a);
            out << line;
        }
    }
    return out;
}

} // namespace vz::support
