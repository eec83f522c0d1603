#pragma once
// The data module of the general financial statements (balance, results, cash flow, equity, notes).

#include "framework/data/DataModule.h"

namespace vz {

class TdmFinzvit73 final : public StatementDataModule {
    Q_OBJECT
public:
    explicit TdmFinzvit73(QObject* parent = nullptr);

    // The 15 statement datasets on adocFinzvit73.
    static std::span<const TableEntry> tables();

    data::DbfConnection* adocFinzvit73 = nullptr;
    data::DbfConnection* adocOldFinzvit73 = nullptr; // an earlier report

    data::DataSet* adodsTryTable = nullptr; // scratch: each user sets its command text
    data::DataSet* adodsOldTable = nullptr; // scratch on the earlier report

    void openOldReportFolder(const std::filesystem::path& folder) { openFolder(*adocOldFinzvit73, folder); }
};

} // namespace vz
