/*
 * Sets up a report section with a single memo as constant data, with no code of its own beyond
 * handing that data out. One table field, OPYS, runs through the whole record: the window edits
 * it, the check tests it and the printout prints it, so renaming the field means changing all
 * three places.
 */
#include "quarterly/uQTrans_ia.h"

#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfQTrans_ia::record()
{
    // Built on the first call and shared by later ones, so a reference to it stays valid while the
    // program runs.
    static const section::SectionSpec s{
        .className = u"TfQTrans_ia"_s,
        .slot = 22,
        .caption = u"15. Інформація про трансформацію (перетворення) іпотечних активів "_s,
        .flag = u"INF_21"_s,
        .itemCode = u"TRANS_IA"_s,
        .helpTopic = 37,
        .tables = {{.table = u"Trans_ia"_s}},
        .carry = section::CarryOver::FileCopy,
        .window = {.heading = u"Інформація про трансформацію (перетворення) іпотечних активів*"_s,
                   .controls = {{.kind = form::Kind::Memo, .field = u"OPYS"_s}},
                   .footnote = u"* Інформація надається за кожним випуском, за кожним траншем в межах випуску"_s,
                   .minimumSize = QSize(690, 540)},
        // The caption's trailing blank is no part of the header; blanks are information too: only an
        // empty memo is reported.
        .check = {.header = u"15. Інформація про трансформацію (перетворення) іпотечних активів"_s,
                  .rules = {{.field = u"OPYS"_s, .text = u"   Заповніть інформацію"_s}}},
        .print = {.text = LayoutQTrans_iaText, .fields = {{.field = u"OPYS"_s, .kind = section::ValueKind::Memo}}},
    };
    return s;
}

} // namespace vz
