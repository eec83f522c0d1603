/*
 * Declares the section on the issuer's service providers as one record: a grid with a description
 * memo, the check and the printed table. Columns carry numbers for their places in the check and
 * the printout, and what does not fit a single column is written out under check and print. The
 * small functions before the record supply those extras: the RTF heading, an address composed of
 * six fields, and the test for a provider in Ukraine.
 */
#include "annual/older/uAObslug.h"

#include "annual/older/OlderSection.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/Section.h"
#include "print/sections/OlderIssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using older::Column;
using section::ValueKind;

// Used both as the grid caption of OB_NAME and as fixed text in the printed table, so a change
// reaches both.
const QString NameLabel =
    u"Повне найменування юридичної особи або прізвище, ім'я та по батькові фізичної особи"_s;

void heading(QStringList& list)
{
    // \sectd puts the section formatting back to its defaults, so settings of the section printed
    // before do not run on into this one. \fs28 counts half-points, which makes 14 points.
    list << u"\\sectd"_s
         << u"\\pard\\slmult1\\qc\\b\\f0\\fs28 IX. Інформація про осіб, послугами яких користується емітент\\par"_s;
}

// The condition on the region and postcode rules. It reads the country from the data set it is
// given, so the answer holds for one row only.
bool inUkraine(data::DataSet& ds)
{
    return older::InUkraine(FieldText(ds, u"OB_CONT"_s));
}

// Passes the parts as postcode, country, region, district, settlement and street, which is not the
// order of the grid. Region and district go through their helpers first; the other four go in as
// stored.
QString address(const section::PrintRow& row)
{
    return older::AddressLine({row.text(u"OB_POST"_s), row.text(u"OB_CONT"_s), older::RegionWord(row.text(u"OB_OBL"_s)),
                               older::DistrictWord(row.text(u"OB_RAYON"_s)), row.text(u"OB_ADRES"_s),
                               row.text(u"OBSTREET"_s)});
}

section::SectionSpec providersRecord()
{
    // The shared beginning of six captions. The settlement and street columns set a checkLabel of
    // their own, so that the check can name them without it.
    const QString location = u"Місцезнаходження|"_s;
    // The columns' check numbers run from 1 to 11 without 4 and 5, and the print numbers, with the
    // memo's, from 2 to 12 without 5. What they leave open is written out: region, postcode and
    // description as rules, the name label and the address as print fields. Region and postcode
    // need rules of their own because they depend on the country, and the address because no
    // single column holds it. Renumber a column only with these lists in view.
    return section::declared(older::olderSection({
        .className = u"TfAObslug"_s,
        .slot = 13,
        .caption = u"11. Інформація про осіб, послугами яких користується емітент"_s,
        .flag = u"INF_16"_s,
        .helpTopic = 13,
        .tables = {{.table = u"Obslug"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window =
            {.heading = u"Інформація про осіб, послугами яких користується емітент"_s,
             .controls =
                 {{.kind = form::Kind::Grid,
                   .columns =
                       {{.field = u"OB_NAME"_s,
                         .caption = NameLabel,
                         .width = 200,
                         .olderCaptionUpTo = 2008,
                         .olderCaption = u"Найменування"_s,
                         .use = {.check = 1, .print = 2}},
                        {.field = u"OB_OPF"_s,
                         .caption = u"Організаційно-правова форма"_s,
                         .width = 160,
                         .classifier = u"total_opf"_s,
                         // A report not made with the new format forced names and offers the forms
                         // as its time did.
                         .use = {.check = 3,
                                 .print = 3,
                                 .olderClassifiers = {{.upTo = 2009, .table = u"a_opf"_s, .listed = true}}}},
                        Column(u"OBEDRPOU"_s, u"Ідентифікаційний код за ЄДРПОУ"_s, 2, 4),
                        Column(u"OB_CONT"_s, location + u"країна**"_s, 0, 0, {}, 90),
                        {.field = u"OB_OBL"_s, .caption = location + u"область"_s, .width = 120, .classifier = u"a_obl"_s},
                        Column(u"OB_RAYON"_s, location + u"район"_s, 0, 0, {}, 90),
                        Column(u"OB_POST"_s, location + u"поштовий індекс"_s, 0, 0, {}, 80),
                        {.field = u"OB_ADRES"_s,
                         .caption = location + u"населений пункт"_s,
                         .width = 110,
                         .use = {.check = 6, .checkLabel = u"Населений пункт"_s}},
                        {.field = u"OBSTREET"_s,
                         .caption = location + u"вулиця, будинок"_s,
                         .width = 140,
                         .use = {.check = 7, .checkLabel = u"Вулиця, будинок"_s}},
                        Column(u"OB_N_GOS"_s, u"Номер ліцензії або іншого документу на цей вид діяльності"_s, 8, 6),
                        Column(u"OB_ORG"_s, u"Назва державного органу, що видав ліцензію або інший документ"_s, 9, 7,
                               {}, 160),
                        Column(u"OB_D_GOS"_s, u"Дата видачі ліцензії або іншого документу"_s, 0, 8, {}, 90),
                        Column(u"OB_PHONE"_s, u"Міжміський код та телефон"_s, 10, 9),
                        Column(u"OB_FAX"_s, u"Факс"_s, 0, 10),
                        Column(u"VYD_DIY"_s, u"Вид діяльності"_s, 11, 11, {}, 160)}},
                  older::Memo(u"OPYS"_s, u"Опис (розкривається інформація щодо виду послуг, які надає особа)"_s, 0,
                              12)},
             .minimumSize = QSize(1000, 560)},
        .check = {.header = u"11. Інформація про юридичних осіб, послугами яких користується емітент:"_s,
                  .rules = {{.field = u"OB_OBL"_s, .label = u"Область"_s, .whenRow = inUkraine},
                            {.field = u"OB_POST"_s, .label = u"Поштовий індекс"_s, .whenRow = inUkraine},
                            {u"OPYS"_s, u"Опис"_s}}},
        .print = {.head = heading,
                  .row = LayoutAObslugTable,
                  .fields = {{.kind = ValueKind::Fixed, .text = NameLabel},
                             {.kind = ValueKind::Computed, .compute = address}}},
    }));
}

} // namespace

const section::SectionSpec& TfAObslug::record()
{
    // Built on the first call; later calls return the same object.
    static const section::SectionSpec s = providersRecord();
    return s;
}

} // namespace vz
