#include "quarterly/uQRepcons.h"

#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfQRepcons::record()
{
    static const section::SectionSpec s{
        .className = u"TfQRepcons"_s,
        .slot = 36,
        .caption = u"25. Твердження щодо проміжної інформації"_s,
        .flag = u"INF_63"_s,
        .itemCode = u"REPCONS"_s,
        .helpTopic = 53,
        .tables = {{.table = u"Repcons"_s}},
        .carry = section::CarryOver::FileCopy,
        // Ticked after every carry-over: an earlier report without the text leaves this one's.
        .carryAlways = true,
        .window = {.heading = u"ХVІ. Твердження щодо проміжної інформації"_s,
                   .controls = {{.kind = form::Kind::Memo, .field = u"REPCONS"_s}},
                   .helpButton = u"btnHelp"_s,
                   .minimumSize = QSize(690, 540)},
        .check = {.rules = {{u"REPCONS"_s, u"Твердження щодо проміжної інформації"_s}}},
        .print = {.text = LayoutQRepconsText, .fields = {{u"REPCONS"_s, section::ValueKind::Memo}}},
    };
    return s;
}

} // namespace vz
