/*
 * Describes and runs the section on employees' securities other than shares, with one grid for the
 * holdings and a second for their totals by kind. Both grids take their amount columns from the
 * same function, and withTotals adds the printing of both tables. bCalcAllClick groups the
 * holdings by kind in memory, empties the totals table and fills it again from the groups.
 */
#include "annual/current/uAEmowsc854.h"

#include "framework/rules/SecuritiesRules.h"
#include "print/sections/CapitalSecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

const QString Emowsc854Caption =
    u"Інформація про наявність у власності працівників особи цінних паперів (крім акцій) такої особи"_s;

// Kinds of securities other than shares: nor the ones a restriction never concerns.
QStringList notShares()
{
    // These are patterns of codes to leave out of the choice, not codes to offer. In the added
    // one, % stands for any run of characters and _ for exactly one, so a code such as 10101 is
    // left out.
    return securities::UnrestrictedKinds() + QStringList{u"%010_"_s};
}

// The columns for the amounts, with the kind in front when asked for. Sharing them keeps the
// choice of kinds and the number format alike in both grids.
QList<form::GridColumn> amounts(bool kind)
{
    QList<form::GridColumn> c;
    if (kind)
        c << form::GridColumn{.field = u"SEC_TYPE"_s,
                              .caption = u"Тип цінних паперів"_s,
                              .width = 220,
                              .classifier = u"total_typ_cp"_s,
                              .kdNotLike = notShares()};
    c << form::GridColumn{.field = u"SEC_QTY"_s, .caption = u"Кількість цінних паперів (шт.)"_s, .width = 140}
      << form::GridColumn{.field = u"SEC_PART"_s,
                          .caption = u"Від загальної кількості цінних паперів (у відсотках)"_s,
                          .width = 160,
                          .mask = u"0.############"_s};
    return c;
}

// One holding or total into the row layout: the personal numbers are never printed.
QList<section::PrintField> emowsc854Printed(const section::PrintField& who)
{
    // The order is that of the row layout. The two fixed fields without text hold the places of
    // the personal numbers, so that the kind and the amounts stay in their own places.
    return {who,
            {.kind = ValueKind::Fixed},
            {.kind = ValueKind::Fixed},
            {.field = u"SEC_TYPE"_s, .kind = ValueKind::Classifier, .classifier = u"total_typ_cp"_s},
            {.field = u"SEC_QTY"_s, .kind = ValueKind::Number, .pattern = u"#,##0"_s},
            {.field = u"SEC_PART"_s, .kind = ValueKind::Number, .pattern = u"0.############"_s}};
}
} // namespace

const section::SectionSpec& TfAEmowsc854::record()
{
    // The second grid names its data set, otherwise nothing would tie it to the totals. The rules
    // with Totals as their table check those rows; among the rules given here, the kind is asked
    // for in the totals and not in the holdings.
    static const section::SectionSpec s = annual854::withTotals(
        section::annualSection({
            .className = u"TfAEmowsc854"_s,
            .slot = 34,
            .caption = Emowsc854Caption,
            .itemCode = u"EMOWSC"_s,
            .tables = {{.table = u"Emowsc"_s, .memo = false},
                       {.table = u"Emowscal"_s, .dataSet = u"adodsEmowscall"_s, .memo = false}},
            .grid = true,
            .window = {.heading = Emowsc854Caption,
                       .controls = {{.kind = Kind::Grid,
                                     .columns = annual854::employeeColumns() + amounts(true),
                                     .navigator = DbNavigator::BrowseButtons | DbNavigator::nbEdit},
                                    {.kind = Kind::Label, .label = u"Усього:"_s},
                                    {.kind = Kind::Grid,
                                     .dataSet = u"adodsEmowscall"_s,
                                     .name = u"DBGrid2"_s,
                                     .columns = amounts(true),
                                     .navigator = DbNavigator::BrowseButtons | DbNavigator::nbEdit}},
                       .minimumSize = QSize(960, 640)},
            .check =
                {.header = u"II.3.9. "_s + Emowsc854Caption + u":"_s,
                 .rules = {{u"SEC_QTY"_s, u"Кількість цінних паперів"_s},
                           {u"SEC_PART"_s, u"Від загальної кількості цінних паперів"_s},
                           {.field = u"SEC_TYPE"_s, .label = u"Усього: Тип цінних паперів"_s, .table = Totals},
                           {.field = u"SEC_QTY"_s, .label = u"Усього: Кількість цінних паперів"_s, .table = Totals},
                           {.field = u"SEC_PART"_s,
                            .label = u"Усього: Від загальної кількості цінних паперів "_s,
                            .table = Totals}}},
        }),
        LayoutAEmowsc854Head, LayoutAEmowsc854Row, emowsc854Printed);
    return s;
}

TfAEmowsc854::TfAEmowsc854(QWidget* parent) : EmployeeHoldings(record(), parent) {}

TfAEmowsc854::~TfAEmowsc854() = default;

void TfAEmowsc854::bCalcAllClick()
{
    // One group of holdings of the same kind; the sums start at zero.
    struct Total {
        QString kind;
        double quantity = 0;
        double part = 0;
    };
    // A list searched from the start, not a map, because a map would sort the kinds and lose the
    // order in which they first appear.
    QList<Total> totals;
    data::DataSet& holdings = dataSet(Holdings);
    ForEachRow(holdings, [&] {
        const QString kind = FieldText(holdings, u"SEC_TYPE"_s);
        auto it = std::find_if(totals.begin(), totals.end(), [&](const Total& t) { return t.kind == kind; });
        // A kind met for the first time gets its group at the end. The iterator is taken anew from
        // insert, since growing the list can make the old one invalid.
        if (it == totals.end())
            it = totals.insert(totals.end(), Total{.kind = kind});
        // Holdings of kind A with 10 and 5 pieces and parts of 0.5 and 0.25, and one of kind B
        // with 4 and 0.1, give A 15 and 0.75, then B 4 and 0.1.
        it->quantity += holdings.value(u"SEC_QTY"_s).toDouble();
        it->part += holdings.value(u"SEC_PART"_s).toDouble();
    });
    data::DataSet& all = dataSet(Totals);
    // All old totals go, typed corrections included, so a kind that no longer has a holding leaves
    // no row behind. The groups are complete by now, and the holdings are not touched.
    while (!all.isEmpty()) {
        all.first();
        all.deleteRecord();
    }
    for (const Total& t : totals) {
        all.append();
        // Holdings without a kind form a group of their own, whose total gets a null and not an
        // empty text.
        all.setValue(u"SEC_TYPE"_s, t.kind.isEmpty() ? QVariant() : QVariant(t.kind));
        all.setValue(u"SEC_QTY"_s, t.quantity);
        all.setValue(u"SEC_PART"_s, t.part);
        all.post();
    }
    // Appending leaves the cursor on the last row; this puts it back on the first. Without
    // holdings there is no row to go to.
    if (!all.isEmpty())
        all.first();
}

} // namespace vz
