#include "quarterly/Transactions.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

const QString Amount = u"#,##0.#####"_s;
} // namespace

section::SectionSpec transactionRecord(const TransactionTexts& t)
{
    return {
        .className = t.className,
        .slot = t.slot,
        .caption = t.caption,
        .flag = t.flag,
        .itemCode = t.itemCode,
        .helpTopic = t.helpTopic,
        .tables = {{.table = t.table, .upgradeProbe = u"DISCLDT"_s}},
        .carry = section::CarryOver::None, // transactions are never taken over from an earlier report
        .grid = true,
        .window =
            {
                .heading = t.heading,
                .controls = {{.kind = Kind::Grid,
                              .columns = {{.field = u"decdt"_s, .caption = u"Дата прийняття рішення"_s, .width = 90},
                                          {.field = u"decsrc"_s,
                                           .caption = u"Найменування уповноваженого органу, що прийняв рішення"_s,
                                           .width = 160},
                                          {.field = u"value"_s,
                                           .caption = u"Ринкова вартість майна або послуг, що є предметом правочину (тис.грн)"_s,
                                           .width = 110, .mask = u"0.#####"_s},
                                          {.field = u"assets"_s,
                                           .caption = u"Вартість активів емітента за даними останньої річної фінансової звітності (тис.грн)"_s,
                                           .width = 110, .mask = u"0.#####"_s},
                                          {.field = u"weight"_s,
                                           .caption = u"Співвідношення ринкової вартості майна або послуг, що є предметом правочину, до вартості активів емітента за даними останньої річної фінансової звітності (у відсотках)"_s,
                                           .width = 130, .mask = u"0.##########"_s},
                                          {.field = u"dealdt"_s, .caption = u"Дата вчинення правочину"_s, .width = 90},
                                          // The regulator's page address (disclcom) is no longer shown: the
                                          // column shows the date of placing instead.
                                          {.field = u"discldt"_s, .caption = t.placedTitle, .width = 160},
                                          {.field = u"disclweb"_s, .caption = t.webTitle, .width = 160}},
                              .moveButtons = true,
                              .copyButton = true},
                             {.kind = Kind::Memo, .field = u"SUBJ"_s, .label = u"Предмет правочину"_s},
                             {.kind = Kind::Memo, .field = u"ZMIST"_s, .label = u"Опис**"_s}},
                .footnote = u"* Заповнюється емітентами - акціонерними товариствами\n"_s + t.footnote,
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(1000, 640),
            },
        .xmlSkip = {u"DISCLCOM"_s},
        .check = {.header = t.checkHeader,
                  .emptyTable = true,
                  .rules = {{u"decdt"_s, u"Дата прийняття рішення"_s},
                            {u"value"_s, u"Ринкова вартість майна або послуг, що є предметом правочину"_s},
                            {u"assets"_s, u"Вартість активів емітента за даними останньої річної фінансової звітності"_s},
                            {u"weight"_s,
                             u"Співвідношення ринкової вартості майна або послуг, що є предметом правочину, до вартості активів емітента за даними останньої річної фінансової звітності"_s},
                            {u"decsrc"_s, u"Найменування уповноваженого органу, що прийняв рішення"_s},
                            {u"SUBJ"_s, u"Предмет правочину"_s},
                            {u"ZMIST"_s, u"Зміст інформації в описовій формі"_s},
                            {u"dealdt"_s, u"Дата вчинення правочину"_s},
                            // The scheme is compared as typed: a capitalised one is warned about too.
                            {.field = u"disclweb"_s, .label = t.webCaption, .rule = section::Rule::WebAddress}}},
        .print = {.row = t.printRow,
                  .fields = {{.kind = ValueKind::RowNumber, .pattern = u"#,##0"_s}, // the row's counter
                             {u"decdt"_s},
                             {u"decsrc"_s},
                             {u"value"_s, ValueKind::Number, {}, {}, Amount},
                             {u"assets"_s, ValueKind::Number, {}, {}, Amount},
                             {u"weight"_s, ValueKind::Number, {}, {}, u"#,##0.##########"_s},
                             {u"SUBJ"_s, ValueKind::Memo},
                             {u"dealdt"_s},
                             {u"discldt"_s},
                             {u"disclweb"_s},
                             {u"ZMIST"_s, ValueKind::Memo}},
                  .yearHead = t.printHead,
                  .closing = t.closing,
                  .frame = t.frame},
    };
}

} // namespace vz
