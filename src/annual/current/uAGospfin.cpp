/*
 * Declares a section that is one memo field, ZMIST, with its window, its check rule and its
 * printout. The builder function fills the record and then adjusts two flags, and record() keeps a
 * single built copy for its callers.
 */
#include "annual/current/uAGospfin.h"

#include "print/sections/MemoParagraph.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

section::SectionSpec gospfinRecord()
{
    // Not const, because two flags are assigned below after annualSection has returned; set there,
    // they override whatever the helper put in them. A setting that the helper should see goes
    // into the initializer instead.
    section::SectionSpec s = section::annualSection({
        .className = u"TfAGospfin"_s,
        .slot = 14,
        .caption = u"Опис господарської та фінансової діяльності"_s,
        .itemCode = u"GOSPFIN"_s,
        .tables = {{.table = u"Gospfin"_s}},
        .window =
            {
                .heading = u"Опис господарської та фінансової діяльності"_s,
                .controls = {{.kind = Kind::Memo, .field = u"ZMIST"_s}},
                .okButton = u"btn1"_s,
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(700, 520),
            },
        .check = {.header = u"4.1. Опис господарської та фінансової діяльності:"_s,
                  .rules = {{.field = u"ZMIST"_s, .text = u"   Заповніть інформацію"_s}}},
        .print = {.text = LayoutMemoParagraph,
                  .fields = {{.kind = ValueKind::Fixed,
                              .text = u"\\i 4. Опис господарської та фінансової діяльності\\i0"_s},
                             {u"ZMIST"_s, ValueKind::Memo}}},
    });
    // The description is asked for, not a row: without one the check finds only that; the
    // heading prints all the same.
    s.check.emptyTable = false;
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

const section::SectionSpec& TfAGospfin::record()
{
    static const section::SectionSpec s = gospfinRecord();
    return s;
}

} // namespace vz
