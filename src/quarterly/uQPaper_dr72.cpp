#include "quarterly/uQPaper_dr72.h"

#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/SecuritiesGroup.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

const section::SectionSpec& TfQPaper_dr72::record()
{
    static const section::SectionSpec s{
        .className = u"TfQPaper_dr72"_s,
        .slot = 11,
        .caption = u"3) Інформація про інші цінні папери, випущені емітентом"_s,
        .flag = u"INF_15"_s,
        .itemCode = u"PAPER_DR"_s,
        .helpTopic = 29,
        .tables = {{.table = u"Paper_dr"_s, .upgradeProbe = u"ISIN"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window =
            {
                .heading = u"3. Інформація про інші цінні папери, випущені емітентом*"_s,
                .dataSet = u"adodsPaper_dr"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = {{.field = u"dt_pap"_s, .caption = u"Дата випуску"_s, .width = 90},
                                          {.field = u"vid_pap"_s,
                                           .caption = u"Вид цінних паперів"_s,
                                           .width = 200,
                                           .classifier = u"total_typ_cp"_s},
                                          {.field = u"or_pap"_s,
                                           .caption = u"Найменування органу, що зареєстрував випуск"_s,
                                           .width = 180},
                                          {.field = u"isin"_s,
                                           .caption = u"Міжнародний ідентифікаційний номер"_s,
                                           .width = 120},
                                          {.field = u"obs_pap"_s, .caption = u"Обсяг випуску "_s, .width = 110},
                                          {.field = u"rozm_pap"_s,
                                           .caption = u"Обсяг розміщених цінних паперів на звітну дату (грн.)"_s,
                                           .width = 150}}},
                             {.kind = Kind::Memo, .field = u"UMOV_PAP"_s, .label = u"Умови обігу та погашення:"_s},
                             {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис:"_s}},
                .footnote = u"* Інформація зазначається за кожним випуском"_s,
                .minimumSize = QSize(980, 600),
            },
        .check = {.header = u"5. 3) Інформація про інші цінні папери, випущені емітентом"_s,
                  .emptyTable = true,
                  .rules = {{u"dt_pap"_s, u"Дата випуску"_s},
                            {u"vid_pap"_s, u"Вид цінних паперів"_s},
                            {u"or_pap"_s, u"Найменування органу, що зареєстрував випуск"_s},
                            {u"isin"_s, u"Міжнародний ідентифікаційний номер"_s, section::Rule::Isin},
                            {u"obs_pap"_s, u"Обсяг випуску (грн)"_s},
                            {u"rozm_pap"_s, u"Обсяг розміщених цінних паперів на звітну дату (грн)"_s},
                            {u"UMOV_PAP"_s, u"Умови обігу та погашення"_s},
                            {u"OPYS"_s, u"Опис"_s}}},
        .print = {.head = LayoutQPaper_dr72Head,
                  .row = LayoutQPaper_dr72Row,
                  .fields = {{u"dt_pap"_s},
                             {u"vid_pap"_s, ValueKind::Classifier, u"total_typ_cp"_s},
                             {u"or_pap"_s},
                             {u"isin"_s},
                             {u"obs_pap"_s, ValueKind::Number},
                             {u"rozm_pap"_s, ValueKind::Number},
                             {u"UMOV_PAP"_s, ValueKind::Memo},
                             {u"OPYS"_s, ValueKind::Memo}}},
    };
    return s;
}

TfQPaper_dr72::TfQPaper_dr72(QWidget* parent) : Section(record(), parent) {}

TfQPaper_dr72::~TfQPaper_dr72() = default;

void TfQPaper_dr72::framePrint(QStringList& list)
{
    // Opens the securities section when no earlier securities item did, and closes it when the
    // derivatives do not follow.
    if (!AnyTicked(context(), {u"PAPERY_A"_s, u"OBLIG"_s}) && !list.isEmpty())
        list.first().prepend(SecuritiesGroupOpening() + u' ');
    list.append(u"\\pard\\par"_s);
    if (!context().ticked(u"POHID_CP"_s))
        list.append(u"\\sect\\sectd"_s);
}

} // namespace vz
