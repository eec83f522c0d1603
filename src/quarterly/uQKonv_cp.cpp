#include "quarterly/uQKonv_cp.h"

#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfQKonv_cp::record()
{
    // The caption, the check's header with it, and the heading end with a blank.
    static const section::SectionSpec s{
        .className = u"TfQKonv_cp"_s,
        .slot = 19,
        .caption = u"12. Інформація про конвертацію цінних паперів "_s,
        .flag = u"INF_18"_s,
        .itemCode = u"KONV_CP"_s,
        .helpTopic = 34,
        .tables = {{.table = u"Konv_cp"_s}},
        .carry = section::CarryOver::FileCopy,
        .window = {.heading = u"Інформація про конвертацію цінних паперів "_s,
                   .controls = {{.kind = form::Kind::Memo, .field = u"OPYS"_s}},
                   .minimumSize = QSize(690, 540)},
        // Blanks are information too: only an empty memo is reported.
        .check = {.rules = {{.field = u"OPYS"_s, .text = u"   Заповніть інформацію"_s}}},
        .print = {.text = LayoutQKonv_cpText, .fields = {{.field = u"OPYS"_s, .kind = section::ValueKind::Memo}}},
    };
    return s;
}

} // namespace vz
