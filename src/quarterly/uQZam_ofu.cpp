/*
 * Describes a one-memo section as data: the window edits ZMIST, the check reports that field when
 * it is empty, and the print sets it into LayoutQZam_ofuText. The field name is written out in all
 * three places, so they have to change together.
 */
#include "quarterly/uQZam_ofu.h"

#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfQZam_ofu::record()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const section::SectionSpec s{
        .className = u"TfQZam_ofu"_s,
        .slot = 29,
        .caption = u"18. Інформація про заміну фінансової установи, яка здійснює обслуговування іпотечних активів"_s,
        .flag = u"INF_27"_s,
        .itemCode = u"ZAM_OFU"_s,
        .helpTopic = 43,
        .tables = {{.table = u"Zam_ofu"_s}},
        .carry = section::CarryOver::FileCopy,
        .window = {.heading =
                       u"Інформація про заміну фінансової установи, яка здійснює обслуговування іпотечних активів"_s,
                   .controls = {{.kind = form::Kind::Memo, .field = u"ZMIST"_s}},
                   .minimumSize = QSize(690, 540)},
        // Blanks are information too: only an empty memo is reported.
        .check = {.rules = {{.field = u"ZMIST"_s, .text = u"   Заповніть інформацію"_s}}},
        .print = {.text = LayoutQZam_ofuText, .fields = {{.field = u"ZMIST"_s, .kind = section::ValueKind::Memo}}},
    };
    return s;
}

} // namespace vz
