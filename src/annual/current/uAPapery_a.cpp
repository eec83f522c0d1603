/*
 * Describes a section of share issues that serves reports of the current edition and older ones
 * alike. Ten grid columns and a memo take places 1 to 11, the same number ordering a field in the
 * check and in the printed row. What differs by report year, that is labels, classifiers and the
 * print frame, is held as data beside the field or layout it replaces, so no branch on the year
 * stands here. The record is built on the first call of record() and then shared.
 */
#include "annual/current/uAPapery_a.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "framework/rules/SecuritiesRules.h"
#include "print/sections/SecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// Describes a column printed as a number. The three callers' needs differ in the pattern: the
// values in hryvnias allow up to three decimals, the share count none, the percentage up to
// twelve. The label is passed without the unit the caption carries: place 7 shows "Номінальна
// вартість (грн)" in the grid and "Номінальна вартість" in the check.
form::FieldUse paperyANumber(int place, const QString& label, const QString& pattern)
{
    // Designated members must follow the order in which FieldUse declares them, or the code does
    // not compile. The ones left out, such as the rule and the older classifiers, keep their
    // defaults, so a numeric column that needs one of these has to be written out in full.
    return {.check = place, .checkLabel = label, .print = place, .printAs = ValueKind::Number, .pattern = pattern};
}
} // namespace

// Callers get a reference to one object that lasts until the program ends, so they may hold on to
// it. It is const and shared: a setting that depends on the report at hand has to be expressed as
// data in the record, not changed in it.
const section::SectionSpec& TfAPapery_a::record()
{
    // The older settings are keyed by year. For kd_stock the older label reaches up to 2008, so a
    // 2009 report already shows the ISIN label. The type column has classifiers for 2008 and for
    // 2009, the form column one for 2009; a 2010 report uses the column's own classifier. The
    // percentage has the same pattern as edit mask and print pattern, and both must change
    // together: a third of the capital, 33.333333333333, keeps its twelve decimals on screen and
    // on paper. The older frame takes its group and its opening text from the same part, so the
    // two cannot disagree.
    static const section::SectionSpec s = annual854::printedWhenEmpty(section::declared(section::annualSection({
        .className = u"TfAPapery_a"_s,
        .slot = 26,
        .caption = u"Інформація про випуски акцій особи"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_17"_s,
        .itemCode = u"PAPERY_A"_s,
        .helpTopic = 12,
        .tables = {{.table = u"Papery_a"_s}},
        .grid = true,
        .window = {.heading = u"Інформація про випуски акцій особи*"_s,
                   .controls = {{.kind = Kind::Grid,
                                 .columns = {{.field = u"dt_stock"_s,
                                              .caption = u"Дата реєстрації випуску"_s,
                                              .width = 90,
                                              .use = {.check = 1, .print = 1}},
                                             {.field = u"ns_stock"_s,
                                              .caption = u"Номер свідоцтва про реєстрацію випуску"_s,
                                              .width = 110,
                                              .use = {.check = 2, .print = 2}},
                                             {.field = u"or_stock"_s,
                                              .caption = u"Найменування органу, що зареєстрував випуск"_s,
                                              .width = 160,
                                              .use = {.check = 3, .print = 3}},
                                             {.field = u"kd_stock"_s,
                                              .caption = securities::IsinLabel,
                                              .width = 110,
                                              .use = {.check = 4,
                                                      .print = 4,
                                                      .olderLabelUpTo = 2008,
                                                      .olderLabel = u"Код цінного папера"_s}},
                                             {.field = u"tp_stock"_s,
                                              .caption = u"Тип цінного папера"_s,
                                              .width = 160,
                                              .classifier = u"total_typ_cp"_s,
                                              .kdLike = securities::ShareTypes(),
                                              // An older report opened, not made in this run,
                                              // names its types as that edition did.
                                              .use = {.check = 5,
                                                      .print = 5,
                                                      .olderClassifiers = {{2008, u"a_typ_cp1598"_s, true},
                                                                           {2009, u"a_typ_cp"_s}}}},
                                             {.field = u"fi_stock"_s,
                                              .caption = u"Форма існування та форма випуску"_s,
                                              .width = 140,
                                              .classifier = u"total_form_cp_1160"_s,
                                              .use = {.check = 6,
                                                      .print = 6,
                                                      .olderClassifiers = {{2009, u"a_fisn_cp"_s}}}},
                                             {.field = u"nv_stock"_s,
                                              .caption = u"Номінальна вартість (грн)"_s,
                                              .width = 90,
                                              .use = paperyANumber(7, u"Номінальна вартість"_s, u"#,##0.###"_s)},
                                             {.field = u"kl_stock"_s,
                                              .caption = u"Кількість акцій (шт.)"_s,
                                              .width = 90,
                                              .use = paperyANumber(8, u"Кількість акцій"_s, u"#,##0"_s)},
                                             {.field = u"sm_stock"_s,
                                              .caption = u"Загальна номінальна вартість (грн)"_s,
                                              .width = 100,
                                              .use = paperyANumber(9, u"Загальна номінальна вартість"_s, u"#,##0.###"_s)},
                                             {.field = u"pr_stock"_s,
                                              .caption = u"Частка у статутному капіталі (у відсотках)"_s,
                                              .width = 100,
                                              .mask = u"0.############"_s,
                                              .use = paperyANumber(10, u"Частка у статутному капіталі"_s,
                                                            u"0.############"_s)}}},
                                {.kind = Kind::Memo,
                                 .field = u"OPYS"_s,
                                 .label = u"Опис"_s,
                                 .use = {.check = 11, .print = 11, .printAs = ValueKind::Memo}}},
                   .footnote = u"* Інформація зазначається за кожним випуском"_s,
                   .okCaption = u"&OK"_s,
                   .minimumSize = QSize(980, 560)},
        .check = {.header = u"II.3.1. Інформація про випуски акцій особи:"_s},
        // Its head holds chapter 3's heading.
        .print = {.head = LayoutAPapery_aHead,
                  .row = LayoutAPapery_aRow,
                  .frame = {.group = &annual854::SecuritiesChapter()},
                  // An older report's share issues open its part X, and close it when no later
                  // member is ticked.
                  .olderFrame = section::PrintFrame{.group = &securities::OlderSecuritiesPart(),
                                                    .before = {securities::OlderSecuritiesPart().opening},
                                                    .closing = u"\\sect "_s}},
        .landscape = true,
    })));
    return s;
}

} // namespace vz
