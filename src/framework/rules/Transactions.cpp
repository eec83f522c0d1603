/*
 * Describes one decision on a transaction three times over: as controls to edit, as rules to check
 * and as values to print. The captions are shared, so a finding names a field much as its grid
 * column does. An edition has to pass the same `made` to all three builders, or the date of the
 * transaction would be edited without being checked or printed. Each builder keeps its own order
 * of fields.
 */
#include "framework/rules/Transactions.h"

using namespace Qt::StringLiterals;

namespace vz::transactions {

namespace {
using form::Kind;
using section::ValueKind;

// Printed amounts have their thousands grouped, unlike the grid's mask "0.#####"; both keep up to
// five decimals.
const QString Amount = u"#,##0.#####"_s;

// The captions leave out the units, which decisionControls adds to the grid titles, so findings
// read without them.
const QString DateTaken = u"Дата прийняття рішення"_s;
const QString Body = u"Найменування уповноваженого органу, що прийняв рішення"_s;
const QString Value = u"Ринкова вартість майна або послуг, що є предметом правочину"_s;
const QString Assets = u"Вартість активів емітента за даними останньої річної фінансової звітності"_s;
const QString Weight = u"Співвідношення ринкової вартості майна або послуг, що є предметом правочину, до вартості "
                       u"активів емітента за даними останньої річної фінансової звітності"_s;
} // namespace

QList<form::Control> decisionControls(const Decision& d)
{
    QList<form::GridColumn> columns = {
        {.field = u"decdt"_s, .caption = DateTaken, .width = 90},
        {.field = u"decsrc"_s, .caption = Body, .width = 160},
        {.field = u"value"_s, .caption = Value + u" (тис.грн)"_s, .width = 110, .mask = u"0.#####"_s},
        {.field = u"assets"_s, .caption = Assets + u" (тис.грн)"_s, .width = 110, .mask = u"0.#####"_s},
        {.field = u"weight"_s, .caption = Weight + u" (у відсотках)"_s, .width = 130, .mask = u"0.##########"_s}};
    if (d.made)
        columns.append({.field = u"dealdt"_s, .caption = MadeLabel, .width = 90});
    columns.append({.field = u"discldt"_s, .caption = d.placedTitle, .width = 160});
    columns.append({.field = u"disclweb"_s, .caption = d.webTitle, .width = 160});
    // This runs after the last append so that the common width reaches the optional and disclosure
    // columns as well.
    if (d.width > 0)
        for (form::GridColumn& c : columns)
            c.width = d.width;
    // No control here carries a check or print place: decisionRules and decisionFields set those
    // orders.
    return {{.kind = Kind::Grid, .columns = columns, .moveButtons = d.rowButtons, .copyButton = d.rowButtons},
            {.kind = Kind::Memo, .field = u"SUBJ"_s, .label = SubjectLabel},
            {.kind = Kind::Memo, .field = u"ZMIST"_s, .label = d.describedLabel}};
}

QList<section::CheckRule> decisionRules(bool made)
{
    // The deciding body comes after the ratio here, though it is second in the grid. The two
    // disclosure columns have no rule.
    QList<section::CheckRule> rules = {{u"decdt"_s, DateTaken},
                                       {u"value"_s, Value},
                                       {u"assets"_s, Assets},
                                       {u"weight"_s, Weight},
                                       {u"decsrc"_s, Body},
                                       {u"SUBJ"_s, SubjectLabel},
                                       {u"ZMIST"_s, u"Зміст інформації в описовій формі"_s}};
    if (made)
        rules.append({u"dealdt"_s, MadeLabel});
    return rules;
}

QList<section::PrintField> decisionFields(bool made)
{
    QList<section::PrintField> fields = {
        {.kind = ValueKind::RowNumber, .pattern = u"#,##0"_s}, // the row's counter
        {u"decdt"_s},
        {u"decsrc"_s},
        {.field = u"value"_s, .kind = ValueKind::Number, .pattern = Amount},
        {.field = u"assets"_s, .kind = ValueKind::Number, .pattern = Amount},
        {.field = u"weight"_s, .kind = ValueKind::Number, .pattern = u"#,##0.##########"_s},
        {u"SUBJ"_s, ValueKind::Memo}};
    // The date has to be added before the disclosure values to print right after the subject; it
    // makes eleven values instead of ten.
    if (made)
        fields.append({u"dealdt"_s});
    fields.append({{u"discldt"_s}, {u"disclweb"_s}, {u"ZMIST"_s, ValueKind::Memo}});
    return fields;
}

} // namespace vz::transactions
