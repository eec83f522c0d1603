/*
 * Builds one section's description as plain data, covering its table, editing window, check and
 * printout, and hands it out through record(). The window, the check rules and the print fields
 * each repeat the column names NZP and ZMVLDEPR, so a renamed column has to change in all three.
 */
#include "annual/current/uAZmdeproz.h"

#include "annual/current/PrintedWhenEmpty.h"
#include "print/sections/CapitalSecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// Serves as caption, as window heading and, behind V.1.1., as check header, so an edit here
// changes all of them.
const QString ZmdeprozCaption = u"Інформація про зміну прав власників депозитарних розписок за такими деривативними цінними "
                        u"паперами у зв'язку зі зміною прав за акціями, що є базовим активом таких деривативних "
                        u"цінних паперів"_s;

section::SectionSpec receiptsRecord()
{
    // Kept in a variable instead of returned at once, because a check flag is still set on the
    // finished record.
    section::SectionSpec s = annual854::printedWhenEmpty(section::annualSection({
        .className = u"TfAZmdeproz"_s,
        .slot = 100,
        .caption = ZmdeprozCaption,
        .itemCode = u"ZMDEPROZ"_s,
        .tables = {{.table = u"Zmdeproz"_s}},
        .carry = section::CarryOver::None,
        .grid = true,
        .window =
            {
                .heading = ZmdeprozCaption,
                .controls = {{.kind = Kind::Edit, .field = u"NZP"_s, .label = u"№ з/п"_s, .width = 120},
                             {.kind = Kind::Memo, .field = u"ZMVLDEPR"_s, .label = u"Опис"_s},
                             {.kind = Kind::Navigator}},
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(760, 480),
            },
        .check = {.header = u"V.1.1. "_s + ZmdeprozCaption + u':',
                  .rules = {{u"NZP"_s, u"№ з/п"_s}, {u"ZMVLDEPR"_s, u"Опис"_s}}},
        // Its head carries part V's and the chapter's headings: it is the first item of both.
        .print = {.head = LayoutAZmdeprozHead,
                  .row = LayoutAZmdeprozText,
                  .fields = {{u"NZP"_s}, {u"ZMVLDEPR"_s, ValueKind::Memo}}},
    }));
    // Unlike the other items of the chapter, its block stands apart from the one before it.
    s.check.leadingEmptyLine = true;
    return s;
}

} // namespace

const section::SectionSpec& TfAZmdeproz::record()
{
    // Built at the first call and shared by later ones, so the returned reference stays valid
    // while the program runs.
    static const section::SectionSpec s = receiptsRecord();
    return s;
}

} // namespace vz
