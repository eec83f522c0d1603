/*
 * Builds, once, the declarative record of the penalties section and hands out a reference to it.
 * The window, the checks and the printout are described in one place: each grid column and memo
 * carries its own check and print numbers in .use, so the record holds no separate rule or field
 * list. The finished description passes from the inside out through annualSection, then declared,
 * then printedWhenEmpty. There is no class behind it and no state besides the one static record.
 */
#include "annual/current/uAShtraf854.h"

#include "annual/current/PrintedWhenEmpty.h"
#include "print/sections/CourtCaseLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

// The .use numbers form two independent sequences over the same controls. Print runs 1 to 7
// without a gap: NZP, SF_NUM, SF_DATE, SF_BODY, SF_KIND, then the memos SF_NSC and SF_EXEC. Check
// runs 1 to 4: NZP, SF_BODY, SF_KIND, SF_EXEC; the number, the date and the ground carry no check
// number. A new column therefore needs a number in each sequence it joins, and the later ones
// shifted. Where a checkLabel stands, it gives the check a wording other than the long caption, as
// with SF_KIND.
const section::SectionSpec& TfAShtraf854::record()
{
    // The local static is initialised on the first call, and the language guarantees that this
    // happens once even with several threads. The returned reference stays valid until the program
    // ends, so callers may keep it but cannot change it. The two memos are marked ValueKind::Memo
    // for print, since they hold free text rather than short cell values.
    static const section::SectionSpec s =
        annual854::printedWhenEmpty(
            section::declared(
                section::annualSection(
                    {
                        .className = u"TfAShtraf854"_s,
                        .slot = 7,
                        .caption = u"Штрафні санкції щодо особи"_s,
                        .itemCode = u"SHTRAF"_s,
                        .tables = {{.table = u"Shtraf"_s, .upgradeProbe = u"SF_NSC"_s, .upgradeAside = u"Shtrafo"_s}},
                        .carry = section::CarryOver::None,
                        .grid = true,
                        .window =
                            {
                                .heading = u"Штрафні санкції щодо особи*"_s,
                                .controls = {{.kind = Kind::Grid,
                                              .columns = {{.field = u"NZP"_s,
                                                           .caption = u"№ з/п"_s,
                                                           .width = 50,
                                                           .use = {.check = 1, .print = 1}},
                                                          {.field = u"SF_NUM"_s,
                                                           .caption =
                                                               u"Номер рішення, яким накладено штрафну санкцію"_s,
                                                           .width = 150,
                                                           .use = {.print = 2}},
                                                          {.field = u"SF_DATE"_s,
                                                           .caption = u"Дата рішення, яким накладено штрафну санкцію"_s,
                                                           .width = 150,
                                                           .use = {.print = 3}},
                                                          {.field = u"SF_BODY"_s,
                                                           .caption = u"Орган, який наклав штрафну санкцію"_s,
                                                           .width = 200,
                                                           .use = {.check = 2, .print = 4}},
                                                          {.field = u"SF_KIND"_s,
                                                           .caption =
                                                               u"Суть санкції (та її розмір, якщо застосовується)"_s,
                                                           .width = 240,
                                                           .use =
                                                               {.check = 3,
                                                                .checkLabel = u"Вид стягнення"_s,
                                                                .print = 5}}}},
                                             {.kind = Kind::Memo,
                                              .field = u"SF_NSC"_s,
                                              .label =
                                                  u"Підстава для накладення санкції (з посиланням на відповідні норми законодавства):"_s,
                                              .use = {.print = 6, .printAs = ValueKind::Memo}},
                                             {.kind = Kind::Memo,
                                              .field = u"SF_EXEC"_s,
                                              .label = u"Інформація про виконання:"_s,
                                              .use =
                                                  {.check = 4,
                                                   .checkLabel = u"Інформація про виконання"_s,
                                                   .print = 7,
                                                   .printAs = ValueKind::Memo}}},
                                .footnote = u"* Зазначається за наявності штрафної санкції в розмірі, який перевищує 1000 грн."_s,
                                .minimumSize = QSize(1000, 620),
                            },
                        .check = {.header = u"1.7. Штрафні санкції щодо особи:"_s},
                        .print = {.head = LayoutAShtraf854Head, .row = LayoutAShtraf854Row},
                        .landscape = true,
                    })));
    return s;
}

} // namespace vz
