/*
 * Builds the record of the section on income by kind of activity, a single grid of four columns
 * over the Dohid_vd table. annualSection takes the settings, declared works on its result, and
 * printedWhenEmpty has the head printed even when the grid has no rows. record() keeps the result
 * and returns a reference to it.
 */
#include "annual/current/uADohid_vd.h"

#include "annual/current/PrintedWhenEmpty.h"
#include "print/sections/SecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

const section::SectionSpec& TfADohid_vd::record()
{
    // Each column carries its own places in the check and in the printed row: KVED1 has 1,
    // KVED_NM1 2, DOH_RPR 3 and PR_SDOH 4, the same for both. No separate list of rules or print
    // fields is given, so these marks are what has to change when a column is added or moved,
    // together with LayoutADohid_vdRow. PR_SDOH alone asks to be printed as a number.
    static const section::SectionSpec s = annual854::printedWhenEmpty(section::declared(section::annualSection({
        .className = u"TfADohid_vd"_s,
        .slot = 42,
        .caption = u"Інформація про розмір доходу за видами діяльності особи"_s,
        .itemCode = u"DOHID_VD"_s,
        .tables = {{.table = u"Dohid_vd"_s, .memo = false}},
        .carry = section::CarryOver::None,
        .grid = true,
        .window =
            {.heading = u"Інформація про розмір доходу за видами діяльності особи"_s,
             .controls = {{.kind = Kind::Grid,
                           .columns = {{.field = u"KVED1"_s,
                                        .caption = u"Код виду діяльності за КВЕД"_s,
                                        .width = 90,
                                        .use = {.check = 1, .print = 1}},
                                       {.field = u"KVED_NM1"_s,
                                        .caption = u"Найменування виду діяльності за КВЕД"_s,
                                        .width = 300,
                                        .use = {.check = 2, .print = 2}},
                                       {.field = u"DOH_RPR"_s,
                                        .caption = u"Розмір доходу особи від реалізації продукції (товарів, робіт, "
                                                   u"послуг), тис. грн"_s,
                                        .width = 180,
                                        .use = {.check = 3, .print = 3}},
                                       {.field = u"PR_SDOH"_s,
                                        .caption = u"Відсоткове вираження по відношенню від сукупного доходу особи за "
                                                   u"результатами звітного року"_s,
                                        .width = 200,
                                        .use = {.check = 4, .print = 4, .printAs = ValueKind::Number}}}}},
             .okCaption = u"&OK"_s,
             .minimumSize = QSize(900, 480)},
        .check = {.header = u"III.1. Інформація про розмір доходу за видами діяльності особи:"_s},
        // The head holds the part's heading itself.
        .print = {.head = LayoutADohid_vdHead, .row = LayoutADohid_vdRow},
    })));
    // The static is filled on the first call, and callers share this one const object.
    return s;
}

} // namespace vz
