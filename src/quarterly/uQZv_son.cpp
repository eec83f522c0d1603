/*
 * Describes a section that consists of a single memo, ZMIST, as one static SectionSpec that gives
 * the generic section its window, check and printout.
 */
#include "quarterly/uQZv_son.h"

#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// Shared by the contents line, the window heading, the check header and the printout, so an edit
// here changes all four.
const QString Title = u"Звіт про стан об'єкта нерухомості (у разі емісії цільових облігацій підприємств, виконання "
                      u"зобов'язань за якими здійснюється шляхом передання об'єкта (частини об'єкта) житлового "
                      u"будівництва)"_s;
} // namespace

const section::SectionSpec& TfQZv_son::record()
{
    // The print fields keep their order: the fixed title first, then the memo, to suit the
    // paragraph layout. The check has one rule, on ZMIST, with its own message text.
    static const section::SectionSpec s{
        .className = u"TfQZv_son"_s,
        .slot = 31,
        .caption = Title,
        .flag = u"INF_9"_s,
        .itemCode = u"ZV_SON"_s,
        .tables = {{.table = u"Zv_son"_s}},
        .carry = section::CarryOver::FileCopy,
        .window = {.heading = Title, // the caption, as the window shows it
                   .controls = {{.kind = Kind::Memo, .field = u"ZMIST"_s}},
                   .minimumSize = QSize(690, 540)},
        .check = {.header = u"20. "_s + Title, .rules = {{.field = u"ZMIST"_s, .text = u"   Заповніть інформацію"_s}}},
        .print = {.text = LayoutQMemoParagraph,
                  .fields = {{.kind = ValueKind::Fixed, .text = Title}, {u"ZMIST"_s, ValueKind::Memo}}},
    };
    return s;
}

} // namespace vz
