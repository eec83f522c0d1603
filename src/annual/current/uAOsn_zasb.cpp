/*
 * Builds the record of the fixed-assets item from two tables: one of fourteen grid lines with
 * their field names, one of 46 totals with their parts. The window rows, the printed fields, the
 * required cells and the carry-over from last year are generated from the line table, so a change
 * there reaches all of them. Totals name their cells by line code and column, such as PB5, and
 * fieldOf turns these into field names. The record is assembled once, at the first request. A
 * small form class adds an override that reports the item as carried over whatever the base class
 * answers.
 */
#include "annual/current/uAOsn_zasb.h"

#include "annual/current/AnnualGroups.h"
#include "framework/sections/Section.h"
#include "print/sections/FinancialActivityLayouts.h"

#include <array>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;
using section::CheckRule;
using section::PrintField;
using section::ValueKind;

// One line of the grid: its code in the rules below, its caption, the group its check names and
// its fields for the owned, leased and total assets at the start and the end of the period. The
// names are the table's, irregular as they are.
struct OsnZasbLine {
    // Must be unique and free of digits: fieldOf takes the first line whose code matches and reads
    // the last character of a cell name as the column. The window also names the line's row after
    // it, so PB gives pnlPB.
    QString code;
    // Kept without indentation, because the check's label uses it as it stands; the window adds
    // the leading spaces itself.
    QString caption;
    // The total line has no group above it and repeats its own caption here, so that its label
    // still names the line.
    QString group;
    // Position decides the meaning, not spelling: indexes 0 and 1 are owned at start and end, 2
    // and 3 leased, 4 and 5 total. Line N has OSN_NOKV at index 3 and OSN_ONKV at index 5, the
    // other way round from OSN_ONKB and OSN_NOKB in line NB.
    std::array<QString, 6> fields;
    // False for P, N and T alone. The window reads it too: a member line's caption is indented
    // under its group.
    bool member = true; // a member line's caption follows the group in a finding
};

// Shared by the lines of a group, so that their labels agree letter for letter. The line table
// copies these strings when it is first asked for, so that first call has to come after this
// file's constants are constructed.
const QString Productive = u"Виробничого призначення"_s;
const QString Other = u"Невиробничого призначення"_s;

// The one list behind the rows, the print fields, the check rules and the carry-over. Its order is
// the order of all four, so moving a line here moves it on the screen and in the findings as well.
const QList<OsnZasbLine>& osnZasbLines()
{
    static const QList<OsnZasbLine> l = {
        {u"P"_s, u"1. Виробничого призначення:"_s, Productive,
         {u"OS_VVPV"_s, u"OS_VVKV"_s, u"OS_OVPV"_s, u"OS_OVKV"_s, u"OS_VOPV"_s, u"OS_VOKV"_s}, false},
        {u"PB"_s, u"будівлі та споруди"_s, Productive,
         {u"OS_VOPB"_s, u"OSN_VOKB"_s, u"OSN_OOPB"_s, u"OSN_OOKB"_s, u"OSN_OPB"_s, u"OSN_OKB"_s}},
        {u"PM"_s, u"машини та обладнання"_s, Productive,
         {u"OSN_VOPM"_s, u"OSN_VOKM"_s, u"OSN_OOPM"_s, u"OSN_OOKM"_s, u"OSN_OPM"_s, u"OSN_OKM"_s}},
        {u"PT"_s, u"транспортні засоби"_s, Productive,
         {u"OSN_VOPT"_s, u"OSN_VOKT"_s, u"OSN_OOPT"_s, u"OSN_OOKT"_s, u"OSN_OPT"_s, u"OSN_OKT"_s}},
        {u"PL"_s, u"земельні ділянки"_s, Productive,
         {u"OSN_VOPL"_s, u"OSN_VOKL"_s, u"OSN_OOPL"_s, u"OSN_OOKL"_s, u"OSN_OPL"_s, u"OSN_OKL"_s}},
        {u"PI"_s, u"інші"_s, Productive,
         {u"OSN_VOPI"_s, u"OSN_VOKI"_s, u"OSN_OOPI"_s, u"OSN_OOKI"_s, u"OSN_OPI"_s, u"OSN_OKI"_s}},
        {u"N"_s, u"2. Невиробничого призначення:"_s, Other,
         {u"OSN_VNPV"_s, u"OSN_VNKV"_s, u"OSN_ONPV"_s, u"OSN_NOKV"_s, u"OSN_NOPV"_s, u"OSN_ONKV"_s}, false},
        {u"NB"_s, u"будівлі та споруди"_s, Other,
         {u"OSN_VNPB"_s, u"OSN_VNKB"_s, u"OSN_ONPB"_s, u"OSN_ONKB"_s, u"OSN_NOPB"_s, u"OSN_NOKB"_s}},
        {u"NM"_s, u"машини та обладнання"_s, Other,
         {u"OSN_VNPM"_s, u"OSN_VNKM"_s, u"OSN_ONPM"_s, u"OSN_ONKM"_s, u"OSN_NOPM"_s, u"OSN_NOKM"_s}},
        {u"NT"_s, u"транспортні засоби"_s, Other,
         {u"OSNNVOPT"_s, u"OSNNVOKT"_s, u"OSN_ONPT"_s, u"OSN_ONKT"_s, u"OSN_NOPT"_s, u"OSN_NOKT"_s}},
        {u"NL"_s, u"земельні ділянки"_s, Other,
         {u"OSN_VNPL"_s, u"OSN_VNKL"_s, u"OSN_ONPL"_s, u"OSN_ONKL"_s, u"OSN_NOPL"_s, u"OSN_NOKL"_s}},
        {u"NG"_s, u"інвестиційна нерухомість"_s, Other,
         {u"OSN_VNPG"_s, u"OSN_VNKG"_s, u"OSN_ONPG"_s, u"OSN_ONKG"_s, u"OSN_NOPG"_s, u"OSN_NOKG"_s}},
        {u"NI"_s, u"інші"_s, Other,
         {u"OSN_VNPI"_s, u"OSN_VNKI"_s, u"OSN_ONPI"_s, u"OSN_ONKI"_s, u"OSN_NOPI"_s, u"OSN_NOKI"_s}},
        {u"T"_s, u"Усього"_s, u"Усього"_s,
         {u"OSN_VPVV"_s, u"OSN_VKVV"_s, u"OSN_OOPV"_s, u"OSN_OOKV"_s, u"OSN_PV"_s, u"OSN_KV"_s}, false},
    };
    return l;
}

// The columns as the check names them.
const std::array<QString, 6> ColumnTexts = {
    u"Власні основні засоби на початок періоду"_s,          u"Власні основні засоби на кінець періоду"_s,
    u"Орендовані основні засоби на початок періоду"_s,      u"Орендовані основні засоби на кінець періоду"_s,
    u"Основні засоби, усього на початок періоду"_s,         u"Основні засоби, усього на кінець періоду"_s,
};
// The wording the check keeps for the owned end of the last three lines.
const QString OwnedEndLate = u"Власні основи засоби на кінець періоду"_s;

// A total that must equal its parts: cells named by line code and column (1-6), its finding.
struct Sum {
    // One cell, written as line code and column digit. It may stand in several entries: P5 has one
    // for owned plus leased and one for its five parts.
    QString total;
    // Separated by exactly one space. The split keeps empty pieces, so a doubled or trailing space
    // would hand fieldOf an empty name, which has no last character to read.
    QString terms;
    // Goes into the rule unchanged, with its three leading spaces.
    QString text;
};

// The grid is added up in two directions. Across, column 5 is 1 plus 3 and column 6 is 2 plus 4:
// with PB1 = 100 and PB3 = 20, PB5 must be 120. Down, a group line is the sum of its members and T
// is P plus N. The cells P5, P6, N5, N6, T5 and T6 are reached both ways and so have two entries
// each, which makes 46 entries for 40 different totals. The other 44 cells, columns 1 to 4 of the
// member lines, have no entry and are only required.
const QList<Sum>& sums()
{
    // Order matters only between entries with the same total, since checkRules goes by grid cell:
    // for P5 the finding on owned plus leased comes before the one on its parts.
    static const QList<Sum> s = {
        // 1
        {u"P1"_s, u"PB1 PM1 PT1 PL1 PI1"_s,
         u"   Власні основні засоби виробничого призначення на початок періоду повинні дорівнювати: "
         u"сума власних основних засобів виробничого призначення (будівель та споруд, машин та "
         u"обладнання, транспортних засобів, земельних ділянок та інших) на початок періоду"_s},
        // 2
        {u"P2"_s, u"PB2 PM2 PT2 PL2 PI2"_s,
         u"   Власні основні засоби виробничого призначення на кінець періоду повинні дорівнювати: "
         u"сума власних основних засобів виробничого призначення (будівель та споруд, машин та "
         u"обладнання, транспортних засобів, земельних ділянок та інших) на кінець періоду"_s},
        // 3
        {u"P3"_s, u"PB3 PM3 PT3 PL3 PI3"_s,
         u"   Орендовані основні засоби виробничого призначення на початок періоду повинні "
         u"дорівнювати: сума орендованих основних засобів виробничого призначення (будівель та "
         u"споруд, машин та обладнання, транспортних засобів, земельних ділянок та інших) на початок "
         u"періоду"_s},
        // 4
        {u"P4"_s, u"PB4 PM4 PT4 PL4 PI4"_s,
         u"   Орендовані основні засоби виробничого призначення на кінець періоду повинні "
         u"дорівнювати: сума орендованих основних засобів виробничого призначення (будівель та "
         u"споруд, машин та обладнання, транспортних засобів, земельних ділянок та інших) на кінець "
         u"періоду"_s},
        // 5
        {u"P5"_s, u"P1 P3"_s,
         u"   Основні засоби виробничого призначення (усього) на початок періоду повинні "
         u"дорівнювати: сума відповідних власних основних засобів та орендованих основних засобів на "
         u"початок періоду"_s},
        // 6
        {u"P5"_s, u"PB5 PM5 PT5 PL5 PI5"_s,
         u"   Основні засоби виробничого призначення (усього) на початок періоду повинні "
         u"дорівнювати: сума основних засобів (усього) виробничого призначення (будівель та споруд, "
         u"машин та обладнання, транспортних засобів, земельних ділянок та інших) на початок періоду"_s},
        // 7
        {u"P6"_s, u"P2 P4"_s,
         u"   Основні засоби виробничого призначення (усього) на кінець періоду повинні дорівнювати: "
         u"сума відповідних власних основних засобів та орендованих основних засобів на кінець "
         u"періоду"_s},
        // 8
        {u"P6"_s, u"PB6 PM6 PT6 PL6 PI6"_s,
         u"   Основні засоби виробничого призначення (усього) на кінець періоду повинні дорівнювати: "
         u"сума основних засобів (усього) виробничого призначення (будівель та споруд, машин та "
         u"обладнання, транспортних засобів, земельних ділянок та інших) на кінець періоду"_s},
        // 9
        {u"PB5"_s, u"PB1 PB3"_s,
         u"   Основні засоби виробничого призначення (будівлі та споруди, усього) на початок періоду "
         u"повинні дорівнювати: сума відповідних власних основних засобів та орендованих основних "
         u"засобів на початок періоду"_s},
        // 10
        {u"PB6"_s, u"PB2 PB4"_s,
         u"   Основні засоби виробничого призначення (будівлі та споруди, усього) на кінець періоду "
         u"повинні дорівнювати: сума відповідних власних основних засобів та орендованих основних "
         u"засобів на кінець періоду"_s},
        // 11
        {u"PM5"_s, u"PM1 PM3"_s,
         u"   Основні засоби виробничого призначення (машини та обладнання, усього) на початок "
         u"періоду повинні дорівнювати: сума відповідних власних основних засобів та орендованих "
         u"основних засобів на початок періоду"_s},
        // 12
        {u"PM6"_s, u"PM2 PM4"_s,
         u"   Основні засоби виробничого призначення (машини та обладнання, усього) на кінець "
         u"періоду повинні дорівнювати: сума відповідних власних основних засобів та орендованих "
         u"основних засобів на кінець періоду"_s},
        // 13
        {u"PT5"_s, u"PT1 PT3"_s,
         u"   Основні засоби виробничого призначення (транспортні засоби, усього) на початок періоду "
         u"повинні дорівнювати: сума відповідних власних основних засобів та орендованих основних "
         u"засобів на початок періоду"_s},
        // 14
        {u"PT6"_s, u"PT2 PT4"_s,
         u"   Основні засоби виробничого призначення (транспортні засоби, усього) на кінець періоду "
         u"повинні дорівнювати: сума відповідних власних основних засобів та орендованих основних "
         u"засобів на кінець періоду"_s},
        // 15
        {u"PL5"_s, u"PL1 PL3"_s,
         u"   Основні засоби виробничого призначення (земельні ділянки, усього) на початок періоду "
         u"повинні дорівнювати: сума відповідних власних основних засобів та орендованих основних "
         u"засобів на початок періоду"_s},
        // 16
        {u"PL6"_s, u"PL2 PL4"_s,
         u"   Основні засоби виробничого призначення (земельні ділянки, усього) на кінець періоду "
         u"повинні дорівнювати: сума відповідних власних основних засобів та орендованих основних "
         u"засобів на кінець періоду"_s},
        // 17
        {u"PI5"_s, u"PI1 PI3"_s,
         u"   Основні засоби виробничого призначення (інші, усього) на початок періоду повинні "
         u"дорівнювати: сума відповідних власних основних засобів та орендованих основних засобів на "
         u"початок періоду"_s},
        // 18
        {u"PI6"_s, u"PI2 PI4"_s,
         u"   Основні засоби виробничого призначення (інші, усього) на кінець періоду повинні "
         u"дорівнювати: сума відповідних власних основних засобів та орендованих основних засобів на "
         u"кінець періоду"_s},
        // 19
        {u"N1"_s, u"NB1 NM1 NT1 NL1 NG1 NI1"_s,
         u"   Власні основні засоби невиробничого призначення на початок періоду повинні "
         u"дорівнювати: сума власних основних засобів невиробничого призначення (будівель та споруд, "
         u"машин та обладнання, транспортних засобів, земельних ділянок, інвестиційної нерухомості "
         u"та інших) на початок періоду"_s},
        // 20
        {u"N2"_s, u"NB2 NM2 NT2 NL2 NG2 NI2"_s,
         u"   Власні основні засоби невиробничого призначення на кінець періоду повинні дорівнювати: "
         u"сума власних основних засобів невиробничого призначення (будівель та споруд, машин та "
         u"обладнання, транспортних засобів, земельних ділянок, інвестиційної нерухомості та інших) "
         u"на кінець періоду"_s},
        // 21
        {u"N3"_s, u"NB3 NM3 NT3 NL3 NG3 NI3"_s,
         u"   Орендовані основні засоби невиробничого призначення на початок періоду повинні "
         u"дорівнювати: сума орендованих основних засобів невиробничого призначення (будівель та "
         u"споруд, машин та обладнання, транспортних засобів, земельних ділянок, інвестиційної "
         u"нерухомості та інших) на початок періоду"_s},
        // 22
        {u"N4"_s, u"NB4 NM4 NT4 NL4 NG4 NI4"_s,
         u"   Орендовані основні засоби невиробничого призначення на кінець періоду повинні "
         u"дорівнювати: сума орендованих основних засобів невиробничого призначення (будівель та "
         u"споруд, машин та обладнання, транспортних засобів, земельних ділянок, інвестиційної "
         u"нерухомості та інших) на кінець періоду"_s},
        // 23
        {u"N5"_s, u"N1 N3"_s,
         u"   Основні засоби невиробничого призначення (усього) на початок періоду повинні "
         u"дорівнювати: сума відповідних власних основних засобів та орендованих основних засобів на "
         u"початок періоду"_s},
        // 24
        {u"N5"_s, u"NB5 NM5 NT5 NL5 NG5 NI5"_s,
         u"   Основні засоби невиробничого призначення (усього) на початок періоду повинні "
         u"дорівнювати: сума основних засобів (усього) невиробничого призначення (будівель та "
         u"споруд, машин та обладнання, транспортних засобів, земельних ділянок, інвестиційної "
         u"нерухомості та інших) на початок періоду"_s},
        // 25
        {u"N6"_s, u"N2 N4"_s,
         u"   Основні засоби невиробничого призначення (усього) на кінець періоду повинні "
         u"дорівнювати: сума відповідних власних основних засобів та орендованих основних засобів на "
         u"кінець періоду"_s},
        // 26
        {u"N6"_s, u"NB6 NM6 NT6 NL6 NG6 NI6"_s,
         u"   Основні засоби невиробничого призначення (усього) на кінець періоду повинні "
         u"дорівнювати: сума основних засобів (усього) невиробничого призначення (будівель та "
         u"споруд, машин та обладнання, транспортних засобів, земельних ділянок, інвестиційної "
         u"нерухомості та інших) на кінець періоду"_s},
        // 27
        {u"NB5"_s, u"NB1 NB3"_s,
         u"   Основні засоби невиробничого призначення (будівлі та споруди, усього) на початок "
         u"періоду повинні дорівнювати: сума відповідних власних основних засобів та орендованих "
         u"основних засобів на початок періоду"_s},
        // 28
        {u"NB6"_s, u"NB2 NB4"_s,
         u"   Основні засоби невиробничого призначення (будівлі та споруди, усього) на кінець "
         u"періоду повинні дорівнювати: сума відповідних власних основних засобів та орендованих "
         u"основних засобів на кінець періоду"_s},
        // 29
        {u"NM5"_s, u"NM1 NM3"_s,
         u"   Основні засоби невиробничого призначення (машини та обладнання, усього) на початок "
         u"періоду повинні дорівнювати: сума відповідних власних основних засобів та орендованих "
         u"основних засобів на початок періоду"_s},
        // 30
        {u"NM6"_s, u"NM2 NM4"_s,
         u"   Основні засоби невиробничого призначення (машини та обладнання, усього) на кінець "
         u"періоду повинні дорівнювати: сума відповідних власних основних засобів та орендованих "
         u"основних засобів на кінець періоду"_s},
        // 31
        {u"NT5"_s, u"NT1 NT3"_s,
         u"   Основні засоби невиробничого призначення (транспортні засоби, усього) на початок "
         u"періоду повинні дорівнювати: сума відповідних власних основних засобів та орендованих "
         u"основних засобів на початок періоду"_s},
        // 32
        {u"NT6"_s, u"NT2 NT4"_s,
         u"   Основні засоби невиробничого призначення (транспортні засоби, усього) на кінець "
         u"періоду повинні дорівнювати: сума відповідних власних основних засобів та орендованих "
         u"основних засобів на кінець періоду"_s},
        // 33
        {u"NL5"_s, u"NL1 NL3"_s,
         u"   Основні засоби невиробничого призначення (земельні ділянки, усього) на початок періоду "
         u"повинні дорівнювати: сума відповідних власних основних засобів та орендованих основних "
         u"засобів на початок періоду"_s},
        // 34
        {u"NL6"_s, u"NL2 NL4"_s,
         u"   Основні засоби невиробничого призначення (земельні ділянки, усього) на кінець періоду "
         u"повинні дорівнювати: сума відповідних власних основних засобів та орендованих основних "
         u"засобів на кінець періоду"_s},
        // 35
        {u"NG5"_s, u"NG1 NG3"_s,
         u"   Основні засоби невиробничого призначення (інвестиційна нерухомість, усього) на початок "
         u"періоду повинні дорівнювати: сума відповідних власних основних засобів та орендованих "
         u"основних засобів на початок періоду"_s},
        // 36
        {u"NG6"_s, u"NG2 NG4"_s,
         u"   Основні засоби невиробничого призначення (інвестиційна нерухомість, усього) на кінець "
         u"періоду повинні дорівнювати: сума відповідних власних основних засобів та орендованих "
         u"основних засобів на кінець періоду"_s},
        // 37
        {u"NI5"_s, u"NI1 NI3"_s,
         u"   Основні засоби невиробничого призначення (інші, усього) на початок періоду повинні "
         u"дорівнювати: сума відповідних власних основних засобів та орендованих основних засобів на "
         u"початок періоду"_s},
        // 38
        {u"NI6"_s, u"NI2 NI4"_s,
         u"   Основні засоби невиробничого призначення (інші, усього) на кінець періоду повинні "
         u"дорівнювати: сума відповідних власних основних засобів та орендованих основних засобів на "
         u"кінець періоду"_s},
        // 39
        {u"T1"_s, u"P1 N1"_s,
         u"   Загальна сума власних основних засобів на початок періоду повинна дорівнювати: сума "
         u"власних основних засобів виробничого призначення та власних основних засобів "
         u"невиробничого призначення на початок періоду"_s},
        // 40
        {u"T2"_s, u"P2 N2"_s,
         u"   Загальна сума власних основних засобів на кінець періоду повинна дорівнювати: сума "
         u"власних основних засобів виробничого призначення та власних основних засобів "
         u"невиробничого призначення на кінець періоду"_s},
        // 41
        {u"T3"_s, u"P3 N3"_s,
         u"   Загальна сума орендованих основних засобів на початок періоду повинна дорівнювати: "
         u"сума орендованих основних засобів виробничого призначення та орендованих основних засобів "
         u"невиробничого призначення на початок періоду"_s},
        // 42
        {u"T4"_s, u"P4 N4"_s,
         u"   Загальна сума орендованих основних засобів на кінець періоду повинна дорівнювати: сума "
         u"орендованих основних засобів виробничого призначення та орендованих основних засобів "
         u"невиробничого призначення на кінець періоду"_s},
        // 43
        {u"T5"_s, u"T1 T3"_s,
         u"   Загальна сума основних засобів (усього) на початок періоду повинна дорівнювати: сума "
         u"відповідних власних основних засобів та орендованих основних засобів на початок періоду"_s},
        // 44
        {u"T5"_s, u"P5 N5"_s,
         u"   Загальна сума основних засобів (усього) на початок періоду повинна дорівнювати: сума "
         u"основних засобів (усього) виробничого призначення та основних засобів (усього) "
         u"невиробничого призначення на початок періоду"_s},
        // 45
        {u"T6"_s, u"T2 T4"_s,
         u"   Загальна сума основних засобів (усього) на кінець періоду повинна дорівнювати: сума "
         u"відповідних власних основних засобів та орендованих основних засобів на кінець періоду"_s},
        // 46
        {u"T6"_s, u"P6 N6"_s,
         u"   Загальна сума основних засобів (усього) на кінець періоду повинна дорівнювати: сума "
         u"основних засобів (усього) виробничого призначення та основних засобів (усього) "
         u"невиробничого призначення на кінець періоду"_s},
    };
    return s;
}

// Turns a cell name into the table's field name by splitting off the last character as the column
// and looking up the rest as a line code. PB5 gives code PB and index 4, which is OSN_OPB; T1
// gives code T and index 0, which is OSN_VPVV.
QString fieldOf(const QString& cell)
{
    // Codes are one or two letters long, so the code is whatever stands before the last character,
    // not a fixed number of letters.
    const QString code = cell.chopped(1);
    // Cell names count columns from 1 and the array from 0. A digit outside 1 to 6 makes at()
    // throw once the line is found, so it cannot quietly pick a neighbouring field.
    const int column = cell.back().digitValue() - 1;
    // The whole code is compared, so P does not match PB, nor N match NB, whatever the order of
    // the lines.
    for (const OsnZasbLine& l : osnZasbLines())
        if (l.code == code)
            return l.fields.at(column);
    // Reached only by a line code that is not in the table. Where asserts are compiled out the
    // empty name comes back instead: as a total it equals no field, and its rule would be missing
    // from the check without a sign.
    Q_ASSERT_X(false, "fieldOf", "a cell of the grid");
    return {};
}

// Builds the name a finding gives to a cell from the column text, the group and, for a member
// line, the caption, joined by semicolons. PM at index 0 reads "Власні основні засоби на початок
// періоду; Виробничого призначення; машини та обладнання", while P at the same index stops after
// the group.
QString label(const OsnZasbLine& l, int column)
{
    // Index 1 is the owned assets at the end of the period. NL, NG and NI are the last three
    // member lines; the total line T after them uses the regular column text.
    const bool late = column == 1 && (l.code == u"NL"_s || l.code == u"NG"_s || l.code == u"NI"_s);
    QString text = (late ? OwnedEndLate : ColumnTexts.at(column)) + u"; "_s + l.group;
    if (l.member)
        text += u"; "_s + l.caption;
    return text;
}

// Line by line, column by column: the cell required, then every total of that cell; the note last.
QList<CheckRule> checkRules()
{
    // Fourteen lines of six cells give 84 required rules; with the 46 sums and the note that makes
    // 131. The nested search through the sums is repeated for each cell, which costs little
    // because the record is built only once.
    QList<CheckRule> rules;
    for (const OsnZasbLine& l : osnZasbLines())
        for (int column = 0; column < 6; ++column) {
            // Sums are matched to the cell by this field name, which works because no two cells of
            // the grid share one.
            const QString field = l.fields.at(column);
            // No rule kind is given, so the default one applies, the requirement that the cell be
            // filled. It goes in before the cell's sums, so an empty total is reported ahead of
            // its arithmetic.
            rules << CheckRule{.field = field, .label = label(l, column)};
            // The search does not stop at the first match, because a total may have two entries.
            // P5 gets its required rule, then P1 plus P3, then PB5 to PI5.
            for (const Sum& s : sums()) {
                if (fieldOf(s.total) != field)
                    continue;
                // The rule needs field names, not cell names: for PB5 the terms "PB1 PB3" become
                // OS_VOPB and OSN_OOPB.
                QStringList terms;
                for (const QString& cell : s.terms.split(u' '))
                    terms << fieldOf(cell);
                // A sum rule carries its own full sentence as text and has no label, unlike the
                // required rule above.
                rules << CheckRule{.field = field, .rule = section::Rule::Sum, .text = s.text, .terms = terms};
            }
        }
    // The note belongs to no line of the grid, so it is added by hand here, as it is in the print
    // fields, the window and the carry-over. A renamed field has to be changed in all four places.
    rules << CheckRule{.field = u"OSN_OPYS"_s, .label = u"Опис"_s};
    return rules;
}

// Lists the 84 numbers in grid order, line by line and left to right, and then the note as the
// eighty-fifth field. The six cells of line PB, for example, stand seventh to twelfth. The pattern
// groups thousands and shows at most three decimals, so a whole number prints without any.
QList<PrintField> osnZasbPrintFields()
{
    QList<PrintField> fields;
    for (const OsnZasbLine& l : osnZasbLines())
        for (const QString& f : l.fields)
            fields << PrintField{.field = f, .kind = ValueKind::Number, .pattern = u"#,##0.###"_s};
    // Printed as a memo, not through the number pattern.
    fields << PrintField{u"OSN_OPYS"_s, ValueKind::Memo};
    return fields;
}

// The window: the column heads, then each line's caption beside its six boxes.
QList<Control> osnZasbWindowControls()
{
    // The widths make the columns line up, since the rows are separate controls. Each row adds up
    // to 230 + 6 * 110 = 890, which fits the minimum window width of 1000 set in the record.
    constexpr int CaptionWidth = 230;
    constexpr int BoxWidth = 110;
    // Also used for the line captions, so headings and captions are the same kind of label and
    // differ only in width.
    const auto head = [](const QString& text, int width) {
        return Control{.kind = Kind::Label, .label = text, .width = width};
    };
    QList<Control> controls;
    // The empty first label holds the place of the caption column. Each heading spans two boxes,
    // start and end of the period, hence the double width of 220.
    controls << Control{.kind = Kind::Row,
                        .name = u"pnlOwners"_s,
                        .controls = {head(QString(), CaptionWidth),
                                     head(u"Власні основні засоби (тис.грн)"_s, 2 * BoxWidth),
                                     head(u"Орендовані основні засоби (тис.грн)"_s, 2 * BoxWidth),
                                     head(u"Основні засоби, усього (тис.грн)"_s, 2 * BoxWidth)}};
    // Kept in a variable because the loop below adds to it; it has to be complete before it goes
    // into the list, which takes a copy.
    Control periods{.kind = Kind::Row,
                    .name = u"pnlPeriods"_s,
                    .controls = {head(u"Найменування основних засобів"_s, CaptionWidth)}};
    // One pair of period headings for each of the owned, leased and total columns, in the order of
    // the field array: start first, then end.
    for (int i = 0; i < 3; ++i)
        periods.controls << head(u"на початок періоду"_s, BoxWidth) << head(u"на кінець періоду"_s, BoxWidth);
    controls << periods;
    for (const OsnZasbLine& l : osnZasbLines()) {
        // The group lines P and N and the total T stand at the left edge; the others are moved in
        // by three spaces to show which group they belong to.
        Control row{.kind = Kind::Row,
                    .name = u"pnl"_s + l.code,
                    .controls = {head(l.member ? u"   "_s + l.caption : l.caption, CaptionWidth)}};
        // The boxes follow the field array, so the headings above are right only while the array
        // keeps its order of start and end.
        for (const QString& f : l.fields)
            row.controls << Control{.kind = Kind::Number, .field = f, .width = BoxWidth};
        controls << row;
    }
    // Stands below the grid as a control of its own, outside the rows, and has no width set.
    controls << Control{.kind = Kind::Memo,
                        .field = u"OSN_OPYS"_s,
                        .label = u"Додаткова інформація про строки та умови користування основними засобами (за "
                                 u"основними групами), первісна вартість основних засобів, ступінь їх зносу, ступінь "
                                 u"їх використання, сума нарахованого зносу, дані щодо того, чим зумовлені суттєві "
                                 u"зміни у вартості основних засобів, а також інформація про всі обмеження на "
                                 u"використання майна:"_s};
    return controls;
}

// Last year's end of the period is this year's start, line by line; the land and investment
// property lines, new to the table, and the end of the period stay empty.
QList<std::pair<QString, QString>> carriedStarts()
{
    // Each pair gives last year's field first and this year's second. For PB the moves are
    // OSN_VOKB to OS_VOPB, OSN_OOKB to OSN_OOPB and OSN_OKB to OSN_OPB: 500 at the end of last
    // year becomes 500 at the start of this one. Group lines and the total are moved as stored,
    // not added up again from the moved cells.
    QList<std::pair<QString, QString>> moves;
    for (const OsnZasbLine& l : osnZasbLines()) {
        // Leaves eleven of the fourteen lines, so there are 33 moves before the note. The lines
        // for other assets, PI and NI, do take part.
        if (l.code == u"PL"_s || l.code == u"NL"_s || l.code == u"NG"_s)
            continue;
        // Steps over the start columns 0, 2 and 4; the matching end column is the next one. A step
        // of 1 would also write end values and would read past the array at the last column.
        for (int column = 0; column < 6; column += 2)
            moves << std::pair{l.fields.at(column + 1), l.fields.at(column)};
    }
    // The note keeps its field, so last year's text is there to be edited.
    moves << std::pair{u"OSN_OPYS"_s, u"OSN_OPYS"_s};
    return moves;
}

// Puts the generated lists and the fixed texts into one specification. The heading is given
// separately for the contents, the window and the check, so a change of wording has to be made in
// each of them.
section::SectionSpec osnZasbRecord()
{
    // The upgrade probe is the first field of the productive land line, one of the lines that
    // older tables lack, so a table without it is recognised as being of the older shape. The
    // carry-over moves belong to the table's entry, next to the probe.
    section::SectionSpec s = section::annualSection({
        .className = u"TfAOsn_zasb"_s,
        .slot = 16,
        .caption = u"Інформація про основні засоби (за залишковою вартістю)"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_23"_s,
        .itemCode = u"OSN_ZASB"_s,
        .helpTopic = 14,
        .tables = {{.table = u"Osn_zasb"_s,
                    .upgradeProbe = u"OSN_VOPL"_s,
                    .upgradeAside = u"Osnzasbo"_s,
                    .carryMoves = carriedStarts()}},
        .window = {.heading = u"Інформація про основні засоби (за залишковою вартістю)"_s,
                   .controls = osnZasbWindowControls(),
                   .okCaption = u"&OK"_s,
                   .minimumSize = QSize(1000, 700)},
        .check = {.header = u"4.3. Інформація про основні засоби (за залишковою вартістю):"_s,
                  .rules = checkRules(),
                  .olderHeader = u"14. 1) інформація про основні засоби емітента (за залишковою вартістю):"_s},
        // An earlier year's table has its chapter's heading in its own text.
        .print = {.fields = osnZasbPrintFields(),
                  .frame = {.group = &annual854::ActivityChapter()},
                  .yearText = LayoutAOsn_zasbTable,
                  .olderFrame = section::PrintFrame{}},
    });
    // Every cell is asked for, with or without a row; the table prints filled or not.
    s.check.emptyTable = false;
    // Set on the finished specification, like emptyTable before it, so the value holds whatever
    // annualSection has put there. The two belong together: the form is checked and printed in
    // full even when the table has no row.
    s.print.headWhenEmpty = true;
    return s;
}

// The earlier end values become the start values where last year's folder has them; the item
// comes over in every case.
class OsnZasbSection final : public Section {
public:
    using Section::Section;

    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override
    {
        // The base class does the actual carrying, guided by the moves in the record. Its answer
        // is dropped on purpose, because the line below gives a fixed one.
        Section::LoadOldTable(OldDir, ReportDir);
        // The same answer whether or not the base class found anything to move, so a caller cannot
        // learn from it if values were really brought over.
        return 1;
    }
};

} // namespace

// Makes the derived class, not a plain Section, because only through it does the call of
// LoadOldTable reach the override above. The record passed in is a static object and outlives the
// form.
tBaseForm* TfAOsn_zasb::create(QWidget* parent)
{
    return new OsnZasbSection(record(), parent);
}

const section::SectionSpec& TfAOsn_zasb::record()
{
    // The language runs this initialisation once, even if two threads ask at the same time. Later
    // calls return the same object, so references to it stay valid until the program ends.
    static const section::SectionSpec s = osnZasbRecord();
    return s;
}

} // namespace vz
