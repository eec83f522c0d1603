/*
 * Describes a section with one grid and one memo over the table Vshqty, and composes the text
 * printed with a row about the restriction of votes. The eight columns with a print place go out
 * as values of their own, while additional() folds the decision, the term and the description into
 * the single printed field HK_OBM. record() builds the whole description once, inside a lambda,
 * and hands out a reference to it. Nothing is changed afterwards, so additional() depends only on
 * the row it is given.
 */
#include "annual/current/uAVshqty854.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/CapitalTables.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "framework/rules/SecuritiesRules.h"
#include "print/sections/CapitalSecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// Stands alone as caption and window heading; the check header puts the item's number before it
// and a colon after it.
const QString Vshqty854Caption =
    u"Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими "
    u"обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав "
    u"передано іншій особі"_s;
// A reference rather than a copy: binding it reads no text, so it does not matter whether the
// other string has been built yet at start-up. The text is first read when record() joins the
// column titles to it.
const QString& Vshqty854Decision = annual854::RestrictionDecisionTitle;

// The decision, the term and the description, each where it is given.
QString additional(const section::PrintRow& row)
{
    // Stays empty when none of the three parts is given. With a term alone it becomes the term's
    // label, the term and one "\par ", with no blank paragraph left for the missing decision.
    QString text;
    // The decision is taken as plain text and made RTF-safe here. The "\par " is added after that
    // step, so that it stays a control word; the blank after it ends the word and keeps the next
    // letters from being read as part of it.
    if (const QString decision = annual854::RestrictionDecision(row); !decision.isEmpty())
        text += TextToRtf(decision) + u"\\par "_s;
    // The term is converted before it is put in. As arg() is called once, a percent sign typed in
    // the term is not taken for another marker.
    if (const QString term = row.text(u"ST_OBM"_s); !term.isEmpty())
        text += u"Cтрок обмеження: %1\\par "_s.arg(TextToRtf(term));
    // Comes last and so adds no paragraph end. Like the other two parts it needs its own test, or
    // the label would be printed with nothing after it.
    if (const QString what = row.text(u"HK_OBM"_s); !what.isEmpty())
        text += u"Характеристика обмеження: "_s + TextToRtf(what);
    return text;
}

// The pattern decides the kind as well as the format: without one the value is printed as text,
// with one as a number. So dt_v_cp with places 1 and 1 is text, and nv_cp with "#,##0.##" is a
// number. Check and print places are separate arguments because the ISIN column shifts the printed
// ones by one: kilk_cp is checked at 3 and printed at 4.
form::GridColumn vshqty854Column(const QString& field, const QString& caption, int check, int print, const QString& pattern = {},
                        const QString& label = {})
{
    return {.field = field,
            .caption = caption,
            .width = 130,
            .use = {.check = check,
                    .checkLabel = label,
                    .print = print,
                    .printAs = pattern.isEmpty() ? ValueKind::Text : ValueKind::Number,
                    .pattern = pattern}};
}
} // namespace

const section::SectionSpec& TfAVshqty854::record()
{
    static const section::SectionSpec s = [] {
        // The ISIN column is written out in full because it needs a rule and a width of its own;
        // it is printed third but has check place 8, after the seven others. The two decision
        // columns and ST_OBM have 0 for both places. The term still reaches the printout, since
        // additional() reads ST_OBM itself, so renaming that field means changing both spots.
        section::SectionSpec r = annual854::printedWhenEmpty(section::declared(section::annualSection({
            .className = u"TfAVshqty854"_s,
            .slot = 37,
            .caption = Vshqty854Caption,
            .itemCode = u"VSHQTY"_s,
            .helpTopic = 25,
            .tables = {annual854::upgradedOnRead(u"Vshqty"_s)},
            .grid = true,
            .window = {.heading = Vshqty854Caption,
                       .controls = {{.kind = Kind::Grid,
                                     .columns = {
                                         vshqty854Column(u"dt_v_cp"_s, u"Дата реєстрації випуску"_s, 1, 1),
                                         vshqty854Column(u"ns_v_cp"_s, u"Номер свідоцтва про реєстрацію випуску"_s, 2, 2),
                                         {.field = u"isin"_s,
                                          .caption = securities::IsinLabel,
                                          .width = 110,
                                          .use = {.check = 8, .rule = section::Rule::Isin, .print = 3}},
                                         [] {
                                             // The helper takes no mask, so the column is made
                                             // first and completed inside a lambda called on the
                                             // spot, which keeps it at its position in the list.
                                             form::GridColumn c =
                                                 vshqty854Column(u"kilk_cp"_s, u"Кількість акцій у випуску (шт.)"_s, 3, 4,
                                                        u"#,##0"_s, u"Кількість акцій у випуску"_s);
                                             // Mask and print pattern are separate settings: this
                                             // mask has five decimal places, the pattern "#,##0"
                                             // has none.
                                             c.mask = u"0.#####"_s;
                                             return c;
                                         }(),
                                         [] {
                                             // Made in the same way as the column before it, again
                                             // only to add a mask.
                                             form::GridColumn c =
                                                 vshqty854Column(u"nv_cp"_s, u"Загальна номінальна вартість (грн)"_s, 4, 5,
                                                        u"#,##0.##"_s, u"Загальна номінальна вартість"_s);
                                             // Ten decimal places here against two in the printed
                                             // pattern, so the two are not interchangeable.
                                             c.mask = u"0.##########"_s;
                                             return c;
                                         }(),
                                         vshqty854Column(u"nv_cp_v"_s, u"Загальна кількість голосуючих акцій (шт.)"_s, 5, 6,
                                                u"#,##0"_s, u"Загальна кількість голосуючих акцій"_s),
                                         vshqty854Column(u"nv_cp_vr"_s,
                                                u"Кількість голосуючих акцій, права голосу за якими обмежено (шт.)"_s,
                                                6, 7, u"#,##0"_s,
                                                u"Кількість голосуючих акцій, права голосу за якими обмежено"_s),
                                         vshqty854Column(u"nv_cp_vt"_s,
                                                u"Кількість голосуючих акцій, права голосу за якими за результатами "
                                                u"обмеження таких "
                                                u"прав передано іншій особі (шт.)"_s,
                                                7, 8, u"#,##0"_s,
                                                u"Кількість голосуючих акцій, права голосу за якими за результатами "
                                                u"обмеження таких "
                                                u"прав передано іншій особі"_s),
                                         vshqty854Column(u"DT_RISH"_s, Vshqty854Decision + u"|Дата"_s, 0, 0),
                                         vshqty854Column(u"NUM_RISH"_s, Vshqty854Decision + u"|Номер"_s, 0, 0),
                                         vshqty854Column(u"ST_OBM"_s, u"Cтрок обмеження"_s, 0, 0)}},
                                    {.kind = Kind::Memo,
                                     .field = u"HK_OBM"_s,
                                     .label = u"Характеристика обмеження:"_s}},
                       .minimumSize = QSize(1000, 620)},
            .check = {.header = u"II.3.12. "_s + Vshqty854Caption + u":"_s},
            .print = {.head = LayoutAVshqty854Head,
                      .row = LayoutAVshqty854Row,
                      .fields = {{.field = u"HK_OBM"_s, .kind = ValueKind::ComputedRtf, .compute = additional}},
                      .frame = {.group = &annual854::SecuritiesChapter()}},
            .landscape = true,
        })));
        r.check.leadingEmptyLine = true; // its block follows an empty line of its own
        return r;
    }();
    return s;
}

} // namespace vz
