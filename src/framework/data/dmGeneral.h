#pragma once
// The general data module: the reference database with its issuer, register and journal tables.

#include "framework/data/DataModule.h"

namespace vz {

class TdmGeneral final : public DataModule {
    Q_OBJECT
public:
    explicit TdmGeneral(QObject* parent = nullptr);

    data::SqlConnection* adocReference = nullptr;
    data::SqlConnection* adocReference_new = nullptr; // the dropped-in database, during migration only

    data::DataSet* adoqReference = nullptr; // its text is set by each user
    data::DataSet* adodsEDocs = nullptr;
    SqlCommand* ADOCommand1 = nullptr;
    SqlCommand* myADOCommand = nullptr;
    SqlCommand* adoCommand_new = nullptr; // on adocReference_new

    // Closes the reference connection and points it at the reference database.
    void pointReference(const std::filesystem::path& file);
    void pointReference(); // at Folders::GetReferenceDbPath()
};

} // namespace vz
