#pragma once
// The quarterly data module: one dataset per table of the quarterly report folder.

#include "framework/data/DataModule.h"

namespace vz {

class TdmQuarter final : public ReportDataModule {
    Q_OBJECT
public:
    explicit TdmQuarter(QObject* parent = nullptr);

    // The 66 table datasets on adocKvartal, in the module's order.
    static std::span<const TableEntry> tables();

    data::DbfConnection* adocKvartal = nullptr;
    data::DbfConnection* adocOldKvartal = nullptr; // an earlier report, for carry-over

    data::DataSet* adoqHelp = nullptr; // "select * from q_help"

    data::DataSet* adodsTitlist = nullptr;
    data::DataSet* adodsZmist = nullptr;
    data::DataSet* adodsExtparts = nullptr;
    data::DataSet* adodsKorp_sec = nullptr;  // fetches at most one row
    data::DataSet* adodsTitlist1 = nullptr;  // a second dataset on TITLIST
    data::DataSet* adodsTryTable = nullptr;  // scratch: each user sets its command text
    data::DataSet* adodsOldTitlist = nullptr;
    data::DataSet* adodsOldZmist = nullptr;
    data::DataSet* adodsOldTable = nullptr;  // scratch on the earlier report

    // True while the consolidated interim report is open.
    bool IsConsolidated = false;

    void openOldReportFolder(const std::filesystem::path& folder) { openFolder(*adocOldKvartal, folder); }
};

} // namespace vz
