/*
 * Describes and runs the dividend section: one row shown as a matrix of figures, and a detail
 * table of single payments. The matrix is generated from a list of lines and a list of column
 * suffixes, and the same lists drive what is carried from last year, so field names are put
 * together in one manner throughout. For the printout the matrix cells go out by number, while the
 * payments are sorted into eight lists by period, share type and way. The section has its own
 * class because loading last year's table needs a correction after the general load.
 */
#include "annual/current/partfour/uADyvidend854.h"

#include "annual/current/partfour/PartFour.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/Section.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/dbf/DbfTable.h"
#include "print/sections/SecuritiesLayouts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;
using section::PrintField;
using section::ValueKind;

// Shared by the matrix figures and the payment amounts, so that both print alike: grouped
// thousands and at most three decimals.
const QString Amount = u"#,##0.###"_s;

// The lines of the matrix: each field is the line's stem and a column's suffix.
struct Line {
    QString stem;
    QString caption;
    Kind kind;
};
// The order here sets both the window's lines and the print numbers, so moving or inserting a line
// renumbers the printed cells after it. The stems must match the table's fields once a suffix is
// added: NAR_SP with RP gives NAR_SPRP.
const QList<Line> Lines{
    {u"NAR_SP"_s, u"Сума нарахованих дивідендів, грн."_s, Kind::Number},
    {u"NAR_AP"_s, u"Нараховані дивіденди на одну акцію, грн."_s, Kind::Number},
    {u"VYP_SP"_s, u"Сума виплачених/перерахованих дивідендів, грн*"_s, Kind::Number},
    {u"DPP_AP"_s,
     u"Дата прийняття рішення про встановлення дати складення переліку осіб, які мають право на отримання "
     u"дивідендів"_s,
     Kind::Date},
    {u"DSP_AP"_s, u"Дата складення переліку осіб, які мають право на отримання дивідендів"_s, Kind::Date},
    {u"DPW_P"_s, u"Спосіб виплати дивідендів"_s, Kind::Memo},
};
// The columns: the results of the reporting period (kept, carried into the next report, never
// printed) and the reporting period's own (printed, ordinary shares before preferred).
const QStringList Suffixes{u"Z"_s, u"RZ"_s, u"P"_s, u"RP"_s};

// Makes one cell, with column an index into Suffixes and lineNo an index into Lines, both from 0.
Control cell(const Line& line, int column, int lineNo)
{
    Control c{.kind = line.kind, .field = line.stem + Suffixes[column]};
    if (column >= 2) {
        c.use.print = lineNo * 2 + column - 1;
        if (line.kind == Kind::Number) {
            c.use.printAs = ValueKind::Number;
            c.use.pattern = Amount;
        } else if (line.kind == Kind::Memo) {
            c.use.printAs = ValueKind::Memo;
        }
    }
    return c;
}

QList<Control> matrix()
{
    // The heading row has an empty corner label and then four labels in the order of Suffixes; the
    // two have to be changed together.
    QList<Control> rows{
        {.kind = Kind::Row,
         .controls = {{.kind = Kind::Label},
                      {.kind = Kind::Label, .label = u"За результатами звітного періоду\nза простими акціями"_s},
                      {.kind = Kind::Label, .label = u"За результатами звітного періоду\nза привілейованими акціями"_s},
                      {.kind = Kind::Label, .label = u"У звітному періоді\nза простими акціями"_s},
                      {.kind = Kind::Label, .label = u"У звітному періоді\nза привілейованими акціями"_s}}}};
    for (int l = 0; l < Lines.size(); ++l) {
        Control row{.kind = Kind::Row, .controls = {{.kind = Kind::Label, .label = Lines[l].caption}}};
        for (int c = 0; c < Suffixes.size(); ++c)
            row.controls << cell(Lines[l], c, l);
        rows << row;
    }
    return rows;
}

// The payments of one period, share type and way, each its date and amount, an empty line
// between two.
template <int Period, int ShareType, int Way>
QString payments(const section::PrintRow& row)
{
    // The compute function receives only the print row, so the payments are reached through the
    // section that the row belongs to. If that is not a Section, the list stays empty.
    const auto* self = dynamic_cast<const Section*>(row.section);
    if (!self)
        return {};
    // Data set 1 is the payments table, the second entry of .tables in record(); data set 0 is the
    // matrix row. Reordering the tables would break this.
    data::DataSet& ds = self->dataSet(1);
    QStringList entries;
    if (ds.isActive())
        ForEachRow(ds, [&] {
            // A period, share type or way left empty reads as 0 and so matches none of the eight
            // lists, which ask for 1 or 2 in each place.
            if (FieldText(ds, u"PAYPER"_s).toInt() == Period && FieldText(ds, u"SHTYPE"_s).toInt() == ShareType
                && FieldText(ds, u"PAYWAY"_s).toInt() == Way) {
                const auto value = ds.findField(u"PAYVAL"_s);
                // A payment without the PAYVAL field is still listed, with the amount 0.
                entries << TextToRtf(FieldText(ds, u"PAYDT"_s) + u", "_s
                                     + fmt::FormatFloat(Amount, value ? value->value().toDouble() : 0));
            }
        });
    // The first \par ends the entry and the second makes the empty line. A single payment gets
    // neither, and no payments give an empty text.
    return entries.join(u"\\par\\par "_s);
}

// The period changes fastest, then the share type, then the way. A payment with PAYPER 2, SHTYPE 1
// and PAYWAY 1 therefore lands in the second list, and one with 1, 2 and 2 in the seventh. The
// three values are template arguments because each list needs a plain function that takes nothing
// but the row.
QList<PrintField> paymentLists()
{
    return {{.kind = ValueKind::ComputedRtf, .compute = payments<1, 1, 1>},
            {.kind = ValueKind::ComputedRtf, .compute = payments<2, 1, 1>},
            {.kind = ValueKind::ComputedRtf, .compute = payments<1, 2, 1>},
            {.kind = ValueKind::ComputedRtf, .compute = payments<2, 2, 1>},
            {.kind = ValueKind::ComputedRtf, .compute = payments<1, 1, 2>},
            {.kind = ValueKind::ComputedRtf, .compute = payments<2, 1, 2>},
            {.kind = ValueKind::ComputedRtf, .compute = payments<1, 2, 2>},
            {.kind = ValueKind::ComputedRtf, .compute = payments<2, 2, 2>}};
}

// Last year's results of the period are this year's figures of the period.
QList<std::pair<QString, QString>> carriedFigures()
{
    // Each pair is the source field, then the target. NAR_SP gives NAR_SPZ to NAR_SPP and NAR_SPRZ
    // to NAR_SPRP, so ordinary and preferred shares stay apart; six lines make twelve moves.
    QList<std::pair<QString, QString>> moves;
    for (const Line& line : Lines)
        moves << std::pair{line.stem + u"Z"_s, line.stem + u"P"_s} << std::pair{line.stem + u"RZ"_s, line.stem + u"RP"_s};
    return moves;
}

// The decision's date and the way of payment come over only from a table of the current layout,
// which has this year's decision's date.
class Dyvidend854Section final : public Section {
public:
    using Section::Section;

    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override
    {
        // The general load has to come first, since the step below blanks fields in the row it
        // leaves behind. Its result is returned unchanged on every path.
        const int brought = Section::LoadOldTable(OldDir, ReportDir);
        const std::optional<files::Path> earlier = files::findEntry(files::toPath(OldDir), u"Dyvidend.dbf"_s);
        if (!brought || !earlier)
            return brought;
        // The layout is judged by the fields of last year's file itself, as the table open in this
        // section says nothing about the old one. The name is DPP_AP with the suffix P, compared
        // without regard to case.
        const QList<dbf::FieldDef> fields = dbf::Table::readFields(*earlier);
        if (std::any_of(fields.cbegin(), fields.cend(),
                        [](const dbf::FieldDef& f) { return f.name.compare(u"DPP_APP"_s, Qt::CaseInsensitive) == 0; }))
            return brought;
        // Blanks four fields of the first row: DPP_APP, DPP_APRP, DPW_PP and DPW_PRP. The amounts
        // and the date of the list of holders, DSP_AP, keep what was brought over.
        data::DataSet& ds = dataSet(0);
        ds.first();
        ds.edit();
        for (const Line& line : Lines)
            if (line.stem == u"DPP_AP"_s || line.stem == u"DPW_P"_s)
                for (const QString& suffix : {u"P"_s, u"RP"_s})
                    ds.setValue(line.stem + suffix, QVariant());
        ds.post();
        return brought;
    }
};

} // namespace

// Creates the derived class, not a plain Section; otherwise the correction in LoadOldTable would
// not run.
tBaseForm* TfADyvidend854::create(QWidget* parent)
{
    return new Dyvidend854Section(record(), parent);
}

const section::SectionSpec& TfADyvidend854::record()
{
    // This string and the next are static so that the lambda below can use them without a capture.
    static const QString Caption =
        u"Інформація про виплату дивідендів та інших доходів за цінними паперами у звітному році"_s;
    static const QString PaymentsTable = u"adodsDyvidpay"_s;
    static const section::SectionSpec s = [] {
        const auto column = [](const QString& field, const QString& caption, int check,
                               QList<std::pair<QString, QString>> choices = {}) {
            // The finding names the field without the grid's break after "/" and its currency.
            QString label = caption;
            // For the check, "перерахованих/ відправлених" becomes "перерахованих/відправлених",
            // and the amount's caption loses its ", грн" ending. The grid itself keeps the caption
            // as passed, with the space that lets the heading wrap.
            label.replace(u"/ "_s, u"/"_s).remove(u", грн"_s);
            return form::GridColumn{.field = field,
                                    .caption = caption,
                                    .width = 150,
                                    .choices = std::move(choices),
                                    .use = {.check = check, .checkLabel = label}};
        };
        // The controls follow the window from top to bottom: the matrix, the description, then the
        // payments grid, which names its own data set because it does not show the matrix's table.
        QList<Control> controls = matrix();
        controls << partfour::memo(u"OPYS"_s, u"Опис"_s, 21)
                 << Control{.kind = Kind::Grid,
                            .label = u"Дата (дати) перерахування/відправлення дивідендів із зазначенням сум (грн) "
                                     u"перерахованих/відправлених дивідендів на відповідну дату**"_s,
                            .dataSet = PaymentsTable,
                            .name = u"DBGrid1"_s,
                            .columns = {column(u"PAYDT"_s, u"Дата перерахування/ відправлення дивідендів"_s, 1),
                                        column(u"PAYPER"_s,
                                               u"Період, до якого належить дата перерахування/ відправлення дивідендів"_s,
                                               2,
                                               {{u"1"_s, u"за результатами звітного періоду"_s},
                                                {u"2"_s, u"за результатами попереднього періоду"_s}}),
                                        column(u"SHTYPE"_s,
                                               u"Тип акцій, яких стосується сума перерахованих/ відправлених дивідендів "
                                               u"на відповідну дату"_s,
                                               3, {{u"1"_s, u"за простими акціями"_s}, {u"2"_s, u"за привілейованими акціями"_s}}),
                                        column(u"PAYWAY"_s, u"Спосіб перерахування/ відправлення дивідендів"_s, 4,
                                               {{u"1"_s, u"через депозитарну систему"_s},
                                                {u"2"_s, u"безпосередньо акціонерам"_s},
                                                {u"3"_s, u"через депозитарну систему та безпосередньо акціонерам"_s},
                                                {u"0"_s, u"інше"_s}}),
                                        column(u"PAYVAL"_s,
                                               u"Сума перерахованих/ відправлених дивідендів на відповідну дату, грн"_s,
                                               5)}};
        // The two tables are treated differently when a new year begins: the matrix row is carried
        // over by the moves from carriedFigures(), while the payments start empty. The matrix's
        // print numbers are set in cell(), so .fields holds only the eight payment lists.
        section::SectionSpec spec = partfour::partFourSection(
            {
                .className = u"TfADyvidend854"_s,
                .slot = 98,
                .caption = Caption,
                .itemCode = u"DYVIDEND"_s,
                .helpTopic = 10,
                .tables = {{.table = u"Dyvidend"_s,
                            .upgradeProbe = u"DPW_PP"_s,
                            .upgradeAside = u"_Dyviden"_s,
                            .carryMoves = carriedFigures()},
                           {.table = u"Dyvidpay"_s, .memo = false, .detail = true, .carried = false}},
                .window = {.heading = Caption,
                           .controls = controls,
                           .footnote = u"* У разі виплати дивідендів через депозитарну систему зазначається сума, "
                                       u"перерахована особою на рахунок центрального депозитарію\n"
                                       u"** У разі виплати дивідендів частинами зазначається кожна дата та сума "
                                       u"перерахування"_s,
                           .minimumSize = QSize(800, 700)},
                .check = {.header = u"IV.4. Інформація про виплату дивідендів та інших доходів за цінними паперами у "
                                    u"звітному році:"_s},
                .print = {.text = LayoutADyvidend854Table, .fields = paymentLists()},
            },
            {.lead = partfour::Lead::NoEmptyLine});
        return spec;
    }();
    return s;
}

} // namespace vz
