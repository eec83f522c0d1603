#include "quarterly/uQLicence.h"

#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterGroups.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

const section::SectionSpec& TfQLicence::record()
{
    static const section::SectionSpec s = section::declared({
        .className = u"TfQLicence"_s,
        .slot = 2,
        .caption = u"2. Інформація про одержані ліцензії на окремі види діяльності"_s,
        .flag = u"INF_35"_s,
        .itemCode = u"LICENCE"_s,
        .helpTopic = 24,
        .tables = {{.table = u"Licence"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window =
            {
                .heading = u"Інформація про одержані ліцензії на окремі види діяльності"_s,
                .dataSet = u"adodsLicence"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = {{.field = u"L_DIYAL"_s, .caption = u"Вид діяльності"_s, .width = 200,
                                           .use = {.check = 1, .print = 1}},
                                          {.field = u"L_NUMBER"_s, .caption = u"Номер ліцензії"_s, .width = 110,
                                           .use = {.check = 2, .print = 2}},
                                          {.field = u"L_DATE"_s, .caption = u"Дата видачі"_s, .width = 90,
                                           .use = {.check = 3, .print = 3}},
                                          {.field = u"L_ORGAN"_s, .caption = u"Державний орган, що видав"_s,
                                           .width = 200,
                                           .shownCaption = u"Орган державної влади, що видав ліцензію"_s,
                                           .use = {.check = 4, .print = 4}},
                                          {.field = u"L_DATE3"_s, .caption = u"Дата закінчення дії ліцензії"_s,
                                           .width = 130,
                                           .shownCaption = u"Дата закінчення дії ліцензії (за наявності)"_s,
                                           .use = {.print = 5}}},
                              .moveButtons = true},
                             {.kind = Kind::Memo,
                              .field = u"OPYS"_s,
                              .label = u"Опис"_s,
                              .use = {.check = 5, .print = 6, .printAs = ValueKind::Memo}}},
                .footnote = u"* Інформація щодо кожної ліцензії вводиться тільки в один рядок таблиці"_s,
                .okButton = u"btn1"_s,
                .helpButton = u"btnHelp"_s,
                .minimumSize = QSize(860, 560),
            },
        .check = {.header = u"2. Інформація про одержані ліцензії на окремі види діяльності:"_s,
                  .leadingEmptyLine = false,
                  .emptyTable = true},
        // Without item 1 the licences open section III themselves.
        .print = {.head = LayoutQLicenceHead,
                  .row = LayoutQLicenceRow,
                  .closing = u"\\pard\\par"_s,
                  .frame = {.group = &IssuerGroup()}},
    });
    return s;
}

} // namespace vz
