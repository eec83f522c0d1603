/*
 * Records the issuer's shares held by its officers, as a grid of officers with one row of totals,
 * and describes the window, checks and two-part printout in one record. Table 0 holds the officers
 * and table 1 the totals. One list of amount fields drives the rules, the total boxes, the printed
 * places and the sums, so its order counts throughout. Two buttons act on the data: one sums the
 * grid into the totals, the other replaces the grid's rows with officers taken from another data
 * set.
 */
#include "annual/older/uAOwner_po.h"

#include "annual/older/OlderSection.h"
#include "framework/contents/ContentsForm.h"
#include "framework/sections/LayoutValues.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/RtfText.h"
#include "print/sections/OlderIssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using older::Column;
using section::ValueKind;

const QString OwnerPoTotals = u"adodsOwpo_all"_s;
// This data set is not among the section's own tables, so it is looked up through the context when
// the button is clicked.
const QString Officers = u"adodsPerson_p"_s;
const QString OwnerPoCalcButton = u"bCalcAll"_s;
const QString LoadButton = u"bLoadFromPerson_p"_s;
// Labels are matched to these fields by position, and the printed row and total take their amounts
// in this order. Moving or adding a field means changing the labels and both print layouts too.
const QStringList OwnerPoAmounts{u"O_SHARES"_s, u"O_SHARE"_s, u"O_PI"_s, u"O_PP"_s, u"O_PRI"_s, u"O_PRP"_s};
// Share counts have no decimals; the percentage pattern below leaves room for up to twelve.
const QString OwnerPoCount = u"#,##0"_s;
const QString Percent = u"0.############"_s;

// The part's heading, when the education section is not printed before it.
const section::PrintGroup& officersPart()
{
    // Static because the record stores the address of this group in its print frame; a local
    // object would leave that pointer dangling.
    static const section::PrintGroup g{
        .opening = u"\\pard\\slmult1\\qc\\b\\f0\\fs28 V. Інформація про посадових осіб емітента\\par"_s,
        .members = {older::OfficersCode, older::OfficersSharesCode},
    };
    return g;
}

// Fills the two places of the table head. The captions pass through TextToRtf() because they are
// inserted into RTF text.
void head(QStringList& list)
{
    QStringList h;
    LayoutAOwner_poHead(h);
    list << layout::fill(h, {TextToRtf(u"Прізвище, ім'я, по батькові фізичної особи або повне найменування "
                                       u"юридичної особи"_s),
                             TextToRtf(u"Ідентифікаційний код юридичної особи"_s)});
}

// The amounts of an officer's row or of the totals, by their labels.
QList<section::CheckRule> ownerPoAmountRules(int table, const QString& whose)
{
    // Label i belongs to OwnerPoAmounts[i]; six fields need six labels.
    const QStringList labels{u"Кількість акцій (штук)"_s,
                             u"Від загальної кількості акцій (у відсотках)"_s,
                             u"Кількість простих іменних акцій"_s,
                             u"Кількість простих на пред'явника акцій"_s,
                             u"Кількість привілейованих іменних акцій"_s,
                             u"Кількість привілейованих на пред'явника акцій"_s};
    QList<section::CheckRule> rules;
    // The suffix tells apart findings on the same amount: it is empty for an officer's row, while
    // the totals give "Кількість акцій (штук) (усього)".
    for (int i = 0; i < OwnerPoAmounts.size(); ++i)
        rules << section::CheckRule{.field = OwnerPoAmounts[i], .label = labels[i] + whose, .table = table};
    return rules;
}

// Used for the officers' rows and for the totals line alike, so both show the amounts in the same
// order and format. Only O_SHARE is a percentage; the other five are counts.
QList<section::PrintField> amountFields()
{
    QList<section::PrintField> fields;
    for (const QString& f : OwnerPoAmounts)
        fields << section::PrintField{.field = f, .kind = ValueKind::Number, .pattern = f == u"O_SHARE"_s ? Percent : OwnerPoCount};
    return fields;
}

// PERS_OZN stores 1 or 2 while the grid shows words. The stored 2 is what the rule for NO_PASP
// tests, so the codes here and in sharesRecord() must agree.
QList<form::GridColumn> ownerPoColumns()
{
    return {older::ChoiceColumn(u"PERS_OZN"_s, u"Посадова особа"_s, 0,
                                {{u"1"_s, u"фізична особа"_s}, {u"2"_s, u"юридична особа"_s}}),
            Column(u"O_POSADA"_s, u"Посада"_s, 0, 0),
            Column(u"O_PIB"_s, u"Прізвище, ім'я, по батькові або найменування посадової особи"_s, 0, 0, {}, 200),
            Column(u"NO_PASP"_s, u"Ідентифікаційний код юридичної особи"_s, 0, 0),
            Column(u"O_SHARES"_s, u"Кількість акцій (шт.)"_s, 0, 0),
            Column(u"O_SHARE"_s, u"Від загальної кількості акцій (у відсотках)"_s, 0, 0, Percent),
            Column(u"O_PI"_s, u"Кількість за видами акцій|прості іменні"_s, 0, 0),
            Column(u"O_PP"_s, u"Кількість за видами акцій|прості на пред'явника"_s, 0, 0),
            Column(u"O_PRI"_s, u"Кількість за видами акцій|привілейовані іменні"_s, 0, 0),
            Column(u"O_PRP"_s, u"Кількість за видами акцій|привілейовані на пред'явника"_s, 0, 0)};
}

// The boxes name the totals data set themselves, because the grid beside them works on the
// officers' table.
QList<form::Control> totals()
{
    QList<form::Control> boxes;
    for (const QString& f : OwnerPoAmounts)
        boxes << form::Control{.kind = form::Kind::Number, .field = f, .dataSet = OwnerPoTotals, .name = u"dbeAll_"_s + f};
    return {{.kind = form::Kind::Row, .label = u"Усього"_s, .name = u"gbAll"_s, .controls = boxes}};
}

section::SectionSpec sharesRecord()
{
    // The identification code is demanded only when PERS_OZN is 2, a legal entity; a natural
    // person may leave it empty.
    QList<section::CheckRule> rules{
        {u"PERS_OZN"_s, u"Посадова особа (фізична, юридична)"_s},
        {u"O_POSADA"_s, u"Посада"_s},
        {u"O_PIB"_s, u"Прізвище, ім'я, по батькові або найменування посадової особи"_s},
        {.field = u"NO_PASP"_s,
         .label = u"Ідентифікаційний код юридичної особи"_s,
         .whenField = u"PERS_OZN"_s,
         .whenValue = u"2"_s},
    };
    // The same six amounts are checked twice, in table 0 for the officers and in table 1 for the
    // totals.
    rules << ownerPoAmountRules(0, {}) << ownerPoAmountRules(1, u" (усього)"_s);
    // Three texts and then six amounts make nine values, which must match the order of the places
    // in LayoutAOwner_poRow.
    QList<section::PrintField> rowFields{{u"O_POSADA"_s}, {u"O_PIB"_s}, {u"NO_PASP"_s}};
    rowFields << amountFields();
    QList<form::Control> controls{{.kind = form::Kind::Grid, .columns = ownerPoColumns()}};
    controls << totals();
    controls << form::Control{.kind = form::Kind::Button, .label = u"Розрахувати"_s, .name = OwnerPoCalcButton}
             << form::Control{.kind = form::Kind::Button,
                              .label = u"Перенести дані з Інформації щодо освіти посадових осіб"_s,
                              .name = LoadButton};
    // The totals are printed as a separate part from table 1, after the officers' rows. That part
    // asks for a row of zeros when the table is empty, so the printed table still ends with a
    // total.
    return older::olderSection({
        .className = u"TfAOwner_po"_s,
        .slot = 9,
        .caption = u"7.  2) інформація про володіння посадовими особами емітента акціями емітента"_s,
        .flag = u"INF_12"_s,
        .itemCode = older::OfficersSharesCode,
        .helpTopic = 9,
        .tables = {{.table = u"Owner_po"_s,
                    .memo = false,
                    .carrySkip = {u"NO_PASP"_s},
                    .upgradeProbe = u"O_PP"_s,
                    .upgradeAside = u"Ownerpo"_s},
                   {.table = u"Owpo_all"_s, .memo = false, .oneRow = true}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window = {.heading = u"Інформація про володіння посадовими особами емітента акціями емітента"_s,
                   .controls = controls,
                   .minimumSize = QSize(1000, 560)},
        .check = {.header = u"7. 2) інформація про володіння посадовими особами емітента акціями емітента:"_s,
                  .rules = rules},
        .print = {.head = head,
                  .row = LayoutAOwner_poRow,
                  .fields = rowFields,
                  .closing = u"\\pard\\par  \\sect "_s,
                  .frame = {.group = &officersPart()}},
        .morePrints = {{.row = LayoutAOwner_poTotal, .fields = amountFields(), .table = 1, .zeroRowWhenEmpty = true}},
        .landscape = true,
    });
}


} // namespace

TfAOwner_po::TfAOwner_po(QWidget* parent) : Section(record(), parent) {}

TfAOwner_po::~TfAOwner_po() = default;

const section::SectionSpec& TfAOwner_po::record()
{
    static const section::SectionSpec s = sharesRecord();
    return s;
}

// When the earlier folder has no owner_po.dbf there is nothing to carry over: the section reads
// its current table and returns 0 without calling the base method.
int TfAOwner_po::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    if (!EarlierFolderHolds(OldDir, u"owner_po.dbf"_s)) {
        ReadFromTable();
        return 0;
    }
    return Section::LoadOldTable(OldDir, ReportDir);
}

// A single source here, the officers' table; fields outside OwnerPoAmounts are not summed.
void TfAOwner_po::bCalcAllClick()
{
    older::SumIntoTotals({&dataSet(0)}, dataSet(1), OwnerPoAmounts);
}

// Replaces the grid's contents with the officers of the other data set. The order protects the
// entered rows: the user confirms and the source is found before anything is deleted.
void TfAOwner_po::bLoadFromPerson_pClick()
{
    // Any answer but Yes, including a cancelled box, leaves the rows as they are.
    if (msg::confirm(this,
                     u"Заповнена \"Інформація про володіння посадовими особами емітента акціями емітента\" буде "
                     u"втрачена. Ви дійсно бажаєте перенести дані з \"Інформації щодо освіти та стажу роботи "
                     u"посадових осіб емітента\"?"_s,
                     msg::Buttons::YesCancel)
        != msg::Answer::Yes)
        return;
    // Without the source data set the method stops here, with the existing rows still in place.
    data::DataSet* officers = context().dataSet(Officers);
    if (!officers)
        return;
    if (!officers->isActive())
        officers->open();
    data::DataSet& ds = dataSet(0);
    // Going back to the first row before each deletion makes the loop independent of where the
    // cursor lands afterwards; it ends when no row is left.
    while (!ds.isEmpty()) {
        ds.first();
        ds.deleteRecord();
    }
    // The walk moves the officers' cursor while the rows are appended to another data set, so
    // adding rows does not disturb it. Only the descriptive fields are copied; the share amounts
    // have no source here and are left for the user to enter.
    ForEachRow(*officers, [&] {
        ds.append();
        // An empty kind is not written, so the field keeps whatever a new row starts with.
        if (const QString kind = FieldText(*officers, u"PERS_OZN"_s); !kind.isEmpty())
            ds.setValue(u"PERS_OZN"_s, kind);
        // The position and the name have different field names in the two tables, so the fields
        // are paired by hand; NO_PASP is called the same in both.
        ds.setValue(u"O_POSADA"_s, officers->value(u"POSADA"_s));
        ds.setValue(u"O_PIB"_s, officers->value(u"P_I_B"_s));
        ds.setValue(u"NO_PASP"_s, officers->value(u"NO_PASP"_s));
        ds.post();
    });
}

void TfAOwner_po::buildWindow()
{
    // The buttons exist only after the base has built the view, so the handlers are attached after
    // this call, by the names used in sharesRecord().
    Section::buildWindow();
    view()->on(OwnerPoCalcButton, [this] { bCalcAllClick(); });
    view()->on(LoadButton, [this] { bLoadFromPerson_pClick(); });
}

} // namespace vz
