#include "quarterly/uQGar_to.h"

#include "framework/SecuritiesRules.h"
#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// The kinds of security, stored as they are shown.
const QList<std::pair<QString, QString>> SecurityKinds = {
    {u"порука"_s, u"порука"_s}, {u"страхування"_s, u"страхування"_s}, {u"гарантія"_s, u"гарантія"_s}};
} // namespace

const section::SectionSpec& TfQGar_to::record()
{
    static const section::SectionSpec s = section::declared({
        .className = u"TfQGar_to"_s,
        .slot = 18,
        .caption = u"11. Інформація про забезпечення випуску боргових цінних паперів"_s,
        .flag = u"INF_57"_s,
        .itemCode = u"GAR_TO"_s,
        .helpTopic = 47,
        .tables = {{.table = u"Gar_to"_s, .upgradeProbe = u"ISIN"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        // Each field once: its column, its rule's place in the check, its place in the printout;
        // every field prints as its text, amounts exactly as typed.
        .window =
            {
                .heading = u"XІІІ. Інформація про забезпечення випуску боргових цінних паперів*"_s,
                .dataSet = u"adodsGar_to"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = {{.field = u"DT_VYP"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90,
                                           .use = {.check = 1, .print = 1}},
                                          {.field = u"NS_VYP"_s, .caption = u"Номер свідоцтва про реєстрацію випуску"_s,
                                           .width = 110,
                                           .use = {.check = 2, .print = 2}},
                                          {.field = u"ISIN"_s, .caption = u"Міжнародний ідентифікаційний номер"_s,
                                           .width = 110,
                                           .use = {.check = 3, .print = 3}},
                                          {.field = u"OBS_VYP"_s, .caption = u"Обсяг випуску (грн)"_s, .width = 100,
                                           .use = {.check = 4, .checkLabel = u"Обсяг випуску"_s, .print = 4}},
                                          {.field = u"VYD_ZAB"_s,
                                           .caption = u"Вид забезпечення (порука/ страхування/ гарантія)"_s, .width = 130,
                                           .choices = SecurityKinds,
                                           .use = {.check = 5, .checkLabel = u"Вид забезпечення"_s, .print = 5}},
                                          {.field = u"G_NAME"_s, .caption = u"Найменування поручителя/страховика/гаранта"_s,
                                           .width = 200,
                                           .use = {.check = 6, .checkLabel = u"Найменування особи гаранта"_s, .print = 6}},
                                          {.field = u"G_EDRPOU"_s, .caption = u"Ідентифікаційний код юридичної особи"_s,
                                           .width = 110,
                                           .use = {.check = 7,
                                                   .checkLabel = u"Ідентифікаційний код за ЄДРПОУ гаранта"_s,
                                                   .print = 7}},
                                          {.field = u"SUM_ZAB"_s, .caption = u"Сума забезпечення"_s, .width = 100,
                                           .use = {.check = 8, .print = 8}}}},
                             {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s,
                              .use = {.check = 10, .print = 9, .printAs = ValueKind::Memo}}},
                .footnote = u"* Заповнюється за кожним випуском окремо"_s,
                .minimumSize = QSize(980, 560),
            },
        // The ISIN's form is checked after its presence and the other fields.
        .check = {.header = u"11. Інформація про забезпечення випуску боргових цінних паперів:"_s,
                  .leadingEmptyLine = false,
                  .emptyTable = true,
                  .rules = {securities::isinRule(u"ISIN"_s, false)}},
        .print = {.head = LayoutQGar_toHead, .row = LayoutQGar_toRow, .closing = u"\\pard\\par"_s},
    });
    return s;
}

} // namespace vz
