/*
 * Describes a section of one free text as data: OPYS is edited in the window's memo, reported by
 * the check when empty and printed through LayoutQZm_rzisText. Nothing is computed here, so a
 * change to the section is a change to this record, and a new field name has to reach the
 * controls, the rules and the print fields alike.
 */
#include "quarterly/uQZm_rzis.h"

#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfQZm_rzis::record()
{
    // Initialised on the first call and shared by later ones; it is const, so no caller can alter
    // it for another.
    static const section::SectionSpec s{
        .className = u"TfQZm_rzis"_s,
        .slot = 23,
        .caption = u"16. Інформація про зміни в реєстрі забезпечення іпотечних сертифікатів за кожним консолідованим "
                   u"іпотечним боргом"_s,
        .flag = u"INF_22"_s,
        .itemCode = u"ZM_RZIS"_s,
        .helpTopic = 38,
        .tables = {{.table = u"Zm_rzis"_s}},
        .carry = section::CarryOver::FileCopy,
        .window =
            {.heading = u"Інформація про зміни в реєстрі забезпечення іпотечних сертифікатів за кожним консолідованим "
                        u"іпотечним боргом "_s,
             .controls = {{.kind = form::Kind::Memo, .field = u"OPYS"_s}},
             .footnote =
                 u"* Інформація надається щодо кожного різновиду іпотечних сертифікатів, їх кожного випуску (траншу)"_s,
             .minimumSize = QSize(690, 540)},
        // Blanks are information too: only an empty memo is reported.
        .check = {.rules = {{.field = u"OPYS"_s, .text = u"   Заповніть інформацію"_s}}},
        .print = {.text = LayoutQZm_rzisText, .fields = {{.field = u"OPYS"_s, .kind = section::ValueKind::Memo}}},
    };
    return s;
}

} // namespace vz
