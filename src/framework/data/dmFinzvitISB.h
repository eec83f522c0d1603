#pragma once
// The data module of the bank financial statements, with the notes (ISPRYM) and their
// references (ISPREF).

#include "framework/data/DataModule.h"

namespace vz {

class TdmFinzvitISB final : public StatementDataModule {
    Q_OBJECT
public:
    explicit TdmFinzvitISB(QObject* parent = nullptr);

    // The 10 statement datasets on adocFinzvitISB.
    static std::span<const TableEntry> tables();

    data::DbfConnection* adocFinzvitISB = nullptr;

    data::DataSet* adodsISPRYM = nullptr;
    data::DataSet* adodsISPREF = nullptr;   // detail of adodsISPRYM on NN
    data::DataSet* adodsTryTable = nullptr; // scratch: each user sets its command text

    // The highest NN of the ISPRYM rows, recomputed whenever ISPRYM opens; numbers a new note.
    int MaxNN = 0;

    void adodsISPRYMAfterOpen();
    void adodsISPRYMBeforeDelete(); // takes the references of the note along
    void adodsISPRYMNewRecord() {}
    void adodsISPREFNewRecord() {}
};

} // namespace vz
