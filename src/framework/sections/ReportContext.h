#pragma once
// What a section of an open report works with, handed to it by the contents building: the report's
// data module and contents table, its key, the main window's choices as they were when the report
// opened, the reference connection, and the error sink. Sections reach nothing else global.

#include "framework/data/ErrorSink.h"
#include "framework/files/Selection.h"

#include <QString>
#include <functional>

namespace vz {

class ReportDataModule;

namespace data {
class DataSet;
class DbfConnection;
class SqlConnection;
class TableCommand;
} // namespace data

struct ReportContext {
    enum class Kind { Quarterly, Annual };
    Kind kind = Kind::Quarterly;

    ReportDataModule* module = nullptr;    // the sections' datasets by component name
    data::DataSet* contents = nullptr;     // the contents flags: Zmist (quarterly) or Toc (annual)
    data::TableCommand* command = nullptr; // the named table operations on the report folder
    data::DbfConnection* oldReport = nullptr; // pointed at an earlier report during a carry-over
    data::SqlConnection* reference = nullptr; // classifiers

    // The report key: the issuer's code, the year, the quarter (0 for an annual report).
    QString edrpou;
    int year = 0;
    int quarter = 0;
    QString workDir; // the report folder

    SelectionValues selection; // the main window's choices when the report opened
    ErrorSink* errors = nullptr;

    // Whether the contents item with this item code is ticked at this moment (print rules that
    // depend on the neighbouring items ask it); false without a contents window.
    std::function<bool(const QString& itemCode)> isTicked;

    data::DataSet* dataSet(const QString& componentName) const;
    bool ticked(const QString& itemCode) const { return isTicked && isTicked(itemCode); }
    bool annual() const { return kind == Kind::Annual; }

    // The datasets, commands and connections of the report kind's data module (dmQuarter or
    // dmAnnual), the selection as it is now, no key and no sink: what a section works with when
    // no contents window handed it a context (a section driven on its own).
    static ReportContext standard(Kind kind);
};

} // namespace vz
