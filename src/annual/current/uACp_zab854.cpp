/*
 * Builds the record of the section on securities issues for which security is provided. record()
 * gives the captions, the table name and the print layouts to securedPartiesSection, which makes
 * the whole section description from them.
 */
#include "annual/current/uACp_zab854.h"

#include "annual/current/SecuredParties.h"
#include "print/sections/IssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfACp_zab854::record()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const section::SectionSpec s = annual854::securedPartiesSection({
        .className = u"TfACp_zab854"_s,
        .slot = 2,
        .itemCode = u"CP_ZAB"_s,
        .table = u"Cp_zab"_s,
        .caption = u"Інформація щодо усіх випусків цінних паперів, за якими надається забезпечення"_s,
        .label =
            u"Якщо річний звіт подається особою, яка надає забезпечення (незалежно від того, чи є особа емітентом)"_s,
        .isin = true,
        .checkHeader = u"1.2. Інформація щодо усіх випусків цінних паперів, за якими надається забезпечення:"_s,
        .emptyText =
            u"   Інформація щодо усіх випусків цінних паперів, за якими надається забезпечення, не заповнена"_s,
        .head = LayoutACp_zab854Head,
        .row = LayoutACp_zab854Row,
    });
    return s;
}

} // namespace vz
