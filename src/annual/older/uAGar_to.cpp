#include "annual/older/uAGar_to.h"

#include "annual/older/OlderSection.h"
#include "print/sections/OlderSecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::GridColumn;
using form::Kind;
using section::ValueKind;

// The guarantor's address of the earlier layout.
const QStringList Address{u"G_CONT"_s, u"G_OBL"_s, u"G_RAYON"_s, u"G_POST"_s, u"G_ADRES"_s, u"G_STREET"_s};

// A column in its place in the check and the printout, named in findings by `label`.
GridColumn column(const QString& field, const QString& caption, const QString& label, int place)
{
    return {.field = field, .caption = caption, .width = 120, .use = {.check = place, .checkLabel = label, .print = place}};
}

section::SectionSpec securityRecord()
{
    GridColumn kind = column(u"VYD_ZAB"_s, u"Вид забезпечення (порука/ страхування/ гарантія)"_s,
                             u"Вид забезпечення"_s, 4);
    for (const QString& word : {u"порука"_s, u"страхування"_s, u"гарантія"_s})
        kind.choices << std::pair{word, word};
    return section::declared(older::olderSection({
        .className = u"TfAGar_to"_s,
        .slot = 30,
        .caption = u"15. Інформація про забезпечення випуску боргових цінних паперів"_s,
        .flag = u"INF_26"_s,
        .helpTopic = 27,
        .tables = {{.table = u"Gar_to"_s,
                    .carrySkip = Address,
                    .upgradeProbe = u"SUM_ZAB"_s,
                    .upgradeSkip = Address,
                    .upgradeAside = u"_gar_to"_s}},
        .grid = true,
        .window = {.heading = u"XIII. Інформація про забезпечення випуску боргових цінних паперів*"_s,
                   .controls = {{.kind = Kind::Grid,
                                 .columns = {column(u"DT_VYP"_s, u"Дата реєстрації випуску"_s,
                                                    u"Дата реєстрації випуску"_s, 1),
                                             column(u"NS_VYP"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
                                                    u"Номер свідоцтва про реєстрацію випуску"_s, 2),
                                             column(u"OBS_VYP"_s, u"Обсяг випуску (грн)"_s, u"Обсяг випуску"_s, 3),
                                             kind,
                                             column(u"G_NAME"_s, u"Найменування поручителя/страховика/гаранта"_s,
                                                    u"Найменування особи гаранта"_s, 5),
                                             column(u"G_EDRPOU"_s, u"Код за ЄДРПОУ"_s,
                                                    u"Ідентифікаційний код за ЄДРПОУ гаранта"_s, 6),
                                             column(u"SUM_ZAB"_s, u"Сума забезпечення"_s, u"Сума забезпечення"_s, 7)}},
                                {.kind = Kind::Memo,
                                 .field = u"OPYS"_s,
                                 .label = u"Опис"_s,
                                 .use = {.check = 8, .print = 8, .printAs = ValueKind::Memo}}},
                   .footnote = u"* Заповнюється за кожним випуском окремо"_s,
                   .okCaption = u"Ok"_s,
                   .minimumSize = QSize(960, 600)},
        .check = {.header = u"15. Інформація про забезпечення випуску боргових цінних паперів:"_s},
        .print = {.head = LayoutAGar_toHead, .row = LayoutAGar_toRow, .closing = u"\\pard\\par"_s},
    }));
}

} // namespace

const section::SectionSpec& TfAGar_to::record()
{
    static const section::SectionSpec s = securityRecord();
    return s;
}

} // namespace vz
