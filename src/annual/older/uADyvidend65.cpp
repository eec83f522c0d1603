/*
 * Describes the dividends section of the older annual report and carries its figures over from an
 * earlier report. One record ties together the window, the check and the printout, all built from
 * the same ordered field lists, so a figure's position in a list decides its label, its box and
 * its place in print. Table 0 holds the figures and table 1 the single payments, which printing
 * sorts into eight lists by period, share type and way of payment. The carry-over moves last
 * year's own figures into the preceding-year fields and, for reports before 2016, turns payment
 * dates into payment rows.
 */
#include "annual/older/uADyvidend65.h"

#include "annual/older/OlderSection.h"
#include "framework/sections/ClassifierQueries.h"
#include "framework/data/DataModule.h"
#include "framework/sections/LayoutValues.h"
#include "framework/data/RowWriters.h"
#include "framework/sections/RtfText.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "print/sections/OlderIssuerLayouts.h"
#include "print/sections/PublicationLayouts.h"

#include <algorithm>
#include <iterator>
#include <tuple>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using section::PrintField;
using section::ValueKind;

// Groups thousands and shows at most three decimals. The amounts and the payment lists share it,
// so a sum looks the same in both.
const QString Amount = u"#,##0.###"_s;
const QString Payments = u"adodsDyvidpay"_s;

// The twelve amounts in print order: accrued sums, accrued per share, paid sums; each for the
// ordinary and the preferred shares of the year's results, then of the year before.
const QStringList Amounts{u"NAR_SPZ"_s,  u"NAR_SPRZ"_s, u"NAR_SPP"_s,  u"NAR_SPRP"_s, u"NAR_APZ"_s,  u"NAR_APRZ"_s,
                          u"NAR_APP"_s,  u"NAR_APRP"_s, u"VYP_SPZ"_s,  u"VYP_SPRZ"_s, u"VYP_SPP"_s,  u"VYP_SPRP"_s};
// Ordered like each group of four in Amounts: period * 2 + share, so index 2 is the preceding
// year's ordinary shares.
const QStringList Dates{u"DSP_APZ"_s, u"DSP_APRZ"_s, u"DSP_APP"_s, u"DSP_APRP"_s};

// Last year's figures for its own year become this year's for the year before.
const QList<std::pair<QString, QString>> Moves{
    {u"DSP_APZ"_s, u"DSP_APP"_s}, {u"DSP_APRZ"_s, u"DSP_APRP"_s}, {u"NAR_APZ"_s, u"NAR_APP"_s},
    {u"NAR_APRZ"_s, u"NAR_APRP"_s}, {u"NAR_SPZ"_s, u"NAR_SPP"_s}, {u"NAR_SPRZ"_s, u"NAR_SPRP"_s},
    {u"VYP_SPZ"_s, u"VYP_SPP"_s}, {u"VYP_SPRZ"_s, u"VYP_SPRP"_s}};

// The findings' names of the amounts, in the order of Amounts.
QString amountLabel(int i)
{
    static const QStringList measures{u"Сума нарахованих дивідендів"_s, u"Нараховані дивіденди на одну акцію"_s,
                                      u"Сума виплачених дивідендів"_s};
    static const QStringList periods{u"за результатами звітного періоду"_s,
                                     u"за результатами періоду, що передував звітному"_s};
    static const QStringList shares{u"за простими акціями"_s, u"за привілейованими акціями"_s};
    // The index splits as measure * 4 + period * 2 + share. For 6 (NAR_APP), 6 / 4 = 1 is the
    // amount per share, (6 / 2) % 2 = 1 the preceding period and 6 % 2 = 0 ordinary shares.
    // Reordering Amounts would therefore mislabel the findings.
    return measures[i / 4] + u", "_s + periods[(i / 2) % 2] + u", "_s + shares[i % 2];
}

// The three codes are template arguments, so each combination is a separate function that fits a
// print field's compute slot. A row whose section is of another class, or null, yields empty text.
template <int Period, int Shares, int Way>
QString payList(const section::PrintRow& row)
{
    const auto* s = qobject_cast<const TfADyvidend65*>(row.section);
    return s ? s->GetPayList(Period, Shares, Way) : QString();
}

// Twelve amounts, four dates, eight payment lists and the description, 25 values in all. The
// computed lists carry no field name, so only their position tells them apart.
QList<PrintField> printFields()
{
    QList<PrintField> fields;
    for (const QString& f : Amounts)
        fields << PrintField{.field = f, .kind = ValueKind::Number, .pattern = Amount};
    for (const QString& f : Dates)
        fields << PrintField{.field = f};
    // The way changes slowest, then the period, then the share type: the first four lists are
    // payments through the depository system, the last four those made directly to shareholders.
    for (const section::ValueFn list :
         {payList<1, 1, 1>, payList<1, 2, 1>, payList<2, 1, 1>, payList<2, 2, 1>, payList<1, 1, 2>, payList<1, 2, 2>,
          payList<2, 1, 2>, payList<2, 2, 2>})
        fields << PrintField{.kind = ValueKind::ComputedRtf, .compute = list};
    fields << PrintField{.field = u"OPYS"_s, .kind = ValueKind::Memo};
    return fields;
}

QList<section::CheckRule> rules()
{
    QList<section::CheckRule> r;
    for (int i = 0; i < Amounts.size(); ++i)
        r << section::CheckRule{Amounts[i], amountLabel(i)};
    r << section::CheckRule{u"OPYS"_s, u"Опис"_s};
    const QStringList payments{u"PAYDT"_s, u"PAYPER"_s, u"SHTYPE"_s, u"PAYWAY"_s, u"PAYVAL"_s};
    const QStringList labels{
        u"Дата перерахування/відправлення дивідендів"_s,
        u"Період, до якого належить дата перерахування/відправлення дивідендів"_s,
        u"Тип акцій, яких стосується сума перерахованих/відправлених дивідендів на відповідну дату"_s,
        u"Спосіб перерахування/відправлення дивідендів"_s,
        u"Сума перерахованих/відправлених дивідендів на відповідну дату"_s};
    // Table 1 is the payments' place in the record's table list; without it the rule would not
    // point at the payment rows.
    for (int i = 0; i < payments.size(); ++i)
        r << section::CheckRule{.field = payments[i], .label = labels[i], .table = 1};
    return r;
}

QList<Control> controls()
{
    const QStringList heads{u"За результатами звітного періоду"_s, u"У звітному періоді"_s};
    const QStringList shares{u"за простими акціями"_s, u"за привілейованими акціями"_s};
    const QStringList lines{u"Сума нарахованих дивідендів, грн"_s, u"Нараховані дивіденди на одну акцію, грн"_s,
                            u"Сума виплачених/перерахованих дивідендів, грн"_s,
                            u"Дата складення переліку осіб, які мають право на отримання дивідендів"_s};
    QList<Control> groups;
    for (int period = 0; period < 2; ++period) {
        QList<Control> boxes;
        for (int line = 0; line < 4; ++line)
            for (int share = 0; share < 2; ++share) {
                const QString field = line < 3 ? Amounts[line * 4 + period * 2 + share] : Dates[period * 2 + share];
                boxes << Control{.kind = line < 3 ? form::Kind::Number : form::Kind::Date,
                                 .field = field,
                                 .label = lines[line] + u", "_s + shares[share]};
            }
        groups << Control{.kind = form::Kind::Group, .label = heads[period], .controls = boxes};
    }
    // The codes stored by these three choice lists are what GetPayList compares and what
    // LoadOldTable writes, so they must change together.
    const QList<std::pair<QString, QString>> periods{{u"1"_s, u"за результатами звітного періоду"_s},
                                                     {u"2"_s, u"за результатами попереднього періоду"_s}};
    const QList<std::pair<QString, QString>> types{{u"1"_s, u"за простими акціями"_s},
                                                   {u"2"_s, u"за привілейованими акціями"_s}};
    const QList<std::pair<QString, QString>> ways{{u"1"_s, u"через депозитарну систему"_s},
                                                  {u"2"_s, u"безпосередньо акціонерам"_s}};
    return {{.kind = form::Kind::Row, .name = u"pPeriods"_s, .controls = groups},
            {.kind = form::Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s},
            {.kind = form::Kind::Grid,
             .dataSet = Payments,
             .name = u"DBGrid1"_s,
             .columns = {{.field = u"PAYDT"_s, .caption = u"Дата перерахування/відправлення дивідендів"_s, .width = 110},
                         {.field = u"PAYPER"_s, .caption = u"Період"_s, .width = 200, .choices = periods},
                         {.field = u"SHTYPE"_s, .caption = u"Тип акцій"_s, .width = 180, .choices = types},
                         {.field = u"PAYWAY"_s, .caption = u"Спосіб"_s, .width = 180, .choices = ways},
                         {.field = u"PAYVAL"_s, .caption = u"Сума, грн"_s, .width = 110}},
             .navigator = DbNavigator::AllButtons}};
}

section::SectionSpec dividendsRecord()
{
    return older::olderSection({
        .className = u"TfADyvidend65"_s,
        .slot = 12,
        .caption = u"10. Інформація про дивіденди"_s,
        .flag = u"INF_15"_s,
        .helpTopic = 12,
        .tables = {{.table = u"Dyvidend"_s}, {.table = u"Dyvidpay"_s, .memo = false, .detail = true}},
        .carry = section::CarryOver::RowCopy,
        .window = {.heading = u"Інформація про дивіденди"_s, .controls = controls(), .minimumSize = QSize(1000, 640)},
        .check = {.header = u"10. Інформація про дивіденди:"_s, .rules = rules(), .currentRow = true},
        // The heading line 14 of the contents is never ticked: the part begins on a page of its own.
        .print = {.text = LayoutADyvidend65Table,
                  .fields = printFields(),
                  .zeroRowWhenEmpty = true,
                  .frame = {.before = {u"\\pard\\sect"_s}}},
    });
}

double amountOf(data::DataSet& ds, const QString& field)
{
    return FieldText(ds, field).replace(u',', u'.').toDouble();
}

} // namespace

TfADyvidend65::TfADyvidend65(QWidget* parent) : Section(record(), parent) {}

TfADyvidend65::~TfADyvidend65() = default;

const section::SectionSpec& TfADyvidend65::record()
{
    // Built once, on the first call. It copies from the lists at the top, so it must not be called
    // before they are initialised.
    static const section::SectionSpec s = dividendsRecord();
    return s;
}

// Walks all payments and keeps those matching the three codes, one "date, sum" entry each in row
// order, with an empty paragraph between entries. No match gives empty text. The result already
// contains RTF, which is why its print fields are ComputedRtf.
QString TfADyvidend65::GetPayList(int period, int shares, int way) const
{
    data::DataSet& ds = dataSet(1);
    QStringList entries;
    // An empty code converts to 0 and so matches none of the lists, which ask for 1 or 2 only.
    const auto code = [&](const QString& field) { return FieldText(ds, field).trimmed().toInt(); };
    ForEachRow(ds, [&] {
        if (code(u"PAYPER"_s) == period && code(u"SHTYPE"_s) == shares && code(u"PAYWAY"_s) == way)
            entries << TextToRtf(FieldText(ds, u"PAYDT"_s)) + u", "_s
                           + fmt::FormatFloat(Amount, amountOf(ds, u"PAYVAL"_s));
    });
    return entries.join(u"\\par\\par "_s);
}

// Returns 1 when something was taken over and 0 when the earlier report offers nothing. The
// current rows are read first and are deleted only after every early return, so a 0 leaves them as
// they were.
int TfADyvidend65::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    Q_UNUSED(ReportDir);
    ReadFromTable();
    ReportContext& c = context();
    const files::Path old = files::toPath(OldDir);
    if (!c.oldReport || !files::existsNoCase(old, u"Dyvidend.dbf"_s))
        return 0;
    // The old report's module is reopened only when it is closed or stands on another folder.
    if (c.oldReport->folder() != old || !c.oldReport->isOpen())
        c.module->openFolder(*c.oldReport, old);
    const auto earlier = OpenQuery(u"select * from Dyvidend"_s, *c.oldReport);
    if (earlier->isEmpty())
        return 0;
    earlier->first();
    // Looks for the column before reading it, since tables of different years do not share all
    // columns. Blank text counts as not given.
    const auto given = [&](const QString& field) {
        return earlier->findField(field) && !FieldText(*earlier, field).trimmed().isEmpty();
    };
    // An empty year converts to 0 and is treated as older.
    const bool older = earlier->value(u"ZVIT_GOD"_s).toInt() < 2016;
    // The payment dates older tables kept beside the sums: paid in the year for the year before,
    // through the depository system.
    const std::tuple<QString, int, QString> paid[] = {{u"DVD_ZP"_s, 1, u"VYP_SPZ"_s}, {u"DVD_ZPP"_s, 2, u"VYP_SPRZ"_s}};
    // Only the source side of Moves counts: the figures of the earlier report's own year. Its
    // preceding-year figures are two years back for this report and have no field here.
    const bool figures = std::any_of(Moves.cbegin(), Moves.cend(), [&](const auto& m) { return given(m.first); });
    const bool dates =
        older && std::any_of(std::cbegin(paid), std::cend(paid), [&](const auto& p) { return given(std::get<0>(p)); });
    // A report whose figures are all of the year before its own (a carried one not filled since)
    // gives this year nothing: a row of keys alone would be kept in the table but not in Report.xml.
    if (!figures && !dates)
        return 0;
    // Both tables are emptied so that the carried figures and payments replace the present rows
    // instead of being added to them.
    for (data::DataSet* ds : {&dataSet(0), &dataSet(1)})
        while (!ds->isEmpty()) {
            ds->first();
            ds->deleteRecord();
        }
    if (figures)
        LoadTableFromFolder(*this, OldDir, u"Dyvidend"_s, *c.oldReport, dataSet(0), {}, Moves);
    // A newer report gets here only with figures, because dates needs an older one. Its payment
    // rows are not carried, so the payments table stays empty.
    if (!older)
        return 1;
    data::DataSet& payments = dataSet(1);
    for (const auto& [date, shares, sum] : paid) {
        // Each share type stands alone: with DVD_ZP filled, DVD_ZPP blank and VYP_SPZ of 1000, one
        // row results, with period 2, share type 1, way 1 and sum 1000.
        if (!given(date))
            continue;
        payments.append();
        payments.setValue(u"PAYDT"_s, earlier->value(date));
        payments.setValue(u"PAYPER"_s, u"2"_s);
        payments.setValue(u"SHTYPE"_s, QString::number(shares));
        payments.setValue(u"PAYWAY"_s, u"1"_s);
        payments.setValue(u"PAYVAL"_s, earlier->value(sum));
        payments.post();
    }
    return 1;
}

QStringList TfADyvidend65::PrintPublicationFile()
{
    data::DataSet& ds = dataSet(0);
    QStringList list;
    // With no figures row the publication gets its fixed "none" layout; otherwise only the first
    // row is used.
    if (!ds.isActive() || ds.isEmpty()) {
        LayoutADyvidend65PubNone(list);
        return list;
    }
    ds.first();
    // Takes the same field list as the main printout, so a change in printFields must suit both
    // layouts.
    return filled(LayoutADyvidend65Pub, fieldValues(record().print, ds));
}

} // namespace vz
