/*
 * Describes the net asset value of the funds as a grid with a memo, a list of check rules and a
 * list of print fields. The three lists name the same eight fields in the same order, each written
 * out by hand. netAssetsRecord hands them to fundSection with the title and the item's numbering,
 * then sets how last year's data comes over. record() builds this once and returns the same record
 * afterwards.
 */
#include "annual/current/uACha_fon.h"

#include "annual/current/FundSections.h"
#include "print/sections/FundLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// Serves as the caption, as the start of the window's heading and as the title given to
// fundSection, so a change here shows in each of these.
const QString Title = u"Розрахунок вартості чистих активів ФОН"_s;

// Groups thousands and prints up to three decimals, dropping zeros at the end: 1500.250 keeps two
// decimals and 1500 none. The number of certificates does not use it, because it prints as a whole
// number.
section::PrintField amount(const QString& field)
{
    return {field, ValueKind::Number, {}, {}, u"#,##0.###"_s};
}

// The columns declare no check or print places, so a field added to the grid is neither checked
// nor printed until it is also put into the rules and the print fields. The print fields have to
// keep the order that LayoutACha_fonRow expects. CHA_FON is both the item code and the name of a
// column, so take care when searching or renaming.
section::SectionSpec netAssetsRecord()
{
    // The shared first part of several column captions, bar included: three columns begin with
    // this one and two with the next. The check texts name the same two levels with a semicolon in
    // place of the bar and leave out the currency.
    const QString calculation = u"Розрахунок вартості чистих активів ФОН|"_s;
    const QString perCertificate = u"Вартість чистих активів ФОН, яка припадає на один сертифікат ФОН|"_s;
    section::SectionSpec s = annual854::fundSection(
        {
            .className = u"TfACha_fon"_s,
            .slot = 112,
            .caption = Title,
            .flag = u"INF_41"_s,
            .itemCode = u"CHA_FON"_s,
            .helpTopic = 43,
            .tables = {{.table = u"Cha_fon"_s}},
            .grid = true,
            .window =
                {
                    .heading = Title + u" (на кінець звітного періоду)"_s,
                    .controls = {{.kind = Kind::Grid,
                                  .name = u"DBGrid1"_s,
                                  .columns = {{.field = u"NAME_FON"_s, .caption = u"Назва ФОН"_s, .width = 180},
                                              {.field = u"VM_FON"_s, .caption = calculation + u"вартість майна ФОН (грн)"_s,
                                               .width = 120},
                                              {.field = u"VZ_FON"_s,
                                               .caption = calculation + u"вартість зобов'язань ФОН (грн)"_s, .width = 120},
                                              {.field = u"CHA_FON"_s, .caption = calculation + u"чисті активи ФОН (грн)"_s,
                                               .width = 120},
                                              {.field = u"KLS_FON"_s, .caption = u"Кількість сертифікатів ФОН "_s,
                                               .width = 100},
                                              {.field = u"VCS_FONZ"_s,
                                               .caption = perCertificate + u"на кінець звітного періоду (грн)"_s,
                                               .width = 130},
                                              {.field = u"VCS_FONP"_s,
                                               .caption = perCertificate + u"за попередній звітний період (грн)"_s,
                                               .width = 130}}},
                                 {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s}},
                    .okCaption = u"&OK"_s,
                    .minimumSize = QSize(1000, 520),
                },
            .check = {.rules = {{u"NAME_FON"_s, u"Назва ФОН"_s},
                                {u"VM_FON"_s, u"Розрахунок вартості чистих активів ФОН; вартість майна ФОН"_s},
                                {u"VZ_FON"_s, u"Розрахунок вартості чистих активів ФОН; вартість зобов'язань ФОН"_s},
                                {u"CHA_FON"_s, u"Розрахунок вартості чистих активів ФОН; чисті активи ФОН"_s},
                                {u"KLS_FON"_s, u"Кількість сертифікатів ФОН"_s},
                                {u"VCS_FONZ"_s, u"Вартість чистих активів ФОН, яка припадає на один сертифікат ФОН; на "
                                                u"кінець звітного періоду"_s},
                                {u"VCS_FONP"_s, u"Вартість чистих активів ФОН, яка припадає на один сертифікат ФОН; за "
                                                u"попередній звітний період"_s},
                                {u"OPYS"_s, u"Опис"_s}}},
            // The head opens a section of its own.
            .print = {.head = LayoutACha_fonHead,
                      .row = LayoutACha_fonRow,
                      .fields = {{u"NAME_FON"_s},
                                 amount(u"VM_FON"_s),
                                 amount(u"VZ_FON"_s),
                                 amount(u"CHA_FON"_s),
                                 {u"KLS_FON"_s, ValueKind::Number, {}, {}, u"#,##0"_s},
                                 amount(u"VCS_FONZ"_s),
                                 amount(u"VCS_FONP"_s),
                                 {u"OPYS"_s, ValueKind::Memo}}},
        },
        Title, u"5"_s, u"26. "_s);
    // Set on the finished record, so these two values hold whatever fundSection has put there.
    s.carry = section::CarryOver::FileCopy;
    // The whole table comes over; an earlier report without it leaves this one's, ticked.
    s.carryAlways = true;
    return s;
}

} // namespace

const section::SectionSpec& TfACha_fon::record()
{
    // Built on first use and not at load, so that Title, a file-level string, is already set when
    // the record reads it, provided the first call comes after start-up.
    static const section::SectionSpec s = netAssetsRecord();
    return s;
}

} // namespace vz
