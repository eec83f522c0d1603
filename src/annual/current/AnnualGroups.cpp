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

const section::PrintGroup& FinancialPart()
{
    static const section::PrintGroup g{
        .opening = u"\\pard\\slmult1\\qc\\b\\f0\\fs24 III. Фінансова інформація\\par"_s,
        .members = {u"DOHID_VD"_s, u"FINZVIT"_s},
    };
    return g;
}

} // namespace vz::annual854
