/*
 * Describes a grid of restricted securities with two memos below it, and prints the restricting
 * decision through a computed field. seclim854Column() makes the plain columns and seclim854Memo()
 * the long texts; both are told the entry's place in the check and in print. These places run on
 * from the grid to the memos, 1 to 5 and then 6 and 7, so they are one sequence for the section.
 * record() wraps the description, sets one more check option and keeps the result.
 */
#include "annual/current/uASeclim854.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/CapitalTables.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "framework/sections/LayoutValues.h"
#include "framework/rules/SecuritiesRules.h"
#include "print/sections/CapitalSecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

const QString Seclim854Caption =
    u"Інформація про будь-які обмеження щодо обігу цінних паперів особи, в тому числі необхідність отримання від "
    u"особи або інших власників цінних паперів згоди на відчуження таких цінних паперів"_s;
// A reference to the shared title, so its wording stays in one place. It stands before the bar in
// the captions of DT_RISH and NUM_RISH.
const QString& Decision = annual854::RestrictionDecisionTitle;

// DT_RISH and NUM_RISH are given 0 for both places, outside the sequence that starts at 1: the
// decision goes to print through the computed field on DT_RISH instead.
form::GridColumn seclim854Column(const QString& field, const QString& caption, int check, int print, int width = 150)
{
    return {.field = field, .caption = caption, .width = width, .use = {.check = check, .print = print}};
}

form::Control seclim854Memo(const QString& field, const QString& label, int place)
{
    // The finding names the field without the closing colon: "Строк обмеження:" becomes "Строк
    // обмеження". chop(1) cuts the last character whatever it is, so a label passed here must end
    // with the colon.
    QString checked = label;
    checked.chop(1);
    return {.kind = Kind::Memo,
            .field = field,
            .label = label,
            .use = {.check = place, .checkLabel = checked, .print = place, .printAs = ValueKind::Memo}};
}
} // namespace

const section::SectionSpec& TfASeclim854::record()
{
    // The lambda is called on the spot so that r can still be changed after the wrappers have run;
    // s itself is const and built once.
    static const section::SectionSpec s = [] {
        section::SectionSpec r = annual854::printedWhenEmpty(section::declared(section::annualSection({
            .className = u"TfASeclim854"_s,
            .slot = 36,
            .caption = Seclim854Caption,
            .itemCode = u"SECLIM"_s,
            .helpTopic = 24,
            .tables = {annual854::upgradedOnRead(u"Seclim"_s)},
            .grid = true,
            .window =
                {.heading = Seclim854Caption,
                 .controls = {{.kind = Kind::Grid,
                               .columns = {seclim854Column(u"DT_PAP"_s, u"Дата випуску"_s, 1, 1, 90),
                                           seclim854Column(u"ORG_PAP"_s, u"Найменування органу, що зареєстрував випуск"_s, 2, 2),
                                           {.field = u"VYD_PAP"_s,
                                            .caption = u"Вид цінних паперів"_s,
                                            .width = 180,
                                            .classifier = u"total_typ_cp"_s,
                                            .kdNotLike = securities::UnrestrictedKinds(),
                                            .use = {.check = 3, .print = 3}},
                                           {.field = u"ISIN"_s,
                                            .caption = securities::IsinLabel,
                                            .width = 110,
                                            .use = {.check = 4, .rule = section::Rule::Isin, .print = 4}},
                                           seclim854Column(u"LIMINST"_s, u"Найменування органу, що наклав обмеження"_s, 5, 5),
                                           seclim854Column(u"DT_RISH"_s, Decision + u"|Дата"_s, 0, 0, 90),
                                           seclim854Column(u"NUM_RISH"_s, Decision + u"|Номер"_s, 0, 0, 90)}},
                              seclim854Memo(u"LIMSUBJ"_s, u"Характеристика обмеження:"_s, 6),
                              seclim854Memo(u"LIMTERM"_s, u"Строк обмеження:"_s, 7)},
                 .minimumSize = QSize(1000, 620)},
            .check = {.header =
                          u"II.3.11. Інформація про будь-які обмеження щодо обігу цінних паперів емітента, в тому "
                          u"числі необхідність отримання від емітента або інших власників цінних паперів згоди на "
                          u"відчуження таких цінних паперів:"_s},
            .print = {.head = LayoutASeclim854Head,
                      .row = LayoutASeclim854Row,
                      .fields = {{.field = u"DT_RISH"_s,
                                  .kind = ValueKind::Computed,
                                  .compute = annual854::RestrictionDecision}},
                      .frame = {.group = &annual854::SecuritiesChapter()}},
            .landscape = true,
        })));
        r.check.leadingEmptyLine = true; // its block follows an empty line of its own
        return r;
    }();
    return s;
}

} // namespace vz
