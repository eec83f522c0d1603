/*
 * Describes the capital structure as a grid of share classes with three memos for the current row
 * beneath it. Each control states its own check and print places, with capstru854Memo doing so for
 * the memos. The record passes through annualSection, declared and printedWhenEmpty, from the
 * inside out, before one last check setting is made and the result is kept for later calls.
 */
#include "annual/current/uACapstru854.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/CapitalTables.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "print/sections/CapitalSecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// A check place of 0 means that the memo is not asked for, and its check label is then left empty;
// OBLIC is the one used this way. The label has to end with a colon, because its last character is
// cut off for the finding whatever it is.
form::Control capstru854Memo(const QString& field, const QString& label, int check, int print)
{
    // Works on a copy, since the window still shows the label with its colon.
    QString checked = label;
    checked.chop(1); // the finding names it without the label's colon
    return {
        .kind = Kind::Memo,
        .field = field,
        .label = label,
        .use = {.check = check, .checkLabel = check ? checked : QString(), .print = print, .printAs = ValueKind::Memo}};
}
} // namespace

const section::SectionSpec& TfACapstru854::record()
{
    // The lambda lets the record be changed after the wrapping calls while the static itself stays
    // const.
    static const section::SectionSpec s = [] {
        // The numbering differs from the window's order: PUBLOFR stands above RIGHOBLG but is
        // checked sixth and printed seventh, while RIGHOBLG is checked fifth and printed sixth.
        // The columns take print places 1, 2, 4 and 5; the fixed field stands for place 3, so
        // renumbering a column would shift the cells under the printed head. Masks serve the grid
        // and patterns the print: a count of 1234567 has no grouping in the mask but is grouped by
        // thousands in the pattern.
        section::SectionSpec r = annual854::printedWhenEmpty(section::declared(section::annualSection({
            .className = u"TfACapstru854"_s,
            .slot = 24,
            .caption = u"Структура капіталу"_s,
            .itemCode = u"CAPSTRU"_s,
            .tables = {annual854::upgradedOnRead(u"Capstru"_s)},
            .grid = true,
            .window =
                {.heading = u"Структура капіталу"_s,
                 .controls =
                     {{.kind = Kind::Grid,
                       .columns =
                           {{.field = u"NZP"_s, .caption = u"№ з/п"_s, .width = 60, .use = {.check = 1, .print = 1}},
                            {.field = u"TP_STOCK"_s,
                             .caption = u"Тип та/або клас акцій"_s,
                             .width = 300,
                             .use = {.check = 2, .print = 2}},
                            {.field = u"KL_STOCK"_s,
                             .caption = u"Кількість акцій (шт.)"_s,
                             .width = 140,
                             .mask = u"#"_s,
                             .use = {.check = 3,
                                     .checkLabel = u"Кількість акцій"_s,
                                     .print = 4,
                                     .printAs = ValueKind::Number,
                                     .pattern = u"#,##0"_s}},
                            {.field = u"NV_STOCK"_s,
                             .caption = u"Номінальна вартість (грн)"_s,
                             .width = 140,
                             .mask = u"0.00"_s,
                             .use = {.check = 4,
                                     .checkLabel = u"Номінальна вартість"_s,
                                     .print = 5,
                                     .printAs = ValueKind::Number,
                                     .pattern = u"#,##0.00"_s}}},
                       // Its navigator stands under the memos of the current row.
                       .navigator = 0},
                      capstru854Memo(u"PUBLOFR"_s,
                           u"Наявність публічної пропозиції та/або допуску до торгів на організованих ринках "
                           u"капіталу:"_s,
                           6, 7),
                      capstru854Memo(u"RIGHOBLG"_s, u"Права та обов'язки:"_s, 5, 6),
                      capstru854Memo(u"OBLIC"_s, u"Облік часток особи в обліковій системі часток:"_s, 0, 8),
                      {.kind = Kind::Navigator}},
                 .okCaption = u"&OK"_s,
                 .minimumSize = QSize(900, 640)},
            .check = {.header = u"II.1. Структура капіталу:"_s},
            // Its head holds the part's and the chapter's headings; no field fills the certificate's column.
            .print = {.head = LayoutACapstru854Head,
                      .row = LayoutACapstru854Row,
                      .fields = {{.kind = ValueKind::Fixed}},
                      .frame = {.group = &annual854::CapitalPart()}},
            .landscape = true,
        })));
        r.check.leadingEmptyLine = true; // its block follows an empty line of its own
        return r;
    }();
    return s;
}

} // namespace vz
