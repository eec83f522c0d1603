/*
 * Puts the six statement tables of one list on the folder connection supplied by the base class,
 * with no scratch or earlier-report datasets beside them.
 */
#include "framework/data/dmFinzvit48.h"

namespace vz {

namespace {

const TableEntry kDmFinzvit48Tables[] = {
    {"Bm48_a"}, {"Bm48_p"}, {"Fm48"}, {"Bms48_a"}, {"Bms48_p"}, {"Fms48"},
};

} // namespace

std::span<const TableEntry> TdmFinzvit48::tables()
{
    return kDmFinzvit48Tables;
}

TdmFinzvit48::TdmFinzvit48(QObject* parent)
    : StatementDataModule(QStringLiteral("dmFinzvit48"), QStringLiteral("adocFinzvit48"), parent)
{
    adocFinzvit48 = &reportConnection();
    addTables(kDmFinzvit48Tables, adocFinzvit48);
}

} // namespace vz
