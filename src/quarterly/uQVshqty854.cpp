/*
 * Joins two tables in one section: the restrictions on securities, described here, and the voting
 * shares, whose controls, rules and print spec come from TfQVshqty. Each table has a page of its
 * own in the window, a block in the check and a print spec. The order of the record's table list
 * ties these together, because rules, check headers and print specs refer to a table by its index.
 * Contents entry, flag and help topic are read from the older edition's record, so the two can't
 * drift apart.
 */
#include "quarterly/uQVshqty854.h"

#include "framework/rules/SecuritiesRules.h"
#include "framework/files/Selection.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/uQVshqty.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// The restrictions come first: their element precedes the voting shares' in Report.xml, and
// they check and print first.
constexpr int Restrictions = 0;
// Both constants are places in the record's table list, Seclim at 0 and Vshqty at 1. Reordering
// that list means changing them and tableHeaders with it, or rules and print specs would look for
// their fields in the wrong table.
constexpr int VotingShares = 1;

// Serves as the window's heading and as the heading of the printed landscape page, so an edit here
// changes both.
const QString Heading =
    u"XII. Інформація про будь-які обмеження щодо обігу цінних паперів емітента, в тому числі необхідність "
    u"отримання від емітента або інших власників цінних паперів згоди на відчуження таких цінних паперів / "
    u"Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими "
    u"обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав "
    u"передано іншій особі"_s;

// Kept without a number, because each use puts its own in front: "1. " on the window's page and
// "10.1. " in the check's header.
const QString RestrictionsTitle =
    u"Інформація про будь-які обмеження щодо обігу цінних паперів емітента, в тому числі необхідність отримання "
    u"від емітента або інших власників цінних паперів згоди на відчуження таких цінних паперів"_s;
// Numbered where it is used, like the title above: "2. " on the window's page and "10.2. " in the
// check.
const QString VotingTitle =
    u"Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими "
    u"обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав "
    u"передано іншій особі"_s;

QList<form::Control> restrictionControls()
{
    // VYD_PAP is chosen from the classifier total_typ_cp, less the kinds UnrestrictedKinds()
    // names. The printout looks the value up in the same classifier, so the two entries have to
    // name the same one. Each control names adodsSeclim because the window's default set is
    // adodsVshqty.
    return {{.kind = Kind::Label, .label = u"1. "_s + RestrictionsTitle, .name = u"lblSeclim"_s},
            {.kind = Kind::Grid,
             .dataSet = u"adodsSeclim"_s,
             .columns = {{.field = u"DT_PAP"_s, .caption = u"Дата випуску"_s, .width = 90},
                         {.field = u"ORG_PAP"_s, .caption = u"Найменування органу, що зареєстрував випуск"_s,
                          .width = 180},
                         // Filled once with the window: the reference database does not change
                         // while a report is open.
                         {.field = u"VYD_PAP"_s, .caption = u"Вид цінних паперів"_s, .width = 180,
                          .classifier = u"total_typ_cp"_s, .kdNotLike = securities::UnrestrictedKinds()},
                         {.field = u"ISIN"_s, .caption = u"Міжнародний ідентифікаційний номер"_s, .width = 110},
                         {.field = u"LIMINST"_s, .caption = u"Найменування органу, що наклав обмеження"_s,
                          .width = 180},
                         {.field = u"LIMTERM"_s, .caption = u"Строк обмеження"_s, .width = 110}}},
            {.kind = Kind::Memo, .field = u"LIMSUBJ"_s, .label = u"Характеристика обмеження"_s,
             .dataSet = u"adodsSeclim"_s},
            // Both tables have an OPYS: the restriction's memo takes a name of its own.
            {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис (не обов'язкове для заповнення)"_s,
             .dataSet = u"adodsSeclim"_s, .name = u"OPYS_SECLIM"_s}};
}

QList<form::Control> votingPage()
{
    QList<form::Control> controls = {
        {.kind = Kind::Label, .label = u"2. "_s + VotingTitle, .name = u"lblVshqty"_s}};
    // The shared controls arrive as a fresh list, so putting a numbered title ahead of them leaves
    // the older edition's window alone.
    controls += TfQVshqty::votingControls();
    return controls;
}

QList<section::CheckRule> rules()
{
    // Unlike the voting rules, these name no table and rest on the default, which has to mean the
    // first one, Seclim. The description OPYS is optional, as its label says, and so has no rule.
    QList<section::CheckRule> r = {
        {u"DT_PAP"_s, u"Дата випуску"_s},
        {u"ORG_PAP"_s, u"Найменування органу, що зареєстрував випуск"_s},
        {u"VYD_PAP"_s, u"Вид цінних паперів"_s},
        securities::isinRule(u"ISIN"_s, false),
        {u"LIMINST"_s, u"Найменування органу, що наклав обмеження"_s},
        {u"LIMSUBJ"_s, u"Характеристика обмеження"_s},
        {u"LIMTERM"_s, u"Строк обмеження"_s},
    };
    // Appended last so that restrictions are reported first. The result is fifteen rules: seven
    // for Seclim, then eight marked with table 1.
    r += TfQVshqty::votingRules(VotingShares);
    return r;
}

section::PrintSpec votingPrint()
{
    // The qualified name is needed to reach the shared function, since this one has the same name
    // without a parameter.
    section::PrintSpec p = TfQVshqty::votingPrint(VotingShares);
    // Set on the copy only: without voting shares this edition leaves the table's head out, while
    // the older edition keeps the default.
    p.headWhenEmpty = false;
    return p;
}
} // namespace

const section::SectionSpec& TfQVshqty854::record()
{
    // Reading TfQVshqty::record() here builds the older record first if nobody has asked for it
    // yet. The dependency must stay one-way: if the older record read this one while being built,
    // each would wait on an unfinished static. In the check, the main header already names the
    // restrictions, so tableHeaders leaves place 0 without a text and gives one only to place 1.
    // Rows are carried over here, which the older edition does not do.
    static const section::SectionSpec s{
        // The same contents entry as the older edition's window, under its own line.
        .className = u"TfQVshqty854"_s,
        .slot = TfQVshqty::record().slot,
        .fromYear = NewEditionYear2,
        .caption = u"10. Інформація про будь-які обмеження щодо обігу цінних паперів емітента, в тому числі "
                   u"необхідність отримання від емітента або інших власників цінних паперів згоди на відчуження "
                   u"таких цінних паперів та інформація про загальну кількість голосуючих акцій та кількість "
                   u"голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права "
                   u"голосу за якими за результатами обмеження таких прав передано іншій особі"_s,
        .flag = TfQVshqty::record().flag,
        .itemCode = TfQVshqty::record().itemCode,
        .helpTopic = TfQVshqty::record().helpTopic,
        // Seclim's templates lie in the later edition's folder whatever the report's folder is.
        .tables = {{.table = u"Seclim"_s, .folder = u"Quarter/854"_s}, {.table = u"Vshqty"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window =
            {
                .heading = Heading,
                .dataSet = u"adodsVshqty"_s,
                .controls = {{.kind = Kind::Pages,
                              .name = u"PageControl1"_s,
                              .controls = {{.kind = Kind::Page,
                                            .label = u"1"_s,
                                            .dataSet = u"adodsSeclim"_s,
                                            .name = u"TabSheet1"_s,
                                            .controls = restrictionControls()},
                                           {.kind = Kind::Page,
                                            .label = u"2"_s,
                                            .dataSet = u"adodsVshqty"_s,
                                            .name = u"TabSheet2"_s,
                                            .controls = votingPage()}}}},
                .minimumSize = QSize(1000, 640),
            },
        // One block for both tables, no rule for a table without rows.
        .check = {.header = u"10.1. "_s + RestrictionsTitle + u":"_s,
                  .rules = rules(),
                  .tableHeaders = {QString(), u"10.2. "_s + VotingTitle + u":"_s}},
        .print = {.head = LayoutQVshqty854SeclimHead,
                  .row = LayoutQVshqty854SeclimRow,
                  .fields = {{u"DT_PAP"_s},
                             {u"ORG_PAP"_s},
                             {u"VYD_PAP"_s, ValueKind::Classifier, u"total_typ_cp"_s},
                             {u"ISIN"_s},
                             {u"LIMINST"_s},
                             {u"LIMSUBJ"_s, ValueKind::Memo},
                             {u"LIMTERM"_s}},
                  .table = Restrictions,
                  .headWhenEmpty = false,
                  // The item always lies on a landscape section of its own under its heading,
                  // whatever its tables hold.
                  .closing = u"\\pard\\sect\\sectd"_s,
                  .frame = {.before = LayoutQLandscapePage(Heading)}},
        .morePrints = {votingPrint()},
    };
    return s;
}

} // namespace vz
