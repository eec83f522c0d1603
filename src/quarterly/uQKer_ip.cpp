/*
 * Describes a section made of a single memo, the OPYS field of the Ker_ip table, edited in one
 * control and printed through a text layout rather than a head and rows.
 */
#include "quarterly/uQKer_ip.h"

#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfQKer_ip::record()
{
    // Filled in directly, without section::declared, so OPYS is named separately for the window,
    // the check and the print; renaming the field means changing all three.
    static const section::SectionSpec s{
        .className = u"TfQKer_ip"_s,
        .slot = 21,
        .caption = u"14. Інформація про керуючого іпотекою"_s,
        .flag = u"INF_20"_s,
        .itemCode = u"KER_IP"_s,
        .helpTopic = 36,
        .tables = {{.table = u"Ker_ip"_s}},
        .carry = section::CarryOver::FileCopy,
        .window = {.heading = u"Інформація про керуючого іпотекою"_s,
                   .controls = {{.kind = form::Kind::Memo, .field = u"OPYS"_s}},
                   .minimumSize = QSize(690, 540)},
        // Blanks are information too: only an empty memo is reported.
        .check = {.rules = {{.field = u"OPYS"_s, .text = u"   Заповніть інформацію"_s}}},
        .print = {.text = LayoutQKer_ipText, .fields = {{.field = u"OPYS"_s, .kind = section::ValueKind::Memo}}},
    };
    return s;
}

} // namespace vz
