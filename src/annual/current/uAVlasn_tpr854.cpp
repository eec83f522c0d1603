/*
 * Describes one report section as data: a grid over the table Vlasntpr, a memo under it and the
 * wording of its check. vlasnTprRecord() passes the description through section::annualSection and
 * section::declared, sets one more check option on the result, and record() keeps that result for
 * the rest of the run. No code here handles a single row; a column's title, width, mask and check
 * place stand in its own entry. The caption is a namespace-scope string built at start-up, so
 * record() must not be called from another file's static initialiser.
 */
#include "annual/current/uAVlasn_tpr854.h"

#include "annual/current/AnnualContents854.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::GridColumn;

// Used three times: as the section's caption, as the window's heading and, with a colon added, as
// the header of the check. A change of wording here reaches all three.
const QString VlasnTpr854Caption = u"Відомості про зміну акціонерів, яким належать голосуючі акції, розмір пакета яких стає "
                        u"більшим, меншим або рівним пороговому значенню пакета акцій"_s;

// Places run from 1 to 6 across both controls: five grid columns, then the memo as 6. KOD_PERS,
// RNOKPP and UNZR do not call this and so carry no place. Where a caption ends in a blank or a
// note in brackets, a label without it is passed; DAT_POV and EM_NAME leave the label empty.
form::FieldUse checked(int place, const QString& label = {})
{
    return {.check = place, .checkLabel = label};
}

section::SectionSpec vlasnTprRecord()
{
    // One mask for CHAST_DO and CHAST_PO, so that the share before the change and the share after
    // it follow the same pattern and can be compared.
    const QString share = u"0.##########"_s;
    // Kept non-const, because leadingEmptyLine is still to be set on it; record() stores the
    // finished record as const.
    section::SectionSpec s = section::declared(section::annualSection({
        .className = annual854::VlasnTprClass,
        .slot = annual854::HoldchItem,
        .caption = VlasnTpr854Caption,
        .itemCode = u"HOLDCH1"_s,
        .helpTopic = 28,
        .tables = {{.table = u"Vlasntpr"_s, .dataSet = u"adodsVlasn_tpr"_s}},
        .carry = section::CarryOver::None,
        .grid = true,
        .window =
            {.heading = VlasnTpr854Caption,
             .controls =
                 {{.kind = form::Kind::Grid,
                   .columns =
                       {GridColumn{.field = u"NZP"_s, .caption = u"Номер за порядком "_s, .width = 70,
                                   .use = checked(1, u"Номер за порядком"_s)},
                        GridColumn{.field = u"DAT_POV"_s,
                                   .caption = u"Дата отримання інформації від  Центрального депозитарію цінних "
                                              u"паперів або акціонера"_s,
                                   .width = 130,
                                   .use = checked(2)},
                        GridColumn{.field = u"EM_NAME"_s,
                                   .caption = u"Прізвище, ім'я, по батькові фізичної особи або найменування "
                                              u"юридичної особи власника (власників) акцій"_s,
                                   .width = 220,
                                   .use = checked(3)},
                        GridColumn{.field = u"KOD_PERS"_s,
                                   .caption = u"Ідентифікаційний код юридичної особи юридичної особи - резидента або "
                                              u"код/номер з торговельного, банківського чи судового реєстру, "
                                              u"реєстраційного посвідчення місцевого органу влади іноземної держави "
                                              u"про реєстрацію юридичної особи - нерезидента"_s,
                                   .width = 150},
                        GridColumn{.field = u"RNOKPP"_s, .caption = u"РНОКПП"_s, .width = 100},
                        GridColumn{.field = u"UNZR"_s, .caption = u"УНЗР"_s, .width = 120},
                        GridColumn{.field = u"CHAST_DO"_s,
                                   .caption = u"Розмір частки акціонера до зміни (у відсотках до статутного "
                                              u"капіталу) "_s,
                                   .width = 120,
                                   .mask = share,
                                   .use = checked(4, u"Розмір частки акціонера до зміни"_s)},
                        GridColumn{.field = u"CHAST_PO"_s,
                                   .caption = u"Розмір частки акціонера після зміни (у відсотках до статутного "
                                              u"капіталу) "_s,
                                   .width = 120,
                                   .mask = share,
                                   .use = checked(5, u"Розмір частки акціонера після зміни"_s)}}},
                  {.kind = form::Kind::Memo,
                   .field = u"ZMIST"_s,
                   .label = u"Зміст інформації"_s,
                   .use = checked(6, u"Зміст інформації в описовій формі"_s)}},
             .okCaption = u"&OK"_s,
             .minimumSize = QSize(1100, 600)},
        .check = {.header = VlasnTpr854Caption + u':'},
        // The report carries the detailed variant's elements too, empty.
        .xmlEmptyAfter = {u"z:DTSHOLDCH"_s, u"z:DTSHOLDCHCTL"_s},
    }));
    // The block keeps the empty line before it; the simple variant prints nothing.
    s.check.leadingEmptyLine = true;
    return s;
}

} // namespace

const section::SectionSpec& TfAVlasn_tpr854::record()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const section::SectionSpec s = vlasnTprRecord();
    return s;
}

} // namespace vz
