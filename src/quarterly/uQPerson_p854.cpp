/*
 * Describes the officials section of the newer edition, taking whatever both editions share from
 * TfQPerson_p. The contents entry, the heading and the check rules come from there, while the
 * columns, the table template and the row layout are its own. Previous employment is edited in
 * three separate fields but printed as a single value. Only one of the two records applies to a
 * given report, as both are bounded by the same year constant.
 */
#include "quarterly/uQPerson_p854.h"

#include "framework/sections/RtfText.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/uQPerson_p.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

// The first call also builds the older edition's record, since five values are copied from it.
// That dependency must stay one-way: if TfQPerson_p::record() called back here, it would re-enter
// a static that is still being initialised, which is undefined behaviour.
const section::SectionSpec& TfQPerson_p854::record()
{
    // Here the absence of PO_NAME marks a table that needs upgrading, and the template comes from
    // the edition's own folder. The layout takes 7 values by position, so the three employment
    // fields must stay joined as the sixth. With a name and a position but no code, the blank part
    // is skipped and the text has one separator, not two in a row. The shared rules still test
    // PERS_OZN, although this grid has no column for it, so renaming that field affects this
    // edition too.
    static const section::SectionSpec s{
        // The same contents entry as the older edition's window.
        .className = u"TfQPerson_p854"_s,
        .slot = TfQPerson_p::record().slot,
        .fromYear = NewEditionYear2,
        .caption = TfQPerson_p::record().caption,
        .flag = TfQPerson_p::record().flag,
        .itemCode = TfQPerson_p::record().itemCode,
        .helpTopic = TfQPerson_p::record().helpTopic,
        .tables = {{.table = u"Person_p"_s, .folder = u"Quarter/854"_s, .upgradeProbe = u"PO_NAME"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window =
            {
                .dataSet = u"adodsPerson_p"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = {{.field = u"POSADA"_s, .caption = u"Посада**"_s, .width = 140},
                                          {.field = u"P_I_B"_s, .caption = u"Прізвище, ім'я, по батькові"_s,
                                           .width = 200},
                                          {.field = u"RIK"_s, .caption = u"Рік народження"_s, .width = 80},
                                          {.field = u"OSVITA"_s, .caption = u"Освіта"_s, .width = 150},
                                          {.field = u"STAGE"_s, .caption = u"Стаж роботи (років)"_s, .width = 80},
                                          {.field = u"PO_NAME"_s,
                                           .caption = u"Попередня посада|найменування підприємства"_s, .width = 180},
                                          {.field = u"PO_EDRPO"_s,
                                           .caption = u"Попередня посада|ідентифікаційний код юридичної особи"_s,
                                           .width = 130}},
                              .navigator = DbNavigator::BrowseButtons | DbNavigator::nbEdit,
                              .moveButtons = true},
                             {.kind = Kind::Memo, .field = u"PO_POSAD"_s, .label = u"Попередня посада, яку займав:"_s},
                             {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис:"_s}},
                .footnote = u"* Інформація зазначається щодо кожної посадової особи окремо\n"
                            u"** Щодо членів наглядової ради посада зазначається разом з назвою органу"_s,
                .minimumSize = QSize(980, 600),
            },
        // The kind of official and a legal entity's code are no longer reported.
        .xmlSkip = {u"PERS_OZN"_s, u"NO_PASP"_s},
        .check = {.emptyTable = true, .rules = TfQPerson_p::checkRules(true)},
        .print = {.head = TfQPerson_p::printHead,
                  .row = LayoutQPerson_p854Text,
                  .fields = {{u"POSADA"_s},
                             {u"P_I_B"_s},
                             {u"RIK"_s},
                             {u"OSVITA"_s},
                             {u"STAGE"_s},
                             // The previous employment in one text: what of it is given.
                             {.kind = ValueKind::Joined,
                              .parts = {u"PO_NAME"_s, u"PO_EDRPO"_s, u"PO_POSAD"_s},
                              .separator = u", "_s,
                              .skipBlank = true},
                             {u"OPYS"_s, ValueKind::Memo}}},
    };
    // Later calls return this same object; the values copied from the older record are not read
    // again.
    return s;
}

} // namespace vz
