/*
 * Builds the groups of items that print under a shared heading: the RTF of the heading, the item
 * codes it covers and, for a chapter inside a wider part, the group around it. Each accessor keeps
 * its group in a function-local static built on first call, so the pointers put in `within` and in
 * print frames stay valid. The codes stand in print order, which inOlderMortgageCover relies on to
 * frame an item by its position.
 */
#include "annual/current/AnnualGroups.h"

using namespace Qt::StringLiterals;

namespace vz::annual854 {

const section::PrintGroup& ActivityChapter()
{
    static const section::PrintGroup g{
        .opening = u"\\pard\\slmult1\\ql\\b\\f0\\fs24\\i 4. Опис господарської та фінансової діяльності\\i0\\par"_s,
        .members = {u"GOSPFIN"_s, u"LICENCE"_s, u"OSN_ZASB"_s, u"CHAKTIVY"_s, u"ZOBOVYAZ"_s, u"OBS_PROD"_s, u"CVRP"_s,
                    u"OBSLUG"_s, u"STV_UO"_s, u"ORGSTR"_s},
    };
    return g;
}

const section::PrintGroup& CapitalPart()
{
    static const section::PrintGroup g{
        .opening = u"\\pard\\nowidctlpar\\b\\qc\\fs24 II. Інформація щодо капіталу та цінних паперів\\b0\\par"_s,
        .members = {u"CAPSTRU"_s, u"ZMINAKC"_s, u"PAPERY_A"_s, u"OBMCP"_s, u"OBLIG"_s, u"PAPER_DR"_s, u"POHID_CP"_s,
                    u"GAR_TO"_s, u"ZV_SON"_s, u"VYKUP"_s, u"EMOWSC"_s, u"EMOWEQ"_s, u"SECLIM"_s, u"VSHQTY"_s},
    };
    return g;
}

// Repeats CapitalPart() without its first two codes, CAPSTRU and ZMINAKC, so a change to either
// list has to be matched in the other.
const section::PrintGroup& SecuritiesChapter()
{
    static const section::PrintGroup g{
        .opening = u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 3. Цінні папери\\b0\\i0\\par"_s,
        .members = {u"PAPERY_A"_s, u"OBMCP"_s, u"OBLIG"_s, u"PAPER_DR"_s, u"POHID_CP"_s, u"GAR_TO"_s, u"ZV_SON"_s,
                    u"VYKUP"_s, u"EMOWSC"_s, u"EMOWEQ"_s, u"SECLIM"_s, u"VSHQTY"_s},
        .within = &CapitalPart(),
    };
    return g;
}

const section::PrintGroup& FinancialPart()
{
    static const section::PrintGroup g{
        .opening = u"\\pard\\slmult1\\qc\\b\\f0\\fs24 III. Фінансова інформація\\par"_s,
        .members = {u"DOHID_VD"_s, u"FINZVIT"_s, u"AUDITINFO"_s, u"REPCONS"_s, u"DEAL_BA"_s, u"DEAL_BC"_s,
                    u"DEAL_WI"_s},
    };
    return g;
}

// Its three codes also close the list of FinancialPart(), the group around it.
const section::PrintGroup& DealsChapter()
{
    static const section::PrintGroup g{
        .opening = u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 5. Значні правочини та правочини із заінтересованістю\\b0\\i0\\par"_s,
        .members = {u"DEAL_BA"_s, u"DEAL_BC"_s, u"DEAL_WI"_s},
        .within = &FinancialPart(),
    };
    return g;
}

const section::PrintGroup& MortgageBondsPart()
{
    static const section::PrintGroup g{
        .opening = u"\\pard\\nowidctlpar\\b\\qc\\fs24 V. Інформація, пов'язана з емісією окремих видів цінних "
                   u"паперів\\b0\\par\\pard\\ql\\i\\b 1. Інформація щодо іпотечних облігацій\\i0\\b0\\par"_s,
        .members = {u"ZMDEPROZ"_s, u"OBLIG_IP"_s, u"ROZM_IP"_s, u"ZOB_IP"_s, u"ZMINY_IA"_s, u"STR_IP"_s, u"PRAVA_IA"_s,
                    u"BORG"_s},
    };
    return g;
}

const section::PrintGroup& MortgageCover()
{
    static const section::PrintGroup g{
        .opening = u"\\pard\\nowidctlpar\\b\\qc\\fs24 Інформація про склад, структуру і розмір іпотечного "
                   u"покриття\\b0\\par"_s,
        .members = {u"ROZM_IP"_s, u"ZOB_IP"_s, u"ZMINY_IA"_s, u"STR_IP"_s},
        .within = &MortgageBondsPart(),
    };
    return g;
}

namespace {

// Ends the RTF section before it, resets the section settings and turns the page: 16838 by 11906
// twips is A4 on its side, 297 by 210 mm.
const QString& OlderMortgageCoverPage()
{
    static const QString page = u"\\pard\\sect\\sectd \\lndscpsxn\\pgwsxn16838\\pghsxn11906 "_s;
    return page;
}

} // namespace

// Unlike MortgageCover() it also covers PRAVA_IA, has no group around it, and opens a landscape
// section together with the heading.
const section::PrintGroup& OlderMortgageCover()
{
    static const section::PrintGroup g{
        .opening = OlderMortgageCoverPage()
            + u"\\pard\\nowidctlpar\\qc\\b\\fs28 Інформація про склад, структуру і розмір іпотечного "
              u"покриття\\par\\par "_s,
        .members = {u"ROZM_IP"_s, u"ZOB_IP"_s, u"ZMINY_IA"_s, u"STR_IP"_s, u"PRAVA_IA"_s},
    };
    return g;
}

section::SectionSpec inOlderMortgageCover(section::SectionSpec spec)
{
    const section::PrintGroup& group = OlderMortgageCover();
    // Position picks the frame: ROZM_IP (0) gets the page setup before it, ZOB_IP (1) an empty
    // paragraph after it since 2 < 5, PRAVA_IA (4) neither since 5 < 5 fails. A code outside the
    // group gives -1 and is framed like a middle one.
    const qsizetype at = group.members.indexOf(spec.itemCode);
    section::PrintFrame frame{.group = &group, .join = section::FrameJoin::Prefix, .closing = u"\\sect "_s};
    // Page setup without the group's heading, which this item's own head already prints.
    if (at == 0)
        frame.before = {OlderMortgageCoverPage()};
    else if (at + 1 < group.members.size())
        frame.after = {u"\\pard\\par"_s};
    // Only olderFrame is replaced; the record's ordinary frame stays as it came.
    spec.print.olderFrame = frame;
    return spec;
}

// Stands outside MortgageBondsPart(), so its opening carries part V's heading as well as the
// chapter's own.
const section::PrintGroup& FundChapter()
{
    static const section::PrintGroup g{
        .opening = u"\\pard\\nowidctlpar\\b\\qc\\fs24 V. Інформація, пов'язана з емісією окремих видів цінних "
                   u"паперів\\b0\\par\\pard\\ql\\i\\b 2. Інформація щодо сертифікатів ФОН\\i0\\b0\\par"_s,
        .members = {u"ZAM_UIP"_s, u"FON"_s, u"SERT_FON"_s, u"O_FON"_s, u"CHA_FON"_s, u"PRAV_FON"_s},
    };
    return g;
}

} // namespace vz::annual854
