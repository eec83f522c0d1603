/*
 * Sorts number fields into kinds by regular expressions over table and field names, and works out
 * from the kind how many digits a field has to take. numberClassOf finds the row, ruleOf gives the
 * least digits of its kind, and requiredDecimals and topValue join the two under the 20 characters
 * of a dBase number. pastTheTop and pastTheDecimals go the other way and make texts that just miss
 * fitting a field. printedNumbers reads an RTF text back into numbers with a decimal point, the
 * form TopValue::written has.
 */
#include "support/NumberKinds.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

#include <algorithm>

namespace vz::support {
namespace {

using K = NumberKind;

// Share capitals and share counts of large issuers run to tens of billions; an amount in
// thousands is kept to the hryvnia.
const KindRule Kinds[] = {
    {K::Hryvnias, "amounts in hryvnias", 13, 2},
    {K::Thousands, "amounts in thousands of hryvnias", 10, 3},
    {K::Securities, "counts of securities, shares and votes", 13, 0},
    {K::PerShare, "amounts per share", 7, 2},
    {K::ShareOfWhole, "shares of a whole, per cent", 3, 0},
    {K::PerCent, "per cents of no whole", 6, 0},
    {K::Code, "keys, periods, choices and flags", 1, 0},
    {K::Count, "other counts and lengths", 1, 0},
};

// The bars need no brackets around the whole, since matchesWhole groups a pattern before anchoring
// it. This one takes Bp73_a, Bp73k_p and Vk732, but not Bp73 alone.
const char* const GeneralStatements = "Bp73k?_[ap]|Fp73k?|Rk73k?_[12]|Vk73k?2?";
// Shared by two rows of Classes, the K_OZN code and the statement amounts, so a table added here
// joins both.
const char* const BankStatements = "Bb|Fb_(1|2|pz|sd)|Is(bb|fb|pz|rd|ri|sd|vk|vk_add|pref|prym)";
const char* const SmallStatements = "Bms?48_[ap]|Fms?48";
// Checked to 0.001 with the difference written "0.###"; a value off by 0.0001 must still tell.
const char* const CheckedAmounts = "statement amounts: checked to 0.001, findings \"0.###\", edge cases off by 0.0001";

// The order of rows is part of the data, because the first match wins. A narrow row has to stand
// above a wider one that takes the same field: FB4110_03 of Isfb is an amount per share with 5
// decimals only because that row precedes the bank statements' row, whose "[A-Z]{2}\d{4}_\d\d"
// matches it too. In the same way the rows with "Annual/" come before those naming the bare table,
// and SV\w+ of Chaktivy before its \w+.
const NumberClass Classes[] = {
    // The report's key and period, the contents flags.
    {".*", "ZVIT_GOD|ZVIT_KV|PERIOD_Y|PERIOD_Q|INF_\\d+", K::Code, 0,
     "the report key, its period and the contents flags"},
    {"Toc", "ITEMEXIS", K::Code, 0, "whether a contents item is present: 1 or 0"},
    {"Titlist", "E_\\w+|ROZM_\\w+|FST_\\w+", K::Code, 0, "the title page's choices, codes of one digit"},
    {"Bp_a|Bp73k?_a|Fp73k?", "FILL_00|FST_OZN", K::Code, 0, "the transition-column switch and the standards chosen"},
    {BankStatements, "K_OZN", K::Code, 0, "consolidated or ordinary statements, a code"},
    {"Ispref|Isprym", "NN|POINT_NN", K::Code, 0, "the numbers of the notes and their points"},
    {"Person_p", "PERS_OZN|RIK", K::Code, 0, "the kind of official and a year of birth"},
    {"Holdch|Holdchct", "NN|REASON|HOLDCHNN", K::Code, 0, "the holding notices' numbers and their items"},
    // The older governance questionnaire: answers coded in one digit and counts of members.
    {"Corp_ou1", "OUP_Q25", K::Count, 2, "the audit commission's meetings a year, on average"},
    {"Corp_ou[123]|Corp_ziv|Corp_zza", "\\w+", K::Code, 0, "the questionnaire's coded answers and counts"},

    // Counts of other things.
    {"Extparts", "NN|FILESIZE", K::Count, 0, "a counter and a file's size in bytes"},
    {"Bp73k?_a|Bms?48_a", "BP_CHISP|BM_CHISP", K::Count, 0, "the average number of employees, printed whole"},
    {"Urosob_o", "PERS_KL|FND_PCNT", K::Count, 0, "counts of persons and founders"},
    {"Vykup", "KILK_ATP", K::Count, 0, "the shareholders who voted against"},
    {"Obl_inf", "OB_OBL", K::Count, 0, "an issue's circulation term, months"},
    {"Borg", "KL_\\w+", K::Count, 0, "counts of overdue mortgage assets"},
    {"Rstr_ia", "VL_IS\\w+", K::Count, 0, "counts of holders"},
    {"Cpzror|Cpzvor|Cpkzror|Cpkzvor", "KL_\\w+", K::Count, 0, "counts of meetings"},
    {"Oblig_ip", "PER_PLAT|PER_PLA1", K::Count, 0, "months between payments"},
    {"Vyp_is", "PER_PLAT|PER_PATR", K::Count, 0, "months between payments"},
    {"Oblig_ip", "SER_S_\\w+", K::Count, 3, "weighted terms in months, printed \"#,##0.###\""},
    // The officials' whole-number rule must see a fraction to tell of it (2.5 years).
    {"Person_p", "STAGE", K::Count, 1, "length of service: the check finds 2.5 years not whole"},
    {"Korp_sec", "STAG", K::Count, 1, "the secretary's length of service in years"},

    // Counts of securities, shares and votes.
    {"Oblig|Oblig_(dk|pr|ts|ip)|Papery_a|Pohid_cp|Obl_inf|Capstru", "KL_OBL|KL_STOCK|KL_PCP|KILK_2", K::Securities, 0,
     "counts of securities, printed \"#,##0\""},
    {"Vshqty", "NV_CP_V|NV_CP_VR|NV_CP_VT", K::Securities, 0, "counts of voting shares, printed \"#,##0\""},
    {"Vshqty", "KILK_CP", K::Securities, 5, "shares in the issue, shown \"0.#####\""},
    {"Holdch", "VALLSH(_P)?|V\\w+_QTY|PXY_VQTY", K::Securities, 0, "counts of shares and votes"},
    {"Obmcp|Emowsc|Emowscal|Emoweq|Emoweqal|Vykup|Sert_fon|Cha_fon",
     "CP_(KL|VK|GL)|SEC_QTY|SH_QTY|CS_QTY|PS_QTY|KILK_AK|ZKILKCP|ZVIKCPST|KL_SF|KLS_FON", K::Securities, 0,
     "counts of securities"},
    {"Owner_po|Owpo_all|Owner_ur|Owner_fz|Owfz_all|O_fon_ur|O_fon_fz|Ofon_all", "O_SHARES|O_PI|O_PRI|O_PP|O_PRP",
     K::Securities, 0, "counts of shares and certificates held"},
    {"Vyp_is", "KL_IS", K::Securities, 0, "counts of certificates"},
    {"Agrcorp|Vlacship|Vla_res|Orgcship|Ocshipur|Ozasnur", "SH_OWN|SH_VOT|VLA_CP|FND_CH", K::Securities, 0,
     "counts of shares, printed \"#,##0\""},
    {"Covzpa", "RP_A|RP_OV", K::Securities, 12, "a significant stake in shares, shown \"0.############\""},
    {"Fp73k?", "FP260[05]_0[34]", K::Securities, 4, "the average number of shares, printed in the general format"},

    // Amounts per share or per security.
    {"Annual/.*/(Papery_a|Capstru)", "NV_STOCK", K::PerShare, 3, "a share's nominal value, printed \"#,##0.###\""},
    {"Papery_a", "NV_STOCK", K::PerShare, 2, "a share's nominal value"},
    {"Annual/.*/Oblig(_pr|_dk|_ts|_ip)?", "NV_OBL", K::PerShare, 3, "a bond's nominal value, printed \"#,##0.###\""},
    {"Oblig", "NV_OBL", K::PerShare, 2, "a bond's nominal value"},
    {"Vykup", "FACEVAL", K::PerShare, 2, "a share's nominal value"},
    {"Dyvidend", "NAR_A\\w+", K::PerShare, 2, "dividends per share"},
    {"Fp73k?", "FP26(10|15)_0[34]", K::PerShare, 6, "profit per share, printed with six decimals"},
    {"Fp73k?", "FP2650_0[34]", K::PerShare, 4, "dividends per share: checked to 0.001, printed with two decimals"},
    {"Isfb|Ispz", "(FB|PZ)4[123][12]0_0[34]", K::PerShare, 5, "profit per share, printed with five decimals"},
    {"Fb_2|Fb_pz", "FB_36_\\d+", K::PerShare, 5, "profit per share of the older bank forms"},

    // Shares of a whole, per cent.
    {"Annual/.*/Papery_a", "PR_STOCK", K::ShareOfWhole, 12,
     "a share of the registered capital, shown \"0.############\""},
    {"Papery_a", "PR_STOCK", K::ShareOfWhole, 2, "a share of the registered capital"},
    {"Obs_prod|Cvrp", "OBS_VV|OBS_RV|VID_CVRP", K::ShareOfWhole, 2, "shares of production and of cost"},
    {"Zam_ia|Zminy_ia", "CH_IA_IP|CH_IA", K::ShareOfWhole, 2, "a share of the mortgage cover"},
    {"Urosob_o", "DERG_AK|DAT_AK", K::ShareOfWhole, 2, "the state's share"},
    {"Zbory", "KV_ZBOR", K::ShareOfWhole, 2, "the general meeting's quorum"},
    {"Deal_bc", "WEIGHT", K::ShareOfWhole, 10, "the share of the assets, shown \"0.##########\""},
    {"Holdch|Holdchct", "V\\w+_(PCTP?|PRC)|VRT_ALLP?|PXY_VPCT", K::ShareOfWhole, 12, "stakes and votes"},
    {"Borg", "CHI[AP]\\w*P", K::ShareOfWhole, 12, "shares of the assets and of the cover, printed \"0.############\""},
    {"Owner_po|Owpo_all|Owner_ur|Owner_fz|Owfz_all|O_fon_ur|O_fon_fz|Ofon_all|Emowsc|Emowscal|Emoweq|Emoweqal|Vykup|"
     "Stv_uo|Zasn_(all|fz|ur)",
     "O_SHARE|SEC_PART|SH_PART|CH_ST_AK|PC_(PR|OU|SU)", K::ShareOfWhole, 12, "a share, shown \"0.############\""},
    {"Vlasntpr", "CHAST_DO|CHAST_PO", K::ShareOfWhole, 10, "a shareholder's stake, shown \"0.##########\""},
    {"Str_ip", "(?!IA_IA_PP)\\w+P", K::ShareOfWhole, 12, "the parts of the mortgage cover, printed \"0.############\""},
    {"Prava_ia", "IA_\\w+_P", K::ShareOfWhole, 12, "a ground's share of the cover, printed \"0.############\""},
    {"Dohid_vd", "PR_SDOH", K::ShareOfWhole, 2, "a kind of activity's share of the income"},

    // Per cents of no whole.
    {"Annual/.*/(Z_kredit|Z_oblig)", "ZB[KO]_PROC", K::PerCent, 12, "interest a year, printed \"0.############\""},
    {"Z_kredit|Z_oblig", "ZB[KO]_PROC", K::PerCent, 4, "interest a year"},
    {"Annual/cp/Oblig_pr|Annual/854/Oblig", "PR_OBL", K::PerCent, 12, "the bonds' interest, shown \"0.############\""},
    {"Oblig|Oblig_pr", "PR_OBL", K::PerCent, 2, "the bonds' interest"},
    {"Annual/.*/(Rozm_ip|Zob_ip)", "KOEF_IP", K::PerCent, 12, "the cover ratio, shown \"0.############\""},
    {"Rozm_ip|Zob_ip", "KOEF_IP", K::PerCent, 2, "the cover ratio"},
    {"Oblig_ip", "DOXIDN", K::PerCent, 12, "the bonds' yield, shown \"0.############\""},
    {"Oblig_ip", "SER_D_\\w+", K::PerCent, 5, "weighted rates, printed \"#,##0.#####\""},
    {"Vyp_is", "ZMEN_IS", K::PerCent, 12, "a decrease, shown \"0.############\""},
    {"Chaktivy", "SV\\w+", K::PerCent, 6, "the net assets' ratios, printed to five places"},

    // Amounts in thousands of hryvnias.
    {"Obs_prod", "OBS_VGR|OBS_RGR", K::Thousands, 3, "production in money"},
    {"Zam_ia", "V_IA_VYK", K::Thousands, 3, "the value of the assets withdrawn, typed in thousands"},
    {"Urosob_o", "OPL_PR", K::Thousands, 3, "the cost of labour"},
    {"Zobovyaz", "ZB_\\w+", K::Thousands, 4,
     "liabilities: checked to 0.001, sums \"0.###\", 10.0005 against 10 passes"},
    {"Z_kredit|Z_oblig|Z_invest", "ZB[KOI]_DEBT", K::Thousands, 4,
     "the debts the liabilities' totals are checked against"},
    {"Deal_bc", "VALUE|ASSETS", K::Thousands, 5, "transaction values, shown \"0.#####\""},
    {"Deal_wi", "VALUE", K::Thousands, 5, "transaction values, shown \"0.#####\""},
    {"Osn_zasb", "OSN?\\w+", K::Thousands, 4, "fixed assets: sums to 0.001, 15.0005 against 15 passes"},
    {"Chaktivy", "\\w+", K::Thousands, 3, "net assets"},
    {"Dohid_vd", "DOH_RPR", K::Thousands, 3, "income by activity"},
    {GeneralStatements, "(BP|FP|RK|VK)\\d{4}_\\d\\d", K::Thousands, 4, CheckedAmounts},
    {SmallStatements, "(BM|FM)\\d{4}_0[34]", K::Thousands, 4,
     "small-enterprise amounts: 1300 of 100.0004 against 1900 of 100 fails"},
    {BankStatements, "[A-Z]{2}\\d{4}_\\d\\d|FB_\\d+_\\d+|KB\\d+(_\\d+)*", K::Thousands, 4, CheckedAmounts},

    // Amounts in hryvnias.
    {"Annual/.*/(Papery_a|Capstru)", "SM_STOCK", K::Hryvnias, 3, "share values, printed \"#,##0.###\""},
    {"Annual/.*/Paper_dr", "OBS_PAP|ROZM_PAP", K::Hryvnias, 3, "an issue's size, printed \"#,##0.###\""},
    {"Paper_dr", "OBS_PAP|ROZM_PAP", K::Hryvnias, 2, "an issue's size"},
    {"Annual/.*/Oblig(_pr|_dk|_ts|_ip)?", "ZNV_OBL|SM_OBL", K::Hryvnias, 3, "bond values, printed \"#,##0.###\""},
    {"Oblig|Oblig_(dk|pr|ts)", "ZNV_OBL|SM_OBL|SUM_DOH", K::Hryvnias, 2, "bond values and interest paid"},
    {"Vshqty", "NV_CP", K::Hryvnias, 10, "an issue's total nominal value, shown \"0.##########\""},
    {"Papery_a", "ZV_STOCK", K::Hryvnias, 2, "share values"},
    {"Pohid_cp", "OBS_V", K::Hryvnias, 2, "an issue's size"},
    {"Annual/.*/(Rozm_ip|Zob_ip)", "ROZM_IPR|ROZM_IPZ|ROZM_IP|ZOB_IP", K::Hryvnias, 3,
     "mortgage cover and liabilities, printed \"#,##0.###\""},
    {"Rozm_ip|Zob_ip", "ROZM_IPR|ROZM_IPZ|ROZM_IP|ZOB_IP", K::Hryvnias, 2, "mortgage cover and liabilities"},
    {"Urosob_o", "STATUT", K::Hryvnias, 2, "the registered capital"},
    {"Auditq|Audit|Auditinf", "AUD_FEE", K::Hryvnias, 2, "the audit fee"},
    {"Obl_inf", "SUM_\\d|VUP_\\d", K::Hryvnias, 3, "local loan bonds' funds and payments, printed \"#,##0.###\""},
    {"Borg", "CHI[AP]\\w*", K::Hryvnias, 3, "overdue assets and cover, printed \"#,##0.###\""},
    {"Vyp_is", "SM_IS|FD_IS|KIB_IS|VART_IS", K::Hryvnias, 3, "values, printed \"#,##0.###\""},
    {"Rstr_ia", "OBIG_\\w+|NV_ZOB|SRP_ZOB|SPL_ISU", K::Hryvnias, 3, "values, printed \"#,##0.###\""},
    {"Sert_fon|Cha_fon|Oblig_ip",
     "SUM_SF|OV_SF_PR|OV_SF_PB|P_PRICE|CH_CHA|VL_KAP|NV_FD|VM_FON|VZ_FON|CHA_FON|"
     "VCS_FON[ZP]|IP_P_IA|IP_P_IN",
     K::Hryvnias, 3, "values, printed \"#,##0.###\""},
    {"Gar_to", "OBS_VYP|SUM_ZAB", K::Hryvnias, 2, "an issue's size and its security"},
    {"Vykup", "ZNOMCP|ZNOMCPST|VIK_CP", K::Hryvnias, 2, "the nominal value and the price of the shares bought"},
    {"Str_ip", "IA_IA_PP|\\w+S", K::Hryvnias, 3, "the parts of the mortgage cover, printed \"#,##0.###\""},
    {"Prava_ia", "IA_(KR|UPV|IN)", K::Hryvnias, 3, "a ground's share of the cover, printed \"#,##0.###\""},
    {"Dyvidpay|Dyvidend", "PAYVAL|NAR_S\\w+|VYP_S\\w+", K::Hryvnias, 3, "dividends, printed \"#,##0.###\""},
    {"Orgcontf", "SUM_DOG", K::Hryvnias, 2, "contract values"},
};

// The cache is keyed by the pattern's address, not its text, so a pattern has to be a string that
// stays in place and unchanged for the whole run, as the literals of Classes do. A buffer filled
// anew at the same address would get the expression compiled for its earlier text.
bool matchesWhole(const char* pattern, const QString& text)
{
    // Each pattern compiled once: a walk matches some thousands of fields against every row.
    static QHash<const char*, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    // anchoredPattern makes the expression cover the text from end to end, so "Oblig|Oblig_pr"
    // does not take Oblig_dk. Without it a short table name would catch every longer one that
    // contains it.
    if (it == compiled.end())
        it = compiled.insert(pattern,
                             QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)),
                                                QRegularExpression::CaseInsensitiveOption));
    return it->match(text).hasMatch();
}

} // namespace

// The result of the search is dereferenced unchecked, so every NumberKind needs its row in Kinds;
// a new kind has to be added in both places.
const KindRule& ruleOf(NumberKind kind)
{
    return *std::find_if(std::begin(Kinds), std::end(Kinds), [kind](const KindRule& r) { return r.kind == kind; });
}

const NumberClass* numberClassOf(const QString& folder, const QString& table, const QString& field)
{
    for (const NumberClass& c : Classes)
        if ((matchesWhole(c.tables, table) || matchesWhole(c.tables, folder + u'/' + table))
            && matchesWhole(c.fields, field))
            return &c;
    return nullptr;
}

// The whole digits win over the decimals when both do not fit. RP_A of Covzpa asks for 12
// decimals, but its kind keeps 13 whole digits, so 20 - 1 - 13 leaves 6; the 1 is the decimal
// point.
int requiredDecimals(const NumberClass& c)
{
    const KindRule& k = ruleOf(c.kind);
    return std::min(std::max(c.decimals, k.decimals), DbaseNumberWidth - 1 - k.whole);
}

namespace {

// Digits before the point of a field: its width less the point and the decimals.
int wholeOf(int width, int decimals)
{
    // The point takes a place only where there are decimals: width 10 with 2 decimals holds 7
    // whole digits, with none it holds 10.
    return width - decimals - (decimals > 0 ? 1 : 0);
}

} // namespace

// Whole digits are settled first and the decimals get what is left. For a class in hryvnias with 3
// decimals, whole is 13, wanted 3 and room 6, but 15 significant digits leave 2, so typed is
// thirteen nines, a comma and "99". As one wanted decimal was dropped, finest becomes "1,999".
// With printed given, its decimals replace those of the class and its kind, even when it is 0.
TopValue topValue(const NumberClass& c, int width, int decimals, int printed)
{
    constexpr int Significant = 15;
    const KindRule& k = ruleOf(c.kind);
    // For these two kinds the rule's single whole digit is only a minimum, so the field's own
    // width sets the size: a code 4 wide gives "9999".
    const bool ownSize = c.kind == NumberKind::Code || c.kind == NumberKind::Count;
    // The kind's digits whatever the field holds: a field narrower than its kind refuses them.
    int whole = ownSize ? wholeOf(width, decimals) : k.whole;
    // The mask's decimals (the printout's where it has one), as far as dBase's 20 characters beside
    // the whole digits leave room; not the field's, which may keep fewer than its kind.
    const int wanted = printed >= 0 ? printed : std::max(c.decimals, k.decimals);
    const int room = DbaseNumberWidth - 1 - whole;
    // The difference turns negative when a field is wider than 15, hence the floor of 0. A code 18
    // wide has 15 - 18 = -3, so shown is 0 and the next line cuts the whole digits to 15.
    const int shown = std::max(0, std::min({wanted, room, Significant - whole}));
    whole = std::min(whole, Significant - shown);
    const QString digits(whole, u'9');
    const QString fraction(shown, u'9');
    TopValue v;
    v.typed = shown > 0 ? digits + u',' + fraction : digits;
    v.written = shown > 0 ? digits + u'.' + fraction : digits;
    // Here the field's decimals choose the form, not the mask's: a field with decimals is read
    // back as a floating number, whose text ends in ".0" even when no fraction was typed.
    v.dbfread = decimals == 0 ? digits : digits + u'.' + (shown > 0 ? fraction : QStringLiteral("0"));
    // One whole digit leaves 14 of the 15 significant ones for decimals. The text stays empty when
    // the top value already shows as many, so callers have to expect an empty finest.
    const int finest = std::min({wanted, room, Significant - 1});
    if (finest > shown)
        v.finest = u"1,"_s + QString(finest, u'9');
    return v;
}

// The smallest number with one digit too many: width 10 with 2 decimals holds 7 whole digits, so
// the result is 1 and seven zeros.
QString pastTheTop(int width, int decimals)
{
    return u'1' + QString(wholeOf(width, decimals), u'0');
}

// The last digit is a 1 after zeros, so that dropping it changes the value: 2 decimals give
// "1,001". The comma is the one TopValue::typed uses.
QString pastTheDecimals(int decimals)
{
    return decimals == 0 ? QStringLiteral("1,5") : QStringLiteral("1,") + QString(decimals, u'0') + u'1';
}

// Works in two passes, since a grouped number has to be closed up before it can be read as one
// token. "9\'a0999,5" first becomes "9999,5" and then "9999.5". The numbers come in the order of
// the text, repeats included, and a text without numbers gives an empty list.
QStringList printedNumbers(const QString& rtf)
{
    // A separator is the RTF escape \'a0, the no-break space itself or a plain space, and each
    // group after the first must have exactly three digits, so "12 3456" stays two numbers. The
    // look-behind keeps the 24 of "\fs24 100" from joining the 100 after it.
    static const QRegularExpression grouped(u"(?<![A-Za-z\\d])\\d{1,3}(?:(?:\\\\'a0|\\x{00a0}| )\\d{3})+(?!\\d)"_s);
    static const QRegularExpression separator(u"\\\\'a0|\\x{00a0}| "_s);
    // Both ends refuse a neighbouring digit, point or comma, so a date such as 31.12.2024 yields
    // nothing rather than parts of itself. A number with a full stop or comma right after it is
    // passed over too.
    static const QRegularExpression number(u"(?<![A-Za-z\\d.,])\\d+(?:[.,]\\d+)?(?![\\d.,])"_s);
    QString plain;
    qsizetype from = 0;
    for (auto it = grouped.globalMatch(rtf); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Separators are removed inside a matched group only; spaces elsewhere still keep
        // neighbouring numbers apart.
        plain += rtf.mid(from, m.capturedStart() - from) + m.captured(0).remove(separator);
        from = m.capturedEnd();
    }
    plain += rtf.mid(from);
    QStringList out;
    for (auto it = number.globalMatch(plain); it.hasNext();)
        out << it.next().captured(0).replace(u',', u'.');
    return out;
}

} // namespace vz::support
