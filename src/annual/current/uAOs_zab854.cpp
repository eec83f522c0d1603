/*
 * Describes the item on persons who secure the issuer's obligations by handing its names, captions
 * and two print layouts to the shared builder securedPartiesSection, with isin off; the record is
 * built at the first call of record() and later calls return the same object.
 */
#include "annual/current/uAOs_zab854.h"

#include "annual/current/SecuredParties.h"
#include "print/sections/IssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfAOs_zab854::record()
{
    static const section::SectionSpec s = annual854::securedPartiesSection({
        .className = u"TfAOs_zab854"_s,
        .slot = 3,
        .itemCode = u"OS_ZAB"_s,
        .table = u"Os_zab"_s,
        .caption = u"Інформація щодо всіх осіб, які надають забезпечення за зобов'язаннями емітента"_s,
        .label = u"Якщо за зобов'язаннями емітента надаються забезпечення"_s,
        .isin = false,
        // "на дають" is the program's own wording.
        .checkHeader = u"1.3. Інформація щодо всіх осіб, які на дають забезпечення за зобов'язаннями емітента:"_s,
        .head = LayoutAOs_zab854Head,
        .row = LayoutAOs_zab854Row,
    });
    return s;
}

} // namespace vz
