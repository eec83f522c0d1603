/*
 * Describes the grid of service providers, its check and its printed table, and supplies the
 * functions that work out values no single field holds. On print, a row passes through the list of
 * fields: some are copied, while the legal form, the address and the activities are computed from
 * the row and, for the first two, the report's reference data. On check, a condition on the row
 * decides whether region and postcode are required. The section's class adds no behaviour of its
 * own; it hands the record to the base class.
 */
#include "annual/current/uAObslug854.h"

#include "annual/current/AnnualGroups.h"
#include "framework/sections/ClassifierQueries.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "print/sections/IssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::CheckRule;
using section::PrintField;
using section::ValueKind;

// Serves as the head of the printout and adds one ready RTF paragraph to the list. The size is in
// half-points, so fs24 is 12 points; bold is switched off again at the end, or the text that
// follows would stay bold.
void heading(QStringList& list)
{
    list << u"\\pard\\slmult1\\ql\\b\\f0\\fs24 Інформація про осіб, послугами яких користується особа\\par\\b0"_s;
}

// A provider in Ukraine: no country given, the country's name, or Ukraine's code.
bool obslug854InUkraine(data::DataSet& ds)
{
    // Trimmed first, so that a country of spaces alone counts as not given.
    const QString country = FieldText(ds, u"OB_CONT"_s).trimmed();
    // The name may stand anywhere in the text and in any letter case, but the code must match the
    // whole trimmed value. The result governs only the rules for OB_OBL and OB_POST; locality and
    // street are required whatever the country.
    return country.isEmpty() || country.contains(u"Україна"_s, Qt::CaseInsensitive)
        || country == QLatin1String(UkraineCode);
}

// Turns the stored code of the legal form into its name from the total_opf classifier, the same
// one the grid's column offers. The name is returned as plain text, not RTF.
QString legalForm(const section::PrintRow& row)
{
    const QString code = row.text(u"OB_OPF"_s).trimmed();
    // An empty code ends here with an empty string and no lookup. A row may come without a report,
    // so the pointer is tested before its reference data is taken.
    return code.isEmpty()
        ? QString()
        : ClassifierName(u"total_opf"_s, code, row.report ? row.report->reference : nullptr).trimmed();
}

// Gathers six fields of the row into the one printed address. The parts are named, and C++
// requires the names to keep the order in which the structure declares them, so they can't be
// rearranged here at will.
QString address(const section::PrintRow& row)
{
    return AddressText({.post = row.text(u"OB_POST"_s),
                        .country = row.text(u"OB_CONT"_s),
                        .region = row.text(u"OB_OBL"_s),
                        .district = row.text(u"OB_RAYON"_s),
                        .locality = row.text(u"OB_ADRES"_s),
                        .street = row.text(u"OBSTREET"_s)},
                       Oblast::WhenFeminine, row.report ? row.report->reference : nullptr);
}

// Each activity whose code is given, its code and name, the next in a paragraph of its own.
QString activities(const section::PrintRow& row)
{
    QStringList given;
    // The number makes the field names, KVED1 with KVED_NM1 up to KVED3 with KVED_NM3. A gap is
    // passed over: with codes in the first and third only, two paragraphs result and no blank one
    // between them.
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        // The code alone decides: a name without a code is left out, while a code without a name
        // still prints, followed by the dash. Code and name are converted to RTF here, piece by
        // piece, before they are joined.
        if (const QString code = row.text(u"KVED"_s + n); !code.isEmpty())
            given << TextToRtf(code + u" - "_s + row.text(u"KVED_NM"_s + n));
    }
    // The paragraph mark is itself an RTF command, so it must be put in after the conversion;
    // converted with the text, it would print as characters. With no codes the result is empty.
    return given.join(u"\\par "_s);
}

// Wraps a function as a print field. Plain text is the default kind; activities is passed with
// ComputedRtf, because its result is RTF already and must not be converted a second time.
PrintField made(section::ValueFn fn, ValueKind kind = ValueKind::Computed)
{
    return {.kind = kind, .compute = fn};
}

// The personal numbers are never printed.
const PrintField Withheld{.kind = ValueKind::Fixed};

// The print fields are listed by hand, twelve in all, in the order of the printed table's values.
// The two Withheld entries hold the second and third places, those of RNOKPP and UNZR; without
// them the legal form would move from fourth to second and the rest would shift with it.
section::SectionSpec obslugRecord()
{
    // This caption and the next serve both the grid's column and the check's rule, so the user
    // meets the same words in both. Only the first activity is required; the second and third have
    // no rule.
    const QString kved1 = u"Код першого основного виду діяльності за КВЕД"_s;
    const QString kvedName1 = u"Найменування першого основного виду діяльності за КВЕД"_s;
    // Unlike a record whose columns carry places, this one spells out its rules and fields, so a
    // new column is neither checked nor printed until it is added to those lists too.
    section::SectionSpec s = section::annualSection({
        .className = u"TfAObslug854"_s,
        .slot = 21,
        .caption = u"Інформація про осіб, послугами яких користується особа"_s,
        .itemCode = u"OBSLUG"_s,
        .helpTopic = 11,
        .tables = {{.table = u"Obslug"_s, .upgradeProbe = u"KVED1"_s, .upgradeAside = u"Obslugo"_s}},
        .grid = true,
        .window =
            {.heading = u"Інформація про осіб, послугами яких користується особа*"_s,
             .controls =
                 {{.kind = Kind::Grid,
                   .name = u"DBGrid1"_s,
                   .columns =
                       {{.field = u"OB_NAME"_s, .caption = u"Повне найменування або ім'я"_s, .width = 220},
                        {.field = u"RNOKPP"_s, .caption = u"РНОКПП**"_s, .width = 100},
                        {.field = u"UNZR"_s, .caption = u"УНЗР**"_s, .width = 120},
                        {.field = u"OB_OPF"_s,
                         .caption =
                             u"Організаційно-правова форма "_s,
                         .width =
                             200,
                         .classifier =
                             u"total_opf"_s},
                        {.field = u"OBEDRPOU"_s, .caption = u"Ідентифікаційний код юридичної особи"_s, .width = 120},
                        {.field = u"OB_CONT"_s,
                         .caption =
                             u"Місцезнаходження|країна"_s,
                         .width =
                             140,
                         .classifier =
                             u"total_country"_s},
                        {.field = u"OB_OBL"_s,
                         .caption = u"Місцезнаходження|область"_s,
                         .width =
                             160,
                         .classifier =
                             u"a_obl_katottg"_s},
                        {.field = u"OB_RAYON"_s, .caption = u"Місцезнаходження|район"_s, .width = 120},
                        {.field = u"OB_POST"_s, .caption = u"Місцезнаходження|поштовий індекс"_s, .width = 90},
                        {.field = u"OB_ADRES"_s, .caption = u"Місцезнаходження|населений пункт"_s, .width = 140},
                        {.field = u"OBSTREET"_s, .caption = u"Місцезнаходження|вулиця, будинок"_s, .width = 180},
                        {.field = u"OB_N_GOS"_s,
                         .caption = u"Номер ліцензії або іншого документу на цей вид діяльності"_s,
                         .width =
                             140},
                        {.field = u"OB_ORG"_s,
                         .caption = u"Найменування державного органу, що видав ліцензію або інший документ"_s,
                         .width =
                             200},
                        {.field = u"OB_D_GOS"_s,
                         .caption = u"Дата видачі ліцензії або іншого документа "_s,
                         .width =
                             100},
                        {.field = u"OB_PHONE"_s, .caption = u"Міжміський код та телефон "_s, .width = 120},
                        {.field = u"KVED1"_s, .caption = kved1, .width = 90},
                        {.field = u"KVED_NM1"_s, .caption = kvedName1, .width = 200},
                        {.field = u"KVED2"_s,
                         .caption = u"Код другого основного виду діяльності за КВЕД"_s,
                         .width =
                             90},
                        {.field = u"KVED_NM2"_s,
                         .caption = u"Найменування другого основного виду діяльності за КВЕД"_s,
                         .width =
                             200},
                        {.field = u"KVED3"_s,
                         .caption = u"Код третього основного виду діяльності за КВЕД"_s,
                         .width =
                             90},
                        {.field = u"KVED_NM3"_s,
                         .caption = u"Найменування третього основного виду діяльності за КВЕД"_s,
                         .width =
                             200},
                        {.field = u"VYD_DIY"_s, .caption = u"Вид послуг, які надає особа"_s, .width = 200}},
                   .moveButtons = true}},
             .footnote = u"* Інформація зазначається щодо кожної особи окремо\n** Не підлягає розміщенню на вебсайті "
                         u"особи та в базі даних особи, яка оприлюднює регульовану інформацію"_s,
             .minimumSize = QSize(1000, 560)},
        .check = {.header = u"4.8. Інформація про осіб, послугами яких користується особа:"_s,
                  .rules = {{u"OB_NAME"_s,
                             u"Повне найменування юридичної особи або прізвище, ім'я та по батькові фізичної особи"_s},
                            {u"OBEDRPOU"_s, u"Ідентифікаційний код"_s},
                            {u"OB_OPF"_s, u"Організаційно-правова форма"_s},
                            {.field = u"OB_OBL"_s, .label = u"Область"_s, .whenRow = obslug854InUkraine},
                            {.field = u"OB_POST"_s, .label = u"Поштовий індекс"_s, .whenRow = obslug854InUkraine},
                            {u"OB_ADRES"_s, u"Населений пункт"_s},
                            {u"OBSTREET"_s, u"Вулиця, будинок"_s},
                            {u"OB_N_GOS"_s, u"Номер ліцензії або іншого документу на цей вид діяльності"_s},
                            {u"OB_ORG"_s, u"Найменування державного органу, що видав ліцензію або інший документ"_s},
                            {u"OB_PHONE"_s, u"Міжміський код та телефон"_s},
                            {u"VYD_DIY"_s, u"Вид діяльності"_s},
                            {u"KVED1"_s, kved1},
                            {u"KVED_NM1"_s, kvedName1}}},
        .print = {.head = heading,
                  .row = LayoutAObslug854Table,
                  .fields = {{u"OB_NAME"_s},
                             Withheld,
                             Withheld,
                             made(legalForm),
                             {u"OBEDRPOU"_s},
                             made(address),
                             {u"OB_N_GOS"_s},
                             {u"OB_ORG"_s},
                             {u"OB_D_GOS"_s},
                             {u"OB_PHONE"_s},
                             made(activities, ValueKind::ComputedRtf),
                             {u"VYD_DIY"_s}},
                  .frame = {.group = &annual854::ActivityChapter()}},
    });
    // The heading stands also over no provider.
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

// The base class receives a reference to the shared static record, which outlives every window
// made from it.
TfAObslug854::TfAObslug854(QWidget* parent) : Section(record(), parent) {}

TfAObslug854::~TfAObslug854() = default;

const section::SectionSpec& TfAObslug854::record()
{
    // One record serves all instances and any caller that asks for it without making a window.
    static const section::SectionSpec s = obslugRecord();
    return s;
}

} // namespace vz
