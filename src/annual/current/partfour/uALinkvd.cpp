/*
 * Describes a list item whose rows each name an internal document, with its description and web
 * address. TfALinkvd::record builds one spec over the table Linkvd: a grid shows the number and
 * name, and two memos below it hold the longer texts of the row. The spec goes through
 * partfour::partFourSection with list options, and prints through a head layout and a row layout.
 */
#include "annual/current/partfour/uALinkvd.h"

#include "annual/current/partfour/PartFour.h"
#include "print/sections/AgreementPolicyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfALinkvd::record()
{
    using form::Kind;
    // Serves as both the item's caption and the window heading, so the two cannot drift apart; it
    // must be defined before the spec that reads it.
    static const QString Caption = u"Перелік посилань на внутрішні документи особи, що розміщені на вебсайті особи"_s;
    static const QString Description = u"Опис ключових питань, які регулюються внутрішнім документом"_s;
    static const QString Address = u"URL-адреса вебсайту особи, за якою розміщено внутрішній документ"_s;
    // Check and print numbers run together here: NZP 1, NAME_VD 2, OPYS_VD 3, URL_VD 4. The second
    // argument makes the item a list and turns carrying over off, since without it last year's
    // links would be offered as this year's.
    static const section::SectionSpec s = partfour::partFourSection(
        {
            .className = u"TfALinkvd"_s,
            .slot = 99,
            .caption = Caption,
            .itemCode = u"LINKVD"_s,
            .tables = {{.table = u"Linkvd"_s}},
            .window = {.heading = Caption,
                       .controls = {{.kind = Kind::Grid,
                                     .name = u"DBGrid1"_s,
                                     .columns = {{.field = u"NZP"_s,
                                                  .caption = u"№ з/п"_s,
                                                  .width = 60,
                                                  .use = {.check = 1, .print = 1}},
                                                 {.field = u"NAME_VD"_s,
                                                  .caption = u"Назва внутрішнього документа"_s,
                                                  .width = 600,
                                                  .use = {.check = 2, .print = 2}}},
                                     .moveButtons = true,
                                     .moveWhileRows = true},
                                    partfour::memo(u"OPYS_VD"_s, Description, 3, 3),
                                    {.kind = Kind::Memo,
                                     .field = u"URL_VD"_s,
                                     .label = Address,
                                     .use = {.check = 4, .print = 4}}},
                       .minimumSize = QSize(800, 500)},
            .check = {.header = u"IV.5. Перелік посилань на внутрішні документи особи, що розміщені на вебсайті особи:"_s},
            .print = {.head = LayoutALinkvdHead, .row = LayoutALinkvdRow},
        },
        {.shape = partfour::Shape::List, .carried = false, .lead = partfour::Lead::EmptyLine});
    return s;
}

} // namespace vz
