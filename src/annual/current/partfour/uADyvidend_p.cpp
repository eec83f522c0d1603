/*
 * Describes the dividend policy item as data: one table, Dyvidenp, with its entry window, check
 * heading and print layout. TfADyvidend_p::record passes that description through
 * partfour::partFourSection and returns the finished spec. A control that holds a field ties it to
 * its label and, through its use numbers, to the check and the printed text, so one list drives
 * the screen, the check and the printout.
 */
#include "annual/current/partfour/uADyvidend_p.h"

#include "annual/current/partfour/PartFour.h"
#include "print/sections/AgreementPolicyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

// The spec is built on the first call and lives until the program ends, so callers may keep the
// reference.
const section::SectionSpec& TfADyvidend_p::record()
{
    using form::Kind;
    static const QString Caption = u"Дивідендна політика"_s;
    // DOC_DP is the one field given a check number directly here; NVD_DP, NOR_DP, DATR_DP and
    // NUMR_DP have a print place alone. The places run from 1 for DOC_DP to 6 for OPYS, so a
    // renumbered field must be matched in LayoutADyvidend_pTable.
    static const section::SectionSpec s = partfour::partFourSection({
        .className = u"TfADyvidend_p"_s,
        .slot = 97,
        .caption = Caption,
        .itemCode = u"DYVIDEND_P"_s,
        .tables = {{.table = u"Dyvidenp"_s, .dataSet = u"adodsDyvidend_p"_s}},
        .window =
            {.heading = Caption,
             .controls = {{.kind = Kind::Choice,
                           .field = u"DOC_DP"_s,
                           .label = u"Наявність затвердженого внутрішнього документу, який визначає дивідендну політику"_s,
                           .choices = partfour::YesNo(),
                           .use = {.check = 1, .print = 1}},
                          {.kind = Kind::Edit,
                           .field = u"NVD_DP"_s,
                           .label = u"Назва внутрішнього документу, який визначає дивідендну політику"_s,
                           .use = {.print = 2}},
                          {.kind = Kind::Edit,
                           .field = u"NOR_DP"_s,
                           .label = u"Назва органу, який прийняв рішення про затвердження внутрішнього документу, який "
                                    u"визначає дивідендну політику"_s,
                           .use = {.print = 3}},
                          {.kind = Kind::Label,
                           .label = u"Рішення про затвердження внутрішнього документу, який визначає дивідендну "
                                    u"політику:"_s},
                          {.kind = Kind::Row,
                           .controls = {{.kind = Kind::Date, .field = u"DATR_DP"_s, .label = u"Дата"_s, .use = {.print = 4}},
                                        {.kind = Kind::Edit, .field = u"NUMR_DP"_s, .label = u"Номер"_s, .use = {.print = 5}}}},
                          partfour::memo(u"OPYS"_s,
                                         u"Опис ключових положень внутрішнього документу, який визначає дивідендну політику"_s,
                                         6)},
             .minimumSize = QSize(760, 520)},
        .check = {.header = u"IV.3. Дивідендна політика:"_s},
        .print = {.text = LayoutADyvidend_pTable},
    });
    return s;
}

} // namespace vz
