/*
 * Describes the court case section purely as data. One record names the table Sudsprv, the grid of
 * its columns with a memo for the claims, the check header and the print layouts, and nested
 * framework calls turn it into a section specification. A field's entry holds its wording and its
 * numbers for the check and the print, so the window, the check and the printed row draw on one
 * place. The specification is built on the first call of record() and shared from then on.
 */
#include "annual/current/uASudsprv854.h"

#include "annual/current/PrintedWhenEmpty.h"
#include "print/sections/CourtCaseLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

// Hands out a reference to a function-local static, so a caller may keep it for the life of the
// program. C++ runs the initialiser once, even when two threads make the first call together.
const section::SectionSpec& TfASudsprv854::record()
{
    // The calls nest from the inside out: annualSection takes the written fields, declared takes
    // its result, and printedWhenEmpty takes that. The check and print numbers run across both
    // controls, not down the grid: the claims memo holds check 7 and print 8, so the state column,
    // last in the grid, holds 8 and 9. The third party has print 7 and no check number, which is
    // why the two series differ by one from there on. A column put in the middle means renumbering
    // those after it in both series.
    static const section::SectionSpec s =
        annual854::printedWhenEmpty(
            section::declared(
                section::annualSection(
                    {
                        .className = u"TfASudsprv854"_s,
                        .slot = 6,
                        .caption = u"Судові справи"_s,
                        .itemCode = u"SUDSPRV"_s,
                        .helpTopic = 7,
                        .tables = {{.table = u"Sudsprv"_s, .upgradeProbe = u"NZP"_s, .upgradeAside = u"Sudsprvo"_s}},
                        .carry = section::CarryOver::None,
                        .grid = true,
                        .window =
                            {
                                .heading = u"Судові справи"_s,
                                .controls = {{.kind = Kind::Grid,
                                              .columns = {{.field = u"NZP"_s,
                                                           .caption = u"№ з/п"_s,
                                                           .width = 50,
                                                           .use = {.check = 1, .print = 1}},
                                                          {.field = u"FL_NUM"_s,
                                                           .caption = u"Номер справи"_s,
                                                           .width = 100,
                                                           .use = {.check = 2, .print = 2}},
                                                          {.field = u"FL_DAT"_s,
                                                           .caption = u"Дата відкриття провадження"_s,
                                                           .width = 110,
                                                           .use = {.check = 3, .print = 3}},
                                                          {.field = u"FL_COURT"_s,
                                                           .caption = u"Найменування суду"_s,
                                                           .width = 160,
                                                           .use = {.check = 4, .print = 4}},
                                                          {.field = u"FL_PLTF"_s,
                                                           .caption = u"Позивач"_s,
                                                           .width = 140,
                                                           .use = {.check = 5, .print = 5}},
                                                          {.field = u"FL_DFDT"_s,
                                                           .caption = u"Відповідач"_s,
                                                           .width = 140,
                                                           .use = {.check = 6, .print = 6}},
                                                          {.field = u"FL_THRD"_s,
                                                           .caption = u"Третя особа"_s,
                                                           .width = 140,
                                                           .use = {.print = 7}},
                                                          {.field = u"FL_STATE"_s,
                                                           .caption = u"Стан розгляду справи"_s,
                                                           .width = 160,
                                                           .use = {.check = 8, .print = 9}}}},
                                             {.kind = Kind::Memo,
                                              .field = u"FL_SUBJ"_s,
                                              .label = u"Позовні вимоги:"_s,
                                              .use =
                                                  {.check = 7,
                                                   .checkLabel = u"Позовні вимоги"_s,
                                                   .print = 8,
                                                   .printAs = ValueKind::Memo}}},
                                .minimumSize = QSize(1100, 560),
                            },
                        .check = {.header = u"1.6. Судові справи:"_s},
                        .print = {.head = LayoutASudsprv854Head, .row = LayoutASudsprv854Row},
                        .landscape = true,
                    })));
    // Later calls skip the initialiser above and return the same object.
    return s;
}

} // namespace vz
