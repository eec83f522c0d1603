/*
 * Puts the listed statement tables on the current folder connection, and adds one scratch dataset
 * there and another on a separate connection for an earlier report.
 */
#include "framework/data/dmFinzvit73.h"

namespace vz {

namespace {

const TableEntry kDmFinzvit73Tables[] = {
    {"Bp73_a"}, {"Bp73_p"}, {"Fp73"}, {"Rk73_1"}, {"Rk73_2"}, {"Vk73"},
    {"Bp73k_a"}, {"Bp73k_p"}, {"Fp73k"}, {"Rk73k_1"}, {"Rk73k_2"}, {"Vk73k"},
    {"Vk73k2"}, {"IfrSPrim"}, {"IfrSPrmk", "adodsIfrsprimk"},
};

} // namespace

std::span<const TableEntry> TdmFinzvit73::tables()
{
    return kDmFinzvit73Tables;
}

TdmFinzvit73::TdmFinzvit73(QObject* parent)
    : StatementDataModule(QStringLiteral("dmFinzvit73"), QStringLiteral("adocFinzvit73"), parent)
{
    adocFinzvit73 = &reportConnection();
    adocOldFinzvit73 = addFolderConnection(QStringLiteral("adocOldFinzvit73"));
    addTables(kDmFinzvit73Tables, adocFinzvit73);
    // Starts on bp73_pold, which is not in the list above, so tables() does not report it.
    adodsTryTable = addTable(QStringLiteral("adodsTryTable"), adocFinzvit73, QStringLiteral("bp73_pold"));
    adodsOldTable = addDataSet(QStringLiteral("adodsOldTable"), adocOldFinzvit73);
}

} // namespace vz
