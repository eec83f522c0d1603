/*
 * Builds the quarterly report's datasets on the current folder, a few more on an earlier report's
 * folder, and a help query on the reference database. The constructor makes connections before
 * datasets and looks up the named members last, because ds() can find only what has been added.
 */
#include "framework/data/dmQuarter.h"

namespace vz {

namespace {

// Urosob and Urosob_o are separate entries here, giving adodsUrosob and adodsUrosob_o; the annual
// module uses the name adodsUrosob for Urosob_o instead.
const TableEntry kDmQuarterTables[] = {
    {"TITLIST", "adodsTitlist"}, {"Person_p"}, {"Zmist"}, {"Urosob"}, {"Emis_a"}, {"Oblig_z"},
    {"Os_opv"}, {"Zv_son"}, {"Gosp_diy"}, {"Finzv_ms"}, {"Urosob_o"}, {"Obslug"},
    {"Papery_a"}, {"Oblig"}, {"Paper_dr"}, {"Zobovyaz"}, {"Z_kredit"}, {"Z_oblig"},
    {"Z_invest"}, {"Stv_uo"}, {"Zam_upr"}, {"Zam_ia"}, {"Rozm_ip"}, {"Zob_ip"},
    {"Zminy_ia"}, {"Zam_ofu"}, {"Av_vidp"}, {"Konv_cp"}, {"Ker_ip"}, {"Trans_ia"},
    {"Zm_rzis"}, {"Bp_a"}, {"Bp_p"}, {"Fp"}, {"Bb"}, {"Fb"},
    {"pohid_cp"}, {"Cvrp"}, {"Obs_prod"}, {"Z_icp"}, {"Z_fon"}, {"Z_poh"},
    {"Bm_a"}, {"Bm_p"}, {"Fm"}, {"Bms_a"}, {"Bms_p"}, {"Fms"},
    {"Fb_1"}, {"Fb_2"}, {"Fb_pz"}, {"Fb_sd"}, {"Licence"}, {"deal_ba"},
    {"deal_bc"}, {"deal_wi"}, {"Gar_to"}, {"Garfin"}, {"Auditq"}, {"Urosob_f"},
    {"Vshqty"}, {"Manrep"}, {"Repcons"}, {"Seclim"}, {"Korp_sec"}, {"Extparts"},
};

} // namespace

std::span<const TableEntry> TdmQuarter::tables()
{
    return kDmQuarterTables;
}

TdmQuarter::TdmQuarter(QObject* parent)
    : ReportDataModule(QStringLiteral("dmQuarter"), QStringLiteral("adocKvartal"), parent)
{
    adocKvartal = &reportConnection();
    adocOldKvartal = addFolderConnection(QStringLiteral("adocOldKvartal"));
    adoqHelp = addDataSet(QStringLiteral("adoqHelp"), adocReference, QStringLiteral("select * from q_help"));

    addTables(kDmQuarterTables, adocKvartal);
    // A second dataset on TITLIST has its own cursor, so it can be moved without disturbing
    // adodsTitlist.
    adodsTitlist1 = addTable(QStringLiteral("adodsTitlist1"), adocKvartal, QStringLiteral("TITLIST"));
    // Finzv_ms is just the starting table.
    adodsTryTable = addTable(QStringLiteral("adodsTryTable"), adocKvartal, QStringLiteral("Finzv_ms"));
    adodsOldTitlist = addTable(QStringLiteral("adodsOldTitlist"), adocOldKvartal, QStringLiteral("TITLIST"));
    adodsOldZmist = addTable(QStringLiteral("adodsOldZmist"), adocOldKvartal, QStringLiteral("Zmist"));
    // Has no table until a user gives it one.
    adodsOldTable = addDataSet(QStringLiteral("adodsOldTable"), adocOldKvartal);

    adodsTitlist = ds(QStringLiteral("adodsTitlist"));
    adodsZmist = ds(QStringLiteral("adodsZmist"));
    adodsExtparts = ds(QStringLiteral("adodsExtparts"));
    adodsKorp_sec = ds(QStringLiteral("adodsKorp_sec"));
    adodsKorp_sec->setMaxRecords(1);
}

} // namespace vz
