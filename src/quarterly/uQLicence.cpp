/*
 * Describes the licences grid as data: one table, one window with a footnote, a check that also
 * covers the empty table, and a printout of a head and repeated rows. The columns come from
 * form::LicenceControls, to which the record passes its own wording, and the finished description
 * goes through section::declared before it is stored.
 */
#include "quarterly/uQLicence.h"

#include "framework/rules/LicenceGrid.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterGroups.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfQLicence::record()
{
    // The record lists no check rules or print fields of its own, so a column is not changed here;
    // the four texts passed to LicenceControls are what this item words for itself. IssuerGroup()
    // is stored by address, so the object it returns must live as long as this static one.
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
                .controls = form::LicenceControls({.authority = u"Державний орган, що видав"_s,
                                                   .expiry = u"Дата закінчення дії ліцензії"_s,
                                                   .authorityShown = u"Орган державної влади, що видав ліцензію"_s,
                                                   .expiryShown = u"Дата закінчення дії ліцензії (за наявності)"_s}),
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
