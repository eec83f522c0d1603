/*
 * Describes the interim management report as data: one memo that is edited, checked, carried over
 * and printed through a single record.
 */
#include "quarterly/uQManrep.h"

#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfQManrep::record()
{
    // The memo's field name stands in the window, the check and the print list, so a rename must
    // reach the three of them. The print list has one entry because LayoutQManrepText holds one
    // %s.
    static const section::SectionSpec s{
        .className = u"TfQManrep"_s,
        .slot = 35,
        .caption = u"24. Проміжний звіт керівництва"_s,
        .flag = u"INF_62"_s,
        .itemCode = u"MANREP"_s,
        .helpTopic = 52,
        .tables = {{.table = u"Manrep"_s}},
        .carry = section::CarryOver::FileCopy,
        // Ticked after every carry-over: an earlier report without the text leaves this one's.
        .carryAlways = true,
        .window = {.heading = u"ХV. Проміжний звіт керівництва"_s,
                   .controls = {{.kind = form::Kind::Memo, .field = u"MANREP"_s}},
                   .okButton = u"btn1"_s,
                   .helpButton = u"btnHelp"_s,
                   .minimumSize = QSize(690, 540)},
        .check = {.rules = {{u"MANREP"_s, u"Проміжний звіт керівництва"_s}}},
        .print = {.text = LayoutQManrepText, .fields = {{u"MANREP"_s, section::ValueKind::Memo}}},
    };
    return s;
}

} // namespace vz
