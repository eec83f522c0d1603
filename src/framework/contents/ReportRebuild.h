#pragma once
// The rebuild of a report folder's tables from its Report.xml, one path for every report kind:
// the document refused whole when it is another schema's or another issuer's, every element judged
// by its name first, the tables read into copies and put in place only when every element went in,
// the contents element written last, and the elements naming no table told once.

#include "framework/data/tBaseForm.h"
#include "platform/xml/XmlDocument.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vz {

class TfQTitlist;

// What a kind's rebuild reads by.
struct ReportRebuild {
    QString ns; // the schema namespace the document must have
    QString edrpou;
    // The issuer the document names, where the user took another issuer's report; empty: `edrpou`.
    QString fileIssuer{};
    int year = 0;
    int quarter = 0; // 0: an annual report
    // The reader of the tables, asked for once the document is accepted and keyed with the report
    // here; none (or null): one of the rebuild's own.
    std::function<TfQTitlist*()> reader{};
    // The keys of the statements wrappers (capitals), whose children go to the statements reader.
    QStringList statementsWrappers{};
    // The contents element (key TOC): checked with the tables, written once they all went in; none:
    // read as any other table.
    std::function<void(const xml::Element&)> checkContents{};
    std::function<void(const xml::Element&)> readContents{};
    // The window that reads a table's element itself (the guarantors' section); null: the reader.
    std::function<tBaseForm*(const QString& tableKey)> ownReader{};
    // The contents line of the section that keeps `table`, named beside its element when a value
    // of it is refused; none or empty: the element alone.
    std::function<QString(const QString& table)> sectionOf{};
    // The contents line of the statements, named likewise beside a statement's element.
    QString statementsSection{};
    // Where the folder holds a copy of the user's Report.xml, the user's file, which the messages
    // name; empty: the folder's own.
    QString shownFile{};
};

// Refills the tables of `dir` from its Report.xml as `how` says. True when the tables went in, or
// when there was nothing to read (no Report.xml, a report kind without readers); false after a
// refusal the user has been told of. A file that cannot be parsed throws PlatformError.
bool RebuildReportFolder(const QString& dir, const ReportRebuild& how);

} // namespace vz
