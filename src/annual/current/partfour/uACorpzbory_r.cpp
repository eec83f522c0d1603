/*
 * Describes two sections that list meetings, both built by one function from a small set of
 * differences. Each record() passes its names, its note and its two print layouts to meetings(),
 * which adds the shared window, the shared print fields and the list shape. The way of holding a
 * meeting is kept as a code, picked in the grid and turned into marked text only when the row is
 * printed. Each description is built on first use and then kept until the program ends.
 */
#include "annual/current/partfour/uACorpzbory_r.h"

#include "annual/current/partfour/PartFour.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "print/sections/GovernanceReportPartLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// What tells the twins apart beside their names.
struct Meetings {
    // Filled by position in both record() functions, so a member added or moved here has to be
    // matched in both lists.
    partfour::Item item;
    // Second line of the window's note. It explains the single asterisk that meetings() puts after
    // the heading; the double asterisk is explained by the first line, which both share.
    QString footnote;
    section::LayoutFn head;
    section::LayoutFn row;
};

// The three ways of holding a meeting, the chosen one marked "X"; the place only for one held in
// person.
QString wayOfHolding(const section::PrintRow& row)
{
    // The codes are those of the SP_PROV choices in the grid below, and a new choice needs its own
    // branch here.
    const QString way = row.text(u"SP_PROV"_s).trimmed();
    // The result goes out as RTF, so the typed place passes through TextToRtf while the fixed text
    // brings its own control words. The unmarked lines start with a tab too, which keeps the three
    // texts aligned.
    if (way == u"1"_s)
        return u"X\\tab очне голосування, місце проведення: "_s + TextToRtf(row.text(u"MP_PROV"_s))
               + u"\\par\\tab електронне голосування\\par\\tab опитування (дистанційно)"_s;
    if (way == u"2"_s)
        return u"\\tab очне голосування\\par X\\tab електронне голосування\\par\\tab опитування (дистанційно)"_s;
    if (way == u"3"_s)
        return u"\\tab очне голосування\\par\\tab електронне голосування\\par X\\tab опитування (дистанційно)"_s;
    // An empty or unlisted code prints nothing at all, not three unmarked ways.
    return {};
}

section::SectionSpec meetings(const Meetings& m)
{
    section::SectionSpec s = partfour::itemRecord(m.item);
    s.window = {
        .heading = m.item.caption + u'*',
        .controls = {{.kind = Kind::Grid,
                      .name = u"DBGrid1"_s,
                      .columns = {{.field = u"DAT_PROV"_s,
                                   .caption = u"Дата проведення"_s,
                                   .width = 120,
                                   .use = {.check = 1, .print = 1}},
                                  {.field = u"SP_PROV"_s,
                                   .caption = u"Спосіб проведення"_s,
                                   .width = 200,
                                   .choices = {{u"1"_s, u"Очне голосування"_s},
                                               {u"2"_s, u"Електронне голосування"_s},
                                               {u"3"_s, u"Опитування (дистанційно)"_s}},
                                   .use = {.check = 2}},
                                  {.field = u"SUB_SK"_s,
                                   .caption = u"Суб'єкт скликання"_s,
                                   .width = 300,
                                   .use = {.check = 3, .print = 3}}}},
                     partfour::memo(u"MP_PROV"_s, u"Місце проведення у разі очного голосування:"_s, 0),
                     partfour::memo(u"P_PD"_s, u"Питання порядку денного та прийняті рішення**"_s, 4, 4,
                                    u"Питання порядку денного та прийняті рішення"_s)},
        .footnote = u"** Зазначаються всі питання порядку денного та рішення, які були прийняті\n"_s + m.footnote,
        .minimumSize = QSize(800, 384)};
    // The controls take print numbers 1, 3 and 4. SP_PROV has none, because its bare code would
    // mean nothing on paper; the computed text stands for it and brings in MP_PROV, which has no
    // print number either.
    s.print = {.head = m.head, .row = m.row, .fields = {{.kind = ValueKind::ComputedRtf, .compute = wayOfHolding}}};
    return partfour::partFourSection(std::move(s), {.shape = partfour::Shape::List, .carried = false});
}

} // namespace

const section::SectionSpec& TfACorpzzbory_r::record()
{
    static const section::SectionSpec s = meetings(
        {{u"TfACorpzzbory_r"_s, 60, u"CORPZZBORY_R"_s, u"Czzboryr"_s, u"adodsCorpzzbory_r"_s,
          u"Інформація про загальні збори акціонерів (учасників) та загальний опис прийнятих на таких зборах рішень"_s,
          u"IV.1.1.2. Інформація про загальні збори акціонерів (учасників) та загальний опис прийнятих на таких зборах рішень:"_s},
         u"* Щодо кожних загальних зборів, які відбулися"_s,
         LayoutACorpzzbory_rHead,
         LayoutACorpzzbory_rTable});
    return s;
}

const section::SectionSpec& TfACorpvzbory_r::record()
{
    static const section::SectionSpec s = meetings(
        {{u"TfACorpvzbory_r"_s, 61, u"CORPVZBORY_R"_s, u"Cvzboryr"_s, u"adodsCorpvzbory_r"_s,
          u"Інформація про збори власників облігацій та загальний опис прийнятих на таких зборах рішень"_s,
          u"IV.1.1.3. Інформація про збори власників облігацій та загальний опис прийнятих на таких зборах рішень:"_s},
         u"* Щодо кожних зборів, які відбулися"_s,
         LayoutACorpvzbory_rHead,
         LayoutACorpvzbory_rTable});
    return s;
}

} // namespace vz
