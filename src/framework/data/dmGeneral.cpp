/*
 * Creates the reference database connection, a second one for migration, and the datasets and
 * commands bound to each.
 */
#include "framework/data/dmGeneral.h"

namespace vz {

TdmGeneral::TdmGeneral(QObject* parent) : DataModule(QStringLiteral("dmGeneral"), parent)
{
    adocReference = addDatabaseConnection(QStringLiteral("adocReference"));
    adocReference_new = addDatabaseConnection(QStringLiteral("adocReference_new"));
    adoqReference = addDataSet(QStringLiteral("adoqReference"), adocReference,
                               QStringLiteral("select * from Emitent"));
    adodsEDocs = addDataSet(QStringLiteral("adodsEDocs"), adocReference, QStringLiteral("select * from EDocs"));
    ADOCommand1 = addSqlCommand(adocReference);
    myADOCommand = addSqlCommand(adocReference);
    // Bound to the migration connection, so its statements do not run on the database behind
    // adocReference.
    adoCommand_new = addSqlCommand(adocReference_new);
}

void TdmGeneral::pointReference(const std::filesystem::path& file)
{
    pointDatabase(*adocReference, file);
}

void TdmGeneral::pointReference()
{
    // The path is asked for on each call, so calling again picks up a changed location.
    pointReference(referenceDbFile());
}

} // namespace vz
