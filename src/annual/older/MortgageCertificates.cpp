/*
 * Builds one landscape print group on the first call and returns that same object to every caller.
 */
#include "annual/older/MortgageCertificates.h"

using namespace Qt::StringLiterals;

namespace vz::older {

const section::PrintGroup& MortgageCertificates()
{
    static const section::PrintGroup g{
        .opening = u"\\sect \\sectd \\lndscpsxn\\pgwsxn16838\\pghsxn11906 "_s,
        .members = {u"VYP_IS"_s, u"RSTR_IA"_s},
    };
    return g;
}

} // namespace vz::older
