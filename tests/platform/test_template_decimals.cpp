// Every number of every template table keeps the decimals that its windows, checks and printouts
// work with: a value the check compares to a thousandth or a printout shows to five places must
// reach the table whole, or the result changes after a save and reopen.

#include "platform/Catalog.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

const vz::catalog::Path dataDir = vz::catalog::Path(VZ_SOURCE_DIR) / "data";

// What a field is used for, as the decimals and the whole digits it must keep; the first row whose
// table pattern (matched against the table's name, or its folder and name: "Annual/cp/Oblig_pr")
// and field pattern both match whole holds.
struct Keeps {
    const char* tables;
    const char* fields;
    int decimals;
    const char* why;
    int whole = 1; // digits before the point: 3 for a per cent, 9 for hundreds of millions
};

// Share counts and amounts in hryvnias reach hundreds of millions; a per cent reaches 100.
constexpr int Millions = 9;
constexpr int PerCent = 3;

const char* const GeneralStatements = "Bp73k?_[ap]|Fp73k?|Rk73k?_[12]|Vk73k?2?";
const char* const BankStatements = "Bb|Fb_(1|2|pz|sd)|Is(bb|fb|pz|rd|ri|sd|vk|vk_add|pref|prym)";
const char* const SmallStatements = "Bms?48_[ap]|Fms?48";
// Checked to 0.001 with the difference written "0.###"; a value off by 0.0001 must still tell.
const char* const CheckedAmounts = "statement amounts: checked to 0.001, findings \"0.###\", edge cases off by 0.0001";

const Keeps Rules[] = {
    // The annual reports' amounts printed "#,##0.###", where the quarterly tables of the same
    // names print "%g".
    {"Annual/.*/(Papery_a|Capstru)", "NV_STOCK|SM_STOCK", 3, "share values, in hryvnias, printed \"#,##0.###\"",
     Millions},
    {"Annual/.*/Paper_dr", "ROZM_PAP", 3, "an issue's size, in hryvnias, printed \"#,##0.###\"", Millions},
    {"Annual/.*/Oblig(_pr|_dk|_ts)?", "NV_OBL|ZNV_OBL|SM_OBL", 3, "bond values, in hryvnias, printed \"#,##0.###\"",
     Millions},
    {"Annual/cp/Oblig_pr", "PR_OBL", 12, "the bonds' interest rate, per cent, shown \"0.############\"", PerCent},

    // Whole numbers.
    {".*", "ZVIT_GOD|ZVIT_KV|PERIOD_Y|PERIOD_Q|INF_\\d+", 0, "the report key, its period and the contents flags"},
    {"Extparts", "NN|FILESIZE", 0, "a counter and a file's size in bytes"},
    {"Toc", "ITEMEXIS", 0, "whether a contents item is present: 1 or 0"},
    {"Titlist", "E_\\w+|ROZM_\\w+|FST_\\w+", 0, "the title page's choices, codes of one digit"},
    {"Bp_a|Bp73k?_a|Fp73k?", "FILL_00|FST_OZN", 0, "the transition-column switch and the standards chosen"},
    {"Bp73k?_a|Bms?48_a", "BP_CHISP|BM_CHISP", 0, "the average number of employees, printed with no decimals"},
    {BankStatements, "K_OZN", 0, "consolidated or ordinary statements, a code"},
    {"Ispref|Isprym", "NN|POINT_NN", 0, "the numbers of the notes and their points"},
    {"Person_p", "PERS_OZN|RIK", 0, "the kind of official and a year of birth"},
    {"Urosob_o", "PERS_KL|FND_PCNT", 0, "counts of persons and founders"},
    {"Oblig|Oblig_(dk|pr|ts)|Papery_a|Pohid_cp|Obl_inf", "KL_OBL|KL_STOCK|KL_PCP|KILK_2|OB_OBL", 0, "counts of securities"},
    {"Vshqty", "NV_CP_V|NV_CP_VR|NV_CP_VT", 0, "counts of voting shares, printed \"#,##0\""},

    // The officials' whole-number rule must see a fraction to tell of it (2.5 years).
    {"Person_p", "STAGE", 1, "length of service: the check finds 2.5 years not whole"},

    // The liabilities: sums compared to 0.001 and written "0.###"; parts adding up to 10.0005 pass.
    {"Zobovyaz", "ZB_\\w+", 4, "liabilities: checked to 0.001, sums \"0.###\", 10.0005 against 10 passes"},
    {"Z_kredit|Z_oblig|Z_invest", "ZB[KOI]_DEBT", 4, "the debts the liabilities' totals are checked against"},
    {"Z_kredit|Z_oblig", "ZB[KO]_PROC", 2, "interest per cent a year, printed \"%g\""},

    // The transactions and voting shares: the grid shows these decimals.
    {"Deal_bc", "VALUE|ASSETS", 5, "transaction values in thousands, shown \"0.#####\""},
    {"Deal_bc", "WEIGHT", 10, "the share of the assets, shown \"0.##########\""},
    {"Vshqty", "KILK_CP", 5, "shares in the issue, shown \"0.#####\""},
    // Shown "0.##########", but a total nominal value needs its 13 whole digits within the 20
    // characters of a dBase number: six decimals, more than any nominal value of a share has.
    {"Vshqty", "NV_CP", 6, "an issue's total nominal value, in hryvnias"},

    // Money and shares printed "%g" by their sections: kopecks, and per cent to hundredths.
    {"Oblig|Oblig_(dk|pr|ts)", "NV_OBL|ZNV_OBL|SM_OBL|SUM_DOH", 2, "bond values and interest paid, in hryvnias"},
    {"Oblig|Oblig_pr", "PR_OBL", 2, "the bonds' interest rate, per cent"},
    {"Papery_a", "NV_STOCK|ZV_STOCK", 2, "share values, in hryvnias"},
    {"Papery_a", "PR_STOCK", 2, "a share of the registered capital, per cent"},
    {"Paper_dr", "OBS_PAP|ROZM_PAP", 2, "issue sizes, in hryvnias"},
    {"Pohid_cp", "OBS_V", 2, "an issue's size, in hryvnias"},
    {"Obs_prod", "OBS_VGR|OBS_RGR", 2, "production in money"},
    {"Obs_prod|Cvrp", "OBS_VV|OBS_RV|VID_CVRP", 2, "shares of production and cost, per cent"},
    {"Annual/.*/(Rozm_ip|Zob_ip)", "ROZM_IPR|ROZM_IPZ|ROZM_IP|ZOB_IP", 3,
     "mortgage cover and liabilities, in hryvnias, printed \"#,##0.###\"", Millions},
    {"Annual/.*/(Rozm_ip|Zob_ip)", "KOEF_IP", 12, "the cover's ratio to the liabilities, per cent, shown "
     "\"0.############\"", PerCent},
    {"Rozm_ip|Zob_ip", "ROZM_IPR|ROZM_IPZ|ROZM_IP|ZOB_IP", 2, "mortgage cover and liabilities, in hryvnias"},
    {"Rozm_ip|Zob_ip", "KOEF_IP", 2, "the cover's ratio to the liabilities"},
    {"Zam_ia|Zminy_ia", "CH_IA_IP|CH_IA", 2, "a share of the mortgage cover, per cent"},
    {"Zam_ia", "V_IA_VYK", 2, "the value of the assets withdrawn, in hryvnias"},
    {"Urosob_o", "STATUT", 2, "the registered capital, in hryvnias"},
    {"Urosob_o", "DERG_AK|DAT_AK", 2, "the state's share, per cent"},
    {"Auditq|Audit|Auditinf", "AUD_FEE", 2, "the audit fee, in hryvnias"},
    {"Zbory", "KV_ZBOR", 2, "the general meeting's quorum, per cent"},
    // The older governance questionnaire: answers coded in one digit and counts, printed whole.
    {"Corp_ou[123]|Corp_ziv|Corp_zza", "\\w+", 0, "the questionnaire's coded answers and counts"},
    {"Obl_inf", "SUM_\\d|VUP_\\d", 3, "local loan bonds in thousands, printed \"#,##0.###\""},

    // The annual report from 2010: counts, shares shown "0.############" and amounts.
    {"Toc", "ITEMEXIS", 0, "a contents item ticked or not"},
    {"Holdch|Holdchct", "NN|REASON|HOLDCHNN", 0, "the holding notices' numbers and their items"},
    {"Holdch", "VALLSH(_P)?|V\\w+_QTY|PXY_VQTY", 0, "counts of shares and votes"},
    {"Holdch|Holdchct", "V\\w+_(PCTP?|PRC)|VRT_ALLP?|PXY_VPCT", 12, "stakes and votes, per cent"},
    {"Borg", "KL_\\w+", 0, "counts of overdue mortgage assets", Millions},
    {"Borg", "CHI[AP]\\w*P", 12, "shares of the assets and of the cover, per cent, printed \"0.############\"", PerCent},
    {"Borg", "CHI[AP]\\w*", 3, "shares of the assets and of the cover, in hryvnias, printed \"#,##0.###\"", Millions},
    {"Capstru|Obmcp|Emowsc|Emowscal|Emoweq|Emoweqal|Vykup|Sert_fon|Cha_fon|Oblig_ip",
     "KL_STOCK|CP_(KL|VK|GL)|SEC_QTY|SH_QTY|CS_QTY|PS_QTY|KILK_AK|KILK_ATP|ZKILKCP|ZVIKCPST|KL_SF|KLS_FON|KL_OBL", 0,
     "counts of securities and of shareholders", Millions},
    {"Owner_po|Owpo_all|Owner_ur|Owner_fz|Owfz_all|O_fon_ur|O_fon_fz|Ofon_all", "O_SHARES|O_PI|O_PRI|O_PP|O_PRP", 0,
     "counts of shares and certificates held"},
    {"Oblig_ip", "PER_PLAT|PER_PLA1", 0, "months between payments"},
    {"Vyp_is", "KL_IS|PER_PLAT|PER_PATR", 0, "counts of certificates and months between payments, printed to five digits"},
    {"Vyp_is", "ZMEN_IS", 12, "a decrease, per cent, shown \"0.############\""},
    {"Vyp_is", "SM_IS|FD_IS|KIB_IS|VART_IS", 3, "values in hryvnias, printed \"#,##0.###\"", Millions},
    {"Rstr_ia", "VL_IS\\w+", 0, "counts of holders"},
    {"Rstr_ia", "OBIG_\\w+|NV_ZOB|SRP_ZOB|SPL_ISU", 3, "values in hryvnias, printed \"#,##0.###\"", Millions},
    {"Owner_po|Owpo_all|Owner_ur|Owner_fz|Owfz_all|O_fon_ur|O_fon_fz|Ofon_all|Emowsc|Emowscal|Emoweq|Emoweqal|Vykup|"
     "Oblig_ip|Stv_uo|Zasn_(all|fz|ur)",
     "O_SHARE|SEC_PART|SH_PART|CH_ST_AK|DOXIDN|PC_(PR|OU|SU)", 12, "a share, per cent, shown \"0.############\"",
     PerCent},
    {"Vlasntpr", "CHAST_DO|CHAST_PO", 10, "a shareholder's stake, shown \"0.##########\""},
    {"Deal_wi", "VALUE", 5, "transaction values in thousands, shown \"0.#####\""},
    // The funds' and the mortgage bonds' amounts, printed "#,##0.###".
    {"Sert_fon|Cha_fon|Oblig_ip", "SUM_SF|OV_SF_PR|OV_SF_PB|P_PRICE|CH_CHA|VL_KAP|NV_FD|VM_FON|VZ_FON|CHA_FON|"
     "VCS_FON[ZP]|NV_OBL|ZNV_OBL|IP_P_IA|IP_P_IN", 3, "values in hryvnias, printed \"#,##0.###\"", Millions},
    {"Capstru|Papery_a|Gar_to|Vykup|Oblig_ip|Sert_fon|Cha_fon|Urosob_o",
     "NV_STOCK|SM_STOCK|OBS_VYP|SUM_ZAB|FACEVAL|ZNOMCP|ZNOMCPST|VIK_CP|NV_OBL|ZNV_OBL|IP_P_IA|IP_P_IN|SUM_SF|OV_SF_PR|"
     "OV_SF_PB|P_PRICE|CH_CHA|VL_KAP|NV_FD1?|VM_FON|VZ_FON|CHA_FON|VCS_FON[ZP]|OPL_PR",
     2, "values in hryvnias or in thousands"},
    {"Str_ip", "IA_IA_PP|\\w+S", 3, "the parts of the mortgage cover, in hryvnias, printed \"#,##0.###\"", Millions},
    {"Str_ip", "\\w+P", 12, "the parts of the mortgage cover, per cent, printed \"0.############\"", PerCent},
    {"Prava_ia", "IA_\\w+_P", 12, "a ground's share of the cover, per cent, printed \"0.############\"", PerCent},
    {"Prava_ia", "IA_(KR|UPV|IN)", 3, "a ground's share of the cover, in hryvnias, printed \"#,##0.###\"", Millions},
    {"Oblig_ip", "SER_D_\\w+", 5, "weighted rates, printed \"#,##0.#####\""},
    {"Oblig_ip", "SER_\\w+", 3, "weighted terms in months, printed \"#,##0.###\""},
    {"Osn_zasb", "OSN?\\w+", 4, "fixed assets in thousands: sums to 0.001, 15.0005 against 15 passes"},
    {"Chaktivy", "SV\\w+", 6, "the net assets' ratios, per cent, printed to five places"},
    {"Chaktivy", "\\w+", 3, "net assets in thousands"},
    {"Dohid_vd", "DOH_RPR|PR_SDOH", 2, "income by activity in thousands, and its per cent"},
    {"Korp_sec", "STAG", 1, "the secretary's length of service in years"},
    {"Cpzror|Cpzvor|Cpkzror|Cpkzvor", "KL_\\w+", 0, "counts of meetings"},
    {"Agrcorp|Vlacship|Vla_res|Orgcship|Ocshipur|Ozasnur", "SH_OWN|SH_VOT|VLA_CP|FND_CH", 0,
     "counts of shares, printed \"#,##0\""},
    // A holding in shares of hundreds of millions, and more: within the 20 characters of a dBase
    // number eight of the twelve decimals the grid shows are kept, more than any part of a share.
    {"Covzpa", "RP_A|RP_OV", 8, "a significant stake in shares, shown \"0.############\"", 11},
    {"Dyvidpay|Dyvidend", "PAYVAL|NAR_S\\w+|VYP_S\\w+", 3, "dividends, in hryvnias, printed \"#,##0.###\"", Millions},
    {"Orgcontf|Dyvidend", "SUM_DOG|NAR_A\\w+", 2, "contract values and dividends per share, in hryvnias"},

    // The statements: per-share lines with the decimals they print, every other amount checked.
    {"Fp73k?", "FP26(10|15)_0[34]", 6, "profit per share, printed with six decimals"},
    {"Isfb|Ispz", "(FB|PZ)4[123][12]0_0[34]", 5, "profit per share, printed with five decimals"},
    {"Fb_2|Fb_pz", "FB_36_\\d+", 5, "profit per share of the older bank forms"},
    {GeneralStatements, "(BP|FP|RK|VK)\\d{4}_\\d\\d", 4, CheckedAmounts},
    {SmallStatements, "(BM|FM)\\d{4}_0[34]", 4, "small-enterprise amounts: 1300 of 100.0004 against 1900 of 100 fails"},
    {BankStatements, "[A-Z]{2}\\d{4}_\\d\\d|FB_\\d+_\\d+|KB\\d+(_\\d+)*", 4, CheckedAmounts},
};

bool matchesWhole(const char* pattern, const QString& text)
{
    // Each pattern compiled once: the walk matches some thousands of fields against every row.
    static QHash<const char*, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)),
                                                         QRegularExpression::CaseInsensitiveOption));
    return it->match(text).hasMatch();
}

const Keeps* ruleFor(const QString& folder, const QString& table, const QString& field)
{
    for (const Keeps& k : Rules)
        if ((matchesWhole(k.tables, table) || matchesWhole(k.tables, folder + u'/' + table))
            && matchesWhole(k.fields, field))
            return &k;
    return nullptr;
}

TEST(TemplateDecimals, EveryNumberKeepsTheDecimalsItsWindowsChecksAndPrintsUse)
{
    const vz::catalog::Catalog catalog = vz::catalog::load(dataDir);
    int numbers = 0;
    for (const vz::catalog::TableEntry& e : catalog.tables) {
        if (!e.like.isEmpty())
            continue; // the fields of the table it is like, walked there
        for (const vz::dbf::FieldDef& f : e.fields) {
            if (f.type != 'N' && f.type != 'F')
                continue;
            ++numbers;
            const QString where = e.folder + u'/' + e.table + u'.' + f.name;
            const Keeps* k = ruleFor(e.folder, e.table, f.name);
            if (!k) {
                ADD_FAILURE() << where.toStdString() << ": no row says what this number is for";
                continue;
            }
            EXPECT_GE(f.decimals, k->decimals)
                << where.toStdString() << " N " << f.width << ' ' << f.decimals << ": " << k->why;
            // The width counts the point too.
            const int whole = f.width - f.decimals - (f.decimals > 0 ? 1 : 0);
            EXPECT_GE(whole, k->whole) << where.toStdString() << " N " << f.width << ' ' << f.decimals
                                       << ": whole digits for " << k->why;
        }
    }
    EXPECT_GT(numbers, 3000);
}

// The values the Parts' edge cases type, in the tables that take them, come back as typed.
TEST(TemplateDecimals, TheEdgeCasesValuesFitTheirFields)
{
    const vz::catalog::Catalog catalog = vz::catalog::load(dataDir);
    const struct {
        const char* folder;
        const char* table;
        const char* field;
        double value;
        int decimals; // those the value has
    } cases[] = {
        {"Quarter", "Zobovyaz", "ZB_OBL", 10.0005, 4},      {"Quarter", "Z_kredit", "ZBK_DEBT", 10.002, 3},
        {"Quarter", "Person_p", "STAGE", 2.5, 1},           {"Quarter/854", "Person_p", "STAGE", 2.5, 1},
        {"Quarter", "Bp73_a", "BP1136_04", 0.0001, 4},      {"Quarter", "Bm48_a", "BM1300_03", 100.0004, 4},
        {"Quarter", "Deal_bc", "WEIGHT", 0.0000012345, 10}, {"Quarter", "Vshqty", "KILK_CP", 1500.12345, 5},
        {"Annual/854", "Osn_zasb", "OSN_OPB", 15.0005, 4},  {"Annual/854", "Chaktivy", "SVRCAKZP", 12.345678, 6},
        // A holder of fifteen million shares, and of nearly a billion.
        {"Annual/854", "Covzpa", "RP_A", 15000000, 0},      {"Annual/854", "Covzpa", "RP_OV", 999999999.5, 1},
        {"Annual/854", "Str_ip", "IA_IP_PP", 100.0, 12},    {"Annual/854", "Str_ip", "KD_IA_ZS", 350000000.125, 3},
        {"Annual/854", "Borg", "CHIA_30P", 12.345678901234, 12}, {"Annual/854", "Borg", "CHIP_B", 123456789.125, 3},
        {"Annual/854", "Rozm_ip", "KOEF_IP", 150.123456789012, 12}, {"Annual/854", "Zob_ip", "KOEF_IP", 99.5, 1},
        {"Annual/854", "Prava_ia", "IA_KR_P", 0.000000000001, 12}, {"Annual/854", "Oblig_ip", "SER_D_IA", 12.34567, 5},
        {"Annual/cp", "Oblig_pr", "PR_OBL", 12.123456789012, 12},  {"Annual/854", "Dyvidend", "NAR_SPZ", 250000000.125, 3},
        {"Annual/cp", "Dyvidend", "VYP_SPRZ", 1000.125, 3},  {"Annual/854", "Dyvidpay", "PAYVAL", 0.125, 3},
    };
    for (const auto& c : cases) {
        const vz::catalog::TableEntry* e = catalog.find(QString::fromLatin1(c.folder), QString::fromLatin1(c.table));
        ASSERT_NE(e, nullptr) << c.folder << '/' << c.table;
        const auto f = std::find_if(e->fields.begin(), e->fields.end(),
                                    [&](const vz::dbf::FieldDef& d) { return d.name == QLatin1String(c.field); });
        ASSERT_NE(f, e->fields.end()) << c.table << '.' << c.field;
        EXPECT_GE(f->decimals, c.decimals) << c.table << '.' << c.field;
        EXPECT_LE(QString::number(c.value, 'f', f->decimals).size(), f->width) << c.table << '.' << c.field;
    }
}

// The fund's fixed income is printed as the text typed ("не передбачено" where there is none): a
// number field would refuse a report that carries such a text whole.
TEST(TemplateDecimals, TheFundsFixedIncomeIsAText)
{
    const vz::catalog::Catalog catalog = vz::catalog::load(dataDir);
    const vz::catalog::TableEntry* e = catalog.find(u"Annual/854"_s, u"Sert_fon"_s);
    ASSERT_NE(e, nullptr);
    const auto f = std::find_if(e->fields.begin(), e->fields.end(),
                                [](const vz::dbf::FieldDef& d) { return d.name == u"NV_FD1"_s; });
    ASSERT_NE(f, e->fields.end());
    EXPECT_EQ(f->type, 'C');
    EXPECT_GE(f->width, QString(u"не передбачено"_s).size());
}

} // namespace
