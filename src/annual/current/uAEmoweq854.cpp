/*
 * Describes and runs the section on employees' shares, which keeps the holdings in one table and a
 * single row of totals in another. The record ties the grid to the holdings and the number boxes
 * to the totals, and withTotals adds the printing of both. bCalcAllClick reads the holdings, sums
 * four fields and writes the sums into the totals row, where the boxes, the check and the print
 * find them.
 */
#include "annual/current/uAEmoweq854.h"

#include "print/sections/CapitalSecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// One text for the contents, the window heading and the check header, which puts its number before
// it and a colon after it.
const QString Caption =
    u"Інформація про наявність у власності працівників особи акцій у розмірі понад 0,1 % розміру статутного капіталу"_s;
// The fields to be summed. Their names are the same in both tables, so one list serves for reading
// the holdings and for writing the totals; a field added here must exist in both.
const QStringList Summed = {u"SH_QTY"_s, u"SH_PART"_s, u"CS_QTY"_s, u"PS_QTY"_s};

// Gives the values of one printed row in the order of the row layout. The caller supplies the
// first value, so the same list serves a holding and the totals. The two fixed fields have no
// text: they fill their places in the layout with nothing, and without them the amounts would move
// two places forward.
QList<section::PrintField> printed(const section::PrintField& who)
{
    // Counts of shares print as whole numbers with grouped thousands.
    const auto count = [](const QString& field) {
        return section::PrintField{.field = field, .kind = ValueKind::Number, .pattern = u"#,##0"_s};
    };
    return {who,
            {.kind = ValueKind::Fixed},
            {.kind = ValueKind::Fixed},
            count(u"SH_QTY"_s),
            {.field = u"SH_PART"_s, .kind = ValueKind::Number, .pattern = u"0.############"_s},
            count(u"CS_QTY"_s),
            count(u"PS_QTY"_s)};
}

// A number box for one total. It names the totals' data set because the holdings have fields of
// the same names.
form::Control total(const QString& field, const QString& label)
{
    return {.kind = Kind::Number, .field = field, .label = label, .dataSet = u"adodsEmoweqall"_s};
}
} // namespace

const section::SectionSpec& TfAEmoweq854::record()
{
    // A check rule with Totals as its table looks at the totals row, the others at the holdings.
    // The split into CS_QTY and PS_QTY has rules for the totals alone, so a holding may leave it
    // empty.
    static const section::SectionSpec s = annual854::withTotals(
        section::annualSection({
            .className = u"TfAEmoweq854"_s,
            .slot = 35,
            .caption = Caption,
            .itemCode = u"EMOWEQ"_s,
            .tables = {{.table = u"Emoweq"_s, .memo = false},
                       {.table = u"Emoweqal"_s, .dataSet = u"adodsEmoweqall"_s, .memo = false}},
            .grid = true,
            .window =
                {.heading = Caption,
                 .controls = {{.kind = Kind::Grid,
                               .columns = annual854::employeeColumns()
                                   + QList<form::GridColumn>{{.field = u"SH_QTY"_s,
                                                              .caption = u"Кількість акцій (шт.)"_s,
                                                              .width = 120},
                                                             {.field = u"SH_PART"_s,
                                                              .caption =
                                                                  u"Від загальної кількості акцій (у відсотках)"_s,
                                                              .width = 150,
                                                              .mask = u"0.############"_s},
                                                             {.field = u"CS_QTY"_s,
                                                              .caption = u"Кількість за типами акцій|прості іменні"_s,
                                                              .width = 120},
                                                             {.field = u"PS_QTY"_s,
                                                              .caption =
                                                                  u"Кількість за типами акцій|привілейовані іменні"_s,
                                                              .width = 120}},
                               .navigator = DbNavigator::BrowseButtons | DbNavigator::nbEdit},
                              {.kind = Kind::Group,
                               .label = u"Усього"_s,
                               .controls = {total(u"SH_QTY"_s, u"Кількість акцій (штук)"_s),
                                            total(u"SH_PART"_s, u"Від загальної кількості акцій (у відсотках)"_s),
                                            {.kind = Kind::Group,
                                             .label = u"Кількість за видами акцій"_s,
                                             .controls = {total(u"CS_QTY"_s, u"прості іменні"_s),
                                                          total(u"PS_QTY"_s, u"привілейовані іменні"_s)}}}}},
                 .minimumSize = QSize(960, 640)},
            .check = {.header = u"II.3.10. "_s + Caption + u":"_s,
                      .rules = {{u"SH_QTY"_s, u"Кількість цінних паперів"_s},
                                {u"SH_PART"_s, u"Від загальної кількості цінних паперів"_s},
                                {.field = u"SH_QTY"_s, .label = u"Усього: Кількість цінних паперів"_s, .table = Totals},
                                {.field = u"SH_PART"_s,
                                 .label = u"Усього: Від загальної кількості цінних паперів "_s,
                                 .table = Totals},
                                {.field = u"CS_QTY"_s,
                                 .label = u"Усього: Кількість за типами акцій: прості іменні"_s,
                                 .table = Totals},
                                {.field = u"PS_QTY"_s,
                                 .label = u"Усього: Кількість за типами акцій: привілейовані іменні"_s,
                                 .table = Totals}}},
        }),
        LayoutAEmoweq854Head, LayoutAEmoweq854Row, printed);
    return s;
}

// The base gets a reference to the static record, which outlives every window.
TfAEmoweq854::TfAEmoweq854(QWidget* parent) : EmployeeHoldings(record(), parent) {}

TfAEmoweq854::~TfAEmoweq854() = default;

void TfAEmoweq854::bCalcAllClick()
{
    // Starts at zero for each field, so without holdings the totals are zeros and not left as they
    // were.
    QList<double> sums(Summed.size(), 0.0);
    data::DataSet& holdings = dataSet(Holdings);
    ForEachRow(holdings, [&] {
        // An empty cell converts to 0 and adds nothing. Holdings of 100 and 50 shares with parts
        // of 0.2 and 0.15 give 150 and 0.35.
        for (int i = 0; i < Summed.size(); ++i)
            sums[i] += holdings.value(Summed[i]).toDouble();
    });
    data::DataSet& all = dataSet(Totals);
    // The totals table has one row at most: the first calculation appends it, later ones overwrite
    // it, so pressing the button again never adds a second. Either call also opens the row for
    // writing, which setValue needs.
    if (all.isEmpty())
        all.append();
    else
        all.edit();
    for (int i = 0; i < Summed.size(); ++i)
        all.setValue(Summed[i], sums[i]);
    // Stores the row; until then the new sums are only a pending edit.
    all.post();
}

} // namespace vz
