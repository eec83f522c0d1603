/*
 * Describes a section in which one column, ZMINY, steers the rest: its code chooses which asset
 * texts the check asks for and which word the printout puts before the date. The record joins the
 * columns, rules and print fields common to mortgage issues with those of the change itself.
 * record() then passes it through the two wrappers for the older edition and keeps the result. The
 * three small functions read the code from the current row and hold no state, so they work for
 * whatever row the check or the printout stands on.
 */
#include "annual/current/uAZminy_ia.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/OlderTitle.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "framework/sections/LayoutValues.h"
#include "framework/rules/MortgageIssue.h"
#include "framework/sections/Section.h"
#include "print/sections/MortgageLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// Code stored in ZMINY and the word shown for it. The grid offers this list as choices and
// change() prints from it, while excluded() and included() compare the bare codes, so a new code
// needs a decision in both of them.
const QList<std::pair<QString, QString>> Changes = {
    {u"1"_s, u"виключення"_s}, {u"2"_s, u"включення"_s}, {u"3"_s, u"заміна"_s}};

// Joins the word for the code and the date into one print field: code 3 gives "заміна - " followed
// by the text of DT_ZMIN.
QString change(const section::PrintRow& row)
{
    // Stays empty for a blank or unlisted code, in which case the field prints as the dash and the
    // date alone.
    QString kind;
    for (const auto& [code, text] : Changes)
        if (code == row.text(u"ZMINY"_s).trimmed())
            kind = text;
    return kind + u" - "_s + row.text(u"DT_ZMIN"_s);
}

// The excluded assets are asked for where assets went out (1, 3), the included where they came in (2, 3).
bool excluded(data::DataSet& ds)
{
    // Trimmed because a stored code may carry padding blanks, which would make the comparison
    // fail. Code 1 asks for VYKL_IA alone, code 3 for VYKL_IA and VKL_IA; a blank code asks for
    // neither here, and the rule on ZMINY itself reports the blank.
    const QString kind = FieldText(ds, u"ZMINY"_s).trimmed();
    return kind == u"1"_s || kind == u"3"_s;
}

// Counterpart of excluded() for the rule on VKL_IA. The two overlap at code 3 on purpose, since a
// replacement has both an outgoing and an incoming asset.
bool included(data::DataSet& ds)
{
    const QString kind = FieldText(ds, u"ZMINY"_s).trimmed();
    return kind == u"2"_s || kind == u"3"_s;
}

// A function and not a constant, so that the shared issue columns, rules and fields are fetched
// when record() is first called and not during static initialisation, when other files' constants
// may not exist yet.
section::SectionSpec changesRecord()
{
    // The issue's own columns, rules and print fields come first in their lists and those of the
    // change follow. The print fields are given in sequence without names, so their order has to
    // match the row layout. DOD_IA, unlike VYKL_IA and VKL_IA, has no row condition and is asked
    // for with each kind of change. CH_IA uses the same number mask in the grid and in print;
    // change both together, or the share will print otherwise than it was shown.
    return annual854::printedWhenEmpty(section::annualSection({
        .className = u"TfAZminy_ia"_s,
        .slot = 104,
        .caption = u"Інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових "
                   u"іпотечних активів до складу іпотечного покриття"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_32"_s,
        .itemCode = u"ZMINY_IA"_s,
        .helpTopic = 34,
        .tables = {{.table = u"Zminy_ia"_s}},
        .grid = true,
        .window =
            {
                .heading = u"Інформація про заміни іпотечних активів у складі іпотечного покриття або включення "
                           u"нових іпотечних активів до складу іпотечного покриття**"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = MortgageIssueColumns()
                                  + QList<form::GridColumn>{
                                      {.field = u"ZMINY"_s, .caption = u"Зміни"_s, .width = 100, .choices = Changes},
                                      {.field = u"DT_ZMIN"_s, .caption = u"Дата виникнення змін"_s, .width = 100},
                                      {.field = u"CH_IA"_s,
                                       .caption = u"Частка іпотечного активу у складі іпотечного покриття, щодо якого "
                                                  u"відбулась зміна або який був додатково включений  (у "
                                                  u"відсотках)"_s,
                                       .width = 200,
                                       .mask = u"0.############"_s}}},
                             {.kind = Kind::Memo,
                              .field = u"VYKL_IA"_s,
                              .label = u"Найменування іпотечних активів, які виключені зі складу іпотечного "
                                       u"покриття*"_s},
                             {.kind = Kind::Memo,
                              .field = u"VKL_IA"_s,
                              .label = u"Найменування іпотечних активів, які включені до складу іпотечного покриття*"_s},
                             {.kind = Kind::Memo,
                              .field = u"DOD_IA"_s,
                              .label = u"Іпотечні активи, які додатково включені до складу іпотечного покриття"_s},
                             {.kind = Kind::Memo, .field = u"PRICH"_s, .label = u"Причини заміни або включення"_s},
                             {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s}},
                .footnote = u"* Інформація вказується щодо кожного виду іпотечного  активу, стосовно якого відбулися "
                            u"зміни: виключення, включення, заміна\n"
                            u"** Інформація розкривається за кожним випуском іпотечних облігацій"_s,
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(1000, 700),
            },
        .check = {.header = u"V.1.5. Інформація про заміни іпотечних активів у складі іпотечного покриття або "
                            u"включення нових іпотечних активів до складу іпотечного покриття:"_s,
                  .rules = MortgageIssueRules()
                      + QList<section::CheckRule>{
                          {u"DT_ZMIN"_s, u"Дата виникнення змін"_s},
                          {u"ZMINY"_s, u"Зміни"_s},
                          {.field = u"VYKL_IA"_s,
                           .label = u"Іпотечні активи, щодо яких відбулась заміна: виключені зі складу іпотечного "
                                    u"покриття"_s,
                           .whenRow = excluded},
                          {.field = u"VKL_IA"_s,
                           .label = u"Іпотечні активи, щодо яких відбулась заміна: включені до складу іпотечного "
                                    u"покриття"_s,
                           .whenRow = included},
                          {u"DOD_IA"_s, u"Іпотечні активи, які додатково включені до складу іпотечного покриття"_s},
                          {u"CH_IA"_s, u"Частка іпотечного активу у складі іпотечного покриття, щодо якого "
                                       u"відбулась зміна або який був додатково включений"_s},
                          {u"PRICH"_s, u"Причини заміни або включення"_s},
                          {u"OPYS"_s, u"Опис"_s}}},
        .print = {.head = LayoutAZminy_iaHead,
                  .row = LayoutAZminy_iaRow,
                  .fields = MortgageIssueFields()
                      + QList<section::PrintField>{{.kind = ValueKind::Computed, .compute = change},
                                                   {u"VYKL_IA"_s, ValueKind::Memo},
                                                   {u"VKL_IA"_s, ValueKind::Memo},
                                                   {u"DOD_IA"_s, ValueKind::Memo},
                                                   {u"CH_IA"_s, ValueKind::Number, {}, {}, u"0.############"_s},
                                                   {u"PRICH"_s, ValueKind::Memo},
                                                   {u"OPYS"_s, ValueKind::Memo}},
                  .frame = {.group = &annual854::MortgageCover()}},
        .landscape = true,
    }));
}

} // namespace

const section::SectionSpec& TfAZminy_ia::record()
{
    // The wrappers run from the inside out: the record is made, placed in the older edition's
    // mortgage cover, then given its older title. This happens at the first call, and later calls
    // get the same object.
    static const section::SectionSpec s = annual854::olderTitled(
        annual854::inOlderMortgageCover(changesRecord()),
        u"19. 3) інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових "
        u"іпотечних активів до складу іпотечного покриття"_s);
    return s;
}

} // namespace vz
