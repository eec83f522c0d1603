/*
 * Keeps the identity of one quarterly report item in a single constant record, built on first
 * call.
 */
#include "framework/rules/GuarantorSlot.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& GuarantorSlotRecord()
{
    // Callers get a reference to this static, so it stays valid after the call and is shared by
    // all of them.
    static const section::SectionSpec record{
        .className = u"TfQGarfin"_s,
        .slot = 30,
        .caption = u"19. Проміжна фінансова звітність поручителя (страховика/гаранта), що здійснює забезпечення "
                   u"випуску боргових цінних паперів (за кожним суб'єктом забезпечення окремо)"_s,
        .flag = u"INF_58"_s,
        .itemCode = u"GARFIN"_s,
        .helpTopic = 50,
        .tables = {{.table = u"garfin"_s}},
        .builtIn = false,
    };
    return record;
}

} // namespace vz
