/*
 * Describes the issuer's governing bodies as one record: a grid with the number and name of each
 * body, and two memo fields for its size and its members. All four fields belong to the same
 * table, and each states beside its control where it stands in the check and in print, so there
 * are no separate lists to keep in step. The record passes through three functions in turn before
 * it is stored.
 */
#include "annual/current/uAOrgupr854.h"

#include "annual/current/PrintedWhenEmpty.h"
#include "print/sections/CourtCaseLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

// Gives the one record of the section, the same object on every call, so a reference to it may be
// kept.
const section::SectionSpec& TfAOrgupr854::record()
{
    // The calls work from the inside out: annualSection takes the description, section::declared
    // takes its result, and printedWhenEmpty comes last, on the finished record. The places run on
    // across the controls, 1 and 2 in the grid, 3 and 4 in the memos, and a new field needs a
    // number not yet used. The memos have a checkLabel of their own because their window labels
    // end in a colon; they also print as ValueKind::Memo, unlike the grid's two columns.
    static const section::SectionSpec
        s =
            annual854::printedWhenEmpty(
                section::declared(
                    section::annualSection(
                        {
                            .className = u"TfAOrgupr854"_s,
                            .slot = 8,
                            .caption = u"Органи управління"_s,
                            .itemCode = u"ORGUPR"_s,
                            .tables = {{.table = u"Orgupr"_s, .upgradeProbe = u"NZP"_s, .upgradeAside = u"_Orgupr"_s}},
                            .grid = true,
                            .window =
                                {
                                    .heading = u"Органи управління"_s,
                                    .controls = {{.kind = Kind::Grid,
                                                  .columns = {{.field = u"NZP"_s,
                                                               .caption = u"№ з/п"_s,
                                                               .width = 60,
                                                               .use = {.check = 1, .print = 1}},
                                                              {.field = u"OU_BODY"_s,
                                                               .caption = u"Назва органу управління (контролю)"_s,
                                                               .width = 420,
                                                               .use = {.check = 2, .print = 2}}}},
                                                 {.kind = Kind::Memo,
                                                  .field = u"OU_STRU"_s,
                                                  .label = u"Кількісний склад органу управління (контролю):"_s,
                                                  .use =
                                                      {.check = 3,
                                                       .checkLabel = u"Кількісний склад органу управління (контролю)"_s,
                                                       .print = 3,
                                                       .printAs = ValueKind::Memo}},
                                                 {.kind = Kind::Memo,
                                                  .field = u"OU_PERS"_s,
                                                  .label = u"Персональний склад органу управління (контролю):"_s,
                                                  .use =
                                                      {.check = 4,
                                                       .checkLabel =
                                                           u"Персональний склад органу управління (контролю)"_s,
                                                       .print = 4,
                                                       .printAs = ValueKind::Memo}}},
                                    .minimumSize = QSize(760, 620),
                                },
                            .check = {.header = u"2.1. Інформація про органи управління:"_s},
                            // Its head opens chapter 2 as well.
                            .print = {.head = LayoutAOrgupr854Head, .row = LayoutAOrgupr854Row},
                        })));
    return s;
}

} // namespace vz
