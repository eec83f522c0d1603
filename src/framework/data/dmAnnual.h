#pragma once
// The annual data module: one dataset per table of the annual report folder.

#include "framework/data/DataModule.h"

namespace vz {

class TdmAnnual final : public ReportDataModule {
    Q_OBJECT
public:
    explicit TdmAnnual(QObject* parent = nullptr);

    // The 206 table datasets on adocRik: those named "adods" + table, then those whose table
    // file has another name.
    static std::span<const TableEntry> tables();

    data::DbfConnection* adocRik = nullptr;
    data::DbfConnection* adocOldRik = nullptr; // an earlier report, for carry-over

    data::DataSet* adoqHelp = nullptr; // "select * from help"

    data::DataSet* adodsTitlist = nullptr;
    data::DataSet* adodsZmist = nullptr;
    data::DataSet* adodsToc = nullptr;
    data::DataSet* adodsTocz = nullptr;
    data::DataSet* adodsExtparts = nullptr;
    data::DataSet* adodsKorp_sec = nullptr; // fetches at most one row

    // Scratch datasets whose command text each user sets.
    data::DataSet* adodsTryTitlist = nullptr;
    data::DataSet* adodsTryTable = nullptr;
    data::DataSet* ADODataSet1 = nullptr;
    data::DataSet* adodsOmpTitlist = nullptr;
    data::DataSet* adodsZatTitlist = nullptr;
    data::DataSet* adodsZatUrosob = nullptr;

    data::DataSet* adodsOldTitlist = nullptr;
    data::DataSet* adodsOldZmist = nullptr;
    data::DataSet* adodsOldTable = nullptr;

    void openOldReportFolder(const std::filesystem::path& folder) { openFolder(*adocOldRik, folder); }
};

} // namespace vz
