/*
 * Supplies the record of a one-text section: the table Tvzvit, its field DR_ZVIT and the headings
 * go to the shared text-section builder, and the result is built once and kept.
 */
#include "annual/current/uATvzvit.h"

#include "annual/current/TextSection.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfATvzvit::record()
{
    static const section::SectionSpec s = annual854::textRecord({
        .className = u"TfATvzvit"_s,
        .slot = 49,
        .caption = u"Звіт про платежі на користь держави"_s,
        .itemCode = u"TVZVIT"_s,
        .table = u"Tvzvit"_s,
        .field = u"DR_ZVIT"_s,
        .checkHeader = u"III.6. Звіт про платежі на користь держави:"_s,
        .printHeading = u"\\i 6. Звіт про платежі на користь держави\\i0"_s,
    });
    return s;
}

} // namespace vz
