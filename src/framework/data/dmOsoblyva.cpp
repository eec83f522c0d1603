/*
 * Creates three database connections and binds the queries and commands to two of them; adocTemp
 * gets neither. The constructor only names the connections, and the point functions later give the
 * first two their files. The overloads without a path look it up and pass it on.
 */
#include "framework/data/dmOsoblyva.h"

namespace vz {

TdmOsoblyva::TdmOsoblyva(QObject* parent) : DataModule(QStringLiteral("dmOsoblyva"), parent)
{
    adocOsoblyva = addDatabaseConnection(QStringLiteral("adocOsoblyva"));
    adocReference = addDatabaseConnection(QStringLiteral("adocReference"));
    adocTemp = addDatabaseConnection(QStringLiteral("adocTemp"));
    myADOCommand = addSqlCommand(adocOsoblyva);

    adoqPIE = addDataSet(QStringLiteral("adoqPIE"), adocReference, QStringLiteral("select * from PIE"));
    // An aggregate without grouping returns one row even when PIE is empty, and mid is then null,
    // so readers must allow for null when deriving the next id.
    adoqPIE1 = addDataSet(QStringLiteral("adoqPIE1"), adocReference, QStringLiteral("select max(id) as mid from PIE"));
    adoqPIE2 = addDataSet(QStringLiteral("adoqPIE2"), adocReference, QStringLiteral("select max(id) as mid from PIE"));
    adoqPIE_DP_t = addDataSet(QStringLiteral("adoqPIE_DP_t"), adocReference, QStringLiteral("select * from PIE_DP_t"));
    adoqPIE_AUD = addDataSet(QStringLiteral("adoqPIE_AUD"), adocReference, QStringLiteral("select * from PIE_AUD"));
    adoqHelp = addDataSet(QStringLiteral("adoqHelp"), adocReference, QStringLiteral("select * from help"));
    adoqReference = addDataSet(QStringLiteral("adoqReference"), adocReference, QStringLiteral("select * from opf"));
    cmdRef = addSqlCommand(adocReference);
    adocPIE2 = addSqlCommand(adocReference);
}

void TdmOsoblyva::pointOsoblyva(const std::filesystem::path& file)
{
    pointDatabase(*adocOsoblyva, file);
}

void TdmOsoblyva::pointOsoblyva()
{
    pointOsoblyva(osoblyvaDbFile());
}

void TdmOsoblyva::pointReference(const std::filesystem::path& file)
{
    // Moves this module's own adocReference; TdmGeneral has a separate function for its
    // connection.
    pointDatabase(*adocReference, file);
}

void TdmOsoblyva::pointReference()
{
    pointReference(referenceDbFile());
}

} // namespace vz
