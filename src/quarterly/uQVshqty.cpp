/*
 * Describes the voting-share table as three reusable pieces, namely window controls, check rules
 * and a print spec, and assembles the older edition's section from them. Rules and print spec
 * refer to the table by its index in a section, which the caller passes; the controls bind by data
 * set name and need no index. The record here has Vshqty as its sole table and passes 0, while the
 * later edition's section passes its own index. A change to a piece therefore shows in both
 * editions.
 */
#include "quarterly/uQVshqty.h"

#include "framework/rules/SecuritiesRules.h"
#include "framework/files/Selection.h"
#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// Counts print whole, a nominal value with at most two decimals, thousands grouped.
const QString Count = u"#,##0"_s;
// The two # signs drop trailing zeros, so 1250.50 prints with one decimal; the 0 before the point
// keeps a zero value visible as 0.
const QString Amount = u"#,##0.##"_s;
} // namespace

// The grid and the memo name their data set outright instead of leaning on the window's default,
// so the list also works on a page beside another table's controls, as in the later edition.
QList<form::Control> TfQVshqty::votingControls()
{
    return {{.kind = Kind::Grid,
             .dataSet = u"adodsVshqty"_s,
             .columns = {{.field = u"dt_v_cp"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90},
                         {.field = u"ns_v_cp"_s, .caption = u"Номер свідоцтва про реєстрацію випуску"_s, .width = 110},
                         {.field = u"isin"_s, .caption = u"Міжнародний ідентифікаційний номер"_s, .width = 110},
                         {.field = u"kilk_cp"_s, .caption = u"Кількість акцій у випуску (шт.)"_s, .width = 100},
                         {.field = u"nv_cp"_s, .caption = u"Загальна номінальна вартість (грн)"_s, .width = 110},
                         {.field = u"nv_cp_v"_s, .caption = u"Загальна кількість голосуючих акцій (шт.)"_s,
                          .width = 110},
                         {.field = u"nv_cp_vr"_s,
                          .caption = u"Кількість голосуючих акцій, права голосу за якими обмежено (шт.)"_s,
                          .width = 140},
                         {.field = u"nv_cp_vt"_s,
                          .caption = u"Кількість голосуючих акцій, права голосу за якими за результатами обмеження "
                                     u"таких прав передано іншій особі (шт.)"_s,
                          .width = 180}}},
            {.kind = Kind::Label,
             .label = u"* Наводиться додаткова інформація, необхідна для повного і точного розкриття інформації"_s,
             .name = u"lblFootnote"_s},
            {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис*"_s, .dataSet = u"adodsVshqty"_s}};
}

QList<section::CheckRule> TfQVshqty::votingRules(int table)
{
    // OPYS has no rule, so an empty description is not reported. The ISIN rule comes from the
    // shared securities rules; the others are a field with its message text.
    QList<section::CheckRule> rules = {
        {u"dt_v_cp"_s, u"Дата реєстрації випуску"_s},
        {u"ns_v_cp"_s, u"Номер свідоцтва про реєстрацію випуску"_s},
        {u"kilk_cp"_s, u"Кількість акцій у випуску"_s},
        {u"nv_cp"_s, u"Загальна номінальна вартість"_s},
        {u"nv_cp_v"_s, u"Загальна кількість голосуючих акцій"_s},
        {u"nv_cp_vr"_s, u"Кількість голосуючих акцій, права голосу за якими обмежено"_s},
        {u"nv_cp_vt"_s,
         u"Кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі"_s},
        securities::isinRule(u"isin"_s, false),
    };
    // The rules above are written without a table and get it here in one go, the ISIN rule
    // included. The loop variable has to be a reference, or only copies would be changed. With
    // table 1, all eight rules test the second table of the section.
    for (section::CheckRule& r : rules)
        r.table = table;
    return rules;
}

section::PrintSpec TfQVshqty::votingPrint(int table)
{
    // The fields follow the columns of the row layout. Only nv_cp is a sum of money and takes
    // Amount; nv_cp_v, nv_cp_vr and nv_cp_vt share its prefix but hold numbers of shares, hence
    // Count. No closing is set, as each edition ends its landscape section in its own way.
    return {.row = LayoutQVshqtyRow,
            .fields = {{u"dt_v_cp"_s},
                       {u"ns_v_cp"_s},
                       {u"isin"_s},
                       {.field = u"kilk_cp"_s, .kind = ValueKind::Number, .pattern = Count},
                       {.field = u"nv_cp"_s, .kind = ValueKind::Number, .pattern = Amount},
                       {.field = u"nv_cp_v"_s, .kind = ValueKind::Number, .pattern = Count},
                       {.field = u"nv_cp_vr"_s, .kind = ValueKind::Number, .pattern = Count},
                       {.field = u"nv_cp_vt"_s, .kind = ValueKind::Number, .pattern = Count},
                       {u"OPYS"_s, ValueKind::Memo}},
            .table = table,
            .yearHead = LayoutQVshqtyHead};
}

// The slot, flag, item code and help topic are also read by the later edition's record, so a new
// value here changes both. The two share a slot and divide the years at NewEditionYear2: a 2009
// report gets this section, a 2010 one the other.
const section::SectionSpec& TfQVshqty::record()
{
    static const section::SectionSpec s{
        .className = u"TfQVshqty"_s,
        .slot = 17,
        .beforeYear = NewEditionYear2,
        .caption = u"10. Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права "
                   u"голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за "
                   u"результатами обмеження таких прав передано іншій особі"_s,
        .flag = u"INF_60"_s,
        .itemCode = u"SECLIM"_s,
        .helpTopic = 49,
        .tables = {{.table = u"Vshqty"_s}},
        .carry = section::CarryOver::None,
        .grid = true,
        .window =
            {
                // Latin X and two Cyrillic І, as the window has always shown it.
                .heading = u"XІІ. Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, "
                           u"права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за "
                           u"якими за результатами обмеження таких прав передано іншій особі"_s,
                .dataSet = u"adodsVshqty"_s,
                .controls = votingControls(),
                .minimumSize = QSize(980, 560),
            },
        .check = {.emptyTable = true, .rules = votingRules(0)},
        .print = [] {
            // The shared spec comes by value, so the lambda can add to its copy before the record
            // takes it, and the later edition's printout stays as it was.
            section::PrintSpec p = votingPrint(0);
            p.closing = u"\\pard\\sect\\sectd"_s; // the landscape section ends with the item
            return p;
        }(),
    };
    return s;
}

} // namespace vz
