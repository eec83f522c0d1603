/*
 * Translates between the names of datasets, table files, XML tables, elements, fields and
 * attributes by searching constant tables, so that writers and readers follow the same rows. On
 * the way out a dataset name gives its file and XML table, and each field is looked up for a row
 * that renames it, changes its form or drops it. On the way back the same rows are searched from
 * the XML side. Where several rows could match, the first one holds, so row order matters. The
 * only state is a pair of lookup tables, built on first use, that refer to rows of kAttributes by
 * address.
 */
#include "framework/files/DiskNames.h"

#include "framework/files/Selection.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace vz::disknames {

namespace {

using K = ReportKind;
using C = TableCase;
using F = ValueForm;

// dBase table names have at most 8 characters; the regulator's names are often longer.
const TableNames kTables[] = {
    {"adodsTitlist1", {"Titlist", K::Quarterly}, {"Titlist", K::Quarterly}},
    {"adodsOmpTitlist", {"Titlist", K::Any}, {"Titlist", K::Annual}},
    {"adodsUrosob", {"Urosob_o", K::Annual}, {"Urosob_o", K::Annual}},
    {"adodsPohidcp", {"Pohid_cp", K::Annual}, {"Pohid_cp", K::Annual}},
    {"adodsAuditinfo", {"Auditinf", K::Annual}, {}},
    {"adodsEmoweqall", {"Emoweqal", K::Annual}, {}},
    {"adodsEmowscall", {"Emowscal", K::Annual}, {}},
    {"adodsVlasn_tpr", {"Vlasntpr", K::Annual}, {}},
    {"adodsHoldchctl", {"Holdchct", K::Annual}, {}},
    {"adodsHoldchctl1", {"Holdchc1", K::Annual}, {}},
    {"adodsF5_FRBA_1", {"F5_FRBA1", K::Any}, {}},
    {"adodsF5_FRBA_2", {"F5_FRBA2", K::Any}, {}},
    {"adodsIfrsprimk", {"Ifrsprmk", K::Any}, {}},
    {"adodsCorpzzbory_r", {"Czzboryr", K::Any}, {}},
    {"adodsCorpvzbory_r", {"Cvzboryr", K::Any}, {}},
    {"adodsCorpssk_r", {"Csskr", K::Any}, {}},
    {"adodsCorppzr_or", {"Cpzror", K::Any}, {}},
    {"adodsCorppkzr_or", {"Cpkzror", K::Any}, {}},
    {"adodsCorpzvtrada", {"Czvtrada", K::Any}, {}},
    {"adodsCorpssk_v", {"Csskv", K::Any}, {}},
    {"adodsCorppzv_or", {"Cpzvor", K::Any}, {}},
    {"adodsCorppkzv_or", {"Cpkzvor", K::Any}, {}},
    {"adodsCorpovo_pr", {"Covopr", K::Any}, {}},
    {"adodsCorpzvtviko", {"Czvtviko", K::Any}, {}},
    {"adodsCorpskr_rd", {"Cskrrd", K::Any}, {}},
    {"adodsCorpooh_vk", {"Coohvk", K::Any}, {}},
    {"adodsCorpovzp_a", {"Covzpa", K::Any}, {}},
    {"adodsCorpopu_ga", {"Copuga", K::Any}, {}},
    {"adodsCorpppz_po", {"Cppzpo", K::Any}, {}},
    {"adodsCorpvcvorp", {"Cvcvorp", K::Any}, {}},
    {"adodsCorppriosob", {"Cpriosob", K::Any}, {}},
    {"adodsCorpinrorad", {"Cinrorad", K::Any}, {}},
    {"adodsCorpsubaud", {"Csubaud", K::Any}, {}},
    {"adodsCorpdiyrfp", {"Cdiyrfp", K::Any}, {}},
    {"adodsVla_cship", {"Vlacship", K::Any}, {}},
    {"adodsOrg_cship", {"Orgcship", K::Any}, {}},
    {"adodsOrg_cship_ur", {"Ocshipur", K::Any}, {}},
    {"adodsVla_registr", {"Vregistr", K::Any}, {}},
    {"adodsOrg_cont_f", {"Orgcontf", K::Any}, {}},
    {"adodsOrg_filia", {"Orgfilia", K::Any}, {}},
    {"adodsOrg_zasn_ur", {"Ozasnur", K::Any}, {}},
    {"adodsCorp_registr", {"Cregistr", K::Any}, {}},
    {"adodsDyvidend_p", {"Dyvidenp", K::Any}, {}},
};

// A balance sheet or a statement whose rows hold the fields of two tables.
const StatementTables kStatementTables[] = {
    {"BP", {"Bp_a", "Bp_p"}},
    {"BM", {"Bm_a", "Bm_p"}},
    {"BMS", {"Bms_a", "Bms_p"}},
    {"BM48", {"Bm48_a", "Bm48_p"}},
    {"BMS48", {"Bms48_a", "Bms48_p"}},
    {"RK", {"Rk_1", "Rk_2"}},
    {"VK_1", {"Vk_1", "Vk_2"}},
    {"VK_2", {"Vk_3", nullptr}},
    {"VK73K", {"VK73K", "VK73K2"}},
    {"F5_BA", {"F5_BA", nullptr}},
    {"F5_BA1", {"F5_BA", nullptr}},
    {"F5_FRBA1", {"F5_FRBA1", "F5_FRBA2"}},
    {"FB_SD1", {"Fb_sd", nullptr}},
    {"ISVK", {"ISVK", "ISVK_ADD"}},
    {"IFRSPRIMK", {"IFRSPRMK", nullptr}},
};

// Searched in both directions, by elementOf and tableOfElement, so one row covers writing and
// reading. Without it the element would be built as "z:DTSEXTPARTS".
const ElementName kElementNames[] = {
    {"Extparts", "z:extparts"},
};

// The regulator's attribute names that are longer than a dBase field name may be, the fields it
// takes from its own register, and the values it wants in another form.
const Attribute kAttributes[] = {
    {"Titlist", C::Exact, "FST_PZMS", "FST_PZMSFZ", K::Annual, K::Any},
    {"Titlist", C::Exact, "ROZM_PUB", "ROZM_PUBL", K::Annual, K::Any},
    {"Titlist", C::Exact, "ROZM_PRI", "ROZM_PRIV", K::Annual, K::Any},
    {"Titlist", C::Exact, "ARM_EDRP", "ARM_EDRPOU", K::Quarterly, K::Any},
    {"Titlist", C::Exact, "ARM_LICN", "ARM_LICNUM", K::Quarterly, K::Any},
    {"Titlist", C::Exact, "APA_EDRP", "APA_EDRPOU", K::Quarterly, K::Any},
    {"Titlist", C::Exact, "APA_LICN", "APA_LICNUM", K::Quarterly, K::Any},

    {"Audit", C::Exact, "EDRPOUAU", "EDRPOUAUD", K::Annual, K::Any},
    {"Audit", C::Exact, "CHMB_QSN", "CHMB_QSNM", K::Annual, K::Any},
    {"Audit", C::Exact, "CHMB_QSD", "CHMB_QSDT", K::Annual, K::Any},
    {"Audit", C::Exact, "AUD_REPF", "AUD_REPFID", K::Annual, K::Any},
    {"Audit", C::Exact, "AUD_REPS", "AUD_REPSTD", K::Annual, K::Any},
    {"Audit", C::Exact, "AUD_SVCN", "AUD_SVCNM", K::Annual, K::Any},
    {"Audit", C::Exact, "AUD_SVCD", "AUD_SVCDT", K::Annual, K::Any},
    {"Auditinfo", C::Exact, "EDRPOUAU", "EDRPOUAUD", K::Annual, K::Any},
    {"Auditinfo", C::Exact, "CHMB_QSN", "CHMB_QSNM", K::Annual, K::Any},
    {"Auditinfo", C::Exact, "CHMB_QSD", "CHMB_QSDT", K::Annual, K::Any},
    {"Auditinfo", C::Exact, "AUD_REPF", "AUD_REPFID", K::Annual, K::Any},
    {"Auditinfo", C::Exact, "AUD_REPS", "AUD_REPSTD", K::Annual, K::Any},
    {"Auditinfo", C::Exact, "AUD_SVCN", "AUD_SVCNM", K::Annual, K::Any},
    {"Auditinfo", C::Exact, "AUD_SVCD", "AUD_SVCDT", K::Annual, K::Any},
    {"AUDITQ", C::AnyCase, "EDRPOUAU", "EDRPOUAUD", K::Quarterly, K::Quarterly},
    {"AUDITQ", C::AnyCase, "CHMB_QSN", "CHMB_QSNM", K::Quarterly, K::Quarterly},
    {"AUDITQ", C::AnyCase, "CHMB_QSD", "CHMB_QSDT", K::Quarterly, K::Quarterly},
    {"AUDITQ", C::AnyCase, "AUD_REPF", "AUD_REPFID", K::Quarterly, K::Quarterly},
    {"AUDITQ", C::AnyCase, "AUD_REPS", "AUD_REPSTD", K::Quarterly, K::Quarterly},
    {"AUDITQ", C::AnyCase, "AUD_SVCN", "AUD_SVCNM", K::Quarterly, K::Quarterly},
    {"AUDITQ", C::AnyCase, "AUD_SVCD", "AUD_SVCDT", K::Quarterly, K::Quarterly},

    {"CORP_OU1", C::AnyCase, "OUP_Q18W", "OUP_Q18VW", K::Any, K::Any},
    {"CORP_OU1", C::AnyCase, "OUP_Q18C", "OUP_Q18CS", K::Any, K::Any},
    {"CORP_OU1", C::AnyCase, "OU_Q18AP", "OUP_Q18AP", K::Any, K::Any},
    {"CORP_OU1", C::AnyCase, "OU_Q18GP", "OUP_Q18GP", K::Any, K::Any},
    {"CORP_OU1", C::AnyCase, "OU_Q18VP", "OUP_Q18VP", K::Any, K::Any},
    {"CORP_OU1", C::AnyCase, "OU_Q18IP", "OUP_Q18IP", K::Any, K::Any},
    {"CORP_OU1", C::AnyCase, "OU_Q30PR", "OUP_Q30PR", K::Any, K::Any},
    {"CORP_OU1", C::AnyCase, "OU_Q30TM", "OUP_Q30TM", K::Any, K::Any},
    {"CORP_OU1", C::AnyCase, "OU_Q31TM", "OUP_Q31TM", K::Any, K::Any},
    {"CORP_OU1", C::AnyCase, "OU_Q31VK", "OUP_Q31VK", K::Any, K::Any},
    {"CORP_OU3", C::AnyCase, "OUP_Q60W", "OUP_Q60VW", K::Any, K::Any},
    {"CORP_ZZA", C::AnyCase, "ZZA_SVB", "ZZA_Q8A_SVB", K::Any, K::Any},
    {"CORP_ZZA", C::AnyCase, "ZZA_EXA", "ZZA_Q8A_EXA", K::Any, K::Any},
    {"CORP_ZZA", C::AnyCase, "ZZA_AUC", "ZZA_Q8A_AUC", K::Any, K::Any},
    {"CORP_ZZA", C::AnyCase, "ZZA_CPH", "ZZA_Q8A_CPH", K::Any, K::Any},
    {"CORP_ZZA", C::AnyCase, "ZZA_OTH", "ZZA_Q8A_OTH", K::Any, K::Any},
    {"CORP_ZZA", C::AnyCase, "ZZA_ORD", "ZZA_Q8B_ORD", K::Any, K::Any},
    {"CORP_ZZA", C::AnyCase, "ZZA_EXO", "ZZA_Q8B_EXO", K::Any, K::Any},

    {"UROSOB_F", C::AnyCase, "FND_EDRP", "FND_EDRPOU", K::Quarterly, K::Quarterly},
    {"ORG_CSHIP_UR", C::AnyCase, "FND_EDRP", "FND_EDRPOU", K::Any, K::Any},
    {"ORG_ZASN_UR", C::AnyCase, "FND_EDRP", "FND_EDRPOU", K::Any, K::Any},
    {"VSHQTY", C::AnyCase, "NV_CP_VT", "NV_CP_VRT", K::Any, K::Any},
    // The officials' table of the edition from 2010; the older one writes the field's own name.
    {"PERSON_P", C::AnyCase, "PO_EDRPO", "PO_EDRPOU", K::Any, K::Any, F::Usual, NewEditionYear2},

    {"TOC", C::AnyCase, "ITEMEXIS", "ITEMEXIST", K::Annual, K::Annual},
    {"UROSOB_O", C::AnyCase, "SHORT_NA", "SHORT_NAME", K::Annual, K::Annual},
    {"UROSOB_O", C::AnyCase, "ST_UPRI", "ST_UPR_IN", K::Annual, K::Annual},
    {"CP_ZAB", C::AnyCase, "EDR_ZBP", "EDRPOU_ZBP", K::Annual, K::Annual},
    {"OS_ZAB", C::AnyCase, "EDR_ZBP", "EDRPOU_ZBP", K::Annual, K::Annual},
    {"CHAKTIVY", C::AnyCase, "SVRCAKZP", "SV_RCAK_ZP", K::Annual, K::Annual},
    {"CHAKTIVY", C::AnyCase, "SVRCAKPP", "SV_RCAK_PP", K::Annual, K::Annual},
    {"CHAKTIVY", C::AnyCase, "SVVCAKZP", "SV_VCAK_ZP", K::Annual, K::Annual},
    {"CHAKTIVY", C::AnyCase, "SVVCAKPP", "SV_VCAK_PP", K::Annual, K::Annual},
    {"ORGSTR", C::AnyCase, "OS_STREE", "OS_STREET", K::Annual, K::Annual},
    {"VLASN_TPR", C::AnyCase, "CHAST_PO", "CHAST_POST", K::Annual, K::Annual},
    {"AGRCONST", C::AnyCase, "AGR_VAL", "AGR_VALUE", K::Annual, K::Annual},

    {"VYKUP", C::AnyCase, "ZKILKCP", "Z_KILK_CP", K::Any, K::Any},
    {"VYKUP", C::AnyCase, "ZNOMCP", "Z_NOM_CP", K::Any, K::Any},
    {"VYKUP", C::AnyCase, "KILKATPV", "KILK_ATP_V", K::Any, K::Any},
    {"VYKUP", C::AnyCase, "ZVIKCPV", "Z_VIK_CP_V", K::Any, K::Any},
    {"VYKUP", C::AnyCase, "ZNOMCPV", "Z_NOM_CP_V", K::Any, K::Any},
    {"VYKUP", C::AnyCase, "ZVIKCPST", "Z_VIK_CP_ST", K::Any, K::Any},
    {"VYKUP", C::AnyCase, "ZNOMCPST", "Z_NOM_CP_ST", K::Any, K::Any},
    {"VYKUP", C::AnyCase, "DATVIKCP", "DAT_VIK_CP", K::Any, K::Any},
    {"VYKUP", C::AnyCase, "DATOPLCP", "DAT_OPL_CP", K::Any, K::Any},
    {"CORPOVO_PR", C::AnyCase, "ZT_RNOKP", "ZT_RNOKPP", K::Any, K::Any},
    {"CORPOVO_PR", C::AnyCase, "OB_RNOKP", "OB_RNOKPP", K::Any, K::Any},
    {"CORPSKR_RD", C::AnyCase, "OSNOVAZT", "OSNOVA_ZT", K::Any, K::Any},
    {"CORPOOH_VK", C::AnyCase, "PRPIDRTL", "PR_PIDR_TL", K::Any, K::Any},
    {"CORPVCVORP", C::AnyCase, "CVCVORP", "DTSCORPVCVORP", K::Any, K::Any},
    {"VLA_CSHIP", C::AnyCase, "RUS_CZEN", "RUS_CITIZEN", K::Any, K::Any},
    {"VLA_RES", C::AnyCase, "RUS_CZEN", "RUS_CITIZEN", K::Any, K::Any},
    {"VLA_REGISTR", C::AnyCase, "RUS_CZEN", "RUS_CITIZEN", K::Any, K::Any},
    {"VLA_REGISTR", C::AnyCase, "RUSCITYT", "RUS_CITY_T", K::Any, K::Any},
    {"VLA_REGISTR", C::AnyCase, "RISHPOSP", "RISH_POSP", K::Any, K::Any},
    {"ORG_CONT", C::AnyCase, "OPYSKONT", "OPYS_KONT", K::Any, K::Any},
    {"ZMDEPROZ", C::AnyCase, "ZMVLDEPR", "ZM_VLDEPR", K::Any, K::Any},
    {"CORP_SVB", C::AnyCase, "SV_POSAD", "SV_POSADA", K::Any, K::Any},

    {"MANREPA", C::AnyCase, "FINRISKM", "FINRISKMAN", K::Any, K::Any},
    {"MANREPA", C::AnyCase, "CORPOWNR", "CORPOWNREF", K::Any, K::Any},
    {"MANREPA", C::AnyCase, "CORPVOLR", "CORPVOLREF", K::Any, K::Any},
    {"MANREPA", C::AnyCase, "CORPBEYR", "CORPBEYREF", K::Any, K::Any},
    {"MANREPA", C::AnyCase, "APPDISPR", "APPDISPROC", K::Any, K::Any},
    {"MANREPA", C::AnyCase, "AUTHOFFI", "AUTHOFFIC", K::Any, K::Any},
    {"MANREPA", C::AnyCase, "CGRAUDIN", "CGRAUDINF", K::Any, K::Any},

    {"HOLDCH", C::AnyCase, "VSH_PCTP", "VSH_PCT_P", K::Any, K::Any},
    {"HOLDCH", C::AnyCase, "VRT_PCTP", "VRT_PCT_P", K::Any, K::Any},
    {"HOLDCH", C::AnyCase, "VRO_PCTP", "VRO_PCT_P", K::Any, K::Any},
    {"HOLDCH", C::AnyCase, "VFI_PCTP", "VFI_PCT_P", K::Any, K::Any},
    {"HOLDCH", C::AnyCase, "VRT_ALLP", "VRT_ALL_P", K::Any, K::Any},
    {"HOLDCH", C::AnyCase, "VSH_OWTY", "VSH_OWTYP", K::Any, K::Any},
    {"HOLDCH", C::AnyCase, "VRT_OWTY", "VRT_OWTYP", K::Any, K::Any},
    {"HOLDCH", C::AnyCase, "VOP_OWTY", "VOP_OWTYP", K::Any, K::Any},
    {"HOLDCH", C::AnyCase, "VRI_OWTY", "VRI_OWTYP", K::Any, K::Any},
    {"HOLDCH", C::AnyCase, "PRNOKPP", "PXY_RNOKPP", K::Any, K::Any},
    {"HOLDCHCTL", C::AnyCase, "HOLDCHNN", "HOLDCH_NN", K::Any, K::Any},

    // The corporate-governance assessment: each field without the attribute's last underscore.
    {"CORP_AS", C::AnyCase, "A_ZB_OSP", "A_ZB_OS_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_OSO", "A_ZB_OS_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_BDP", "A_ZB_BD_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_BDO", "A_ZB_BD_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_OUP", "A_ZB_OU_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_OUO", "A_ZB_OU_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_FDP", "A_ZB_FD_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_FDO", "A_ZB_FD_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_ZZP", "A_ZB_ZZ_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_ZZO", "A_ZB_ZZ_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_DRP", "A_ZB_DR_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_DRO", "A_ZB_DR_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_PRP", "A_ZB_PR_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_PRO", "A_ZB_PR_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_VA_PVP", "A_VA_PV_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_VA_PVO", "A_VA_PV_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_PO_RPP", "A_PO_RP_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_PO_RPO", "A_PO_RP_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_IS_RPP", "A_IS_RP_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_IS_RPO", "A_IS_RP_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_IS_PSP", "A_IS_PS_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_IS_PSO", "A_IS_PS_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_IS_AVP", "A_IS_AV_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_IS_AVO", "A_IS_AV_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_WWP", "A_ZB_WWW_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_ZB_WWO", "A_ZB_WWW_O", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_VA_WWP", "A_VA_WWW_P", K::Any, K::Any},
    {"CORP_AS", C::AnyCase, "A_VA_WWO", "A_VA_WWW_O", K::Any, K::Any},

    // Codes of the legal form, under the regulator's name and as the field shows them.
    {"F5_shark", C::Exact, "ZKGNG", "KOPFG", K::Any, K::Any, F::AsShown},
    {"Bp", C::Exact, "KFV", "KOPFG", K::Any, K::Any, F::AsShown},

    // Bank statements' dates, without the time part.
    {"ISBB", C::AnyCase, "DATE", "DATE", K::Any, K::Any, F::DateOnly},
    {"ISFB", C::AnyCase, "DATE", "DATE", K::Any, K::Any, F::DateOnly},
    {"ISPZ", C::AnyCase, "DATE", "DATE", K::Any, K::Any, F::DateOnly},
    {"ISSD", C::AnyCase, "DATE", "DATE", K::Any, K::Any, F::DateOnly},
    {"ISVK", C::AnyCase, "DATE", "DATE", K::Any, K::Any, F::DateOnly},
    {"ISRD", C::AnyCase, "DATE", "DATE", K::Any, K::Any, F::DateOnly},
    {"ISRI", C::AnyCase, "DATE", "DATE", K::Any, K::Any, F::DateOnly},
    {"ISBB", C::AnyCase, "DATE1", "DATE1", K::Any, K::Any, F::DateOnly},

    // Never written: values of the balance's title, and values the regulator takes from its own
    // register (in a quarterly report, in an annual one, or in both).
    {"Bp73_a", C::Exact, "FILL_00", nullptr, K::Any, K::None},
    {"Bp73k_a", C::Exact, "FILL_00", nullptr, K::Any, K::None},
    {"Fp73", C::Exact, "FST_OZN", nullptr, K::Any, K::None},
    {"Fp73k", C::Exact, "FST_OZN", nullptr, K::Any, K::None},
    {"Titlist", C::Exact, "E_NAME", nullptr, K::Any, K::None},
    {"Titlist", C::Exact, "REGNUM", nullptr, K::Any, K::None},
    {"Titlist", C::Exact, "REGDATE", nullptr, K::Any, K::None},
    {"Titlist", C::Exact, "E_TYPE", nullptr, K::Annual, K::None},
    {"Papery_a", C::Exact, "FV_STOCK", nullptr, K::Any, K::None},
    {"Oblig", C::Exact, "FV_OBL", nullptr, K::Quarterly, K::None},
    {"Oblig_z", C::Exact, "FV_OBLIG", nullptr, K::Quarterly, K::None},
    {"Garfin", C::Exact, "G_PATH", nullptr, K::Quarterly, K::None},
    {"Oblig_pr", C::Exact, "FV_OBL", nullptr, K::Annual, K::None},
    {"Oblig_dk", C::Exact, "FV_OBL", nullptr, K::Annual, K::None},
    {"Oblig_ts", C::Exact, "FV_OBL", nullptr, K::Annual, K::None},
    {"Sert_fon", C::Exact, "FV_SF", nullptr, K::Annual, K::None},
    // The registration number stays with the issuer's table in the editions from 2010.
    {"Urosob_o", C::Exact, "NUM_GOS", nullptr, K::Annual, K::None, F::Usual, NewEditionYear},
};

// cutWidth compares tables in any case, so "PERSON_P" and "Person_p" are the same table to it;
// what separates these rows is the moment of the cut. P_I_B in an annual report of 2010 is cut to
// 254 on reading, but to 100 on copying.
const CutText kCutTexts[] = {
    {"CORP_EXB", "EB_COMP", 254, Cut::OnRead},
    {"PERSON_P", nullptr, 254, Cut::OnRead},
    // The officers' table of the annual editions from 2009.
    {"Person_p", "P_I_B", 100, Cut::OnCopy, K::Annual, 2009},
    {"Person_p", "OSVITA", 254, Cut::OnCopy, K::Annual, 2009},
};

// `b` must be a real string, so callers test a nullable column of a row before passing it: fieldOf
// checks the attribute first, and cutWidth checks the field.
bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The component is compared with its letter case, so "adodstitlist1" finds nothing. A null result
// means that the dataset has no renames and goes by its own name everywhere.
const TableNames* namesOf(const QString& componentName)
{
    for (const TableNames& t : kTables)
        if (componentName == QLatin1String(t.component))
            return &t;
    return nullptr;
}

// A dataset is named by its table after this.
const QString DataSetPrefix = u"adods"_s;

// Drops as many characters as the prefix has without checking that they are the prefix, so the
// caller must pass a full dataset name: "adodsAudit" gives "Audit".
QString ownName(const QString& componentName)
{
    return componentName.mid(DataSetPrefix.size());
}

// The writers' table: as stated (the table file of a renamed XML table matches too).
bool writersTable(const Attribute& a, const QString& table)
{
    // Under Exact a row for "Titlist" leaves a table spelt "TITLIST" alone, while an AnyCase row
    // for "AUDITQ" also takes "AuditQ". Changing a row's case mode therefore changes which tables
    // get the rename on writing, but not on reading.
    return a.tableCase == TableCase::Exact ? table == QLatin1String(a.table) : same(table, a.table);
}

// The reader's table: the XML table of the row or its table file, in any case.
bool readersTable(const Attribute& a, const QString& table)
{
    // The row's own table name is tried first, which spares the lookup below for a table that was
    // not renamed on disk.
    if (same(table, a.table))
        return true;
    // The table files of the rows, looked up once.
    static const QHash<const Attribute*, QString> files = [] {
        // Keyed by the address of the row, which is stable because kAttributes is a constant
        // array. Building it calls tableOfXml, which reads only kTables and never comes back here;
        // a call back into this function would re-enter the initialization of the static.
        QHash<const Attribute*, QString> out;
        for (const Attribute& row : kAttributes)
            out.insert(&row, tableOfXml(QLatin1String(row.table)));
        return out;
    }();
    // `a` has to be an element of kAttributes itself, not a copy, because a copy's address is not
    // in the map. For the "Auditinfo" rows the stored file is "Auditinf", so attributes are
    // recognised under either name.
    return table.compare(files.value(&a), Qt::CaseInsensitive) == 0;
}

} // namespace

// Only zero and positive quarters are told apart, so 1 to 4 all count as quarterly. None holds for
// no report: kAttributes uses it to keep a row from the reader, and an empty Renamed has it by
// default.
bool appliesTo(ReportKind kind, int ZvitKv)
{
    // Each kind has its own case and there is no default, which lets a compiler warn when a kind
    // is added without a decision here. Any leaves the switch for the common return.
    switch (kind) {
    case ReportKind::Quarterly:
        return ZvitKv > 0;
    case ReportKind::Annual:
        return ZvitKv == 0;
    case ReportKind::None:
        return false;
    case ReportKind::Any:
        break;
    }
    return true;
}

// These spans look straight into the static arrays, so they stay valid for the whole run and
// nothing is copied. Callers see the rows in the order in which the lookups here try them.
std::span<const TableNames> tables() { return kTables; }
std::span<const StatementTables> statementTables() { return kStatementTables; }
std::span<const ElementName> elementNames() { return kElementNames; }
std::span<const Attribute> attributes() { return kAttributes; }
std::span<const CutText> cutTexts() { return kCutTexts; }

// The reverse of ownName, not of the renames: "Titlist" gives "adodsTitlist", but the file name
// "Czzboryr" gives "adodsCzzboryr" and not "adodsCorpzzbory_r".
QString dataSetOf(const QString& table)
{
    return DataSetPrefix + table;
}

// The result depends on the writer as well as on the quarter. "adodsF5_FRBA_1" is "F5_FRBA1" for
// the annual writer, whatever the quarter, and stays "F5_FRBA_1" for the quarterly one. tableOfXml
// relies on the same choice to find the file again.
QString tableFile(const QString& componentName, int ZvitKv, bool annualWriter)
{
    const TableNames* t = namesOf(componentName);
    // A row may rename only the XML table, so a row that was found can still have no file name.
    if (!t || !t->file.name)
        return ownName(componentName);
    // Tests the kind stated in the row, not whether it holds for this quarter: a row marked Any is
    // passed over here too, although appliesTo would accept it.
    if (!annualWriter && t->file.kind != ReportKind::Quarterly)
        return ownName(componentName); // the quarterly writer knows only the second title dataset
    // An annual row asked for with a quarter above 0 falls back to the dataset's own name:
    // "adodsAuditinfo" is "Auditinf" for quarter 0 and "Auditinfo" for quarter 2.
    return appliesTo(t->file.kind, ZvitKv) ? QString::fromLatin1(t->file.name) : ownName(componentName);
}

// The title datasets take turns at the name "Titlist". For quarter 0 "adodsOmpTitlist" gets it and
// "adodsTitlist1" stays "Titlist1"; for quarter 2 "adodsTitlist1" gets it and the other stays
// "OmpTitlist". Overlapping kinds in those rows would give two datasets one XML table in the same
// report.
QString xmlTable(const QString& componentName, int ZvitKv)
{
    const TableNames* t = namesOf(componentName);
    // Most rows leave the XML side empty, since an XML name may be longer than a table file's;
    // such a dataset keeps its full name in the XML.
    if (t && t->xml.name && appliesTo(t->xml.kind, ZvitKv))
        return QString::fromLatin1(t->xml.name);
    return ownName(componentName);
}

// Works by running the writers' own functions for each dataset and comparing the outcome, so a new
// row in kTables is read back without a second list. "AUDITINFO" meets "adodsAuditinfo" at quarter
// 0, whose XML name is "Auditinfo" and whose file is "Auditinf", and "Auditinf" is returned.
QString tableOfXml(const QString& table)
{
    // An annual report's tables by the annual writer, a quarterly one's by the quarterly writer.
    for (const TableNames& t : kTables) {
        const QString component = QLatin1String(t.component);
        // One value for each kind of report is enough, because appliesTo distinguishes only zero
        // from positive; 1 stands for any quarter.
        for (const int kv : {0, 1}) {
            const QString xml = xmlTable(component, kv);
            const QString file = tableFile(component, kv, kv == 0);
            // A dataset whose file and XML names agree needs no translation, so it is skipped.
            // "Titlist" matches the title datasets but differs from neither file, and so comes
            // back as the caller spelt it.
            if (xml.compare(table, Qt::CaseInsensitive) == 0 && file.compare(xml, Qt::CaseInsensitive) != 0)
                return file;
        }
    }
    return table;
}

// Stated exceptions come before the general rule: "extparts" in any case gives "z:extparts", while
// "Titlist" gives "z:DTSTITLIST".
QString elementOf(const QString& table)
{
    for (const ElementName& e : kElementNames)
        if (same(table, e.table))
            return QString::fromLatin1(e.element);
    return u"z:DTS"_s + table.toUpper();
}

// Undoes elementOf except for letter case, which is lost: "Titlist" goes out as "z:DTSTITLIST" and
// comes back as "TITLIST". Compare the result without regard to case.
QString tableOfElement(const QString& elementName)
{
    for (const ElementName& e : kElementNames)
        if (same(elementName, e.element))
            return QString::fromLatin1(e.table).toLower();
    // Works on a copy because remove changes the string in place. The prefix is matched in its
    // exact case, and a name without it, such as "BP", is only put in capitals.
    return QString(elementName).remove(u"z:DTS"_s).toUpper();
}

// The key is compared with its case. "BP" gives "Bp_a" and "Bp_p", "VK_2" gives only "Vk_3", and a
// key without a row gives a list holding the key itself, so the list is never empty.
QStringList tablesOfStatement(const QString& key)
{
    for (const StatementTables& s : kStatementTables) {
        if (key != QLatin1String(s.key))
            continue;
        QStringList tables;
        // A null second entry marks a statement of a single table and must not reach the list as
        // an empty name.
        for (const char* table : s.tables)
            if (table)
                tables << QString::fromLatin1(table);
        return tables;
    }
    return {key};
}

// The quarter counts as a key only when `annual` is false: "ZVIT_KV" is a key field in the
// quarterly list and an ordinary field in the annual one.
bool isKeyField(const QString& fieldName, bool annual)
{
    // The search in this text is case-sensitive, so the name has to be lowered before it is looked
    // for.
    const QLatin1String keys(annual ? "e_edrpou zvit_god" : "e_edrpou zvit_god zvit_kv");
    // A name of ASCII letters, as they nearly all are, lowered here without a QString made for it.
    char lowered[32];
    const qsizetype n = fieldName.size();
    // The longer key text has 25 characters, so a name that does not fit in the buffer cannot
    // occur in it; it takes the slower path below and comes out false.
    if (n <= qsizetype(sizeof lowered)) {
        bool ascii = true;
        for (qsizetype i = 0; i < n && ascii; ++i) {
            const char16_t c = fieldName.at(i).unicode();
            // The first character outside ASCII ends the loop. The buffer is then only partly
            // filled, and is read only when `ascii` is still true.
            ascii = c < 0x80;
            lowered[i] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        }
        if (ascii)
            return keys.contains(QLatin1StringView(lowered, n));
    }
    return keys.contains(fieldName.toLower());
}

namespace {

// The attribute rules of each field name (upper-cased), in the table's order: a report's writer
// asks for every field of every table it writes.
const QHash<QString, QList<const Attribute*>>& rulesByField()
{
    // Built once, on the first call, and not changed afterwards, so callers may keep the pointers
    // to rows that it hands out.
    static const QHash<QString, QList<const Attribute*>> rules = [] {
        QHash<QString, QList<const Attribute*>> byField;
        // Appending in table order keeps the first matching row first within each field, the same
        // precedence a scan of kAttributes would give. Upper-casing the key makes the lookup
        // indifferent to the case of the field.
        for (const Attribute& a : kAttributes)
            byField[QString::fromLatin1(a.field).toUpper()].append(&a);
        return byField;
    }();
    return rules;
}

} // namespace

// The field narrows the search to a few rows, then table, quarter and year must all fit. The row
// also carries the value form, which the attribute name alone does not show: DATE of "ISBB" is
// written as "DATE", yet its row asks for DateOnly.
const Attribute* writtenAs(const QString& table, int ZvitKv, int year, const QString& field)
{
    const auto found = rulesByField().constFind(field.toUpper());
    if (found == rulesByField().cend())
        return nullptr;
    // A row from a later year is passed over, not taken as a refusal. PO_EDRPO of "PERSON_P"
    // before that row's first year finds no other row, so the result is null and the field goes
    // out under its own name.
    for (const Attribute* a : *found)
        if (writersTable(*a, table) && appliesTo(a->written, ZvitKv) && year >= a->fromYear)
            return a;
    return nullptr;
}

// Three outcomes: no row gives the field as passed, a row with an attribute gives the new name,
// and a row without one gives an empty string. E_TYPE of "Titlist" is empty for quarter 0 but
// stays "E_TYPE" for quarter 1.
QString attributeOf(const QString& table, int ZvitKv, int year, const QString& field)
{
    const Attribute* a = writtenAs(table, ZvitKv, year, field);
    if (!a)
        return field;
    // The empty result is the sign to leave the field out, so a caller has to test for it before
    // writing.
    return a->attribute ? QString::fromLatin1(a->attribute) : QString();
}

// Follows the `read` column, which may be wider than `written`: "FST_PZMSFZ" of "Titlist" is read
// into FST_PZMS in any report, though only annual ones write it so. Rows without an attribute are
// stepped over before the comparison, which needs a real string.
QString fieldOf(const QString& table, int ZvitKv, const QString& attribute)
{
    for (const Attribute& a : kAttributes)
        if (a.attribute && same(attribute, a.attribute) && appliesTo(a.read, ZvitKv) && readersTable(a, table))
            return QString::fromLatin1(a.field);
    // Without a row the attribute is taken as the field's own name. "EDRPOUAUD" of "AUDITQ"
    // becomes EDRPOUAU in a quarterly report, but stays as it is in an annual one, where those
    // rows do not hold.
    return attribute.toUpper();
}

// For P_I_B of "Person_p" on copying, an annual report of 2009 gives 100, while one of 2008 or a
// quarterly one gives 0.
int cutWidth(Cut when, const QString& table, const QString& field, bool memo, int ZvitKv, int year)
{
    // `memo` matters only for a row without a field name; a row that names its field applies to a
    // memo as well. The first row that fits decides, so a narrower rule for one field has to stand
    // above a general rule for its table.
    for (const CutText& c : kCutTexts)
        if (c.when == when && same(table, c.table) && (c.field ? same(field, c.field) : !memo)
            && appliesTo(c.kind, ZvitKv) && year >= c.fromYear)
            return c.width;
    // Zero means no cut, not an empty text, so the caller must test for it before shortening
    // anything.
    return 0;
}

} // namespace vz::disknames
