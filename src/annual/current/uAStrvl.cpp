/*
 * Fills in the address section's particulars and leaves the rest of the record to
 * webAddressSection.
 */
#include "annual/current/uAStrvl.h"

#include "annual/current/WebAddressSection.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfAStrvl::record()
{
    // Built on the first call and shared afterwards. The \\i and \\i0 in the printed heading are
    // RTF codes switching italics on and off.
    static const section::SectionSpec s = annual854::webAddressSection({
        .className = u"TfAStrvl"_s,
        .slot = 13,
        .itemCode = u"STRVL"_s,
        .table = u"Strvl"_s,
        .field = u"URL_STRV"_s,
        .caption = u"Структура власності"_s,
        .label = u"URL-адреса вебсайту особи, за якою розміщена структура власності особи у схематичному зображенні:"_s,
        .printedHeading = u"\\i 3. Структура власності\\i0"_s,
        .checkHeader = u"3. Структура власності:"_s,
    });
    return s;
}

} // namespace vz
