/*
 * Builds the record of the section on funds, one grid row per fund with a memo for its
 * description. The founder's address is entered in six separate columns but printed as one value,
 * which location puts together. inUkraine decides for each row whether the check asks for the
 * region and the postcode. fundSection completes the settings, and record() keeps the result.
 */
#include "annual/current/uAFon.h"

#include "annual/current/FundSections.h"
#include "framework/sections/Section.h"
#include "print/sections/FundLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::CheckRule;
using section::ValueKind;

// Used for both captions, for the window heading, where an asterisk for the footnote is added, and
// as an argument of fundSection. The printed heading in the frame's lead spells the same words out
// again, so a change has to be made there as well.
const QString FonTitle = u"Основні відомості про ФОН"_s;
// The common upper part of the captions of the six address columns. The bar at its end divides it
// from each column's own word, as in the column for the country, whose caption ends in "|країна".
const QString Place = u"Місцезнаходження фінансової установи, що створила ФОН|"_s;

// Computes the third printed value from the address fields of the row. With it the eleven grid
// columns and the memo come down to seven printed values, the order LayoutAFonTable has to match.
QString location(const section::PrintRow& row)
{
    // The names go by position: region, district, postcode, country, settlement, street. This is
    // not the order of the grid, where the country comes first, so the two must not be aligned.
    return annual854::FundLocation(row, {u"FU_OBL", u"FU_RAYON", u"FU_POST", u"FU_CONT", u"FU_ADRES", u"FUSTREET"});
}

// The condition for the rules on FU_OBL and FU_POST. It reads the country from the row on which
// the data set stands, so an address abroad is not reported for lacking a region or a postcode.
bool inUkraine(data::DataSet& ds)
{
    return annual854::InUkraine(FieldText(ds, u"FU_CONT"_s));
}

section::SectionSpec fundRecord()
{
    // The common ending of four check labels, already in the case they need: after "Найменування "
    // it gives "Найменування фінансової установи, що створила ФОН".
    const QString institution = u"фінансової установи, що створила ФОН"_s;
    // The check settings hold rules but no header; the title and the two numbering texts go to
    // fundSection as arguments of their own. The district FU_RAYON is in the grid and in the
    // printed address but has no rule here, so it may stay empty. The other address fields are
    // asked for, two of them under the condition on the country.
    return annual854::fundSection(
        {
            .className = u"TfAFon"_s,
            .slot = 109,
            .caption = FonTitle,
            // The window names the fund alike in both editions.
            .olderCaption = FonTitle,
            .flag = u"INF_38"_s,
            .itemCode = u"FON"_s,
            .helpTopic = 40,
            .tables = {{.table = u"Fon"_s}},
            .grid = true,
            .window =
                {
                    .heading = FonTitle + u'*',
                    .controls =
                        {{.kind = Kind::Grid,
                          .name = u"DBGrid1"_s,
                          .columns = {{.field = u"FU_NAME"_s,
                                       .caption = u"Найменування фінансової установи, що створила ФОН"_s,
                                       .width = 200},
                                      {.field = u"FUEDRPOU"_s,
                                       .caption = u"Ідентифікаційний код фінансової установи, що створила ФОН"_s,
                                       .width = 110},
                                      {.field = u"FU_CONT"_s, .caption = Place + u"країна"_s, .width = 110},
                                      {.field = u"FU_OBL"_s,
                                       .caption = Place + u"область"_s,
                                       .width = 150,
                                       .classifier = u"a_obl_katottg"_s},
                                      {.field = u"FU_RAYON"_s, .caption = Place + u"район"_s, .width = 110},
                                      {.field = u"FU_POST"_s, .caption = Place + u"поштовий індекс"_s, .width = 80},
                                      {.field = u"FU_ADRES"_s, .caption = Place + u"населений пункт"_s, .width = 120},
                                      {.field = u"FUSTREET"_s, .caption = Place + u"вулиця, будинок"_s, .width = 150},
                                      {.field = u"NAME_FON"_s, .caption = u"Найменування ФОН"_s, .width = 160},
                                      {.field = u"DT_FON"_s, .caption = u"Дата створення ФОН"_s, .width = 90},
                                      {.field = u"STR_FON"_s, .caption = u"Строк дії ФОН"_s, .width = 100}}},
                         {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s}},
                    .footnote = u"* Заповнюється по кожному окремому ФОН, створеному протягом звітного року"_s,
                    .okCaption = u"&OK"_s,
                    .minimumSize = QSize(1100, 560),
                },
            .check = {.rules = {{u"FU_NAME"_s, u"Найменування "_s + institution},
                                {u"FUEDRPOU"_s, u"Ідентифікаційний код за ЄДРПОУ "_s + institution},
                                {u"FU_CONT"_s, u"Країна, "_s + institution},
                                {.field = u"FU_OBL"_s,
                                 .label = u"Область, в якій знаходиться фінансова установа, що створила ФОН"_s,
                                 .whenRow = inUkraine},
                                {.field = u"FU_POST"_s,
                                 .label = u"Поштовий індекс "_s + institution,
                                 .whenRow = inUkraine},
                                {u"FU_ADRES"_s,
                                 u"Населений пункт, в якому знаходиться фінансова установа, що створила ФОН"_s},
                                {u"FUSTREET"_s,
                                 u"Вулиця, будинок, на якій знаходиться фінансова установа, що створила ФОН"_s},
                                {u"NAME_FON"_s, u"Найменування ФОН"_s},
                                {u"DT_FON"_s, u"Дата створення ФОН"_s},
                                {u"STR_FON"_s, u"Строк дії ФОН"_s},
                                {u"OPYS"_s, u"Опис"_s}}},
            .print = {.row = LayoutAFonTable,
                      .fields = {{u"FU_NAME"_s},
                                 {u"FUEDRPOU"_s},
                                 {.kind = ValueKind::Computed, .compute = location},
                                 {u"NAME_FON"_s},
                                 {u"DT_FON"_s},
                                 {u"STR_FON"_s},
                                 {u"OPYS"_s, ValueKind::Memo}},
                      .frame = {.lead = {u"\\pard\\slmult1\\qc\\b\\f0\\fs24 Основні відомості про ФОН\\par"_s}}},
        },
        FonTitle, u"2"_s, u"23. "_s);
}

} // namespace

const section::SectionSpec& TfAFon::record()
{
    // Filled on the first call, when the namespace's texts must already be set: record() is not to
    // be called while another source file's globals are being initialised.
    static const section::SectionSpec s = fundRecord();
    return s;
}

} // namespace vz
