#include "quarterly/uQOblig.h"

#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/SecuritiesGroup.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

const QList<std::pair<QString, QString>> BondTypes = {
    {u"1"_s, u"відсоткові"_s}, {u"2"_s, u"цільові"_s}, {u"3"_s, u"дисконтні"_s}};
} // namespace

const section::SectionSpec& TfQOblig::record()
{
    static const section::SectionSpec s{
        .className = u"TfQOblig"_s,
        .slot = 10,
        .caption = u"2) Інформація про облігації емітента"_s,
        .flag = u"INF_14"_s,
        .itemCode = u"OBLIG"_s,
        .helpTopic = 29,
        .tables = {{.table = u"Oblig"_s, .carryFrom = {u"Oblig"_s, u"Oblig_z"_s}, .upgradeProbe = u"ISIN"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window =
            {
                .heading = u"2. Інформація про облігації емітента*"_s,
                .dataSet = u"adodsOblig"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = {{.field = u"dt_obl"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90},
                                          {.field = u"ns_obl"_s, .caption = u" Номер свідоцтва про реєстрацію випуску"_s,
                                           .width = 110},
                                          {.field = u"org_obl"_s,
                                           .caption = u"Найменування органу, що зареєстрував випуск"_s, .width = 160},
                                          {.field = u"isin"_s, .caption = u"Міжнародний ідентифікаційний номер"_s,
                                           .width = 110},
                                          {.field = u"typ_obl"_s, .caption = u"Облігації (відсоткові, цільові, дисконтні)"_s,
                                           .width = 110, .choices = BondTypes},
                                          {.field = u"nv_obl"_s, .caption = u"Номінальна вартість (грн.)"_s, .width = 90},
                                          {.field = u"kl_obl"_s, .caption = u"Кількість у випуску (шт.)"_s, .width = 90},
                                          {.field = u"fi_stock"_s, .caption = u"Форма існування та форма випуску"_s,
                                           .width = 140, .classifier = u"total_form_cp_1160"_s},
                                          {.field = u"znv_obl"_s, .caption = u"Загальна номінальна вартість (грн.)"_s,
                                           .width = 100},
                                          {.field = u"pr_obl"_s, .caption = u"Процентна ставка (у відсотках)"_s, .width = 90},
                                          {.field = u"term_obl"_s, .caption = u"Термін виплати процентів"_s, .width = 110,
                                           .shownCaption = u"Строк виплати процентів"_s},
                                          {.field = u"sum_doh"_s,
                                           .caption = u"Сума виплаченого процентного доходу у звітному періоді (грн.)"_s,
                                           .width = 120},
                                          {.field = u"dt_p_obl"_s, .caption = u"Дата погашення облігацій"_s, .width = 90}}},
                             {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s}},
                .footnote = u"* Інформація зазначається за кожним випуском"_s,
                .minimumSize = QSize(980, 560),
            },
        .check = {.header = u"5. 2) Інформація про облігації емітента"_s,
                  .emptyTable = true,
                  .rules = {{u"dt_obl"_s, u"Дата реєстрації випуску"_s},
                            {u"ns_obl"_s, u"Номер свідоцтва про реєстрацію випуску"_s},
                            {u"org_obl"_s, u"Найменування органу, що зареєстрував випуск"_s},
                            {u"typ_obl"_s, u"Облігації (відсоткові; цільові; дисконтні)"_s},
                            {u"nv_obl"_s, u"Номінальна вартість (грн.)"_s},
                            {u"kl_obl"_s, u"Кількість у випуску (штук)"_s},
                            {u"fi_stock"_s, u"Форма існування та форма випуску"_s},
                            {u"znv_obl"_s, u"Загальна номінальна вартість (грн.)"_s},
                            {u"pr_obl"_s, u"Процентна ставка (у відсотках)"_s},
                            {u"term_obl"_s, u"Термін виплати процентів"_s},
                            {u"sum_doh"_s, u"Сума виплаченого процентного доходу за звітний період"_s},
                            {u"dt_p_obl"_s, u"Дата погашення облігацій"_s},
                            {u"isin"_s, u"Міжнародний ідентифікаційний номер"_s, section::Rule::Isin},
                            {u"OPYS"_s, u"Опис"_s}}},
        .print = {.head = LayoutQObligHead,
                  .row = LayoutQObligRow,
                  .fields = {{u"dt_obl"_s},
                             {u"ns_obl"_s},
                             {u"org_obl"_s},
                             {u"isin"_s},
                             {u"typ_obl"_s, ValueKind::Choice, {}, BondTypes},
                             {u"nv_obl"_s, ValueKind::Number},
                             {u"kl_obl"_s, ValueKind::Number},
                             {u"fi_stock"_s, ValueKind::Classifier, u"total_form_cp_1160"_s},
                             {u"znv_obl"_s, ValueKind::Number},
                             {u"pr_obl"_s, ValueKind::Number},
                             {u"term_obl"_s},
                             {u"sum_doh"_s, ValueKind::Number},
                             {u"dt_p_obl"_s},
                             {u"OPYS"_s, ValueKind::Memo}}},
    };
    return s;
}

TfQOblig::TfQOblig(QWidget* parent) : Section(record(), parent) {}

TfQOblig::~TfQOblig() = default;

void TfQOblig::framePrint(QStringList& list)
{
    // The first ticked securities item opens their landscape section with the group heading.
    if (!context().ticked(u"PAPERY_A"_s) && !list.isEmpty())
        list.first().prepend(SecuritiesGroupOpening() + u' ');
    list.append(u"\\pard\\par"_s);
    if (!context().ticked(u"PAPER_DR"_s) && !context().ticked(u"POHID_CP"_s))
        list.append(u"\\sect\\sectd"_s);
}

} // namespace vz
