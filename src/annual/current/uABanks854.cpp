/*
 * Describes a grid of bank accounts together with its check and its print, as data with no
 * behaviour beyond one heading function. Each column states its own check place and print place,
 * so window, findings and printed cells come from the same entry. The record is built on the first
 * call of record() and shared afterwards.
 */
#include "annual/current/uABanks854.h"

#include "print/LayoutStyles.h"
#include "print/sections/IssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// The heading printed once above the banks' tables.
void banksHeading(QStringList& list)
{
    // Only appends, so lines already in the list stay in front of the heading.
    list << print::leftHeading(u"Банки, що обслуговують особу:"_s);
}

} // namespace

const section::SectionSpec& TfABanks854::record()
{
    // Check places run from 1 to 4 and print places from 2 to 5. Print place 1 is left to the
    // running number, the single entry in the print fields, so a column added or moved has to keep
    // clear of it and agree with LayoutABanks854Table. The first column gives the check a shorter
    // name than its caption, without the remark in brackets.
    static const section::SectionSpec s = section::declared(section::annualSection({
        .className = u"TfABanks854"_s,
        .slot = 4,
        .caption = u"Інформація про банки, що обслуговують особу"_s,
        .itemCode = u"BANKS"_s,
        .tables = {{.table = u"Banks"_s, .memo = false}},
        .grid = true,
        .window =
            {.heading = u"Інформація про банки, що обслуговують особу"_s,
             .controls = {{.kind = Kind::Grid,
                           .columns = {{.field = u"VAL_BANK"_s,
                                        .caption = u"Повне найменування банку (в т.ч. філії, відділення банку)"_s,
                                        .width = 300,
                                        .use = {.check = 1, .checkLabel = u"Повне найменування банку"_s, .print = 2}},
                                       {.field = u"VAL_COD"_s,
                                        .caption = u"Ідентифікаційний код юридичної особи"_s,
                                        .width = 150,
                                        .use = {.check = 2, .print = 3}},
                                       {.field = u"VAL_RAH"_s,
                                        .caption = u"Поточний рахунок за стандартом IBAN"_s,
                                        .width = 260,
                                        .use = {.check = 3, .print = 4}},
                                       {.field = u"VAL_VAL"_s,
                                        .caption = u"Валюта рахунку"_s,
                                        .width = 120,
                                        .use = {.check = 4, .print = 5}}}}},
             .minimumSize = QSize(900, 480)},
        .check = {.header = u"1.4. Банки, що обслуговують особу:"_s,
                  .emptyText = u"   Інформація про банки, що обслуговують особу, не заповнена"_s},
        // One heading, then each bank a table of its own under its running number.
        .print = {.head = banksHeading,
                  .row = LayoutABanks854Table,
                  .fields = {{.kind = ValueKind::RowNumber, .pattern = u"0"_s}}},
    }));
    return s;
}

} // namespace vz
