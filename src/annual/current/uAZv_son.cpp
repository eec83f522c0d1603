#include "annual/current/uAZv_son.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "print/sections/MemoParagraph.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using section::ValueKind;

const QString ZvSonCaption =
    u"Звіт про стан об'єкта нерухомості (у разі емісії цільових корпоративних облігацій, виконання зобов'язань за "
    u"якими здійснюється шляхом об'єкта (частини об'єкта) житлового будівництва)"_s;
} // namespace

const section::SectionSpec& TfAZv_son::record()
{
    static const section::SectionSpec s = [] {
        section::SectionSpec r = annual854::printedWhenEmpty(section::annualSection({
            .className = u"TfAZv_son"_s,
            .slot = 32,
            .caption = ZvSonCaption,
            // The older edition's contents flag: the current edition's contents table has no such field.
            .flag = u"INF_47"_s,
            .itemCode = u"ZV_SON"_s,
            .tables = {{.table = u"Zv_son"_s}},
            .window = {.heading = ZvSonCaption,
                       .controls = {{.kind = form::Kind::Memo, .field = u"ZMIST"_s}},
                       .okCaption = u"&OK"_s,
                       .minimumSize = QSize(760, 520)},
            .check = {.header = u"II.3.7. "_s + ZvSonCaption + u":"_s,
                      .rules = {{.field = u"ZMIST"_s, .text = u"   Заповніть інформацію"_s}}},
            .print = {.text = LayoutMemoParagraph,
                      .fields = {{.kind = ValueKind::Fixed, .text = ZvSonCaption}, {u"ZMIST"_s, ValueKind::Memo}},
                      .frame = {.group = &annual854::SecuritiesChapter()},
                      // The older edition prints it under no part of this one.
                      .olderFrame = section::PrintFrame{}},
        }));
        r.check.emptyTable = false; // an empty text is its one finding, rows or none
        return r;
    }();
    return s;
}

} // namespace vz
