#pragma once
// The special-information data module: its database, and the auditor-notice queries on the
// reference database.

#include "framework/data/DataModule.h"

namespace vz {

class TdmOsoblyva final : public DataModule {
    Q_OBJECT
public:
    explicit TdmOsoblyva(QObject* parent = nullptr);

    data::SqlConnection* adocOsoblyva = nullptr;
    data::SqlConnection* adocReference = nullptr;
    data::SqlConnection* adocTemp = nullptr; // has no database until a user gives it one

    SqlCommand* myADOCommand = nullptr; // on adocOsoblyva: the schema upgrade

    // On adocReference.
    data::DataSet* adoqPIE = nullptr;
    data::DataSet* adoqPIE1 = nullptr; // "select max(id) as mid from PIE"
    data::DataSet* adoqPIE2 = nullptr; // the same
    data::DataSet* adoqPIE_DP_t = nullptr;
    data::DataSet* adoqPIE_AUD = nullptr;
    data::DataSet* adoqHelp = nullptr;
    data::DataSet* adoqReference = nullptr;
    SqlCommand* cmdRef = nullptr;
    SqlCommand* adocPIE2 = nullptr;

    // Closes the connection and points it at the special-information database.
    void pointOsoblyva(const std::filesystem::path& file);
    void pointOsoblyva(); // at Folders::GetOsoblyvaDbPath()
    // Closes the reference connection and points it at the reference database.
    void pointReference(const std::filesystem::path& file);
    void pointReference(); // at Folders::GetReferenceDbPath()
};

} // namespace vz
