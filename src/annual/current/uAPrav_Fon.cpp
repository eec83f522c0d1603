/*
 * Builds the record of a fund rules section: a three-column grid, a memo for the rules' text, one
 * check and the printed row. rulesRecord() hands the description to fundSection and then changes
 * one check setting. record() keeps the result for the life of the program and gives out the same
 * object on each call.
 */
#include "annual/current/uAPrav_Fon.h"

#include "annual/current/FundSections.h"
#include "print/sections/FundLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// One text for the record's caption, the window's heading and an argument of fundSection, so a
// change here reaches all three.
const QString PravFonTitle = u"Правила ФОН"_s;

section::SectionSpec rulesRecord()
{
    section::SectionSpec s = annual854::fundSection(
        {
            .className = u"TfAPrav_Fon"_s,
            .slot = 113,
            .caption = PravFonTitle,
            .flag = u"INF_42"_s,
            .itemCode = u"PRAV_FON"_s,
            .tables = {{.table = u"Prav_fon"_s}},
            .window =
                {
                    .heading = PravFonTitle,
                    .controls = {{.kind = Kind::Grid,
                                  .name = u"DBGrid1"_s,
                                  .columns = {{.field = u"FU_NAME"_s,
                                               .caption = u"Найменування фінансової установи, що створила ФОН"_s,
                                               .width = 260},
                                              {.field = u"FUEDRPOU"_s, .caption = u"Ідентифікаційний код емітента"_s,
                                               .width = 130},
                                              {.field = u"NAME_FON"_s, .caption = u"Найменування ФОН"_s, .width = 240}}},
                                 {.kind = Kind::Memo, .field = u"ZMIST"_s, .label = u"Правила ФОН"_s}},
                    .okCaption = u"&OK"_s,
                    .minimumSize = QSize(800, 520),
                },
            // One rule on the row the window stands on; an empty table has no rules either.
            .check = {.rules = {{.field = u"ZMIST"_s, .text = u"   Заповніть інформацію"_s}}, .currentRow = true},
            .print = {.head = LayoutAPrav_FonHead,
                      .row = LayoutAPrav_FonTable,
                      .fields = {{u"FU_NAME"_s}, {u"FUEDRPOU"_s}, {u"NAME_FON"_s}, {u"ZMIST"_s, ValueKind::Memo}},
                      .everyRow = true},
        },
        PravFonTitle, u"6"_s, u"27.  "_s);
    // Written after fundSection has returned, so this value stands whatever that call put there.
    s.check.emptyTable = false;
    return s;
}

} // namespace

const section::SectionSpec& TfAPrav_Fon::record()
{
    // Built on the first call; PravFonTitle must be initialised by then.
    static const section::SectionSpec s = rulesRecord();
    return s;
}

} // namespace vz
