#include "annual/older/uADeals.h"

#include "annual/older/OlderSection.h"
#include "print/sections/DealLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::GridColumn;
using form::Kind;
using section::ValueKind;

// What the two sections differ in.
struct Deal {
    QString className;
    int slot;
    QString caption;
    QString flag;
    QString table;
    QString aside;
    int helpTopic;
    section::LayoutFn head;
    section::LayoutFn row;
};

// Chapter XII of the older report, by its items 22 to 29 (their classes name them): a member none
// of whose earlier members is ticked opens the chapter.
const section::PrintGroup& chapterXII()
{
    static const section::PrintGroup g{
        .opening = u"\\pard\\nowidctlpar\\qc\\b\\fs28 XII. Інформація про господарську та фінансову діяльність "
                   u"емітента\\par "_s,
        .members = {u"TfAOsn_zasb"_s, u"TfAChaktivy"_s, u"TfAZobovyaz"_s, u"TfAObs_prod"_s, u"TfACvrp"_s,
                    u"TfADeal_ba"_s, u"TfADeal_bc"_s, u"TfADeal_wi"_s}};
    return g;
}

const QString Amount = u"#,##0.#####"_s;

GridColumn column(const QString& field, const QString& caption, const QString& mask = {})
{
    return {.field = field, .caption = caption, .width = 130, .mask = mask};
}

section::SectionSpec dealRecord(const Deal& d)
{
    section::SectionSpec s = older::olderSection({
        .className = d.className,
        .slot = d.slot,
        .caption = d.caption,
        .flag = d.flag,
        .itemCode = d.className,
        .helpTopic = d.helpTopic,
        .tables = {{.table = d.table, .upgradeAside = d.aside}},
        .carry = section::CarryOver::None, // decisions are never taken over from an earlier report
        .grid = true,
        .window =
            {.heading = d.caption,
             .controls = {{.kind = Kind::Grid,
                           .columns = {column(u"decdt"_s, u"Дата прийняття рішення"_s),
                                       column(u"decsrc"_s, u"Найменування уповноваженого органу, що прийняв рішення"_s),
                                       column(u"value"_s,
                                              u"Ринкова вартість майна або послуг, що є предметом правочину (тис.грн)"_s,
                                              u"0.#####"_s),
                                       column(u"assets"_s,
                                              u"Вартість активів емітента за даними останньої річної фінансової "
                                              u"звітності (тис.грн)"_s,
                                              u"0.#####"_s),
                                       column(u"weight"_s,
                                              u"Співвідношення ринкової вартості майна або послуг, що є предметом "
                                              u"правочину, до вартості активів емітента за даними останньої річної "
                                              u"фінансової звітності (у відсотках)"_s,
                                              u"0.##########"_s),
                                       column(u"discldt"_s, u"Дата розміщення особливої інформації в "
                                                            u"загальнодоступній інформаційній базі даних Комісії"_s),
                                       column(u"disclweb"_s, u"Веб-сайт товариства, на якому розміщена інформація"_s)}},
                          {.kind = Kind::Memo, .field = u"SUBJ"_s, .label = u"Предмет правочину"_s},
                          {.kind = Kind::Memo, .field = u"ZMIST"_s, .label = u"Зміст інформації**"_s}},
             .footnote = u"* Заповнюється емітентами - акціонерними товариствами\n** Наводиться додаткова "
                         u"інформація, необхідна для повного і точного розкриття інформації"_s,
             .okCaption = u"Ok"_s,
             .minimumSize = QSize(1000, 640)},
        .check = {.header = d.caption,
                  .rules = {{u"decdt"_s, u"Дата прийняття рішення"_s},
                            {u"value"_s, u"Ринкова вартість майна або послуг, що є предметом правочину"_s},
                            {u"assets"_s, u"Вартість активів емітента за даними останньої річної фінансової звітності"_s},
                            {u"weight"_s,
                             u"Співвідношення ринкової вартості майна або послуг, що є предметом правочину, до вартості "
                             u"активів емітента за даними останньої річної фінансової звітності"_s},
                            {u"decsrc"_s, u"Найменування уповноваженого органу, що прийняв рішення"_s},
                            {u"SUBJ"_s, u"Предмет правочину"_s},
                            {u"ZMIST"_s, u"Зміст інформації в описовій формі"_s}}},
        .print = {.head = d.head,
                  .row = d.row,
                  .fields = {{.kind = ValueKind::RowNumber, .pattern = u"#,##0"_s},
                             {u"decdt"_s},
                             {u"decsrc"_s},
                             {.field = u"value"_s, .kind = ValueKind::Number, .pattern = Amount},
                             {.field = u"assets"_s, .kind = ValueKind::Number, .pattern = Amount},
                             {.field = u"weight"_s, .kind = ValueKind::Number, .pattern = u"#,##0.##########"_s},
                             {u"SUBJ"_s, ValueKind::Memo},
                             {u"discldt"_s},
                             {u"disclweb"_s},
                             {u"ZMIST"_s, ValueKind::Memo}},
                  // A landscape section of its own, the chapter's heading first where it opens the chapter;
                  // the later of the two ticked ends the section.
                  .frame = {.group = &chapterXII(),
                            .before = {u"\\pard\\sect \\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 "_s},
                            .join = section::FrameJoin::Prefix,
                            .closing = u"\\pard\\sect\\sectd"_s}},
    });
    older::upgradeOnEveryRead(s.tables.first());
    // The block follows an empty line and its header has no colon.
    s.check.leadingEmptyLine = true;
    return s;
}

} // namespace

const section::SectionSpec& TfADeal_bc::record()
{
    static const section::SectionSpec s = dealRecord(
        {u"TfADeal_bc"_s, 28,
         u"14. 7) Інформація про прийняття рішення про надання згоди на вчинення значних правочинів"_s, u"INF_55"_s,
         u"Deal_bc"_s, u"dealbc"_s, 51, LayoutADeal_bcHead, LayoutADeal_bcRow});
    return s;
}

const section::SectionSpec& TfADeal_wi::record()
{
    static const section::SectionSpec s = dealRecord(
        {u"TfADeal_wi"_s, 29,
         u"14. 8) Інформація про прийняття рішення про надання згоди на вчинення правочинів, щодо вчинення яких є "
         u"заінтересованість"_s,
         u"INF_56"_s, u"Deal_wi"_s, u"dealwi"_s, 52, LayoutADeal_wiHead, LayoutADeal_wiRow});
    return s;
}

} // namespace vz
