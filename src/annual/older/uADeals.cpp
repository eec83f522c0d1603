#include "annual/older/uADeals.h"

#include "annual/older/OlderSection.h"
#include "framework/rules/Transactions.h"
#include "print/sections/DealLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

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
        .window = {.heading = d.caption,
                   .controls = transactions::decisionControls(
                       {.placedTitle = u"Дата розміщення особливої інформації в загальнодоступній інформаційній "
                                       u"базі даних Комісії"_s,
                        .webTitle = u"Веб-сайт товариства, на якому розміщена інформація"_s,
                        .describedLabel = u"Зміст інформації**"_s,
                        .width = 130}),
                   .footnote = transactions::JointStockFootnote
                               + u"\n** Наводиться додаткова інформація, необхідна для повного і точного розкриття "
                                 u"інформації"_s,
                   .okCaption = u"Ok"_s,
                   .minimumSize = QSize(1000, 640)},
        .check = {.header = d.caption, .rules = transactions::decisionRules(false)},
        .print = {.head = d.head,
                  .row = d.row,
                  .fields = transactions::decisionFields(false),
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
