#include "annual/current/uAGar_to854.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/CapitalTables.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "framework/SecuritiesRules.h"
#include "print/sections/SecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// The kinds of security, stored as they are shown.
const QList<std::pair<QString, QString>> SecurityKinds = {{u"порука"_s, u"порука"_s},
                                                          {u"застава"_s, u"застава"_s},
                                                          {u"страхування"_s, u"страхування"_s},
                                                          {u"гарантія"_s, u"гарантія"_s}};

form::GridColumn column(const QString& field, const QString& caption, int place, const QString& label = {})
{
    return {
        .field = field, .caption = caption, .width = 130, .use = {.check = place, .checkLabel = label, .print = place}};
}
} // namespace

const section::SectionSpec& TfAGar_to854::record()
{
    static const section::SectionSpec s = annual854::printedWhenEmpty(section::declared(section::annualSection({
        .className = u"TfAGar_to854"_s,
        .slot = 31,
        .caption = u"Інформація про забезпечення випуску боргових цінних паперів"_s,
        .itemCode = u"GAR_TO"_s,
        .helpTopic = 19,
        .tables = {annual854::upgradedOnRead(u"Gar_to"_s)},
        .grid = true,
        .window = {.heading = u"Інформація про забезпечення випуску боргових цінних паперів*"_s,
                   .controls = {{.kind = Kind::Grid,
                                 .columns = {column(u"DT_VYP"_s, u"Дата реєстрації випуску"_s, 1),
                                             column(u"NS_VYP"_s, u"Номер свідоцтва про реєстрацію випуску"_s, 2),
                                             {.field = u"ISIN"_s,
                                              .caption = securities::IsinLabel,
                                              .width = 110,
                                              .use = {.check = 3, .rule = section::Rule::RequiredIsin, .print = 3}},
                                             column(u"OBS_VYP"_s, u"Обсяг випуску (грн)"_s, 4, u"Обсяг випуску"_s),
                                             {.field = u"VYD_ZAB"_s,
                                              .caption = u"Вид забезпечення (порука/застава/ страхування/ гарантія)"_s,
                                              .width = 150,
                                              .choices = SecurityKinds,
                                              .use = {.check = 5, .checkLabel = u"Вид забезпечення"_s, .print = 5}},
                                             column(u"G_NAME"_s, u"Найменування поручителя/страховика/гаранта"_s, 6,
                                                    u"Найменування особи гаранта"_s),
                                             column(u"G_EDRPOU"_s, u"Ідентифікаційний код юридичної особи"_s, 7,
                                                    u"Ідентифікаційний код за ЄДРПОУ гаранта"_s),
                                             column(u"SUM_ZAB"_s, u"Сума забезпечення"_s, 8)}},
                                {.kind = Kind::Memo,
                                 .field = u"OPYS"_s,
                                 .label = u"Опис"_s,
                                 .use = {.check = 9, .print = 9, .printAs = ValueKind::Memo}}},
                   .footnote = u"* Заповнюється за кожним випуском окремо"_s,
                   .minimumSize = QSize(980, 560)},
        .check = {.header = u"3.6. Інформація про забезпечення випуску боргових цінних паперів:"_s},
        .print = {.head = LayoutAGar_to854Head,
                  .row = LayoutAGar_to854Row,
                  .frame = {.group = &annual854::SecuritiesChapter()}},
        .landscape = true,
    })));
    return s;
}

} // namespace vz
