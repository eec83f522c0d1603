/*
 * Declares the list of the issuer's dealings in its own shares: a grid with a row for each act,
 * and a memo for the description. The class adds no behaviour to Section beyond handing it this
 * declaration. The grid columns carry their own check and print places, so there is no separate
 * list of check rules to keep in step with them.
 */
#include "annual/older/uAVykup.h"

#include "annual/older/OlderSection.h"
#include "framework/rules/SecuritiesRules.h"
#include "print/sections/OlderSecuritiesLayouts.h"
#include "print/sections/SecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// Serves as the section's caption and, with a colon added, as the header of its check findings.
const QString VykupCaption = u"12. 5) інформація про викуп (продаж раніше викуплених товариством акцій) власних акцій "
                        u"протягом звітного періоду"_s;

// A column checked and printed at `place`, named in findings by `label`; a number printed by `pattern`.
form::GridColumn vykupColumn(const QString& field, const QString& caption, int place, const QString& label,
                        const QString& pattern = {})
{
    // One `place` sets the position in both the checks and the printout. Without a pattern the
    // value prints as text, as the dates and certificate numbers do; with one, such as "#,##0" for
    // KILK_AK, it prints as a number.
    return {.field = field,
            .caption = caption,
            .width = 120,
            .use = {.check = place,
                    .checkLabel = label,
                    .print = place,
                    .printAs = pattern.isEmpty() ? ValueKind::Text : ValueKind::Number,
                    .pattern = pattern}};
}

// ACTION is written out by hand because it is a choice. Its column gives only the check place, and
// its printed words, in lower case unlike those of the grid, are declared among the print fields.
section::SectionSpec vykupRecord()
{
    // The shared ending of four captions: KILK_AK, DT_AK, NS_AK and ORG_AK. The check labels are
    // written out separately and do not change with it.
    const QString acts = u", що викуплено / продано"_s;
    QList<form::GridColumn> columns = {
        vykupColumn(u"NZP"_s, u"№ з/п"_s, 1, u"Номер за порядком"_s),
        vykupColumn(u"DT_ZAR"_s, u"Дата зарахування / списання акцій на рахунок / з рахунку емітента"_s, 2,
               u"Дата зарахування акцій на рахунок емітента"_s),
        {.field = u"ACTION"_s,
         .caption = u"Вид дії викуп/продаж"_s,
         .width = 100,
         .choices = {{u"1"_s, u"Викуп"_s}, {u"2"_s, u"Продаж"_s}},
         .use = {.check = 3, .checkLabel = u"Вид дії"_s}},
        vykupColumn(u"KILK_AK"_s, u"Кількість акцій"_s + acts + u" (шт.)"_s, 4, u"Кількість акцій, що викуплено"_s,
               u"#,##0"_s),
        vykupColumn(u"FACEVAL"_s, u"Номінальна вартість (грн)"_s, 5, u"Номінальна вартість, грн."_s, u"#,##0.##"_s),
        vykupColumn(u"DT_AK"_s, u"Дата реєстрації випуску акцій"_s + acts, 6, u"Дата реєстрації випуску акцій, що викуплено"_s),
        vykupColumn(u"NS_AK"_s, u"Номер свідоцтва про реєстрацію випуску акцій"_s + acts, 7,
               u"Номер свідоцтва про реєстрацію випуску акцій, що викуплено"_s),
        vykupColumn(u"ORG_AK"_s, u"Найменування органу, що зареєстрував випуск акцій"_s + acts, 8,
               u"Найменування органу, що зареєстрував випуск акцій, що викуплено"_s),
        vykupColumn(u"CH_ST_AK"_s, u"Частка від статутного капіталу (у відсотках)"_s, 9,
               u"Частка від статутного капіталу (у відсотках)"_s, u"0.############"_s),
    };
    // Index 8 is the ninth column, CH_ST_AK, so a column inserted or removed before it requires a
    // new index. The mask repeats the print pattern, which lets the grid show as many decimals as
    // the printout.
    columns[8].mask = u"0.############"_s;
    // declared() wraps the finished spec because the places are already set in it by then. They
    // run on from the grid to the memo: 1 to 9 for the columns, 10 for DESCR.
    return section::declared(older::olderSection({
        .className = u"TfAVykup"_s,
        .slot = 19,
        .caption = VykupCaption,
        .flag = u"INF_20"_s,
        .itemCode = older::BuyBackCode,
        .helpTopic = 19,
        // A table of the earlier layout, without DESCR, is brought to the template keeping its rows.
        .tables = {{.table = u"Vykup"_s, .upgradeProbe = u"DESCR"_s, .upgradeAside = u"Vykupo"_s}},
        .carry = section::CarryOver::None, // every year starts without acts
        .grid = true,
        .window = {.controls = {{.kind = Kind::Grid, .columns = columns},
                                {.kind = Kind::Memo,
                                 .field = u"DESCR"_s,
                                 .label = u"Опис:"_s,
                                 .use = {.check = 10, .checkLabel = u"Опис"_s, .print = 10}}},
                   .minimumSize = QSize(1000, 560)},
        .check = {.header = VykupCaption + u':'},
        .print = {.head = LayoutAVykupHead,
                  .row = LayoutAVykupRow,
                  .fields = {{.field = u"ACTION"_s,
                              .kind = ValueKind::Choice,
                              .choices = {{u"1"_s, u"викуп"_s}, {u"2"_s, u"продаж"_s}},
                              .noChoice = QString()}},
                  .closing = u"\\pard\\par"_s,
                  // The last item of part X: it opens the part when no earlier one is ticked and always ends it.
                  .frame = {.group = &securities::OlderSecuritiesPart(), .closing = u"\\sect"_s}},
    }));
}

} // namespace

TfAVykup::TfAVykup(QWidget* parent) : Section(record(), parent) {}

TfAVykup::~TfAVykup() = default;

const section::SectionSpec& TfAVykup::record()
{
    // Built once, at the first call, and shared by all objects of the class.
    static const section::SectionSpec s = vykupRecord();
    return s;
}

} // namespace vz
