#pragma once
// The data module of the small and micro-enterprise financial statements.

#include "framework/data/DataModule.h"

namespace vz {

class TdmFinzvit48 final : public StatementDataModule {
    Q_OBJECT
public:
    explicit TdmFinzvit48(QObject* parent = nullptr);

    // The 6 statement datasets on adocFinzvit48.
    static std::span<const TableEntry> tables();

    data::DbfConnection* adocFinzvit48 = nullptr;
};

} // namespace vz
