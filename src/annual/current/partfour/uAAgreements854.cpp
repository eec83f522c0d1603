/*
 * Defines the three sections of the chapter on corporate and other agreements. The two agreement
 * grids go through agreements(), which combines their columns, memos and printed fields with the
 * Part IV list conventions; the compensation section is a plain text section with the chapter's
 * frame added. All three point to the same print group, which is how they come under one chapter
 * heading.
 */
#include "annual/current/partfour/uAAgreements854.h"

#include "annual/current/partfour/PartFour.h"
#include "framework/sections/LayoutValues.h"
#include "print/sections/AgreementPolicyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::GridColumn;
using form::Kind;
using partfour::memo;
using section::PrintField;
using section::ValueKind;

const section::PrintGroup& chapter()
{
    // Static because the records keep a pointer to it. The members are the item codes of the three
    // records below, so a code changed there has to change here too.
    static const section::PrintGroup g{
        .opening = u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 2. Корпоративні та інші договори\\b0\\i0\\par"_s,
        .members = {u"AGRCORP"_s, u"AGRCONST"_s, u"EXITFEE"_s},
    };
    return g;
}

// Both labels are written even when a date is empty. The text ends without a full stop, since
// concludedOrDone continues it with ". " and a third date.
QString concluded(const section::PrintRow& row)
{
    return u"Дата укладення договору:"_s + row.text(u"AGR_DATE"_s) + u". Дата набрання чинності договором:"_s
           + row.text(u"AGR_ACT"_s);
}

QString concludedOrDone(const section::PrintRow& row)
{
    return concluded(row) + u". Дата вчинення правочину:"_s + row.text(u"AGR_DEAL"_s);
}

// A plain grid column; `check` 0 keeps it out of the check.
GridColumn column(const QString& field, const QString& caption, int width, int check = 0)
{
    return {.field = field, .caption = caption, .width = width, .use = {.check = check}};
}

// The parties' kind, a pick list.
GridColumn parties(const QString& caption)
{
    // Check place 2 puts this between the parties' name (1) and the subject (3) in both grids. The
    // field is checked but is in neither list of printed fields.
    GridColumn c = column(u"PERS_OZN"_s, caption, 150, 2);
    c.choices = {{u"1"_s, u"фізична особа"_s}, {u"2"_s, u"юридична особа"_s}};
    return c;
}

// An agreement grid: the columns, its memos under it; the personal numbers, kept but never
// printed, take the places after the parties' name; the item upgrades a table without them.
section::SectionSpec agreements(const partfour::Item& item, QList<GridColumn> columns, QList<Control> memos,
                                section::LayoutFn head, section::LayoutFn row, QList<PrintField> printed)
{
    section::SectionSpec s = partfour::itemRecord(item);
    // RNOKPP is the field whose absence marks an older table, so it has to be one that the current
    // template contains.
    s.tables.first().upgradeProbe = u"RNOKPP"_s;
    s.window.controls = {{.kind = Kind::Grid, .name = u"DBGrid1"_s, .columns = std::move(columns)}};
    s.window.controls += memos;
    s.window.minimumSize = QSize(960, 560);
    // `printed` gives the places of the row layout by its order, which is why the memos of both
    // grids are made with print place 0. Adding or moving an entry shifts the places after it, and
    // the layout has to follow.
    s.print = {.head = head, .row = row, .fields = std::move(printed), .frame = {.group = &chapter(),
                                                                                  .join = section::FrameJoin::Prefix}};
    // A list's check block would open without an empty line by default; these two ask for one.
    section::SectionSpec made = partfour::partFourSection(
        std::move(s), {.shape = partfour::Shape::List, .lead = partfour::Lead::EmptyLine});
    made.landscape = true;
    return made;
}

// These two are built at program start together with the file's other globals, so the record()
// functions that copy them must not be called from another file's static initialiser.
const GridColumn Rnokpp = column(u"RNOKPP"_s, u"РНОКПП"_s, 110);
const GridColumn Unzr = column(u"UNZR"_s, u"УНЗР"_s, 130);

PrintField shares(const QString& field)
{
    // Grouped by thousands without decimals, and a zero still prints as 0.
    return {.field = field, .kind = ValueKind::Number, .pattern = u"#,##0"_s};
}

} // namespace

const section::SectionSpec& TfAAgrcorp854::record()
{
    // Printed places: 1 the parties, 2 and 3 the blanks for the personal numbers, 4 the two dates
    // joined into one text, 5 the subject, 6 the term, 7 and 8 the share counts. The parties'
    // names are a memo here, so they sit under the grid and print as a memo.
    static const section::SectionSpec s = agreements(
        {u"TfAAgrcorp854"_s, 94, u"AGRCORP"_s, u"Agrcorp"_s, {},
         u"Інформація про корпоративні / акціонерні договори, укладені акціонерами (учасниками) особи, яка наявна в особи"_s,
         u"IV.2.1. Інформація про корпоративні / акціонерні) договори, укладені акціонерами (учасниками) особи, яка наявна в особи:"_s},
        {Rnokpp, Unzr, parties(u"Ознака осіб, що є сторонами договору"_s),
         column(u"AGR_DATE"_s, u"Дата укладення договору"_s, 110),
         column(u"AGR_ACT"_s, u"Дата набрання чинності договором"_s, 110),
         column(u"SH_OWN"_s,
                u"Кількість акцій (часток), що належать особам, які уклали договір, на дату його укладення"_s, 150),
         column(u"SH_VOT"_s,
                u"Кількість голосуючих акцій (часток) товариства, що надає особі можливість розпоряджатися голосами на загальних зборах товариства, на дату виникнення обов'язку надіслати таке повідомлення"_s,
                150)},
        {memo(u"AGR_SIDE"_s, u"Ім'я, або повне найменування осіб, що є сторонами договору"_s, 0, 1),
         memo(u"AGR_SUBJ"_s, u"Предмет договору"_s, 0, 3), memo(u"AGR_TERM"_s, u"Строк дії договору"_s, 0)},
        LayoutAAgrcorp854Head, LayoutAAgrcorp854Row,
        {{.field = u"AGR_SIDE"_s, .kind = ValueKind::Memo},
         {.kind = ValueKind::Fixed},
         {.kind = ValueKind::Fixed},
         {.kind = ValueKind::Computed, .compute = concluded},
         {.field = u"AGR_SUBJ"_s, .kind = ValueKind::Memo},
         {.field = u"AGR_TERM"_s, .kind = ValueKind::Memo},
         shares(u"SH_OWN"_s),
         shares(u"SH_VOT"_s)});
    return s;
}

const section::SectionSpec& TfAAgrconst854::record()
{
    // Unlike in the section above, the parties' name is a grid column and prints as a plain field.
    // Place 4 joins three dates, and the price comes in at place 6, which moves the term to 7. The
    // price is also checked, fourth and last.
    static const section::SectionSpec s = agreements(
        {u"TfAAgrconst854"_s, 95, u"AGRCONST"_s, u"Agrconst"_s, {},
         u"Інформація про будь-які договори та/або правочини, умовою чинності яких є незмінність осіб, які здійснюють контроль над емітентом"_s,
         u"IV.2.2. Інформація про будь-які договори та/або правочини, умовою чинності яких є незмінність осіб, які здійснюють контроль над емітентом:"_s},
        {column(u"AGR_SIDE"_s, u"Ім'я, або повне найменування осіб, що є сторонами договору та/або правочину"_s, 300, 1),
         Rnokpp, Unzr, parties(u"Ознака осіб, що є сторонами договору та/або правочину"_s),
         column(u"AGR_DATE"_s, u"Дата укладення договору"_s, 110),
         column(u"AGR_ACT"_s, u"Дата набрання чинності договором"_s, 110),
         column(u"AGR_DEAL"_s, u"Дата вчинення правочину"_s, 110)},
        {memo(u"AGR_SUBJ"_s, u"Предмет договору та/або правочину"_s, 0, 3),
         memo(u"AGR_VAL"_s, u"Ціна договору та/або правочину"_s, 0, 4),
         memo(u"AGR_TERM"_s, u"Строк дії договору та/або правочину"_s, 0)},
        LayoutAAgrconst854Head, LayoutAAgrconst854Row,
        {{.field = u"AGR_SIDE"_s},
         {.kind = ValueKind::Fixed},
         {.kind = ValueKind::Fixed},
         {.kind = ValueKind::Computed, .compute = concludedOrDone},
         {.field = u"AGR_SUBJ"_s, .kind = ValueKind::Memo},
         {.field = u"AGR_VAL"_s, .kind = ValueKind::Memo},
         {.field = u"AGR_TERM"_s, .kind = ValueKind::Memo}});
    return s;
}

const section::SectionSpec& TfAExitfee854::record()
{
    // Static so that the lambda below can use it without a capture. The one text serves as window
    // caption, printed heading and, between "IV.2.3. " and a colon, as the header of the check
    // block.
    static const QString Caption =
        u"Інформація про будь-які винагороди або компенсації, які мають бути виплачені посадовим особам емітента в разі їх звільнення"_s;
    static const section::SectionSpec s = [] {
        section::SectionSpec r = partfour::textSection(
            {u"TfAExitfee854"_s, 96, u"EXITFEE"_s, u"Exitfee"_s, {}, Caption, u"IV.2.3. "_s + Caption + u':'},
            u"ZMIST"_s, Caption, QSize(690, 540));
        // The frame is added to the finished record because textSection assigns the whole print
        // part itself.
        r.print.frame = {.group = &chapter(), .join = section::FrameJoin::Prefix};
        return r;
    }();
    return s;
}

} // namespace vz
