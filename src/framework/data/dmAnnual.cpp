/*
 * Builds the annual report's datasets from two static lists and ties the ones used by name in code
 * to member pointers. The work is done in the constructor: connections come first, then the
 * datasets that stand on them, then the lookups that fill the pointers. Three connections are
 * involved: the open report's folder, an earlier report's folder, and the reference database for
 * the help text. Opening another earlier report later changes only the second of these.
 */
#include "framework/data/dmAnnual.h"

namespace vz {

namespace {

// Each entry gives the table first and the dataset name second. With one string the name is
// "adods" plus the table, so {"Person_p"} makes adodsPerson_p; a second string replaces that name,
// so {"Auditinf", "adodsAuditinfo"} puts adodsAuditinfo on the table Auditinf. Take care with
// adodsUrosob: here it stands on Urosob_o, while in the quarterly module that name belongs to the
// table Urosob.
const TableEntry kDmAnnualTables[] = {
    {"TITLIST", "adodsTitlist"}, {"Person_p"}, {"Org_upr"}, {"Zmist"}, {"Licence"}, {"Obednan"},
    {"Ra_info"}, {"Zv_son"}, {"Zasn_ur"}, {"Finzv_ms"}, {"Obslug"}, {"Papery_a"},
    {"Oblig_pr"}, {"Paper_dr"}, {"Zobovyaz"}, {"Z_kredit"}, {"Z_oblig"}, {"Z_invest"},
    {"Zbory"}, {"Vykup"}, {"Certific"}, {"Certif1"}, {"Zob_ip"}, {"Zminy_ia"},
    {"Dyvidend"}, {"Prav_fon"}, {"Gar_to"}, {"Osoblyva"}, {"Corp_zza"}, {"Corp_ou1"},
    {"Bp_a"}, {"Bp_p"}, {"Fp"}, {"Bb"}, {"Fb"}, {"Bm_a"},
    {"Bm_p"}, {"Fm"}, {"Zasn_fz"}, {"Workers"}, {"Owner_po"}, {"Owner_ur"},
    {"Owner_fz"}, {"Oblig_ts"}, {"Oblig_dk"}, {"Certif2"}, {"Bus_text"}, {"Osn_zasb"},
    {"Chaktivy"}, {"Corp_ou2"}, {"Corp_ziv"}, {"Oblig_ip"}, {"Rozm_ip"}, {"Prava_ia"},
    {"Borg"}, {"Str_ip"}, {"Vyp_is"}, {"Rstr_ia"}, {"Sert_fon"}, {"O_fon_ur"},
    {"Fon"}, {"Cha_fon"}, {"O_fon_fz"}, {"Rk_1"}, {"Rk_2"}, {"Vk_1"},
    {"Vk_2"}, {"Vk_3"}, {"F5_shark"}, {"F5_oz_1"}, {"F5_oz_2"}, {"F5_oz_3"},
    {"F5_inshe"}, {"Rgkb1"}, {"Rgkb2"}, {"Vkb"}, {"Zasn_all"}, {"Owpo_all"},
    {"Owfz_all"}, {"Corp_ou3"}, {"Ofon_all"}, {"Av_vidp"}, {"Obl_inf"}, {"F5_BA"},
    {"VKB2"}, {"VKB1"}, {"Obs_prod"}, {"CVRP"}, {"Certif3"}, {"Z_icp"},
    {"Z_fon"}, {"Z_poh"}, {"Corp_upr"}, {"Bms_a"}, {"Bms_p"}, {"Fms"},
    {"bb_1"}, {"Fb_rzsd"}, {"Fb_rz"}, {"Fb_sd"}, {"Vkb3"}, {"Rgkb3"},
    {"Rgkb4"}, {"Audit"}, {"Stv_uo"}, {"Deal_ba"}, {"Deal_bc"}, {"Deal_wi"},
    {"Dyvidpay"}, {"Garfin"}, {"Toc"}, {"Tocz"}, {"Repcons"}, {"Oblig"},
    {"Orgstr"}, {"Sudsprv"}, {"Shtraf"}, {"Orgupr"}, {"Exitfee"}, {"Capstru"},
    {"Emowsc"}, {"Emoweq"}, {"Seclim"}, {"Vshqty"}, {"Agrcorp"}, {"Agrconst"},
    {"Manrepa"}, {"Corp_svb"}, {"Corp_exb"}, {"Corp_spo"}, {"Corp_dny"}, {"Holdch"},
    {"Extparts"}, {"Cp_zab"}, {"Os_zab"}, {"Banks"}, {"Os"}, {"Strvl"},
    {"Gospfin"}, {"Z_vkl"}, {"Z_podat"}, {"Z_find"}, {"Z_insh"}, {"Zminakc"},
    {"Obmcp"}, {"Dohid_vd"}, {"Finzvit"}, {"Tvzvit"}, {"Corp_kd"}, {"Corp_as"},
    {"Corp_nr"}, {"Corp_vo"}, {"Corp_rd"}, {"Corp_vd"}, {"Corp_ku"}, {"Corp_sk"},
    {"Corp_ri"}, {"St_rozv"}, {"Vla_res"}, {"Org_cont"}, {"Org_zasn"}, {"Corp_cp"},
    {"Linkvd"}, {"Zmdeproz"}, {"Zam_uip"}, {"Korp_sec"},
    // Datasets whose table file has another name.
    {"Urosob_o", "adodsUrosob"}, {"F5_FRBA1", "adodsF5_FRBA_1"}, {"F5_FRBA2", "adodsF5_FRBA_2"},
    {"Pohid_cp", "adodsPohidcp"}, {"Auditinf", "adodsAuditinfo"}, {"Vlasntpr", "adodsVlasn_tpr"},
    {"Emowscal", "adodsEmowscall"}, {"Emoweqal", "adodsEmoweqall"}, {"Holdchct", "adodsHoldchctl"},
    {"Holdchc1", "adodsHoldchctl1"}, {"Czzboryr", "adodsCorpzzbory_r"}, {"CVZBORYR", "adodsCorpvzbory_r"},
    {"Csskr", "adodsCorpssk_r"}, {"Cpzror", "adodsCorppzr_or"}, {"Cpkzror", "adodsCorppkzr_or"},
    {"Czvtrada", "adodsCorpzvtrada"}, {"Csskv", "adodsCorpssk_v"}, {"Cpzvor", "adodsCorppzv_or"},
    {"Cpkzvor", "adodsCorppkzv_or"}, {"Covopr", "adodsCorpovo_pr"}, {"Czvtviko", "adodsCorpzvtviko"},
    {"Cpriosob", "adodsCorppriosob"}, {"Cvcvorp", "adodsCorpvcvorp"}, {"Cppzpo", "adodsCorpppz_po"},
    {"Copuga", "adodsCorpopu_ga"}, {"Covzpa", "adodsCorpovzp_a"}, {"Coohvk", "adodsCorpooh_vk"},
    {"Cskrrd", "adodsCorpskr_rd"}, {"Cdiyrfp", "adodsCorpdiyrfp"}, {"Csubaud", "adodsCorpsubaud"},
    {"Cinrorad", "adodsCorpinrorad"}, {"Vlacship", "adodsVla_cship"}, {"Orgcontf", "adodsOrg_cont_f"},
    {"Orgcship", "adodsOrg_cship"}, {"Ocshipur", "adodsOrg_cship_ur"}, {"Vregistr", "adodsVla_registr"},
    {"Orgfilia", "adodsOrg_filia"}, {"Ozasnur", "adodsOrg_zasn_ur"}, {"Cregistr", "adodsCorp_registr"},
    {"Dyvidenp", "adodsDyvidend_p"},
};

// Scratch datasets on the report folder, with the table each starts on.
const TableEntry kScratch[] = {
    {"TITLIST", "adodsTryTitlist"}, {"TITLIST", "adodsTryTable"}, {"TITLIST", "ADODataSet1"},
    {"TITLIST", "adodsOmpTitlist"}, {"TITLIST", "adodsZatTitlist"}, {"Urosob", "adodsZatUrosob"},
};

} // namespace

// Static, so the list can be read without making a module. The span views a constant array that
// lives as long as the program, and it leaves out the scratch and earlier-report datasets.
std::span<const TableEntry> TdmAnnual::tables()
{
    return kDmAnnualTables;
}

TdmAnnual::TdmAnnual(QObject* parent)
    : ReportDataModule(QStringLiteral("dmAnnual"), QStringLiteral("adocRik"), parent)
{
    // The base class received the name "adocRik" above and owns the choice of connection; this
    // member is a second way to reach the same object, not another connection.
    adocRik = &reportConnection();
    // A connection of its own lets the earlier report be read while the current one stays open on
    // adocRik.
    adocOldRik = addFolderConnection(QStringLiteral("adocOldRik"));
    // The help rows come from the reference database, so they do not depend on which report folder
    // is open.
    adoqHelp = addDataSet(QStringLiteral("adoqHelp"), adocReference, QStringLiteral("select * from help"));

    addTables(kDmAnnualTables, adocRik);
    // Five of these six share the table TITLIST with adodsTitlist, so only the dataset name tells
    // them apart; a new scratch entry needs an explicit name that is not yet taken.
    addTables(kScratch, adocRik);
    adodsOldTitlist = addTable(QStringLiteral("adodsOldTitlist"), adocOldRik, QStringLiteral("TITLIST"));
    adodsOldZmist = addTable(QStringLiteral("adodsOldZmist"), adocOldRik, QStringLiteral("Zmist"));
    // No table or command text is given here, unlike the two datasets above, so a user must supply
    // one before opening it.
    adodsOldTable = addDataSet(QStringLiteral("adodsOldTable"), adocOldRik);

    // These lookups go by the exact names produced from the lists above and must stay after both
    // addTables() calls. Renaming an entry in a list means changing its string here as well.
    adodsTitlist = ds(QStringLiteral("adodsTitlist"));
    adodsZmist = ds(QStringLiteral("adodsZmist"));
    adodsToc = ds(QStringLiteral("adodsToc"));
    adodsTocz = ds(QStringLiteral("adodsTocz"));
    adodsExtparts = ds(QStringLiteral("adodsExtparts"));
    adodsKorp_sec = ds(QStringLiteral("adodsKorp_sec"));
    // Set before anything opens the dataset, so that the limit of one row holds from the first
    // fetch.
    adodsKorp_sec->setMaxRecords(1);
    adodsTryTitlist = ds(QStringLiteral("adodsTryTitlist"));
    adodsTryTable = ds(QStringLiteral("adodsTryTable"));
    ADODataSet1 = ds(QStringLiteral("ADODataSet1"));
    adodsOmpTitlist = ds(QStringLiteral("adodsOmpTitlist"));
    adodsZatTitlist = ds(QStringLiteral("adodsZatTitlist"));
    adodsZatUrosob = ds(QStringLiteral("adodsZatUrosob"));
}

} // namespace vz
